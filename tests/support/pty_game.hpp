// The real program on a bare pseudo-terminal of 80 x 24, for looking at its bytes and timing them. To read
// its screen, use `TmuxGame`.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "support/temp_library.hpp"

namespace tolvern {

class PtyGame {
public:
    explicit PtyGame(const TempLibrary& library, const std::string& term = "xterm-256color");
    ~PtyGame();

    PtyGame(const PtyGame&) = delete;
    PtyGame& operator=(const PtyGame&) = delete;

    [[nodiscard]] pid_t pid() const { return pid_; }

    void type(std::string_view keys) const;

    // The next bytes that the game sends. Throws when none come.
    [[nodiscard]] std::string read() const;

    // Whether it sends anything within so many milliseconds.
    [[nodiscard]] bool sends_within(int milliseconds) const;

    // All that it sends until `text` is among it.
    std::string read_until(std::string_view text) const;

    // Closes the terminal, as closing its window would, and gives the game's exit status.
    int hang_up();

private:
    int terminal_ = -1;
    pid_t pid_ = -1;
};

}  // namespace tolvern
