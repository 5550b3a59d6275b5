/*
 * Checks the scale on which stats are kept and the functions that raise, lower and restore them. A
 * value above 18 holds 18 plus the hundredths, so 68 stands for 18/50. inc_stat and dec_stat
 * change the numbers, while the do_ functions also tell the player and heed what his race
 * sustains.
 */
#include <gmock/gmock.h>

#include "rules/player/stats.hpp"
#include "support/outfit.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

TEST(StatScale, APointIsOneUpTo18AndTenAbove) {
    // The first point leads from 17 to 18 and the second adds ten. Going down, 25 stops at 18
    // instead of falling to 15, and no value falls below 3.
    EXPECT_EQ(modify_stat_value(17, 2), 28);
    EXPECT_EQ(modify_stat_value(25, -1), 18);
    EXPECT_EQ(modify_stat_value(38, -3), 17);
    EXPECT_EQ(modify_stat_value(4, -5), 3);

    EXPECT_EQ(cnv_stat(3), "     3");
    EXPECT_EQ(cnv_stat(19), " 18/01");
    EXPECT_EQ(cnv_stat(118), "18/100");
    // 238 would be 18/220, which is shown as stars.
    EXPECT_EQ(cnv_stat(238), "18/***");
}

TEST(Stats, GainsSlowDownAndStopAtTheCeiling) {
    for (int trial = 0; trial < 100; ++trial) {
        set_stat(STAT_STR, 18);
        inc_stat(STAT_STR);
        EXPECT_THAT(p_ptr->stat_max[STAT_STR], AllOf(Ge(18 + 14), Le(18 + 39)));
    }
    int before = 0;
    // The step expression runs only after a gain that succeeded, so before ends as the value from
    // which the last gain started: a single point, from 117 to 118.
    for (int current = p_ptr->stat_cur[STAT_STR]; inc_stat(STAT_STR); current = p_ptr->stat_cur[STAT_STR]) {
        before = current;
    }
    EXPECT_EQ(before, 117);
    EXPECT_EQ(p_ptr->stat_cur[STAT_STR], 118);
}

// A stat of 18 or less loses a point, and one more past each of 20, 50 and 90 of the amount; a higher one
// loses a share, but no more than to 18 unless the amount is over 20.
TEST(Stats, ALossGrowsWithItsAmountAndOnlyALargeOneFallsBelow18) {
    struct Case {
        int before;
        int amount;
        int after;
    };
    // From 18, an amount of 90 costs 3 points, as it is past 20 and 50 but not past 90; 95 costs a
    // fourth. The last two rows stop at the floor of 3.
    for (const Case& c : {Case{23, 10, 18},
                          {19, 20, 18},
                          {19, 25, 17},
                          {30, 24, 18},
                          {18, 10, 17},
                          {18, 90, 15},
                          {18, 95, 14},
                          {4, 95, 3},
                          {3, 10, 3}}) {
        for (const bool permanent : {false, true}) {
            set_stat(STAT_DEX, c.before);
            EXPECT_EQ(dec_stat(STAT_DEX, c.amount, permanent), c.after != c.before);
            EXPECT_EQ(p_ptr->stat_cur[STAT_DEX], c.after)
                << "a dexterity of " << c.before << " after a loss of " << c.amount;
            // Only a permanent loss touches the maximum.
            EXPECT_EQ(p_ptr->stat_max[STAT_DEX], permanent ? c.after : c.before);
        }
    }
}

// The maximum falls by its own roll, but a stat that was not drained before is not left drained.
TEST(Stats, APermanentLossLeavesAnUndrainedStatUndrained) {
    Scene scene;
    Scene::reseed();
    for (int trial = 0; trial < 200; ++trial) {
        // Starting from the top each time gives the two separate rolls the most room to differ.
        set_stat(STAT_STR, STAT_CUR_MAX);
        dec_stat(STAT_STR, 100, true);
        ASSERT_EQ(p_ptr->stat_max[STAT_STR], p_ptr->stat_cur[STAT_STR])
            << "the maximum beside the current strength after a permanent loss from 18/100, trial " << trial;
    }
}

TEST(Stats, ThePlayerIsToldOfDrainsRestoresAndGains) {
    Scene scene;
    scene.become(RACE_ELDREN, CLASS_WARRIOR);
    set_stat(STAT_STR, STAT_CUR_MAX);

    // An Eldren's charisma is sustained: the attempt counts as noticed but drains nothing, so
    // there is nothing to restore next.
    EXPECT_TRUE(do_dec_stat(STAT_CHR));
    EXPECT_FALSE(do_res_stat(STAT_CHR));
    EXPECT_TRUE(do_inc_stat(STAT_CHR));
    EXPECT_TRUE(do_dec_stat(STAT_STR));
    // On a drained stat a gain restores what was lost; the next call finds strength full and at
    // its ceiling, and fails.
    EXPECT_TRUE(do_inc_stat(STAT_STR));
    EXPECT_FALSE(do_inc_stat(STAT_STR));
    EXPECT_THAT(scene.messages(),
                ElementsAre("You feel ugly for a moment, but the feeling passes.",
                            "Wow!  You feel very cute!", "You feel very weak.", "You feel less weak."));
}

}  // namespace
}  // namespace tolvern
