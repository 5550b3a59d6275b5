// Racial and mutation powers, and the psyche pool that pays for them.
#pragma once

namespace tolvern {

void do_cmd_racial_power();

// Recomputes the size of the pool; at `birth` also fills it.
void player_psyche(bool birth);

}  // namespace tolvern
