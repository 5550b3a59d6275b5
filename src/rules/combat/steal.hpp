// The Rogue's theft from an adjacent monster.
#pragma once

namespace tolvern {

// Tries to rob the monster on (y, x), which must be there. The caller charges the energy.
void py_steal(int y, int x);

}  // namespace tolvern
