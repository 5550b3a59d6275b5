// Haggling with the owner of the selected store, who locks the doors after too many insults.
#pragma once

#include <optional>

#include "model/object.hpp"
#include "model/store.hpp"
#include "play/store/prices.hpp"

namespace tolvern {

// The price agreed for the whole stack; nothing when the deal is off or the player was thrown out.
std::optional<Price> purchase_haggle(const object_type& object);
std::optional<Price> sell_haggle(const object_type& object);

// A completed deal makes up for one insult.
void decrease_insults();

bool store_is_locked(const store_type& shop);

}  // namespace tolvern
