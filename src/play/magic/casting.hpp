// The commands that use spell books.
#pragma once

namespace tolvern {

void do_cmd_browse();
void do_cmd_study();
void do_cmd_cast();

}  // namespace tolvern
