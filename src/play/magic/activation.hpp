// Activating a worn item.
#pragma once

namespace tolvern {

void do_cmd_activate();

}  // namespace tolvern
