// Paying for a spell or a mind power.
#pragma once

#include <string_view>

namespace tolvern {

// Takes the turn and the mana. A caster who overdraws faints, and may damage `strained_stat`, which
// `damage_message` then reports.
void pay_for_casting(int mana, int strained_stat, std::string_view damage_message);

}  // namespace tolvern
