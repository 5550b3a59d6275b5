/*
 * Tests the pet command by feeding keystrokes to a small walled scene and checking the energy
 * spent, the messages, the player's settings and the objects on the floor. A fixture gives every
 * test two pets, of which only the one at 'b' carries something, so a spike appearing on that grid
 * shows that its bearer let go. The first key opens the menu, the next picks an order, and later
 * keys answer its prompts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "rules/object/pool.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Pets : public testing::Test {
protected:
    Pets() {
        for (const char letter : {'a', 'b'}) scene.add_monster(scene.at(letter)).smart |= SMART_PET;
        // The load hangs on the monster's index, so the pet must already stand on its grid.
        add_to_load(Scene::make(TVAL_SPIKE, 0), cave_at(scene.at('b')).m_idx);
    }

    Scene scene{"#######", "#@.a.b#", "#######"};
};

TEST_F(Pets, OnlyLettersGiveOrdersAndCapitalsAskFirst) {
    EXPECT_EQ(scene.press("pc"), 0);
    EXPECT_EQ(p_ptr->pet_follow_distance, PET_FOLLOW_DISTANCE);

    // The literal is split after \x16 because a hex escape would otherwise swallow the 3 and D
    // that follow.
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

TEST_F(Pets, EachOrderSetsItsSetting) {
    // The cases share one scene and run in order: the same keys "pe" first allow doors, then
    // forbid them.
    const struct {
        std::string_view keys;
        std::string_view said;
        bool (*holds)();
    } cases[] = {
        {"pb", "You call your pets to you...",
         [] { return p_ptr->pet_follow_distance == PET_CLOSE_DISTANCE; }},
        {"pd", "You tell your pets to go find something to kill...",
         [] { return p_ptr->pet_follow_distance == PET_SEEK_DISTANCE; }},
        {"pc", "You tell your pets to follow you...",
         [] { return p_ptr->pet_follow_distance == PET_FOLLOW_DISTANCE; }},
        {"pe", "Your pets can open doors.", [] { return p_ptr->pet_open_doors != 0; }},
        {"pe", "Your pets cannot open doors.", [] { return p_ptr->pet_open_doors == 0; }},
    };
    for (const auto& c : cases) {
        // Drops messages left by the setup or the previous case, so that ElementsAre sees this
        // order's alone.
        scene.messages();
        EXPECT_EQ(scene.press(c.keys), 0) << c.keys;
        EXPECT_THAT(scene.messages(), ElementsAre(c.said)) << c.keys;
        EXPECT_TRUE(c.holds()) << c.keys << ": " << c.said;
    }
}

TEST_F(Pets, AConfusedPlayerOrOneWithoutPetsGetsNoMenu) {
    p_ptr->confused = 10;
    EXPECT_EQ(scene.press("p"), 0);
    EXPECT_THAT(scene.messages(), ElementsAre("You are too confused to command your pets"));

    p_ptr->confused = 0;
    scene.press("pay");
    EXPECT_THAT(scene.messages(), Contains("You have dismissed 2 pets.")) << "every pet, from the first slot";
    EXPECT_EQ(scene.press("p"), 0);
    EXPECT_THAT(scene.messages(), ElementsAre("You have no pets."));
}

TEST_F(Pets, ADismissedPetLeavesItsLoadBehind) {
    // Only one answer is y, and it falls to the spike's bearer at 'b'.
    scene.press("panyn");
    EXPECT_THAT(scene.messages(), Contains("You have dismissed 1 pet."));
    EXPECT_EQ(m_cnt, 1);
    EXPECT_NE(cave_at(scene.at('b')).o_idx, 0);
}

TEST_F(Pets, ForbiddingPickupEmptiesTheirHands) {
    // The order is a toggle: the first press permits pickup and drops nothing, the second forbids
    // it.
    scene.press("pf");
    EXPECT_EQ(cave_at(scene.at('b')).o_idx, 0);
    scene.press("pf");
    EXPECT_NE(cave_at(scene.at('b')).o_idx, 0);
}

}  // namespace
}  // namespace tolvern
