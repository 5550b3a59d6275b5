/*
 * Checks how the program ends. Each exit happens in the child process of a death test, so the test
 * program itself survives.
 */
#include "base/quit.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace tolvern {
namespace {

using testing::ExitedWithCode;

TEST(Quit, TheTextChoosesTheStatusAndIsReportedAfterTheHook) {
    argv0 = "game";
    EXPECT_EXIT(quit(), ExitedWithCode(0), "^$");
    EXPECT_EXIT(quit("+2"), ExitedWithCode(2), "^$");
    // Set after the two silent exits, which expect no output at all.
    quit_aux = [](std::string_view) { std::fputs("hook;", stderr); };
    EXPECT_EXIT(quit_fmt("%d%% broken", 50), ExitedWithCode(255), "^hook;game: 50% broken\n$");
}

TEST(Quit, RunningOutOfMemoryEndsThroughTheFaultHandler) {
    const auto panic = [] {
        // Turns the fault into an ordinary exit, because ExitedWithCode does not match death by a
        // signal.
        std::signal(SIGSEGV, [](int) { std::_Exit(42); });
        rpanic();
    };
    EXPECT_EXIT(panic(), ExitedWithCode(42), "Out of Memory!");
}

}  // namespace
}  // namespace tolvern
