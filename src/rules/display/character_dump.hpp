// The character dump: the sheet, the story so far and all belongings, as a text file.
#pragma once

#include <string_view>

#include "base/types.hpp"

namespace tolvern {

// Writes the dump under `name` in the user directory and tells the player how that went. Returns 0 or -1.
// It draws on the screen as it works, so the caller must redraw.
errr file_character(std::string_view name);

}  // namespace tolvern
