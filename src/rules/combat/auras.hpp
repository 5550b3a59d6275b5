// The auras and spines by which a monster hurts the player who strikes it.
#pragma once

#include "model/monster.hpp"

namespace tolvern {

void touch_zap_player(const monster_type& monster);

}  // namespace tolvern
