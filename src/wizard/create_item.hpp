// The debug commands that drop an object of the developer's choice at the player's feet.
#pragma once

#include <optional>

#include "model/object.hpp"

namespace tolvern {

// A fixed artifact as its record describes it, without its curse or any random power; nothing for an
// index that has no record.
std::optional<object_type> make_fake_artifact(int a_idx);

// Asks for a class and a kind, and gives it the ordinary magic of the current depth.
void wiz_create_item();

// The artifact is not marked as made, so it can be made again.
void wiz_create_named_art(int a_idx);

}  // namespace tolvern
