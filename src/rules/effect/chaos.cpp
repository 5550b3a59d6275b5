/*
 * Rolls dice to choose among effects that live elsewhere and lets them loose on or around the
 * player. Two kinds of table drive the choice: plain lists, from which random_element draws, and
 * Odds tables read through look_up, where a missing row means a fallback. wild_magic sits on top:
 * it picks a row of wild_effects, and a roll beyond them becomes activate_qel_curse. That curse
 * walks the Misfortune list in order, carries one Curse along to remember what has happened, and
 * may call activate_hi_summon and summon_cyber, which wild magic also reaches directly.
 */
#include "rules/effect/chaos.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/magic.hpp"
#include "model/monster_summon.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "rules/display/direction.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/effect/upheaval.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/item_damage.hpp"
#include "rules/player/mutations.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// 5 is left out, since a shot that way goes to the current target or stays on the player's grid.
constexpr int every_direction[] = {1, 2, 3, 4, 6, 7, 8, 9};

// A ball in this direction bursts around the player.

constexpr int CYBER_LEVEL = 100;

// The aggravations of chaos and curses leave the monster in the first slot alone.
constexpr int SPARED_SLOT = 1;

constexpr projection_type chaos_types[] = {
    PT_ELEC, PT_POIS,    PT_ACID,   PT_COLD,       PT_FIRE,     PT_MISSILE,      PT_ARROW, PT_PLASMA,
    PT_HOLY, PT_WATER,   PT_LITE,   PT_DARK,       PT_FORCE,    PT_INERTIA,      PT_MANA,  PT_METEOR,
    PT_ICE,  PT_CHAOS,   PT_NETHER, PT_DISENCHANT, PT_SHARDS,   PT_SOUND,        PT_NEXUS, PT_CONFUSION,
    PT_TIME, PT_GRAVITY, PT_ROCKET, PT_NUKE,       PT_HELLFIRE, PT_DISINTEGRATE,
};

// A row of a table in which a roll picks the first row whose `up_to` it does not exceed.
template <typename Outcome>
struct Odds {
    int up_to = 0;
    Outcome outcome{};
};

// None when the roll is beyond the table.
template <typename Outcome, std::size_t N>
const Outcome* look_up(const Odds<Outcome> (&table)[N], int roll) {
    // The first row that fits wins, so a table must list its rows by rising `up_to`. In
    // high_summons a roll of 2 passes over the row of 1 and stops at 3, SUMMON_SPIDER.
    for (const auto& row : table) {
        if (roll <= row.up_to) return &row.outcome;
    }
    return nullptr;
}

void summon_here(int level, int type) {
    summon_specific(py, px, level, type);
}

constexpr Odds<SummonType> high_summons[] = {
    {1, SUMMON_ANT},     {3, SUMMON_SPIDER},  {5, SUMMON_HOUND},      {7, SUMMON_HYDRA},
    {9, SUMMON_ANGEL},   {11, SUMMON_UNDEAD}, {13, SUMMON_DRAGON},    {15, SUMMON_DEMON},
    {16, SUMMON_WRAITH}, {18, SUMMON_UNIQUE}, {20, SUMMON_HI_UNDEAD}, {22, SUMMON_HI_DRAGON},
    {24, SUMMON_CYBER},
};

void aggravate_nearby() {
    aggravate_monsters(SPARED_SLOT, false);
}

void aggravate_level() {
    aggravate_monsters(SPARED_SLOT, true);
}

// The ancient curse

// In the order in which one can lead to the next.
enum Misfortune {
    // activate_qel_curse finds the next misfortune by adding one, so moving a line changes the
    // chains. Nothing follows ALL_STATS, which is why leads_to_next has to stop there.
    STIR_NEARBY,
    STIR_LEVEL,
    HIGH_SUMMONS,
    ONE_SUMMONS,
    LIFE_DRAIN,
    PARALYSIS,
    ONE_STAT,
    AMNESIA,
    CYBER_SUMMONS,
    ALL_STATS,
};

// Repeats are weights: of the 27 entries five are PARALYSIS and one is AMNESIA.
constexpr Misfortune first_misfortunes[] = {
    STIR_NEARBY, STIR_NEARBY, STIR_NEARBY, HIGH_SUMMONS,  HIGH_SUMMONS, HIGH_SUMMONS, ONE_SUMMONS,
    ONE_SUMMONS, ONE_SUMMONS, LIFE_DRAIN,  LIFE_DRAIN,    LIFE_DRAIN,   PARALYSIS,    PARALYSIS,
    PARALYSIS,   STIR_NEARBY, STIR_LEVEL,  ONE_SUMMONS,   PARALYSIS,    PARALYSIS,    ONE_STAT,
    ONE_STAT,    ONE_STAT,    AMNESIA,     CYBER_SUMMONS, ALL_STATS,    ALL_STATS,
};

// One of these lives for one call of activate_qel_curse and is shared by all its chains.
struct Curse {
    bool sated = false;  // no new chain of misfortunes begins
    bool drained_all_stats = false;
};

void drain_experience() {
    msg_print("You feel your life draining away...");
    // In whole numbers: 3000 points of experience cost 200, and fewer than 15 cost nothing.
    lose_exp(p_ptr->exp / 15);
}

void petrify(Curse& curse) {
    // A saving roll needs free action; with a skill of 40 the rolls 1 to 39 save. A save leaves
    // the curse unsated, so further chains may still begin.
    if (p_ptr->free_act && randint1(100) < p_ptr->skill_sav) return;
    msg_print("You feel like a statue!");
    set_paralyzed(p_ptr->paralyzed + randint1(p_ptr->free_act ? 5 : 15));
    curse.sated = true;
}

void wipe_memory() {
    msg_print("Huh? Who am I? What am I doing here?");
    lose_all_info();
}

void send_cybers(Curse& curse) {
    // Sated by its own work, this happens at most once in a curse, and not after petrify has
    // struck.
    if (dun_level <= 65 || curse.sated) return;
    msg_print("Oshitoshitoshit, you're gonna die you're gonna die you're gonna DIE!");
    summon_cyber();
    curse.sated = true;
}

void drain_all_stats(Curse& curse) {
    if (curse.drained_all_stats) return;
    curse.drained_all_stats = true;
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        // Every stat drops once for certain and again for as long as a coin toss allows, which
        // makes two drops on average.
        do {
            do_dec_stat(stat);
        } while (one_in(2));
    }
}

void inflict(Misfortune misfortune, Curse& curse) {
    switch (misfortune) {
        case STIR_NEARBY: aggravate_nearby(); break;
        case STIR_LEVEL: aggravate_level(); break;
        case HIGH_SUMMONS: activate_hi_summon(); break;
        case ONE_SUMMONS: summon_here(dun_level, SUMMON_MONSTER); break;
        case LIFE_DRAIN: drain_experience(); break;
        case PARALYSIS: petrify(curse); break;
        // Rand_div counts from 0, so the roll is a stat index like those in drain_all_stats.
        case ONE_STAT: do_dec_stat(Rand_div(STAT_COUNT)); break;
        case AMNESIA: wipe_memory(); break;
        case CYBER_SUMMONS: send_cybers(curse); break;
        case ALL_STATS: drain_all_stats(curse); break;
    }
}

bool leads_to_next(Misfortune misfortune) {
    // As chains stop at AMNESIA, CYBER_SUMMONS and ALL_STATS come up only in chains that start at
    // one of them.
    return misfortune != AMNESIA && misfortune != ALL_STATS && one_in(6);
}

// Wild magic

struct Surge {
    int spell = 0;
    // Rolled once for a surge, so that all eight summons of a swarm share a type. Other effects
    // ignore it.
    int swarm_type = 0;
};

void summon_swarm(Surge surge) {
    for (int i = 0; i < 8; ++i) summon_here(dun_level * 3 / 2, surge.swarm_type);
}

void summon_cyber_and_curse(Surge) {
    summon_cyber();
    activate_qel_curse();
}

// Beyond the table lies the ancient curse.
constexpr Odds<void (*)(Surge)> wild_effects[] = {
    {0, [](Surge) { teleport_player(10); }},
    {3, [](Surge) { teleport_player(100); }},
    {5, [](Surge) { teleport_player(200); }},
    {8, [](Surge) { unlite_area(10, 3); }},
    {11, [](Surge) { lite_area(damroll(2, 3), 2); }},
    {12, [](Surge) { destroy_doors_touch(); }},
    {14, [](Surge) { wall_breaker(); }},
    {15, [](Surge) { sleep_monsters_touch(); }},
    {17, [](Surge) { trap_creation(); }},
    {19, [](Surge) { door_creation(); }},
    {21, [](Surge) { aggravate_nearby(); }},
    {22, [](Surge) { aggravate_level(); }},
    {23, [](Surge) { earthquake(py, px, 5); }},
    {25, [](Surge) { gain_random_mutation(0); }},
    {27, [](Surge) { apply_disenchant(); }},
    {28, [](Surge) { lose_all_info(); }},
    {29, [](Surge surge) { fire_ball(PT_CHAOS, NO_DIRECTION, surge.spell + 5, surge.spell / 10 + 1); }},
    {30, [](Surge) { wall_stone(); }},
    {32, summon_swarm},
    {34, [](Surge) { activate_hi_summon(); }},
    {35, summon_cyber_and_curse},
};

void fire_balls_all_round(projection_type typ, int dam, int rad) {
    for (const int dir : every_direction) fire_ball(typ, dir, dam, rad);
}

int random_direction() {
    int dir = 0;
    // A roll that does not move, such as 5, is thrown again, which leaves the other directions
    // equally likely.
    do {
        dir = randint1(9);
    } while (direction_step(dir) == Grid{});
    return dir;
}

void collapse_dungeon() {
    const bool prays = mp_ptr->spell_book == TVAL_LIFE_BOOK;
    msg_format("You %s the %s too close to a wall!", prays ? "recite" : "cast", prays ? "prayer" : "spell");
    msg_print("There is a loud explosion!");
    destroy_area(py, px, p_ptr->lev + 20);
    msg_print("The dungeon collapses...");
    // The player's level counts in the destruction above but not in this damage.
    take_hit(rand_between(101, 250), "a suicidal Call the Void");
}

}  // namespace

void call_chaos() {
    // Type and shape are settled before the pattern, so all eight strikes of a ring are alike.
    const projection_type type = random_element(chaos_types);
    const bool beam = one_in(4);
    const auto strike = [=](int dir, int dam, int rad) {
        beam ? fire_beam(type, dir, dam) : fire_ball(type, dir, dam, rad);
    };

    // One call in six strikes all round, 5 in 18 burst on the player, and the other 10 in 18 ask
    // for a direction. Without an answer nothing happens.
    if (one_in(6)) {
        for (const int dir : every_direction) strike(dir, 150, 2);
    } else if (one_in(3)) {
        // Stays a ball even when a beam was rolled.
        fire_ball(type, NO_DIRECTION, 300, 8);
    } else if (const auto dir = get_aim_dir()) {
        strike(*dir, 300, p_ptr->lev / 35 + 3);
    }
}

void activate_qel_curse() {
    Curse curse;
    do {
        Misfortune misfortune = random_element(first_misfortunes);
        inflict(misfortune, curse);
        // A chain under way does not look at `sated`; that only keeps the outer loop from starting
        // another.
        while (leads_to_next(misfortune)) {
            misfortune = static_cast<Misfortune>(misfortune + 1);
            inflict(misfortune, curse);
        }
    } while (one_in(3) && !curse.sated);
}

void activate_hi_summon() {
    // The limit is rolled again before every summons, which makes long runs rare.
    for (int i = 0; i < randint1(9) + dun_level / 40; ++i) {
        // The roll is 0 to 25 plus a depth bonus. On level 60 it is 3 to 28, which rules out
        // SUMMON_ANT and sends 25 to 28 past the table, to the stronger general summons below.
        if (const SummonType* type = look_up(high_summons, Rand_div(26) + dun_level / 20)) {
            summon_here(*type == SUMMON_CYBER ? CYBER_LEVEL : dun_level, *type);
        } else {
            summon_here(dun_level * 3 / 2 + 5, SUMMON_MONSTER);
        }
    }
}

void summon_cyber() {
    // Rolled once, unlike the limit in activate_hi_summon: 1 to 6 cyber summonses, and 3 to 8 on
    // level 100.
    const int count = randint1(6) + dun_level / 50;
    for (int i = 0; i < count; ++i) summon_here(CYBER_LEVEL, SUMMON_CYBER);
}

void wall_breaker() {
    // The single beam grows rarer with level: 69 in 81 at level 1, 69 in 130 at level 50. Of the
    // rest, seven in ten are earthquakes.
    if (randint1(p_ptr->lev + 80) < 70) {
        wall_to_mud(random_direction());
    } else if (randint1(100) > 30) {
        earthquake(py, px, 1);
    } else {
        for (const int dir : every_direction) wall_to_mud(dir);
    }
}

void call_the_() {
    const auto is_wall = [](Grid grid) { return is_wall_like(cave_at(grid).feat); };
    // Checked before anything is fired, so the collapse replaces the 24 balls and does not add to
    // them.
    if (std::ranges::any_of(adjacent_grids(py, px), is_wall)) return collapse_dungeon();

    fire_balls_all_round(PT_ROCKET, 500, 2);
    fire_balls_all_round(PT_MANA, 500, 3);
    fire_balls_all_round(PT_NUKE, 500, 4);
}

void wild_magic(int spell) {
    // The swarm type comes from the run of values between these two, so their order in SummonType
    // matters.
    const Surge surge{spell, rand_between(SUMMON_MOLD, SUMMON_MIMIC)};
    const int wildness = Rand_div(spell);
    // Spell 10 rolls 0 to 16 and gets no further than trap_creation. The curse needs 36 or more,
    // which takes spell 30 at least, with 29 and 7 as its highest rolls.
    if (const auto* effect = look_up(wild_effects, wildness + Rand_div(8))) {
        (*effect)(surge);
    } else {
        activate_qel_curse();
    }
}

}  // namespace tolvern
