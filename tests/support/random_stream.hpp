// Where the generators stand, so that a test can compare the draws that two ways of play make.
#pragma once

#include <array>
#include <ostream>

#include "base/random.hpp"

namespace tolvern {

struct RandomStream {
    std::array<u32b, RAND_TABLE_SIZE> table = Rand_state;
    u16b place = Rand_place;
    u32b value = Rand_value;

    // Goes back to where the stream stood.
    void resume() const {
        Rand_state = table;
        Rand_place = place;
        Rand_value = value;
    }

    bool operator==(const RandomStream&) const = default;
};

// Moves the stream on until its next roll of 1d`sides` shows `roll`, so that a test can stand on the edge
// of a chance.
inline void stand_before_roll(int sides, int roll) {
    for (;;) {
        const RandomStream before;
        if (randint1(sides) == roll) return before.resume();
    }
}

// Streams that part after the same number of draws stand at different places of the table.
inline void PrintTo(const RandomStream& stream, std::ostream* out) {
    *out << "the table at place " << stream.place << ", the seeded sequence at " << stream.value;
}

}  // namespace tolvern
