// Choosing the activation of a random artifact.
#pragma once

#include "model/object.hpp"

namespace tolvern {

// The choice follows `artifact_bias` where that has activations of its own.
void give_activation_power(object_type& object);

}  // namespace tolvern
