// One step across the map, and what the player does on the grid reached: searching and picking up.
#pragma once

namespace tolvern {

// Steps in direction `dir`, or attacks what stands there. The caller has charged a turn; a step that
// the player knew to be blocked gives it back.
void move_player(int dir, bool do_pickup);

// A skill for close work, cut to a tenth by darkness and again by a clouded mind.
int hampered_skill(int skill);

// Searches the player's grid and its neighbours for traps and secret doors.
void search();

// Looks round in passing, and takes or reports what lies underfoot.
void notice_surroundings(bool pickup);

// If the player stands in a store's door, makes entering it the next command.
void enter_store_underfoot();

}  // namespace tolvern
