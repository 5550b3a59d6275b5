// Small commands that show or note something. None takes game time.
#pragma once

namespace tolvern {

// Recomputes and redraws everything.
void do_cmd_redraw();

// The character sheet, from which the character can be renamed or dumped to a file.
void do_cmd_change_name();

void do_cmd_note();
void do_cmd_version();
void do_cmd_feeling();

}  // namespace tolvern
