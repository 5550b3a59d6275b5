// What the screen is looking at: the panel (the rectangle of the level that the map shows), and the
// monster and object that the health bar and the recall windows follow.
#pragma once

#include "base/types.hpp"
#include "model/geometry.hpp"

namespace tolvern {

inline constexpr int PANEL_HGT = 22;
inline constexpr int PANEL_WID = 66;
inline constexpr int PANEL_ROW_STEP = 11;
inline constexpr int PANEL_COL_STEP = 33;

// Where the panel's top left grid is on the screen.
inline constexpr int PANEL_SCREEN_ROW = 1;
inline constexpr int PANEL_SCREEN_COL = 13;

// The panel's position in steps, and the greatest that the level allows.
inline s16b panel_row = 0;
inline s16b panel_col = 0;
inline s16b max_panel_rows = 0;
inline s16b max_panel_cols = 0;

// The grids shown, bounds included.
inline s16b panel_row_min = 0;
inline s16b panel_row_max = 0;
inline s16b panel_col_min = 0;
inline s16b panel_col_max = 0;

// Grid (y, x) is drawn at row y - panel_row_prt and column x - panel_col_prt.
inline s16b panel_row_prt = 0;
inline s16b panel_col_prt = 0;

inline Rectangle panel_grids() {
    return {panel_row_min, panel_col_min, panel_row_max, panel_col_max};
}

inline bool panel_contains(int y, int x) {
    return y >= panel_row_min && y <= panel_row_max && x >= panel_col_min && x <= panel_col_max;
}

// Each is 0 while nothing is tracked.
inline s16b health_who = 0;
inline s16b monster_race_idx = 0;
inline s16b object_kind_idx = 0;

}  // namespace tolvern
