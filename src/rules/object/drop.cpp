/*
 * Puts a copy of an object on a floor grid near a target. `drop_near` rolls for breakage, lets
 * `best_drop_grid` score the grids around the target, then merges the object into a similar stack
 * there or adds it to the pile as an entry of its own. An artifact skips the breakage roll, and if
 * no grid nearby will do it wanders off through `roll_to_clean_floor` instead of vanishing.
 */
#include "rules/object/drop.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "rules/display/map.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/object/description.hpp"
#include "rules/object/pool.hpp"
#include "rules/object/stacking.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int DROP_RADIUS = 3;
// Trims the corners of the search square: a step of (3,1) gives 10 and passes, (3,2) gives 13 and
// does not.
constexpr int DROP_DISTANCE_SQUARED_MAX = 10;
constexpr int PILE_SIZE_MAX = 99;

void report_loss(const object_type& object, std::string_view reason) {
    msg_format("The %s disappear%s.", object_name(object), object.number == 1 ? "s" : "");
    if (wizard) msg_print(reason);
}

// The stack on a grid that the object can join; null when there is none.
object_type* stack_to_join(const object_type& object, Grid grid) {
    for (object_type& stack : objects_at(grid.y, grid.x)) {
        if (object_similar(stack, object)) return &stack;
    }
    return nullptr;
}

// Counts stacks, not single items. With two stacks on the grid the result is 2 if the object joins
// one of them, otherwise 3.
int pile_size_with(const object_type& object, Grid grid) {
    return static_cast<int>(std::ranges::distance(objects_at(grid.y, grid.x))) +
           (stack_to_join(object, grid) ? 0 : 1);
}

// The nearest and emptiest floor in sight of the target; among equals, any.
std::optional<Grid> best_drop_grid(const object_type& object, Grid target) {
    std::optional<Grid> best;
    int best_cost = std::numeric_limits<int>::max();
    int ties = 0;

    for (const Grid grid : interior_grids_around(target.y, target.x, DROP_RADIUS)) {
        const Grid step = grid - target;
        const int distance_squared = step.y * step.y + step.x * step.x;
        if (distance_squared > DROP_DISTANCE_SQUARED_MAX) continue;
        if (cave_at(grid).feat != TERRAIN_FLOOR || !los(target.y, target.x, grid.y, grid.x)) continue;

        const int pile_size = pile_size_with(object, grid);
        // Without `testing_stack` the grid must be empty or hold a single stack that the object
        // joins.
        if (pile_size > (testing_stack ? PILE_SIZE_MAX : 1)) continue;

        // One more stack weighs as much as 5 of squared distance. An empty grid two steps away
        // costs 4 + 5 = 9 and beats the target's own grid with one unlike stack, 0 + 10.
        const int cost = distance_squared + 5 * pile_size;
        if (cost > best_cost) continue;
        // A lower cost restarts the count at 1, so that grid is taken. The nth grid of equal cost
        // replaces the choice one time in n, which gives all equals the same chance.
        ties = cost < best_cost ? 1 : ties + 1;
        best_cost = cost;
        if (one_in(ties)) best = grid;
    }
    return best;
}

// An artifact rolls from floor to floor until it finds room, and in the end may land anywhere.
Grid roll_to_clean_floor(Grid at) {
    constexpr int ROLLING_STEPS = 1000;

    // A rejected step leaves `at` in place but still counts towards the 1000. An occupied floor
    // grid is stepped onto and rolled on from.
    for (int step = 0;; ++step) {
        const bool rolling = step < ROLLING_STEPS;
        const int y = rolling ? rand_between(at.y - 1, at.y + 1) : Rand_div(cur_hgt);
        const int x = rolling ? rand_between(at.x - 1, at.x + 1) : Rand_div(cur_wid);
        if (!in_bounds(y, x) || cave[y][x].feat != TERRAIN_FLOOR) continue;

        at = {y, x};
        if (is_clean_floor(y, x)) return at;
    }
}

}  // namespace

int drop_near(const object_type& object, int chance, int y, int x) {
    if (!is_artifact(object) && percent_chance(chance)) {
        report_loss(object, "(breakage)");
        return 0;
    }

    const std::optional<Grid> nearby = best_drop_grid(object, {y, x});
    if (!nearby && !is_artifact(object)) {
        report_loss(object, "(no floor space)");
        return 0;
    }
    const Grid grid = nearby ? *nearby : roll_to_clean_floor({y, x});

    int o_idx = 0;
    if (object_type* stack = stack_to_join(object, grid)) {
        object_absorb(*stack, object);
    } else {
        o_idx = add_to_pile(object, grid.y, grid.x);
        // An artifact can come this far and still be lost, so this loss also calls
        // `release_artifact`.
        if (o_idx == 0) {
            report_loss(object, "(too many objects)");
            release_artifact(object);
            return 0;
        }
    }

    note_spot(grid.y, grid.x);
    lite_spot(grid.y, grid.x);
    sound(SOUND_DROP);
    if (chance != 0 && grid == player_grid()) msg_print("You feel something roll beneath your feet.");
    return o_idx;
}

}  // namespace tolvern
