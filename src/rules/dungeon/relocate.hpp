// Moving the player within the level, by whatever means.
#pragma once

#include "model/geometry.hpp"

namespace tolvern {

// Puts the player on the grid, scrolls the map if need be, and asks for the view from there.
void relocate_player(Grid grid);

}  // namespace tolvern
