// The lists of the pack and the equipment, over the map and in a window of their own, and the filter
// that decides which items they offer.
#pragma once

#include <functional>
#include <string>

#include "model/inventory.hpp"

namespace tolvern {

using ItemTester = std::function<bool(const object_type&)>;

// Every slot passes, even an empty one.
inline bool item_tester_full = false;
// Only this class passes. `TVAL_LIFE_BOOK` to `TVAL_DEATH_BOOK` each mean "a book of either of the
// player's realms".
inline int item_tester_tval = TVAL_NONE;
inline ItemTester item_tester_hook;

bool item_tester_okay(const object_type& object);

// Whether books of this class belong to one of the player's realms.
bool check_book_realm(int book_tval);

inline constexpr int DEFAULT_COMMAND_GAP = 50;

inline bool command_see = false;               // The list is showing.
inline bool command_wrk = false;               // It is that of the equipment.
inline int command_gap = DEFAULT_COMMAND_GAP;  // The column at which it starts.

// Draw the items that pass the filter, flush right over the main screen.
void show_inven();
void show_equip();

// Fill the active window.
void display_inven();
void display_equip();

// Swaps the pack and the equipment in every window that shows one of them.
void toggle_inven_equip();

// The colour of an object's name in lists.
int item_list_color(const object_type& object);

// Tenths of a pound as pounds, in five columns: " 12.5".
std::string weight_text(int weight);

}  // namespace tolvern
