// The pager for the manual and for every list that the game writes to be read. A line that begins
// "***** " is never shown; "***** [d] name" makes the file a menu in which the digit d opens `name`.
#pragma once

#include <functional>
#include <string_view>

#include "base/files.hpp"

namespace tolvern {

// Shows a file of the help or the info directory.
void do_cmd_help(std::string_view name = "help.hlp");

// Shows the file at `path` under the caption `what`.
void show_file(std::string_view path, std::string_view what);

// Shows what `write` puts into a temporary file, under the caption `what`.
void show_written(std::string_view what, const std::function<void(const File&)>& write);

// The pager itself, from `line`, on a screen that the caller has saved. `what` may be empty.
// False when the player left with Escape, which closes every menu on the way here too.
bool do_cmd_help_aux(std::string_view name, std::string_view what, int line);

}  // namespace tolvern
