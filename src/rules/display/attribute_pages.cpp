/*
 * Prints the lines from row 2 down, pausing whenever a page is full, and ends with a prompt for a
 * key.
 */
#include "rules/display/attribute_pages.hpp"

#include "model/viewport.hpp"
#include "term/keys.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr int TITLE_ROW = 1;
constexpr int FIRST_ROW = 2;
constexpr int MORE_ROW = 22;
constexpr int BOTTOM_ROW = 23;

}  // namespace

void show_attributes(std::string_view title, const std::vector<std::string_view>& lines, int prompt_col) {
    const SavedScreen screen;
    for (int row = TITLE_ROW; row <= BOTTOM_ROW; ++row) prt("", row, PANEL_SCREEN_COL);
    prt(title, TITLE_ROW, ATTRIBUTE_COL);

    int row = FIRST_ROW;
    for (const std::string_view line : lines) {
        // Checked before printing, so exactly twenty lines cause no empty second page; the closing
        // prompt then takes row 22 itself.
        if (row == MORE_ROW) {
            prt("-- more --", row, ATTRIBUTE_COL);
            inkey();
            // Stops above the first row, which the next line overwrites.
            for (; row > FIRST_ROW; --row) prt("", row, ATTRIBUTE_COL);
        }
        prt(line, row++, ATTRIBUTE_COL);
    }
    prt("[Press any key to continue]", row, prompt_col);
    inkey();
}

}  // namespace tolvern
