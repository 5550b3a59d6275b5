// Tells what a map symbol stands for, and browses the recall of the known races drawn with it.
#pragma once

namespace tolvern {

void do_cmd_query_symbol();

}  // namespace tolvern
