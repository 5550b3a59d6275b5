// The three things that the player waits for: a new level (at most 2 ms), a step (at most 50 microseconds)
// and a long rest (at least 500,000 game turns a second).
#include <benchmark/benchmark.h>

#include "game/play.hpp"
#include "game/player_turn.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

void full_size_level_at_depth_50(benchmark::State& state) {
    Scene scene;
    scene.terminal.record_waits = false;
    small_levels = false;
    dun_level = 50;
    for ([[maybe_unused]] const auto iteration : state) change_level();
}
BENCHMARK(full_size_level_at_depth_50)->Unit(benchmark::kMillisecond);

// In the open, where the view is at its largest: from the key to the refreshed terminal.
void step_with_view_light_and_redraw(benchmark::State& state) {
    Scene scene;
    scene.terminal.record_waits = false;
    object_type lantern = Scene::make(TVAL_LITE, SVAL_LITE_LANTERN);
    lantern.pval = 5000;
    scene.wear(lantern);
    for ([[maybe_unused]] const auto iteration : state) scene.press(px == 30 ? "6" : "4");
}
BENCHMARK(step_with_view_light_and_redraw)->Unit(benchmark::kMicrosecond);

// The sleepers are walled off, but near enough to be given their turns.
void game_turn_at_rest_among_100_sleepers(benchmark::State& state) {
    Scene scene;
    scene.terminal.record_waits = false;
    scene.forget_shipped_races();  // so that no wanderer joins them
    for (const Grid grid : adjacent_grids(py, px)) cave_at(grid).feat = TERRAIN_GRANITE;
    const int r_idx = scene.add_race({.level = 0});
    for (const Grid grid : Rectangle{1, 20, 5, 39}) scene.add_monster(grid, r_idx);

    for ([[maybe_unused]] const auto iteration : state) {
        if (resting == 0) {
            resting = 1000;
            p_ptr->food = FOOD_FULL - 1;
            for (monster_type& monster : live_monsters()) monster.csleep = 30000;
        }
        play_game_turn();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(game_turn_at_rest_among_100_sleepers);

}  // namespace
}  // namespace tolvern
