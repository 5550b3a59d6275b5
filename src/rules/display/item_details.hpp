// All that can be told about an object, a sentence for each power.
#pragma once

#include <string_view>
#include <vector>

#include "model/object.hpp"

namespace tolvern {

std::vector<std::string_view> identify_fully_aux2(const object_type& object);

// The sentences for an object with random powers, or a hint of them while the player has yet to learn
// them. Other objects have none.
std::vector<std::string_view> identify_random_gen(const object_type& object);

// Shows the sentences a page at a time. False when there are none.
bool identify_fully_aux(const object_type& object);

}  // namespace tolvern
