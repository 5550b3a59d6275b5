// An object's powers, gathered from its kind, its artifact or ego type, and what it has of its own.
#pragma once

#include "model/object.hpp"

namespace tolvern {

ObjectFlags object_flags(const object_type& object);

// Those of its powers that the player may see.
ObjectFlags object_flags_known(const object_type& object);

// The powers it has of its own, in `art_flags1` to `art_flags3`.
ObjectFlags own_flags(const object_type& object);

void add_own_flags(object_type& object, ObjectFlags flags);

}  // namespace tolvern
