// Reference files about the game's objects, artifacts and monsters.
#pragma once

namespace tolvern {

void do_cmd_spoilers();

}  // namespace tolvern
