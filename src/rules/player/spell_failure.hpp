// How likely the character is to fail at a spell or a mind power, in per cent. No chance is above 95.
#pragma once

namespace tolvern {

// For spell 0..31 of a realm (REALM_LIFE ...). An albino's chance can be negative, and then never fails.
int spell_chance(int spell, int realm);

// For a mind power, from the level it needs, its cost in mana and its base failure.
int mind_power_chance(int min_lev, int mana_cost, int fail);

}  // namespace tolvern
