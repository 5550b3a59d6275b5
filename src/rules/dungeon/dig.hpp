// Clearing a grid of whatever blocks it.
#pragma once

namespace tolvern {

// Turns a wall, door or rubble grid into forgotten floor. False, and nothing done, for an open grid.
bool twall(int y, int x);

// Turns any grid into forgotten floor, and asks for no updates: enough for a trap.
void clear_to_floor(int y, int x);

}  // namespace tolvern
