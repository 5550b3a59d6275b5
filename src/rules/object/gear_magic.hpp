// The magic of new weapons, armour and jewels: their bonuses, and at best an ego type or the powers of a
// random artifact.
#pragma once

#include "model/object.hpp"

namespace tolvern {

// How well a roll for magic came out.
enum MagicPower { POWER_VERY_BAD = -2, POWER_BAD, POWER_PLAIN, POWER_GOOD, POWER_GREAT };

void apply_weapon_magic(object_type& object, int level, MagicPower power);
void apply_armor_magic(object_type& object, int level, MagicPower power);
void apply_jewel_magic(object_type& object, int level, MagicPower power);

// Now and then gives a weapon's dice more sides, or more of them.
void grow_dice(object_type& object);

}  // namespace tolvern
