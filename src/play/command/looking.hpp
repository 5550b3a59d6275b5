// The commands that look over the map. None takes game time.
#pragma once

namespace tolvern {

void do_cmd_target();
void do_cmd_look();

// Scrolls the map sector by sector.
void do_cmd_locate();

}  // namespace tolvern
