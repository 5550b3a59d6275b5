// The player's name, and the file names that come from it.
#pragma once

namespace tolvern {

// Checks `player_name` (a bad one ends the program) and derives `player_base` from it. With `set_savefile`
// the savefile is named after it too; only start-up asks for that, so renaming never moves a savefile.
void process_player_name(bool set_savefile);

}  // namespace tolvern
