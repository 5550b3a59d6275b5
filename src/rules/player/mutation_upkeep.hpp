// The mutations that act by themselves, at random.
#pragma once

namespace tolvern {

// Gives each of them its chance. Called once a world step.
void process_mutations();

}  // namespace tolvern
