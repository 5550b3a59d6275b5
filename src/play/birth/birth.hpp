// Creating a character.
#pragma once

namespace tolvern {

// Runs the birth dialogue, then gives the starting kit and stocks the stores.
void player_birth();

}  // namespace tolvern
