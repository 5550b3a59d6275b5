// The menu of orders for all of the player's pets. It takes no game time.
#pragma once

#include <vector>

namespace tolvern {

void do_cmd_pet();

// The slots of the pets on the level, highest first.
std::vector<int> find_pets();

}  // namespace tolvern
