// Whether the player sees a monster: by light, infravision, telepathy or detection.
#pragma once

#include "model/monster.hpp"

namespace tolvern {

// Recomputes `ml`, and with `full` the distance first (pass it when somebody has moved). A free slot
// is ignored.
void update_mon(int m_idx, bool full);

void update_monsters(bool full);

// Whether the monster's coming, going and moving may interrupt the player at all.
bool may_disturb(const monster_type& monster);

}  // namespace tolvern
