#include "game/hooks.hpp"

#include "rules/hooks.hpp"

namespace tolvern {

void install_hooks() {}

}  // namespace tolvern
