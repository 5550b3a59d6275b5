// One dungeon level, from solid rock to stairs, monsters and treasure.
#pragma once

namespace tolvern {

enum class Layout { Built, NoPlaceForPlayer, NoPlaceForQuest };

// Builds on the cleared map, whose size is set. Ends the program if the level's quest names a race that
// could never be placed on it.
Layout normal_cave_gen();

}  // namespace tolvern
