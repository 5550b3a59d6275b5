// One run of the real game, from `play_game` to its exit, in a process of its own and with a program
// at the keyboard.
#pragma once

#include <functional>
#include <string>

#include "support/scene.hpp"

namespace tolvern {

// Runs `work` in a child process. True when that exits with 0.
bool succeeds_apart(const std::function<void()>& work);

// Plays until the program ends, asking `player` for keys whenever the game waits. A game that computes
// for many seconds without asking for a key is ended as a failure.
[[noreturn]] void play_sitting(StartedGame& game, const std::function<std::string()>& player);

// The game waits on the map for a command, so no action is half done.
bool at_command_prompt();

// It waits for a command inside a store.
bool at_store_prompt();

// Says what went wrong, shows the screen and the last messages, and exits with 1.
[[noreturn]] void fail_sitting(const std::string& fault);

}  // namespace tolvern
