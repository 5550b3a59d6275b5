// Serves the player's four flag words (model/player_requests.hpp). A bit is cleared just before its
// handler runs, so a handler may ask for more.
#pragma once

namespace tolvern {

// Combines and sorts the pack. This moves items, so `handle_stuff` leaves it to the turn loop.
void notice_stuff();

// Recalculates. Requests that concern the map stay pending while the main screen is covered.
void update_stuff();

// Redraws the main screen, unless it is covered.
void redraw_stuff();

// Refreshes the sub-windows; a request that no terminal shows is dropped.
void window_stuff();

// Updates, redraws and refreshes, in that order.
void handle_stuff();

}  // namespace tolvern
