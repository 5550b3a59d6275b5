// One monster's attempt to move: through doors, walls and runes, against the player and other monsters,
// and over the objects on the floor.
#pragma once

#include "model/monster.hpp"
#include "rules/monster/movement.hpp"

namespace tolvern {

// Tries the directions in order until one takes up the monster's turn, and returns whether one did.
// The monster may be dead afterwards.
bool try_directions(monster_type& monster, const Directions& directions);

}  // namespace tolvern
