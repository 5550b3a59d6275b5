// The blows of a Monk who fights with empty hands, weakest first.
#pragma once

#include <array>
#include <string_view>

namespace tolvern {

// Values of `martial_arts::effect`. Any greater value is the blow's power to stun.
inline constexpr int MA_PLAIN = 0;
inline constexpr int MA_KNEE = 1;
inline constexpr int MA_ANKLE_KICK = 2;

struct martial_arts {
    std::string_view desc{};  // A format for the victim's name.
    int min_level = 0;
    int chance = 0;  // A roll of 1..level must reach this for the blow to be picked.
    int dd = 0;
    int ds = 0;
    int effect = MA_PLAIN;
};

inline constexpr std::array<martial_arts, 17> ma_blows{{
    {"You punch %s.", 1, 0, 1, 4, MA_PLAIN},
    {"You kick %s.", 2, 0, 1, 6, MA_PLAIN},
    {"You strike %s.", 3, 0, 1, 7, MA_PLAIN},
    {"You hit %s with your knee.", 5, 5, 2, 3, MA_KNEE},
    {"You hit %s with your elbow.", 7, 5, 1, 8, MA_PLAIN},
    {"You butt %s.", 9, 10, 2, 5, MA_PLAIN},
    {"You kick %s.", 11, 10, 3, 4, MA_ANKLE_KICK},
    {"You uppercut %s.", 13, 12, 4, 4, 6},
    {"You double-kick %s.", 16, 15, 5, 4, 8},
    {"You hit %s with a Cat's Claw.", 20, 20, 5, 5, MA_PLAIN},
    {"You hit %s with a jump kick.", 25, 25, 5, 6, 10},
    {"You hit %s with an Eagle's Claw.", 29, 25, 6, 6, MA_PLAIN},
    {"You hit %s with a circle kick.", 33, 30, 6, 8, 10},
    {"You hit %s with an Iron Fist.", 37, 35, 8, 8, 10},
    {"You hit %s with a flying kick.", 41, 35, 8, 10, 12},
    {"You hit %s with a Dragon Fist.", 45, 35, 10, 10, 16},
    {"You hit %s with a Crushing Blow.", 48, 35, 10, 12, 18},
}};

}  // namespace tolvern
