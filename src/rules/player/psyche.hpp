// The psyche pool, which pays for racial and mutation powers.
#pragma once

namespace tolvern {

// Sizes the pool for the character's level and race; at birth, also fills it.
void player_psyche(bool birth);

}  // namespace tolvern
