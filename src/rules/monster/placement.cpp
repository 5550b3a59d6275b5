/*
 * Creates monsters and gives them a grid, a slot and rolled attributes. The ways in lead to
 * place_monster_one, which checks the grid and the race's limits, takes a slot from the pool and
 * fills it; groups and escorts repeat that call around a first member, while a horde summons the
 * rest. Races are drawn with get_mon_num, where 0 means that none was found. The live counts
 * raised here have to match what the pool takes off again.
 */
#include "rules/monster/placement.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "base/random.hpp"
#include "base/scoped.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/options.hpp"
#include "model/quest.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/monster/enemies.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/race_choice.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/monster/visibility.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int MONSTER_GROUP_MAX = 32;
constexpr int ESCORT_TRIES = 50;
constexpr int HORDE_LEADER_DRAWS = 999;
constexpr int FREE_GRID_TRIES = 5000;

constexpr int S16B_MAX = std::numeric_limits<s16b>::max();

// No more of a quest's monsters are alive than remain to be killed.
bool quest_has_room_for(int r_idx) {
    const monster_race& race = r_info[r_idx];
    if (!(race.flags1 & MON_F1_QUESTOR)) return true;

    const quest* goal = quest_for_race(r_idx);
    // With 10 wanted and 4 already killed, a new one is let in only while fewer than 6 are alive.
    return !goal || race.cur_num < goal->max_num - goal->cur_num;
}

void add_to_level_feeling(const monster_race& race) {
    const int out_of_depth = race.level - dun_level;
    // On level 20 a race of level 30 adds 10 to the rating, or 20 if it is unique.
    if (out_of_depth > 0) {
        rating += is_unique(race) ? 2 * out_of_depth : out_of_depth;
        if (cheat_hear)
            msg_format(is_unique(race) ? "Deep Unique (%s)." : "Deep Monster (%s).", race_name(race));
    } else if (is_unique(race) && cheat_hear) {
        msg_format("Unique (%s).", race_name(race));
    }
}

int roll_sleep(const monster_race& race) {
    // A race with `sleep` 10 gets 21 to 120; one with 0 starts awake even when `slp` is set.
    if (race.sleep == 0) return 0;
    return std::min(2 * race.sleep + randint1(10 * race.sleep), S16B_MAX);
}

// The dice are rolled one by one, because the largest sums would wrap in `damroll`.
int roll_hit_points(const monster_race& race) {
    const bool maximal = race.flags1 & MON_F1_FORCE_MAXHP;
    int hit_points = 0;
    for (int die = 0; die < race.hdice; ++die) hit_points += maximal ? race.hside : randint1(race.hside);
    // A race without hit dice still gets 1 hit point, and the sum is kept within 16 bits.
    return std::clamp(hit_points, 1, S16B_MAX);
}

int roll_speed(const monster_race& race) {
    // Uniques get no random spread; others vary by a tenth of their speed's energy either way.
    const int spread = is_unique(race) ? 0 : energy_for_speed(race.speed) / 10;
    return std::min(race.speed + rand_between(-spread, spread), MONSTER_SPEED_MAX);
}

monster_type roll_monster(Grid at, int r_idx, bool slp, bool charm) {
    const monster_race& race = r_info[r_idx];
    monster_type monster;
    monster.r_idx = r_idx;
    monster.fy = at.y;
    monster.fx = at.x;
    if (charm) monster.smart = SMART_PET;
    if (slp) monster.csleep = roll_sleep(race);
    monster.hp = monster.maxhp = roll_hit_points(race);
    monster.mspeed = roll_speed(race);
    // Random starting energy keeps monsters placed together from acting in step.
    monster.energy = Rand_div(ENERGY_TO_ACT);
    return monster;
}

// Groups are smaller above the race's own depth and larger below it.
int roll_group_size(const monster_race& race) {
    const int size = randint1(13);
    int extra = 0;
    // A level 30 race on level 20 loses 1 to 10 from its roll of 1 to 13, and the clamp below
    // keeps at least the first member.
    if (race.level > dun_level) extra = -randint1(race.level - dun_level);
    if (race.level < dun_level) extra = randint1(dun_level - race.level);
    return std::clamp(size + std::min(extra, 12), 1, MONSTER_GROUP_MAX);
}

// Spreads a group outwards from its first member at (y, x). It adds nothing to the level feeling.
void place_monster_group(int y, int x, int r_idx, bool slp, bool charm) {
    const std::size_t total = roll_group_size(r_info[r_idx]);
    // Each placement below may raise `rating`; the guard puts the old value back on either way
    // out.
    const Scoped feeling_unchanged{rating, rating};

    std::vector<Grid> members{{y, x}};
    // Walks the list while it grows, so the earliest members are surrounded first. It goes by
    // index because `push_back` may move the vector's elements. When no listed member has a usable
    // neighbour left, the group stays short of `total`.
    for (std::size_t next = 0; next < members.size(); ++next) {
        for (const Grid grid : adjacent_grids(members[next].y, members[next].x)) {
            if (members.size() >= total) return;
            if (place_monster_one(grid.y, grid.x, r_idx, slp, charm)) members.push_back(grid);
        }
    }
}

// Escorts are the leader's lesser kin.
bool place_monster_okay(const monster_race& escort, const monster_race& leader) {
    return escort.d_char == leader.d_char && escort.level <= leader.level && !is_unique(escort) &&
           &escort != &leader;
}

int draw_escort(const monster_race& leader) {
    // The filter has to live until the draw is done, so it is a named local.
    const RaceFilter filter{[&](const monster_race& race) { return place_monster_okay(race, leader); }};
    return get_mon_num(leader.level);
}

void place_escorts(int y, int x, const monster_race& leader, bool slp, bool charm) {
    for (int attempt = 0; attempt < ESCORT_TRIES; ++attempt) {
        const Grid grid = scatter(y, x, 3);
        if (!is_empty_grid(grid.y, grid.x)) continue;

        const int escort = draw_escort(leader);
        // No race fits this leader, and further tries would draw from the same choice.
        if (escort == 0) return;

        place_monster_one(grid.y, grid.x, escort, slp, charm);
        if ((r_info[escort].flags1 & MON_F1_FRIENDS) || (leader.flags1 & MON_F1_ESCORTS)) {
            place_monster_group(grid.y, grid.x, escort, slp, charm);
        }
    }
}

int draw_horde_leader() {
    for (int draw = 0; draw < HORDE_LEADER_DRAWS; ++draw) {
        const int r_idx = get_mon_num(monster_level);
        // A 0 is handed back at once, as is the first race that is no unique; `place_monster_one`
        // turns the 0 into a failure.
        if (r_idx == 0 || !is_unique(r_info[r_idx])) return r_idx;
    }
    return 0;
}

std::optional<Grid> find_distant_floor(int dis) {
    for (int attempt = 0; attempt < FREE_GRID_TRIES; ++attempt) {
        const int y = Rand_div(cur_hgt);
        const int x = Rand_div(cur_wid);
        if (is_bare_floor(y, x) && distance(y, x, py, px) > dis) return Grid{y, x};
    }
    return std::nullopt;
}

}  // namespace

bool monster_can_appear(int y, int x) {
    // The bounds test has to come first, because the later ones index the map.
    return in_bounds(y, x) && is_empty_grid(y, x) && cave[y][x].feat != TERRAIN_GLYPH &&
           cave[y][x].feat != TERRAIN_EXPLOSIVE_RUNE;
}

bool place_monster_one(int y, int x, int r_idx, bool slp, bool charm) {
    monster_race& race = r_info[r_idx];
    if (!monster_can_appear(y, x) || r_idx == 0 || race.name == 0) return false;
    if (!race_is_available(race) || !quest_has_room_for(r_idx)) return false;

    add_to_level_feeling(race);

    const int m_idx = m_pop();
    // With the pool full the index is 0, which leaves the grid empty as it was.
    cave[y][x].m_idx = hack_m_idx_ii = m_idx;
    if (m_idx == 0) return false;

    monster_type& monster = m_list[m_idx] = roll_monster({y, x}, r_idx, slp, charm);
    if (race.flags1 & MON_F1_FORCE_SLEEP) {
        monster.mflag |= MFLAG_HOLD_SPELLS;
        repair_monsters = true;
    }
    if (m_idx < hack_m_idx) monster.mflag |= MFLAG_SKIP_ONCE;
    if (charm) forget_pet_roster();
    update_mon(m_idx, true);

    // `delete_monster_idx` takes this count and `num_repro` down again, so they are raised only
    // once the monster is in place.
    ++race.cur_num;
    if (race.flags2 & MON_F2_MULTIPLY) ++num_repro;
    if (race.flags1 & MON_F1_ATTR_MULTI) shimmer_monsters = true;
    return true;
}

bool place_monster_aux(int y, int x, int r_idx, bool slp, bool grp, bool charm) {
    if (!place_monster_one(y, x, r_idx, slp, charm)) return false;

    const monster_race& race = r_info[r_idx];
    if (grp && (race.flags1 & MON_F1_FRIENDS)) place_monster_group(y, x, r_idx, slp, charm);
    if (grp && (race.flags1 & MON_F1_ESCORT)) place_escorts(y, x, race, slp, charm);
    return true;
}

bool place_monster(int y, int x, bool slp, bool grp) {
    return place_monster_aux(y, x, get_mon_num(monster_level), slp, grp, /*charm=*/false);
}

bool alloc_horde(int y, int x) {
    const int leader = draw_horde_leader();
    if (!place_monster_one(y, x, leader, /*slp=*/false, /*charm=*/false)) return false;

    // The kin summons below go by this symbol, so it is set first.
    summon_kin_type = r_info[leader].d_char;
    for (int calls = rand_between(6, 15); calls > 0; --calls) summon_specific(y, x, dun_level, SUMMON_KIN);
    return true;
}

bool alloc_monster(int dis, bool slp) {
    const std::optional<Grid> grid = find_distant_floor(dis);
    if (!grid) {
        if (cheat_xtra || cheat_hear) msg_print("Warning! Could not allocate a new monster. Small level?");
        return false;
    }
    // On level 50 the roll is 50 or less once in 100 times, and then a horde comes; its leader is
    // awake whatever `slp` says.
    if (randint1(5000) > dun_level) return place_monster(grid->y, grid->x, slp, /*grp=*/true);

    if (!alloc_horde(grid->y, grid->x)) return false;
    if (cheat_hear) msg_print("Monster horde.");
    return true;
}

}  // namespace tolvern
