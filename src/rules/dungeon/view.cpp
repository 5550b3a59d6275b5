#include "rules/dungeon/view.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/display/map.hpp"
#include "rules/dungeon/queries.hpp"

namespace tolvern {
namespace {

constexpr int LITE_RADIUS_MAX = 5;

// The grids that carry one `info` bit. Between `begin_update` and `finish_update` the former members
// carry GRID_TEMP instead, which is how only the grids that came or went are redrawn.
class MarkedGrids {
public:
    explicit MarkedGrids(int bit) : bit_{bit} {}

    void forget() {
        for (const Grid grid : members_) {
            cave_at(grid).info &= ~bit_;
            lite_spot(grid.y, grid.x);
        }
        members_.clear();
    }

    void begin_update() {
        former_.swap(members_);
        for (const Grid grid : former_) cave_at(grid).info = (cave_at(grid).info & ~bit_) | GRID_TEMP;
    }

    void add(Grid grid) {
        cave_at(grid).info |= bit_;
        members_.push_back(grid);
    }

    void finish_update() {
        for (const Grid grid : members_) {
            cave_at(grid).info &= ~GRID_VIEW_DIRECT;
            if (cave_at(grid).info & GRID_TEMP) continue;
            note_spot(grid.y, grid.x);
            lite_spot(grid.y, grid.x);
        }
        for (const Grid grid : former_) {
            cave_at(grid).info &= ~GRID_TEMP;
            if (!(cave_at(grid).info & bit_)) lite_spot(grid.y, grid.x);
        }
        former_.clear();
    }

private:
    int bit_;
    std::vector<Grid> members_;
    std::vector<Grid> former_;
};

MarkedGrids view{GRID_VIEW};
MarkedGrids lite{GRID_TORCH_LIT};

// The steps south, north, east and west, and then to the four corners.
constexpr auto straight_steps = orthogonal_grids(0, 0);
constexpr std::array<Grid, 4> diagonal_steps{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

bool is_open(Grid grid) {
    return is_floor_like_grid(grid.y, grid.x);
}

// The step south or east that is at right angles to a straight step.
constexpr Grid sideways(Grid step) {
    return step.y != 0 ? Grid{0, 1} : Grid{1, 0};
}

// Within two steps an open neighbour stands in for the view: the three grids beyond it are lit.
void light_second_ring(Grid player) {
    for (const Grid step : straight_steps) {
        if (!is_open(player + step)) continue;
        const Grid beyond = player + step * 2;
        for (const int side : {0, 1, -1}) lite.add(beyond + sideways(step) * side);
    }
}

void light_outer_rings(Grid player, int radius) {
    for (const Grid step : diagonal_steps) {
        if (is_open(player + step)) lite.add(player + step * 2);
    }
    const Rectangle near = rectangle_around(player, 2, 2);
    for (const Grid grid : rectangle_around(player, radius, radius).clipped_to(level_grids())) {
        if (near.contains(grid) || distance(player, grid) > radius) continue;
        if (in_view(grid.y, grid.x)) lite.add(grid);
    }
}

void see_directly(Grid grid) {
    cave_at(grid).info |= GRID_VIEW_DIRECT;
    view.add(grid);
}

// Sees along a line up to and including its first wall. Returns the distance of that wall, or one more
// than `reach`.
int see_line(Grid step, int reach) {
    int d = 1;
    for (; d <= reach; ++d) {
        const Grid grid = player_grid() + step * d;
        see_directly(grid);
        if (!is_open(grid)) break;
    }
    return d;
}

// Decides whether `grid` is in view from its two neighbours on the player's side. Returns whether it
// blocks the view further along its strip.
bool update_view_aux(Grid grid, Grid diagonal, Grid behind) {
    const auto passes_view = [](Grid inner) { return is_open(inner) && in_view(inner.y, inner.x); };
    const auto is_direct = [](Grid inner) { return (cave_at(inner).info & GRID_VIEW_DIRECT) != 0; };

    const bool diagonal_seen = passes_view(diagonal);
    const bool behind_seen = passes_view(behind);
    if (!diagonal_seen && !behind_seen) return true;

    const bool wall = !is_open(grid);
    const bool diagonal_sure = diagonal_seen && is_direct(diagonal);
    if (diagonal_sure && behind_seen && is_direct(behind)) {
        see_directly(grid);
    } else if (diagonal_sure || (diagonal_seen && behind_seen) || wall || los(py, px, grid.y, grid.x)) {
        view.add(grid);
    } else {
        return true;
    }
    return wall;
}

// The wedge between a straight line and a diagonal. It is scanned in strips that run parallel to the
// line and start on the diagonal.
struct Octant {
    Grid along;
    Grid across;
    int limit = 0;  // how far out the previous strip was open
};

// How many steps lie between the player and the last row or column in a straight direction.
int steps_to_border(Grid step) {
    if (step.y != 0) return step.y > 0 ? cur_hgt - 1 - py : py;
    return step.x > 0 ? cur_wid - 1 - px : px;
}

// Scans the strip `offset` grids from the octant's line, for at most `length` grids.
void scan_strip(Octant& octant, int offset, int length) {
    const int room_ahead = steps_to_border(octant.along) - offset;
    if (room_ahead <= 0 || offset > steps_to_border(octant.across) || offset >= octant.limit) return;

    Grid behind = player_grid() + (octant.along + octant.across) * offset;
    const int farthest = offset + std::min(length, room_ahead);
    int last_open = offset;
    for (int out = offset + 1; out <= farthest; ++out) {
        const Grid grid = behind + octant.along;
        if (!update_view_aux(grid, behind - octant.across, behind)) {
            last_open = out;
        } else if (out >= octant.limit) {
            break;
        }
        behind = grid;
    }
    octant.limit = last_open + 1;
}

}  // namespace

void forget_lite() {
    lite.forget();
}

void update_lite() {
    const int radius = std::min<int>(p_ptr->cur_lite, LITE_RADIUS_MAX);
    if (radius < 1) {
        forget_lite();
        lite_spot(py, px);
        return;
    }
    lite.begin_update();
    lite.add(player_grid());
    for (const Grid grid : adjacent_grids(py, px)) lite.add(grid);
    if (radius >= 2) light_second_ring(player_grid());
    if (radius >= 3) light_outer_rings(player_grid(), radius);
    lite.finish_update();
}

void forget_view() {
    view.forget();
}

void update_view() {
    const int radius = view_reduce_view && dun_level == 0 ? VIEW_RADIUS / 2 : VIEW_RADIUS;
    const int scan_width = radius * 3 / 2;

    view.begin_update();
    see_directly(player_grid());
    for (const Grid step : diagonal_steps) see_line(step, radius * 2 / 3);

    std::array<Octant, 2 * straight_steps.size()> octants;
    auto octant = octants.begin();
    for (const Grid step : straight_steps) {
        const int limit = see_line(step, radius);
        for (const int side : {1, -1}) *octant++ = {step, sideways(step) * side, limit};
    }

    for (int offset = 1; offset <= scan_width / 2; ++offset) {
        const int length = std::min(scan_width - 2 * offset, radius - offset - offset / 2);
        for (Octant& each : octants) scan_strip(each, offset, length);
    }
    view.finish_update();
}

void wipe_sight_marks() {
    for (const Grid grid : level_grids()) {
        cave_at(grid).info &= ~(GRID_VIEW | GRID_TORCH_LIT | GRID_TEMP | GRID_VIEW_DIRECT);
    }
}

}  // namespace tolvern
