// What one object is worth, in gold.
#pragma once

#include "model/object.hpp"

namespace tolvern {

// By what the player knows of it, less any discount.
int object_value(const object_type& object);

// As if all about it were known.
int object_value_real(const object_type& object);

// The worth of its powers, those that have a size being of size `plusses`.
int flag_cost(const object_type& object, int plusses);

}  // namespace tolvern
