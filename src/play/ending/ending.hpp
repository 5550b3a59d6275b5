// The end of a game, by death or by quitting.
#pragma once

namespace tolvern {

// Saves the character; for a dead one also shows the tombstone and enters the score.
void close_game();

}  // namespace tolvern
