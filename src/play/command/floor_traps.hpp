// What the sixteen floor traps do to the player who sets them off.
#pragma once

namespace tolvern {

// Springs the visible trap under the player.
void hit_trap();

}  // namespace tolvern
