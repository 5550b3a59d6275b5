// The pool of the level's objects: taking and freeing slots, and linking them into piles and loads.
#pragma once

#include "model/object_list.hpp"

namespace tolvern {

// A free slot, for the caller to fill; 0 when the pool is full.
int o_pop();

// Puts a copy on top of a grid's pile, without redrawing it. Returns its index, or 0 when the pool is full.
int add_to_pile(const object_type& object, int y, int x);

// Puts a copy into a monster's load. Returns its index, or 0 when the pool is full.
int add_to_load(const object_type& object, int m_idx);

// Unlinks an object from its pile or load, and keeps the record.
void excise_object_idx(int o_idx);

void delete_object_idx(int o_idx);

// Deletes the whole pile on a grid.
void delete_object(int y, int x);

// Deletes at least `size` objects, the least missed first, and then closes the holes in the pool.
// Indices change.
void compact_objects(int size);

// Empties the pool at the end of a level.
void wipe_o_list();

// Lets the fixed artifact that this is, if any, be made again.
void release_artifact(const object_type& object);

}  // namespace tolvern
