// Speed and energy. The player and the monsters gain energy every game turn, by the same table, and
// act when they hold enough.
#pragma once

#include <algorithm>
#include <array>

#include "base/types.hpp"

namespace tolvern {

inline constexpr int NORMAL_SPEED = 110;

// clang-format off
inline constexpr std::array<byte_hack, 200> extract_energy = {
    /*   0 */  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,
    /*  20 */  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,
    /*  40 */  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,
    /*  60 */  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,
    /*  80 */  2,  2,  2,  2,  2,  2,  2,  3,  3,  3,  3,  3,  3,  3,  3,  4,  4,  4,  4,  4,
    /* 100 */  5,  5,  5,  5,  6,  6,  7,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    /* 120 */ 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 36, 37, 37,
    /* 140 */ 38, 38, 39, 39, 40, 40, 40, 41, 41, 41, 42, 42, 42, 43, 43, 43, 44, 44, 44, 44,
    /* 160 */ 45, 45, 45, 45, 45, 46, 46, 46, 46, 46, 47, 47, 47, 47, 47, 48, 48, 48, 48, 48,
    /* 180 */ 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49, 49,
};
// clang-format on

// Energy gained in a game turn. A crushing load or repeated haste can carry a speed off the table.
constexpr int energy_for_speed(int speed) {
    return extract_energy[std::clamp(speed, 0, static_cast<int>(extract_energy.size()) - 1)];
}

}  // namespace tolvern
