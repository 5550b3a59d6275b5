// Slays and brands: how a weapon's powers multiply its damage against a kind of monster.
#pragma once

#include "model/monster.hpp"
#include "model/object.hpp"

namespace tolvern {

// Whether the race is built like a man, and so open to a sneak attack.
bool is_humanoid(const monster_race& race);

// `tdam` multiplied by every slay and brand that applies. The player learns the race's flags that
// mattered, if the monster is in sight.
int tot_dam_aux(const object_type& object, int tdam, const monster_type& monster);

}  // namespace tolvern
