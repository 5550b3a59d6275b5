// What the player learns about a race by watching, probing and looting its members.
#pragma once

#include <limits>

#include "model/monster.hpp"

namespace tolvern {

// Counts one more observation; a lore counter stops at the top of its range.
template <typename Counter>
void count_lore(Counter& counter) {
    if (counter < std::numeric_limits<Counter>::max()) ++counter;
}

void learn_all_flags(monster_race& race);

// The player learns every flag of the monster's race.
void lore_do_probe(int m_idx);

// The player has seen one of the race drop so many objects and piles of gold.
void lore_treasure(int r_idx, int num_item, int num_gold);

// Whether the player has killed enough of the race to judge its armour and hit points.
bool know_armour(const monster_race& race);

// Whether the player has felt the blow in `slot` often enough to judge its dice.
bool know_damage(const monster_race& race, int slot);

}  // namespace tolvern
