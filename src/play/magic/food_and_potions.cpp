// Eating and quaffing.
#include "base/format.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "play/magic/item_use.hpp"
#include "play/magic/items.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/remedies.hpp"
#include "rules/effect/self_knowledge.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/mutations.hpp"
#include "rules/player/polymorph.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"

namespace tolvern {
namespace {

// Afflictions

// The stronger the character, the longer it suffers.
int bout(int least, int spread) {
    // For example, bout(20, 20) at level 10 gives 20 + 0 to 19 + 20, so 40 to 59 turns.
    return least + Rand_div(spread) + 2 * p_ptr->lev;
}

// The bout is added to the poison already there, so a second dose lengthens the first. A character
// who shrugs it off gets false, and the kind stays unnoticed.
bool poison(int least, int spread) {
    return !shrugs_off_poison() && set_poisoned(p_ptr->poisoned + bout(least, spread));
}

// `turns` serves as both the least and the spread. At level 10, blind(200) adds 220 to 419 turns.
// The next three helpers follow the same pattern, each with its own resistance.
bool blind(int turns) {
    return !p_ptr->resist_blind && set_blind(p_ptr->blind + bout(turns, turns));
}

bool frighten(int turns) {
    return !p_ptr->resist_fear && set_afraid(p_ptr->afraid + bout(turns, turns));
}

bool confuse(int turns) {
    return !p_ptr->resist_conf && set_confused(p_ptr->confused + bout(turns, turns));
}

// Free action prevents this altogether. At level 1, paralyze(15) adds 17 to 31 turns.
bool paralyze(int turns) {
    return !p_ptr->free_act && set_paralyzed(p_ptr->paralyzed + bout(turns, turns));
}

// Takes no account of the level, unlike the other afflictions: 150 to 299 turns are added, and
// resistance to chaos prevents it.
bool hallucinate() {
    return !p_ptr->resist_chaos && set_image(p_ptr->image + 150 + Rand_div(150));
}

// The setter is captured by value, so the effect can be stored in a table after this call has
// returned.
MagicEffect cure_of(TimedSetter ailment) {
    return [=] { return cure({ailment}); };
}

// Takes do_res_stat, do_dec_stat or do_inc_stat, so that one helper builds the rows for restoring,
// lowering and raising a stat. The change happens when the effect runs, not when the table is
// built.
MagicEffect stat_change(bool (*change)(int stat), int stat) {
    return [=] { return change(stat); };
}

// Food

MagicEffect food_poisoning(int dice_and_sides, int stat) {
    // One number gives both dice and sides: 6 means 6d6, or 6 to 36 damage, and 10 means 10d10, or
    // 10 to 100. The roll stands inside the lambda, so each meal rolls its own damage.
    return [=] {
        take_hit(damroll(dice_and_sides, dice_and_sides), "poisonous food.");
        do_dec_stat(stat);
    };
}

void taste_good() {
    msg_print("That tastes good.");
}

// Heals 4 to 32 hit points and ends any poison. The results of both calls are dropped, so the
// outcome does not depend on whether the player was hurt.
void eat_healing_cake() {
    taste_good();
    set_poisoned(0);
    hp_player(damroll(4, 8));
}

// Holds only what a food does beyond feeding. The nourishment comes from the `pval` of the item,
// which consume passes to digest_food after the effect. A food without a row thus still feeds.
const KindEffect foods[] = {
    {SVAL_FOOD_POISON, [] { return poison(20, 20); }},
    {SVAL_FOOD_BLINDNESS, [] { return blind(200); }},
    {SVAL_FOOD_FEAR, [] { return frighten(20); }},
    {SVAL_FOOD_CONFUSION, [] { return confuse(20); }},
    {SVAL_FOOD_HALLUCINATION, hallucinate},
    {SVAL_FOOD_PARALYSIS, [] { return paralyze(15); }},
    {SVAL_FOOD_DEC_STR_6D6, food_poisoning(6, STAT_STR)},
    {SVAL_FOOD_DEC_CON_6D6, food_poisoning(6, STAT_CON)},
    {SVAL_FOOD_DEC_INT_8D8, food_poisoning(8, STAT_INT)},
    {SVAL_FOOD_DEC_WIS_8D8, food_poisoning(8, STAT_WIS)},
    {SVAL_FOOD_DEC_CON_10D10, food_poisoning(10, STAT_CON)},
    {SVAL_FOOD_DEC_STR_10D10, food_poisoning(10, STAT_STR)},
    {SVAL_FOOD_CURE_POISON, cure_of(set_poisoned)},
    {SVAL_FOOD_CURE_BLINDNESS, cure_of(set_blind)},
    {SVAL_FOOD_CURE_FEAR, cure_of(set_afraid)},
    {SVAL_FOOD_CURE_CONFUSION, cure_of(set_confused)},
    {SVAL_FOOD_HEAL_4D8, [] { return heal_medium_wounds(damroll(4, 8)); }},
    {SVAL_FOOD_RESTORE_STR, stat_change(do_res_stat, STAT_STR)},
    {SVAL_FOOD_RESTORE_CON, stat_change(do_res_stat, STAT_CON)},
    {SVAL_FOOD_RESTORE_ALL_STATS, restore_all_stats},
    {SVAL_FOOD_FIRST_PLAIN, taste_good},
    {SVAL_FOOD_SMOKED_EEL, taste_good},
    {SVAL_FOOD_RATION, taste_good},
    {SVAL_FOOD_PLAIN_SWEET, [] { msg_print("It has a sharp, sweet taste."); }},
    {SVAL_FOOD_PLAIN_HEAL, eat_healing_cake},
    {SVAL_FOOD_BEER, taste_good},
    {SVAL_FOOD_WINE, taste_good},
};

// Adds to the present level of food. It is handed to consume as it stands for potions, while food
// goes through digest_food first.
void nourish(int value) {
    set_food(p_ptr->food + value);
}

// Scales the food value by race before it is added. A value of 5000 gives a vampire 500 and a
// golem 250. The division drops fractions, so a vampire gets nothing from a value below 10.
void digest_food(int value) {
    if (p_ptr->prace == RACE_VAMPIRE) {
        nourish(value / 10);
        msg_print("Mere victuals hold scant sustenance for a being such as yourself.");
        // Tested after the meal has been added, so the hint about blood appears only if the
        // vampire is still below normal.
        if (p_ptr->food < FOOD_NORMAL) msg_print("Your hunger can only be satisfied with fresh blood!");
    } else if (p_ptr->prace == RACE_GOLEM) {
        msg_print("The food of mortals is poor sustenance for you.");
        nourish(value / 20);
    } else {
        nourish(value);
    }
}

// Potions

void quench_thirst() {
    msg_print("You feel less thirsty.");
}

void vomit() {
    msg_print("The potion makes you vomit!");
    // Sets the level of food outright instead of subtracting from it. consume adds the potion's
    // own food value afterwards, so the final level can be above 99.
    set_food(99);
    set_poisoned(0);
    // Bypasses paralyze(), so neither free action nor the character's level is considered here; it
    // is a flat 4 turns more.
    set_paralyzed(p_ptr->paralyzed + 4);
}

// One time in three lose_all_info is called, otherwise wiz_dark. Either way wiz_dark follows the
// teleport, so that it also covers what the player sees on arrival.
void black_out() {
    if (one_in(3)) {
        lose_all_info();
    } else {
        wiz_dark();
    }
    teleport_player(100);
    wiz_dark();
    msg_print("You wake up somewhere with a sore head...");
    msg_print("You can't remember a thing, or how you got here!");
}

bool get_drunk() {
    // Resistance to confusion spares the drinker everything below, the hallucination and the
    // blackout included.
    if (p_ptr->resist_conf) return false;
    bool noticed = confuse(25);
    // hallucinate() checks its own resistance, so winning this toss does not guarantee visions.
    if (one_in(2)) noticed |= hallucinate();
    // The blackout comes one time in thirteen, on top of what has already struck, and counts as
    // noticed whatever came before.
    if (!one_in(13)) return noticed;
    black_out();
    return true;
}

// Takes a quarter of the current experience, rounded down: 1000 points lose 250. With held life or
// no experience the potion passes unnoticed and prints nothing.
bool lose_memories() {
    if (p_ptr->hold_life || p_ptr->exp <= 0) return false;
    msg_print("You feel your memories fade.");
    lose_exp(p_ptr->exp / 4);
    return true;
}

// Deals 10 to 100 damage first and then lowers all six stats. It calls dec_stat directly with its
// own amount, not do_dec_stat as the potions for single stats do.
void suffer_ruination() {
    msg_print("Your nerves and muscles feel weak and lifeless!");
    take_hit(damroll(10, 10), "a potion of Ruination");
    for (const int stat : {STAT_DEX, STAT_WIS, STAT_CON, STAT_STR, STAT_CHR, STAT_INT})
        dec_stat(stat, 25, true);
}

// The damage is 50d20, so 50 to 1000. Stun and cuts are added to what the player already has, with
// no resistance checked here.
void detonate() {
    msg_print("Massive explosions rupture your body!");
    take_hit(damroll(50, 20), "a potion of Detonation");
    set_stun(p_ptr->stun + 75);
    set_cut(p_ptr->cut + 5000);
}

void brush_with_death() {
    msg_print("A feel Death close by...");
    if (p_ptr->hold_life) return msg_print("but you feel fine.");
    // The points are written directly and not through take_hit, so the flags below must be set by
    // hand to bring the display up to date.
    p_ptr->chp = p_ptr->csp = 0;
    p_ptr->redraw |= REDRAW_HP | REDRAW_SP;
    p_ptr->window |= WINDOW_PLAYER;
}

// `set_mood` and `mood` must belong to the same timer, as set_hero and `hero` do; otherwise the
// new length would be built on another timer's count. Each drink adds 26 to 50 turns. hp_player
// stands first in the return so that it runs even if something was noticed before.
bool embolden(TimedSetter set_mood, PlayerNumber mood, int hit_points) {
    bool noticed = set_afraid(0);
    noticed |= set_mood(p_ptr->*mood + 25 + randint1(25));
    return hp_player(hit_points) || noticed;
}

// Heals 8 to 64 hit points. Its list of ailments is that of heal_grievous_wounds without
// `set_image`, so hallucinations last on.
bool heal_critical_wounds() {
    return heal(damroll(8, 8), {set_blind, set_confused, set_poisoned, set_stun, set_cut});
}

// Results are dropped throughout, so the drink works the same on a healthy character as on a
// drained one.
void renew_life() {
    msg_print("You feel life flow through your body!");
    for (const int stat : {STAT_STR, STAT_CON, STAT_DEX, STAT_WIS, STAT_INT, STAT_CHR}) do_res_stat(stat);
    restore_level();
    heal(5000, {set_poisoned, set_blind, set_confused, set_image, set_stun, set_cut});
}

// Each bit of the four words stands for mutations held, so one set bit in any of them is enough.
bool is_mutated() {
    return (p_ptr->muta1 | p_ptr->muta2 | p_ptr->muta3 | p_ptr->muta4) != 0;
}

// A character with mutations has an even chance to lose one. A character without any, or one who
// misses that chance, gains one instead.
Outcome mutate() {
    if (is_mutated() && one_in(2)) {
        lose_mutation(0);
    } else if (wizard) {
        const auto answer =
            get_string(format("Gain which mutation? (1-%d, 0 for random): ", MUTATION_NUMBER_MAX),
                       format("%d", MUTATION_NUMBER_MAX), 10);
        // Cancelling makes consume stop before it learns the kind or uses up the potion, though
        // the turn has already been taken.
        if (!answer) return Outcome::abandoned;
        // The typed number goes straight on, and 0 asks for a random mutation just as the ordinary
        // branch does.
        gain_random_mutation(read_decimal(*answer));
    } else {
        gain_random_mutation(0);
    }
    return Outcome::noticed;
}

void be_remade() {
    if (is_mutated()) {
        msg_print("You are cured of all mutations.");
        // All four words are cleared before apply_mutation_change runs, and before do_poly_self,
        // so that nothing the new shape brings is wiped again.
        p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = p_ptr->muta4 = 0;
        apply_mutation_change();
    }
    do_poly_self();
}

bool raise_all_stats() {
    bool noticed = false;
    // `|=` calls do_inc_stat for every stat even after one has risen; `||` with the result in
    // front would stop at the first success.
    for (int stat = 0; stat < STAT_COUNT; stat++) noticed |= do_inc_stat(stat);
    return noticed;
}

void enlighten() {
    msg_print("You begin to feel more enlightened...");
    // Flushes the announcement before the map is lit and the detections follow with messages of
    // their own.
    msg_flush();
    wiz_lite();
    do_inc_stat(STAT_INT);
    do_inc_stat(STAT_WIS);
    detect_traps();
    detect_doors_and_stairs();
    detect_all_gold();
    detect_objects_normal();
    detect_monsters_normal();
    identify_pack();
    ident_level();
    self_knowledge();
}

void know_thyself() {
    msg_print("You begin to know yourself a little better...");
    msg_flush();
    self_knowledge();
    identify_pack();
}

// Picks the first bracket that reaches the current experience, so the brackets must stay in rising
// order. Exactly 1,000 points gain 200, while 1,001 gain 1,000. At PLAYER_EXP_MAX no bracket fits,
// and the potion goes unnoticed.
bool grow_experienced() {
    struct Gain {
        int up_to;
        int amount;
    };
    constexpr Gain gains[] = {{1'000, 200},      {10'000, 1'000},      {25'000, 5'000},
                              {100'000, 25'000}, {1'000'000, 100'000}, {PLAYER_EXP_MAX - 1, 250'000}};
    for (const Gain gain : gains) {
        if (p_ptr->exp > gain.up_to) continue;
        msg_print("You feel more experienced.");
        gain_exp(gain.amount);
        return true;
    }
    return false;
}

// Timers are given as the present value plus a roll, so repeated drinks lengthen them; slow poison
// instead halves the count, from 9 to 4 for instance. Effects that return a bool report whether
// anything was noticed, which decides if the kind becomes known.
const KindEffect potions[] = {
    {SVAL_POTION_CLEAR, quench_thirst},
    {SVAL_POTION_LIGHT_BROWN, quench_thirst},
    {SVAL_POTION_ICKY_ORANGE, quench_thirst},
    {SVAL_POTION_SLOW, [] { return !p_ptr->free_act && set_slow(p_ptr->slow + bout(26, 50)); }},
    {SVAL_POTION_VOMIT, vomit},
    {SVAL_POTION_POISON, [] { return poison(20, 25); }},
    {SVAL_POTION_BLINDNESS, [] { return blind(100); }},
    {SVAL_POTION_CONFUSION, get_drunk},
    {SVAL_POTION_PARALYSIS, [] { return paralyze(10); }},
    {SVAL_POTION_LOSE_MEMORIES, lose_memories},
    {SVAL_POTION_RUINATION, suffer_ruination},
    {SVAL_POTION_DEC_STR, stat_change(do_dec_stat, STAT_STR)},
    {SVAL_POTION_DEC_INT, stat_change(do_dec_stat, STAT_INT)},
    {SVAL_POTION_DEC_WIS, stat_change(do_dec_stat, STAT_WIS)},
    {SVAL_POTION_DEC_DEX, stat_change(do_dec_stat, STAT_DEX)},
    {SVAL_POTION_DEC_CON, stat_change(do_dec_stat, STAT_CON)},
    {SVAL_POTION_DEC_CHR, stat_change(do_dec_stat, STAT_CHR)},
    {SVAL_POTION_DETONATION, detonate},
    {SVAL_POTION_DEATH, brush_with_death},
    {SVAL_POTION_INFRAVISION, [] { return set_tim_infra(p_ptr->tim_infra + 100 + randint1(100)); }},
    {SVAL_POTION_SEE_INVISIBLE, [] { return set_tim_invis(p_ptr->tim_invis + 25 + randint1(50)); }},
    {SVAL_POTION_SLOW_POISON, [] { return set_poisoned(p_ptr->poisoned / 2); }},
    {SVAL_POTION_CURE_POISON, cure_of(set_poisoned)},
    {SVAL_POTION_CURE_FEAR, cure_of(set_afraid)},
    {SVAL_POTION_SPEED, [] { return haste_self(15, 25); }},
    {SVAL_POTION_RESIST_FIRE, [] { return set_oppose_fire(p_ptr->oppose_fire + 20 + randint1(20)); }},
    {SVAL_POTION_RESIST_COLD, [] { return set_oppose_cold(p_ptr->oppose_cold + 20 + randint1(20)); }},
    {SVAL_POTION_HEROISM, [] { return embolden(set_hero, &player_type::hero, 10); }},
    {SVAL_POTION_BERSERK, [] { return embolden(set_shero, &player_type::shero, 30); }},
    {SVAL_POTION_HEAL_2D8, [] { return heal_light_wounds(damroll(2, 8)); }},
    {SVAL_POTION_HEAL_4D8, [] { return heal_medium_wounds(damroll(4, 8)); }},
    {SVAL_POTION_HEAL_8D8, heal_critical_wounds},
    {SVAL_POTION_HEAL_300, [] { return heal_thoroughly(300); }},
    {SVAL_POTION_HEAL_1200, [] { return heal_thoroughly(1200); }},
    {SVAL_POTION_LIFE, renew_life},
    {SVAL_POTION_RESTORE_MANA, restore_mana},
    {SVAL_POTION_RESTORE_LEVEL, restore_level},
    {SVAL_POTION_RESTORE_STR, stat_change(do_res_stat, STAT_STR)},
    {SVAL_POTION_RESTORE_INT, stat_change(do_res_stat, STAT_INT)},
    {SVAL_POTION_RESTORE_WIS, stat_change(do_res_stat, STAT_WIS)},
    {SVAL_POTION_RESTORE_DEX, stat_change(do_res_stat, STAT_DEX)},
    {SVAL_POTION_RESTORE_CON, stat_change(do_res_stat, STAT_CON)},
    {SVAL_POTION_RESTORE_CHR, stat_change(do_res_stat, STAT_CHR)},
    {SVAL_POTION_INC_STR, stat_change(do_inc_stat, STAT_STR)},
    {SVAL_POTION_INC_INT, stat_change(do_inc_stat, STAT_INT)},
    {SVAL_POTION_INC_WIS, stat_change(do_inc_stat, STAT_WIS)},
    {SVAL_POTION_INC_DEX, stat_change(do_inc_stat, STAT_DEX)},
    {SVAL_POTION_INC_CON, stat_change(do_inc_stat, STAT_CON)},
    {SVAL_POTION_INC_CHR, stat_change(do_inc_stat, STAT_CHR)},
    {SVAL_POTION_MUTATION, mutate},
    {SVAL_POTION_INC_ALL_STATS, raise_all_stats},
    {SVAL_POTION_WIZ_LITE, announced("An image of your surroundings forms in your mind...", wiz_lite)},
    {SVAL_POTION_ENLIGHTENMENT, enlighten},
    {SVAL_POTION_SELF_KNOWLEDGE, know_thyself},
    {SVAL_POTION_EXPERIENCE, grow_experienced},
    {SVAL_POTION_RESISTANCE, [] { resist_elements(20, 20); }},
    {SVAL_POTION_HEAL_12D8, [] { return heal_grievous_wounds(damroll(12, 8)); }},
    {SVAL_POTION_INVULNERABILITY, [] { set_invuln(p_ptr->invuln + 5 + randint1(5)); }},
    {SVAL_POTION_POLY_SELF, be_remade},
};

}  // namespace

void do_cmd_eat_food() {
    const auto item = get_item("Eat which item? ", "You have nothing to eat.", USE_INVEN_OR_FLOOR, TVAL_FOOD);
    if (!item) return;
    sound(SOUND_EAT);
    // No turn has been taken up to here, so leaving the prompt is free. The turn, the learning and
    // the use of the item are all left to consume.
    consume(*item, foods, digest_food);
}

void do_cmd_quaff_potion() {
    const auto item =
        get_item("Quaff which potion? ", "You have no potions to quaff.", USE_INVEN_OR_FLOOR, TVAL_POTION);
    if (!item) return;
    sound(SOUND_QUAFF);
    // Passes nourish and not digest_food, so vampires and golems draw the full food value from a
    // potion.
    consume(*item, potions, nourish);
}

}  // namespace tolvern
