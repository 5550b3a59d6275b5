// The displays that further terminals can show beside the main screen. `window_flag` says which shows what.
#pragma once

#include <span>

#include "base/types.hpp"

namespace tolvern {

struct SubWindowDisplay {
    u32b bit;        // its WINDOW_ bit
    void (*draw)();  // fills the active terminal
};

// In the order of refreshing.
std::span<const SubWindowDisplay> sub_window_displays();

// The bits of the displays that some terminal shows.
u32b displays_shown();

// Draws the display on every terminal that shows it.
void refresh_sub_windows(const SubWindowDisplay& display);

}  // namespace tolvern
