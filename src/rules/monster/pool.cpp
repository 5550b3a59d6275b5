/*
 * Hands out and takes back slots of m_list, and keeps what refers to a slot in step: the map, held
 * objects, the target and the health bar. Slot 0 stands for no monster, live ones lie below m_max,
 * and a free slot has an r_idx of 0. Deletion leaves holes until m_pop reuses them or
 * compact_monsters closes them.
 */
#include "rules/monster/pool.hpp"

#include <utility>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object.hpp"
#include "model/object_list.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/target.hpp"
#include "model/viewport.hpp"
#include "rules/display/map.hpp"
#include "rules/display/viewport.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/monster/visibility.hpp"
#include "rules/object/drop.hpp"
#include "rules/object/pool.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Quest monsters are safe from compaction for this many passes.
constexpr int QUEST_SAFE_PASSES = 1000;

void vacate(int m_idx) {
    m_list[m_idx] = {};
    // The count lets a holder of the old index notice that the slot was emptied, even if it has
    // been filled again.
    ++m_vacated[m_idx];
}

// Moves the monster of slot `from` into the free slot `to`.
void compact_monsters_aux(int from, int to) {
    if (from == to) return;

    const monster_type& monster = m_list[from];
    cave_at(grid_of(monster)).m_idx = to;
    for (object_type& object : objects_held_by(monster)) object.held_m_idx = to;
    if (target_who == from) target_who = to;
    if (health_who == from) health_track(to);

    // `monster` refers to the old slot, so the copy comes before `vacate` clears it.
    m_list[to] = monster;
    vacate(from);
}

// Each pass reaches deeper races and nearer monsters than the one before.
bool survives_compaction(const monster_type& monster, int pass) {
    const monster_race& race = race_of(monster);
    // Pass 1 considers only races up to level 5 at least 95 grids away; pass 20 those up to level
    // 100 at any distance.
    if (race.level > 5 * pass || monster.cdis < 5 * (20 - pass)) return true;

    int chance = 90;
    if ((race.flags1 & MON_F1_QUESTOR) && pass < QUEST_SAFE_PASSES) chance = 100;
    if (is_unique(race)) chance = 99;
    return percent_chance(chance);
}

// Tells the occupant of a grid where it now stands. A negative index is the player.
void settle_occupant(int y, int x) {
    const int m_idx = cave[y][x].m_idx;
    if (m_idx > 0) {
        m_list[m_idx].fy = y;
        m_list[m_idx].fx = x;
        update_mon(m_idx, true);
    } else if (m_idx < 0) {
        py = y;
        px = x;
        verify_panel();
        p_ptr->update |= UPDATE_VIEW | UPDATE_LITE | UPDATE_FLOW | UPDATE_MONSTERS_FULL;
        p_ptr->window |= WINDOW_OVERHEAD;
    }
}

}  // namespace

int m_pop() {
    // The caller has to set `r_idx`, or the slot will still count as free.
    if (m_max < MAX_M_IDX) {
        ++m_cnt;
        return m_max++;
    }
    for (int m_idx = 1; m_idx < m_max; ++m_idx) {
        if (m_list[m_idx].r_idx != 0) continue;
        ++m_cnt;
        return m_idx;
    }
    if (character_dungeon) msg_print("Too many monsters!");
    return 0;
}

void delete_monster_idx(int m_idx) {
    const monster_type& monster = m_list[m_idx];
    const Grid at = grid_of(monster);

    monster_race& race = race_of(monster);
    --race.cur_num;
    if (race.flags2 & MON_F2_MULTIPLY) --num_repro;

    if (target_who == m_idx) target_who = TARGET_NONE;
    if (health_who == m_idx) health_track(0);
    cave_at(at).m_idx = 0;
    for (object_type& object : objects_held_by(monster)) delete_object_idx(o_idx_of(object));

    vacate(m_idx);
    --m_cnt;
    lite_spot(at.y, at.x);
}

void delete_monster(int y, int x) {
    if (in_bounds(y, x) && cave[y][x].m_idx != 0) delete_monster_idx(cave[y][x].m_idx);
}

void compact_monsters(int size) {
    if (size != 0) msg_print("Compacting monsters...");

    int deleted = 0;
    // A pass runs through to its end, so more than `size` may go. With a `size` of 0 only the
    // holes are closed.
    for (int pass = 1; deleted < size && m_cnt > 0; ++pass) {
        for (const monster_type& monster : live_monsters()) {
            if (survives_compaction(monster, pass)) continue;
            delete_monster_idx(monster_index(monster));
            ++deleted;
        }
    }

    // Going down, the slots above `m_idx` are all in use, so the last one can fill the hole. With
    // 2 and 4 free of 1 to 5, 5 moves to 4, then 4 to 2, and `m_max` falls from 6 to 4.
    for (int m_idx = m_max - 1; m_idx >= 1; --m_idx) {
        if (m_list[m_idx].r_idx != 0) continue;
        compact_monsters_aux(m_max - 1, m_idx);
        --m_max;
    }
}

void wipe_m_list() {
    for (const monster_type& monster : live_monsters()) {
        --race_of(monster).cur_num;
        cave_at(grid_of(monster)).m_idx = 0;
        vacate(monster_index(monster));
    }
    m_max = 1;
    m_cnt = 0;
    num_repro = 0;
    target_who = TARGET_NONE;
    health_track(0);
}

void monster_drop_carried_objects(monster_type& monster) {
    // The object is copied before its slot is freed; the loop relies on that deletion to move
    // `hold_o_idx` on.
    while (monster.hold_o_idx != 0) {
        object_type dropped = o_list[monster.hold_o_idx];
        dropped.held_m_idx = 0;
        delete_object_idx(monster.hold_o_idx);
        drop_near(dropped, NEVER_BREAKS, monster.fy, monster.fx);
    }
}

void monster_swap(int y1, int x1, int y2, int x2) {
    // Either grid may be empty or hold the player. The indices are swapped first because
    // `settle_occupant` reads them.
    std::swap(cave[y1][x1].m_idx, cave[y2][x2].m_idx);
    settle_occupant(y2, x2);
    settle_occupant(y1, x1);
    lite_spot(y1, x1);
    lite_spot(y2, x2);
}

}  // namespace tolvern
