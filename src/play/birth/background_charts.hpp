// The charts of backgrounds. A character starts at the chart of his race; a roll of 1..100 picks a row,
// whose text is added to his story and which names the next chart. Races share the later charts.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "base/types.hpp"
#include "model/player_tables.hpp"

namespace tolvern {

inline constexpr int NO_SOCIAL_CHANGE = 50;

struct hist_type {
    std::string_view info;
    byte_hack roll = 0;  // the highest roll that picks this row
    byte_hack chart = 0;
    byte_hack next = 0;                  // 0 ends the story
    byte_hack bonus = NO_SOCIAL_CHANGE;  // to the social class
};

// The rows of a chart stand together in rising order of `roll`, and the last has 100. Every story
// must fit the four lines of `history`.
extern const std::span<const hist_type> bg;

// By race.
inline constexpr std::array<byte_hack, MAX_RACES> first_chart{
    1, 7, 10, 13, 16, 19, 22, 30, 7, 1, 75, 76, 84, 82, 89, 92, 98, 113, 118, 129, 77, 24, 4,
};

}  // namespace tolvern
