// Reading the message log.
#pragma once

namespace tolvern {

// Shows the newest message again.
void do_cmd_message_one();

// The full-screen history, with scrolling and search.
void do_cmd_messages();

}  // namespace tolvern
