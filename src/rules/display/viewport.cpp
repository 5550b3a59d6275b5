/*
 * Keeps the panel's position, counted in steps, in agreement with the bounds derived from it. A
 * change of panel_row or panel_col must be followed by panel_bounds, as both callers here do.
 */
#include "rules/display/viewport.hpp"

#include <algorithm>

#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/viewport.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/mapping.hpp"

namespace tolvern {
namespace {

// How near the edge the player may come before the panel scrolls.
constexpr int ROW_MARGIN = 2;
constexpr int COL_MARGIN = 4;

// The panel position that brings a coordinate nearest the middle.
int centred_on(int coordinate, int step, int last_position) {
    // With a step of 10, coordinate 27 gives (27 - 5) / 10 = 2, a panel that starts at 20. The
    // outer max keeps the result from going below 0.
    return std::max(std::min((coordinate - step / 2) / step, last_position), 0);
}

}  // namespace

void panel_bounds() {
    panel_row_min = panel_row * PANEL_ROW_STEP;
    panel_row_max = panel_row_min + PANEL_HGT - 1;
    // Subtracting this from a level row gives the screen row: panel_row_min lands on
    // PANEL_SCREEN_ROW.
    panel_row_prt = panel_row_min - PANEL_SCREEN_ROW;
    panel_col_min = panel_col * PANEL_COL_STEP;
    panel_col_max = panel_col_min + PANEL_WID - 1;
    panel_col_prt = panel_col_min - PANEL_SCREEN_COL;
}

void centre_panel() {
    panel_row = centred_on(py, PANEL_ROW_STEP, max_panel_rows);
    panel_col = centred_on(px, PANEL_COL_STEP, max_panel_cols);
    panel_bounds();
}

void verify_panel() {
    int row = panel_row;
    int col = panel_col;
    if (py < panel_row_min + ROW_MARGIN || py > panel_row_max - ROW_MARGIN) {
        row = centred_on(py, PANEL_ROW_STEP, max_panel_rows);
    }
    if (px < panel_col_min + COL_MARGIN || px > panel_col_max - COL_MARGIN) {
        col = centred_on(px, PANEL_COL_STEP, max_panel_cols);
    }
    // At the edge of the level the clamped position may not change, and then nothing is disturbed
    // or redrawn.
    if (row == panel_row && col == panel_col) return;

    if (disturb_panel) disturb(false);
    panel_row = row;
    panel_col = col;
    panel_bounds();
    request_whole_map();
}

}  // namespace tolvern
