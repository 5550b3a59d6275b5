// The equippy row: the symbols of the twelve pieces of equipment, side by side.
#pragma once

namespace tolvern {

void display_player_equippy(int row, int col);

// The row's place on the side panel.
void print_equippy();

}  // namespace tolvern
