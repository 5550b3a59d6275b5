// Finding a monster of the other side: a pet for a hostile monster, a hostile monster for a pet.
#pragma once

#include "model/monster.hpp"

namespace tolvern {

// The first enemy in slot order, however far away, that a projection from `monster` reaches; with
// `through_walls`, the first of all. Null when there is none.
monster_type* first_enemy(const monster_type& monster, bool through_walls);

// The pets are listed once for each monster pass, so that a crowd need not search itself for them.
// Call this when the pass begins and when a pet is added.
void forget_pet_roster();

}  // namespace tolvern
