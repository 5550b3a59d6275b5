// For tests of the character's numbers: stats and equipment with exactly the values that the test names.
#pragma once

#include <stdexcept>

#include "model/inventory.hpp"
#include "model/player.hpp"
#include "rules/object/flags.hpp"
#include "support/scene.hpp"

namespace tolvern {

// Gives every stat this value, with no adjustment for race or class. The scene needs a refresh afterwards.
inline void set_all_stats(int value) {
    p_ptr->maximize = false;
    p_ptr->stat_max.fill(value);
    p_ptr->stat_cur.fill(value);
}

inline void set_stat(int stat, int value) {
    p_ptr->stat_max[stat] = p_ptr->stat_cur[stat] = value;
}

struct Gear {
    int tval = TVAL_RING;
    int weight = 0;
    int ac = 0;
    int to_h = 0;
    int to_d = 0;
    int to_a = 0;
    int pval = 0;
    ObjectFlags flags{};
    bool known = true;
};

// An object of the first plain kind of its class.
inline object_type make_gear(const Gear& gear) {
    for (const object_kind& kind : k_info) {
        if (kind.tval != gear.tval || (kind.flags1 | kind.flags2) != 0) continue;
        if ((kind.flags3 & ~(OBJ_F3_SHOW_MODS | OBJ_F3_HIDE_TYPE | OBJ_F3_IGNORE_ELEMENTS)) != 0) continue;
        object_type object = Scene::make(kind.tval, kind.sval);
        object.weight = gear.weight;
        object.ac = gear.ac;
        object.to_h = gear.to_h;
        object.to_d = gear.to_d;
        object.to_a = gear.to_a;
        object.pval = gear.pval;
        object.ident = gear.known ? IDENT_KNOWN | IDENT_FULLY : 0;
        add_own_flags(object, gear.flags);
        return object;
    }
    throw std::invalid_argument{"the class has no plain kind"};
}

// A weapon or missile of `tval` that rolls a certain 3 (3d1). A `sure_critical` one is so heavy and sure
// that it always lands the greatest critical hit; any other is too clumsy ever to land one.
inline object_type rolls_three(int tval, bool sure_critical, int to_d = 0, u32b brand = 0) {
    object_type object = make_gear({.tval = tval,
                                    .weight = sure_critical ? 1000 : 1,
                                    .to_h = sure_critical ? 1000 : -100,
                                    .to_d = to_d,
                                    .flags = {.flags1 = brand}});
    object.dd = 3;
    object.ds = 1;
    return object;
}

inline void take_everything_away() {
    inventory = {};
    inven_cnt = equip_cnt = 0;
    total_weight = 0;
}

}  // namespace tolvern
