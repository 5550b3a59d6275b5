// Random numbers. Two generators stand behind the same calls: a table whose state is kept in the
// savefile, and a quick one that replays a stored seed (the town, the flavours).
#pragma once

#include <array>
#include <iterator>

#include "base/types.hpp"

namespace tolvern {

inline constexpr int RAND_TABLE_SIZE = 63;

inline bool_hack Rand_quick = true;
inline u32b Rand_value = 0;
inline std::array<u32b, RAND_TABLE_SIZE> Rand_state{};
inline u16b Rand_place = 0;

void Rand_state_init(u32b seed);

// Uniform in 0..m-1. With m <= 1 the result is 0 and nothing is drawn.
int Rand_div(int m);

// As `Rand_div`, but by remainder and so slightly biased.
int Rand_mod(int m);

// Normally distributed around `mean` with standard deviation `stand`.
int randnor(int mean, int stand);

// The sum of `num` rolls of 1..sides.
int damroll(int num, int sides);

constexpr int maxroll(int num, int sides) {
    return num * sides;
}

// Uniform in 1..n.
inline int randint1(int n) {
    return Rand_div(n) + 1;
}

// Uniform in low..high.
inline int rand_between(int low, int high) {
    return low + Rand_div(high - low + 1);
}

// True when `Rand_div(n)` is 0, which is the same draw as 1dn showing 1.
inline bool one_in(int n) {
    return Rand_div(n) == 0;
}

// True when `Rand_div(100)` is below `chance`.
inline bool percent_chance(int chance) {
    return Rand_div(100) < chance;
}

// The element at `Rand_div(size)`.
template <typename Table>
const auto& random_element(const Table& table) {
    return std::data(table)[Rand_div(static_cast<int>(std::size(table)))];
}

// Until the end of the scope, draws replay the sequence of `seed` and leave the table alone.
class [[nodiscard]] SeededDraws {
public:
    explicit SeededDraws(u32b seed) {
        Rand_quick = true;
        Rand_value = seed;
    }
    ~SeededDraws() { Rand_quick = false; }

    SeededDraws(const SeededDraws&) = delete;
    SeededDraws& operator=(const SeededDraws&) = delete;
};

}  // namespace tolvern
