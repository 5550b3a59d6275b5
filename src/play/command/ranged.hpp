// The commands that send an object flying.
#pragma once

namespace tolvern {

void do_cmd_fire();
void do_cmd_throw();

}  // namespace tolvern
