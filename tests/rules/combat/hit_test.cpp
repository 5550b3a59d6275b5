#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string_view>

#include "base/random.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/combat/hit.hpp"
#include "support/random_stream.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

// A critical hit lands when 1d5000 shows no more than its power.
constexpr int CRITICAL_DIE = 5000;

// Whether the critical hit lands when the stream's next roll of the critical die is `roll`.
bool lands_on(int roll, const std::function<int(int)>& critical) {
    for (;;) {
        const RandomStream before;
        if (randint1(CRITICAL_DIE) == roll) {
            before.resume();
            break;
        }
    }
    return critical(10) != 10;
}

// The highest roll of the critical die on which the hit lands, or 0: that is, the power.
int measured_power(const std::function<int(int)>& critical) {
    int low = 0;
    int high = CRITICAL_DIE;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (lands_on(middle, critical)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// Each row but the last sets one term of the power alone, so that a term left out or weighed wrongly
// shows in the row that names it.
struct PowerCase {
    std::string_view term;
    int weight = 0;
    int level = 0;
    int player_to_h = 0;
    int plus = 0;  // the weapon's or the missile's to-hit
    int player_class = CLASS_WARRIOR;
    int power = 0;
};

// Measures the power of `critical` (`critical_norm` or `critical_shot`) for each case.
void expect_powers(std::span<const PowerCase> cases, int (*critical)(int weight, int plus, int dam)) {
    const Scene scene;
    for (const PowerCase& c : cases) {
        Scene::reseed();
        p_ptr->pclass = static_cast<byte_hack>(c.player_class);
        p_ptr->lev = static_cast<s16b>(c.level);
        p_ptr->to_h = static_cast<s16b>(c.player_to_h);
        EXPECT_EQ(measured_power([&](int dam) { return critical(c.weight, c.plus, dam); }), c.power)
            << c.term;
    }
}

TEST(CriticalHits, ABlowsPowerIsItsWeightLevelAndToHit) {
    const PowerCase cases[] = {
        {.term = "the weapon's weight, times 3/2", .weight = 101, .power = 151},
        {.term = "the level, times 3", .level = 30, .power = 90},
        {.term = "the player's to-hit, times 5", .player_to_h = 20, .power = 100},
        {.term = "the weapon's to-hit, times 5", .plus = 20, .power = 100},
        {.term = "all of them", .weight = 101, .level = 30, .player_to_h = 7, .plus = -3, .power = 261},
    };
    expect_powers(cases, critical_norm);
}

TEST(CriticalHits, AMissilesPowerIsItsWeightLevelAndToHitAndAnArchersIsDoubled) {
    const PowerCase cases[] = {
        {.term = "the missile's weight", .weight = 150, .power = 150},
        {.term = "the level, times 2", .level = 30, .power = 60},
        {.term = "the player's to-hit, times 4", .player_to_h = 20, .power = 80},
        {.term = "the missile's to-hit, times 4", .plus = 20, .power = 80},
        {.term = "all of them", .weight = 100, .level = 10, .player_to_h = 7, .plus = -2, .power = 140},
        {.term = "all of them, doubled for an Archer",
         .weight = 100,
         .level = 10,
         .player_to_h = 7,
         .plus = -2,
         .player_class = CLASS_ARCHER,
         .power = 280},
    };
    expect_powers(cases, critical_shot);
}

}  // namespace
}  // namespace tolvern
