// Names for the flag words that a failing check prints. A word is told by the keywords of its bits, as
// the data files write them, so that a race's lore reads "IM_FIRE | NO_CONF" where a bare number would
// read 1074003968. A word is compared as its own type, the same on both sides:
//
//     EXPECT_EQ(RaceFlags3{race.r_flags3}, RaceFlags3{MON_F3_IM_FIRE});
#pragma once

#include <ostream>

#include "base/types.hpp"
#include "data/keywords.hpp"

namespace tolvern {

template <const FlagKeywords& Words>
struct FlagWord {
    u32b bits = 0;
    friend bool operator==(FlagWord, FlagWord) = default;

    friend std::ostream& operator<<(std::ostream& out, FlagWord word) {
        if (word.bits == 0) return out << "no flags";
        const char* between = "";
        for (int bit = 0; bit < 32; ++bit) {
            if (!(word.bits & (1U << bit))) continue;
            out << between << Words[bit];
            between = " | ";
        }
        return out;
    }

    friend void PrintTo(FlagWord word, std::ostream* out) { *out << word; }
};

using RaceFlags1 = FlagWord<r_info_flags1>;
using RaceFlags2 = FlagWord<r_info_flags2>;
using RaceFlags3 = FlagWord<r_info_flags3>;
using RaceFlags4 = FlagWord<r_info_flags4>;
using RaceFlags5 = FlagWord<r_info_flags5>;
using RaceFlags6 = FlagWord<r_info_flags6>;

using ObjectFlags1 = FlagWord<k_info_flags1>;
using ObjectFlags2 = FlagWord<k_info_flags2>;
using ObjectFlags3 = FlagWord<k_info_flags3>;

}  // namespace tolvern
