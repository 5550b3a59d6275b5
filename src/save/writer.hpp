// Turns the game into the bytes of a savefile. It changes neither the level nor its pools, so it is
// safe in the middle of an action.
#pragma once

#include <string>

#include "save/byte_stream.hpp"

namespace tolvern {

// How many of the latest messages a savefile keeps when `compress_savefile` is set.
inline constexpr int COMPRESSED_MESSAGE_COUNT = 40;

// A whole file of this version. Counts as a save, and draws one random number.
std::string wr_savefile_new();

// All that stands between the version and the sums.
void wr_game(SaveWriter& out);

}  // namespace tolvern
