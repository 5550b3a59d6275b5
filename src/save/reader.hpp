// Turns the bytes of a savefile back into a game. No value is used as an index or a divisor before it
// is checked; what the data tables contradict is repaired, and the links that the file does not store
// are rebuilt. The stores and pools must be empty beforehand.
#pragma once

#include <string_view>

#include "base/types.hpp"

namespace tolvern {

// 0, or -1 after a line on the screen that names the fault, where it has a name. What was read until
// then stays in memory, so the program must stop.
errr rd_savefile_new(std::string_view bytes);

}  // namespace tolvern
