// Destruction and earthquakes. Both leave permanent walls, stairs and grids holding an artifact as they
// are, and both can delete any monster in range, the one that caused them included.
#pragma once

namespace tolvern {

// Deletes the monsters and objects within `r` of (y1, x1) and scrambles the terrain. The centre and the
// player's grid are spared.
void destroy_area(int y1, int x1, int r);

// Closes open ground and opens walls on some of the grids within `r` (at most 12) of (cy, cx), crushing
// whoever cannot step aside.
void earthquake(int cy, int cx, int r);

}  // namespace tolvern
