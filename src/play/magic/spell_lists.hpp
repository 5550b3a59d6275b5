// Which spells a book holds and the character may use, and the lists that show them.
#pragma once

#include <vector>

#include "model/magic.hpp"
#include "model/object.hpp"

namespace tolvern {

struct SpellBook {
    explicit SpellBook(const object_type& book);

    int realm;
    int volume;
    std::vector<int> spells;  // none in a volume that the realm does not have
};

// For spell 0..31 of one of the character's realms.
SpellKnowledge knowledge_of(int spell, int realm);

// With `known`, whether the character may cast the spell; without, whether he may study it.
bool spell_okay(int spell, bool known, int realm);

void print_spells(const SpellBook& book, int row, int col);

// These fill the active sub-window: with the character's spells, and with the name of an object kind and
// the spells that it holds.
void display_spell_list();
void display_koff(int k_idx);

}  // namespace tolvern
