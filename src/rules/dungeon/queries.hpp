// Questions about the current level: what can be seen or hit from where, and which grids may be
// changed. None of them checks that its coordinates are on the level.
#pragma once

#include "model/geometry.hpp"

namespace tolvern {

// Whether no wall-like grid lies strictly between the two ends.
bool los(int y1, int x1, int y2, int x2);

bool player_can_see_bold(int y, int x);

// A wall is seen only from a side on which it is lit: whether its neighbour toward the player has a
// lasting light.
bool is_lit_on_players_side(int y, int x);

// The player cannot see his own grid: he is blind or in the dark.
bool no_lite();

// Whether the grid's feature may be replaced: no permanent feature, no stairs, no artifact.
bool cave_valid_bold(int y, int x);

// Changes a feature and redraws it. The caller asks for any view, light and monster updates.
void cave_set_feat(int y, int x, int feat);

// The grid after `at` on the straight path from `from` toward `to` and beyond.
[[nodiscard]] Grid mmove2(Grid at, Grid from, Grid to);

// Whether a projection from the first grid reaches the second, within range and without a wall between.
bool projectable(int y1, int x1, int y2, int x2);

// A random grid inside the border, within distance `d` of (y, x) and in its sight. It may be (y, x)
// itself, which is also the answer when no grid is found.
[[nodiscard]] Grid scatter(int y, int x, int d);

// The player has quit, died or is due on another level.
bool is_leaving_level();

}  // namespace tolvern
