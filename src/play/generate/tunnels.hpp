// The corridors between a level's rooms. A tunnel may give up on its way, so not every level is connected.
#pragma once

#include <vector>

#include "model/geometry.hpp"

namespace tolvern {

// Joins the rooms' centres into a ring, in random order, and puts doors where the tunnels meet.
void connect_rooms(std::vector<Grid> centres);

}  // namespace tolvern
