/*
 * Times a fire ball bursting in a packed crowd. The setup fills the grids around one spot with a
 * single race and makes that spot the target. Each iteration fires there, then restores the
 * monsters' hit points, so that damage does not add up from one ball to the next.
 */
#include <benchmark/benchmark.h>

#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/target.hpp"
#include "rules/effect/aimed.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

constexpr int RADIUS = 4;
constexpr int CROWD = 40;

// The whole of a fire ball: flight, burst, redrawing, and a message of pain from each monster.
void BallAmongFortyMonsters(benchmark::State& state) {
    Scene scene;
    scene.terminal.record_waits = false;
    delay_factor = 0;

    const Grid centre{py, px + 8};
    const int race = scene.add_race({.hit_points = 1000});
    for (const Grid grid : rectangle_around(centre, RADIUS, RADIUS)) {
        // The rectangle's corners lie beyond the radius, so the distance test leaves them empty.
        if (distance(centre, grid) <= RADIUS && m_cnt < CROWD) scene.add_monster(grid, race);
    }
    target_who = TARGET_LOCATION;
    target_row = centre.y;
    target_col = centre.x;

    for (auto _ : state) {
        benchmark::DoNotOptimize(fire_ball(PT_FIRE, DIR_TARGET, 50, RADIUS));
        for (monster_type& monster : live_monsters()) monster.hp = monster.maxhp;
    }
}
BENCHMARK(BallAmongFortyMonsters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvern
