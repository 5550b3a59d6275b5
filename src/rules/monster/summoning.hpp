// Summoning and breeding. All failures are silent; what is said is up to the caller.
#pragma once

#include "model/monster_summon.hpp"

namespace tolvern {

// One hostile creature of a `SUMMON_` type, with its group, awake and next to (y1, x1). The race is
// drawn for a depth a little below the mean of `lev` and the dungeon level.
bool summon_specific(int y1, int x1, int lev, int type);

// The same as a pet, with its group only when `group_ok`.
bool summon_specific_friendly(int y1, int x1, int lev, int type, bool group_ok);

// Another monster of the same race next to monster `m_idx`.
bool multiply_monster(int m_idx, bool charm, bool clone);

}  // namespace tolvern
