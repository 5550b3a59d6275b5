// The log of the last 2047 messages, or of as many as fit its 32 KB.
#pragma once

#include <array>
#include <string_view>

#include "base/types.hpp"

namespace tolvern {

inline constexpr int MAX_MESSAGES = 2048;
inline constexpr int MESSAGE_BUFFER_SIZE = 32768;

// Two rings: the slots, each with the offset of its text, and the texts, each ended by a zero byte.
// A message that repeats a recent one shares its text.
struct MessageRings {
    std::array<u16b, MAX_MESSAGES> slots{};
    std::array<char, MESSAGE_BUFFER_SIZE> texts{};
    int next = 0;                    // the slot of the next message
    int last = 0;                    // the slot of the oldest
    int head = 0;                    // where the next text goes
    int tail = MESSAGE_BUFFER_SIZE;  // the oldest text that must not be overwritten
};
inline MessageRings message_log;

int message_num();

// The message `age` steps before the newest; empty when there is none. Valid until the next is added.
std::string_view message_str(int age);

void message_add(std::string_view text);

}  // namespace tolvern
