// Putting new monsters on the map: one, a group, a leader with escorts, a horde. `slp` lets them start
// asleep, `grp` brings the race's usual company, `charm` makes pets. After a success `hack_m_idx_ii`
// names the slot that was filled last.
#pragma once

namespace tolvern {

// One monster; fails on a taken, blocked or warded grid and when the race's limits forbid another.
bool place_monster_one(int y, int x, int r_idx, bool slp, bool charm);

// One monster and, with `grp`, its group and escorts. True when the first was placed.
bool place_monster_aux(int y, int x, int r_idx, bool slp, bool grp, bool charm);

// A hostile race drawn for `monster_level`.
bool place_monster(int y, int x, bool slp, bool grp);

// A leader that is no unique, and 6 to 15 summons of its kin.
bool alloc_horde(int y, int x);

// A random monster, seldom a horde, on bare floor farther than `dis` from the player.
bool alloc_monster(int dis, bool slp);

// Whether a new monster may appear on the grid: open, unoccupied and free of runes.
bool monster_can_appear(int y, int x);

}  // namespace tolvern
