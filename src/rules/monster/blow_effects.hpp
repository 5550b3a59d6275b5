// What each effect of a monster's blow does to the player once it has landed.
#pragma once

#include <string>

#include "model/monster.hpp"

namespace tolvern {

// A monster's round of blows against the player.
struct Assault {
    MonsterRef attacker;
    monster_race& race;
    int level = 1;
    int ac = 0;  // the player's, when the round began
    std::string name;
    std::string killer;
    bool seen = false;     // at the start of the current blow
    bool fear = false;     // a counter-attack has frightened it
    bool blinked = false;  // it has stolen, and will flee
};

// Returns the damage that the blow dealt through the armour. The attacker may be dead afterwards.
int strike_player(Assault& assault, int effect, int damage);

// The player's auras strike a monster that has touched him.
void answer_touch(Assault& assault);

// Acidic blood splashes a monster that has cut him.
void answer_cut(Assault& assault);

}  // namespace tolvern
