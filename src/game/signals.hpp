// What signals do to a game. A crash is answered at once with a panic save. The interrupt, quit, terminate
// and broken-pipe signals are only noted when they arrive, and take effect where the game's state is whole:
// at a key wait, a key poll or the end of a game turn.
#pragma once

namespace tolvern {

void signals_init();

// Acts on the signals noted since the last call; may end the program. Cheap when there are none.
void serve_pending_signals();

}  // namespace tolvern
