// The curse that evil spells lay on what the player wears.
#pragma once

namespace tolvern {

// Curses the item of a random equipment slot with `chance` percent, an artifact or ego item heavily
// with `heavy_chance` percent.
void curse_equipment(int chance, int heavy_chance);

}  // namespace tolvern
