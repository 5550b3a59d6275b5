// The sixteen colours, and the tables of looks that the preference files fill.
#pragma once

#include <array>
#include <string_view>

#include "base/types.hpp"

namespace tolvern {

inline constexpr byte_hack ATTR_DARK = 0;
inline constexpr byte_hack ATTR_WHITE = 1;
inline constexpr byte_hack ATTR_SLATE = 2;
inline constexpr byte_hack ATTR_ORANGE = 3;
inline constexpr byte_hack ATTR_RED = 4;
inline constexpr byte_hack ATTR_GREEN = 5;
inline constexpr byte_hack ATTR_BLUE = 6;
inline constexpr byte_hack ATTR_UMBER = 7;
inline constexpr byte_hack ATTR_LIGHT_DARK = 8;
inline constexpr byte_hack ATTR_LIGHT_SLATE = 9;
inline constexpr byte_hack ATTR_VIOLET = 10;
inline constexpr byte_hack ATTR_YELLOW = 11;
inline constexpr byte_hack ATTR_LIGHT_RED = 12;
inline constexpr byte_hack ATTR_LIGHT_GREEN = 13;
inline constexpr byte_hack ATTR_LIGHT_BLUE = 14;
inline constexpr byte_hack ATTR_LIGHT_UMBER = 15;
inline constexpr int MAX_COLORS = 16;

inline constexpr std::array<std::string_view, MAX_COLORS> color_names{
    "Dark",       "White",       "Slate",  "Orange", "Red",       "Green",       "Blue",       "Umber",
    "Light Dark", "Light Slate", "Violet", "Yellow", "Light Red", "Light Green", "Light Blue", "Light Umber",
};

// How data files and screen dumps write each colour.
inline constexpr std::string_view color_letters = "dwsorgbuDWvyRGBU";

// The colour that a letter stands for, or -1.
constexpr int color_char_to_attr(char letter) {
    const auto attr = color_letters.find(letter);
    return attr == std::string_view::npos ? -1 : static_cast<int>(attr);
}

struct ColorDefinition {
    byte_hack code = 0;  // the text-mode colour, for a display without a palette
    byte_hack red = 0;
    byte_hack green = 0;
    byte_hack blue = 0;

    bool operator==(const ColorDefinition&) const = default;
};

inline std::array<ColorDefinition, 256> kessrin_color_table{{
    {0, 0, 0, 0},
    {0, 255, 255, 255},
    {0, 128, 128, 128},
    {0, 255, 128, 0},
    {0, 192, 0, 0},
    {0, 0, 128, 64},
    {0, 0, 0, 255},
    {0, 128, 64, 0},
    {0, 64, 64, 64},
    {0, 192, 192, 192},
    {0, 255, 0, 255},
    {0, 255, 255, 0},
    {0, 255, 0, 0},
    {0, 0, 255, 0},
    {0, 0, 255, 255},
    {0, 192, 128, 64},
}};

// The looks of bolts, explosions and flavoured objects.
inline std::array<byte_hack, 256> misc_to_attr{};
inline std::array<char, 256> misc_to_char{};

// The colour of an object's name in lists, by tval.
inline std::array<byte_hack, 128> tval_to_attr{};

}  // namespace tolvern
