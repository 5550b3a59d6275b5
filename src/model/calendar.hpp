// Day and night, counted in game turns.
#pragma once

#include "base/types.hpp"

namespace tolvern {

inline constexpr int TURNS_PER_DAY = 100000;
inline constexpr int TURNS_PER_HALF_DAY = TURNS_PER_DAY / 2;

// Each day begins at dawn.
constexpr bool is_daytime(s32b game_turn) {
    return game_turn % TURNS_PER_DAY < TURNS_PER_HALF_DAY;
}

}  // namespace tolvern
