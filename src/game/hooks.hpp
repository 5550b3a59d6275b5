// Ties the rules to the levels above them.
#pragma once

namespace tolvern {

// Fills every hook of rules/hooks.hpp.
void install_hooks();

}  // namespace tolvern
