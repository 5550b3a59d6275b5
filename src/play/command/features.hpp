// The commands that work on a neighbouring grid. Each makes one attempt a turn, and a repeat count
// keeps going for as long as another attempt could help.
#pragma once

namespace tolvern {

void do_cmd_open();
void do_cmd_close();
void do_cmd_tunnel();
void do_cmd_disarm();
void do_cmd_bash();
void do_cmd_spike();

// Does whatever suits the grid: attacks or steals, digs, bashes, opens or disarms.
void do_cmd_alter();

}  // namespace tolvern
