// Where a character comes from: a few sentences put together from charts, which also settle the
// social class.
#pragma once

namespace tolvern {

// Fills `history` and `sc` for the character's race.
void get_history();

}  // namespace tolvern
