#include "platform/painter.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace tolvern {
namespace {

constexpr int pc_blue = 1;
constexpr int pc_green = 2;
constexpr int pc_red = 4;
constexpr int pc_bright = 8;

constexpr int ansi_black = 0;
constexpr int ansi_white = 7;

// A 256-colour terminal has the user's 16 colours, a cube of 6 x 6 x 6 and a ramp of 24 greys.
constexpr int first_cube_color = 16;
constexpr int first_grey_color = 232;
constexpr int indexed_colors = 256;

constexpr char stand_in = '?';

Rgb indexed_color(int number) {
    if (number >= first_grey_color) {
        const int grey = 8 + 10 * (number - first_grey_color);
        return {grey, grey, grey};
    }
    constexpr int levels[] = {0, 95, 135, 175, 215, 255};
    const int place = number - first_cube_color;
    return {levels[place / 36], levels[place / 6 % 6], levels[place % 6]};
}

// The first 16 colours are passed over, since a theme can make them anything.
int nearest_indexed_color(Rgb wanted) {
    const auto distance = [wanted](int number) {
        const Rgb color = indexed_color(number);
        const auto square = [](int n) { return n * n; };
        return square(color.red - wanted.red) + square(color.green - wanted.green) +
               square(color.blue - wanted.blue);
    };
    int best = first_cube_color;
    for (int number = best + 1; number < indexed_colors; ++number) {
        if (distance(number) < distance(best)) best = number;
    }
    return best;
}

int color_number(const Capabilities& terminal, Rgb color) {
    if (terminal.direct_color) return color.red << 16 | color.green << 8 | color.blue;
    return nearest_indexed_color(color);
}

// The nearest that a terminal of 16, 8 or no colours comes to a PC attribute.
std::string simple_pen(const Capabilities& terminal, int attribute) {
    const int hue = ((attribute & pc_red) ? 1 : 0) | (attribute & pc_green) | ((attribute & pc_blue) ? 4 : 0);
    if (!(attribute & pc_bright)) return terminal.foreground(hue);
    if (terminal.colors >= PC_COLORS) return terminal.foreground(hue | pc_bright);
    // Bold black is plain black on many terminals.
    if (hue == ansi_black) return terminal.foreground(ansi_white) + terminal.dim;
    return terminal.foreground(hue) + terminal.bold;
}

// No byte that a terminal might obey is ever sent, and all blanks are one and the same.
PcCell displayable(PcCell cell) {
    if (cell.character == ' ' || cell.character == '\0') return {};
    const bool printable = cell.character > ' ' && cell.character <= '~';
    return {printable ? cell.character : stand_in, static_cast<byte_hack>(cell.attribute % PC_COLORS)};
}

bool is_blank(PcCell cell) {
    return cell == PcCell{};
}

}  // namespace

Painter::Painter(Capabilities terminal, WindowSize window) : terminal_{std::move(terminal)}, window_{window} {
    paper_ = terminal_.plain + terminal_.background(has_palette() ? color_number(terminal_, {}) : ansi_black);
    for (int attribute = 0; attribute < PC_COLORS; ++attribute) {
        // Emphasis can be switched off only together with the background.
        pens_[attribute] = paper_ + simple_pen(terminal_, attribute);
    }
}

bool Painter::has_palette() const {
    return terminal_.colors >= indexed_colors;
}

void Painter::set_palette(const Palette& palette) {
    for (int attribute = 0; attribute < PC_COLORS; ++attribute) {
        pens_[attribute] = terminal_.foreground(color_number(terminal_, palette[attribute]));
    }
    must_wipe_ = true;
}

void Painter::put_row(int y, const PcRow& row) {
    for (int x = 0; x < PC_COLS; ++x) {
        // Without colours, black on black would show.
        const bool unseen = terminal_.colors == 0 && row[x].attribute == 0;
        wanted_[y][x] = unseen ? PcCell{} : displayable(row[x]);
    }
    row_touched_[y] = true;
}

void Painter::clear() {
    wanted_ = {};
    must_wipe_ = true;
}

void Painter::resize(WindowSize window) {
    window_ = window;
    must_wipe_ = true;
}

std::string Painter::paint() {
    if (must_wipe_) wipe_window();
    for (int y = 0; y < std::min(PC_ROWS, window_.rows); ++y) {
        if (std::exchange(row_touched_[y], false)) paint_row(y);
    }

    if (wants_cursor_shown_ || terminal_.hide_cursor.empty()) {
        go_to({std::min(wanted_cursor_.x, window_.cols - 1), std::min(wanted_cursor_.y, window_.rows - 1)});
    }
    if (cursor_shown_ != wants_cursor_shown_) {
        output_ += wants_cursor_shown_ ? terminal_.show_cursor : terminal_.hide_cursor;
        cursor_shown_ = wants_cursor_shown_;
    }
    output_ += std::exchange(bells_, {});
    return std::exchange(output_, {});
}

// Makes the whole window black, the part outside the game's screen too.
void Painter::wipe_window() {
    output_ += paper_;
    if (terminal_.erases_in_color) {
        output_ += terminal_.clear;
    } else {
        for (int y = 0; y < window_.rows; ++y) {
            output_ += terminal_.move_to(0, y);
            output_.append(row_width(y), ' ');
        }
    }
    shown_ = {};
    row_touched_.fill(true);
    cursor_.reset();
    cursor_shown_.reset();
    pen_.reset();
    must_wipe_ = false;
}

// How many cells of the window's row can be written.
int Painter::row_width(int y) const {
    return terminal_.corner_scrolls && y == window_.rows - 1 ? window_.cols - 1 : window_.cols;
}

void Painter::paint_row(int y) {
    const PcRow& wanted = wanted_[y];
    PcRow& shown = shown_[y];
    const int width = std::min(PC_COLS, row_width(y));
    int text_end = width;
    while (text_end > 0 && is_blank(wanted[text_end - 1])) --text_end;

    const std::string& erase = terminal_.erase_to_end_of_row;
    const auto stale = std::count_if(shown.begin() + text_end, shown.end(), std::not_fn(is_blank));
    const bool erases = terminal_.erases_in_color && !erase.empty() && stale > std::ssize(erase);

    for (int x = 0; x < (erases ? text_end : width); ++x) {
        if (shown[x] != wanted[x]) put_cell(x, y);
    }
    if (erases) {
        go_to({text_end, y});
        output_ += erase;
        std::fill(shown.begin() + text_end, shown.end(), PcCell{});
    }
}

void Painter::put_cell(int x, int y) {
    const PcCell cell = wanted_[y][x];
    go_to({x, y});
    if (!can_print(cell)) {
        output_ += pens_[cell.attribute];
        pen_ = cell.attribute;
    }
    output_ += cell.character;
    shown_[y][x] = cell;

    // Terminals disagree on where the cursor is after the last column.
    cursor_ = x + 1 < window_.cols ? std::optional{Place{x + 1, y}} : std::nullopt;
}

void Painter::go_to(Place place) {
    if (cursor_ == place) return;
    const std::optional<std::string> steps = cursor_ ? walk(*cursor_, place) : std::nullopt;
    output_ += steps ? *steps : terminal_.move_to(place.x, place.y);
    cursor_ = place;
}

// Single steps between two places, when they take fewer bytes than naming the place would.
std::optional<std::string> Painter::walk(Place from, Place to) const {
    constexpr int longest_walk = 7;
    if (std::abs(to.x - from.x) + std::abs(to.y - from.y) > longest_walk) return std::nullopt;

    std::string steps;
    bool possible = true;
    const auto step = [&](const std::string& sequence) {
        possible = possible && !sequence.empty();
        steps += sequence;
    };
    for (int y = from.y; y > to.y; --y) step(terminal_.up);
    for (int y = from.y; y < to.y; ++y) step(terminal_.down);
    for (int x = from.x; x > to.x; --x) step(terminal_.left);
    for (int x = from.x; x < to.x; ++x) {
        // The cheapest step to the right is to print again what is there.
        const PcCell cell = shown_[to.y][x];
        step(can_print(cell) ? std::string(1, cell.character) : terminal_.right);
    }
    if (!possible || std::ssize(steps) > longest_walk) return std::nullopt;
    return steps;
}

}  // namespace tolvern
