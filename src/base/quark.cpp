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
std::deque<std::string> quarks;

}  // namespace

int quark_add(std::string_view text) {
    const int position = static_cast<int>(std::ranges::find(quarks, text) - quarks.begin());
    if (position == MAX_QUARK) return 0;
    if (position == std::ssize(quarks)) quarks.emplace_back(text);
    return position + 1;
}

std::string_view quark_str(int index) {
    if (index < 1 || index > std::ssize(quarks)) return {};
    return quarks[index - 1];
}

TemporaryQuarks::TemporaryQuarks() : kept_{quarks.size()} {}

TemporaryQuarks::~TemporaryQuarks() {
    quarks.resize(kept_);
}

}  // namespace tolvern
