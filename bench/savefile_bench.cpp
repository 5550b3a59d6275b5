// Saving (without the flush to disk) and loading a full-size level. Each should take at most 2 ms.
#include <benchmark/benchmark.h>

#include "base/files.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/store.hpp"
#include "play/generate/generate.hpp"
#include "rules/object/store_upkeep.hpp"
#include "save/savefile.hpp"
#include "save/writer.hpp"
#include "support/saved_game.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

void make_full_game() {
    for (int which = 0; which < MAX_STORES; which++) {
        store_init(which);
        store_restock(which);
    }
    // Depth and level size are set before `generate_cave`, which builds the level from them.
    dun_level = 50;
    small_levels = false;
    generate_cave();
}

void save_full_level(benchmark::State& state) {
    const Scene scene;
    make_full_game();
    // The stream is a temporary that closes at the end of the statement, so flushing its buffer is
    // timed too. Mode "wb" empties the file each round.
    for (auto _ : state) file_write(my_fopen(savefile, "wb"), wr_savefile_new());
}
BENCHMARK(save_full_level)->Unit(benchmark::kMillisecond);

void load_full_level(benchmark::State& state) {
    const Scene scene;
    make_full_game();
    save_player();
    for (auto _ : state) {
        // Inside the timing, so the result covers clearing the old game as well as loading.
        forget_game();
        // Marks the run as failed, or a quick failure could pass for a quick load.
        if (!load_player()) state.SkipWithError("the savefile does not load");
    }
}
BENCHMARK(load_full_level)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvern
