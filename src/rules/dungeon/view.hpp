// The player's view (GRID_VIEW) and the reach of his own light (GRID_TORCH_LIT). Each update redraws
// only the grids whose state changed. The light depends on the view, so the view is updated first.
#pragma once

namespace tolvern {

void forget_view();
void update_view();

void forget_lite();
void update_lite();

}  // namespace tolvern
