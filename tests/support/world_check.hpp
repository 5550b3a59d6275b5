// What must hold between any two game turns, whatever has happened: the level has its border, and the
// pools, the grids, the monsters' loads, the pack and all their counts agree with one another.
#pragma once

#include <string>
#include <vector>

namespace tolvern {

// One line for each thing that is wrong; empty when all is well.
std::vector<std::string> world_faults();

}  // namespace tolvern
