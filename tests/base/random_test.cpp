/*
 * Checks the random numbers, whose state is global: a table with a place in it, and a single seed
 * value for quick draws. Tests that need the table's sequence therefore switch quick mode off and
 * seed it first.
 */
#include "base/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace tolvern {
namespace {

std::vector<int> some_draws() {
    std::vector<int> draws(20);
    for (int& draw : draws) draw = Rand_div(1000);
    return draws;
}

// Savefiles keep only the seeds of the town and the flavours, so this sequence must never change.
TEST(Random, ASeedReplaysItsSequenceAndLeavesTheTableAlone) {
    Rand_state_init(7);
    const auto table = Rand_state;
    {
        const SeededDraws seeded{0};
        EXPECT_EQ(Rand_div(1), 0);  // draws nothing
        // From seed 0 the first value is 12345, and dropping its four low bits leaves 771.
        EXPECT_EQ(Rand_div(1 << 28), 12345 >> 4);
        // The next value is 3554416254. Without its low four bits it is 222151015, which lies in
        // part 8 when 1 << 28 is cut into tenths of 26843545.
        EXPECT_EQ(Rand_div(10), 8);
        EXPECT_EQ(Rand_value, 3554416254U);
    }
    EXPECT_FALSE(Rand_quick);
    EXPECT_EQ(Rand_state, table);
}

TEST(Random, TheTableAndItsPlaceAreTheWholeState) {
    Rand_quick = false;
    Rand_state_init(7);
    // Moves the place away from its start, so that restoring the table alone would not be enough.
    some_draws();
    const auto table = Rand_state;
    const auto place = Rand_place;
    const auto first = some_draws();
    Rand_state = table;
    Rand_place = place;
    EXPECT_EQ(some_draws(), first);
    EXPECT_NE(some_draws(), first);
}

TEST(Random, AHugeRangeIsCutAndNotDividedByZero) {
    // INT_MAX is almost eight times 1 << 28, so a share of 1 << 28 for each result would round
    // down to 0.
    EXPECT_LT(Rand_div(INT_MAX), 1 << 28);
}

TEST(Random, NormalDrawsHaveTheirMeanAndDeviation) {
    Rand_quick = false;
    Rand_state_init(7);
    constexpr int DRAWS = 20000;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < DRAWS; i++) {
        const int offset = randnor(1000, 64) - 1000;
        sum += offset;
        squares += offset * offset;
    }
    // The mean of 20000 draws strays by about 64 / sqrt(20000), or 0.45, so 2 is a wide margin.
    EXPECT_NEAR(sum / DRAWS, 0, 2);
    EXPECT_NEAR(std::sqrt(squares / DRAWS), 64, 2);
}

}  // namespace
}  // namespace tolvern
