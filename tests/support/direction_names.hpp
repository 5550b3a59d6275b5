// Keypad directions as a failing check prints them: "west (4)" where a bare digit would read 4. A
// direction is compared as a `Direction` on both sides, and a monster's list of steps through
// `as_directions`:
//
//     EXPECT_EQ(Direction{get_aim_dir()}, Direction{DIR_TARGET});
//     EXPECT_EQ(as_directions(get_moves(hunter)), as_directions(tried));
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>

namespace tolvern {

// A direction, or none at all, as when the player cancels the question.
struct Direction {
    std::optional<int> dir;
    friend bool operator==(const Direction&, const Direction&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Direction& direction) {
    // 0 ends a monster's list of steps; 5 is the target when aiming and a random step for a monster.
    static constexpr std::array<std::string_view, 10> names{
        "no step", "south-west", "south", "south-east", "west", "the target or a random step",
        "east",    "north-west", "north", "north-east",
    };
    if (!direction.dir) return out << "no direction";
    const int dir = *direction.dir;
    if (dir >= 0 && dir < static_cast<int>(names.size())) out << names[dir] << " ";
    return out << "(" << dir << ")";
}

inline void PrintTo(const Direction& direction, std::ostream* out) {
    *out << direction;
}

template <std::size_t N>
std::array<Direction, N> as_directions(const std::array<int, N>& dirs) {
    std::array<Direction, N> named;
    for (std::size_t i = 0; i < N; ++i) named[i] = Direction{dirs[i]};
    return named;
}

template <std::size_t N>
std::optional<std::array<Direction, N>> as_directions(const std::optional<std::array<int, N>>& dirs) {
    if (!dirs) return std::nullopt;
    return as_directions(*dirs);
}

}  // namespace tolvern
