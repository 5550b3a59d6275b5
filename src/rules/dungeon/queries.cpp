/*
 * Answers questions about sight, visibility and terrain on the current level, and changes a
 * feature together with its display. A line is first reduced to a longer and a shorter axis, and
 * both the sight test and the projection path step along that form in whole numbers. The two can
 * disagree about the same pair of ends: los weighs the grids that the line cuts, while projectable
 * tests a single grid for each step of mmove2.
 */
#include "rules/dungeon/queries.hpp"

#include <algorithm>
#include <cstdlib>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_list.hpp"
#include "model/player.hpp"
#include "model/projection.hpp"
#include "rules/display/map.hpp"

namespace tolvern {
namespace {

constexpr int SCATTER_TRIES = 4999;

bool blocks_sight(Grid grid) {
    return is_wall_like(cave_at(grid).feat);
}

// A line described by its longer and its shorter axis, so that one routine serves every direction.
struct Line {
    Grid along;   // one step on the longer axis
    Grid across;  // one step on the shorter
    int length;
    int width;
};

Line line_between(Grid from, Grid to) {
    const Grid delta = to - from;
    const Grid down{sign(delta.y), 0};
    const Grid right{0, sign(delta.x)};
    const int rows = std::abs(delta.y);
    const int columns = std::abs(delta.x);
    // A tie goes to the columns. A straight line gets width 0 and a zero step across, so moves
    // across change nothing. Equal ends give length 0, which mmove2 must catch before it divides.
    return rows > columns ? Line{down, right, rows, columns} : Line{right, down, columns, rows};
}

// Follows the line from the centre of `from`, testing each grid that it cuts but not one that it only
// touches at a corner. `drift` is its offset across, scaled so that `edge` is the edge of a grid.
bool is_clear(Grid from, const Line& line) {
    const int edge = line.length * line.width;
    const int slope = 2 * line.width * line.width;
    // The drift starts at its value half a step out, where the line leaves the first grid. For
    // length 3 and width 1, edge is 3, slope 2 and drift 1. The first step brings drift to 3,
    // exactly a corner, so the line moves across without testing the grid it touches there, and
    // drift falls to -3.
    int drift = slope / 2;
    Grid at = from + line.along;
    // Apart from straight lines, this holds just for an exact diagonal, which leaves the first
    // grid through its corner.
    if (drift == edge) {
        at = at + line.across;
        drift -= 2 * edge;
    }
    for (int step = 1; step < line.length; ++step, at = at + line.along) {
        if (blocks_sight(at)) return false;
        drift += slope;
        if (drift < edge) continue;
        at = at + line.across;
        if (drift > edge && blocks_sight(at)) return false;
        drift -= 2 * edge;
    }
    return true;
}

}  // namespace

bool los(int y1, int x1, int y2, int x2) {
    const Grid from{y1, x1};
    const Line line = line_between(from, {y2, x2});
    const bool knights_move = line.length == 2 && line.width == 1;
    // A knight's move cuts two grids between its ends, and is_clear wants both open. Here the one
    // straight ahead is enough, so a wall on the diagonal neighbour does not hide the far end.
    if (knights_move && !blocks_sight(from + line.along)) return true;
    return is_clear(from, line);
}

bool is_lit_on_players_side(int y, int x) {
    return (cave_at(step_toward({y, x}, player_grid())).info & GRID_PERMA_LIT) != 0;
}

bool player_can_see_bold(int y, int x) {
    const cave_type& grid = cave[y][x];
    if (p_ptr->blind) return false;
    if (grid.info & GRID_TORCH_LIT) return true;
    if (!(grid.info & GRID_VIEW) || !(grid.info & GRID_PERMA_LIT)) return false;
    return !is_wall_like(grid.feat) || is_lit_on_players_side(y, x);
}

bool no_lite() {
    return !player_can_see_bold(py, px);
}

bool cave_valid_bold(int y, int x) {
    const cave_type& grid = cave[y][x];
    if (grid.feat >= TERRAIN_PERMANENT || is_stairs(grid.feat)) return false;
    for (const object_type& object : objects_at(y, x)) {
        if (is_artifact(object)) return false;
    }
    return true;
}

void cave_set_feat(int y, int x, int feat) {
    cave[y][x].feat = static_cast<byte_hack>(feat);
    note_spot(y, x);
    lite_spot(y, x);
}

Grid mmove2(Grid at, Grid from, Grid to) {
    if (from == to) return at;
    const Line line = line_between(from, to);
    // The step count is taken afresh from the start, so rounding errors do not add up from call to
    // call, but `at` must lie on the path. The shift rounds to the nearest grid, with halves going
    // down: for length 4 and width 2, steps 1 to 4 shift by 0, 1, 1 and 2.
    const int steps = std::max(std::abs(at.y - from.y), std::abs(at.x - from.x)) + 1;
    const int shift = (steps * line.width + (line.length - 1) / 2) / line.length;
    return from + line.along * steps + line.across * shift;
}

bool projectable(int y1, int x1, int y2, int x2) {
    const Grid from{y1, x1};
    const Grid to{y2, x2};
    Grid at = from;
    for (int step = 0; step <= MAX_RANGE; ++step) {
        // Arrival is tested before the wall, so a wall can itself be the end that is reached.
        if (at == to) return true;
        if (step > 0 && blocks_sight(at)) return false;
        at = mmove2(at, from, to);
    }
    return false;
}

Grid scatter(int y, int x, int d) {
    for (int tries = 0; tries < SCATTER_TRIES; ++tries) {
        const int ny = rand_between(y - d, y + d);
        const int nx = rand_between(x - d, x + d);
        if (!in_bounds(ny, nx)) continue;
        // With `d` at 1 the square drawn holds just the centre and its neighbours, so no distance
        // needs checking.
        if (d > 1 && distance(y, x, ny, nx) > d) continue;
        if (los(y, x, ny, nx)) return {ny, nx};
    }
    return {y, x};
}

bool is_leaving_level() {
    return !alive || death || new_level_flag;
}

}  // namespace tolvern
