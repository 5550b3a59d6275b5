/*
 * Keeps the level's objects in one array, `o_list`, where index 0 means "none" and a zero `k_idx`
 * marks a free slot. Live records are threaded through `next_o_idx` into chains whose head sits on
 * a grid or a monster. `o_max` is one past the last slot in use and `o_cnt` counts live records,
 * so taking or wiping one must also adjust the count and the chain.
 */
#include "rules/object/pool.hpp"

#include <algorithm>
#include <utility>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/player.hpp"
#include "rules/display/map.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// The head of the chain that an object is in.
s16b& chain_head(const object_type& object) {
    return object.held_m_idx != 0 ? m_list[object.held_m_idx].hold_o_idx : cave[object.iy][object.ix].o_idx;
}

// The link that leads to an object; null when it is not in the chain it names.
s16b* link_to(int o_idx) {
    // Yields the address of the link itself, so the head and a link in mid-chain are mended by the
    // same assignment.
    s16b* link = &chain_head(o_list[o_idx]);
    while (*link != 0 && *link != o_idx) link = &o_list[*link].next_o_idx;
    return *link != 0 ? link : nullptr;
}

int add_to_chain(const object_type& object) {
    const int o_idx = o_pop();
    if (o_idx == 0) return 0;

    o_list[o_idx] = object;
    // The new record becomes the head: with head 7 and new index 12, record 12 points to 7 and the
    // head to 12.
    o_list[o_idx].next_o_idx = std::exchange(chain_head(object), o_idx);
    return o_idx;
}

// Each pass reaches deeper kinds, and nearer to the player, than the one before.
bool survives_compaction(const object_type& object, int pass) {
    constexpr int FIRST_PASS_FOR_ARTIFACTS = 1000;

    if (kind_of(object).level > 5 * pass) return true;

    Grid grid{object.iy, object.ix};
    if (object.held_m_idx != 0) {
        if (percent_chance(90)) return true;
        grid = {m_list[object.held_m_idx].fy, m_list[object.held_m_idx].fx};
    }
    // On pass 1 anything within 94 squares is spared; by pass 20 the limit is 0 and distance
    // protects nothing.
    if (distance(player_grid(), grid) < 5 * (20 - pass)) return true;

    return percent_chance(is_artifact(object) && pass < FIRST_PASS_FOR_ARTIFACTS ? 100 : 90);
}

void compact_objects_aux(int from, int to) {
    if (from == to) return;

    // The link is found first, since the search reads the record at `from`, which the next line
    // blanks.
    if (s16b* link = link_to(from)) *link = to;
    o_list[to] = std::exchange(o_list[from], {});
}

}  // namespace

int o_pop() {
    if (o_max < MAX_O_IDX) {
        ++o_cnt;
        return o_max++;
    }
    for (int o_idx = 1; o_idx < o_max; ++o_idx) {
        // A hole stays free until the caller sets `k_idx`, so it must be filled before the next
        // call.
        if (o_list[o_idx].k_idx != 0) continue;
        ++o_cnt;
        return o_idx;
    }
    if (character_dungeon) msg_print("Too many objects!");
    return 0;
}

int add_to_pile(const object_type& object, int y, int x) {
    object_type placed = object;
    placed.iy = y;
    placed.ix = x;
    placed.held_m_idx = 0;
    return add_to_chain(placed);
}

int add_to_load(const object_type& object, int m_idx) {
    object_type held = object;
    forget_place(held);
    held.marked = false;
    held.held_m_idx = m_idx;
    return add_to_chain(held);
}

void excise_object_idx(int o_idx) {
    if (s16b* link = link_to(o_idx)) *link = std::exchange(o_list[o_idx].next_o_idx, 0);
}

void delete_object_idx(int o_idx) {
    object_type& object = o_list[o_idx];
    if (object.k_idx == 0) return;

    // The grid or monster is read from the record, so unlinking and redrawing come before the
    // wipe.
    excise_object_idx(o_idx);
    if (object.held_m_idx == 0) lite_spot(object.iy, object.ix);
    object_wipe(object);
    --o_cnt;
}

void delete_object(int y, int x) {
    if (!in_bounds(y, x)) return;

    for (object_type& object : objects_at(y, x)) {
        object_wipe(object);
        --o_cnt;
    }
    cave[y][x].o_idx = 0;
    lite_spot(y, x);
}

void compact_objects(int size) {
    if (size != 0) {
        msg_print("Compacting objects...");
        p_ptr->redraw |= REDRAW_MAP;
        p_ptr->window |= WINDOW_OVERHEAD;
    }

    // With `size` 0 the target is the present count, so nothing is deleted and only the holes are
    // closed.
    const int target = std::max(o_cnt - size, 0);
    for (int pass = 1; o_cnt > target; ++pass) {
        for (const object_type& object : live_objects()) {
            if (!survives_compaction(object, pass)) delete_object_idx(o_idx_of(object));
        }
    }

    // Going down keeps the slots above filled. With `o_max` 6 and holes at 5 and 2, slot 5 is just
    // dropped, then record 4 moves into 2 and `o_max` ends at 4.
    for (int o_idx = o_max - 1; o_idx >= 1; --o_idx) {
        if (o_list[o_idx].k_idx == 0) compact_objects_aux(--o_max, o_idx);
    }
}

void wipe_o_list() {
    const bool preserving = !character_dungeon || p_ptr->preserve;
    for (object_type& object : live_objects()) {
        if (preserving && !is_known(object)) release_artifact(object);
        chain_head(object) = 0;
        object_wipe(object);
    }
    o_max = 1;
    o_cnt = 0;
}

void release_artifact(const object_type& object) {
    if (object.name1 != 0) a_info[object.name1].cur_num = 0;
}

}  // namespace tolvern
