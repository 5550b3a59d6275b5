/*
 * Recounts the level and the pack from their tables and compares the result with the stored links
 * and counts. world_faults hands one Faults through four passes, which read the global state
 * without changing it and add a line for each mismatch, so one fault does not hide the next. The
 * link between a grid and its monster is tested from both ends, and objects are followed from the
 * grids and monsters that hold them.
 */
#include "support/world_check.hpp"

#include <array>
#include <string_view>

#include "base/format.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/object_list.hpp"
#include "model/target.hpp"
#include "model/viewport.hpp"

namespace tolvern {
namespace {

class Faults {
public:
    // Hands the condition back, so that a caller can skip tests which rest on the one that failed.
    // The arguments are evaluated even when it holds, so they must be readable in either case.
    template <typename... Args>
    bool require(bool holds, std::string_view fmt, const Args&... args) {
        if (!holds) lines.push_back(format(fmt, args...));
        return holds;
    }

    void require_count(std::string_view name, int stored, int actual) {
        require(stored == actual, "%s is %d, not %d", name, stored, actual);
    }

    std::vector<std::string> lines;
};

// The range is tested before m_list is read, so any number found in a grid may be passed. A slot
// within the range can still be free, with r_idx 0.
bool is_live_monster(int m_idx) {
    return m_idx > 0 && m_idx < m_max && m_list[m_idx].r_idx != 0;
}

void check_grids(Faults& faults) {
    for (const auto [y, x] : level_grids()) {
        const cave_type& grid = cave[y][x];
        // Inside the bounds any feature but TERRAIN_NOTHING will do; outside them the grid must be
        // permanent and solid.
        const bool sound =
            in_bounds(y, x) ? grid.feat != TERRAIN_NOTHING : grid.feat == TERRAIN_PERMANENT_SOLID;
        faults.require(sound, "grid (%d, %d) has feature %d", y, x, grid.feat);
        faults.require(!(grid.info & (GRID_TEMP | GRID_VIEW_DIRECT)), "grid (%d, %d) keeps a scratch mark", y,
                       x);
        if (grid.m_idx == 0) continue;
        faults.require(
            is_live_monster(grid.m_idx) && m_list[grid.m_idx].fy == y && m_list[grid.m_idx].fx == x,
            "grid (%d, %d) names monster %d, which is not there", y, x, grid.m_idx);
    }
    // The position is tested first because it is the index into cave on the next line.
    if (faults.require(in_bounds(py, px), "the player is outside the border, at (%d, %d)", py, px)) {
        faults.require(cave[py][px].m_idx == 0, "a monster shares the player's grid");
    }
}

void check_monsters(Faults& faults) {
    std::array<int, MAX_R_IDX> of_race{};
    int live = 0;
    int breeders = 0;
    // Goes through the whole table and not just up to m_max, so that a monster left beyond the
    // slots in use is found too.
    for (const monster_type& monster : m_list) {
        if (monster.r_idx == 0) continue;
        const int m_idx = monster_index(monster);
        faults.require(is_live_monster(m_idx), "monster %d lies outside the slots in use", m_idx);
        faults.require(in_bounds(monster.fy, monster.fx) && cave[monster.fy][monster.fx].m_idx == m_idx,
                       "monster %d is not on its grid (%d, %d)", m_idx, monster.fy, monster.fx);
        ++live;
        ++of_race[monster.r_idx];
        if (race_of(monster).flags2 & MON_F2_MULTIPLY) ++breeders;
    }
    faults.require_count("m_cnt", m_cnt, live);
    faults.require_count("num_repro", num_repro, breeders);

    // Starts at 1 because r_idx 0 marks a free slot.
    for (int r_idx = 1; r_idx < MAX_R_IDX; ++r_idx) {
        const monster_race& race = r_info[r_idx];
        // The count is a byte, which a great crowd of one race overruns.
        faults.require(race.cur_num == of_race[r_idx] || of_race[r_idx] > 255, "race %d counts %d, not %d",
                       r_idx, race.cur_num, of_race[r_idx]);
        faults.require(!is_unique(race) || of_race[r_idx] <= 1, "unique %d is there twice", r_idx);
    }
    faults.require(health_who == 0 || is_live_monster(health_who), "the health bar follows a dead monster");
    // Zero and negative values pass, since just the positive ones are taken as monster numbers.
    faults.require(target_who <= 0 || is_live_monster(target_who), "the target is a dead monster");
}

// Every object of the pool is in exactly one chain, and knows which.
void check_objects(Faults& faults) {
    // Marks the objects that some chain has reached, for the search for lost ones at the end.
    std::array<bool, MAX_O_IDX> chained{};
    const auto walk = [&](int o_idx, auto belongs) {
        for (; o_idx != 0; o_idx = o_list[o_idx].next_o_idx) {
            const bool live = o_idx > 0 && o_idx < o_max && o_list[o_idx].k_idx != 0;
            if (!faults.require(live, "a chain leads to the free slot %d", o_idx)) return;
            // Stopping at an object already seen also ends the walk of a chain that loops back on
            // itself.
            if (!faults.require(!chained[o_idx], "object %d is reached twice", o_idx)) return;
            chained[o_idx] = true;
            faults.require(belongs(o_list[o_idx]), "object %d is in the wrong chain", o_idx);
        }
    };
    for (const Grid grid : level_grids()) {
        walk(cave_at(grid).o_idx, [grid](const object_type& object) {
            return object.held_m_idx == 0 && Grid{object.iy, object.ix} == grid;
        });
    }
    for (const monster_type& monster : live_monsters()) {
        walk(monster.hold_o_idx,
             [&monster](const object_type& object) { return object.held_m_idx == monster_index(monster); });
    }

    int live = 0;
    for (const object_type& object : OccupiedRecords{o_list}) {
        // This must follow both rounds of walks: an object carried by a monster has no mark until
        // the second.
        faults.require(chained[o_idx_of(object)], "object %d is in no chain", o_idx_of(object));
        faults.require(object.number > 0, "object %d is an empty stack", o_idx_of(object));
        ++live;
    }
    faults.require_count("o_cnt", o_cnt, live);
}

void check_inventory(Faults& faults) {
    int packed = 0;
    int worn = 0;
    int weight = 0;
    for (const object_type& object : carried_items()) {
        const int slot = slot_of(object);
        faults.require(object.number > 0, "slot %d holds an empty stack", slot);
        // Until a gap appears, the number of items met so far equals the next slot. With slots 0,
        // 1 and 3 filled, packed is 2 on reaching slot 3. This needs the items in rising order of
        // slot.
        faults.require(slot >= INVEN_PACK || slot == packed, "the pack has a gap before slot %d", slot);
        ++(slot < INVEN_WIELD ? packed : worn);
        weight += stack_weight(object);
    }
    faults.require_count("inven_cnt", inven_cnt, packed);
    faults.require_count("equip_cnt", equip_cnt, worn);
    faults.require_count("total_weight", total_weight, weight);
}

}  // namespace

std::vector<std::string> world_faults() {
    Faults faults;
    check_grids(faults);
    check_monsters(faults);
    check_objects(faults);
    check_inventory(faults);
    return faults.lines;
}

}  // namespace tolvern
