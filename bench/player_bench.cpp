#include <benchmark/benchmark.h>

#include "rules/player/bonuses.hpp"
#include "rules/player/requests.hpp"
#include "support/outfit.hpp"

namespace tolvern {
namespace {

// Timed effects, changes of equipment and the world's upkeep all ask for this.
void recalculate_bonuses(benchmark::State& state) {
    Scene scene;
    scene.become(RACE_DRACONIAN, CLASS_MONK, 40);
    for (const int tval :
         {TVAL_BOW, TVAL_SOFT_ARMOR, TVAL_CLOAK, TVAL_SHIELD, TVAL_HELM, TVAL_GLOVES, TVAL_BOOTS}) {
        scene.wear(make_gear({.tval = tval, .pval = 1, .flags = {.flags1 = OBJ_F1_ALL_STATS}}));
    }
    p_ptr->muta3 = ~u32b{0};
    for (auto _ : state) calc_bonuses();
}
BENCHMARK(recalculate_bonuses);

// The turn loop calls this several times a game turn, mostly for nothing.
void serve_no_requests(benchmark::State& state) {
    const Scene scene;
    for (auto _ : state) handle_stuff();
}
BENCHMARK(serve_no_requests);

}  // namespace
}  // namespace tolvern
