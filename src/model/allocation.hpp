// The tables from which object kinds and monster races are drawn. Both are built at start-up and are
// sorted by level, so a draw can stop at the first entry that is too deep.
#pragma once

#include <vector>

#include "base/types.hpp"

namespace tolvern {

struct alloc_entry {
    s16b index = 0;  // of the kind or race
    byte_hack level = 0;
    byte_hack prob1 = 0;  // 100 / rarity
    byte_hack prob2 = 0;  // `prob1`, or 0 when the current filter refuses the entry
    byte_hack prob3 = 0;  // `prob2`, or 0 when the current draw refuses it
};

inline std::vector<alloc_entry> alloc_kind_table;
inline std::vector<alloc_entry> alloc_race_table;

}  // namespace tolvern
