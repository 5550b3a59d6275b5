// What the character is and can do without any equipment: the gifts of race, class, patron and mutation.
// Abilities are told in the same flags that objects use.
#pragma once

#include "model/object_flags.hpp"

namespace tolvern {

// The abilities that the bonus calculation grants.
ObjectFlags innate_abilities();

// The speed that race and class add.
int innate_speed();

// The character's own column on the sheet: `innate_abilities`, and a mark for some gifts that are not
// plain abilities.
ObjectFlags player_flags();

// Adds the numbers of the passive mutations to the derived state. One step of `calc_bonuses`.
void calc_mutations();

// The points by which the mutations move a stat.
int mutation_stat_modifier(int stat);

}  // namespace tolvern
