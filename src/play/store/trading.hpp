// What the player does with the stock of the selected store. At home, to buy is to take and to sell is
// to leave.
#pragma once

namespace tolvern {

void store_purchase();
void store_sell();
void store_examine();

// Moves `amount` from a slot of the inventory into the home, which must have room.
void leave_at_home(int slot, int amount);

}  // namespace tolvern
