// Making the current level.
#pragma once

namespace tolvern {

// Builds the town or a dungeon level for `dun_level` and puts the player on it, ready to act. The
// object and monster pools must be empty.
void generate_cave();

}  // namespace tolvern
