// A visit to a store or to the home.
#pragma once

namespace tolvern {

// Enters the store under the player, and takes commands until they leave.
void do_cmd_store();

}  // namespace tolvern
