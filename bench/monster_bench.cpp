// The monsters' share of a game turn on a crowded level. With 700 monsters awake it should take at most
// 100 microseconds, and grow no faster than their number.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/turn.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

// A hall of the greatest size, with the player walled in at its middle so that the hunt never ends.
std::vector<std::string> great_hall() {
    std::vector<std::string> rows(CAVE_HGT, std::string(CAVE_WID, '.'));
    const Grid middle{CAVE_HGT / 2, CAVE_WID / 2};
    for (const auto [y, x] : adjacent_grids(middle.y, middle.x)) rows[y][x] = 'X';
    rows[middle.y][middle.x] = '@';
    return rows;
}

void monster_pass(benchmark::State& state) {
    Scene scene;
    scene.draw(great_hall());
    const int races[] = {
        scene.add_race({}),
        scene.add_race({.speed = 120, .flags1 = MON_F1_RAND_25}),
        scene.add_race({.flags1 = MON_F1_FRIENDS, .flags3 = MON_F3_ANIMAL}),
        scene.add_race({.flags5 = MON_F5_MISSILE, .spell_percent = 25}),
    };
    for (const int race : races) r_info[race].aaf = 100;
    while (m_cnt < state.range(0)) {
        const int y = Rand_div(cur_hgt);
        const int x = px + rand_between(-60, 60);
        place_monster_one(y, x, random_element(races), /*slp=*/false, /*charm=*/false);
    }

    for (auto _ : state) process_monsters();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(monster_pass)->Arg(175)->Arg(350)->Arg(700)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
}  // namespace tolvern
