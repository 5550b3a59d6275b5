// The options menu: the pages of yes/no options, autosave, cheats, delays, warnings and window flags.
#pragma once

namespace tolvern {

void do_cmd_options();

}  // namespace tolvern
