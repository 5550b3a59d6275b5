// Melee between monsters. Each blow is a small projection of three times its dice.
#pragma once

namespace tolvern {

// Monster `m_idx` makes all its blows against monster `t_idx`; either may be dead afterwards. False, and
// nothing done, for a race without blows.
bool monst_attack_monst(int m_idx, int t_idx);

}  // namespace tolvern
