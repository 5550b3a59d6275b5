// Commands that tell the player how things stand, and take no time.
#pragma once

namespace tolvern {

void do_cmd_time_of_day();

// What is left of this level's quest, or else where the next one is.
void do_cmd_quest_report();

}  // namespace tolvern
