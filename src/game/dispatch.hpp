// From a command key to the code that carries it out.
#pragma once

namespace tolvern {

// Carries out `command_cmd`.
void process_command();

// Each warns that the game will not be scored and asks, unless it is unscored already.
bool enter_wizard_mode();
bool enter_debug_mode();

}  // namespace tolvern
