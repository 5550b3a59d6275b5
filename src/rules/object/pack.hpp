// Changing what the player carries. These keep `inven_cnt`, `equip_cnt` and `total_weight` right.
#pragma once

#include <string_view>

#include "model/inventory.hpp"

namespace tolvern {

inline constexpr int NO_SLOT = -1;

// Where an object is worn; `NO_SLOT` when it cannot be.
int wield_slot(const object_type& object);

// The letter that selects a slot of the pack or of the equipment.
char index_to_label(int slot);

// "On left hand"
std::string_view mention_use(int slot);

// "wearing on your left hand"
std::string_view describe_use(int slot);

bool inven_carry_okay(const object_type& object);

// Puts a copy into the pack, or into the overflow slot when the pack is full. With `final` it goes to
// the first empty slot, unmerged and unsorted. Returns the slot; `NO_SLOT` when the overflow is taken.
int inven_carry(const object_type& object, bool final = false);

// Moves `amt` from an equipment slot to the pack, and returns the slot there; `NO_SLOT` when nothing moved.
int inven_takeoff(int slot, int amt);

void inven_drop(int slot, int amt);

// The three steps of changing a stack: alter the count, say what is left, remove it if nothing is.
// The last moves the later stacks of the pack down.
void inven_item_increase(int slot, int num);
void inven_item_describe(int slot);
void inven_item_optimize(int slot);

void combine_pack();
void reorder_pack();

}  // namespace tolvern
