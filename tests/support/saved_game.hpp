// Looking into savefiles, forging them, and loading one over a game that is already running.
#pragma once

#include <string>
#include <string_view>

#include "save/byte_stream.hpp"

namespace tolvern {

// What a save would store, unchained and without the version and the sums. It is not counted as a
// save and draws no random number.
std::string game_content();

// The content of a savefile, in the same form.
std::string content_of(std::string_view file);

// A savefile of any content, with right sums.
std::string sealed(std::string_view content, SaveVersion version = {2, 3, 0});

// Empties what the reader expects to find empty at the start of the program.
void forget_game();

}  // namespace tolvern
