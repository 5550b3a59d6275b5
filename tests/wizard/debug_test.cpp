/*
 * Types debug commands into a scene and checks the world they leave behind. debug() puts the count
 * and the command key in front of a test's keys, and the tests then read the global player,
 * monster and object tables. They cover limits on typed numbers, what a count means, the item
 * menu, and editing that must keep piles, weights and artifact counts right.
 */
#include "wizard/debug.hpp"

#include <gmock/gmock.h>

#include "base/format.hpp"
#include "base/quark.hpp"
#include "model/artifact.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class Debug : public testing::Test {
protected:
    Debug() { noscore = NOSCORE_DEBUG; }

    void debug(std::string_view keys, int count = 0) {
        // A count of 7 with "x" is typed as 0, 7, control A and x.
        scene.press((count > 0 ? format("0%d\1", count) : "\1") + std::string{keys});
    }

    // Looks the grid up at each call, so it gives the top of the pile as it is now.
    static object_type& underfoot() { return o_list[cave[py][px].o_idx]; }

    Scene scene;
};

TEST_F(Debug, TypedNumbersAreBroughtIntoRange) {
    // The 2 is raised to 3 and 999 cut to 118; four bare returns keep the 16s, and the gold of -5
    // becomes 0.
    debug("e2\r999\r\r\r\r\r-5\r\x1B");
    EXPECT_THAT(p_ptr->stat_max, ElementsAre(3, 118, 16, 16, 16, 16));
    EXPECT_EQ(p_ptr->au, 0);

    debug("j40000\r");
    EXPECT_EQ(dun_level, DUN_LEVEL_MAX);
    EXPECT_TRUE(new_level_flag);
}

TEST_F(Debug, ACountChoosesTheThingAndIsNoRepetition) {
    const int r_idx = scene.add_race({});
    debug("N", r_idx);
    ASSERT_EQ(m_cnt, 1);
    EXPECT_TRUE(m_list[1].r_idx == r_idx && is_pet(m_list[1]));
    // The ghost's race is refused, so the pet stays the one monster until z removes it.
    debug("n", GHOST_R_IDX);
    EXPECT_EQ(m_cnt, 1);
    debug("z");
    EXPECT_EQ(m_cnt, 0);

    debug("x", 7);
    EXPECT_EQ(p_ptr->exp, 7);
    debug("C", 1);
    EXPECT_EQ(underfoot().name1, 1);
    debug("C", 999);
    EXPECT_EQ(o_cnt, 1);
}

TEST_F(Debug, TheMenuOffersOnlyWhatItsKeysCanReach) {
    debug("cA@");  // potions, of which there are more than keys
    EXPECT_EQ(underfoot().tval, TVAL_POTION);
    const std::string& menu = scene.terminal.waits.back();
    // The first and the last place of the label are the same, so no key is offered twice.
    EXPECT_EQ(menu.find("[A] "), menu.rfind("[A] "));
    debug("caZ");
    EXPECT_EQ(o_cnt, 1);
}

TEST_F(Debug, EditingKeepsPilesAndWeightsRight) {
    const object_type dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    scene.give(dagger);
    // Escape drops the edits, so the 9 is forgotten; in the next call the final a accepts it and
    // the weight must follow.
    debug("oaq9\rt\r\r5\r\r\x1B");
    EXPECT_EQ(inventory[0].number, 1);
    debug("oaq9\ra");
    EXPECT_EQ(total_weight, 9 * dagger.weight);

    scene.put(player_grid(), Scene::make(TVAL_SPIKE, 0));
    scene.put(player_grid(), Scene::make(TVAL_CHEST, 1));
    const object_type before = underfoot();
    // The keys are in two pieces because "\x1Ba" would be read as one hexadecimal number.
    debug(
        "o-rEat999\r\x1B"
        "a");
    EXPECT_EQ(underfoot().pval, 63);
    EXPECT_TRUE(underfoot().next_o_idx == before.next_o_idx && underfoot().iy == before.iy);
}

TEST_F(Debug, StatisticsLeaveNoTraceOfTheirRolls) {
    dun_level = object_level = 60;
    scene.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    const int last_quark = quark_add("before");
    // A key stops the rolls; this one comes once a few thousand have been made.
    int polls = 0;
    scene.terminal.on_poll = [&] {
        // Comes at the 300th poll, so that the rolls are well under way when the key stops them.
        if (++polls == 300) scene.terminal.type_ahead("x");
    };
    debug("oase\x1B\x1B");
    EXPECT_THAT(scene.messages(), Contains(StartsWith("Rolls: ")));
    // The next index directly follows the one taken before the rolls, so they left no text behind
    // in the table.
    EXPECT_EQ(quark_add("after"), last_quark + 1);
    for (const artifact_type& artifact : a_info) EXPECT_EQ(artifact.cur_num, 0);
}

}  // namespace
}  // namespace tolvern
