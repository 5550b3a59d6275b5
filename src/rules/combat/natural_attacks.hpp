// The attacks of mutated body parts, which follow the blows of the weapon.
#pragma once

#include "model/monster.hpp"

namespace tolvern {

// One attack for each part the player has, while the victim lasts. `fear` is whether the victim has
// panicked so far in this turn; the result is the same afterwards.
bool natural_attacks(MonsterRef victim, bool fear);

int natural_attack_count();

}  // namespace tolvern
