// The real program through a pseudo-terminal. From launch to a resumed game's map: at most 15 ms. A step:
// at most 0.15 ms and 50 bytes (medians), in at most 4.5 MB of resident memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <vector>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "play/generate/generate.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pool.hpp"
#include "save/savefile.hpp"
#include "support/pty_game.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using Clock = std::chrono::steady_clock;

// A character with a torch, on a full-size level at 500 feet, with room to step east.
void save_a_game(Scene& scene) {
    object_type torch = Scene::make(TVAL_LITE, SVAL_LITE_TORCH);
    torch.pval = 4000;
    scene.wear(torch);
    scene.make_sturdy();
    small_levels = false;
    dun_level = 10;
    do {
        wipe_o_list();
        wipe_m_list();
        generate_cave();
    } while (!is_bare_floor(py, px + 1));
    savefile = scene.library.path("save/PLAYER");
    save_player();
}

void resume(std::optional<PtyGame>& game, const TempLibrary& library) {
    game.emplace(library).read_until("continue]");
    game->type(" ");
    game->read_until("ft");
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double resident_megabytes(pid_t pid) {
    std::ifstream status{format("/proc/%d/status", pid)};
    for (std::string line; std::getline(status, line);) {
        if (prefix(line, "VmHWM:")) return read_decimal(line.substr(6)) / 1024.0;
    }
    return 0;
}

void launch_to_resumed_map(benchmark::State& state) {
    Scene scene;
    save_a_game(scene);
    const std::string saved = scene.library.read("save/PLAYER");
    std::optional<PtyGame> game;
    for ([[maybe_unused]] const auto iteration : state) {
        resume(game, scene.library);
        state.PauseTiming();
        game.reset();
        scene.library.write("save/PLAYER", saved);
        state.ResumeTiming();
    }
}
BENCHMARK(launch_to_resumed_map)->UseRealTime()->Unit(benchmark::kMillisecond);

// From the key to the last byte of the answer, which is over when nothing follows for 2 ms.
void step(benchmark::State& state) {
    Scene scene;
    save_a_game(scene);
    std::optional<PtyGame> game;
    resume(game, scene.library);

    std::vector<double> milliseconds;
    std::vector<double> bytes;
    for ([[maybe_unused]] const auto iteration : state) {
        const auto start = Clock::now();
        auto end = start;
        game->type(bytes.size() % 2 == 0 ? "6" : "4");
        bytes.push_back(0);
        do {
            bytes.back() += static_cast<double>(game->read().size());
            end = Clock::now();
        } while (game->sends_within(2));
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = median(milliseconds);
    state.counters["median_bytes"] = median(bytes);
    state.counters["resident_MB"] = resident_megabytes(game->pid());
}
BENCHMARK(step)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvern
