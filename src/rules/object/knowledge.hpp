// What the player learns about an object and its kind, and the note written on it.
#pragma once

#include <string_view>

#include "model/object.hpp"

namespace tolvern {

// Drops what the player has only felt or guessed about it, with the note of the feeling.
void forget_impressions(object_type& object);

// The player learns its bonuses, charges and name; any feeling noted on it is dropped.
void object_known(object_type& object);

// The player learns what its flavour means.
void object_aware(const object_type& object);

// The player has used it without learning what it is.
void object_tried(const object_type& object);

// Empty when it has none.
std::string_view inscription_of(const object_type& object);

}  // namespace tolvern
