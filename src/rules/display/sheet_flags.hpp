// The pages of the character sheet that show where each ability comes from. Their grids have a column for
// every equipment slot and a last one for the character, and show only what the player knows.
#pragma once

namespace tolvern {

// The three parts of the page of stats and resistances.
void display_player_misc_info();
void display_player_stat_info();
void display_player_flag_info();

// Every flag, whatever its source.
void display_player_vesk();

// The first (0) or second (1) half of the flags, by source.
void display_player_vesk_one(int mode);

}  // namespace tolvern
