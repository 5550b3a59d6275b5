// What a great weapon or piece of armour turns out to be: an ego item, or rarely a random artifact.
#pragma once

#include "model/object.hpp"

namespace tolvern {

// A class that has no ego types is left as it is.
void choose_ego(object_type& object, int level);

}  // namespace tolvern
