/*
 * Checks that kes_sort orders ranges that hold ties, accepts an empty one and treats equal entries
 * in a repeatable way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/sort.hpp"

namespace tolvern {
namespace {

TEST(Sort, SortsEveryArrangementWithTies) {
    const std::vector<int> sorted{1, 2, 2, 3, 4, 4, 4};
    // Starting from the sorted order lets next_permutation visit all 7! / (2! * 3!) = 420
    // arrangements before it reports the end.
    std::vector<int> arrangement = sorted;
    do {
        std::vector<int> entries = arrangement;
        kes_sort(entries, std::less_equal{});
        ASSERT_EQ(entries, sorted);
    } while (std::ranges::next_permutation(arrangement).found);

    std::vector<int> none;
    kes_sort(none, std::less_equal{});
}

// With four ties the result is "cdab", so a stable sort, which gives "abcd", cannot replace this
// one unnoticed.
TEST(Sort, EqualEntriesEndInAFixedOrder) {
    std::string letters = "abcd";
    kes_sort(letters, [](char, char) { return true; });
    EXPECT_EQ(letters, "cdab");
}

}  // namespace
}  // namespace tolvern
