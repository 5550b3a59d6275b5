// The debug command that shows all the fields of an item, and can reroll, tweak and resize it or
// compare it with what the dungeon makes. It works on a copy until the changes are accepted.
#pragma once

namespace tolvern {

void do_cmd_wiz_play();

}  // namespace tolvern
