// The four passes of a projection, for the engine alone. Each applies the projection to one grid, at
// distance `r` from the centre of the burst, and returns whether the player noticed.
#pragma once

#include "base/random.hpp"
#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/projection.hpp"

namespace tolvern {

struct Projection {
    int who = SOURCE_PLAYER;
    bool pet_attack = false;
    int rad = 0;
    int dam = 0;  // at the centre
    projection_type typ = PT_NONE;
    int flg = 0;
    bool bolt = false;
};

// How many monsters the latest monster pass affected, and where the last of them ended up.
inline int project_m_n = 0;
inline int project_m_y = 0;
inline int project_m_x = 0;

bool project_f(const Projection& projection, int y, int x);
bool project_o(const Projection& projection, int y, int x);
bool project_m(const Projection& projection, int r, int y, int x);
bool project_p(const Projection& projection, int r, int y, int x);

constexpr int damage_at_distance(int dam, int r) {
    return (dam + r) / (r + 1);
}

// Where a bolt that came from `origin` is sent back to: a grid near it that `is_open`, or failing that
// the origin itself.
template <typename Test>
Grid bounce_target(Grid origin, Test is_open) {
    for (int tries = 0; tries < 9; ++tries) {
        const int y = origin.y + Rand_div(3);
        const int x = origin.x + Rand_div(3);
        if (!on_level(y, x) || is_open(y, x)) return {y, x};
    }
    return origin;
}

}  // namespace tolvern
