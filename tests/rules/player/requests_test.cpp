/*
 * Checks how pending work is carried out: bits set in the update, redraw, window and notice words
 * of p_ptr ask for it, and handle_stuff or notice_stuff does it and clears them. The tests look at
 * both the result and the bits left over.
 */
#include <gmock/gmock.h>

#include <utility>

#include "model/inventory.hpp"
#include "model/options.hpp"
#include "rules/player/requests.hpp"
#include "support/scene.hpp"
#include "term/messages.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(Requests, BehindAFullScreenOnlyTheNumbersAreBroughtUpToDate) {
    Scene scene;
    const int hit_points = p_ptr->mhp;
    {
        // Covers the screen until the block ends. Meanwhile the bonuses are worked out, but the
        // view and the drawing wait for the second handle_stuff.
        const FullScreen cover;
        p_ptr->stat_cur[STAT_CON] = p_ptr->stat_max[STAT_CON] = STAT_CUR_MAX;
        p_ptr->update = UPDATE_BONUSES | UPDATE_VIEW;
        handle_stuff();
        EXPECT_GT(p_ptr->mhp, hit_points) << "the new constitution is followed up in the same pass";
        EXPECT_EQ(p_ptr->update, UPDATE_VIEW);
        EXPECT_THAT(scene.row(12), Not(StartsWith("CON!")));
    }
    handle_stuff();
    EXPECT_EQ(p_ptr->update | p_ptr->redraw | p_ptr->window, 0U);
    EXPECT_THAT(scene.row(12), StartsWith("CON!"));
}

TEST(Requests, APackNoticeSortsThePackAgain) {
    Scene scene;
    scene.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    scene.give(Scene::make(TVAL_FLASK, 0));
    const int first = inventory[0].tval;
    // Puts the pack out of order by hand, which only a new sort can undo.
    std::swap(inventory[0], inventory[1]);
    p_ptr->notice |= NOTICE_REORDER;
    notice_stuff();
    EXPECT_EQ(inventory[0].tval, first) << "the class of the first object once the pack is sorted again";
    EXPECT_EQ(p_ptr->notice, 0U);
}

TEST(Requests, ASubWindowShowsWhatItAskedFor) {
    Scene scene;
    MemoryTerminal log{1};
    MemoryTerminal sheet{2};
    window_flag[1] = WINDOW_MESSAGE;
    window_flag[2] = WINDOW_PLAYER;
    window_flag[3] = WINDOW_INVEN;

    msg_print("A rather long first message.");
    handle_stuff();
    msg_print("Short.");
    p_ptr->window |= WINDOW_PLAYER | WINDOW_INVEN;
    handle_stuff();

    // Drawing the other windows must leave the main terminal active.
    EXPECT_EQ(Term, kessrin_term[0]);
    EXPECT_EQ(p_ptr->window, 0U);
    EXPECT_EQ(log.row(22), "A rather long first message.");
    // The longer message stood in this row before, and nothing of it may remain.
    EXPECT_EQ(log.row(23), "Short.");
    EXPECT_THAT(sheet.row(2), HasSubstr("Tester"));
}

}  // namespace
}  // namespace tolvern
