#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using P = player_type;
using Step = std::function<void(ItemStage&)>;

// The counters that the tables read, by their fields' names, so that a failure says which one it was.
std::string_view counter_name(PlayerNumber number) {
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
    return [=](ItemStage& stage) { EXPECT_THAT(stage.said, Contains(HasSubstr(text))); };
}

Step adds(PlayerNumber number, int low, int high) {
    return [=](ItemStage& stage) {
        EXPECT_THAT(p_ptr->*number - stage.before.*number, between(low, high))
            << "what the use added to " << counter_name(number);
    };
}

Step heals(int low, int high) {
    return adds(&P::chp, low, high);
}

struct Dice {
    int number = 0;
    int sides = 0;
};

// A figure of a use that the item's dice decide, and where to read it.
struct Roll {
    Dice dice;
    int (*figure)(const ItemStage&);
};

Roll heals(Dice dice) {
    return {dice, [](const ItemStage& stage) { return p_ptr->chp - stage.before.chp; }};
}

Roll hurts(Dice dice) {
    return {dice, [](const ItemStage& stage) { return stage.before.chp - p_ptr->chp; }};
}

Roll deals(Dice dice) {
    return {dice, [](const ItemStage& stage) { return stage.damage_done(); }};
}

using Expectation = std::variant<Step, Roll>;

Step leaves(PlayerNumber number, int value) {
    return [=](ItemStage&) { EXPECT_EQ(p_ptr->*number, value) << counter_name(number) << " after the use"; };
}

// Exactly these ailments end.
Step cures(std::vector<PlayerNumber> cured) {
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
            EXPECT_THAT(p_ptr->stat_cur[stat], stats.contains(stat) ? between(low, high) : between(14, 14));
        }
    };
}

Step drains(int stat) {
    return moves_stats({stat}, 3, 13);
}

Step restores(std::set<int> stats) {
    return moves_stats(stats, 16, 16);
}

Step deals(int low, int high) {
    return [=](ItemStage& stage) { EXPECT_THAT(stage.damage_done(), between(low, high)); };
}

Step holds(bool (*condition)(ItemStage&)) {
    return [=](ItemStage& stage) { EXPECT_TRUE(condition(stage)) << testing::PrintToString(stage.said); };
}

Step weapon_has(s16b object_type::*bonus, int low, int high) {
    return [=](ItemStage&) { EXPECT_THAT(inventory[INVEN_WIELD].*bonus, between(low, high)); };
}

Step armor_gains(int low, int high) {
    return [=](ItemStage&) { EXPECT_THAT(inventory[INVEN_BODY].to_a, between(low, high)); };
}

Step teleports(int low, int high) {
    return [=](ItemStage&) { EXPECT_THAT(distance(player_grid(), ItemStage::START), between(low, high)); };
}

const std::set<int> all_stats = {STAT_STR, STAT_INT, STAT_WIS, STAT_DEX, STAT_CON, STAT_CHR};
const Step cures_all_but_fear = cures({&P::blind, &P::confused, &P::image, &P::stun, &P::poisoned, &P::cut});
const Step summons = holds([](ItemStage&) { return m_cnt > 1; });
const Step removes_foe = holds([](ItemStage&) { return cave_at(ItemStage::FOE).m_idx == 0; });
const Step removes_door = holds([](ItemStage&) { return cave_at(ItemStage::DOOR).feat == TERRAIN_FLOOR; });
const Step removes_trap = holds([](ItemStage&) { return cave[1][2].feat == TERRAIN_FLOOR; });
const Step maps = holds([](ItemStage&) { return (cave[8][12].info & GRID_REMEMBERED) != 0; });
const Step uncurses = holds([](ItemStage&) { return !is_cursed(inventory[INVEN_WIELD]); });
const Step identifies = holds([](ItemStage&) { return is_known(inventory[INVEN_WIELD]); });
const Step hastens_foe = holds([](ItemStage& stage) { return stage.foe->mspeed > 110; });
const Step slows_foe = holds([](ItemStage& stage) { return stage.foe->mspeed < 110; });
const Step lulls_foe = holds([](ItemStage& stage) { return stage.foe->csleep > 0; });
const Step changes_foe = says("changes");
const Step recalls = adds(&P::word_recall, 1, 100);
const Step lights = says("You are surrounded by a white light.");

// What to prepare

const Step sick = [](ItemStage&) { ItemStage::sicken(); };
const Step trap_ahead = [](ItemStage&) { cave[1][2].feat = TERRAIN_HIDDEN_TRAP; };
const Step cursed_weapon = [](ItemStage&) { inventory[INVEN_WIELD].ident |= IDENT_CURSED; };
const Step loot = [](ItemStage& stage) { stage.put({3, 3}, Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER)); };
const Step undead = [](ItemStage& stage) { r_info[stage.foe_race].flags3 |= MON_F3_UNDEAD; };
const Step invisible = [](ItemStage& stage) {
    stage.add_monster({5, 5}, {.name = "Unseen beast", .flags2 = MON_F2_INVISIBLE});
};
const Step malleable = [](ItemStage& stage) {
    dun_level = 1;
    r_info[stage.foe_race].level = 0;
};
const Step unmapped = [](ItemStage& stage) {
    stage.darken();
    cave_at(ItemStage::START).info |= GRID_PERMA_LIT;
};

struct Case {
    int sval = 0;
    std::vector<Expectation> expected;
    Step prepare{};
    std::string answers{};  // For wands and rods, these follow the direction.
    bool noticed = true;
};

std::string keys_to_use(char command, int tval, const Case& each, bool from_floor) {
    const bool aims = (tval == TVAL_WAND || tval == TVAL_ROD);
    return format("%c%s%s%s", command, from_floor ? "-" : "a", aims ? "6" : "", each.answers);
}

// Monsters save and enchantments fail, so the dice are fixed anew for each use.
void use_once(ItemStage& stage, char command, int tval, const Case& each, bool from_floor) {
    stage.set();
    stage.wear(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    stage.wear(Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE));
    object_type item = Scene::make(tval, each.sval);
    SCOPED_TRACE(
        format("%s (%d) from the %s", kind_name(kind_of(item)), each.sval, from_floor ? "floor" : "pack"));
    kind_of(item).aware = kind_of(item).tried = false;
    if (has_charges(tval)) item.pval = 5;
    const ItemRef place = from_floor ? ItemRef::on_floor(o_idx_of(stage.put(player_grid(), item)))
                                     : ItemRef::in_slot(stage.give(item));
    const TrackedItem tracked{place};
    if (each.prepare) each.prepare(stage);

    Scene::reseed();
    EXPECT_EQ(stage.use(keys_to_use(command, tval, each, from_floor)), 100);

    for (const Expectation& expectation : each.expected) {
        if (const Step* step = std::get_if<Step>(&expectation)) {
            (*step)(stage);
        } else {
            const auto [number, sides] = std::get<Roll>(expectation).dice;
            EXPECT_THAT(std::get<Roll>(expectation).figure(stage), between(number, number * sides));
        }
    }
    EXPECT_EQ(is_aware(item), each.noticed);
    EXPECT_THAT(world_faults(), IsEmpty());
    const auto left = tracked.find();
    if (!has_charges(tval) && tval != TVAL_ROD) {
        EXPECT_FALSE(left);
    } else if (left) {
        EXPECT_THAT(left->object().pval, has_charges(tval) ? between(4, 4) : between(3, 200));
    } else {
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
    const double deviation = std::sqrt(number * (sides * sides - 1) / 12.0);
    const int rolls = static_cast<int>(std::ceil(std::pow((DEVIATIONS_ALLOWED + 2) * deviation / slip, 2)));

    stage.set();
    if (each.prepare) each.prepare(stage);
    const bool device = has_charges(tval) || tval == TVAL_ROD;
    object_type item = Scene::make(tval, each.sval, device ? 1 : MAX_STACK_SIZE - 1);
    if (has_charges(tval)) item.pval = 5;
    stage.give(item);
    p_ptr->skill_dev = ItemStage::SURE_HAND;
    const player_type fresh = *p_ptr;
    std::vector<int> figures;
    for (int seed = 1; seed <= rolls; seed++) {
        if (inven_cnt == 0) stage.give(item);
        *p_ptr = stage.before = fresh;
        inventory[0].pval = item.pval;
        if (grid_of(*stage.foe) != ItemStage::FOE) {
            monster_swap(stage.foe->fy, stage.foe->fx, ItemStage::FOE.y, ItemStage::FOE.x);
        }
        stage.foe->hp = ItemStage::FOE_HIT_POINTS;
        Scene::reseed(seed);
        stage.press(keys_to_use(command, tval, each, false));
        figures.push_back(roll.figure(stage));
    }
    const auto [least, most] = std::ranges::minmax(figures);
    EXPECT_GE(least, number);
    EXPECT_LE(most, number * sides);
    EXPECT_TRUE(mean_near("the figure", std::accumulate(figures.begin(), figures.end(), 0.0), rolls,
                          number * (sides + 1) / 2.0, deviation));
}

// The cases must cover every shipped kind of the class.
void use_each(char command, int tval, const std::vector<Case>& cases) {
    ItemStage stage;
    for (const object_kind& kind : k_info) {
        if (kind.tval != tval) continue;
        EXPECT_EQ(std::ranges::count(cases, kind.sval, &Case::sval), 1) << kind_name(kind);
    }
    for (const Case& each : cases) {
        for (const bool from_floor : {false, true}) use_once(stage, command, tval, each, from_floor);
        for (const Expectation& expectation : each.expected) {
            if (const Roll* roll = std::get_if<Roll>(&expectation)) {
                expect_dice(stage, command, tval, each, *roll);
            }
        }
    }
}

TEST(EveryItem, Food) {
    const Step tasty = says("That tastes good.");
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
    const Step regains_exp = holds([](ItemStage&) { return p_ptr->exp == p_ptr->max_exp; });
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
    for (const int stat : all_stats) {
        cases.push_back({SVAL_POTION_DEC_STR + stat, {drains(stat)}});
        cases.push_back({SVAL_POTION_RESTORE_STR + stat, {restores({stat})}});
        cases.push_back({SVAL_POTION_INC_STR + stat, {moves_stats({stat}, 17, 18)}});
    }
    use_each('q', TVAL_POTION, cases);
}

TEST(EveryItem, Scrolls) {
    const Step spare_wand = [](ItemStage& stage) {
        stage.give(Scene::make(TVAL_WAND, SVAL_WAND_HEAL_MONSTER));
    };
    const Step one_rumor = [](ItemStage& stage) {
        for (const auto name : {"chainswd", "error", "death", "rumors"}) {
            stage.library.write(format("file/%s.txt", name), "1\n\n100%s true\n");
        }
    };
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
                 stage.put({1, 3}, Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
             }},
        });
}

Step rests(int low, int high) {
    return [=](ItemStage&) {
        const object_type& rod = inven_cnt > 0 ? inventory[0] : o_list[1];
        if (rod.tval == TVAL_ROD) {
            EXPECT_THAT(rod.pval, between(low, high));
        }
    };
}

Step rests(int time) {
    return rests(time, time);
}

TEST(EveryItem, Rods) {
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

object_type known_device(int tval, int sval, int number, int pval) {
    object_type device = Scene::make(tval, sval, number);
    device.pval = pval;
    object_aware(device);
    object_known(device);
    return device;
}

TEST(UsingItems, AnUnnoticedEffectUsesTheItemUpAndLeavesItsKindOnlyTried) {
    ItemStage stage;
    const object_type potion = Scene::make(TVAL_POTION, SVAL_POTION_SPEED, 3);
    stage.give(potion);
    p_ptr->fast = 10;
    stage.use("qa");
    EXPECT_EQ(p_ptr->fast, 15);
    EXPECT_EQ(inventory[0].number, 2);
    EXPECT_TRUE(kind_of(potion).tried);
    EXPECT_FALSE(is_aware(potion));
}

TEST(UsingItems, EachDefenceWardsOffItsHarmAndTeachesNothing) {
    const auto lasts = [](PlayerNumber number) {
        return [=](const ItemStage& stage) { return p_ptr->*number == stage.before.*number; };
    };
    const struct {
        int tval, sval;
        ObjectFlags defence;
        std::string_view named;
        std::function<bool(const ItemStage&)> spared;
    } cases[] = {
        {TVAL_FOOD, SVAL_FOOD_POISON, {.flags2 = OBJ_F2_RES_POIS}, "poison", lasts(&P::poisoned)},
        {TVAL_FOOD, SVAL_FOOD_BLINDNESS, {.flags2 = OBJ_F2_RES_BLIND}, "blindness", lasts(&P::blind)},
        {TVAL_FOOD, SVAL_FOOD_FEAR, {.flags2 = OBJ_F2_RES_FEAR}, "fear", lasts(&P::afraid)},
        {TVAL_FOOD, SVAL_FOOD_CONFUSION, {.flags2 = OBJ_F2_RES_CONF}, "confusion", lasts(&P::confused)},
        {TVAL_FOOD, SVAL_FOOD_HALLUCINATION, {.flags2 = OBJ_F2_RES_CHAOS}, "chaos", lasts(&P::image)},
        {TVAL_FOOD, SVAL_FOOD_PARALYSIS, {.flags2 = OBJ_F2_FREE_ACT}, "free action", lasts(&P::paralyzed)},
        {TVAL_POTION, SVAL_POTION_SLOW, {.flags2 = OBJ_F2_FREE_ACT}, "free action", lasts(&P::slow)},
        {TVAL_POTION, SVAL_POTION_POISON, {.flags2 = OBJ_F2_RES_POIS}, "poison", lasts(&P::poisoned)},
        {TVAL_POTION, SVAL_POTION_BLINDNESS, {.flags2 = OBJ_F2_RES_BLIND}, "blindness", lasts(&P::blind)},
        {TVAL_POTION,
         SVAL_POTION_CONFUSION,
         {.flags2 = OBJ_F2_RES_CONF},
         "confusion",
         [](const ItemStage& stage) { return p_ptr->confused + p_ptr->image == stage.before.confused; }},
        {TVAL_POTION,
         SVAL_POTION_PARALYSIS,
         {.flags2 = OBJ_F2_FREE_ACT},
         "free action",
         lasts(&P::paralyzed)},
        {TVAL_POTION,
         SVAL_POTION_LOSE_MEMORIES,
         {.flags2 = OBJ_F2_HOLD_LIFE},
         "a hold on life",
         [](const ItemStage& stage) { return p_ptr->exp == stage.before.exp; }},
    };
    ItemStage stage;
    for (const auto& row : cases) {
        const object_type item = Scene::make(row.tval, row.sval);
        SCOPED_TRACE(format("%s against %s", kind_name(kind_of(item)), std::string{row.named}));
        stage.set();
        stage.wear(make_gear({.flags = row.defence}));
        kind_of(item).aware = false;
        stage.give(item);
        Scene::reseed();
        EXPECT_EQ(stage.use(row.tval == TVAL_FOOD ? "Ea" : "qa"), 100);
        EXPECT_TRUE(row.spared(stage)) << testing::PrintToString(stage.said);
        EXPECT_FALSE(is_aware(item)) << "a harm warded off teaches nothing";
    }
}

TEST(UsingItems, AHoldOnLifeTurnsDeathAside) {
    ItemStage stage;
    stage.wear(make_gear({.flags = {.flags2 = OBJ_F2_HOLD_LIFE}}));
    stage.give(Scene::make(TVAL_POTION, SVAL_POTION_DEATH));
    stage.use("qa");
    EXPECT_EQ(p_ptr->chp, stage.before.chp);
    EXPECT_THAT(stage.said, Contains("but you feel fine."));
}

TEST(UsingItems, OnlyTheFirstDiscoveryOfAKindGivesExperience) {
    ItemStage stage;
    // (kind's level + character's level / 2) / character's level
    for (const auto& [kind_level, level, gained] : {std::tuple{50, 20, 3}, {10, 1, 10}, {10, 30, 0}}) {
        SCOPED_TRACE(format("a kind of level %d found by a character of level %d", kind_level, level));
        stage.set();
        stage.become(RACE_HUMAN, CLASS_WARRIOR, level);
        const object_type scroll = Scene::make(TVAL_SCROLL, SVAL_SCROLL_LITE_AREA, 2);
        kind_of(scroll).level = kind_level;
        kind_of(scroll).aware = false;
        stage.give(scroll);
        stage.use("ra");
        EXPECT_EQ(p_ptr->exp - stage.before.exp, gained) << "experience for the first discovery";
        stage.use("ra");
        EXPECT_EQ(p_ptr->exp, stage.before.exp) << "experience for the second";
    }
}

TEST(UsingItems, VampiresAndGolemsGetLittleFromFood) {
    ItemStage stage;
    object_type ration = Scene::make(TVAL_FOOD, SVAL_FOOD_RATION, 3);
    ration.pval = 5000;
    stage.give(ration);
    for (const auto& [race, food, last_words] :
         {std::tuple{RACE_VAMPIRE, 1500, "fresh blood!"}, std::tuple{RACE_GOLEM, 1250, "poor sustenance"}}) {
        stage.become(race, CLASS_WARRIOR);
        p_ptr->food = 1000;
        stage.use("Ea");
        EXPECT_EQ(p_ptr->food, food);
        says(last_words)(stage);
    }

    // A Vampire who is not hungry hears only that food is poor.
    stage.become(RACE_VAMPIRE, CLASS_WARRIOR);
    p_ptr->food = FOOD_NORMAL;
    stage.use("Ea");
    EXPECT_EQ(p_ptr->food, FOOD_NORMAL + 500);
    EXPECT_THAT(stage.said, Not(Contains(HasSubstr("fresh blood!"))));
}

TEST(UsingItems, RefusalsAndCancelledChoicesAreFree) {
    ItemStage stage;
    EXPECT_EQ(stage.use("Eqruaz"), 0);
    EXPECT_THAT(stage.said, ElementsAre("You have nothing to eat.", "You have no potions to quaff.",
                                        "You have no scrolls to read.", "You have no staff to use.",
                                        "You have no wand to aim.", "You have no rod to zap."));
    stage.give(known_device(TVAL_WAND, SVAL_WAND_FIRE_BALL, 1, 5));
    EXPECT_EQ(stage.use("aa\x1b"), 0);
    EXPECT_EQ(inventory[0].pval, 5);

    stage.put(player_grid(), known_device(TVAL_STAFF, SVAL_STAFF_SPEED, 2, 5));
    EXPECT_EQ(stage.use("u-"), 0);
    says("You must first pick up the staffs.")(stage);

    p_ptr->blind = 5;
    EXPECT_EQ(stage.use("r"), 0);
    says("You can't see anything.")(stage);
    p_ptr->blind = 0;
    p_ptr->confused = 5;
    EXPECT_EQ(stage.use("r"), 0);
    says("You are too confused!")(stage);
    stage.darken();
    EXPECT_EQ(stage.use("r"), 0);
    says("You have no light to read by.")(stage);
}

TEST(UsingItems, ACancelledIdentifyCostsTheTurnButNotTheItem) {
    ItemStage stage;
    for (const auto& [keys, tval, sval, pval] : {std::tuple{"ra", TVAL_SCROLL, int{SVAL_SCROLL_IDENTIFY}, 0},
                                                 std::tuple{"ua", TVAL_STAFF, int{SVAL_STAFF_IDENTIFY}, 5},
                                                 std::tuple{"za6", TVAL_ROD, int{SVAL_ROD_IDENTIFY}, 0}}) {
        stage.set();
        object_type item = Scene::make(tval, sval);
        item.pval = pval;
        stage.give(item);
        EXPECT_EQ(stage.use(keys), 100);
        EXPECT_EQ(inventory[0].number, 1);
        EXPECT_EQ(inventory[0].pval, pval);
        EXPECT_TRUE(is_aware(item));
    }
}

TEST(UsingItems, AScrollThatBurnsItselfTakesNothingFromItsNeighbour) {
    ItemStage stage;
    stage.put(player_grid(), Scene::make(TVAL_SPIKE, 0, 7));
    const object_type scroll = Scene::make(TVAL_SCROLL, SVAL_SCROLL_FIRE_BALL);
    kind_of(scroll).flags3 &= ~OBJ_F3_IGNORE_ELEMENTS;
    stage.put(player_grid(), scroll);
    stage.use("r-");
    EXPECT_TRUE(is_aware(scroll));
    EXPECT_EQ(o_cnt, 1);
    EXPECT_EQ(o_list[cave_at(player_grid()).o_idx].number, 7);
    EXPECT_THAT(world_faults(), IsEmpty());
}

TEST(UsingItems, TheItemUsedIsFoundAgainWhenItsEffectShiftsThePack) {
    ItemStage stage;
    stage.give(Scene::make(TVAL_FOOD, SVAL_FOOD_RATION));
    stage.give(Scene::make(TVAL_POTION, SVAL_POTION_SPEED, 3));
    stage.give(Scene::make(TVAL_SPIKE, 0, 7));
    const KindEffect destroys_food[] = {{SVAL_POTION_SPEED, [] { use_up(ItemRef::in_slot(0), 1); }}};
    consume(ItemRef::in_slot(1), destroys_food);
    EXPECT_EQ(inventory[0].number, 2);
    EXPECT_EQ(inventory[1].number, 7);
}

TEST(Scrolls, TheRecallDepthIsKeptInRangeAndEscapeKeepsTheScroll) {
    ItemStage stage;
    stage.give(Scene::make(TVAL_SCROLL, SVAL_SCROLL_SET_RECALL, 9));
    stage.use("ray\x1b");
    EXPECT_EQ(inventory[0].number, 9);
    EXPECT_FALSE(kind_of(inventory[0]).tried);

    for (const auto& [answer, depth] :
         {std::pair{"n", 1}, {"y40000\r", 97}, {"y-3\r", 1}, {"y9999999999\r", 97}}) {
        stage.use(std::string{"ra"} + answer);
        EXPECT_EQ(p_ptr->max_dlv, depth) << answer;
    }
}

TEST(Scrolls, ASummonsCallsOneToThreeAndAStaffOneToFour) {
    ItemStage stage;
    stage.forget_shipped_races();
    stage.add_race({.name = "Summoned beast", .level = 5});
    for (const auto& [keys, tval, sval, most] :
         {std::tuple{"ra", TVAL_SCROLL, int{SVAL_SCROLL_SUMMON_MONSTER}, 3},
          std::tuple{"ua", TVAL_STAFF, int{SVAL_STAFF_SUMMONING}, 4}}) {
        SCOPED_TRACE(kind_name(kind_of(Scene::make(tval, sval))));
        int largest = 0;
        for (u32b seed = 1; seed <= 40; ++seed) {
            stage.set();
            stage.give(known_device(tval, sval, 1, 5));
            const int before = m_cnt;
            Scene::reseed(seed);
            stage.use(keys);
            largest = std::max(largest, m_cnt - before);
        }
        EXPECT_EQ(largest, most) << "the most that came at one use in 40";
    }
}

// Before each summons a fresh bound of one to four is drawn, so that a staff of summoning calls 1 + 3/4 +
// 3/8 + 3/32 on the average, spread 0.93, where a single bound would call 2.5, spread 1.12. The caster
// stands in the open, with room for all.
TEST(Devices, AStaffOfSummoningDrawsItsBoundAgainBeforeEachSummons) {
    constexpr int USES = 450;  // so that the two means lie four of the one spread and two of the other apart
    Scene scene;
    scene.forget_shipped_races();
    scene.add_race({.name = "Summoned beast"});
    Scene::reseed();
    int summoned = 0;
    for (int use = 0; use < USES; ++use) {
        wipe_m_list();
        summon_company(SUMMON_MONSTER, 4);
        summoned += m_cnt;
    }
    EXPECT_TRUE(mean_near("monsters that a staff of summoning called", summoned, USES, 71.0 / 32, 0.93));
}

// A summons that brings nobody is used up, but teaches nothing of the scroll.
TEST(Scrolls, ASummonsThatBringsNobodyTeachesNothing) {
    ItemStage stage;
    stage.forget_shipped_races();
    stage.add_race({.name = "Living beast"});
    const object_type scroll = Scene::make(TVAL_SCROLL, SVAL_SCROLL_SUMMON_UNDEAD);
    kind_of(scroll).aware = false;
    stage.give(scroll);
    EXPECT_EQ(stage.use("ra"), 100);
    EXPECT_EQ(m_cnt, 1) << "monsters after a summons of the undead where there are none";
    EXPECT_EQ(inven_cnt, 0) << "scrolls left of the one read";
    EXPECT_FALSE(is_aware(scroll)) << "a summons of the undead that brought nobody";
}

TEST(Scrolls, AcquirementGivesOnlyGreatObjects) {
    ItemStage stage;
    // Only daggers are drawn, and a great weapon is always of an ego type or an artifact.
    const int dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER).k_idx;
    k_info[dagger].to_h = k_info[dagger].to_d = 0;
    for (alloc_entry& entry : alloc_kind_table) {
        entry.prob1 = entry.index == dagger ? 100 : 0;
        if (entry.index == dagger) entry.level = 0;
    }
    struct Case {
        int sval;
        int least, most;  // gifts
    };
    for (const Case& row :
         {Case{SVAL_SCROLL_ACQUIREMENT, 1, 1}, Case{SVAL_SCROLL_GREATER_ACQUIREMENT, 2, 3}}) {
        SCOPED_TRACE(kind_name(kind_of(Scene::make(TVAL_SCROLL, row.sval))));
        Scene::reseed();
        for (int read = 0; read < 10; read++) {
            stage.set();
            stage.give(Scene::make(TVAL_SCROLL, row.sval));
            EXPECT_EQ(stage.use("ra"), 100);
            EXPECT_THAT(o_cnt, AllOf(Ge(row.least), Le(row.most))) << "the number of gifts";
            for (const object_type& gift : live_objects()) {
                EXPECT_TRUE(is_artifact(gift) || gift.name2 != 0)
                    << "each gift is of an ego type or an artifact, not " << kind_name(kind_of(gift)) << " (+"
                    << gift.to_h << ",+" << gift.to_d << ")";
            }
        }
    }
}

TEST(Devices, TheOneUsedLeavesItsStack) {
    ItemStage stage;
    stack_allow_wands = true;
    stage.give(known_device(TVAL_WAND, SVAL_WAND_LITE_LINE, 3, 5));
    stage.use("aa3");
    EXPECT_THAT(stage.said,
                ElementsAre(testing::_, "You unstack your wand.", "You have 4 charges remaining."));
    stage.give(known_device(TVAL_ROD, SVAL_ROD_MAP_AREA, 2, 0));
    stage.use("za");

    std::multimap<int, int> numbers_by_pval;
    for (const object_type& device : pack_items()) numbers_by_pval.emplace(device.pval, device.number);
    EXPECT_EQ(numbers_by_pval, (std::multimap<int, int>{{0, 1}, {20, 1}, {5, 2}, {4, 1}}));
    EXPECT_THAT(world_faults(), IsEmpty());
}

TEST(Devices, AWandOfWonderWorksOnlyTheWandsBelowIt) {
    // Of those, none deals more than 125; of the wands above it, none less than 200.
    ItemStage stage;
    for (u32b seed = 1; seed <= 40; ++seed) {
        stage.set();
        stage.give(known_device(TVAL_WAND, SVAL_WAND_WONDER, 1, 5));
        const MonsterRef foe{*stage.foe};
        Scene::reseed(seed);
        stage.use("aa6");
        if (foe.exists()) {
            EXPECT_LE(stage.damage_done(), 125) << "after seed " << seed;
        }
    }
}

TEST(Devices, AnExhaustedOneWastesTheTurnAndTeachesNothing) {
    ItemStage stage;
    stage.give(Scene::make(TVAL_STAFF, SVAL_STAFF_SPEED));
    EXPECT_EQ(stage.use("ua"), 100);
    EXPECT_THAT(stage.said, ElementsAre("The staff has no charges left."));
    EXPECT_TRUE(inventory[0].ident & IDENT_EMPTY);
    EXPECT_FALSE(kind_of(inventory[0]).tried);

    stage.give(known_device(TVAL_ROD, SVAL_ROD_SPEED, 1, 7));
    EXPECT_EQ(stage.use("za"), 100);
    EXPECT_THAT(stage.said, ElementsAre("The rod is still charging."));
}

TEST(Devices, SkillAndConfusionSetTheOddsOfSuccess) {
    const ItemStage stage;
    const struct {
        int skill, confused, level;
        double chance, slip;
    } cases[] = {
        // The luck of a clumsy hand, told from that of a level not capped at the hardest.
        {40, 0, 60, 1.0 / 14 / 3, 1.0 / 24 / 3},
        // Half the skill of a confused hand, told from halfway to a roll that must beat the mark, so that
        // such a roll lies well beyond the bound.
        {100, 1, 20, 28.0 / 30, 27.5 / 30},
    };
    for (const auto& [skill, confused, level, chance, slip] : cases) {
        p_ptr->skill_dev = skill;
        p_ptr->confused = static_cast<s16b>(confused);
        Scene::reseed();
        const int TRIES = trials_to_tell(chance, slip);
        int successes = 0;
        for (int i = 0; i < TRIES; i++) successes += masters_device(level);
        EXPECT_TRUE(share_near(format("uses of a device of level %d with a skill of %d%s that succeeded",
                                      level, skill, confused ? ", confused," : ""),
                               successes, TRIES, chance));
    }
}

}  // namespace
}  // namespace tolvern
