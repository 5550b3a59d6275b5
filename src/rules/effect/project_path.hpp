// The straight path of a projection.
#pragma once

#include <vector>

#include "model/geometry.hpp"

namespace tolvern {

// The grids from `start` (left out) towards `target`, within `range`. The grid that ends the path is in
// it: a wall, the target unless `flg` has PROJECT_THROUGH, or a monster if it has PROJECT_STOP.
std::vector<Grid> project_path(int range, Grid start, Grid target, int flg);

}  // namespace tolvern
