// Rumours, taunts, last words and names, picked from the text files of the library's file directory.
// Such a file holds a count N, one line that is never picked, and N entries of at most 79 characters.
#pragma once

#include <string>
#include <string_view>

namespace tolvern {

// A random entry; empty when the file is missing or too short.
std::string get_rnd_line(std::string_view file_name);

}  // namespace tolvern
