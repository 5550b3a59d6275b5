// Letting an object fall to the floor.
#pragma once

#include "model/object.hpp"

namespace tolvern {

// As a chance of breaking: the object stays whole, and the player is told if it rolls underfoot.
// With a chance of 0 the player is not told.
inline constexpr int NEVER_BREAKS = -1;

// Drops a copy on the best grid near (y, x), unless it breaks, which it does `chance` times in 100.
// Returns its index; 0 when it broke, found no room or joined a stack.
int drop_near(const object_type& object, int chance, int y, int x);

}  // namespace tolvern
