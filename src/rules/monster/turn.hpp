// The monsters' half of a game turn.
#pragma once

namespace tolvern {

// Gives every monster its energy and lets those act that have enough and are aware of the player.
// Stops early when the player dies or leaves the level.
void process_monsters();

}  // namespace tolvern
