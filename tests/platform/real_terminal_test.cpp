// The real program, from launch to exit.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "base/format.hpp"
#include "support/pty_game.hpp"
#include "support/tmux.hpp"

namespace tolvern {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Tests wait for this text before they press keys, resize or send a signal, so that the game is
// already up when they do.
constexpr std::string_view title = "[Press any key to continue]";

TEST(RealTerminal, TheTitleShowsOnEveryTerminalTypeAndAnInterruptLeavesQuietly) {
    const TempLibrary library;
    library.write("file/news.txt", "Hear ye\n\n   all\n");
    for (const char* type : {"xterm-256color", "tmux-256color", "screen", "linux", "vt100"}) {
        SCOPED_TRACE(type);
        TmuxGame game{library, {.term = type}};
        // Blanks may pad a row's end, but the empty row and the three-space indent of the file
        // must survive on every type.
        EXPECT_THAT(game.wait_for(title), ::testing::ContainsRegex("^Hear ye *\n *\n   all *\n"));
        game.press({"C-c"});
        EXPECT_THAT(game.wait_for("[exit"),
                    AllOf(HasSubstr("[exit 0, terminal restored]"), Not(HasSubstr(title))));
    }
}

TEST(RealTerminal, TheScreenIsRepaintedAfterTheWindowWasTooSmall) {
    const TempLibrary library;
    TmuxGame game{library};
    game.wait_for(title);
    // The 27-character title cannot fit in one row of 20 columns.
    game.resize(20, 5);
    game.resize(100, 30);
    game.wait_for(title);
}

TEST(RealTerminal, EveryWayOutLeavesItsMessageOnAUsableTerminal) {
    const TempLibrary library;
    // Each call launches a fresh game, and the temporary lives until its last screen has been
    // returned.
    const auto last_words = [&library](const TmuxOptions& options) {
        return TmuxGame{library, options}.wait_for("[exit 255, terminal restored]");
    };
    EXPECT_THAT(last_words({.term = "no-such"}), HasSubstr("'no-such' is unknown"));
    EXPECT_THAT(last_words({.cols = 79}), HasSubstr("The window is 79 x 24"));
    EXPECT_THAT(last_words({.arguments = {"-mIBM"}}), HasSubstr("Unable to prepare any 'display module'!"));

    // The font must be in place before the launch with -g.
    library.write("xtra/kessrin.fnt", std::string(4095, 'x'));
    EXPECT_THAT(last_words({.arguments = {"-g"}}), HasSubstr("Corrupt 'kessrin.fnt' file"));
    EXPECT_THAT(last_words({.arguments = {"-df=nowhere"}}),
                AllOf(HasSubstr("Cannot access the 'nowhere/news.txt' file!"), HasSubstr("Fatal Error.")));

    // 135 follows the shell's convention of 128 plus the signal number, SIGBUS being 7 on Linux;
    // SIGSEGV ends in 255 like the refusals above.
    for (const auto& [signal, ending] : {std::pair{SIGSEGV, "[exit 255"}, std::pair{SIGBUS, "[exit 135"}}) {
        TmuxGame game{library};
        game.wait_for(title);
        game.send_signal(signal);
        EXPECT_THAT(game.wait_for(ending), HasSubstr("terminal restored"));
    }
}

TEST(RealTerminal, WithoutATerminalItSaysSo) {
    const TempLibrary library;
    // Input from /dev/null is no terminal, and the quotes keep a path with blanks in one piece.
    const std::string command = format("'%s' </dev/null 2>'%s'", game_binary(), library.path("errors"));
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_THAT(library.read("errors"), HasSubstr("must be a terminal"));
}

TEST(RealTerminal, ClosingTheTerminalEndsTheGame) {
    const TempLibrary library;
    PtyGame game{library};
    // The hang-up must come after the title, so that it meets a running game.
    game.read_until("continue]");
    EXPECT_EQ(game.hang_up(), 0);
}

}  // namespace
}  // namespace tolvern
