// What every way off the level has in common.
#pragma once

namespace tolvern {

// Announces and makes an autosave.
void autosave();

// The same, if the player has asked for one at each change of level.
void autosave_before_level_change();

}  // namespace tolvern
