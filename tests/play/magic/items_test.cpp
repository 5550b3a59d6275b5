/*
 * Uses the shipped kinds of food, potions, scrolls, staffs, wands and rods and compares what
 * happens with a table for each class. A row names a kind, what to prepare, what to answer and
 * what to expect. use_each checks that the table is complete and sends each row through use_once,
 * from the pack and from the floor, and any dice in it through expect_dice for many more rolls.
 * The expectations are small functions that run after the use and compare globals such as p_ptr,
 * cave and inventory with fixed values or with stage.before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "base/format.hpp"
#include "model/allocation.hpp"
#include "model/game_state.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "play/magic/item_use.hpp"
#include "play/magic/magic_effect.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/knowledge.hpp"
#include "support/between.hpp"
#include "support/item_stage.hpp"
#include "support/outfit.hpp"
#include "support/spread.hpp"
#include "support/world_check.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using P = player_type;
using Step = std::function<void(ItemStage&)>;

// The counters that the tables read, by their fields' names, so that a failure says which one it was.
std::string_view counter_name(PlayerNumber number) {
    // Searched from the start by comparing member pointers, which is quick enough because a name
    // is wanted only when a check has failed. A counter left out of the list still gives a
    // readable message.
    static const std::pair<PlayerNumber, std::string_view> names[] = {
        {&P::chp, "chp"},
        {&P::csp, "csp"},
        {&P::food, "food"},
        {&P::lev, "lev"},
        {&P::max_dlv, "max_dlv"},
        {&P::blind, "blind"},
        {&P::confused, "confused"},
        {&P::afraid, "afraid"},
        {&P::image, "image"},
        {&P::stun, "stun"},
        {&P::poisoned, "poisoned"},
        {&P::cut, "cut"},
        {&P::paralyzed, "paralyzed"},
        {&P::slow, "slow"},
        {&P::fast, "fast"},
        {&P::blessed, "blessed"},
        {&P::hero, "hero"},
        {&P::shero, "shero"},
        {&P::protevil, "protevil"},
        {&P::invuln, "invuln"},
        {&P::tim_invis, "tim_invis"},
        {&P::tim_infra, "tim_infra"},
        {&P::word_recall, "word_recall"},
        {&P::oppose_acid, "oppose_acid"},
        {&P::oppose_elec, "oppose_elec"},
        {&P::oppose_fire, "oppose_fire"},
        {&P::oppose_cold, "oppose_cold"},
        {&P::oppose_pois, "oppose_pois"},
    };
    const auto* named = std::ranges::find(names, number, &std::pair<PlayerNumber, std::string_view>::first);
    return named != std::end(names) ? named->second : "a counter that has no name in `counter_name`";
}

// What to expect

Step says(std::string text) {
    // The text may be part of a longer message, and other messages may stand around it. It is
    // captured by value because the step outlives the call that made it.
    return [=](ItemStage& stage) { EXPECT_THAT(stage.said, Contains(HasSubstr(text))); };
}

// Compares with the state just before the use, so it holds whatever the counter started from. Both
// ends are included, and a negative range stands for a loss, as -3 to -1 for levels lost.
Step adds(PlayerNumber number, int low, int high) {
    return [=](ItemStage& stage) {
        EXPECT_THAT(p_ptr->*number - stage.before.*number, between(low, high))
            << "what the use added to " << counter_name(number);
    };
}

// A range of 0 to 0 says that the player is untouched, and a negative one that the use costs hit
// points.
Step heals(int low, int high) {
    return adds(&P::chp, low, high);
}

// Four dice of eight sides are {4, 8}: from 4 to 32, with a mean of 18.
struct Dice {
    int number = 0;
    int sides = 0;
};

// A figure of a use that the item's dice decide, and where to read it.
struct Roll {
    Dice dice;
    // A plain function pointer, so the lambdas given here can capture nothing and must find all
    // they need in the stage and the globals.
    int (*figure)(const ItemStage&);
};

// The argument must be written as Dice{4, 8}. Two bare numbers, heals(4, 8), pick the other
// overload and mean from 4 to 8 hit points, without any test of the dice.
Roll heals(Dice dice) {
    return {dice, [](const ItemStage& stage) { return p_ptr->chp - stage.before.chp; }};
}

// Subtracts the other way round, so that a loss counts as a positive figure and can be compared
// with the dice.
Roll hurts(Dice dice) {
    return {dice, [](const ItemStage& stage) { return stage.before.chp - p_ptr->chp; }};
}

// The foe's loss is measured from its full hit points, which is why expect_dice restores them
// before each roll.
Roll deals(Dice dice) {
    return {dice, [](const ItemStage& stage) { return stage.damage_done(); }};
}

using Expectation = std::variant<Step, Roll>;

// Checks the value itself and not the change, for effects that set a counter or have a known
// result.
Step leaves(PlayerNumber number, int value) {
    return [=](ItemStage&) { EXPECT_EQ(p_ptr->*number, value) << counter_name(number) << " after the use"; };
}

// Exactly these ailments end.
Step cures(std::vector<PlayerNumber> cured) {
    // Ailments that are not listed must still be above zero, so a row that uses this has to
    // prepare with `sick`; on a healthy player they would all count as ended. An ailment that is
    // merely lessened counts as lasting.
    return [=](ItemStage&) {
        for (const auto ailment :
             {&P::blind, &P::confused, &P::afraid, &P::image, &P::stun, &P::poisoned, &P::cut}) {
            const bool ends = std::ranges::count(cured, ailment) == 1;
            EXPECT_EQ(p_ptr->*ailment == 0, ends)
                << counter_name(ailment) << (ends ? " should have ended" : " should have lasted");
        }
    };
}

// These stats, and no others, end up from `low` to `high`. They start at 14, drained from 16.
Step moves_stats(std::set<int> stats, int low, int high) {
    return [=](ItemStage&) {
        for (int stat = 0; stat < STAT_COUNT; stat++) {
            // The stats left out are checked too, so an effect that reaches one stat too many
            // fails here.
            EXPECT_THAT(p_ptr->stat_cur[stat], stats.contains(stat) ? between(low, high) : between(14, 14));
        }
    };
}

// From one below the starting 14 down to 3, so any loss is accepted but no loss at all is not.
Step drains(int stat) {
    return moves_stats({stat}, 3, 13);
}

// Nothing but the full 16 will do: a stat raised from 14 to 15 is not restored.
Step restores(std::set<int> stats) {
    return moves_stats(stats, 16, 16);
}

// For damage without dice low and high are the same, so that a single point more or less fails.
Step deals(int low, int high) {
    return [=](ItemStage& stage) { EXPECT_THAT(stage.damage_done(), between(low, high)); };
}

// For whatever the other steps cannot express. The condition has no text of its own, so a failure
// prints the messages of the use to show what happened.
Step holds(bool (*condition)(ItemStage&)) {
    return [=](ItemStage& stage) { EXPECT_TRUE(condition(stage)) << testing::PrintToString(stage.said); };
}

// Takes the field to read as a member pointer, so one step serves both to_h and to_d. It reads the
// bonus as it stands, not a difference.
Step weapon_has(s16b object_type::*bonus, int low, int high) {
    return [=](ItemStage&) { EXPECT_THAT(inventory[INVEN_WIELD].*bonus, between(low, high)); };
}

// Also reads the bonus as it stands. use_once puts on a new robe for each use, so gains do not
// build up from one row to the next.
Step armor_gains(int low, int high) {
    return [=](ItemStage&) { EXPECT_THAT(inventory[INVEN_BODY].to_a, between(low, high)); };
}

Step teleports(int low, int high) {
    // Measured from where the player stood at the start. The lower end matters as much as the
    // upper, since staying in place would be a distance of 0.
    return [=](ItemStage&) { EXPECT_THAT(distance(player_grid(), ItemStage::START), between(low, high)); };
}

const std::set<int> all_stats = {STAT_STR, STAT_INT, STAT_WIS, STAT_DEX, STAT_CON, STAT_CHR};
// Fear is left out on purpose: in a row prepared with `sick` it must still be there afterwards.
const Step cures_all_but_fear = cures({&P::blind, &P::confused, &P::image, &P::stun, &P::poisoned, &P::cut});
// The foe of the stage is the first monster, so one more is enough.
const Step summons = holds([](ItemStage&) { return m_cnt > 1; });
// Asks only whether the foe's grid is empty, so it serves for a foe teleported away as well as for
// one destroyed.
const Step removes_foe = holds([](ItemStage&) { return cave_at(ItemStage::FOE).m_idx == 0; });
const Step removes_door = holds([](ItemStage&) { return cave_at(ItemStage::DOOR).feat == TERRAIN_FLOOR; });
// Means something only together with `trap_ahead`; without the trap the grid is floor from the
// start.
const Step removes_trap = holds([](ItemStage&) { return cave[1][2].feat == TERRAIN_FLOOR; });
// This grid is remembered only if the effect maps it, provided that the row begins with
// `unmapped`.
const Step maps = holds([](ItemStage&) { return (cave[8][12].info & GRID_REMEMBERED) != 0; });
// Pairs with `cursed_weapon`, as the dagger that use_once wields has no curse until that step adds
// one.
const Step uncurses = holds([](ItemStage&) { return !is_cursed(inventory[INVEN_WIELD]); });
const Step identifies = holds([](ItemStage&) { return is_known(inventory[INVEN_WIELD]); });
// 110 is the speed the foe starts with, so this step and the next one tell faster from slower
// without fixing by how much.
const Step hastens_foe = holds([](ItemStage& stage) { return stage.foe->mspeed > 110; });
const Step slows_foe = holds([](ItemStage& stage) { return stage.foe->mspeed < 110; });
const Step lulls_foe = holds([](ItemStage& stage) { return stage.foe->csleep > 0; });
const Step changes_foe = says("changes");
const Step recalls = adds(&P::word_recall, 1, 100);
const Step lights = says("You are surrounded by a white light.");

// What to prepare

const Step sick = [](ItemStage&) { ItemStage::sicken(); };
// Lies on the line that the direction 6 sends a beam along, between the player and the foe.
const Step trap_ahead = [](ItemStage&) { cave[1][2].feat = TERRAIN_HIDDEN_TRAP; };
// Changes the weapon in hand, so it must run after use_once has wielded the dagger.
const Step cursed_weapon = [](ItemStage&) { inventory[INVEN_WIELD].ident |= IDENT_CURSED; };
const Step loot = [](ItemStage& stage) { stage.put({3, 3}, Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER)); };
// The flag belongs to the race, not to the single monster, so the race is what has to be changed.
const Step undead = [](ItemStage& stage) { r_info[stage.foe_race].flags3 |= MON_F3_UNDEAD; };
// An extra monster that the player cannot see, for the detection to find; the foe of the stage
// would not count as invisible.
const Step invisible = [](ItemStage& stage) {
    stage.add_monster({5, 5}, {.name = "Unseen beast", .flags2 = MON_F2_INVISIBLE});
};
// The row for the scroll of chaos does the opposite and raises the level of the same race to 127.
const Step malleable = [](ItemStage& stage) {
    dun_level = 1;
    r_info[stage.foe_race].level = 0;
};
// The whole stage goes dark, then the player's own grid is lit again: without light there a scroll
// could not be read, and the mapping would not be tested at all.
const Step unmapped = [](ItemStage& stage) {
    stage.darken();
    cave_at(ItemStage::START).info |= GRID_PERMA_LIT;
};

// Fields left out of a row keep their defaults: nothing to prepare, nothing more to answer, and an
// effect that makes the kind known.
struct Case {
    int sval = 0;
    // Steps and rolls may be mixed. use_once checks them all in this order after one use, and the
    // rolls are tested again by themselves.
    std::vector<Expectation> expected;
    Step prepare{};
    std::string answers{};  // For wands and rods, these follow the direction.
    // Whether the kind is known after the use; set to false for the creation of traps.
    bool noticed = true;
};

// Wands and rods get the direction 6 straight after the choice of the item. A wand used from the
// floor becomes a-6, and a scroll of identify from the pack becomes ra/a.
std::string keys_to_use(char command, int tval, const Case& each, bool from_floor) {
    const bool aims = (tval == TVAL_WAND || tval == TVAL_ROD);
    return format("%c%s%s%s", command, from_floor ? "-" : "a", aims ? "6" : "", each.answers);
}

// Monsters save and enchantments fail, so the dice are fixed anew for each use.
void use_once(ItemStage& stage, char command, int tval, const Case& each, bool from_floor) {
    // Each use begins from a new stage, so the order of the rows does not matter and changes made
    // by one do not reach the next.
    stage.set();
    stage.wear(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    stage.wear(Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE));
    object_type item = Scene::make(tval, each.sval);
    SCOPED_TRACE(
        format("%s (%d) from the %s", kind_name(kind_of(item)), each.sval, from_floor ? "floor" : "pack"));
    // Both marks are cleared because an earlier use, such as the one from the pack, has taught the
    // kind.
    kind_of(item).aware = kind_of(item).tried = false;
    // Five charges, so that exactly 4 must be left. Rods are left at rest, ready to work.
    if (has_charges(tval)) item.pval = 5;
    // The item is placed before the row's preparation runs, so it comes first in the pack even
    // when that step adds another item.
    const ItemRef place = from_floor ? ItemRef::on_floor(o_idx_of(stage.put(player_grid(), item)))
                                     : ItemRef::in_slot(stage.give(item));
    // Effects can shift the pack, split a stack or destroy the item, so the place it was put in
    // cannot be trusted after the use. The tracker is made now, while that place is still right.
    const TrackedItem tracked{place};
    if (each.prepare) each.prepare(stage);

    // Comes last before the use, so that dice spent on the preparation do not change the outcome.
    Scene::reseed();
    EXPECT_EQ(stage.use(keys_to_use(command, tval, each, from_floor)), 100);

    for (const Expectation& expectation : each.expected) {
        if (const Step* step = std::get_if<Step>(&expectation)) {
            (*step)(stage);
        } else {
            const auto [number, sides] = std::get<Roll>(expectation).dice;
            // One roll can show only that the figure is possible: 4d8 must give from 4 to 32.
            // Whether the dice are the right ones is left to expect_dice.
            EXPECT_THAT(std::get<Roll>(expectation).figure(stage), between(number, number * sides));
        }
    }
    // Asks through the local copy, because the item used may no longer exist; awareness is kept by
    // kind, so the copy answers just as well.
    EXPECT_EQ(is_aware(item), each.noticed);
    EXPECT_THAT(world_faults(), IsEmpty());
    const auto left = tracked.find();
    if (!has_charges(tval) && tval != TVAL_ROD) {
        // Food, potions and scrolls were single items, so nothing may be left of them.
        EXPECT_FALSE(left);
    } else if (left) {
        // One charge of the five is gone. A rod must now be resting, and 3 to 200 spans the times
        // in the table for rods, where the exact time is checked.
        EXPECT_THAT(left->object().pval, has_charges(tval) ? between(4, 4) : between(3, 200));
    } else {
        // From the pack a device must survive its own use, so finding nothing is accepted only for
        // one that lay on the floor.
        EXPECT_TRUE(from_floor) << "only a device on the floor lies in its own blast";
    }
}

// So many rolls are made that the margin spans this many standard errors of their mean: the mean of the
// right dice leaves it, and that of their neighbours enters it, about once in sixteen thousand.
// One roll tells 2d8 from 3d8 only by luck. Many rolls, each from its own seed, must all lie within the
// dice's range, and their mean must lie near the dice's mean, by its own spread, while that of a die or a
// side more or less lies well outside.
// Each roll starts from the same player and foe, with the item charged again or at rest.
void expect_dice(ItemStage& stage, char command, int tval, const Case& each, const Roll& roll) {
    const auto [number, sides] = roll.dice;
    SCOPED_TRACE(format("%s rolling %dd%d", kind_name(kind_of(Scene::make(tval, each.sval))), number, sides));
    // The nearest other mean: a side more adds half a point a die, a die more its mean. Enough rolls put
    // it two deviations beyond the bound, as `trials_to_tell` does for a share.
    const double slip = std::min(number, sides + 1) / 2.0;
    // One die varies by (sides squared - 1) / 12, and the dice add up: 4d8 gives 4 x 63 / 12 = 21,
    // so a deviation of 4.58. Dice need at least two sides, since a deviation of 0 would mean no
    // rolls and no figures to compare below.
    const double deviation = std::sqrt(number * (sides * sides - 1) / 12.0);
    // The error of a mean shrinks with the root of the number of rolls, hence the square. With
    // four deviations allowed, 4d8 needs (6 x 4.58 / 2) squared, about 189 rolls.
    const int rolls = static_cast<int>(std::ceil(std::pow((DEVIATIONS_ALLOWED + 2) * deviation / slip, 2)));

    stage.set();
    if (each.prepare) each.prepare(stage);
    const bool device = has_charges(tval) || tval == TVAL_ROD;
    // A tall stack lasts for many rolls before it has to be given again; a device is used over and
    // over, so one will do.
    object_type item = Scene::make(tval, each.sval, device ? 1 : MAX_STACK_SIZE - 1);
    if (has_charges(tval)) item.pval = 5;
    stage.give(item);
    // A use that failed for want of skill would count as a figure of 0 and spoil both the range
    // and the mean.
    p_ptr->skill_dev = ItemStage::SURE_HAND;
    // Copied after the preparation and the skill are in place, so putting it back restores
    // ailments, hit points and skill together. The figures are read against stage.before, which
    // therefore gets the same copy.
    const player_type fresh = *p_ptr;
    std::vector<int> figures;
    for (int seed = 1; seed <= rolls; seed++) {
        // The pack is not part of the player's record, so restoring that record does not bring
        // back what was used up.
        if (inven_cnt == 0) stage.give(item);
        *p_ptr = stage.before = fresh;
        // Gives a wand or staff its five charges again and ends the rest of a rod, without which
        // the next use would be refused.
        inventory[0].pval = item.pval;
        // An effect may have moved the foe, and the next bolt would then miss it and deal nothing.
        if (grid_of(*stage.foe) != ItemStage::FOE) {
            monster_swap(stage.foe->fy, stage.foe->fx, ItemStage::FOE.y, ItemStage::FOE.x);
        }
        stage.foe->hp = ItemStage::FOE_HIT_POINTS;
        // The seed is the number of the roll, so a roll does not depend on how many dice the
        // earlier ones drew.
        Scene::reseed(seed);
        stage.press(keys_to_use(command, tval, each, false));
        figures.push_back(roll.figure(stage));
    }
    const auto [least, most] = std::ranges::minmax(figures);
    // The range is a hard limit: a single figure outside it proves the dice wrong, however good
    // the mean is.
    EXPECT_GE(least, number);
    EXPECT_LE(most, number * sides);
    // The sum starts from 0.0 to be added up as a floating number. The mean expected of 4d8 is 4 x
    // 9 / 2 = 18.
    EXPECT_TRUE(mean_near("the figure", std::accumulate(figures.begin(), figures.end(), 0.0), rolls,
                          number * (sides + 1) / 2.0, deviation));
}

// The cases must cover every shipped kind of the class.
void use_each(char command, int tval, const std::vector<Case>& cases) {
    ItemStage stage;
    for (const object_kind& kind : k_info) {
        if (kind.tval != tval) continue;
        // A kind without a row counts 0 and one with two rows counts 2, and both fail, so a kind
        // added to the game must be given a row here.
        EXPECT_EQ(std::ranges::count(cases, kind.sval, &Case::sval), 1) << kind_name(kind);
    }
    for (const Case& each : cases) {
        // The pack and the floor take different ways through using up an item, so each row goes
        // through both.
        for (const bool from_floor : {false, true}) use_once(stage, command, tval, each, from_floor);
        // The many rolls are made from the pack alone, since where the item lies has no bearing on
        // its dice.
        for (const Expectation& expectation : each.expected) {
            if (const Roll* roll = std::get_if<Roll>(&expectation)) {
                expect_dice(stage, command, tval, each, *roll);
            }
        }
    }
}

TEST(EveryItem, Food) {
    const Step tasty = says("That tastes good.");
    // The ranges include both ends, so 60 to 79 allows twenty lengths. Where a wound heals in
    // part, the cut is expected at 50: that is above zero, so the same row can say that `cures`
    // does not list it.
    use_each('E', TVAL_FOOD,
             {
                 {SVAL_FOOD_POISON, {adds(&P::poisoned, 60, 79)}},
                 {SVAL_FOOD_BLINDNESS, {adds(&P::blind, 240, 439)}},
                 {SVAL_FOOD_FEAR, {adds(&P::afraid, 60, 79)}},
                 {SVAL_FOOD_CONFUSION, {adds(&P::confused, 60, 79)}},
                 {SVAL_FOOD_HALLUCINATION, {adds(&P::image, 150, 299)}},
                 {SVAL_FOOD_PARALYSIS, {adds(&P::paralyzed, 55, 69)}},
                 {SVAL_FOOD_DEC_STR_6D6, {hurts(Dice{6, 6}), drains(STAT_STR)}},
                 {SVAL_FOOD_DEC_CON_6D6, {hurts(Dice{6, 6}), drains(STAT_CON)}},
                 {SVAL_FOOD_DEC_INT_8D8, {hurts(Dice{8, 8}), drains(STAT_INT)}},
                 {SVAL_FOOD_DEC_WIS_8D8, {hurts(Dice{8, 8}), drains(STAT_WIS)}},
                 {SVAL_FOOD_DEC_CON_10D10, {hurts(Dice{10, 10}), drains(STAT_CON)}},
                 {SVAL_FOOD_DEC_STR_10D10, {hurts(Dice{10, 10}), drains(STAT_STR)}},
                 {SVAL_FOOD_CURE_POISON, {cures({&P::poisoned})}, sick},
                 {SVAL_FOOD_CURE_BLINDNESS, {cures({&P::blind})}, sick},
                 {SVAL_FOOD_CURE_FEAR, {cures({&P::afraid})}, sick},
                 {SVAL_FOOD_CURE_CONFUSION, {cures({&P::confused})}, sick},
                 {SVAL_FOOD_HEAL_4D8,
                  {heals(Dice{4, 8}), cures({&P::blind, &P::confused}), leaves(&P::cut, 50)},
                  sick},
                 {SVAL_FOOD_RESTORE_STR, {restores({STAT_STR})}},
                 {SVAL_FOOD_RESTORE_CON, {restores({STAT_CON})}},
                 {SVAL_FOOD_RESTORE_ALL_STATS, {restores(all_stats)}},
                 {SVAL_FOOD_FIRST_PLAIN, {tasty}},
                 {SVAL_FOOD_SMOKED_EEL, {tasty}},
                 {SVAL_FOOD_RATION, {tasty, adds(&P::food, 3000, 9000)}},
                 {SVAL_FOOD_PLAIN_SWEET, {says("It has a sharp, sweet taste.")}},
                 {SVAL_FOOD_PLAIN_HEAL, {tasty, heals(Dice{4, 8}), cures({&P::poisoned})}, sick},
                 {SVAL_FOOD_BEER, {tasty}},
                 {SVAL_FOOD_WINE, {tasty}},
             });
}

TEST(EveryItem, Potions) {
    const Step quenches = says("You feel less thirsty.");
    // Compares the two totals after the use, so it holds only if all the lost experience has come
    // back.
    const Step regains_exp = holds([](ItemStage&) { return p_ptr->exp == p_ptr->max_exp; });
    // Not constant, because the rows for the single stats are added below. Slow poison starts from
    // a counter of 1, the smallest, which must reach 0. The potion of experience is checked by
    // whole division, so any gain from 1000 to 1009 passes. Death must bring the hit points to 0
    // without setting the global that ends the game.
    std::vector<Case> cases = {
        {SVAL_POTION_CLEAR, {quenches, adds(&P::food, 1, 1000)}},
        {SVAL_POTION_LIGHT_BROWN, {quenches}},
        {SVAL_POTION_ICKY_ORANGE, {quenches}},
        {SVAL_POTION_SLOW, {adds(&P::slow, 66, 115)}},
        {SVAL_POTION_VOMIT, {leaves(&P::food, 99), leaves(&P::paralyzed, 4), cures({&P::poisoned})}, sick},
        {SVAL_POTION_POISON, {adds(&P::poisoned, 60, 84)}},
        {SVAL_POTION_BLINDNESS, {adds(&P::blind, 140, 239)}},
        {SVAL_POTION_CONFUSION, {adds(&P::confused, 65, 89)}},
        {SVAL_POTION_PARALYSIS, {adds(&P::paralyzed, 50, 59)}},
        {SVAL_POTION_LOSE_MEMORIES, {says("You feel your memories fade."), adds(&P::lev, -3, -1)}},
        {SVAL_POTION_RUINATION, {hurts(Dice{10, 10}), moves_stats(all_stats, 3, 13)}},
        {SVAL_POTION_DETONATION, {hurts(Dice{50, 20}), leaves(&P::stun, 75), leaves(&P::cut, 5000)}},
        {SVAL_POTION_DEATH, {leaves(&P::chp, 0), holds([](ItemStage&) { return !death; })}},
        {SVAL_POTION_INFRAVISION, {adds(&P::tim_infra, 101, 200)}},
        {SVAL_POTION_SEE_INVISIBLE, {adds(&P::tim_invis, 26, 75)}},
        {SVAL_POTION_CURE_POISON, {cures({&P::poisoned})}, sick},
        {SVAL_POTION_SLOW_POISON, {leaves(&P::poisoned, 0)}, [](ItemStage&) { p_ptr->poisoned = 1; }},
        {SVAL_POTION_CURE_FEAR, {cures({&P::afraid})}, sick},
        {SVAL_POTION_SPEED, {adds(&P::fast, 16, 40)}},
        {SVAL_POTION_RESIST_FIRE, {adds(&P::oppose_fire, 21, 40)}},
        {SVAL_POTION_RESIST_COLD, {adds(&P::oppose_cold, 21, 40)}},
        {SVAL_POTION_HEROISM, {adds(&P::hero, 26, 50), heals(10, 10), cures({&P::afraid})}, sick},
        {SVAL_POTION_BERSERK, {adds(&P::shero, 26, 50), heals(30, 30), cures({&P::afraid})}, sick},
        {SVAL_POTION_HEAL_2D8, {heals(Dice{2, 8}), cures({&P::blind}), leaves(&P::cut, 190)}, sick},
        {SVAL_POTION_HEAL_4D8,
         {heals(Dice{4, 8}), cures({&P::blind, &P::confused}), leaves(&P::cut, 50)},
         sick},
        {SVAL_POTION_HEAL_8D8,
         {heals(Dice{8, 8}), cures({&P::blind, &P::confused, &P::poisoned, &P::stun, &P::cut})},
         sick},
        {SVAL_POTION_HEAL_12D8, {heals(Dice{12, 8}), cures_all_but_fear}, sick},
        {SVAL_POTION_HEAL_300, {heals(300, 300), cures_all_but_fear}, sick},
        {SVAL_POTION_HEAL_1200, {heals(1200, 1200), cures_all_but_fear}, sick},
        {SVAL_POTION_LIFE, {heals(5000, 5000), cures_all_but_fear, restores(all_stats), regains_exp}, sick},
        {SVAL_POTION_RESTORE_MANA, {says("Your feel your head clear."), adds(&P::csp, 1, 500)}},
        {SVAL_POTION_RESTORE_LEVEL, {regains_exp}},
        {SVAL_POTION_MUTATION, {holds([](ItemStage&) {
             // A mutation may fall into any of the four words of flags, so they are joined before
             // the test.
             return (p_ptr->muta1 | p_ptr->muta2 | p_ptr->muta3 | p_ptr->muta4) != 0;
         })}},
        {SVAL_POTION_INC_ALL_STATS, {moves_stats(all_stats, 17, 18)}},
        {SVAL_POTION_WIZ_LITE, {maps}, unmapped},
        {SVAL_POTION_ENLIGHTENMENT, {maps, identifies, moves_stats({STAT_INT, STAT_WIS}, 17, 18)}, unmapped},
        {SVAL_POTION_SELF_KNOWLEDGE, {says("You begin to know yourself a little better..."), identifies}},
        {SVAL_POTION_EXPERIENCE,
         {holds([](ItemStage& stage) { return (p_ptr->exp - stage.before.exp) / 10 == 100; })}},
        {SVAL_POTION_RESISTANCE,
         {adds(&P::oppose_acid, 21, 40), adds(&P::oppose_elec, 21, 40), adds(&P::oppose_fire, 21, 40),
          adds(&P::oppose_cold, 21, 40), adds(&P::oppose_pois, 21, 40)}},
        {SVAL_POTION_INVULNERABILITY, {adds(&P::invuln, 6, 10)}},
        {SVAL_POTION_POLY_SELF,
         {says("You are cured of all mutations.")},
         [](ItemStage&) { p_ptr->muta1 = 1; }},
    };
    // Relies on each family of potions being numbered in the order of the stats, so that adding a
    // stat to the first number gives its potion. Six stats give eighteen rows.
    for (const int stat : all_stats) {
        cases.push_back({SVAL_POTION_DEC_STR + stat, {drains(stat)}});
        cases.push_back({SVAL_POTION_RESTORE_STR + stat, {restores({stat})}});
        // 17 or 18 lies above the undrained 16, so the gain must count from the restored stat; one
        // point on the drained 14 would give just 15.
        cases.push_back({SVAL_POTION_INC_STR + stat, {moves_stats({stat}, 17, 18)}});
    }
    use_each('q', TVAL_POTION, cases);
}

TEST(EveryItem, Scrolls) {
    // The answers ba reach this wand both ways. With the scroll in the pack the wand is at b; with
    // the scroll on the floor it is at a, and b names nothing.
    const Step spare_wand = [](ItemStage& stage) {
        stage.give(Scene::make(TVAL_WAND, SVAL_WAND_HEAL_MONSTER));
    };
    const Step one_rumor = [](ItemStage& stage) {
        // All four files get the same line, so it does not matter which one the scroll picks. The
        // %s in it must come out unchanged, which shows that a rumor is printed as text and not
        // used as a format.
        for (const auto name : {"chainswd", "error", "death", "rumors"}) {
            stage.library.write(format("file/%s.txt", name), "1\n\n100%s true\n");
        }
    };
    // In the answers / turns from the pack to the equipment, where a is the weapon and g the body
    // armor that use_once put on. For the recall depth, y and Return accept the depth offered, 30.
    // The negative ranges of the genocides are the hit points they cost the reader.
    use_each(
        'r', TVAL_SCROLL,
        {
            {SVAL_SCROLL_DARKNESS, {adds(&P::blind, 4, 8)}},
            {SVAL_SCROLL_AGGRAVATE_MONSTER, {says("There is a high pitched humming noise.")}},
            {SVAL_SCROLL_CURSE_ARMOR, {armor_gains(-10, -2)}},
            {SVAL_SCROLL_CURSE_WEAPON, {weapon_has(&object_type::to_d, -10, -2)}},
            {SVAL_SCROLL_SUMMON_MONSTER, {summons}},
            {SVAL_SCROLL_SUMMON_UNDEAD, {summons}},
            {SVAL_SCROLL_SUMMON_FRIENDLY, {holds([](ItemStage&) { return is_pet(m_list[2]); })}},
            {SVAL_SCROLL_TRAP_CREATION,
             {holds([](ItemStage&) { return cave[1][2].feat != TERRAIN_FLOOR; })},
             {},
             "",
             false},
            {SVAL_SCROLL_PHASE_DOOR, {teleports(5, 10)}},
            {SVAL_SCROLL_TELEPORT, {teleports(25, 100)}},
            {SVAL_SCROLL_TELEPORT_LEVEL, {holds([](ItemStage&) { return new_level_flag; })}},
            {SVAL_SCROLL_WORD_OF_RECALL, {recalls}},
            {SVAL_SCROLL_IDENTIFY, {identifies}, {}, "/a"},
            {SVAL_SCROLL_IDENTIFY_FULLY, {identifies}, {}, "/a"},
            {SVAL_SCROLL_REMOVE_CURSE, {uncurses, says("someone is watching over you.")}, cursed_weapon},
            {SVAL_SCROLL_REMOVE_ALL_CURSE,
             {uncurses, says("someone is closely watching over you.")},
             cursed_weapon},
            {SVAL_SCROLL_ENCHANT_ARMOR, {armor_gains(1, 1)}, {}, "/g"},
            {SVAL_SCROLL_ENCHANT_TO_HIT, {weapon_has(&object_type::to_h, 1, 1)}, {}, "/a"},
            {SVAL_SCROLL_ENCHANT_TO_DAM, {weapon_has(&object_type::to_d, 1, 1)}, {}, "/a"},
            {SVAL_SCROLL_RUSTPROOF, {says("corrosion")}, {}, "/g"},
            {SVAL_SCROLL_GREATER_ENCHANT_ARMOR, {armor_gains(2, 5)}, {}, "/g"},
            {SVAL_SCROLL_GREATER_ENCHANT_WEAPON,
             {weapon_has(&object_type::to_h, 1, 3), weapon_has(&object_type::to_d, 1, 3)},
             {},
             "/a"},
            {SVAL_SCROLL_RECHARGING,
             {holds([](ItemStage&) { return inventory[0].pval > 0; })},
             spare_wand,
             "ba"},
            {SVAL_SCROLL_LITE_AREA, {lights}},
            {SVAL_SCROLL_MAP_AREA, {maps}, unmapped},
            {SVAL_SCROLL_DETECT_TREASURE, {says("treasure")}},
            {SVAL_SCROLL_DETECT_OBJECTS, {says("objects")}, loot},
            {SVAL_SCROLL_DETECT_TRAPS, {says("traps")}},
            {SVAL_SCROLL_DETECT_DOORS, {says("doors"), says("stairs")}},
            {SVAL_SCROLL_DETECT_INVISIBLE, {says("invisible")}, invisible},
            {SVAL_SCROLL_SET_RECALL, {leaves(&P::max_dlv, 30)}, {}, "y\r"},
            {SVAL_SCROLL_SATISFY_HUNGER, {leaves(&P::food, 14999)}},
            {SVAL_SCROLL_BLESS_SHORT, {adds(&P::blessed, 11, 30)}},
            {SVAL_SCROLL_BLESS_MEDIUM, {adds(&P::blessed, 21, 60)}},
            {SVAL_SCROLL_BLESS_LONG, {adds(&P::blessed, 31, 90)}},
            {SVAL_SCROLL_CONFUSING, {holds([](ItemStage&) { return p_ptr->confusing == 1; })}},
            {SVAL_SCROLL_PROTECTION_FROM_EVIL, {adds(&P::protevil, 41, 65)}},
            {SVAL_SCROLL_GLYPH_OF_WARDING,
             {holds([](ItemStage&) { return cave[2][2].feat == TERRAIN_GLYPH; })}},
            {SVAL_SCROLL_DESTROY_DOORS, {removes_door}},
            {SVAL_SCROLL_DISPEL_ANIMALS, {deals(100, 100)}},
            {SVAL_SCROLL_DESTROY_AREA, {removes_foe}},
            {SVAL_SCROLL_DISPEL_UNDEAD, {deals(100, 100)}, undead},
            {SVAL_SCROLL_BLESS_WEAPON, {says("shine")}, {}, "/a"},
            {SVAL_SCROLL_GENOCIDE, {removes_foe, heals(-4, -1)}, {}, "q"},
            {SVAL_SCROLL_MASS_GENOCIDE, {removes_foe, heals(-3, -1)}},
            {SVAL_SCROLL_ACQUIREMENT, {holds([](ItemStage&) { return o_cnt == 1; })}},
            {SVAL_SCROLL_GREATER_ACQUIREMENT, {holds([](ItemStage&) { return o_cnt == 2 || o_cnt == 3; })}},
            // Three grids from its centre a ball has a quarter of its force.
            {SVAL_SCROLL_FIRE_BALL, {deals(43, 44), heals(0, 0)}},
            {SVAL_SCROLL_ICE_BALL, {deals(50, 50), heals(0, 0)}},
            {SVAL_SCROLL_CHAOS_BALL,
             {deals(56, 57)},
             [](ItemStage& stage) { r_info[stage.foe_race].level = 127; }},
            {SVAL_SCROLL_RUMOR, {says("100%s true"), says("puff of smoke!")}, one_rumor},
            {SVAL_SCROLL_ARTIFACT,
             {holds([](ItemStage&) { return inventory[INVEN_WIELD].art_name != 0; })},
             {},
             "/a"},
            {SVAL_SCROLL_BRAND_WEAPON,
             {holds([](ItemStage&) { return inventory[INVEN_WIELD].name2 != 0; })},
             {},
             "/a"},
        });
}

TEST(EveryItem, Staffs) {
    // The 5000 in the row for probing is the foe's full strength, so it has to change together
    // with the stage. Darkness is read from the blindness it brings. The staff that dispels evil
    // and heals lists four results, because each could be lost without the others.
    use_each('u', TVAL_STAFF,
             {
                 {SVAL_STAFF_DARKNESS, {adds(&P::blind, 4, 8)}},
                 {SVAL_STAFF_SLOW, {adds(&P::slow, 16, 45)}},
                 {SVAL_STAFF_SPEED_MONSTERS, {hastens_foe}},
                 {SVAL_STAFF_SUMMONING, {summons}},
                 {SVAL_STAFF_TELEPORT, {teleports(25, 100)}},
                 {SVAL_STAFF_IDENTIFY, {identifies}, {}, "/a"},
                 {SVAL_STAFF_REMOVE_CURSE,
                  {uncurses, says("The staff glows blue for a moment...")},
                  cursed_weapon},
                 {SVAL_STAFF_LITE_LINE,
                  {holds([](ItemStage&) { return (cave[4][4].info & GRID_PERMA_LIT) != 0; })},
                  unmapped},
                 {SVAL_STAFF_LITE_AREA, {lights}},
                 {SVAL_STAFF_MAP_AREA, {maps}, unmapped},
                 {SVAL_STAFF_DETECT_TREASURE, {says("treasure")}},
                 {SVAL_STAFF_DETECT_OBJECTS, {says("objects")}, loot},
                 {SVAL_STAFF_DETECT_TRAPS, {says("traps")}},
                 {SVAL_STAFF_DETECT_DOORS, {says("doors"), says("stairs")}},
                 {SVAL_STAFF_DETECT_INVISIBLE, {says("invisible")}, invisible},
                 {SVAL_STAFF_DETECT_MONSTERS, {says("monsters")}},
                 {SVAL_STAFF_HEAL_2D8, {heals(Dice{2, 8}), cures({&P::blind}), leaves(&P::cut, 190)}, sick},
                 {SVAL_STAFF_HEAL_16D8, {heals(Dice{16, 8}), cures_all_but_fear}, sick},
                 {SVAL_STAFF_HEAL_300, {heals(300, 300), cures_all_but_fear}, sick},
                 {SVAL_STAFF_RESTORE_MANA, {restores({STAT_INT}), adds(&P::csp, 1, 500)}},
                 {SVAL_STAFF_SLEEP_MONSTERS, {lulls_foe}},
                 {SVAL_STAFF_SLOW_MONSTERS, {slows_foe}},
                 {SVAL_STAFF_SPEED, {adds(&P::fast, 16, 45)}},
                 {SVAL_STAFF_PROBING, {says("has 5000 hit points.")}},
                 {SVAL_STAFF_DISPEL_EVIL, {deals(150, 150)}},
                 {SVAL_STAFF_DISPEL_MONSTERS, {deals(200, 200)}},
                 {SVAL_STAFF_DISPEL_EVIL_HEAL,
                  {deals(200, 200), heals(50, 50), adds(&P::protevil, 41, 65), leaves(&P::afraid, 0)},
                  sick},
                 {SVAL_STAFF_GENOCIDE, {removes_foe}, {}, "q"},
                 {SVAL_STAFF_EARTHQUAKE, {holds([](ItemStage&) { return !(cave[5][5].info & GRID_ROOM); })}},
                 {SVAL_STAFF_DESTROY_AREA, {removes_foe}},
                 {SVAL_STAFF_POLY_SELF, {says("You feel a change coming over you...")}},
             });
}

TEST(EveryItem, Wands) {
    // The foe starts the healing row 100 short of its full hit points; 1 to 99 still missing means
    // that it was healed, but not entirely. The wand of wonder has no expectations of its own, so
    // its row tests what holds for any wand: the turn, the charge and the kind becoming known.
    use_each(
        'a', TVAL_WAND,
        {
            {SVAL_WAND_HEAL_MONSTER, {deals(1, 99)}, [](ItemStage& stage) { stage.foe->hp -= 100; }},
            {SVAL_WAND_SPEED_MONSTER, {hastens_foe}},
            {SVAL_WAND_CLONE_MONSTER, {summons}},
            {SVAL_WAND_TELEPORT_MONSTER, {removes_foe}},
            {SVAL_WAND_DISARM_TRAP, {removes_trap}, trap_ahead},
            {SVAL_WAND_DESTROY_DOOR, {removes_trap}, trap_ahead},
            {SVAL_WAND_WALL_TO_MUD, {holds([](ItemStage&) { return cave[1][12].feat == TERRAIN_FLOOR; })}},
            {SVAL_WAND_LITE_LINE, {says("A line of blue shimmering light appears.")}},
            {SVAL_WAND_SLEEP_MONSTER, {lulls_foe}},
            {SVAL_WAND_SLOW_MONSTER, {slows_foe}},
            {SVAL_WAND_CONFUSE_MONSTER, {holds([](ItemStage& stage) { return stage.foe->confused > 0; })}},
            {SVAL_WAND_FEAR_MONSTER, {holds([](ItemStage& stage) { return stage.foe->monfear > 0; })}},
            {SVAL_WAND_DRAIN_LIFE, {deals(125, 125)}},
            {SVAL_WAND_POLY_MONSTER, {changes_foe}, malleable},
            {SVAL_WAND_STINKING_CLOUD, {deals(20, 20)}},
            {SVAL_WAND_MAGIC_MISSILE, {deals(Dice{3, 6})}},
            {SVAL_WAND_ACID_BOLT, {deals(Dice{8, 8})}},
            {SVAL_WAND_CHARM_MONSTER, {holds([](ItemStage& stage) { return is_pet(*stage.foe); })}},
            {SVAL_WAND_FIRE_BOLT, {deals(Dice{11, 8})}},
            {SVAL_WAND_FROST_BOLT, {deals(Dice{10, 8})}},
            {SVAL_WAND_ACID_BALL, {deals(75, 75)}},
            {SVAL_WAND_ELEC_BALL, {deals(85, 85)}},
            {SVAL_WAND_FIRE_BALL, {deals(110, 110)}},
            {SVAL_WAND_COLD_BALL, {deals(100, 100)}},
            {SVAL_WAND_WONDER, {}},
            {SVAL_WAND_DEATH_RAY, {says("is immune")}, undead},
            {SVAL_WAND_GREAT_FIRE_BALL, {deals(200, 200)}},
            {SVAL_WAND_GREAT_COLD_BALL, {deals(200, 200)}},
            {SVAL_WAND_ELEMENT_BALL, {deals(250, 250)}},
            {SVAL_WAND_ROCKET, {says("You launch a rocket!"), deals(300, 300)}},
            {SVAL_WAND_FORCE_BOLT, {deals(Dice{8, 8})}},
            // A wand on the floor takes up the grid that the dagger would land on.
            {SVAL_WAND_FETCH,
             {holds([](ItemStage&) { return (cave[1][3].o_idx == 0) == (inven_cnt == 1); })},
             [](ItemStage& stage) {
                 // From the pack the dagger is fetched, its grid is empty and the wand is the one
                 // item carried, so both sides are true. From the floor the dagger stays where it
                 // is and the pack is empty, so both are false.
                 stage.put({1, 3}, Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
             }},
        });
}

// Counts the rest straight after the use, before any of it can pass.
Step rests(int low, int high) {
    return [=](ItemStage&) {
        // With an empty pack the rod was used from the floor. use_once puts it down before
        // anything else, so it is the first object in the list, whose entries count from 1.
        const object_type& rod = inven_cnt > 0 ? inventory[0] : o_list[1];
        // A rod on the floor may have been destroyed by its own blast, and then there is no rest
        // to check; use_once decides whether that loss is allowed.
        if (rod.tval == TVAL_ROD) {
            EXPECT_THAT(rod.pval, between(low, high));
        }
    };
}

// For rods whose rest is fixed and not rolled.
Step rests(int time) {
    return rests(time, time);
}

TEST(EveryItem, Rods) {
    // Each row states the rest as well as the effect. A time outside 3 to 200 would also need the
    // wider check in use_once to change. The row for calling chaos states the rest alone, and so
    // leaves open what the rod did.
    use_each('z', TVAL_ROD,
             {
                 {SVAL_ROD_DETECT_TRAPS, {says("traps"), rests(11, 20)}},
                 {SVAL_ROD_DETECT_DOORS, {says("doors"), says("stairs"), rests(50)}},
                 {SVAL_ROD_IDENTIFY, {identifies, rests(10)}, {}, "/a"},
                 {SVAL_ROD_WORD_OF_RECALL, {recalls, rests(60)}},
                 {SVAL_ROD_LITE_AREA, {lights, rests(10)}},
                 {SVAL_ROD_MAP_AREA, {maps, rests(20)}, unmapped},
                 {SVAL_ROD_DETECT_ALL, {says("traps"), says("monsters"), rests(50)}},
                 {SVAL_ROD_PROBING, {says("has 5000 hit points."), rests(10)}},
                 {SVAL_ROD_HEAL_16D8, {heals(Dice{16, 8}), cures_all_but_fear, rests(50)}, sick},
                 {SVAL_ROD_HEAL_300, {heals(300, 300), cures_all_but_fear, rests(150)}, sick},
                 {SVAL_ROD_RESTORATION, {restores(all_stats), rests(200)}},
                 {SVAL_ROD_SPEED, {adds(&P::fast, 16, 45), rests(100)}},
                 {SVAL_ROD_PESTICIDE, {deals(5, 5), rests(3, 4)}},
                 {SVAL_ROD_TELEPORT_MONSTER, {removes_foe, rests(15)}},
                 {SVAL_ROD_DISARM_TRAP, {removes_trap, rests(15)}, trap_ahead},
                 {SVAL_ROD_LITE_LINE, {says("A line of blue shimmering light appears."), rests(10)}},
                 {SVAL_ROD_SLEEP_MONSTER, {lulls_foe, rests(10)}},
                 {SVAL_ROD_SLOW_MONSTER, {slows_foe, rests(10)}},
                 {SVAL_ROD_DRAIN_LIFE, {deals(100, 100), rests(20)}},
                 {SVAL_ROD_POLY_MONSTER, {changes_foe, rests(20)}, malleable},
                 {SVAL_ROD_ACID_BOLT, {deals(Dice{7, 8}), rests(10)}},
                 {SVAL_ROD_ELEC_BOLT, {deals(Dice{8, 8}), rests(10)}},
                 {SVAL_ROD_FIRE_BOLT, {deals(Dice{10, 8}), rests(10)}},
                 {SVAL_ROD_FROST_BOLT, {deals(Dice{9, 8}), rests(10)}},
                 {SVAL_ROD_ACID_BALL, {deals(65, 65), rests(25)}},
                 {SVAL_ROD_ELEC_BALL, {deals(75, 75), rests(25)}},
                 {SVAL_ROD_FIRE_BALL, {deals(100, 100), rests(25)}},
                 {SVAL_ROD_COLD_BALL, {deals(85, 85), rests(25)}},
                 {SVAL_ROD_CALL_CHAOS, {rests(100)}},
                 {SVAL_ROD_STINKING_CLOUD, {deals(20, 20), rests(15)}},
             });
}

}  // namespace
}  // namespace tolvern
