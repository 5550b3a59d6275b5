/*
 * Runs the quit and save commands with typed answers and checks the globals, the files and the top
 * row of the screen that they leave behind.
 */
#include "play/command/save_and_quit.hpp"

#include <gtest/gtest.h>

#include "model/game_state.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

TEST(Quitting, OnlyAScoringCharacterMustConfirmTwice) {
    // A character who can still score needs 'y' and then '@'. With "yy" both keys are read and the
    // game goes on, while a winner or a cheater is done after one 'y'.
    const struct {
        bool winner;
        bool cheated;
        const char* keys;
        bool quits;
    } cases[] = {
        {false, false, "n", false}, {false, false, "yy", false}, {false, false, "y@", true},
        {false, true, "y", true},   {true, false, "n", false},   {true, false, "y", true},
    };

    Scene scene;
    for (const auto& row : cases) {
        // Cleared for each row, since a row that quits leaves it set.
        death = false;
        total_winner = row.winner;
        noscore = row.cheated;
        scene.type(row.keys);
        do_cmd_suicide();
        EXPECT_EQ(death, row.quits) << row.keys;
        // A key left over would mean that fewer questions were asked than the row expects.
        EXPECT_FALSE(scene.terminal.has_keys());
    }
    EXPECT_EQ(died_from, "Quitting");
}

TEST(Saving, TheTopRowSaysHowItWentAndPlayGoesOn) {
    Scene scene;
    savefile = scene.library.path("save/Ada");
    do_cmd_save_game();
    EXPECT_EQ(scene.row(0), "Saving game... done.");
    EXPECT_TRUE(scene.library.has("save/Ada"));

    // Without its directory the file cannot be written.
    scene.library.remove("save");
    do_cmd_save_game();
    EXPECT_EQ(scene.row(0), "Saving game... failed!");
    EXPECT_EQ(died_from, "(alive and well)");
}

}  // namespace
}  // namespace tolvern
