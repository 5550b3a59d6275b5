// The message line. Messages stand side by side on the top row, and "-more-" waits for the player
// before one that no longer fits.
#pragma once

#include <string_view>

#include "base/format.hpp"

namespace tolvern {

// The top row shows a message that the player has not acknowledged.
inline bool msg_flag = false;

// There may be no player left, so "-more-" does not wait.
inline bool msg_unattended = false;

void msg_print(std::string_view text);

template <typename... Args>
void msg_format(std::string_view fmt, const Args&... args) {
    msg_print(format(fmt, args...));
}

// A message after which keys typed ahead would be unwelcome, if the player has chosen `flush_failure`.
void report_failure(std::string_view message);

// Has the player acknowledge what the top row shows, if anything, and clears it.
void msg_flush();

}  // namespace tolvern
