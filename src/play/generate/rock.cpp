/*
 * Turns rock into mineral veins, or whole areas into debris. A streamer walks a straight line from
 * near the middle, changing granite around each step, until it leaves the interior. Destruction
 * picks random centres and wrecks the grids within a circle around each.
 */
#include "play/generate/rock.hpp"

#include "base/random.hpp"
#include "model/grid.hpp"
#include "play/generate/placing.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pool.hpp"

namespace tolvern {
namespace {

constexpr int STREAMER_STEPS_MAX = 1000;
constexpr int STREAMER_DENSITY = 5;
constexpr int STREAMER_SPREAD = 2;
constexpr int BLAST_RADIUS = 15;

void mineralise_near(Grid centre, int feat, int chance) {
    Grid grid;
    do {
        grid = random_grid_in(rectangle_around(centre, STREAMER_SPREAD, STREAMER_SPREAD));
    } while (!on_level(grid.y, grid.x));
    // Only granite turns, so a vein doesn't fill the rooms it crosses.
    if (!is_granite(cave_at(grid).feat)) return;

    // The treasure veins must be numbered in the same order as the plain ones, since a vein keeps
    // its distance from magma.
    const int with_treasure = feat - TERRAIN_MAGMA_VEIN + TERRAIN_MAGMA_TREASURE;
    place_feature(grid, one_in(chance) ? with_treasure : feat);
}

void devastate(Grid grid) {
    // The monster goes before the test, so it is removed even from a grid that is then left as it
    // is.
    delete_monster(grid.y, grid.x);
    if (!cave_valid_bold(grid.y, grid.x)) return;

    delete_object(grid.y, grid.x);
    place_feature(grid, debris(Rand_div(200)));
    cave_at(grid).info &= ~(GRID_ROOM | GRID_VAULT | GRID_REMEMBERED | GRID_PERMA_LIT);
}

}  // namespace

void build_streamer(int feat, int chance) {
    Grid at = random_grid_in(rectangle_around({cur_hgt / 2, cur_wid / 2}, 10, 15));
    const Grid step = direction_step(ddd[Rand_div(8)]);

    for (int steps = 1;; ++steps) {
        for (int i = 0; i < STREAMER_DENSITY; ++i) mineralise_near(at, feat, chance);
        if (steps == STREAMER_STEPS_MAX) return builder_note("Warning! Could not place streamer!");
        at = at + step;
        if (!in_bounds(at.y, at.x)) return;
    }
}

// The first blast always happens, a second follows 4 times in 5, a third 3 times in 5 after that,
// and a sixth can't.
void destroy_level() {
    builder_note("Destroyed Level");
    // The limit is drawn afresh before each blast, so few blasts are likelier than many.
    for (int blasts = 0; blasts < randint1(5); ++blasts) {
        const int x = rand_between(5, cur_wid - 6);
        const int y = rand_between(5, cur_hgt - 6);
        for (const Grid grid : interior_grids_around(y, x, BLAST_RADIUS)) {
            if (distance({y, x}, grid) <= BLAST_RADIUS) devastate(grid);
        }
    }
}

}  // namespace tolvern
