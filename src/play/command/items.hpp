// The commands that list, wear, drop, destroy, examine, inscribe and refuel what the player carries.
#pragma once

namespace tolvern {

// These two show a list and queue the key that dismisses it as the next command.
void do_cmd_inven();
void do_cmd_equip();

void do_cmd_wield();
void do_cmd_takeoff();
void do_cmd_drop();
void do_cmd_destroy();
void do_cmd_observe();
void do_cmd_inscribe();
void do_cmd_uninscribe();
void do_cmd_refill();

}  // namespace tolvern
