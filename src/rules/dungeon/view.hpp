// The player's view (GRID_VIEW) and the reach of his own light (GRID_TORCH_LIT). Each update redraws
// only the grids whose state changed. The light depends on the view, so the view is updated first.
#pragma once

namespace tolvern {

void forget_view();
void update_view();

void forget_lite();
void update_lite();

// A loaded level carries the marks of the moment it was saved, which may have been in the middle of a
// move. No update would ever take them off, so they are wiped before the first.
void wipe_sight_marks();

}  // namespace tolvern
