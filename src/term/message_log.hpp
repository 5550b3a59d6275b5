// The log of the last 2047 messages, or of as many as fit its 32 KB.
#pragma once

#include <string_view>

namespace tolvern {

int message_num();

// The message `age` steps before the newest; empty when there is none. Valid until the next is added.
std::string_view message_str(int age);

void message_add(std::string_view text);

}  // namespace tolvern
