// Where the library tree and its ten directories are.
#pragma once

#include <string_view>

namespace tolvern {

// Places all ten directories under `path`, which ends in a slash.
void init_file_paths(std::string_view path);

// Moves one directory. `info` reads "<letter>=<path>", the letter being the directory's initial;
// anything else ends the program.
void change_path(std::string_view info);

}  // namespace tolvern
