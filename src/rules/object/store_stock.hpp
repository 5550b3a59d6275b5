// What the stores take in, and how they keep it stacked and sorted. Most of these act on the store
// chosen by `select_store`.
#pragma once

#include <optional>

#include "model/store.hpp"

namespace tolvern {

// Sets `store_num`, `st_ptr` and `ot_ptr`.
void select_store(int which);

bool store_will_buy(const object_type& object);

// Whether there is a free slot for the object, or a stack it can join.
bool store_check_num(const object_type& object);

// Adds to the stock and returns the slot; nothing when the store is full or the object worthless.
std::optional<int> store_carry(object_type object);

// Adds to what the home holds and returns the slot; nothing when it is full.
std::optional<int> home_carry(const object_type& object);

// Takes `amount` off a stack, and removes the stack if nothing is left.
void store_remove(int slot, int amount);

// What a thief has taken turns up in the black market.
void move_to_black_market(object_type object);

}  // namespace tolvern
