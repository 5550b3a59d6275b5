// The real program in a real terminal: a tmux server of its own, on a private socket. A test types keys and
// waits for text to appear; it never sleeps for a guessed time.
//
// When the program ends, the shell around it prints "[exit N, terminal restored]" (or "damaged").
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_library.hpp"

namespace tolvern {

// Where the program was built.
std::string game_binary();

struct TmuxOptions {
    std::vector<std::string> arguments{};
    std::string term = "tmux-256color";
    int cols = 80;
    int rows = 24;
};

class TmuxGame {
public:
    explicit TmuxGame(const TempLibrary& library, const TmuxOptions& options = {});
    ~TmuxGame();

    TmuxGame(const TmuxGame&) = delete;
    TmuxGame& operator=(const TmuxGame&) = delete;

    void type(std::string_view text);

    // Keys by tmux's names: "Up", "S-Left", "C-c", "Escape", "Enter", "F1".
    void press(std::initializer_list<std::string_view> keys);

    void resize(int cols, int rows);
    void send_signal(int signal);

    // Gives the screen once it holds `text`. Throws, showing the screen, when that takes too long.
    std::string wait_for(std::string_view text);

    std::string screen();
    std::string screen_with_colors();  // as escape sequences

private:
    std::string tmux(std::initializer_list<std::string_view> arguments);

    const TempLibrary& library_;
    std::string socket_;
};

}  // namespace tolvern
