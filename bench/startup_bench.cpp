// From launching the real program to its title screen: at most 10 ms with the caches, and 50 ms when all
// six data files must be parsed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "support/pty_game.hpp"
#include "support/temp_library.hpp"

namespace tolvern {
namespace {

void launch_to_title(benchmark::State& state, bool with_caches) {
    const TempLibrary library;
    std::optional<PtyGame> game;
    const auto launch = [&] { game.emplace(library).read_until("continue]"); };

    launch();
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        game.reset();
        if (!with_caches) {
            library.remove("data");
            std::filesystem::create_directory(library.path("data"));
        }
        state.ResumeTiming();
        launch();
    }
}

BENCHMARK_CAPTURE(launch_to_title, cached, true)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(launch_to_title, parsed, false)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvern
