// Random changes to the character's body.
#pragma once

namespace tolvern {

// One or two changes, from new hit points to a new race.
void do_poly_self();

// Turns wounds into lesser ones, or opens a new one.
void do_poly_wounds();

// Swaps two stats.
void mutate_player();

// Lowers a stat a little, sustained or not, and sometimes for good.
void wither_stat(int stat);

}  // namespace tolvern
