/*
 * Keeps the table of quests, fills its later slots at random and answers what the current level's
 * quest asks for. The fixed quests must be in place before the random ones are drawn, because each
 * draw compares itself with the slots before it to avoid a repeated level or unique. Lookups go by
 * level through quest_on. The race flag set by mark_quest_race is borrowed: marked_race remembers
 * whose flag has to be cleared on the next call.
 */
#include "rules/dungeon/quests.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/monster_race.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/quest.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/plural.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr std::array<quest, QUEST_FIXED_COUNT> fixed_quests{{
    {.level = 98, .r_idx = 636, .max_num = 1},
    {.level = 99, .r_idx = 637, .max_num = 1},
    {.level = 100, .r_idx = 638, .max_num = 1},
}};

// Races are listed by depth and thin out toward the end, so drawing a band first spreads the quests.
struct RaceBand {
    int first;
    int last;
};

// Both ends of a band can be drawn. The last band spans the other nine, and the races of the fixed
// quests lie beyond it. A short band favours its races: one from 610 to 622 comes up about seven
// times as often as one from 146 to 251.
constexpr RaceBand race_bands[] = {{146, 251}, {252, 346}, {347, 458}, {459, 518}, {519, 559},
                                   {560, 584}, {585, 609}, {610, 622}, {623, 635}, {146, 635}};

constexpr std::string_view find_quest[] = {
    "You find the following inscription in the floor",
    "You see a message inscribed in the wall",
    "There is a sign saying",
    "Something is writen on the staircase",
    "You find a scroll with the following message",
};

constexpr int QUEST_MONSTERS_MAX = 20;
constexpr int QUEST_MONSTER_DISTANCE = 11;
constexpr int QUEST_DRAW_TRIES = 20000;
constexpr int QUEST_PLACE_TRIES = 20000;

const quest* quest_on(int level) {
    const auto quests = quests_in_use();
    // Filled slots never share a level, since draw_quest refuses one that is taken, so the first
    // match is the only one.
    const auto found = std::ranges::find(quests, level, &quest::level);
    return found == quests.end() ? nullptr : &*found;
}

// Whether a slot before `q_idx` has `value` in `field`.
bool is_taken(int q_idx, int quest::*field, int value) {
    return std::ranges::count(std::span{q_list}.first(q_idx), value, field) > 0;
}

// A candidate race for the slot, or 0. A quest lies above its race's own level, where a race that
// insists on its depth could never be placed.
int get_rnd_q_monster(int q_idx) {
    const RaceBand band = random_element(race_bands);
    const int r_idx = rand_between(band.first, band.last);
    const monster_race& race = r_info[r_idx];

    if (race.name == 0) return 0;
    if (race.flags1 & (MON_F1_FRIENDS | MON_F1_FORCE_DEPTH)) return 0;
    if (race.flags2 & MON_F2_MULTIPLY) return 0;
    // A unique can be asked for once, while other races may serve several quests on different
    // levels.
    if (is_unique(race) && is_taken(q_idx, &quest::r_idx, r_idx)) return 0;
    return r_idx;
}

int get_number_monster(int q_idx) {
    const quest& slot = q_list[q_idx];
    if (is_unique(r_info[slot.r_idx])) return 1;
    // At level 30 this draws 0 to 14 and adds 6, which gives 6 to 20 monsters. From level 33 on
    // the draw can exceed the cap and is cut to 20.
    return std::min(Rand_div(slot.level / 3 + 5) + 6, QUEST_MONSTERS_MAX);
}

bool draw_quest(int q_idx) {
    for (int tries = 0; tries < QUEST_DRAW_TRIES; ++tries) {
        const int r_idx = get_rnd_q_monster(q_idx);
        if (r_idx == 0) continue;

        const int native_level = r_info[r_idx].level;
        // The quest lies at least two levels above the race's own. For a race of level 30 the draw
        // is 0 to 6, so the quest falls on levels 22 to 28. A race of level 2 gives 0 or -1, which
        // is rejected below.
        const int level = native_level - Rand_div(native_level / 6 + 2) - 2;
        if (level < 1 || level > DUN_LEVEL_MAX || is_taken(q_idx, &quest::level, level)) continue;

        q_list[q_idx] = {.level = level, .r_idx = r_idx};
        // The count comes second because get_number_monster reads the race and level from the slot
        // just filled.
        q_list[q_idx].max_num = get_number_monster(q_idx);
        return true;
    }
    return false;
}

}  // namespace

void initialise_quests() {
    q_list = {};
    std::ranges::copy(fixed_quests, q_list.begin());
}

void player_birth_quests() {
    for (int q_idx = QUEST_FIXED_COUNT; q_idx < MAX_Q_IDX; ++q_idx) {
        // Lowering MAX_Q_IDX to the failed slot also ends the loop, as its condition reads the new
        // value.
        if (!draw_quest(q_idx)) MAX_Q_IDX = q_idx;
    }
}

bool is_quest(int level, bool kill) {
    // Level 0 is answered without a search, as no quest is drawn for a level below 1.
    const quest* found = level == 0 ? nullptr : quest_on(level);
    if (!found) return false;
    const monster_race& race = r_info[found->r_idx];
    const bool dead_unique = is_unique(race) && race.max_num == 0;
    return kill || !dead_unique;
}

int get_quest_number() {
    const quest* found = quest_on(dun_level);
    // The slot number is a distance from the start of the table, so quest_on has to return a
    // pointer into q_list itself and not into a copy.
    return found ? static_cast<int>(found - q_list.data()) : 0;
}

int get_quest_monster() {
    const quest* found = quest_on(dun_level);
    return found ? found->r_idx : 0;
}

int get_max_monster() {
    const quest* found = quest_on(dun_level);
    return found ? found->max_num : 0;
}

int next_quest_level() {
    int level = p_ptr->max_dlv;
    while (level < DUN_LEVEL_MAX && !is_quest(level, false)) ++level;
    // The loop does not ask about DUN_LEVEL_MAX itself, and the minimum covers a max_dlv that is
    // already beyond it.
    return std::min(level, DUN_LEVEL_MAX);
}

bool is_deepest_level() {
    return dun_level >= DUN_LEVEL_MAX || (p_ptr->astral && dun_level == ASTRAL_DEEPEST_LEVEL);
}

void mark_quest_race() {
    // The old flag is cleared before the new level is looked at, so it goes even when that level
    // has no quest.
    if (marked_race != 0) r_info[marked_race].flags1 &= ~MON_F1_QUESTOR;
    marked_race = 0;
    if (!is_quest(dun_level, false)) return;

    monster_race& race = r_info[get_quest_monster()];
    // A race that has the flag already is not recorded in marked_race. Otherwise the next call
    // would strip a flag that was not given here.
    if (race.flags1 & MON_F1_QUESTOR) return;
    race.flags1 |= MON_F1_QUESTOR;
    marked_race = get_quest_monster();
}

bool put_quest_monster(int r_idx) {
    for (int tries = 0; tries < QUEST_PLACE_TRIES; ++tries) {
        const int y = Rand_div(CAVE_HGT);
        const int x = Rand_div(CAVE_WID);
        if (!is_bare_floor(y, x) || distance(y, x, py, px) < QUEST_MONSTER_DISTANCE) continue;

        if (cheat_xtra) msg_format("Monster at %d/%d.", x, y);
        // A refused placement uses up one try, and the next try draws a new grid. The monster is
        // placed awake and may bring its group.
        if (place_monster_aux(y, x, r_idx, /*slp=*/false, /*grp=*/true, /*charm=*/false)) return true;
    }
    return false;
}

void quest_discovery() {
    // Call this on a quest level only: without a quest both the race and the count come back as 0.
    const std::string_view name = race_name(r_info[get_quest_monster()]);
    const int count = get_max_monster();

    msg_print(random_element(find_quest));
    msg_flush();
    if (count == 1) {
        msg_format("Beware, this level is protected by %s!", name);
    } else {
        msg_format("Be warned, this level is guarded by %d %s!", count, plural_aux(name));
    }
}

void print_quest_message() {
    // The caller must know that there is a quest here, because slot 0 would otherwise supply the
    // text of another level's quest.
    const quest& current = q_list[get_quest_number()];
    const std::string_view name = race_name(r_info[current.r_idx]);
    const int left = current.max_num - current.cur_num;

    // A quest for a single monster, as for any unique drawn at random, names it without a number.
    // A quest for 6 with 5 killed takes the next branch and avoids the plural.
    if (current.max_num == 1) {
        msg_format("You still have to kill %s.", name);
    } else if (left <= 1) {
        msg_format("You still have to kill 1 %s.", name);
    } else {
        msg_format("You still have to kill %d %s.", left, plural_aux(name));
    }
}

}  // namespace tolvern
