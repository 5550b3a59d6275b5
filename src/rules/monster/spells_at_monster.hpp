// The spells that pets and hostile monsters cast at one another. They are picked at random, never fail,
// and teach the caster nothing.
#pragma once

namespace tolvern {

// Returns whether the monster used its turn on a spell at the first enemy in its line of fire.
bool monst_spell_monst(int m_idx);

}  // namespace tolvern
