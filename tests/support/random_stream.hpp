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

// Streams that part after the same number of draws stand at different places of the table.
inline void PrintTo(const RandomStream& stream, std::ostream* out) {
    *out << "the table at place " << stream.place << ", the seeded sequence at " << stream.value;
}

}  // namespace tolvern
