// The effects that change the grid the player stands on.
#pragma once

namespace tolvern {

void stair_creation();
void warding_glyph();
void explosive_rune();

}  // namespace tolvern
