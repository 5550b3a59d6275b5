#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "rules/object/pool.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::Contains;

class Pets : public testing::Test {
protected:
    Pets() {
        for (const char letter : {'a', 'b'}) scene.add_monster(scene.at(letter)).smart |= SMART_PET;
        add_to_load(Scene::make(TVAL_SPIKE, 0), cave_at(scene.at('b')).m_idx);
    }

    Scene scene{"#######", "#@.a.b#", "#######"};
};

TEST_F(Pets, OnlyLettersGiveOrdersAndCapitalsAskFirst) {
    EXPECT_EQ(scene.press("pc"), 0);
    EXPECT_EQ(p_ptr->pet_follow_distance, PET_FOLLOW_DISTANCE);

    scene.press(
        "p\x16"
        "3Dn\033");
    EXPECT_TRUE(scene.terminal.has_shown("*c) follow me"));
    EXPECT_EQ(scene.terminal.bells, 2);
    EXPECT_EQ(p_ptr->pet_follow_distance, PET_FOLLOW_DISTANCE);
}

// Seven orders run from a) to g).
TEST_F(Pets, ALetterPastTheLastOrderRingsTheBell) {
    EXPECT_EQ(scene.press("phH\033"), 0);
    EXPECT_EQ(scene.terminal.bells, 2) << "h) and H) lie past g), the last of the orders";
    EXPECT_EQ(m_cnt, 2);
}

TEST_F(Pets, ADismissedPetLeavesItsLoadBehind) {
    scene.press("panyn");
    EXPECT_THAT(scene.messages(), Contains("You have dismissed 1 pet."));
    EXPECT_EQ(m_cnt, 1);
    EXPECT_NE(cave_at(scene.at('b')).o_idx, 0);
}

TEST_F(Pets, ForbiddingPickupEmptiesTheirHands) {
    scene.press("pf");
    EXPECT_EQ(cave_at(scene.at('b')).o_idx, 0);
    scene.press("pf");
    EXPECT_NE(cave_at(scene.at('b')).o_idx, 0);
}

}  // namespace
}  // namespace tolvern
