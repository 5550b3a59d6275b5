#include "base/quark.hpp"

#include <algorithm>
#include <deque>
#include <limits>
#include <string>

#include "base/types.hpp"

namespace tolvern {
namespace {

constexpr int MAX_QUARK = std::numeric_limits<s16b>::max();

// Quark n is entry n - 1. A deque never moves its entries, so the views handed out stay valid.
std::deque<std::string> quark__str;

}  // namespace

int quark_add(std::string_view text) {
    const int position = static_cast<int>(std::ranges::find(quark__str, text) - quark__str.begin());
    if (position == MAX_QUARK) return 0;
    if (position == std::ssize(quark__str)) quark__str.emplace_back(text);
    return position + 1;
}

std::string_view quark_str(int index) {
    if (index < 1 || index > std::ssize(quark__str)) return {};
    return quark__str[index - 1];
}

TemporaryQuarks::TemporaryQuarks() : kept_{quark__str.size()} {}

TemporaryQuarks::~TemporaryQuarks() {
    quark__str.resize(kept_);
}

}  // namespace tolvern
