// The debug commands that drop an object of the developer's choice at the player's feet.
#pragma once

namespace tolvern {

// Asks for a class and a kind, and gives it the ordinary magic of the current depth.
void wiz_create_item();

// The artifact is not marked as made, so it can be made again.
void wiz_create_named_art(int a_idx);

}  // namespace tolvern
