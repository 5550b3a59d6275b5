#include <gmock/gmock.h>

#include "model/mutations.hpp"
#include "rules/player/bonuses.hpp"
#include "rules/player/innate.hpp"
#include "support/outfit.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(Bonuses, GiftsOfRaceAndClassComeAtTheirLevel) {
    struct Case {
        int race;
        int player_class;
        int level;
        PlayerAbility ability;
    };
    constexpr Case cases[] = {
        {RACE_DRACONIAN, CLASS_MAGE, 25, &player_type::resist_lite},
        {RACE_HALF_TROLL, CLASS_MAGE, 15, &player_type::regenerate},
        {RACE_VAMPIRE, CLASS_MAGE, 10, &player_type::ffall},
        {RACE_HUMAN, CLASS_WARRIOR, 30, &player_type::resist_fear},
        {RACE_HUMAN, CLASS_MONK, 25, &player_type::free_act},
        {RACE_HUMAN, CLASS_MINDCRAFTER, 40, &player_type::telepathy},
    };
    Scene scene;
    for (const Case& c : cases) {
        scene.become(c.race, c.player_class, c.level);
        EXPECT_TRUE(p_ptr->*c.ability) << rp_ptr->title << ' ' << cp_ptr->title;
        --p_ptr->lev;
        scene.refresh();
        EXPECT_FALSE(p_ptr->*c.ability) << rp_ptr->title << ' ' << cp_ptr->title;
    }
}

TEST(Bonuses, GiftsAppliedByRaceElsewhereAreOnlyShown) {
    Scene scene;
    scene.become(RACE_HALF_GIANT, CLASS_ARCHER);
    EXPECT_TRUE(player_flags().flags3 & OBJ_F3_XTRA_MIGHT);
    EXPECT_FALSE(p_ptr->xtra_might);

    scene.become(RACE_HALFLING, CLASS_ARCHER);
    EXPECT_TRUE(player_flags().flags3 & OBJ_F3_WRAITH);
    EXPECT_EQ(p_ptr->wraith_form, 0);
}

TEST(Bonuses, UnknownEnchantmentsCountButAreNotShown) {
    Scene scene;
    set_all_stats(10);
    scene.wear(make_gear({.tval = TVAL_GLOVES, .ac = 5, .to_h = 3, .to_d = 4, .to_a = 7, .known = false}));
    scene.wear(make_gear({.tval = TVAL_SWORD, .to_h = 20, .to_d = 20, .to_a = 1}));

    EXPECT_THAT((std::array{p_ptr->to_h, p_ptr->to_d, p_ptr->to_a}), ElementsAre(3, 4, 8));
    EXPECT_THAT((std::array{p_ptr->dis_to_h, p_ptr->dis_to_d, p_ptr->dis_to_a}), ElementsAre(0, 0, 1));
    EXPECT_EQ(p_ptr->dis_ac, 7) << "a Warrior makes half as much again of armour";
}

TEST(Bonuses, BerserkDiscardsArmourBonusesButNotABlessing) {
    Scene scene;
    set_all_stats(18);
    p_ptr->shero = p_ptr->blessed = 10;
    scene.wear(make_gear({.tval = TVAL_CLOAK, .to_a = 20}));
    EXPECT_EQ(p_ptr->to_a, 5 + 2);
    EXPECT_TRUE(p_ptr->resist_fear);
}

TEST(Bonuses, EachTenthOfTheLimitBeyondItsHalfCostsSpeed) {
    Scene scene;
    set_all_stats(18 + 50);
    for (const auto& [load, speed] : {std::pair{1400, 110}, {1679, 110}, {1680, 109}, {2800, 105}}) {
        total_weight = load;
        scene.refresh();
        EXPECT_EQ(weight_limit(), 2800);
        EXPECT_EQ(p_ptr->pspeed, speed) << load;
    }
}

TEST(Bonuses, StatsFarOffTheScaleStayWithinTheTables) {
    Scene scene;
    scene.wear(make_gear({.tval = TVAL_GLOVES, .pval = 60, .flags = {.flags1 = OBJ_F1_STR}}));
    scene.wear(
        make_gear({.tval = TVAL_BOOTS, .pval = -60, .flags = {.flags1 = OBJ_F1_DEX | OBJ_F1_STEALTH}}));
    EXPECT_EQ(p_ptr->stat_ind[STAT_STR], 37);
    EXPECT_EQ(p_ptr->stat_ind[STAT_DEX], 0);
    EXPECT_EQ(p_ptr->skill_stl, 0);
}

TEST(Bonuses, RotStopsOnlyInbornRegeneration) {
    Scene scene;
    scene.become(RACE_OAGER_UV, CLASS_WARRIOR);
    add_mutation(MUTA3_ROTTING_FLESH);
    scene.refresh();
    EXPECT_FALSE(p_ptr->regenerate);
    scene.wear(make_gear({.tval = TVAL_CLOAK, .flags = {.flags3 = OBJ_F3_REGEN}}));
    EXPECT_TRUE(p_ptr->regenerate);
}

TEST(Bonuses, IllusionHidesInbornUglinessAndGrowsWithLevel) {
    Scene scene;
    scene.become(RACE_HALF_TROLL, CLASS_WARRIOR);
    add_mutation(MUTA4_WARTS);
    add_mutation(MUTA3_ILLUSION);
    scene.wear(make_gear({.tval = TVAL_CLOAK, .pval = 1, .flags = {.flags1 = OBJ_F1_CHR}}));
    EXPECT_EQ(p_ptr->stat_use[STAT_CHR], 17);
    p_ptr->lev = 40;
    scene.refresh();
    EXPECT_EQ(p_ptr->stat_use[STAT_CHR], 88);
}

TEST(Weapons, BlowsFollowClassLevelAndWeight) {
    struct Case {
        int player_class;
        int level;
        int weight;
        int blows;
    };
    constexpr Case cases[] = {
        {CLASS_WARRIOR, 30, 120, 5}, {CLASS_WARRIOR, 29, 120, 4}, {CLASS_MAGE, 50, 10, 3},
        {CLASS_ROGUE, 25, 50, 5},    {CLASS_ROGUE, 25, 51, 4},    {CLASS_WEAPONMASTER, 50, 50, 1},
    };
    Scene scene;
    for (const Case& c : cases) {
        take_everything_away();
        scene.become(RACE_HUMAN, c.player_class, c.level);
        p_ptr->wm_choice = TVAL_AXE;
        set_all_stats(18 + 100);
        set_stat(STAT_DEX, 18 + 50);
        scene.wear(make_gear({.tval = TVAL_SWORD, .weight = c.weight}));
        EXPECT_EQ(p_ptr->num_blow, c.blows) << cp_ptr->title << ' ' << c.level << ' ' << c.weight;
    }
}

TEST(Weapons, TooHeavyAWeaponIsAnnouncedOnceEachWay) {
    Scene scene;
    set_all_stats(18);
    scene.refresh();
    const int to_hit = p_ptr->to_h;

    scene.wear(make_gear({.tval = TVAL_SWORD, .weight = 350}));
    scene.refresh();
    EXPECT_EQ(p_ptr->to_h, to_hit - 10);
    EXPECT_EQ(p_ptr->num_blow, 1);

    take_everything_away();
    scene.refresh();
    EXPECT_THAT(scene.messages(), ElementsAre("You have trouble wielding such a heavy weapon.",
                                              "You feel relieved to put down your heavy weapon."));
}

TEST(Weapons, APriestAcceptsAnEdgeOnlyWhenItIsBlessed) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_PRIEST);
    const int to_damage = p_ptr->to_d;
    object_type& sword = scene.wear(make_gear({.tval = TVAL_SWORD}));
    EXPECT_EQ(p_ptr->to_d, to_damage - 15);

    sword.art_flags3 |= OBJ_F3_BLESSED;
    scene.refresh();
    EXPECT_EQ(p_ptr->to_d, to_damage);
    EXPECT_THAT(scene.messages(), ElementsAre("You do not feel comfortable with your weapon.",
                                              "You feel comfortable with your weapon."));
}

TEST(Weapons, AMonkLosesBlowsToArmourAndCursesButKeepsOne) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_MONK, 50);
    EXPECT_EQ(p_ptr->num_blow, 8);
    EXPECT_EQ(p_ptr->pspeed, 115);

    scene.wear(make_gear({.tval = TVAL_HARD_ARMOR, .weight = 301}));
    EXPECT_EQ(p_ptr->num_blow, 4);
    EXPECT_EQ(p_ptr->pspeed, 110);
    EXPECT_FALSE(p_ptr->free_act);
    EXPECT_THAT(scene.messages(), Contains("The weight of your armor disrupts your balance."));

    scene.wear(make_gear({.tval = TVAL_GLOVES, .pval = -9, .flags = {.flags1 = OBJ_F1_BLOWS}}));
    EXPECT_EQ(p_ptr->num_blow, 1);
}

TEST(Weapons, ARangerShootsFasterOnlyWithArrows) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_RANGER, 40);
    object_type& launcher = scene.wear(Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X3));
    EXPECT_EQ(p_ptr->tval_ammo, TVAL_ARROW);
    EXPECT_EQ(p_ptr->num_fire, 3);

    launcher.sval = SVAL_BOW_SHOTS_X2;
    scene.refresh();
    EXPECT_EQ(p_ptr->tval_ammo, TVAL_SHOT);
    EXPECT_EQ(p_ptr->num_fire, 1);

    launcher.weight = 990;
    scene.refresh();
    EXPECT_EQ(p_ptr->tval_ammo, TVAL_NONE);
}

}  // namespace
}  // namespace tolvern
