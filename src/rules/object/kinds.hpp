// Finding a kind of object, by its numbers or by chance, and making a plain object of it.
#pragma once

#include "model/object.hpp"

namespace tolvern {

// While it is set, no chest is drawn.
inline bool opening_chest = false;

// The kinds that `get_obj_num` may draw; null allows all. It takes effect at `get_obj_num_prep`.
inline bool (*get_obj_num_hook)(int k_idx) = nullptr;

void get_obj_num_prep();

// A random kind for a depth; 0 when there is none.
int get_obj_num(int level);

// The kind with these numbers; 0 when there is none.
int find_kind(int tval, int sval);

// As `find_kind`, but a missing kind is reported.
int lookup_kind(int tval, int sval);

// One plain object of a kind.
object_type object_prep(int k_idx);

// An object is broken or cursed when its kind, artifact or ego type is.
template <typename Record>
void inherit_flaws(object_type& object, const Record& record) {
    if (record.cost <= 0) object.ident |= IDENT_BROKEN;
    if (record.flags3 & OBJ_F3_CURSED) object.ident |= IDENT_CURSED;
}

}  // namespace tolvern
