// The screen dump "dump.txt" in the user directory: 24 lines of 79 characters, an empty line,
// 24 lines of colour letters, an empty line.
#pragma once

namespace tolvern {

void do_cmd_save_screen();

// Shows the dump until the player acknowledges it.
void do_cmd_load_screen();

}  // namespace tolvern
