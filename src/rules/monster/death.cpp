/*
 * Works out what follows when a monster dies: its belongings fall, a special reaction may come,
 * then quest progress, treasure and perhaps victory. `monster_death` first copies what it needs
 * into a `Corpse`, since an explosion or a summons can change the monster's slot, and the later
 * steps use that copy. Deaths can nest, and the shared list `dying` keeps one monster from dying
 * twice. Removing the monster is left to the caller.
 */
#include "rules/monster/death.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "base/random.hpp"
#include "base/scoped.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/player_tables.hpp"
#include "model/quest.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/effect/project.hpp"
#include "rules/monster/chosen_drops.hpp"
#include "rules/monster/lore.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/object/drop.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/make.hpp"
#include "rules/object/pool.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// What a death needs to know of the monster, whose slot may not outlast it.
struct Corpse {
    int m_idx = 0;
    int r_idx = 0;
    // Refers to the shared race record, so flags changed through it apply to the whole race.
    monster_race& race;
    Grid at;
    // Also true for a unique that dies out of sight.
    bool seen = false;
    bool pet = false;
    bool clone = false;
};

// The monsters whose deaths are under way. What one death sets off can strike the corpse again.
std::vector<MonsterRef> dying;

struct Explosion {
    std::string_view name_part;
    int radius = 0;
    int damage = 0;
    projection_type type = PT_NONE;
};

// The last row matches every race.
constexpr Explosion explosions[] = {
    {"Unmaker", 6, 200, PT_CHAOS},
    {"Gas spore", 3, 10, PT_POIS},
    {"Ornithopter", 2, 24, PT_FIRE},
    {"", 3, 10, PT_MISSILE},
};

struct PatronsWrath {
    std::string_view name_part;
    int patron = 0;
    int curses = 0;
};

constexpr PatronsWrath patrons_wraths[] = {
    {"Mabelrode the", PATRON_MABELRODE, 6},
    {"Queen Xiombarg", PATRON_XIOMBARG, 5},
    {"Arioch, Duke", PATRON_ARIOCH, 4},
};

struct Coinage {
    std::string_view name_part;
    int coin = COIN_ANY;
};

// The rows with a leading space are for a metal or gem named in the middle of a race's name, the
// capitalised ones for a name that begins with it.
constexpr Coinage coinages[] = {
    {" copper ", COIN_COPPER},   {" silver ", COIN_SILVER}, {" gold ", COIN_GOLD},
    {" mithril ", COIN_MITHRIL}, {" ruby ", COIN_RUBY},     {"Copper ", COIN_COPPER},
    {"Silver ", COIN_SILVER},    {"Gold ", COIN_GOLD},      {"Mithril ", COIN_MITHRIL},
    {"Ruby ", COIN_RUBY},
};

// Each flag gives one drop with a chance, or else so many two-sided dice of them.
struct DropRule {
    u32b flag = 0;
    int chance = 0;
    // When this is zero, `chance` decides instead.
    int dice = 0;
};

// The rules add up: a race with both the 90 percent flag and 2D2 drops from 2 to 5 things.
constexpr DropRule drop_rules[] = {
    {.flag = MON_F1_DROP_60, .chance = 60}, {.flag = MON_F1_DROP_90, .chance = 90},
    {.flag = MON_F1_DROP_1D2, .dice = 1},   {.flag = MON_F1_DROP_2D2, .dice = 2},
    {.flag = MON_F1_DROP_3D2, .dice = 3},   {.flag = MON_F1_DROP_4D2, .dice = 4},
};

// For almost every warrior of the Dawn that falls, another steps forth near the player.
void replace_warrior_of_the_dawn(bool pet) {
    constexpr int LEVEL = 100;
    // One particular result out of twenty, so in 5 percent of deaths nobody follows.
    if (Rand_div(20) == 12) return;

    for (int attempt = 0; attempt < 100; ++attempt) {
        // The search is centred on the player, not on the fallen warrior. Grids outside the level
        // are rejected before their terrain is read.
        const auto [y, x] = scatter(py, px, 20);
        if (!in_bounds(y, x) || !is_floor_like_grid(y, x)) continue;

        const bool came = pet ? summon_specific_friendly(y, x, LEVEL, SUMMON_DAWN, /*group_ok=*/false)
                              : summon_specific(y, x, LEVEL, SUMMON_DAWN);
        if (came && player_can_see_bold(y, x)) msg_print("A new warrior steps forth!");
        // The first suitable grid ends the search even if the summoning there failed; the 100
        // attempts are only for finding a grid.
        return;
    }
}

void explode(const Corpse& corpse) {
    // The pointer is used without a test because the last row matches every race. That row must
    // stay last, or the rows after it would never be reached.
    const Explosion& explosion = *row_named_in(explosions, corpse.race);
    disturb(false);
    msg_print("BOOM!");
    // The monster still occupies its slot here, so the blast can strike the corpse itself or kill
    // others, whose deaths then run inside this one.
    project(corpse.m_idx, corpse.pet, explosion.radius, corpse.at.y, corpse.at.x, explosion.damage,
            explosion.type, PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL, /*bolt=*/false);
    if (corpse.seen) corpse.race.r_flags2 |= MON_F2_EXPLOSIVE;
}

// How often the slain monster curses the Chaos-Warrior whose patron it was.
int patrons_curses(const monster_race& race) {
    if (p_ptr->pclass != CLASS_CHAOS_WARRIOR) return 0;
    const PatronsWrath* wrath = row_named_in(patrons_wraths, race);
    // Both must fit: the slain monster has a row, and its patron is the player's own. Otherwise
    // the result is 0 and the death goes on to the next case.
    return wrath && wrath->patron == p_ptr->chaos_patron ? wrath->curses : 0;
}

void special_death(const Corpse& corpse) {
    const monster_race& race = corpse.race;
    // Only the first case that fits is carried out. An exploding race does not leave its chosen
    // objects, nor does a patron whose death brings curses.
    if (race_name_has(race, "of the Dawn")) {
        replace_warrior_of_the_dawn(corpse.pet);
    } else if (race.flags2 & MON_F2_EXPLOSIVE) {
        explode(corpse);
    } else if (const int curses = patrons_curses(race)) {
        for (int i = 0; i < curses; ++i) activate_qel_curse();
    } else if (race.flags1 & MON_F1_DROP_CHOSEN) {
        drop_chosen_objects(race, corpse.at);
    }
}

int roll_drops(const monster_race& race) {
    int count = 0;
    for (const DropRule& rule : drop_rules) {
        // A successful chance counts as one drop and a failed one as none.
        if (race.flags1 & rule.flag) count += rule.dice ? damroll(rule.dice, 2) : percent_chance(rule.chance);
    }
    return count;
}

// Returns whether this kill completed the level's quest.
bool count_quest_kill(const Corpse& corpse) {
    quest* goal = (corpse.race.flags1 & MON_F1_QUESTOR) ? quest_for_race(corpse.r_idx) : nullptr;
    // The kill is counted only if there is a quest. With `max_num` at 3, the first two kills stop
    // here and the third goes on.
    if (!goal || ++goal->cur_num < goal->max_num) return false;

    // Level 0 marks the quest as done, which is what `check_victory` looks for.
    goal->level = 0;
    drop_quest_stairs(corpse.at.y, corpse.at.x);
    return true;
}

// Returns whether an object could be made.
bool drop_new_object(Quality quality, Grid at) {
    const std::optional<object_type> object = make_object(quality);
    if (object) drop_near(*object, NEVER_BREAKS, at.y, at.x);
    return object.has_value();
}

void drop_treasure(const Corpse& corpse, int count, bool quest_reward) {
    const monster_race& race = corpse.race;
    const bool may_drop_gold = !(race.flags1 & MON_F1_ONLY_ITEM);
    const bool may_drop_items = !(race.flags1 & MON_F1_ONLY_GOLD);
    const Quality quality{.good = (race.flags1 & MON_F1_DROP_GOOD) != 0,
                          .great = (race.flags1 & MON_F1_DROP_GREAT) != 0};
    // Both globals are replaced only while this function runs and get their old values back on
    // leaving.
    const Scoped coins{coin_type, get_coin_type(race)};
    // Treasure is made for the average of the two levels: level 20 of the dungeon and a race of
    // level 31 give 25.
    const Scoped depth{object_level, (dun_level + race.level) / 2};

    int items = 0;
    int gold = 0;
    for (int i = 0; i < count; ++i) {
        // With neither flag it is an even choice. If a race had both, only items would come, since
        // gold is ruled out first.
        if (may_drop_gold && (!may_drop_items || percent_chance(50))) {
            drop_near(make_gold(), NEVER_BREAKS, corpse.at.y, corpse.at.x);
            ++gold;
        } else if (drop_new_object(quality, corpse.at)) {
            // An object that could not be made is not counted, so the lore records what really
            // fell.
            ++items;
        }
    }
    // The reward comes on top of the rolled drops, even when `count` is 0, and stays out of the
    // lore.
    if (quest_reward) drop_new_object(QUALITY_GREAT, corpse.at);
    if (corpse.seen && items + gold > 0) lore_treasure(corpse.r_idx, items, gold);
}

void check_victory() {
    // `total_winner` keeps the victory from being announced again by a later quest.
    if (q_list[QUEST_WINNER_SLOT].level != 0 || total_winner) return;

    total_winner = 1;
    p_ptr->redraw |= REDRAW_TITLE;
    msg_print("*** CONGRATULATIONS ***");
    msg_print("You have won the game!");
    msg_print("You may retire (commit suicide) when you are ready.");
}

}  // namespace

void monster_death(int m_idx) {
    // The index alone is not enough, as a slot can be used again by a new monster while the old
    // death is still under way.
    const auto is_this_monster = [&](MonsterRef other) { return other.index() == m_idx && other.exists(); };
    if (std::ranges::any_of(dying, is_this_monster)) return;
    dying.emplace_back(m_idx);
    // Taking off the last entry is right because a nested death always finishes before the one
    // that caused it.
    const OnExit done{[] { dying.pop_back(); }};

    monster_type& monster = m_list[m_idx];
    const Corpse corpse{.m_idx = m_idx,
                        .r_idx = monster.r_idx,
                        .race = race_of(monster),
                        .at = grid_of(monster),
                        .seen = monster.ml || is_unique(race_of(monster)),
                        .pet = is_pet(monster),
                        .clone = (monster.smart & SMART_CLONE) != 0};
    p_ptr->window |= WINDOW_VISIBLE;

    // Done before `special_death`, the last moment at which the monster's slot can be relied on.
    monster_drop_carried_objects(monster);
    special_death(corpse);

    const int drops = roll_drops(corpse.race);
    // Goes before the treasure because the stairs delete the objects on their grid, and would take
    // the reward with them.
    const bool quest_done = count_quest_kill(corpse);
    // A clone leaves no rolled drops, but it can still complete a quest and earn the reward.
    drop_treasure(corpse, corpse.clone ? 0 : drops, quest_done);
    if (quest_done) {
        // The flag is cleared only now, since `count_quest_kill` needs it. From here on the race
        // counts as an ordinary one.
        corpse.race.flags1 &= ~MON_F1_QUESTOR;
        check_victory();
    }
}

int most_drops(const monster_race& race) {
    int count = 0;
    for (const DropRule& rule : drop_rules) {
        // The upper limit of `roll_drops`: the 90 percent flag with 4D2 gives 1 + 8 = 9. The two
        // must read the rules alike.
        if (race.flags1 & rule.flag) count += rule.dice ? maxroll(rule.dice, 2) : 1;
    }
    return count;
}

int get_coin_type(const monster_race& race) {
    // Only the symbols `$` and `g` are looked up, so another monster with a metal in its name gets
    // `COIN_ANY`.
    const Coinage* coinage = race_symbol_in(race, "$g") ? row_named_in(coinages, race) : nullptr;
    return coinage ? coinage->coin : COIN_ANY;
}

void drop_quest_stairs(int y, int x) {
    // Each step starts from the last grid tried, not from the corpse, so the stairs may end up
    // some way off.
    Grid at{y, x};
    while (!cave_valid_bold(at.y, at.x)) at = scatter(at.y, at.x, 1);

    delete_object(at.y, at.x);
    msg_print("A magical stairway appears...");
    cave_set_feat(at.y, at.x, TERRAIN_DOWN_STAIRS);
    // New terrain can change what is lit, seen and reachable, so all of these are worked out
    // again.
    p_ptr->update |= UPDATE_VIEW | UPDATE_LITE | UPDATE_FLOW | UPDATE_MONSTERS;
}

}  // namespace tolvern
