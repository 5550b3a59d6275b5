// Colours as a failing check prints them, by the names of the colour table: "Light Dark (8)" where a
// bare number would read 8. A colour is compared as a `Color` on both sides, and a look prints its
// symbol and its colour's name:
//
//     EXPECT_EQ(Color{map_info(3, 3).attr}, Color{ATTR_YELLOW});
#pragma once

#include <ostream>

#include "model/colors.hpp"
#include "rules/display/look.hpp"

namespace tolvern {

struct Color {
    int attr;
    friend bool operator==(Color, Color) = default;
};

inline std::ostream& operator<<(std::ostream& out, Color color) {
    if (color.attr >= 0 && color.attr < MAX_COLORS) out << color_names[color.attr] << " ";
    return out << "(" << color.attr << ")";
}

inline void PrintTo(Color color, std::ostream* out) {
    *out << color;
}

// "'q' in Light Umber (15)"
inline void PrintTo(Look look, std::ostream* out) {
    *out << "'" << look.symbol << "' in " << Color{look.attr};
}

}  // namespace tolvern
