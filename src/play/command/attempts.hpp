// Single attempts on a door, a wall, a trap or a chest next to the player. Each takes a turn, and
// returns whether it failed in a way that another try could mend.
#pragma once

namespace tolvern {

// The roll against a lock or a trap. Even the hardest yields two times in a hundred.
bool overcomes(int difficulty);

// Rolls against a lock and says how it went.
bool pick_lock(int difficulty);

// After a failure to disarm: whether the trap was at least not set off.
bool fumbles_safely();

// A Rogue learns twice as much from a trap as anyone else.
void reward_disarming(int difficulty);

bool do_cmd_open_aux(int y, int x);
bool do_cmd_close_aux(int y, int x);
bool do_cmd_tunnel_aux(int y, int x);

// These two may end in a step in direction `dir`, onto the grid.
bool do_cmd_bash_aux(int y, int x, int dir);
bool do_cmd_disarm_aux(int y, int x, int dir);

}  // namespace tolvern
