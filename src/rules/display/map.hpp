// The map on the screen: what a grid looks like, what the player notices of it, and drawing the panel.
// Nothing here refreshes the terminal.
#pragma once

#include "model/geometry.hpp"
#include "rules/display/look.hpp"

namespace tolvern {

// How the grid appears to the player, with whatever lies or stands on it.
Look map_info(int y, int x);

// If the player sees the grid, he notices its objects and may remember it.
void note_spot(int y, int x);

// Redraws the grid if it is on the panel.
void lite_spot(int y, int x);

// Redraws the whole panel.
void prt_map();

// Draws `c` in colour `a` over the grid if it is on the panel.
void print_rel(char c, int a, int y, int x);

// Puts the cursor on the grid.
void move_cursor_relative(int y, int x);

// Draws the whole level at a third of its size. Returns the screen cell that holds the player.
Grid display_map();

void do_cmd_view_map();

}  // namespace tolvern
