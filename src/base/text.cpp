/*
 * Capitalizes text and reads saturating decimal numbers from its front.
 */
#include "base/text.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tolvern {

std::string capitalized(std::string_view text) {
    std::string result{text};
    const auto first = std::ranges::find_if_not(result, is_space);
    if (first != result.end()) *first = static_cast<char>(to_upper(*first));
    return result;
}

std::optional<int> take_decimal(std::string_view& text) {
    // Work goes on in a copy, so that a failed read leaves the caller's view as it was.
    std::string_view rest = text;
    while (!rest.empty() && is_space(rest.front())) rest.remove_prefix(1);
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) rest.remove_prefix(1);
    if (rest.empty() || !is_digit(rest.front())) return std::nullopt;

    const std::int64_t largest = negative ? -std::int64_t{INT_MIN} : INT_MAX;
    std::int64_t magnitude = 0;
    for (; !rest.empty() && is_digit(rest.front()); rest.remove_prefix(1)) {
        // Clamping at each digit keeps the product far inside 64 bits however many digits follow:
        // 99999999999 ends as 2147483647.
        magnitude = std::min(magnitude * 10 + (rest.front() - '0'), largest);
    }
    text = rest;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace tolvern
