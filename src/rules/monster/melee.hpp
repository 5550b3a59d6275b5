// A monster's blows against the player, and the auras that strike back.
#pragma once

namespace tolvern {

// Makes all the monster's blows. False when it never attacks: a race without blows, or a pet.
bool make_attack_normal(int m_idx);

// Whether a blow of `power` from a monster of `level` gets past the player's armour.
bool check_hit(int power, int level);

// The grade of a cut or stun that a blow of `dam` from these dice deals; 0 for none.
int monster_critical(int dice, int sides, int dam);

}  // namespace tolvern
