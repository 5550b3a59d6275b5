// What is rolled for a body at birth, and may be rolled again when it is changed.
#pragma once

namespace tolvern {

// Fills `player_hp` for all levels from `hitdie`, avoiding very poor and very rich totals.
void roll_hit_points();

// The same in play: the character is brought up to date and the player is told.
void do_cmd_rerate();

// By race and sex.
void roll_height_and_weight();

}  // namespace tolvern
