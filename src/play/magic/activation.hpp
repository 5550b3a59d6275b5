// Activating a worn item, and the words that say what that would do.
#pragma once

#include <string_view>

#include "rules/object/item.hpp"

namespace tolvern {

void do_cmd_activate();

bool item_tester_hook_activate(const object_type& object);

// Returns whether a power was spent.
bool activate_random_artifact(ItemRef item);

// "fire bolt (14d8) every 8+d8 turns"; empty when the object has no activation.
std::string_view item_activation(const object_type& object);

}  // namespace tolvern
