// Builds the level-ordered tables from which objects and monsters are drawn.
#pragma once

namespace tolvern {

// Fills `alloc_kind_table` and `alloc_race_table` afresh from `k_info` and `r_info`. Ends the program
// when either has nothing for the town.
void init_alloc();

}  // namespace tolvern
