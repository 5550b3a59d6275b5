// Drawing a place at some distance from another, whether or not it is on the level.
#pragma once

#include "base/random.hpp"
#include "model/geometry.hpp"

namespace tolvern {

// Uniform over the grids from `nearest` to `farthest` away, of which there must be some.
inline Grid random_grid_in_ring(Grid centre, int nearest, int farthest) {
    for (;;) {
        const int y = rand_between(centre.y - farthest, centre.y + farthest);
        const int x = rand_between(centre.x - farthest, centre.x + farthest);
        const int away = distance(centre, {y, x});
        if (away >= nearest && away <= farthest) return {y, x};
    }
}

}  // namespace tolvern
