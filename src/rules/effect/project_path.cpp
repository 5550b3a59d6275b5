/*
 * Walks a grid at a time from the start towards the target, always along the longer axis, and
 * slips one grid along the shorter axis whenever the accumulated drift calls for it. Each grid is
 * stored before the range and then ends_path are tested, which is why the blocking grid is part of
 * the result.
 */
#include "rules/effect/project_path.hpp"

#include <algorithm>
#include <cstdlib>

#include "model/grid.hpp"
#include "model/projection.hpp"

namespace tolvern {
namespace {

bool ends_path(Grid grid, Grid target, int flg) {
    if (grid == target && !(flg & PROJECT_THROUGH)) return true;
    const cave_type& cell = cave_at(grid);
    return is_wall_like(cell.feat) || ((flg & PROJECT_STOP) && cell.m_idx != 0);
}

}  // namespace

std::vector<Grid> project_path(int range, Grid start, Grid target, int flg) {
    std::vector<Grid> path;
    if (start == target) return path;
    path.reserve(range);

    const int rows = std::abs(target.y - start.y);
    const int columns = std::abs(target.x - start.x);
    const bool diagonal = rows == columns;
    const Grid heading = step_toward(start, target) - start;
    const Grid stride = diagonal ? heading : rows > columns ? Grid{heading.y, 0} : Grid{0, heading.x};
    const Grid sidestep = heading - stride;

    // The drift from the true line is counted in parts of which `2 * half` make a grid.
    const int half = rows * columns;
    // A diagonal heading already moves along both axes, so zero here switches the sidesteps off.
    const int shorter = diagonal ? 0 : std::min(rows, columns);
    int drift = shorter * shorter;
    int sidesteps = 0;

    for (Grid grid = start + stride;; grid = grid + stride) {
        path.push_back(grid);
        const int length = static_cast<int>(path.size());
        // Every second diagonal move costs one extra: with a range of 9, a straight path gets 9
        // grids and a diagonal one 6, as 6 + 6 / 2 is 9.
        if (length + (diagonal ? length : sidesteps) / 2 >= range) return path;
        if (ends_path(grid, target, flg)) return path;

        drift += 2 * shorter * shorter;
        // On a straight line `half` and `drift` are both 0, so without the first test empty
        // sidesteps would be counted and shorten the path.
        if (shorter > 0 && drift >= half) {
            grid = grid + sidestep;
            drift -= 2 * half;
            ++sidesteps;
        }
    }
}

}  // namespace tolvern
