// The Mindcrafter's powers.
#pragma once

namespace tolvern {

void do_cmd_mindcraft();

}  // namespace tolvern
