/*
 * Draws kinds by weight in two stages. `get_obj_num_prep` turns each entry's `prob1` into `prob2`
 * by the hook, and that result stays until the next call. `get_obj_num` then turns `prob2` into
 * `prob3` for one depth and draws from those.
 */
#include "rules/object/kinds.hpp"

#include "base/random.hpp"
#include "model/allocation.hpp"
#include "model/grid.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Sets `prob3` of the entries that are shallow enough, and returns their sum.
int weigh_kinds(int level) {
    int total = 0;
    for (alloc_entry& entry : alloc_kind_table) {
        // Relies on a table sorted from shallow to deep. Deeper entries keep an old `prob3`, but a
        // roll below the returned sum stops before them.
        if (entry.level > level) break;
        entry.prob3 = opening_chest && k_info[entry.index].tval == TVAL_CHEST ? 0 : entry.prob2;
        total += entry.prob3;
    }
    return total;
}

const alloc_entry& draw_entry(int total) {
    int roll = Rand_div(total);
    const alloc_entry* entry = alloc_kind_table.data();
    // With weights 3, 0 and 5, a roll of 4 passes the first entry as 1, passes the second, and
    // stops at the third. A weight of 0 can't be chosen.
    for (; roll >= entry->prob3; ++entry) roll -= entry->prob3;
    return *entry;
}

}  // namespace

void get_obj_num_prep() {
    for (alloc_entry& entry : alloc_kind_table) {
        entry.prob2 = !get_obj_num_hook || get_obj_num_hook(entry.index) ? entry.prob1 : 0;
    }
}

int get_obj_num(int level) {
    // Now and then a kind comes from far below.
    if (level > 0 && one_in(12)) level = 1 + level * (DUN_LEVEL_MAX + 1) / randint1(DUN_LEVEL_MAX + 1);

    const int total = weigh_kinds(level);
    // The hook or the depth may leave nothing, and a draw needs a positive total.
    if (total <= 0) return 0;

    // Often the deepest of two or three draws is taken.
    const alloc_entry* best = &draw_entry(total);
    const int luck = Rand_div(100);
    // Of 100 values of `luck`, 40 give one draw, 50 give two and 10 give three.
    for (const int chance : {60, 10}) {
        if (luck >= chance) break;
        const alloc_entry& other = draw_entry(total);
        if (other.level >= best->level) best = &other;
    }
    return best->index;
}

int find_kind(int tval, int sval) {
    for (int k_idx = 1; k_idx < MAX_K_IDX; ++k_idx) {
        if (k_info[k_idx].tval == tval && k_info[k_idx].sval == sval) return k_idx;
    }
    return 0;
}

int lookup_kind(int tval, int sval) {
    const int k_idx = find_kind(tval, sval);
    if (k_idx == 0) msg_format("No object (%d,%d)", tval, sval);
    return k_idx;
}

object_type object_prep(int k_idx) {
    const object_kind& kind = k_info[k_idx];
    object_type object{
        .k_idx = static_cast<s16b>(k_idx),
        .tval = kind.tval,
        .sval = kind.sval,
        .pval = kind.pval,
        .number = 1,
        .weight = kind.weight,
        .to_h = kind.to_h,
        .to_d = kind.to_d,
        .to_a = kind.to_a,
        .ac = kind.ac,
        .dd = kind.dd,
        .ds = kind.ds,
    };
    inherit_flaws(object, kind);
    return object;
}

}  // namespace tolvern
