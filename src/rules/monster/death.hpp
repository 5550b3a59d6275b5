// What a monster's death leaves behind: its load, its treasure, an explosion, a finished quest.
#pragma once

#include "model/monster.hpp"

namespace tolvern {

// Everything that follows from the death, whoever caused it. The caller then deletes the monster, if
// its own explosion or curse has not done so already: hold it by a `MonsterRef`.
void monster_death(int m_idx);

// The most objects and piles of gold that one of the race can drop.
int most_drops(const monster_race& race);

// The coin that a creature made of metal drops; 0 for any.
int get_coin_type(const monster_race& race);

// Makes a down staircase at or near (y, x).
void drop_quest_stairs(int y, int x);

}  // namespace tolvern
