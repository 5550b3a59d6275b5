// Racial and mutation powers.
#pragma once

namespace tolvern {

void do_cmd_racial_power();

}  // namespace tolvern
