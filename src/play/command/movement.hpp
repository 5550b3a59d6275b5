// The commands that move the player or pass the time: walking, staying, resting, searching, stairs.
#pragma once

namespace tolvern {

void do_cmd_walk(bool pickup);
void do_cmd_run();
void do_cmd_stay(bool pickup);
void do_cmd_rest();
void do_cmd_search();
void do_cmd_toggle_search();
void do_cmd_go_up();
void do_cmd_go_down();

}  // namespace tolvern
