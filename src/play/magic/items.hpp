// The commands that use up a magical item or one of its charges.
#pragma once

namespace tolvern {

void do_cmd_eat_food();
void do_cmd_quaff_potion();
void do_cmd_read_scroll();
void do_cmd_use_staff();
void do_cmd_aim_wand();
void do_cmd_zap_rod();

}  // namespace tolvern
