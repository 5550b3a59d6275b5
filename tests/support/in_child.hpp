// Runs a step of a test in a copy of the process first, so that a step that the library would stop,
// such as a read past the end of a table, fails the check that the test names rather than ending the
// whole test program with an assertion that names no rule:
//
//     ASSERT_TRUE(runs_in_child(print_tomb)) << "the tombstone of a level 50 Warrior";
//     print_tomb();
//
// The copy's changes are lost with it, so the test then takes the step for real.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace tolvern {

[[nodiscard]] inline testing::AssertionResult runs_in_child(const std::function<void()>& step) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return testing::AssertionFailure() << "no copy of the process could be made";
    if (child == 0) {
        step();
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return testing::AssertionFailure() << "the copy was lost";
    if (WIFSIGNALED(status)) {
        return testing::AssertionFailure() << "the step was stopped by signal " << WTERMSIG(status)
                                           << ", as by the assertion written above";
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return testing::AssertionFailure() << "the step quit the game with status " << WEXITSTATUS(status);
    }
    return testing::AssertionSuccess();
}

}  // namespace tolvern
