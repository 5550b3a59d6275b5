// The blows that go for the player's belongings. A thief who returns true means to flee.
#pragma once

#include "model/monster.hpp"

namespace tolvern {

bool steal_gold();
bool steal_item(const monster_type& thief);

// The monster heals by what it drains from a staff or wand.
void drain_charges(monster_type& monster);

void eat_food();
void eat_light();

}  // namespace tolvern
