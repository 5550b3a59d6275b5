// How much the character has of spells, mana, hit points and light. Each has its own UPDATE_ bit.
#pragma once

namespace tolvern {

// Works out how many spells may be learned, forgetting and remembering spells to fit.
void calc_spells();

void calc_mana();
void calc_hitpoints();
void calc_torch();

}  // namespace tolvern
