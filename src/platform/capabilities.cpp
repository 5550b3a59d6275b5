/*
 * Looks a terminal type up through ncurses' terminfo calls and keeps the answers as strings,
 * numbers and flags. Fixed sequences are expanded during the lookup, while cursor moves and
 * colours keep their patterns and are filled in at each call. ncurses holds the loaded terminal in
 * the global `cur_term`, which a new lookup first frees.
 */
#include "platform/capabilities.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdint>

// These come last, because they define many common words as macros.
#include <curses.h>
#include <term.h>

namespace tolvern {
namespace {

// Turns the padding marks of a sequence into whatever the line needs, which today is nothing.
std::string with_padding(const char* sequence) {
    // `tputs` takes a plain function pointer, so the lambda can capture nothing and collects into
    // a static string, cleared on each call.
    static std::string output;
    output.clear();
    if (sequence != nullptr) {
        tputs(sequence, 1, [](int byte) {
            output += static_cast<char>(byte);
            return byte;
        });
    }
    return output;
}

std::string pattern(const char* name) {
    const char* text = tigetstr(name);
    // `tigetstr` gives null for a string the terminal lacks and the pointer value -1 for a name
    // that is no string capability.
    const bool absent = text == nullptr || reinterpret_cast<std::intptr_t>(text) == -1;
    return absent ? "" : text;
}

std::string sequence(const char* name) {
    return with_padding(pattern(name).c_str());
}

std::string color_sequence(const std::string& color_pattern, int color) {
    return color_pattern.empty() ? "" : with_padding(tiparm(color_pattern.c_str(), color));
}

}  // namespace

std::string Capabilities::move_to(int x, int y) const {
    // The pattern takes the row first, hence y before x.
    return with_padding(tiparm(move_pattern.c_str(), y, x));
}

std::string Capabilities::foreground(int color) const {
    return color_sequence(foreground_pattern, color);
}

std::string Capabilities::background(int color) const {
    return color_sequence(background_pattern, color);
}

std::optional<Capabilities> find_capabilities(const std::string& terminal_type) {
    if (cur_term != nullptr) del_curterm(cur_term);
    int status = 0;
    // Given a status pointer, `setupterm` returns an error instead of ending the program.
    if (terminal_type.empty() || setupterm(terminal_type.c_str(), STDOUT_FILENO, &status) != OK) {
        return std::nullopt;
    }

    Capabilities found;
    found.move_pattern = pattern("cup");
    found.clear = sequence("clear");
    if (found.move_pattern.empty() || found.clear.empty()) return std::nullopt;

    found.foreground_pattern = pattern("setaf");
    found.background_pattern = pattern("setab");
    found.size = {tigetnum("lines"), tigetnum("cols")};
    found.colors = found.foreground_pattern.empty() ? 0 : std::max(tigetnum("colors"), 0);
    found.direct_color = tigetflag("RGB") > 0;
    found.erases_in_color = found.colors == 0 || tigetflag("bce") > 0;
    found.corner_scrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;

    found.erase_to_end_of_row = sequence("el");
    found.plain = sequence("sgr0");
    found.bold = sequence("bold");
    found.dim = sequence("dim");
    found.show_cursor = sequence("cnorm");
    found.hide_cursor = sequence("civis");
    found.up = sequence("cuu1");
    found.down = sequence("cud1");
    found.left = sequence("cub1");
    found.right = sequence("cuf1");
    found.enter = sequence("smcup") + sequence("smkx");
    // Uses fields filled in above. Plain comes before clear, so that no leftover colour fills the
    // window.
    found.leave = found.plain + found.clear + found.show_cursor + sequence("rmkx") + sequence("rmcup");
    return found;
}

}  // namespace tolvern
