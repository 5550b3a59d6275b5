/*
 * Moves the player to another grid. The coordinates change before either grid is redrawn, so the
 * old one is drawn without him, and the costlier updates are merely requested.
 */
#include "rules/dungeon/relocate.hpp"

#include "model/grid.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/display/map.hpp"
#include "rules/display/viewport.hpp"

namespace tolvern {

void relocate_player(Grid grid) {
    const Grid from = player_grid();
    py = static_cast<s16b>(grid.y);
    px = static_cast<s16b>(grid.x);
    lite_spot(py, px);
    lite_spot(from.y, from.x);
    verify_panel();
    p_ptr->update |= UPDATE_VIEW | UPDATE_LITE | UPDATE_FLOW | UPDATE_MONSTERS_FULL;
    p_ptr->window |= WINDOW_OVERHEAD;
}

}  // namespace tolvern
