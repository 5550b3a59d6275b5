// The magic of new weapons, armour and jewels: their bonuses, and at best an ego type or the powers of a
// random artifact.
#pragma once

#include "model/object.hpp"

namespace tolvern {

// How well a roll for magic came out.
enum MagicPower { POWER_VERY_BAD = -2, POWER_BAD, POWER_PLAIN, POWER_GOOD, POWER_GREAT };

// The step of `apply_magic` for a weapon or missile...
void a_m_aux_1(object_type& object, int level, MagicPower power);
// ...for armour...
void a_m_aux_2(object_type& object, int level, MagicPower power);
// ...and for a ring or an amulet.
void a_m_aux_3(object_type& object, int level, MagicPower power);

// Now and then gives a weapon's dice more sides, or more of them.
void grow_dice(object_type& object);

}  // namespace tolvern
