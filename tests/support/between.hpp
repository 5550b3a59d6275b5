// A figure that a roll decides, checked against the least and the most that the roll can give, both
// allowed. A failure prints the figure and both ends:
//
//     EXPECT_THAT(p_ptr->chp - before, between(15, 45)) << "the hit points that the potion healed";
#pragma once

#include <gmock/gmock.h>

namespace tolvern {

inline auto between(int least, int most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

}  // namespace tolvern
