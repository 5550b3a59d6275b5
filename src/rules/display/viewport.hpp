// Moves the panel, the rectangle of the level that the map shows.
#pragma once

namespace tolvern {

// Derives the bounds of the panel from `panel_row` and `panel_col`.
void panel_bounds();

// Puts the player as near its middle as may be.
void centre_panel();

// Scrolls when the player has come near the panel's edge.
void verify_panel();

}  // namespace tolvern
