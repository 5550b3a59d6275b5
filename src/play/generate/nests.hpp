// Nests and pits: dark rooms within rooms, packed with wakeful monsters of one theme. Either stays empty
// when no race of its theme is shallow enough.
#pragma once

#include "model/geometry.hpp"

namespace tolvern {

void build_type5(Grid centre);  // a nest, whose races are mixed at random
void build_type6(Grid centre);  // a pit, whose races grow stronger toward the centre

}  // namespace tolvern
