// Saving and loading the game.
#pragma once

namespace tolvern {

// False when writing failed; the previous savefile is then untouched.
bool save_player();

// False when the savefile is unusable. Otherwise `character_loaded` tells whether it held a living
// character, and `character_dungeon` whether it held his level.
bool load_player();

}  // namespace tolvern
