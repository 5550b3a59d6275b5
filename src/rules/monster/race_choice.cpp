/*
 * Draws a race by weight in stages: the filter turns `prob1` into `prob2`, each draw turns `prob2`
 * into `prob3` for its level, and `prob3` picks the entry. Filter and weights are shared state, so
 * a `RaceFilter` governs the draws until its destructor lifts it.
 */
#include "rules/monster/race_choice.hpp"

#include <algorithm>
#include <utility>

#include "base/random.hpp"
#include "model/allocation.hpp"
#include "model/grid.hpp"

namespace tolvern {
namespace {

// The filter in force; an empty one accepts every race.
RaceFilter::Test get_mon_num_hook;

int boosted_level(int level) {
    if (level <= 0) return level;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // From level 30 a hit adds min(9, 5) = 5, from level 4 it adds 3.
        if (one_in(35)) level += std::min(level / 4 + 2, 5);
    }
    return level;
}

// Sets `prob3` of the entries down to `level`, and returns the sum.
int weigh_races(int level) {
    int total = 0;
    for (alloc_entry& entry : alloc_race_table) {
        // Needs a table sorted by level. Deeper entries keep an old `prob3`, which no draw
        // reaches.
        if (entry.level > level) break;

        const bool town_race_in_dungeon = level > 0 && entry.level == 0;
        entry.prob3 = !town_race_in_dungeon && race_is_available(r_info[entry.index]) ? entry.prob2 : 0;
        total += entry.prob3;
    }
    return total;
}

const alloc_entry* draw_entry(int total) {
    const alloc_entry* entry = alloc_race_table.data();
    // With weights 3, 0 and 5, a roll of 4 passes the first two entries and stops at the third.
    for (int value = Rand_div(total); value >= entry->prob3; ++entry) value -= entry->prob3;
    return entry;
}

const alloc_entry* draw_deeper_entry(const alloc_entry* pick, int total) {
    const alloc_entry* rival = draw_entry(total);
    return rival->level < pick->level ? pick : rival;
}

}  // namespace

bool race_is_available(const monster_race& race) {
    if (is_unique(race) && race.cur_num >= race.max_num) return false;
    return !(race.flags1 & MON_F1_FORCE_DEPTH) || race.level <= dun_level;
}

int get_mon_num(int level) {
    const int total = weigh_races(boosted_level(level));
    if (total <= 0) return 0;

    const alloc_entry* pick = draw_entry(total);
    // One roll settles both: 40 in 100 draw once, 50 keep the deeper of two, 10 the deepest of
    // three.
    const int luck = Rand_div(100);
    if (luck < 60) pick = draw_deeper_entry(pick, total);
    if (luck < 10) pick = draw_deeper_entry(pick, total);
    return pick->index;
}

RaceFilter::RaceFilter(Test accepts) {
    get_mon_num_hook = std::move(accepts);
    get_mon_num_prep();
}

RaceFilter::~RaceFilter() {
    get_mon_num_hook = nullptr;
    get_mon_num_prep();
}

void get_mon_num_prep() {
    for (alloc_entry& entry : alloc_race_table) {
        entry.prob2 = !get_mon_num_hook || get_mon_num_hook(r_info[entry.index]) ? entry.prob1 : 0;
    }
}

}  // namespace tolvern
