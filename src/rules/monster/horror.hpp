// What the sight of an eldritch horror, or a forbidden book, does to the character's mind.
#pragma once

#include "model/monster.hpp"

namespace tolvern {

// The player has just caught sight of `monster`.
void sanity_blast(const monster_type& monster);

// The player has misread the Necronomicon.
void sanity_blast_from_book();

}  // namespace tolvern
