// The command line and the environment.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tolvern {

// What the command line asks of this run, besides what it puts in the `arg_` flags, the player's name and
// the library paths.
struct Launch {
    bool new_game = false;
    int scores_to_show = 0;  // with any, they are shown in place of a game
    std::string display_module = "ibm";
};

// Finds the library tree: at KESSRIN_PATH, or else at "./lib/".
void init_stuff();

// `arguments` lacks the program's name. A bad one prints the usage and ends the program.
Launch read_command_line(std::span<const std::string_view> arguments);

}  // namespace tolvern
