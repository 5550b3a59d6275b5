// The standard questions. Those on the top row first settle the message line and clear the row
// afterwards. Escape gives no result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvern {

// Edits a line of at most `len` characters at the cursor. Return at once accepts `initial`; the
// first other key replaces it.
std::optional<std::string> askfor_aux(std::string_view initial, int len);

std::optional<std::string> get_string(std::string_view prompt, std::string_view initial, int len);

// True only for 'y' or 'Y'.
bool get_check(std::string_view prompt);

// One key.
std::optional<int> get_com(std::string_view prompt);

// 0..max, where 0 also stands for Escape. A count typed before the command, or the answer of the
// command being repeated, is taken without asking. An empty prompt gets the usual one.
int get_quantity(std::string_view prompt, int max);

void pause_line(int row);

}  // namespace tolvern
