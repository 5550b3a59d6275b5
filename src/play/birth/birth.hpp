// Creating a character.
#pragma once

namespace tolvern {

// Clears all that a new character must not inherit from an earlier one.
void player_wipe();

// Runs the birth dialogue, then gives the starting kit and stocks the stores.
void player_birth();

}  // namespace tolvern
