// Making a random object and naming it, as a level's generation and the player's first look do.
#include <benchmark/benchmark.h>

#include "model/grid.hpp"
#include "rules/object/description.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/make.hpp"
#include "rules/object/pool.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

void make_and_name(benchmark::State& state, Quality quality) {
    const Scene scene;
    dun_level = object_level = 50;

    for ([[maybe_unused]] auto _ : state) {
        object_type object = make_object(quality).value();
        object_known(object);
        benchmark::DoNotOptimize(object_full_name(object));
        release_artifact(object);
    }
}

BENCHMARK_CAPTURE(make_and_name, any, QUALITY_ANY)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(make_and_name, good, QUALITY_GOOD)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvern
