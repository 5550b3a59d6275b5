/*
 * Builds the town in two parts. Stores and stairs come from a fixed seed and so stay put, while
 * light and residents follow outside the seeded draws and depend on the hour. The ground and its
 * edge are laid first, since stores and stairs overwrite the floor, and the player starts on the
 * stairs.
 */
#include "play/generate/town.hpp"

#include <array>
#include <numeric>

#include "base/random.hpp"
#include "model/calendar.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "play/generate/placing.hpp"
#include "rules/monster/placement.hpp"

namespace tolvern {
namespace {

// The stores stand on plots, in two rows.
constexpr int PLOT_ROWS = 2;
constexpr int PLOT_COLUMNS = 5;
constexpr int LAST_PLOT_COLUMN = PLOT_COLUMNS - 1;

constexpr int STAIRS_DRAWS = 1000;
constexpr int RESIDENTS_BY_DAY = 4;
constexpr int RESIDENTS_BY_NIGHT = 8;

enum Side { BOTTOM, TOP, RIGHT, LEFT, SIDE_COUNT };

// The town's walls can be seen at any hour.
void build_town_wall(Grid grid, int feat) {
    place_feature(grid, feat);
    cave_at(grid).info |= GRID_PERMA_LIT | GRID_REMEMBERED;
}

bool faces_town_edge(int side, Grid plot) {
    return (side == BOTTOM && plot.y == PLOT_ROWS - 1) || (side == TOP && plot.y == 0) ||
           (side == RIGHT && plot.x == LAST_PLOT_COLUMN) || (side == LEFT && plot.x == 0);
}

Grid draw_entrance(const Rectangle& building, Grid plot) {
    int side = Rand_div(SIDE_COUNT);
    // Drawn again only once, and the second result stands. A middle plot thus has its entrance
    // toward the edge 1 time in 16, a corner plot 1 time in 4.
    if (faces_town_edge(side, plot)) side = Rand_div(SIDE_COUNT);

    if (side == BOTTOM || side == TOP) {
        return {side == TOP ? building.top : building.bottom, rand_between(building.left, building.right)};
    }
    return {rand_between(building.top, building.bottom), side == LEFT ? building.left : building.right};
}

void build_store(int n, Grid plot) {
    const Grid centre{plot.y * 9 + 6, plot.x * 11 + 11};
    Rectangle building;
    // Buildings reach up to 3 rows outward but only 2 inward. The first row ends by 8 and the
    // second starts at 13 or later, so at least four rows of street stay open.
    building.top = centre.y - randint1(plot.y == 0 ? 3 : 2);
    building.bottom = centre.y + randint1(plot.y == 1 ? 3 : 2);
    building.left = centre.x - randint1(4);
    building.right = centre.x + randint1(4);

    for (const Grid grid : building) build_town_wall(grid, TERRAIN_PERMANENT);
    // The entrance replaces a wall grid and keeps its light and remembered flags, as only the
    // terrain changes.
    place_feature(draw_entrance(building, plot), TERRAIN_STORE_ENTRANCE_FIRST + n);
}

void build_stores() {
    std::array<int, PLOT_ROWS * PLOT_COLUMNS> unplaced{};
    std::iota(unplaced.begin(), unplaced.end(), 0);
    int left = static_cast<int>(unplaced.size());

    for (const Grid plot : Rectangle{0, 0, PLOT_ROWS - 1, LAST_PLOT_COLUMN - 1}) {
        int& chosen = unplaced[Rand_div(left)];
        build_store(chosen, plot);
        // Fills the gap with the last store not yet placed, so the first `left` entries are those
        // still to place. After eight plots two remain, which need no draw.
        chosen = unplaced[--left];
    }
    build_store(unplaced[1], {0, LAST_PLOT_COLUMN});
    build_store(unplaced[0], {1, LAST_PLOT_COLUMN});
}

Grid draw_stairs_grid() {
    Grid grid;
    for (int draws = 0; draws < STAIRS_DRAWS; ++draws) {
        grid = random_grid_in(level_grids().grown(-3));
        if (is_bare_floor(grid.y, grid.x)) return grid;
    }
    builder_note("Warning! Could not place stairs!");
    // The last grid drawn serves when none was bare floor.
    return grid;
}

// The town is rebuilt from its seed on every visit, so the draws here must keep their order.
void town_gen_hack() {
    // Lasts to the end of the function; an extra draw anywhere in it would shift what comes later.
    const SeededDraws draws{seed_town};
    build_stores();

    const Grid stairs = draw_stairs_grid();
    place_feature(stairs, TERRAIN_DOWN_STAIRS);
    cave_at(stairs).info |= GRID_REMEMBERED;
    py = static_cast<s16b>(stairs.y);
    px = static_cast<s16b>(stairs.x);
}

}  // namespace

void light_town_by_day() {
    const int daylight = view_perma_grids ? GRID_PERMA_LIT | GRID_REMEMBERED : GRID_PERMA_LIT;
    for (const Grid grid : level_grids()) cave_at(grid).info |= daylight;
}

void town_gen() {
    fill_with(interior_grids(), TERRAIN_FLOOR);
    for (const Grid grid : level_grids()) {
        if (!in_bounds(grid.y, grid.x)) build_town_wall(grid, TERRAIN_PERMANENT_SOLID);
    }
    town_gen_hack();

    const bool day = is_daytime(turn);
    if (day) light_town_by_day();
    const int residents = day ? RESIDENTS_BY_DAY : RESIDENTS_BY_NIGHT;
    for (int i = 0; i < residents; ++i) alloc_monster(3, /*slp=*/true);
}

}  // namespace tolvern
