/*
 * Lets the player pick targets and scroll the map. Locating works on the global panel position:
 * scroll_map moves it one sector at a time and redraws, and verify_panel settles the view again
 * before the last redraw.
 */
#include "play/command/looking.hpp"

#include <algorithm>
#include <string>

#include "base/format.hpp"
#include "base/types.hpp"
#include "model/geometry.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/viewport.hpp"
#include "rules/display/direction.hpp"
#include "rules/display/targeting.hpp"
#include "rules/display/viewport.hpp"
#include "rules/player/requests.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// " North West of", or nothing for the same sector.
std::string bearing(Grid sector, Grid home) {
    if (sector == home) return "";
    // With home at row 2, column 2, a view at row 1, column 3 reads North East of. The words bring
    // their own leading space, since the prompt has none before its %s.
    const char* latitude = sector.y < home.y ? " North" : sector.y > home.y ? " South" : "";
    const char* longitude = sector.x < home.x ? " West" : sector.x > home.x ? " East" : "";
    return format("%s%s of", latitude, longitude);
}

Grid shown_sector() {
    return {panel_row, panel_col};
}

void refresh_map() {
    p_ptr->update |= UPDATE_MONSTERS;
    p_ptr->redraw |= REDRAW_MAP;
    handle_stuff();
}

void scroll_map(int dir) {
    const Grid from = shown_sector();
    panel_row = static_cast<s16b>(std::clamp<int>(panel_row + ddy[dir], 0, max_panel_rows));
    panel_col = static_cast<s16b>(std::clamp<int>(panel_col + ddx[dir], 0, max_panel_cols));
    // At the edge of the map the clamp leaves the sector as it was, and the redraw is skipped.
    if (shown_sector() == from) return;
    panel_bounds();
    refresh_map();
}

}  // namespace

void do_cmd_target() {
    msg_print(target_set(TARGET_KILL) ? "Target Selected." : "Target Aborted.");
}

void do_cmd_look() {
    if (target_set(TARGET_LOOK)) msg_print("Target Selected.");
}

void do_cmd_locate() {
    // Taken once before the loop, so bearings stay relative to where the view began.
    const Grid home = shown_sector();
    while (const auto dir = ask_direction(format("Map sector [%d,%d], which is%s your sector.  Direction?",
                                                 panel_row, panel_col, bearing(shown_sector(), home)))) {
        scroll_map(*dir);
    }
    verify_panel();
    p_ptr->window |= WINDOW_OVERHEAD;
    refresh_map();
}

}  // namespace tolvern
