/*
 * Turns the level and rarity fields of `k_info` and `r_info` into weighted entries, one table for
 * objects and one for monsters, then sorts each by level. Both info tables must be loaded first.
 */
#include "data/allocation_tables.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/quit.hpp"
#include "model/allocation.hpp"
#include "model/monster_race.hpp"
#include "model/object_kind.hpp"

namespace tolvern {
namespace {

// A rarity of 0 means never, and makes no entry.
void add_entry(std::vector<alloc_entry>& table, int index, byte_hack level, int rarity) {
    if (rarity == 0) return;
    // Whole division: rarity 1 gives 100, rarity 3 gives 33, and a rarity above 100 gives an entry
    // of probability 0.
    const auto probability = static_cast<byte_hack>(100 / rarity);
    table.push_back({static_cast<s16b>(index), level, probability, probability, probability});
}

void order_by_level(std::vector<alloc_entry>& table, std::string_view no_town_complaint) {
    // Being stable, the sort keeps entries of equal level in index order.
    std::ranges::stable_sort(table, {}, &alloc_entry::level);
    // After sorting, a level 0 entry can only be in front, so one look is enough.
    if (table.empty() || table.front().level != 0) quit(no_town_complaint);
}

}  // namespace

void init_alloc() {
    alloc_kind_table.clear();
    for (int k_idx = 1; k_idx < MAX_K_IDX; ++k_idx) {
        const object_kind& kind = k_info[k_idx];
        for (int slot = 0; slot < KIND_ALLOCATIONS; ++slot) {
            add_entry(alloc_kind_table, k_idx, kind.locale[slot], kind.chance[slot]);
        }
    }
    order_by_level(alloc_kind_table, "No town objects!");

    alloc_race_table.clear();
    for (int r_idx = 1; r_idx < GHOST_R_IDX; ++r_idx) {
        add_entry(alloc_race_table, r_idx, r_info[r_idx].level, r_info[r_idx].rarity);
    }
    order_by_level(alloc_race_table, "No town monsters!");
}

}  // namespace tolvern
