// Flavours: how potions, scrolls, rings and the like look before the player learns what they do.
// They are shuffled anew for each game, from `seed_flavor`.
#pragma once

#include <string>
#include <string_view>

#include "model/object.hpp"

namespace tolvern {

// Shuffles the flavours, and sets `flavor` and `easy_know` of every kind. The player is aware of
// every kind that has no flavour.
void flavor_init();

// The adjective or scroll title of a kind; empty when it has no flavour.
std::string_view flavor_word(const object_kind& kind);

// A made-up name in single quotes.
std::string get_table_name();

}  // namespace tolvern
