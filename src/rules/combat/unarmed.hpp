// The Monk's martial arts.
#pragma once

#include <string_view>

#include "model/monster.hpp"

namespace tolvern {

// Picks and announces a blow that has hit, and lames or stuns the victim. Returns the damage, which
// is yet to be dealt.
int martial_arts_blow(monster_type& monster, std::string_view name);

}  // namespace tolvern
