// The editors of what preference files set. Each can append its settings to a file of the user
// directory, in the form that reads back as the same settings.
#pragma once

namespace tolvern {

// Applies one preference line typed by the player.
void do_cmd_pref();

void do_cmd_macros();
void do_cmd_visuals();
void do_cmd_colors();

}  // namespace tolvern
