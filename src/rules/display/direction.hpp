// The prompts for a direction. Each gives a keypad digit, or nothing when the player backs out;
// a confused player may get another direction than the one asked for.
#pragma once

#include <optional>
#include <string_view>

namespace tolvern {

// A direction for something that flies, or DIR_TARGET. Replayed by the repeat command.
std::optional<int> get_aim_dir();

// As `get_aim_dir`, but always asks: for effects that no command set off.
std::optional<int> get_hack_dir();

// One of the eight adjacent directions. Replayed by the repeat command.
std::optional<int> get_rep_dir();

// Asks until a key stands for a keypad digit, 5 included. Confusion plays no part.
std::optional<int> ask_direction(std::string_view prompt);

}  // namespace tolvern
