// What a monster turns into when it is polymorphed.
#pragma once

namespace tolvern {

// A race of about the same level; `r_idx` itself when there is none.
int poly_r_idx(int r_idx);

}  // namespace tolvern
