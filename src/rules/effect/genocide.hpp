// The effects that act on monsters directly, without a projection. Each returns whether it found a
// monster to act on.
#pragma once

namespace tolvern {

// Removes every monster of a symbol that it asks for, except uniques and quest monsters. When
// `player_cast`, each costs the player a few hit points.
bool genocide(bool player_cast);

// The same for every monster near the player.
bool mass_genocide(bool player_cast);

// Tells the hit points and teaches the lore of every monster in sight.
bool probing();

}  // namespace tolvern
