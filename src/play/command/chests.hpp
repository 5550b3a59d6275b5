// Chests on the floor: their locks, their traps and what comes out of them.
#pragma once

#include "model/object.hpp"

namespace tolvern {

// The topmost chest on the grid, or null.
object_type* chest_check(int y, int x);

// Each takes a turn, and returns whether it failed in a way that another try could mend.
bool do_cmd_open_chest(object_type& chest);
bool do_cmd_disarm_chest(object_type& chest);

}  // namespace tolvern
