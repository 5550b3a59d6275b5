// Calling up a powerful servant, of half as much again as the player's level. One time in three it comes
// as an enemy. Nothing is said when nothing comes.
#pragma once

namespace tolvern {

// Asked only when the servant obeys: whether it may bring its group.
using GroupRule = bool (*)();

void conjure_elemental(GroupRule brings_group);
void conjure_demon(GroupRule brings_group);
void conjure_undead(GroupRule brings_group);

}  // namespace tolvern
