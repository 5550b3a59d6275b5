// What a potion releases when it breaks: thrown, caught in a blast, or shattered in the pack.
#pragma once

namespace tolvern {

// Bursts a potion of sval `o_sval` at (y, x) as a projection of `who`. Returns whether the potion is
// one that would anger a monster it was thrown at.
bool potion_smash_effect(int who, int y, int x, int o_sval);

}  // namespace tolvern
