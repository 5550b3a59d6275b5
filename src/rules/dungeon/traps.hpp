// Laying traps. A trap has no kind until it is found.
#pragma once

namespace tolvern {

// Hides a trap at (y, x), if that is bare floor inside the border.
void place_trap(int y, int x);

// Turns the hidden trap at (y, x), if there is one, into a visible trap of a random kind.
void pick_trap(int y, int x);

}  // namespace tolvern
