/*
 * Checks the text formatter and the reader of decimal numbers, mainly at their edges: arguments
 * that do not fit their conversion, long results, broken formats and numbers beyond the range of
 * int.
 */
#include "base/format.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "base/text.hpp"
#include "base/types.hpp"

namespace tolvern {
namespace {

TEST(Format, RendersEachArgumentByItsOwnType) {
    // The length letters do not decide how a value is read: a 16-bit and a 32-bit number both
    // print correctly under %ld.
    EXPECT_EQ(format("%ld %ld %lu", s16b{-3}, s32b{-70000}, u32b{4000000000}), "-3 -70000 4000000000");
    EXPECT_EQ(format("%+d|%3d|%-3d|%03d|%*d", 5, 7, 7, 7, 4, 7), "+5|  7|7  |007|   7");
    EXPECT_EQ(format("%x %02X %o %c 100%%", -1, 10, 8, 'q'), "ffffffff 0A 10 q 100%");
    EXPECT_EQ(format("%5.2f", 3.14159), " 3.14");
    EXPECT_EQ(format("%-6.3s|%6s|%s", std::string{"abcdef"}, std::string_view{"ab"},
                     static_cast<const char*>(nullptr)),
              "abc   |    ab|");
    // A size of 5 leaves room for four characters and the terminator.
    EXPECT_EQ(strnfmt(5, "%s", "abcdefg"), "abcd");
    EXPECT_EQ(format("%s%s", std::string(5000, 'x'), format("%2000d", 1)).size(), 7000U);
}

// Leading blanks are skipped in the search for the letter, but a digit ends it, so "3 orcs" stays
// as it is.
TEST(Format, TheCaretRaisesOnlyAFirstLetter) {
    EXPECT_EQ(format("%^s, %^s, %^s", "the orc", " it", "3 orcs"), "The orc,  It, 3 orcs");
}

TEST(Format, ABadFormatGivesNothingAndAnArgumentIsNeverAFormat) {
    // Each format gets the single int 1, so "a %s" fails on the type and "a %d %d" on the number
    // of arguments.
    for (const char* bad : {"a %Ld", "a %hd", "a %", "a %s", "a %d %d", "a %3n"})
        EXPECT_EQ(format(bad, 1), "") << bad;
    EXPECT_EQ(format("%s", "50%s %n"), "50%s %n");
}

TEST(Format, CountsAndHandsPointersToTheHook) {
    int count = 0;
    const vstrnfmt_aux_func hook = [](std::string_view, const void* text) {
        return std::string{static_cast<const char*>(text)};
    };
    // %n stores the 3 characters written so far. %r takes the hook that %v then calls with the
    // pointer.
    EXPECT_EQ(format("abc%n%r%v", &count, hook, static_cast<const void*>("def")), "abcdef");
    EXPECT_EQ(count, 3);
}

TEST(Decimals, StopAtTheFirstOtherCharacterAndSaturate) {
    // A sign must touch its digits, so "- 1" reads as 0.
    const std::pair<std::string_view, int> cases[] = {
        {"  42x", 42},
        {"-7", -7},
        {"+7", 7},
        {"x1", 0},
        {"", 0},
        {"- 1", 0},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(read_decimal(text), value) << text;
}

}  // namespace
}  // namespace tolvern
