// Handing out, freeing and packing the slots of the monster pool.
#pragma once

#include "model/monster.hpp"

namespace tolvern {

// The game loop thins the pool by `M_LIST_COMPACT_SIZE` monsters when fewer than
// `M_LIST_COMPACT_SLACK` slots are free, and packs it when it has more holes than that.
inline constexpr int M_LIST_COMPACT_SIZE = 64;
inline constexpr int M_LIST_COMPACT_SLACK = 32;

// Takes a free slot and counts it as live; 0 when the pool is full.
int m_pop();

// Removes a live monster. What it carries vanishes with it.
void delete_monster_idx(int m_idx);

// Removes the monster on an interior grid, if there is one.
void delete_monster(int y, int x);

// Deletes at least `size` monsters, the weak and distant first, then fills the holes from the top.
// Only the target and the health bar follow a monster to its new slot.
void compact_monsters(int size);

// Empties the pool between levels. The objects that monsters carry are left to the object pool.
void wipe_m_list();

void monster_drop_carried_objects(monster_type& monster);

// Exchanges the occupants of two grids.
void monster_swap(int y1, int x1, int y2, int x2);

}  // namespace tolvern
