/*
 * Plays items through typed keys on a small stage and checks the rules around their effects: what
 * a use costs, what it teaches, how stacks shrink and how the dice fall. An ItemStage builds the
 * world in globals such as p_ptr and inventory. Its use method takes a command letter, a slot
 * letter or - for the floor, and further answers, and returns the energy spent, 100 for a turn and
 * 0 for none. Both before and said are renewed at each use, so a check has to follow its own use
 * directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "model/allocation.hpp"
#include "model/game_state.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "play/magic/item_use.hpp"
#include "play/magic/magic_effect.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/knowledge.hpp"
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

// For wands and staffs pval holds the charges, for rods the time still to rest: 5 gives a wand
// five uses, while 7 gives a rod that is still charging. Marking the kind as known also spares a
// rod that needs no direction from asking for one.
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
    // The player is fast already, so the potion lengthens the haste by 5 and gives nothing to
    // notice: 10 + 5 = 15.
    p_ptr->fast = 10;
    stage.use("qa");
    EXPECT_EQ(p_ptr->fast, 15);
    EXPECT_EQ(inventory[0].number, 2);
    EXPECT_TRUE(kind_of(potion).tried);
    EXPECT_FALSE(is_aware(potion));
}

TEST(UsingItems, EachDefenceWardsOffItsHarmAndTeachesNothing) {
    // Builds a check that a counter stands exactly where it stood before the use, neither raised
    // by the harm nor lowered by the defence.
    const auto lasts = [](PlayerNumber number) {
        return [=](const ItemStage& stage) { return p_ptr->*number == stage.before.*number; };
    };
    // The row for the potion of confusion adds image to confused and compares the sum with the old
    // confusion, so that a rise in either one fails. Loss of memories is read from the experience,
    // since that is what it takes away.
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
        // The check at the end of the row means something only if the kind is unknown when the use
        // begins.
        kind_of(item).aware = false;
        stage.give(item);
        // Seeding for each row keeps its dice the same whatever rows are added or removed before
        // it.
        Scene::reseed();
        // The item is spent on a protected player at the full price of a turn; the defence stops
        // the harm, not the use.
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
    // Death is turned aside without any loss of hit points, not merely survived.
    EXPECT_EQ(p_ptr->chp, stage.before.chp);
    EXPECT_THAT(stage.said, Contains("but you feel fine."));
}

// With whole division the rows give (50 + 10) / 20 = 3, (10 + 0) / 1 = 10 and (10 + 15) / 30 = 0,
// so they cover a common gain, the lowest character level, and a gain that rounds away to nothing.
TEST(UsingItems, OnlyTheFirstDiscoveryOfAKindGivesExperience) {
    ItemStage stage;
    // (kind's level + character's level / 2) / character's level
    for (const auto& [kind_level, level, gained] : {std::tuple{50, 20, 3}, {10, 1, 10}, {10, 30, 0}}) {
        SCOPED_TRACE(format("a kind of level %d found by a character of level %d", kind_level, level));
        stage.set();
        stage.become(RACE_HUMAN, CLASS_WARRIOR, level);
        // Two scrolls, because the kind is read once to discover it and once more when it is
        // known.
        const object_type scroll = Scene::make(TVAL_SCROLL, SVAL_SCROLL_LITE_AREA, 2);
        kind_of(scroll).level = kind_level;
        kind_of(scroll).aware = false;
        stage.give(scroll);
        stage.use("ra");
        EXPECT_EQ(p_ptr->exp - stage.before.exp, gained) << "experience for the first discovery";
        stage.use("ra");
        // Compared with the state just before the second reading, not the first, so the gain of
        // the first does not count here.
        EXPECT_EQ(p_ptr->exp, stage.before.exp) << "experience for the second";
    }
}

// A ration worth 5000 feeds a Vampire a tenth, 1000 + 500 = 1500, and a Golem a twentieth, 1000 +
// 250 = 1250. The stack holds three rations for the three meals below, as the stage is not set
// anew between them.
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
        EXPECT_THAT(stage.said, Contains(HasSubstr(last_words)));
    }

    // A Vampire who is not hungry hears only that food is poor.
    stage.become(RACE_VAMPIRE, CLASS_WARRIOR);
    // Food exactly at FOOD_NORMAL counts as not hungry, so this is the edge at which the line
    // about blood stops. The meal still feeds by a tenth.
    p_ptr->food = FOOD_NORMAL;
    stage.use("Ea");
    EXPECT_EQ(p_ptr->food, FOOD_NORMAL + 500);
    EXPECT_THAT(stage.said, Not(Contains(HasSubstr("fresh blood!"))));
}

TEST(UsingItems, RefusalsAndCancelledChoicesAreFree) {
    ItemStage stage;
    // Six commands in one string, each refused for want of an item before it asks anything, so
    // each letter is read as a new command. The messages must come in the order of the letters.
    EXPECT_EQ(stage.use("Eqruaz"), 0);
    EXPECT_THAT(stage.said, ElementsAre("You have nothing to eat.", "You have no potions to quaff.",
                                        "You have no scrolls to read.", "You have no staff to use.",
                                        "You have no wand to aim.", "You have no rod to zap."));
    stage.give(known_device(TVAL_WAND, SVAL_WAND_FIRE_BALL, 1, 5));
    // Escape answers the question for a direction, after the wand has been chosen, and the charge
    // must still be there.
    EXPECT_EQ(stage.use("aa\x1b"), 0);
    EXPECT_EQ(inventory[0].pval, 5);

    // Two staffs lie on the floor, and a use would have to part one from the stack, so the command
    // asks the player to pick them up first.
    stage.put(player_grid(), known_device(TVAL_STAFF, SVAL_STAFF_SPEED, 2, 5));
    EXPECT_EQ(stage.use("u-"), 0);
    EXPECT_THAT(stage.said, Contains(HasSubstr("You must first pick up the staffs.")));

    // The player holds no scroll and the keys end at the command letter, so these three refusals
    // come before any choice of a scroll.
    p_ptr->blind = 5;
    EXPECT_EQ(stage.use("r"), 0);
    EXPECT_THAT(stage.said, Contains(HasSubstr("You can't see anything.")));
    p_ptr->blind = 0;
    p_ptr->confused = 5;
    EXPECT_EQ(stage.use("r"), 0);
    EXPECT_THAT(stage.said, Contains(HasSubstr("You are too confused!")));
    // The player is still confused here, so this also shows that want of light is reported in
    // spite of the confusion.
    stage.darken();
    EXPECT_EQ(stage.use("r"), 0);
    EXPECT_THAT(stage.said, Contains(HasSubstr("You have no light to read by.")));
}

// The keys end before an item to identify is named, which cancels the choice. By then the effect
// has shown what the item is, so the kind becomes known and the turn is spent, yet the scroll
// stays, the staff keeps 5 charges and the rod stays at rest with 0.
TEST(UsingItems, ACancelledIdentifyCostsTheTurnButNotTheItem) {
    ItemStage stage;
    // The casts to int give the tuples one common type, which a braced list in a loop needs. The
    // rod has a 6 among its keys because a rod of an unknown kind asks for a direction.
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

// The scroll is read from a pile and destroyed by its own fire before it can be used up. The step
// that uses it up must see that it is gone: taking one from whatever now lies there would leave 6
// spikes.
TEST(UsingItems, AScrollThatBurnsItselfTakesNothingFromItsNeighbour) {
    ItemStage stage;
    stage.put(player_grid(), Scene::make(TVAL_SPIKE, 0, 7));
    const object_type scroll = Scene::make(TVAL_SCROLL, SVAL_SCROLL_FIRE_BALL);
    // Without this the scroll could withstand the fire, and the ordinary way of using it up would
    // be tested instead.
    kind_of(scroll).flags3 &= ~OBJ_F3_IGNORE_ELEMENTS;
    stage.put(player_grid(), scroll);
    stage.use("r-");
    EXPECT_TRUE(is_aware(scroll));
    EXPECT_EQ(o_cnt, 1);
    EXPECT_EQ(o_list[cave_at(player_grid()).o_idx].number, 7);
    EXPECT_THAT(world_faults(), IsEmpty());
}

// The pack is a ration, three potions and seven spikes in slots 0 to 2. The effect eats the
// ration, so the potions move to slot 0 and the spikes to slot 1. Using up slot 1 as first named
// would take a spike and leave 3 and 6 instead of 2 and 7.
TEST(UsingItems, TheItemUsedIsFoundAgainWhenItsEffectShiftsThePack) {
    ItemStage stage;
    stage.give(Scene::make(TVAL_FOOD, SVAL_FOOD_RATION));
    stage.give(Scene::make(TVAL_POTION, SVAL_POTION_SPEED, 3));
    stage.give(Scene::make(TVAL_SPIKE, 0, 7));
    // A table of the test's own stands in for the potion's real effect, so that the shift of the
    // pack is certain and does not hang on dice.
    const KindEffect destroys_food[] = {{SVAL_POTION_SPEED, [] { use_up(ItemRef::in_slot(0), 1); }}};
    consume(ItemRef::in_slot(1), destroys_food);
    EXPECT_EQ(inventory[0].number, 2);
    EXPECT_EQ(inventory[1].number, 7);
}

// The first reading confirms with y and then escapes from the question for a depth, which costs no
// scroll and does not even mark the kind as tried.
TEST(Scrolls, TheRecallDepthIsKeptInRangeAndEscapeKeepsTheScroll) {
    ItemStage stage;
    stage.give(Scene::make(TVAL_SCROLL, SVAL_SCROLL_SET_RECALL, 9));
    stage.use("ray\x1b");
    EXPECT_EQ(inventory[0].number, 9);
    EXPECT_FALSE(kind_of(inventory[0]).tried);

    // Numbers outside the range go to its nearer end, 1 or 97. The large ones test the order of
    // the steps: 40000 is past a signed 16-bit number and 9999999999 past a 32-bit one, so either
    // would turn into something else if it were narrowed before it was limited.
    for (const auto& [answer, depth] :
         {std::pair{"n", 1}, {"y40000\r", 97}, {"y-3\r", 1}, {"y9999999999\r", 97}}) {
        stage.use(std::string{"ra"} + answer);
        EXPECT_EQ(p_ptr->max_dlv, depth) << answer;
    }
}

TEST(Scrolls, ASummonsCallsOneToThreeAndAStaffOneToFour) {
    ItemStage stage;
    stage.forget_shipped_races();
    // With one race left to draw from, a summons cannot fail for want of a fitting monster.
    stage.add_race({.name = "Summoned beast", .level = 5});
    for (const auto& [keys, tval, sval, most] :
         {std::tuple{"ra", TVAL_SCROLL, int{SVAL_SCROLL_SUMMON_MONSTER}, 3},
          std::tuple{"ua", TVAL_STAFF, int{SVAL_STAFF_SUMMONING}, 4}}) {
        SCOPED_TRACE(kind_name(kind_of(Scene::make(tval, sval))));
        int largest = 0;
        for (u32b seed = 1; seed <= 40; ++seed) {
            stage.set();
            stage.give(known_device(tval, sval, 1, 5));
            // The foe of the stage is counted already, so the newcomers are the difference.
            const int before = m_cnt;
            Scene::reseed(seed);
            stage.use(keys);
            largest = std::max(largest, m_cnt - before);
        }
        // Equality tests both sides at once: no seed may bring more than the bound, and at least
        // one must reach it.
        EXPECT_EQ(largest, most) << "the most that came at one use in 40";
    }
}

// Before each summons a fresh bound of one to four is drawn, so that a staff of summoning calls 1 + 3/4 +
// 3/8 + 3/32 on the average, spread 0.93, where a single bound would call 2.5, spread 1.12. The caster
// stands in the open, with room for all.
TEST(Devices, AStaffOfSummoningDrawsItsBoundAgainBeforeEachSummons) {
    // The means differ by 2.5 - 2.219 = 0.281. Over 450 uses the spreads of the averages are 0.93
    // / 21.2 = 0.044 and 1.12 / 21.2 = 0.053, and 4 x 0.044 + 2 x 0.053 comes to the same 0.281.
    constexpr int USES = 450;  // so that the two means lie four of the one spread and two of the other apart
    Scene scene;
    scene.forget_shipped_races();
    scene.add_race({.name = "Summoned beast"});
    Scene::reseed();
    int summoned = 0;
    for (int use = 0; use < USES; ++use) {
        // Emptying the list first makes m_cnt the number called by this use alone.
        wipe_m_list();
        summon_company(SUMMON_MONSTER, 4);
        summoned += m_cnt;
    }
    // A second summons needs a bound of at least two, 3/4; a third also one of at least three, 3/4
    // x 2/4 = 3/8; a fourth also a four, 3/8 x 1/4 = 3/32. In parts of 32 that is 32 + 24 + 12 + 3
    // = 71.
    EXPECT_TRUE(mean_near("monsters that a staff of summoning called", summoned, USES, 71.0 / 32, 0.93));
}

// A summons that brings nobody is used up, but teaches nothing of the scroll.
TEST(Scrolls, ASummonsThatBringsNobodyTeachesNothing) {
    ItemStage stage;
    stage.forget_shipped_races();
    // This race lacks the flag of the undead, so the scroll finds no race to call.
    stage.add_race({.name = "Living beast"});
    const object_type scroll = Scene::make(TVAL_SCROLL, SVAL_SCROLL_SUMMON_UNDEAD);
    kind_of(scroll).aware = false;
    stage.give(scroll);
    EXPECT_EQ(stage.use("ra"), 100);
    // The one monster left is the stage's own foe.
    EXPECT_EQ(m_cnt, 1) << "monsters after a summons of the undead where there are none";
    EXPECT_EQ(inven_cnt, 0) << "scrolls left of the one read";
    EXPECT_FALSE(is_aware(scroll)) << "a summons of the undead that brought nobody";
}

TEST(Scrolls, AcquirementGivesOnlyGreatObjects) {
    ItemStage stage;
    // Only daggers are drawn, and a great weapon is always of an ego type or an artifact.
    const int dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER).k_idx;
    // With the dagger's own bonuses at zero, the figures in the failure message come from the
    // making of the gift.
    k_info[dagger].to_h = k_info[dagger].to_d = 0;
    for (alloc_entry& entry : alloc_kind_table) {
        entry.prob1 = entry.index == dagger ? 100 : 0;
        // At level 0 the dagger can be drawn at any depth.
        if (entry.index == dagger) entry.level = 0;
    }
    struct Case {
        int sval;
        int least, most;  // gifts
    };
    for (const Case& row :
         {Case{SVAL_SCROLL_ACQUIREMENT, 1, 1}, Case{SVAL_SCROLL_GREATER_ACQUIREMENT, 2, 3}}) {
        SCOPED_TRACE(kind_name(kind_of(Scene::make(TVAL_SCROLL, row.sval))));
        // Seeded once outside the loop, so that the ten readings differ from one another and can
        // still be repeated.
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

// Using one of a stack must leave the others as they were. Three wands of 5 charges become two of
// 5 and one of 4; two rods at 0 become one at 0 and one resting for 20.
TEST(Devices, TheOneUsedLeavesItsStack) {
    ItemStage stage;
    stack_allow_wands = true;
    stage.give(known_device(TVAL_WAND, SVAL_WAND_LITE_LINE, 3, 5));
    stage.use("aa3");
    EXPECT_THAT(stage.said,
                ElementsAre(testing::_, "You unstack your wand.", "You have 4 charges remaining."));
    stage.give(known_device(TVAL_ROD, SVAL_ROD_MAP_AREA, 2, 0));
    // The rods were given after the wands, yet they are reached at slot a, because the pack is
    // kept sorted by class.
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
        // Taken before the wand is used, since its effect may remove the foe; damage is then read
        // only while this same monster still exists.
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
    // A staff made this way has no charges, and its kind is still unknown.
    stage.give(Scene::make(TVAL_STAFF, SVAL_STAFF_SPEED));
    EXPECT_EQ(stage.use("ua"), 100);
    EXPECT_THAT(stage.said, ElementsAre("The staff has no charges left."));
    EXPECT_TRUE(inventory[0].ident & IDENT_EMPTY);
    // Nothing was worked, so the kind is not even marked as tried; the one thing noted is that
    // this staff is empty.
    EXPECT_FALSE(kind_of(inventory[0]).tried);

    stage.give(known_device(TVAL_ROD, SVAL_ROD_SPEED, 1, 7));
    EXPECT_EQ(stage.use("za"), 100);
    EXPECT_THAT(stage.said, ElementsAre("The rod is still charging."));
}

TEST(Devices, SkillAndConfusionSetTheOddsOfSuccess) {
    // Nothing is read from the stage itself; it is here for the player that it sets up.
    const ItemStage stage;
    // In the first row 14 and 24 differ by the 10 levels that 60 lies above a cap of 50; the last
    // third is the roll that follows that luck. In the second, half of 100 less a level of 20
    // leaves 30, of which 28 rolls succeed.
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
        // The closer the wrong chance lies to the right one, the more trials are needed to tell
        // them apart, so each row gets its own number.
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
