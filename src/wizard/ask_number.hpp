// The one way in which the debug commands ask for a number.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/format.hpp"
#include "base/text.hpp"
#include "term/prompts.hpp"

namespace tolvern {

// Offers `current` in a field of `digits` characters, and brings the answer into low..high.
inline std::optional<int> ask_number(std::string_view prompt, int current, int digits, int low, int high) {
    const auto answer = get_string(prompt, format("%d", current), digits);
    if (!answer) return std::nullopt;
    return std::clamp(read_decimal(*answer), low, high);
}

}  // namespace tolvern
