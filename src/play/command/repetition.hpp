// Commands that repeat themselves when given a count.
#pragma once

namespace tolvern {

// Turns the count typed before the command, if any, into repetitions by the turn loop.
void repeat_by_count();

}  // namespace tolvern
