// The Mindcrafter's powers.
#pragma once

namespace tolvern {

void do_cmd_mindcraft();

// Lists the available powers in the active sub-window.
void display_mind_powers();

}  // namespace tolvern
