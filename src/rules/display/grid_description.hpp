// What the top line says about a grid under the look or target cursor.
#pragma once

#include <string_view>

#include "model/monster.hpp"
#include "rules/display/targeting.hpp"

namespace tolvern {

// How badly the monster is hurt, in words.
std::string_view look_mon_desc(const monster_type& monster);

// Describes the monster, its load, the objects and the feature, one to a key, with the key help `info`.
// Returns the first key that is not used up in stepping through them.
int target_set_aux(int y, int x, TargetMode mode, std::string_view info);

}  // namespace tolvern
