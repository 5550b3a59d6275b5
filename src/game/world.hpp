// The world's share of a game turn: stores, day and night, wandering monsters, and all that time does to
// the player and his belongings.
#pragma once

namespace tolvern {

// Acts on every tenth game turn.
void process_world();

}  // namespace tolvern
