// Running: step after step along a corridor or a wall, until something is worth a look.
#pragma once

namespace tolvern {

// Takes one step. A direction starts a new run; 0 continues the current one.
void run_step(int dir);

}  // namespace tolvern
