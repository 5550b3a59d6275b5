/*
 * Checks how messages share the top line, and how the message log and the table of quarks store
 * texts. The first tests read the screen at each wait for a key; the others compare the stores
 * with what was put in.
 */
#include "term/messages.hpp"

#include <gmock/gmock.h>

#include <string_view>

#include "base/quark.hpp"
#include "support/memory_terminal.hpp"
#include "term/message_log.hpp"

namespace tolvern {
namespace {

using namespace std::string_view_literals;

using testing::ElementsAre;
using testing::StartsWith;

// Two texts and a space take 61 columns; a third would need 92, more than the line has.
TEST(Messages, TheyShareTheLineUntilOneDoesNotFit) {
    MemoryTerminal terminal;
    const std::string a(30, 'a');
    const std::string b(30, 'b');
    msg_print(a);
    msg_print(b);
    msg_print(a);
    EXPECT_THAT(terminal.waits, ElementsAre(StartsWith(a + " " + b + " -more-\n")));
    EXPECT_EQ(terminal.row(0), a);
}

// The head is 45 + 1 + 14 = 60 columns wide, and the tail goes to a new line indented by two.
TEST(Messages, ALongOneBreaksAtItsLastSpace) {
    MemoryTerminal terminal;
    const std::string head = std::string(45, 'a') + " " + std::string(14, 'b');
    const std::string tail(39, 'c');
    msg_print(head + " " + tail);
    EXPECT_THAT(terminal.waits, ElementsAre(StartsWith(head + " -more-\n")));
    EXPECT_EQ(terminal.row(0), "  " + tail);
}

TEST(MessageLog, WhatIsKeptIsAlwaysTheNewestAndIntact) {
    std::vector<std::string> added;
    for (int i = 0; i < 12000; i++) {
        // Short repeats fill the slots first; long texts then fill the buffer first.
        added.push_back(i < 3000 ? format("%d", i % 9) : format("%*d", i * 7 % 90, i % 5 == 0 ? 0 : i));
        message_add(added.back());
        ASSERT_TRUE(i != 2999 || message_num() == 2047);
        // A comparison reads back all the messages kept, so it is made at one addition in 97.
        if (i % 97 != 0) continue;
        ASSERT_GE(message_num(), std::min(i, 300));
        for (int age = 0; age < message_num(); age++) ASSERT_EQ(message_str(age), added[i - age]);
    }
}

TEST(Quarks, EqualTextsShareAnIndexHoweverManyThereAre) {
    for (int i = 1; i <= 1000; i++) ASSERT_EQ(quark_add(format("note %d", i)), i);
    EXPECT_EQ(quark_add("note 7"), 7);
    EXPECT_EQ(quark_str(1000), "note 1000"sv);
    // An index that was not given out reads as an empty text.
    EXPECT_EQ(quark_str(1001), ""sv);
}

}  // namespace
}  // namespace tolvern
