// The current target of aimed effects: a monster, a map location or nothing.
#pragma once

#include "base/types.hpp"

namespace tolvern {

inline constexpr int TARGET_NONE = 0;
inline constexpr int TARGET_LOCATION = -1;

// The direction that stands for "at the target" in aimed effects.
inline constexpr int DIR_TARGET = 5;

// A slot of `m_list`, TARGET_LOCATION or TARGET_NONE.
inline s16b target_who = TARGET_NONE;

// The target's grid. For a monster it is current only after `target_okay`.
inline s16b target_row = 0;
inline s16b target_col = 0;

}  // namespace tolvern
