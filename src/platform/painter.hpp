// Keeps a terminal window looking like a PC text screen with as few bytes as it can. It knows what the
// window shows, where its cursor is and which colour is selected, and composes only the difference.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/types.hpp"
#include "platform/capabilities.hpp"

namespace tolvern {

inline constexpr int PC_ROWS = 24;
inline constexpr int PC_COLS = 80;
inline constexpr int PC_COLORS = 16;

// Until a palette is set, `attribute` has the PC's bits: 1 blue, 2 green, 4 red, 8 bright.
struct PcCell {
    char character = ' ';
    byte_hack attribute = 0;

    bool operator==(const PcCell&) const = default;
};
using PcRow = std::array<PcCell, PC_COLS>;

struct Rgb {
    int red = 0;  // 0..255
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};
using Palette = std::array<Rgb, PC_COLORS>;

class Painter {
public:
    Painter(Capabilities terminal, WindowSize window);

    // Whether the terminal has colours enough to follow a palette.
    [[nodiscard]] bool has_palette() const;
    void set_palette(const Palette& palette);

    void put_row(int y, const PcRow& row);
    void clear();
    void move_cursor(int x, int y) { wanted_cursor_ = {x, y}; }
    void show_cursor(bool shown) { wants_cursor_shown_ = shown; }
    void ring_bell() { bells_ += '\a'; }

    // Forgets what the window shows. Whatever does not fit a small window is left out.
    void resize(WindowSize window);

    // The bytes that bring the window up to date. They are taken to have been sent.
    std::string paint();

private:
    struct Place {
        int x = 0;
        int y = 0;

        bool operator==(const Place&) const = default;
    };

    void wipe_window();
    void paint_row(int y);
    [[nodiscard]] int row_width(int y) const;
    void put_cell(int x, int y);
    void go_to(Place place);
    [[nodiscard]] std::optional<std::string> walk(Place from, Place to) const;
    [[nodiscard]] bool can_print(PcCell cell) const {
        return cell.character == ' ' || cell.attribute == pen_;
    }

    Capabilities terminal_;
    WindowSize window_;
    std::string paper_;                        // selects the black background
    std::array<std::string, PC_COLORS> pens_;  // each selects one attribute

    std::array<PcRow, PC_ROWS> wanted_{};
    Place wanted_cursor_;
    bool wants_cursor_shown_ = true;
    std::string bells_;

    // The window's side; an empty optional is something not known.
    bool must_wipe_ = true;
    std::array<PcRow, PC_ROWS> shown_{};
    std::array<bool, PC_ROWS> row_touched_{};
    std::optional<Place> cursor_;
    std::optional<bool> cursor_shown_;
    std::optional<int> pen_;

    std::string output_;
};

}  // namespace tolvern
