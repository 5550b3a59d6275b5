// The menu of orders for all of the player's pets. It takes no game time.
#pragma once

namespace tolvern {

void do_cmd_pet();

}  // namespace tolvern
