/*
 * Refuses unusable player names and reduces the others to a short base for file names.
 */
#include "save/player_name.hpp"

#include <algorithm>
#include <string>

#include "base/files.hpp"
#include "base/quit.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/library.hpp"

namespace tolvern {
namespace {

constexpr int max_base_length = 8;

// Taken as unsigned, so that bytes from 0x80 up are not negative and mistaken for control
// characters.
bool is_control(unsigned char ch) {
    return ch < ' ' || ch == '\x7f';
}

std::string base_name(std::string_view name) {
    std::string base;
    for (const char ch : name) {
        if (is_letter(ch) || is_digit(ch)) base += ch;
        if (is_one_of(ch, ". _")) base += '_';
    }
    // "Mr. Green" becomes "Mr__Gree"; different names can share a base, and "!?" gives "PLAYER".
    return base.empty() ? "PLAYER" : base.substr(0, max_base_length);
}

}  // namespace

void process_player_name(bool set_savefile) {
    if (text_length(player_name) > MAX_NAME_LENGTH) quit_fmt("The name '%s' is too long!", player_name);
    if (std::ranges::any_of(player_name, is_control))
        quit_fmt("The name '%s' contains control chars!", player_name);

    player_base = base_name(player_name);
    if (set_savefile) savefile = path_build(KESSRIN_DIR_SAVE, player_base);
}

}  // namespace tolvern
