// What each monster spell does to the player.
#pragma once

#include <string_view>

#include "rules/monster/casting.hpp"

namespace tolvern {

// `killer` is the caster as the tombstone would name it. The caster may be dead afterwards.
void cast_at_player(const Caster& caster, int spell, std::string_view killer);

}  // namespace tolvern
