/*
 * Writes text at a given place or as running text. The placed calls end in c_put_str, which
 * applies the colour option. c_roff works from the cursor instead and tracks x and y itself; when
 * a word has to move down a row, it is read back from the screen, with its colours.
 */
#include "term/screen.hpp"

#include <algorithm>
#include <vector>

#include "base/files.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/library.hpp"
#include "model/options.hpp"

namespace tolvern {
namespace {

int shown_attr(int attr) {
    return use_color ? attr : ATTR_WHITE;
}

// Lifts off the unfinished word that ends just before the last column of `row`. A word that fills
// the whole row stays.
std::vector<Cell> lift_last_word(int row) {
    std::vector<Cell> word;
    // Starts left of the last column, where c_roff puts nothing but blanks. Running off the left
    // edge ends the loop with nothing erased.
    for (int x = Term->wid - 2; const auto cell = Term_what(x, row); x--) {
        if (cell->glyph == ' ') {
            Term_erase(x + 1, row);
            return word;
        }
        word.insert(word.begin(), *cell);
    }
    return {};
}

}  // namespace

void c_put_str(int attr, std::string_view text, int row, int col) {
    Term_putstr(col, row, -1, shown_attr(attr), text);
}

void put_str(std::string_view text, int row, int col) {
    c_put_str(ATTR_WHITE, text, row, col);
}

void c_prt(int attr, std::string_view text, int row, int col) {
    Term_erase(col, row);
    c_put_str(attr, text, row, col);
}

void prt(std::string_view text, int row, int col) {
    c_prt(ATTR_WHITE, text, row, col);
}

void c_roff(int attr, std::string_view text) {
    const int width = Term->wid;
    int x = Term_locate().cx;
    int y = Term_locate().cy;
    for (const char ch : text) {
        const char glyph = is_printable(ch) ? ch : ' ';
        const bool overflows = glyph != ' ' && x >= width - 1;
        if (ch == '\n' || overflows) {
            // At x == width a blank already stands in the last column, so there is no unfinished
            // word to lift.
            const std::vector<Cell> word = overflows && x < width ? lift_last_word(y) : std::vector<Cell>{};
            Term_erase(0, ++y);
            for (const Cell cell : word) Term_addch(cell.attr, cell.glyph);
            x = static_cast<int>(word.size());
        }
        // A newline is written as a blank too, so the text after it starts in column 1.
        Term_addch(shown_attr(attr), glyph);
        x = std::min(x + 1, width);
    }
}

void roff(std::string_view text) {
    c_roff(ATTR_WHITE, text);
}

void clear_from(int row) {
    for (int y = row; y < Term->hgt; y++) Term_erase(0, y);
}

bool show_picture(std::string_view file_name) {
    // Clearing comes before opening, so a missing file leaves a blank screen.
    Term_clear();
    const File file = my_fopen(path_build(KESSRIN_DIR_FILE, file_name), "r");
    if (!file) return false;
    for (int row = 0; const auto line = my_fgets(file); row++) put_str(*line, row, 0);
    return true;
}

}  // namespace tolvern
