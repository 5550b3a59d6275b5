// The mutations that strike at random.
#pragma once

namespace tolvern {

// Gives each mutation of `muta2` its chance; one step of the world's upkeep.
void process_mutations();

}  // namespace tolvern
