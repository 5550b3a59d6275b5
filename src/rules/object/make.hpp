// Making random objects and money for the depth `object_level`, and placing them on the level.
#pragma once

#include <optional>

#include "model/object.hpp"
#include "rules/object/magic.hpp"

namespace tolvern {

// The `COIN_` that all money is made of, when it is not `COIN_ANY`.
inline int coin_type = COIN_ANY;

// Fails when no kind can be drawn. A caller that discards the object calls `release_artifact`.
std::optional<object_type> make_object(Quality quality);

object_type make_gold();

// These two do nothing unless the grid is plain floor without an object.
void place_object(int y, int x, Quality quality);
void place_gold(int y, int x);

// Drops `num` good, or great, objects near a grid.
void acquirement(int y, int x, int num, bool great);

}  // namespace tolvern
