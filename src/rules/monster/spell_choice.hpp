// Whether a hostile monster casts at the player, and which of its spells it picks.
#pragma once

#include <vector>

#include "model/monster.hpp"
#include "rules/monster/spell_table.hpp"

namespace tolvern {

// Returns whether the monster used its turn, if only on a spell that failed.
bool make_attack_spell(int m_idx);

// `spells`, less some of those that the monster knows to be wasted on the player.
SpellSet remove_bad_spells(monster_type& monster, SpellSet spells);

// The spell that suits the monster's plight; 0 when it sees a use for none.
int choose_attack_spell(const monster_type& monster, const std::vector<int>& spells);

}  // namespace tolvern
