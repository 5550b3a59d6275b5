// How the editors ask for a preference file of the user directory, and append to it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.hpp"

namespace tolvern {

// Asks on `row`, offering the file named after the character.
std::optional<std::string> ask_character_file(int row);

// Asks on `row`, offering the user's file for this kind of display.
std::optional<std::string> ask_display_file(int row);

// Appends a section headed by the comment `heading`, and says `success` or what went wrong.
void append_preferences(std::string_view name, std::string_view heading, std::string_view success,
                        const std::function<void(const File&)>& write);

}  // namespace tolvern
