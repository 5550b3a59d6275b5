// The lower half of the character sheet's first page: skill ratings, blows, shots and damage.
#pragma once

namespace tolvern {

void display_player_various();

}  // namespace tolvern
