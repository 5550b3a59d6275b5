// The lists of what the character knows: artifacts, uniques, flavours, kills, mutations and pets.
#pragma once

namespace tolvern {

void do_cmd_knowledge();
void do_cmd_knowledge_pets();

}  // namespace tolvern
