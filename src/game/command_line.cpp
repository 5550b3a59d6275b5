/*
 * Turns the program's arguments into a Launch record and global flags, and locates the library
 * directory. Arguments are taken in order, each as a dash, a letter and a value joined to it, and
 * anything unusable ends in show_usage, which does not return.
 */
#include "game/command_line.hpp"

#include <cstdio>
#include <cstdlib>

#include "base/quit.hpp"
#include "base/text.hpp"
#include "data/library_paths.hpp"
#include "model/game_state.hpp"

namespace tolvern {
namespace {

constexpr int default_scores_to_show = 10;

[[noreturn]] void show_usage() {
    std::fputs(
        "Usage: tolvern [options] [-- subopts]\n"
        "  -n       Start a new character\n"
        "  -f       Request fiddle mode\n"
        "  -w       Request wizard mode\n"
        "  -v       Request sound mode\n"
        "  -g       Request graphics mode\n"
        "  -o       Request original keyset\n"
        "  -r       Request rogue-like keyset\n"
        "  -s<num>  Show <num> high scores\n"
        "  -u<who>  Use your <who> savefile\n"
        "  -m<sys>  Force 'main-<sys>' usage\n"
        "  -d<def>  Define a 'lib' dir sub-path\n",
        stdout);
    quit();
}

// For options that mean nothing without a value. An empty one never reaches the return, because
// show_usage ends the program.
std::string_view required(std::string_view value) {
    if (value.empty()) show_usage();
    return value;
}

// The result is at least 1, so asking for scores always shows some: "-s25" gives 25 and "-s0"
// gives 10.
int score_count(std::string_view value) {
    const int count = read_decimal(value);
    return count > 0 ? count : default_scores_to_show;
}

// Letters match in either case. Switches cannot be joined: in "-fw" the "w" is the value of "-f"
// and is ignored.
void apply_option(Launch& launch, char letter, std::string_view value) {
    switch (to_lower(letter)) {
        case 'd': change_path(value); break;
        case 'f': arg_fiddle = true; break;
        case 'g': arg_graphics = true; break;
        case 'm': launch.display_module = required(value); break;
        case 'n': launch.new_game = true; break;
        case 'o': arg_force_original = true; break;
        case 'r': arg_force_roguelike = true; break;
        case 's': launch.scores_to_show = score_count(value); break;
        case 'u': player_name = required(value); break;
        case 'v': arg_sound = true; break;
        case 'w': arg_wizard = true; break;
        default: show_usage();
    }
}

}  // namespace

void init_stuff() {
    const char* variable = std::getenv("KESSRIN_PATH");
    std::string path = variable != nullptr ? variable : "./lib/";
    // The path must end in a slash before it is handed on: "/games/lib" becomes "/games/lib/".
    if (!path.ends_with('/')) path += '/';
    init_file_paths(path);
}

Launch read_command_line(std::span<const std::string_view> arguments) {
    Launch launch;
    for (const std::string_view argument : arguments) {
        // The length test comes first because argument[1] is read further down; a lone "-" is
        // refused here.
        if (argument.size() < 2 || argument[0] != '-') show_usage();
        // The rest is for the display module, which takes none.
        if (argument[1] == '-') break;
        apply_option(launch, argument[1], argument.substr(2));
    }
    return launch;
}

}  // namespace tolvern
