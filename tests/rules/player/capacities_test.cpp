/*
 * Checks what a character's class, level, stats and gear come to in spells held, mana, hit points
 * and light radius. The tests write to the game's globals, chiefly through `p_ptr`, then either
 * call one calculation directly or go through `scene.refresh()` or `handle_stuff()`, and read the
 * results from the same globals. Messages serve as a second witness: taking them also empties
 * them, so a test takes and drops those of its setup before the step it examines.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/format.hpp"
#include "base/scoped.hpp"
#include "model/game_state.hpp"
#include "model/magic.hpp"
#include "model/options.hpp"
#include "rules/hooks.hpp"
#include "rules/player/capacities.hpp"
#include "rules/player/physique.hpp"
#include "rules/player/requests.hpp"
#include "support/outfit.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;

// A Mage whose spell s needs level s + 1, and who has learned the given spells in that order.
class Spells : public testing::Test {
protected:
    // Spells are numbered through both realms: below SPELLS_PER_REALM they belong to Life, from
    // there on to Chaos, so SPELLS_PER_REALM + 3 is Chaos 3 and sets bit 3 of `spell_learned2`.
    void study(int level, std::initializer_list<int> spells) {
        scene.become(RACE_HUMAN, CLASS_MAGE, level, REALM_LIFE, REALM_CHAOS);
        for (RealmSpells& realm : magic_.info) {
            for (int spell = 0; spell < SPELLS_PER_REALM; ++spell) realm[spell].slevel = spell + 1;
        }
        mp_ptr = &magic_;
        // The hook hands out a view, so the text has to outlive the call; each call overwrites it,
        // and a view from an earlier call must not be used after that.
        spell_name_hook = [](int realm, int spell) -> std::string_view {
            static std::string name;
            return name = format("%s %d", realm_names[realm], spell);
        };

        int place = 0;
        for (const int spell : spells) {
            spell_order[place++] = spell;
            (spell < SPELLS_PER_REALM ? spell_learned1 : spell_learned2) |= 1U << spell % SPELLS_PER_REALM;
        }
        set_all_stats(18);
        scene.refresh();
        scene.messages();
    }

    Scene scene;

private:
    player_magic magic_ = magic_info[CLASS_MAGE];
    // The class's own spells and their names come back before `magic_` goes.
    const Scoped<const player_magic*> kept_magic_{mp_ptr, mp_ptr};
    const Scoped<std::string_view (*)(int, int)> kept_names_{spell_name_hook, spell_name_hook};
};

TEST_F(Spells, ALostLevelTakesTheLatestFirstAndGivesThemBackInOrder) {
    // All four spells fit level 4. At level 3 the two that need level 4 go, Chaos 3 before Life 3
    // because it was learned later; two remain of the three allowed, hence one more to learn.
    study(4, {3, 0, SPELLS_PER_REALM + 3, 1});
    p_ptr->lev = 3;
    calc_spells();
    EXPECT_THAT(scene.messages(),
                ElementsAre("You have forgotten the spell of Chaos 3.",
                            "You have forgotten the spell of Life 3.", "You can learn 1 more spell."));
    p_ptr->lev = 4;
    calc_spells();
    EXPECT_THAT(scene.messages(), ElementsAre("You have remembered the spell of Life 3.",
                                              "You have remembered the spell of Chaos 3."));
    EXPECT_EQ(p_ptr->new_spells, 0);
}

TEST_F(Spells, ADrainedMindHoldsFewer) {
    study(4, {0, 1, 2, 3});
    // Only the mind shrinks here; the level still covers all four spells. The two learned last,
    // bits 2 and 3, move from the learned to the forgotten set.
    p_ptr->stat_cur[STAT_INT] = 10;
    scene.refresh();
    EXPECT_EQ(spell_learned1, 0b0011U);
    EXPECT_EQ(spell_forgotten1, 0b1100U);
}

TEST_F(Spells, NoMoreAreOfferedThanThereAre) {
    // With two realms the level is the limit, and with none learned all 50 are on offer. With one
    // realm its 32 spells are the limit, and without a realm there is nothing to offer.
    study(50, {});
    EXPECT_EQ(p_ptr->new_spells, 50);
    p_ptr->realm2 = REALM_NONE;
    calc_spells();
    EXPECT_EQ(p_ptr->new_spells, 32);
    p_ptr->realm1 = REALM_NONE;
    calc_spells();
    EXPECT_EQ(p_ptr->new_spells, 0);
}

TEST(Mana, DependsOnTheClass) {
    Scene scene;
    for (const auto& [player_class, mana] : {std::pair{CLASS_MAGE, 31},
                                             {CLASS_HIGH_MAGE, 46},
                                             {CLASS_WARRIOR_MAGE, 24},
                                             {CLASS_ROGUE, 25},
                                             {CLASS_MINDCRAFTER, 31},
                                             {CLASS_WARRIOR, 0}}) {
        scene.become(RACE_HUMAN, player_class, 20);
        set_all_stats(18);
        scene.refresh();
        EXPECT_EQ(p_ptr->msp, mana) << cp_ptr->title;
    }
}

// A new value of the stat is followed up at once, with no request of its own for mana or spells.
TEST(Mana, FollowsTheStatOfTheClassAtOnce) {
    Scene scene;
    for (const auto& [player_class, own, other] :
         {std::tuple{CLASS_MAGE, STAT_INT, STAT_WIS}, {CLASS_PRIEST, STAT_WIS, STAT_INT}}) {
        scene.become(RACE_HUMAN, player_class, 20, REALM_LIFE);
        set_all_stats(10);
        scene.refresh();
        const int mana = p_ptr->msp;
        const int spells = p_ptr->new_spells;

        // The stat the class does not cast with goes first, as a control, and stays raised
        // afterwards, so the later rise can only come from the class's own stat.
        set_stat(other, 18 + 100);
        p_ptr->update |= UPDATE_BONUSES;
        handle_stuff();
        EXPECT_EQ(p_ptr->msp, mana) << "a " << cp_ptr->title << "'s mana with more " << stat_names[other];

        set_stat(own, 18 + 100);
        p_ptr->update |= UPDATE_BONUSES;
        handle_stuff();
        EXPECT_GT(p_ptr->msp, mana) << "a " << cp_ptr->title << "'s mana with more " << stat_names[own];
        EXPECT_GT(p_ptr->new_spells, spells)
            << "the spells a " << cp_ptr->title << " may learn with more " << stat_names[own];
    }
}

TEST(Mana, ArmourCostsAPointAPoundAndGlovesOnlyHinder) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_MAGE, 20);
    const int mana = p_ptr->msp;
    // Weights 309 and 310 lie on either side of a step: the first costs no mana, the second one
    // point. At 309 the gloves hinder the hands, yet the mana stays whole, so the hindrance itself
    // has no price in mana.
    object_type& gloves = scene.wear(make_gear({.tval = TVAL_GLOVES, .weight = 309}));
    EXPECT_EQ(p_ptr->msp, mana);
    EXPECT_THAT(scene.messages(), ElementsAre("Your covered hands feel unsuitable for spellcasting."));

    // `gloves` refers to the worn object itself, so the refresh sees the change. Free action lifts
    // the hindrance in the same step, which leaves the weight as the cause of the lost point.
    gloves.weight = 310;
    gloves.art_flags2 = OBJ_F2_FREE_ACT;
    scene.refresh();
    EXPECT_EQ(p_ptr->msp, mana - 1);
    EXPECT_EQ(p_ptr->csp, mana - 1);
    EXPECT_THAT(scene.messages(), ElementsAre("Your hands feel more suitable for spellcasting.",
                                              "The weight of your armor encumbers your movement."));
}

// Only a caster of spells, not of prayers, is hindered, and gloves of free action or of a dexterity
// bonus never hinder.
TEST(Mana, GlovesHinderOnlyTheHandsOfASpellCaster) {
    // The dexterity flag alone is not enough: with it a value of +2 frees the hands and one of -2
    // still hinders. The priest wears the same plain gloves as the first mage, so only the class
    // differs.
    const struct {
        int player_class;
        std::string_view gloves;
        Gear gear;
        bool hindered;
    } cases[] = {
        {CLASS_MAGE, "plain gloves", {.tval = TVAL_GLOVES}, true},
        {CLASS_MAGE,
         "gloves of dexterity +2",
         {.tval = TVAL_GLOVES, .pval = 2, .flags = {.flags1 = OBJ_F1_DEX}},
         false},
        {CLASS_MAGE,
         "gloves of clumsiness -2",
         {.tval = TVAL_GLOVES, .pval = -2, .flags = {.flags1 = OBJ_F1_DEX}},
         true},
        {CLASS_MAGE,
         "gloves of free action",
         {.tval = TVAL_GLOVES, .flags = {.flags2 = OBJ_F2_FREE_ACT}},
         false},
        {CLASS_PRIEST, "plain gloves", {.tval = TVAL_GLOVES}, false},
    };
    Scene scene;
    for (const auto& [player_class, gloves, gear, hindered] : cases) {
        take_everything_away();
        scene.become(RACE_HUMAN, player_class, 20, REALM_LIFE);
        scene.messages();
        scene.wear(make_gear(gear));
        EXPECT_EQ(p_ptr->cumber_glove, hindered) << "a " << cp_ptr->title << " in " << gloves;
        EXPECT_EQ(scene.messages(),
                  hindered ? std::vector<std::string>{"Your covered hands feel unsuitable for spellcasting."}
                           : std::vector<std::string>{})
            << "a " << cp_ptr->title << " in " << gloves;
    }
}

TEST(HitPoints, FrailtyLeavesOneForEachLevelAndOneMore) {
    Scene scene;
    scene.become(RACE_YEEK, CLASS_MAGE, 20);
    set_all_stats(3);
    // Entry 19 is the total at level 20. Stats of 3 take 50 points from it: 80 leaves 30, but 60
    // would leave 10, below the floor of level + 1, so the result is 21.
    player_hp[19] = 80;
    scene.refresh();
    EXPECT_EQ(p_ptr->mhp, 80 - 50);
    player_hp[19] = 60;
    scene.refresh();
    EXPECT_EQ(p_ptr->mhp, 21);
    EXPECT_EQ(p_ptr->chp, 21);
}

TEST(HitPoints, TheTableOfFiftyLevelsEndsBetweenThreeAndFiveEighthsOfTheWayToFiftyDice) {
    Scene scene;
    scene.become(RACE_YEEK, CLASS_MAGE);
    const int die = p_ptr->hitdie;
    // Fifty levels give at least 50 points and at most 50 dice, a span of 50 * (die - 1). Three
    // and five eighths of that span are 150 and 250 times (die - 1) / 8; for a d9 the limits would
    // be 200 and 300.
    const int least = 150 * (die - 1) / 8 + 50;
    const int most = 250 * (die - 1) / 8 + 50;
    Scene::reseed();
    int lowest = most;
    int highest = least;
    for (int roll = 0; roll < 3000; roll++) {
        roll_hit_points();
        ASSERT_EQ(player_hp[0], die) << "the first level has the whole die";
        for (int i = 1; i < PLAYER_LEVEL_MAX; i++) {
            const int gain = player_hp[i] - player_hp[i - 1];
            ASSERT_TRUE(gain >= 1 && gain <= die)
                << "level " << i + 1 << " gains " << gain << " of a d" << die;
        }
        lowest = std::min<int>(lowest, player_hp.back());
        highest = std::max<int>(highest, player_hp.back());
    }
    EXPECT_GE(lowest, least) << "the lowest total at level 50 of a d" << die;
    EXPECT_LE(highest, most) << "the highest total at level 50 of a d" << die;
    // Near both limits, so that neither is tighter than it should be.
    EXPECT_LE(lowest, least + 10) << "the lowest total at level 50 of a d" << die;
    EXPECT_GE(highest, most - 10) << "the highest total at level 50 of a d" << die;
}

TEST(HitPoints, ARerateTakesEffectAtOnceAndTellsTheWizardTheLifeRating) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 50);
    // The check against 1000 counts on a sturdy character starting with at least that many, so
    // that a smaller maximum shows the new table at work without a separate refresh.
    scene.make_sturdy();
    do_cmd_rerate();
    EXPECT_LT(p_ptr->mhp, 1000) << "the greatest hit points follow the new table";
    EXPECT_THAT(scene.messages(), testing::ElementsAre("Re-rating hit points..."));

    wizard = true;
    do_cmd_rerate();
    // The rating sets the total at level 50 against half of fifty whole dice, as a percentage:
    // with a d10 that half is 250, so 250 points rate 100 and 300 rate 120.
    const int rating = player_hp.back() * 200 / (PLAYER_LEVEL_MAX * p_ptr->hitdie);
    EXPECT_THAT(scene.messages(), testing::ElementsAre(format("Current Life Rating is %d/100.", rating)))
        << "of " << player_hp.back() << " hit points at level 50, with a d" << +p_ptr->hitdie;
}

TEST(Light, EachKindOfLightGivesItsOwnRadius) {
    // A fuel of 1 is enough for the full radius; the everburning light needs none, and the
    // artifact torch shines at 3 even when burnt out.
    const struct {
        std::string_view light;
        int sval;
        int fuel;
        bool artifact;
        int radius;
    } cases[] = {
        {"a torch", SVAL_LITE_TORCH, 1, false, 1},
        {"a lantern", SVAL_LITE_LANTERN, 1, false, 2},
        {"an everburning light", SVAL_LITE_ETERNAL, 0, false, 2},
        {"a burnt-out artifact torch", SVAL_LITE_TORCH, 0, true, 3},
    };
    Scene scene;
    for (const auto& [light, sval, fuel, artifact, radius] : cases) {
        take_everything_away();
        object_type& worn = scene.wear(Scene::make(TVAL_LITE, sval));
        worn.pval = fuel;
        worn.name1 = artifact ? 1 : 0;
        calc_torch();
        EXPECT_EQ(p_ptr->cur_lite, radius) << "light radius of " << light;
    }
}

TEST(Light, ANewRadiusLightsTheGridsAroundAtOnce) {
    Scene scene;
    scene.darken();
    const Grid two_steps_east{10, 32};
    // Without this the last check could pass on a floor that was visible from the start.
    ASSERT_NE(scene.shown_at(two_steps_east).glyph, '.') << "the floor two steps away, in the dark";
    object_type lantern = Scene::make(TVAL_LITE, SVAL_LITE_LANTERN);
    lantern.pval = 1000;
    scene.give(lantern);
    // The lantern goes on through the player's own command, and nothing here asks for a redraw, so
    // the screen shows whether wielding alone lights the grids.
    scene.press("wa");
    ASSERT_EQ(p_ptr->cur_lite, 2) << "light radius with a lantern";
    EXPECT_EQ(scene.shown_at(two_steps_east).glyph, '.') << "the floor two steps away, by a lantern";
}

TEST(Light, AddsUpFromFuelAndGlowingEquipment) {
    Scene scene;
    object_type& lantern = scene.wear(Scene::make(TVAL_LITE, SVAL_LITE_LANTERN));
    lantern.pval = 1;
    calc_torch();
    EXPECT_EQ(p_ptr->cur_lite, 2);

    lantern.pval = 0;
    calc_torch();
    EXPECT_EQ(p_ptr->cur_lite, 0);

    // The lantern burns again before the rest goes on. Its 2 and four single points would make 6,
    // so the expected 5 shows a ceiling.
    lantern.pval = 1;
    for (const int tval : {TVAL_CLOAK, TVAL_BOOTS, TVAL_GLOVES, TVAL_SWORD}) {
        scene.wear(make_gear({.tval = tval, .flags = {.flags3 = OBJ_F3_LITE}}));
    }
    EXPECT_EQ(p_ptr->cur_lite, 5);

    running = 1;
    view_reduce_lite = true;
    calc_torch();
    EXPECT_EQ(p_ptr->cur_lite, 1);
}

}  // namespace
}  // namespace tolvern
