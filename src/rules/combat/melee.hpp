// The player's attack on an adjacent monster: a turn's blows with weapon or fist, the weapon's
// special powers, and then one attack for each mutated body part.
#pragma once

namespace tolvern {

// Attacks the monster on (y, x), which must be there. The caller charges the energy.
void py_attack(int y, int x);

// Whether the player has the wits to tell a pet from a foe.
bool player_knows_friends();

// Whether the wielded weapon is the black blade, which thirsts for friends as well.
bool wields_black_blade();

// Attacks every adjacent monster, except one that hides unseen in a wall.
void whirlwind_attack();

}  // namespace tolvern
