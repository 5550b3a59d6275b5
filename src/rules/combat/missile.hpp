// The flight of a fired or thrown object: to the first wall or monster, the attack, and the landing.
#pragma once

#include "model/object.hpp"

namespace tolvern {

struct Missile {
    object_type object{};  // a single item, already taken from its stack
    bool thrown = false;
    int damage = 0;  // before slays and critical hits
    int chance = 0;  // to hit, less one for each grid flown
    int range = 0;   // it flies one grid farther than this
};

// The percent chance that the object breaks after reaching a monster.
int breakage_chance(const object_type& object);

// Sends the missile from the player in direction `dir`, or at the target.
void launch_missile(const Missile& missile, int dir);

}  // namespace tolvern
