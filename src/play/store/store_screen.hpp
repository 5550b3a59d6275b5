// The screen of the selected store: its owner, a page of its stock, the player's gold and the commands.
#pragma once

#include <string>

#include "model/object.hpp"
#include "model/store.hpp"

namespace tolvern {

// The row on which the prices stand during a haggle.
inline constexpr int HAGGLE_ROW = 1;

// The slot at the top of the page.
inline int store_top = 0;

inline bool at_home() {
    return store_num == STORE_HOME;
}

// Clears the screen, and draws all but the commands.
void display_store();

void display_owner();
void display_inventory();
void display_store_commands();
void store_prt_gold();

// Turns to the page that holds a slot.
void display_page_of(int slot);

// The name of something in stock: the owner knows all about it, but at home the player is no wiser.
std::string stock_name(const object_type& object);

}  // namespace tolvern
