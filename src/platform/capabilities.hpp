// What the user's terminal can do and the control sequences that make it do so, as ncurses describes them.
// A sequence that the terminal lacks is empty.
#pragma once

#include <optional>
#include <string>

namespace tolvern {

struct WindowSize {
    int rows = 0;
    int cols = 0;
};

struct Capabilities {
    WindowSize size;  // for a terminal that does not report its own
    int colors = 0;
    bool direct_color = false;     // a colour's number is its red, green and blue
    bool erases_in_color = false;  // erasing leaves the current background, not the user's
    bool corner_scrolls = false;   // writing the bottom right cell scrolls the window

    std::string enter;  // takes over the window and the keypad
    std::string leave;  // gives them back
    std::string clear;
    std::string erase_to_end_of_row;
    std::string plain;  // no colours, no emphasis
    std::string bold;
    std::string dim;
    std::string show_cursor;
    std::string hide_cursor;
    std::string up;
    std::string down;
    std::string left;
    std::string right;

    [[nodiscard]] std::string move_to(int x, int y) const;
    [[nodiscard]] std::string foreground(int color) const;
    [[nodiscard]] std::string background(int color) const;

    // The patterns behind the three functions above.
    std::string move_pattern;
    std::string foreground_pattern;
    std::string background_pattern;
};

// Looks up a terminal type. Nothing when it is unknown, or cannot place its cursor or clear its window.
std::optional<Capabilities> find_capabilities(const std::string& terminal_type);

}  // namespace tolvern
