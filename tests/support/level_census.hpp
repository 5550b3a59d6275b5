// How many grids of each terrain the level holds, for tests of what a builder makes.
#pragma once

#include <map>

#include "model/grid.hpp"

namespace tolvern {

inline std::map<int, int> count_features() {
    std::map<int, int> counts;
    for (const Grid grid : level_grids()) ++counts[cave_at(grid).feat];
    return counts;
}

}  // namespace tolvern
