// The debug commands.
#pragma once

namespace tolvern {

// Reads one debug key and carries it out.
void do_cmd_debug();

}  // namespace tolvern
