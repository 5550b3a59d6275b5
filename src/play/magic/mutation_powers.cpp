// The powers that mutations give.
#include <cstdint>

#include "base/quark.hpp"
#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "play/magic/common_spells.hpp"
#include "play/magic/powers.hpp"
#include "rules/display/direction.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/enchant.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

void eat_fungus() {
    if (p_ptr->prace == RACE_VAMPIRE) {
        // Food is added before the test below, so the reminder about blood depends on the hunger
        // left after the meal. A vampire gains 10 from the mushrooms, a golem 20 and anyone else
        // 500.
        set_food(p_ptr->food + 10);
        msg_print("Tasty, but not fulfilling.");
        if (p_ptr->food < FOOD_NORMAL) msg_print("Your hunger can only be satisfied with fresh blood!");
    } else if (p_ptr->prace == RACE_GOLEM) {
        msg_print("The food of mortals is poor sustenance for you.");
        set_food(p_ptr->food + 20);
    } else {
        msg_print("These mushrooms are really quite tasty.");
        set_food(p_ptr->food + 500);
    }
}

MagicEffect summon_pets(SummonType type, int calls) {
    // The type and the number of calls are copied into the effect, but the level and position are
    // read when it runs. It returns nothing, so it counts as noticed even if no creature comes.
    return [=] {
        for (int call = 0; call < calls; call++) summon_specific_friendly(py, px, p_ptr->lev, type, true);
    };
}

// The price is paid whether or not the ball is thrown.
void call_on_death() {
    // At level 30 the ball has damage 240 and radius 4. The outcome is dropped, which is why
    // refusing a direction does not stop the loss below.
    ball_of(PT_NETHER, 8 * p_ptr->lev, 1 + p_ptr->lev / 10).aim_and_run();
    msg_print("...and pay the price.");
    // Takes one fortieth: 40000 becomes 39000. The product is made in 64 bits because experience
    // above some 55 million, times 39, no longer fits in 32.
    p_ptr->exp = static_cast<s32b>(std::int64_t{p_ptr->exp} * 39 / 40);
}

void shriek() {
    // `shriek` takes no `int`, so it is unaimed and no prompt precedes it; the ball is handed
    // `NO_DIRECTION` instead.
    fire_ball(PT_SOUND, NO_DIRECTION, 3 * p_ptr->lev, 8);
    aggravate_monsters(0, false);
}

void mark_curses() {
    for (object_type& object : inventory) {
        // The new note takes the place of whatever inscription the object carried.
        if (is_cursed(object)) object.note = quark_add("cursed");
    }
}

// One resistance for every ten levels, each as likely as another.
void focus_on_defense() {
    int wanted = p_ptr->lev / 10;
    // The resistances not yet decided, counting the one being drawn. It must start at the number
    // of `chosen` calls below, so a sixth resistance needs a 6 here.
    int left = 5;
    // One roll of 21 to 40 turns serves the shield and each resistance drawn.
    const int turns = 20 + randint1(20);
    const auto chosen = [&] {
        // Picks exactly `wanted` out of five. At level 30 the first is taken with chance 3 in 5;
        // if it is, the second has 2 in 4, otherwise 3 in 4. Once `wanted` equals `left` the rest
        // are certain, and once it is 0 none can follow. Below level 10 none is drawn, and at
        // level 50 all five are.
        if (Rand_div(left--) >= wanted) return false;
        wanted--;
        return true;
    };
    if (chosen()) set_oppose_acid(p_ptr->oppose_acid + turns);
    if (chosen()) set_oppose_elec(p_ptr->oppose_elec + turns);
    if (chosen()) set_oppose_fire(p_ptr->oppose_fire + turns);
    if (chosen()) set_oppose_cold(p_ptr->oppose_cold + turns);
    if (chosen()) set_oppose_pois(p_ptr->oppose_pois + turns);
    // Outside the draw, so the shield comes at any level, even when no resistance does.
    set_shield(p_ptr->shield + turns);
}

void dazzle() {
    // One strength for all three effects: 120 at level 30.
    const int power = 4 * p_ptr->lev;
    stun_monsters(power);
    confuse_monsters(power);
    turn_monsters(power);
}

void banish_neighbour() {
    // The prompt is asked inside the effect, which is itself unaimed. By then `racial_aux` has
    // taken the psyche and the turn, so backing out here does not give them back.
    const auto dir = get_rep_dir();
    if (!dir) return;
    const auto [y, x] = player_grid() + direction_step(*dir);
    const int m_idx = cave[y][x].m_idx;
    // Index 0 means that no monster stands on the grid, and must be ruled out before `m_list` is
    // read.
    if (m_idx == 0) return msg_print("You sense no evil there!");
    const monster_race& race = race_of(m_list[m_idx]);
    // The target has to be evil and neither unique nor a quest monster; failing any of these gives
    // the same message.
    if (!(race.flags3 & MON_F3_EVIL) || (race.flags1 & (MON_F1_UNIQUE | MON_F1_QUESTOR))) {
        return msg_print("Your invocation is ineffectual!");
    }
    delete_monster_idx(m_idx);
    msg_print("The evil creature vanishes in a puff of sulfurous smoke!");
}

// Shared by the fire, cold and water breaths, which differ only in name, herald and projection. At
// level 30 the ball has damage 90 and radius 2.
Power breath(std::string_view name, std::string_view herald, projection_type type) {
    const int lev = p_ptr->lev;
    return {
        name, 50 - lev / 2, 25, 40 - p_ptr->stat_cur[STAT_CON], herald, ball_of(type, 3 * lev, 1 + lev / 20)};
}

// Ties a power to the mutation that grants it, so that `mutation_powers` can filter the table by a
// single test.
struct MutationPower {
    Muta1 mutation;
    Power power;
};

// Builds a power for every row, whether or not the character has the mutation, from the level and
// stats of the moment. The list is made anew at each call and should not be kept, since a gained
// level or a changed stat would leave its figures behind.
std::vector<MutationPower> all_mutation_powers() {
    const int lev = p_ptr->lev;
    const auto& stat = p_ptr->stat_cur;
    // Adds a die every three levels: 3 at level 1, 12 at level 30. Mind blast and magic missile
    // share it.
    const int missile_dice = 3 + (lev - 1) / 3;
    // Adds a die every five levels: 9 at level 30. The single shard bolt and the barrage share it.
    const int shard_dice = 3 + lev / 5;
    // The order of the rows is the order in the menu, and so decides the letters. Arguments such
    // as the damage of `ball_of` are worked out here, as is the choice of the recall message by
    // `dun_level`, while plain functions such as `dazzle` read the level when they run. The
    // lambdas copy the numbers they need, because they outlive this function.
    return {
        {MUTA1_SPIT_ACID,
         {"spit acid (mutation)", 15, 15, 25 - lev / 3, "You spit acid...",
          ball_of(PT_ACID, 2 * lev, 1 + lev / 30)}},
        {MUTA1_FIRE_BREATH, breath("fire breath (mutation)", "You breathe fire...", PT_FIRE)},
        {MUTA1_HYPNOTIC_GAZE,
         {"hypnotic gaze (mutation)", 20, 20, 40 - stat[STAT_CHR], "Your eyes look mesmerizing...",
          [=](int dir) { charm_monster(dir, lev); }}},
        {MUTA1_APPORTATION,
         {"apportation (mutation)", 10, 10, 40 - stat[STAT_WIS], "You concentrate...",
          fetch_up_to(10 * lev)}},
        {MUTA1_TELEPORT,
         {"teleport (mutation)", 25, 10, 40 - stat[STAT_WIS], "Bamf!", teleport_by(lev + 10)}},
        {MUTA1_MIND_BLAST,
         {"mind blast (mutation)", 50 - lev / 2, 20, 40 - stat[STAT_WIS], "You think deadly thoughts...",
          bolt_of(PT_MIND_BLAST, missile_dice, 4)}},
        {MUTA1_EMIT_RADIATION,
         {"emit radiation (mutation)", 35, 35, 5, "Radiation flows from your body!",
          burst_of(PT_NUKE, 3 * lev, 3 + lev / 20)}},
        {MUTA1_EAT_FUNGUS, {"eat some fungus (mutation)", 12, 12, 0, "", eat_fungus}},
        {MUTA1_SUMMON_MONSTERS,
         {"summon monsters (mutation)", 40, 40, 30 - lev / 2, "", summon_pets(SUMMON_NO_UNIQUE, 1)}},
        {MUTA1_SUMMON_ELEMENTALS,
         {"summon elementals (mutation)", 50 - lev / 2, 50 - lev / 2, 40 - stat[STAT_WIS], "",
          summon_pets(SUMMON_ELEMENTAL, 1)}},
        {MUTA1_BREATH_COLD, breath("breath cold (mutation)", "You breathe cold...", PT_COLD)},
        {MUTA1_NETHER_BALL, {"nether ball (mutation)", 30, 30, 0, "You call on death...", call_on_death}},
        {MUTA1_SHRIEK, {"shriek (mutation)", 50 - lev / 2, 25, 40 - stat[STAT_CON], "You scream...", shriek}},
        {MUTA1_ILLUMINATE,
         {"illuminate (mutation)", 5, 5, 10 - lev / 10, "You shine...", light_by(2, lev / 2, lev / 10 + 1)}},
        {MUTA1_DETECT_CURSES, {"detect curses (mutation)", 35, 35, 10, "", mark_curses}},
        {MUTA1_BERSERK,
         {"berserk (mutation)", 20, 20, 10 + stat[STAT_INT] - stat[STAT_STR], "Blood and glory!",
          go_berserk}},
        {MUTA1_CALL_ICE_STORMS,
         {"call ice storms (mutation)", 100 - lev, 100 - lev, 50 - lev, "You call down icy retribution...",
          [=](int dir) { fire_shower(PT_ICE, dir, 3 * lev, 1 + lev / 20, 3 + lev / 10); }}},
        {MUTA1_MIDAS_TOUCH, {"Midas touch (mutation)", 70 - lev, 70 - lev, 0, "Gold fever...", alchemy}},
        {MUTA1_SUMMON_ANTS,
         {"summon ants (mutation)", 40 - lev / 2, 40 - lev / 2, 36 - stat[STAT_CHR], "",
          summon_pets(SUMMON_ANT, 8)}},
        {MUTA1_RESIST_ELEMENTS,
         {"resist elements (mutation)", 30, 30, 38 - stat[STAT_CON], "You focus on defense...",
          focus_on_defense}},
        {MUTA1_EARTHQUAKE,
         {"earthquake (mutation)", 250, 50, 40 - stat[STAT_STR], "You bring down the house!",
          shake_surroundings}},
        {MUTA1_DAZZLE,
         {"dazzle (mutation)", 200 - 2 * lev, 100 - lev, 35 - stat[STAT_CHR], "You feel dazzling!", dazzle}},
        {MUTA1_WORD_OF_RECALL,
         {"word of recall (mutation)", 120, 50, 40 - stat[STAT_INT],
          dun_level == 0 ? "You concentrate on the depths..." : "You concentrate on home...",
          word_of_recall}},
        {MUTA1_BANISH_EVIL, {"banish evil (mutation)", 100, 25, 40 - stat[STAT_WIS], "", banish_neighbour}},
        {MUTA1_ROAR,
         {"roar (mutation)", 70 - lev, 20, 30 - stat[STAT_CON], "You let out a terrifying roar.",
          scare_monsters}},
        {MUTA1_MAGIC_MISSILE,
         {"magic missile (mutation)", 10, 10, 10 - lev / 5, "You cast a magic missile...",
          bolt_of(PT_MISSILE, missile_dice, 4)}},
        {MUTA1_SHARD_BOLT,
         {"shard bolt (mutation)", 18, 18, 40 - stat[STAT_CON], "You cast a stinging shard...",
          bolt_of(PT_SHARDS, shard_dice, 5)}},
        {MUTA1_INERTIA_BALL,
         {"inertia ball (mutation)", 36, 36, 40 - stat[STAT_DEX], "You conjure up inertial forces...",
          ball_of(PT_INERTIA, 3 * lev, 2 + lev / 20)}},
        {MUTA1_WATER_BREATH, breath("water breath (mutation)", "You breathe out water...", PT_WATER)},
        {MUTA1_RAPID_SHARDS,
         {"rapid shards (mutation)", 22, 22, 40 - stat[STAT_CON], "You launch a barrage of shards...",
          [=](int dir) { fire_blast(PT_SHARDS, dir, shard_dice, 5, 10, 2); }}},
        {MUTA1_LIGHTNING,
         {"lightning (mutation)", 45 - lev / 2, 20, 40 - stat[STAT_INT],
          "Lightning leaps from your fingertips...", beam_of(PT_ELEC, 3 * lev)}},
        {MUTA1_GRAVITY_BEAM,
         {"gravity beam (mutation)", 50 - lev / 2, 25, 40 - stat[STAT_CON], "You focus gravity...",
          [=](int dir) { fire_beam(PT_GRAVITY, dir, damroll(10 + lev / 5, 8)); }}},
    };
}

}  // namespace

std::vector<Power> mutation_powers() {
    std::vector<Power> powers;
    for (const auto& [mutation, power] : all_mutation_powers()) {
        // The power is copied out, since the table is a temporary that ends with the loop. With no
        // mutation the result is an empty list, which `do_cmd_racial_power` allows for.
        if (has_mutation(mutation)) powers.push_back(power);
    }
    return powers;
}

}  // namespace tolvern
