/*
 * Raises real signals and checks when the game acts on them and what it leaves on disk. Interrupts
 * and terminations are noted and wait for serve_pending_signals, while a crash is handled on the
 * spot. Tests that end the program run in a child process, so its changes to memory are lost to
 * the test, but the savefile it writes in the scene's library can be looked for and loaded
 * afterwards.
 */
#include "game/signals.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string_view>

#include "base/quit.hpp"
#include "game/play.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "support/projection_names.hpp"
#include "support/saved_game.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using ::testing::ExitedWithCode;

class Signals : public ::testing::Test {
protected:
    Signals() {
        // The savefile must lie in the scene's library, where the tests look for save/Ada.
        savefile = scene.library.path("save/Ada");
        signals_init();
    }

    // All the signals are raised before they are served once, so several can be pending together.
    static void deliver(int signal, int times = 1) {
        while (times-- > 0) std::raise(signal);
        serve_pending_signals();
    }

    Scene scene;
};

TEST_F(Signals, InterruptsWarnMoreAndMoreAndTheFifthKills) {
    deliver(SIGINT);
    EXPECT_EQ(scene.terminal.bells, 0);
    // SIGQUIT adds to the same count as SIGINT: one silent interrupt and three with a bell make
    // four, and the next one kills.
    deliver(SIGQUIT, 3);
    EXPECT_EQ(scene.terminal.bells, 3);
    EXPECT_EQ(scene.row(0), "Contemplating suicide!");

    scene.terminal.key_source = [] { return "\x1b"; };
    quit_aux = [](std::string_view) { plog(death ? died_from : "alive"); };
    EXPECT_EXIT(deliver(SIGINT), ExitedWithCode(255), "Interrupting\n.*interrupt");
}

TEST_F(Signals, TerminationWaitsUntilItIsServedAndThenSaves) {
    // The line logged between raising and serving must come out first, which shows that the
    // handlers only take note.
    EXPECT_EXIT(
        {
            std::raise(SIGHUP);
            std::raise(SIGTERM);
            plog("the step goes on");
            serve_pending_signals();
        },
        ExitedWithCode(255), "the step goes on\n.*software bug");
    EXPECT_TRUE(scene.library.has("save/Ada"));
}

TEST_F(Signals, TerminationOnTheStairsSavesTheLevelBelow) {
    cave[py][px].feat = TERRAIN_DOWN_STAIRS;
    scene.terminal.skip_more = false;
    // Raises the signal while the game waits for a key halfway through taking the stairs, the
    // moment when the old level is being left.
    scene.terminal.key_source = [] {
        std::raise(SIGTERM);  // at the "-more-" after the stairs' message
        return " ";
    };
    EXPECT_EXIT(scene.play(">"), ExitedWithCode(255), "software bug");

    scene.terminal.skip_more = true;
    // The test's own memory still holds the level above, so the new one has to come from the
    // child's savefile.
    ASSERT_TRUE(reload_game(scene.terminal));
    EXPECT_EQ(dun_level, 2);
    EXPECT_GT(m_cnt, 0);
    EXPECT_EQ(Terrain{cave[py][px].feat}, Terrain{TERRAIN_UP_STAIRS});
}

TEST_F(Signals, ACrashSavesAtOnce) {
    EXPECT_EXIT(std::raise(SIGSEGV), ExitedWithCode(255), "software bug");
    EXPECT_TRUE(scene.library.has("save/Ada"));
}

TEST_F(Signals, ACharacterSavedByACrashAsHeDiesIsDeadWhenTheGameComesBack) {
    const struct {
        int hit_points;
        const char* end;
    } cases[] = {{-1, "the character was dead"}, {0, "the character lived"}};
    for (const auto& row : cases) {
        p_ptr->chp = row.hit_points;
        EXPECT_EXIT(std::raise(SIGSEGV), ExitedWithCode(255), "software bug");
        ASSERT_TRUE(scene.library.has("save/Ada"));
        // A second child loads what the first one saved, and reports on stderr because that is
        // what the pattern is matched against.
        EXPECT_EXIT(
            {
                forget_game();
                scene.terminal.key_source = [] {
                    // Ctrl-X quits once the map is up; until then escape gets past whatever is
                    // asked.
                    return std::string{character_generated && !character_icky ? "\x18" : "\x1B"};
                };
                quit_aux = [](std::string_view) {
                    std::fprintf(stderr, "at %d hit points the character %s\n", p_ptr->chp,
                                 death ? "was dead" : "lived");
                };
                play_game(/*new_game=*/false);
            },
            ExitedWithCode(0), row.end)
            << "a character saved at " << row.hit_points << " hit points, who is dead only below 0";
    }
}

// With the character already saved, an interrupt or a termination ends quietly with code 0. A
// crash still reports itself but writes no savefile.
TEST_F(Signals, WithNothingToLoseOnlyACrashIsReported) {
    character_saved = true;
    EXPECT_EXIT(deliver(SIGINT), ExitedWithCode(0), "^$");
    EXPECT_EXIT(deliver(SIGTERM), ExitedWithCode(0), "^$");
    EXPECT_EXIT(std::raise(SIGFPE), ExitedWithCode(255), "software bug");
    EXPECT_FALSE(scene.library.has("save/Ada"));
}

}  // namespace
}  // namespace tolvern
