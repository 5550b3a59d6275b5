// The grid of window flags, which says what each sub-window displays.
#pragma once

namespace tolvern {

// Draws over the whole screen, which the caller has saved.
void do_cmd_options_win();

}  // namespace tolvern
