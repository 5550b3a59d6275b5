#include <gmock/gmock.h>

#include "model/mutations.hpp"
#include "rules/player/experience.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

TEST(Experience, EachLevelOfALeapIsWelcomed) {
    Scene scene;
    gain_exp(9);
    EXPECT_EQ(p_ptr->lev, 1);

    const int hit_points = p_ptr->mhp;
    gain_exp(91);
    EXPECT_THAT(scene.messages(), AllOf(SizeIs(5), Contains("Welcome to level 6.")));
    EXPECT_EQ(scene.row(4).substr(0, 12), "LEVEL      6");
    EXPECT_GT(p_ptr->mhp, hit_points);

    gain_exp(2 * PLAYER_EXP_MAX);
    EXPECT_EQ(p_ptr->lev, PLAYER_LEVEL_MAX);
    EXPECT_EQ(p_ptr->max_exp, PLAYER_EXP_MAX);
}

TEST(Experience, ADrainCanBeRestoredAndGainsMeanwhileCountAFifth) {
    Scene scene;
    gain_exp(1000);
    const int level = p_ptr->lev;
    lose_exp(5000);
    EXPECT_EQ(p_ptr->exp, 0);
    EXPECT_EQ(scene.row(4).substr(0, 12), "Level      1");

    gain_exp(100);
    EXPECT_TRUE(restore_level());
    EXPECT_EQ(p_ptr->exp, 1020);
    EXPECT_EQ(p_ptr->lev, level);
    EXPECT_FALSE(restore_level());
}

TEST(Experience, ABeastmanMutatesOnlyAtALevelNeverReachedBefore) {
    Scene scene;
    scene.become(RACE_BEASTMAN, CLASS_WARRIOR);
    gain_exp(exp_to_advance(1));
    EXPECT_TRUE(has_any_mutation());
    EXPECT_THAT(scene.messages(), Contains("You feel different..."));

    lose_exp(p_ptr->exp);
    restore_level();
    EXPECT_THAT(scene.messages(),
                ElementsAre("You feel your life energies returning.", "Welcome to level 2."));
}

}  // namespace
}  // namespace tolvern
