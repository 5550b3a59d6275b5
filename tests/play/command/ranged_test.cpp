#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/mutations.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "model/object_list.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/potions.hpp"
#include "model/stat_tables.hpp"
#include "model/terrain.hpp"
#include "rules/monster/pool.hpp"
#include "support/outfit.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::EndsWith;

object_type arrows(int number) {
    return Scene::make(TVAL_ARROW, 0, number);
}

TEST(Firing, AnArrowFliesOneGridPastItsRangeAndLandsWhole) {
    Scene scene;
    scene.wear(Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X2));
    scene.give(arrows(2));
    p_ptr->num_fire = 3;
    EXPECT_EQ(scene.press("fa6"), 33);
    EXPECT_EQ(inventory[0].number, 1);
    EXPECT_NE(cave[py][px + 21].o_idx, 0);
}

TEST(Firing, TheFirstMonsterInLineTakesTheMultipliedDamage) {
    Scene scene;
    scene.wear(Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X3)).to_d = 0;
    object_type quiver = arrows(20);
    quiver.dd = 5;
    quiver.ds = 1;
    quiver.to_d = 0;
    quiver.to_h = -100;  // no critical hits
    scene.give(quiver);
    monster_type& pet = scene.add_monster({py, px + 3});
    const monster_type& behind = scene.add_monster({py, px + 4});
    pet.smart |= SMART_PET;

    while (pet.hp == pet.maxhp) {
        p_ptr->skill_thb = 1000;
        scene.press("fa6");
    }
    EXPECT_EQ(pet.maxhp - pet.hp, 15);
    EXPECT_FALSE(is_pet(pet));
    EXPECT_EQ(behind.hp, behind.maxhp);
}

// A Human of level 25 with a long bow, which multiplies by 3, shoots or throws arrows of 3d1 at the
// beast beside him. When `critical` makes it certain, the arrow's critical hit is fourfold.
TEST(Firing, AMissileAddsItsTermsUpInOrder) {
    const struct {
        std::string_view term;
        bool thrown = false;
        int player_class = CLASS_WARRIOR;
        int race = RACE_HUMAN;
        int level = 25;
        u32b might = 0;
        u32b body = 0;
        int ammo_to_d = 0;
        int launcher_to_d = 0;
        u32b brand = 0;
        bool critical = false;
        int damage;
    } cases[] = {
        {.term = "the dice, times the launcher's multiplier", .damage = 9},
        {.term = "the ammunition's to-dam, multiplied", .ammo_to_d = 2, .damage = 15},
        {.term = "the launcher's to-dam, multiplied", .launcher_to_d = 4, .damage = 21},
        {.term = "an Archer's fifth of the level, multiplied", .player_class = CLASS_ARCHER, .damage = 24},
        {.term = "extra might, one more to the multiplier", .might = OBJ_F3_XTRA_MIGHT, .damage = 12},
        {.term = "a Half-Giant's arm, one more to the multiplier", .race = RACE_HALF_GIANT, .damage = 12},
        {.term = "an Archer of level 50: one more, over a fifth of the level",
         .player_class = CLASS_ARCHER,
         .level = 50,
         .damage = 52},
        {.term = "a brand's multiplier, over the to-dam too",
         .ammo_to_d = 2,
         .brand = OBJ_F1_BRAND_FIRE,
         .damage = 45},
        {.term = "a critical's multiplier", .critical = true, .damage = 36},
        {.term = "the floor at 0", .ammo_to_d = -5, .damage = 0},
        {.term = "thrown: the dice and its own to-dam, none of the launcher's",
         .thrown = true,
         .ammo_to_d = 2,
         .launcher_to_d = 4,
         .damage = 5},
        {.term = "thrown with huge arms: a twentieth of the level, and three",
         .thrown = true,
         .body = MUTA4_HUGE_ARMS,
         .damage = 12},
        {.term = "thrown by an Archer: a fifth of the level",
         .thrown = true,
         .player_class = CLASS_ARCHER,
         .damage = 8},
    };
    Scene scene;
    monster_type& monster = scene.add_monster({py, px + 1}, {.hit_points = 1000});
    for (const auto& c : cases) {
        take_everything_away();
        scene.become(c.race, c.player_class, c.level);
        p_ptr->muta4 = c.body;
        object_type bow = Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X3);
        bow.art_flags3 = c.might;
        bow.weight = 30;
        bow.to_h = 0;
        bow.to_d = static_cast<s16b>(c.launcher_to_d);
        scene.wear(bow);
        object_type quiver = rolls_three(TVAL_ARROW, c.critical, c.ammo_to_d, c.brand);
        quiver.number = 10;
        scene.give(quiver);
        const auto dealt = scene.damage_once_landed(monster, " hits the Test beast.", quiver.number, [&] {
            p_ptr->skill_thb = p_ptr->skill_tht = 1000;
            scene.press(c.thrown ? "va6" : "fa6");
        });
        ASSERT_TRUE(dealt) << "no missile landed: " << c.term;
        EXPECT_EQ(*dealt, c.damage) << c.term;
    }
}

// With no skill of his own, only the class's term decides: an Archer of level 50 adds his level, and a
// Weaponmaster with his chosen weapon in hand loses three times his level, as against a Warrior's odds.
TEST(Throwing, AnArchersLevelAddsToTheChanceAndAWeaponmastersSubtracts) {
    const struct {
        std::string_view who;
        int player_class;
        int skill;
        double rate;
    } cases[] = {
        {"a Warrior without skill", CLASS_WARRIOR, 0, 0.05},
        {"an Archer without skill", CLASS_ARCHER, 0, 0.95},
        {"a Warrior of skill 150", CLASS_WARRIOR, 150, 0.95},
        {"a Weaponmaster of skill 150 with his weapon", CLASS_WEAPONMASTER, 150, 0.05},
    };
    // Against no armour each term makes the throw all but sure or all but hopeless, so a slip in one shows
    // as the other; too few throws for the spread to hold, though, so they are told even from even odds.
    const int THROWS = trials_to_tell(0.95, 0.5);
    Scene scene;
    monster_type& monster = scene.add_monster({py, px + 1}, {.hit_points = 30000});
    for (const auto& c : cases) {
        take_everything_away();
        scene.become(RACE_HUMAN, c.player_class, 50);
        p_ptr->wm_choice = TVAL_SWORD;
        scene.wear(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
        scene.give(make_gear({.tval = TVAL_SPIKE, .weight = 10}));
        Scene::reseed();
        int hits = 0;
        for (int i = 0; i < THROWS; ++i) {
            const int before = monster.hp;
            inventory[0].number = 10;
            p_ptr->skill_tht = static_cast<s16b>(c.skill - p_ptr->to_h * 3);
            scene.press("va6");
            if (monster.hp < before) ++hits;
        }
        EXPECT_TRUE(share_near(format("throws by %s that hit", c.who), hits, THROWS, c.rate));
    }
}

// The class moves a shooter's aim apart from his melee: an Archer adds his level, a Weaponmaster loses
// the bonus that his chosen weapon gives him in melee, and a Priest's edged weapon, which spoils his
// blows, leaves his shooting alone. Against no armour, a shot whose chance is above nothing hits all
// but one time in twenty, and one whose chance is nothing hits one time in twenty.
TEST(Firing, TheAimTakesTheBonusesOfBowAndArrowsAndTheClassMovesIt) {
    const struct {
        std::string_view who;
        int player_class;
        int level;
        int weapon_tval;
        int skill;
        double rate;
        int launcher_to_h = 0;
        int ammo_to_h = 0;
    } cases[] = {
        {"a Warrior of level 1 with no skill", CLASS_WARRIOR, 1, TVAL_HAFTED, 0, 0.05},
        {"a Warrior of level 1 with no skill and a bow of +40", CLASS_WARRIOR, 1, TVAL_HAFTED, 0, 0.95, 40},
        {"a Warrior of level 1 with no skill and arrows of +40", CLASS_WARRIOR, 1, TVAL_HAFTED, 0, 0.95, 0,
         40},
        {"an Archer of level 50, 100 short of any skill", CLASS_ARCHER, 50, TVAL_HAFTED, -100, 0.95},
        {"a Weaponmaster of level 50 with his weapon, 100 short", CLASS_WEAPONMASTER, 50, TVAL_SWORD, -100,
         0.05},
        {"a Priest of level 1 with a blunt weapon", CLASS_PRIEST, 1, TVAL_HAFTED, 20, 0.95},
        {"a Priest of level 1 with an edged weapon", CLASS_PRIEST, 1, TVAL_SWORD, 20, 0.95},
    };
    constexpr int SHOTS = 100;
    Scene scene;
    monster_type& monster = scene.add_monster({py, px + 1}, {.hit_points = 30000});
    for (const auto& c : cases) {
        take_everything_away();
        scene.become(RACE_HUMAN, c.player_class, c.level);
        set_all_stats(10);  // which adds nothing to the aim
        p_ptr->wm_choice = TVAL_SWORD;
        scene.wear(make_gear({.tval = c.weapon_tval, .weight = 10}));
        scene.wear(Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X2)).to_h = static_cast<s16b>(c.launcher_to_h);
        object_type quiver = arrows(99);
        quiver.to_h = static_cast<s16b>(c.ammo_to_h);
        scene.give(quiver);
        Scene::reseed();
        int hits = 0;
        for (int i = 0; i < SHOTS; ++i) {
            const int before = monster.hp;
            inventory[0].number = 99;
            p_ptr->skill_thb = static_cast<s16b>(c.skill);
            scene.press("fa6");
            if (monster.hp < before) ++hits;
        }
        EXPECT_TRUE(share_near(std::string(c.who) + ": shots that hit", hits, SHOTS, c.rate));
    }
}

// A throw reaches as many grids as the strength's bonus to blows and 20 more, over the weight in pounds, at
// most ten, and drops on the grid beyond. Anything lighter than a pound counts as a pound.
TEST(Throwing, TheRangeGrowsWithStrengthAndFallsWithWeight) {
    const struct {
        std::string_view what;
        int strength;
        int weight;  // in tenths of a pound
        int lands;   // grids away
    } cases[] = {
        {"a stone of 3 lb, by a strength of 3", 3, 30, 8},
        {"a stone of 3 lb, by a strength of 18/50", 18 + 50, 30, 11},
        {"a rock of 20 lb, by a strength of 18/100", 18 + 100, 200, 8},
        {"a rock of 20 lb, by a strength of 3", 3, 200, 2},
        {"a weightless mote, by a strength of 3", 3, 0, 11},
    };
    Scene scene;
    for (const auto& [what, strength, weight, lands] : cases) {
        SCOPED_TRACE(what);
        scene.draw(
            {"##########################", "#@.......................#", "##########################"});
        take_everything_away();
        set_all_stats(16);
        set_stat(STAT_STR, strength);
        scene.refresh();
        scene.give(make_gear({.tval = TVAL_SPIKE, .weight = weight}));
        const Grid start = player_grid();
        scene.press("va6");
        int landed = 0;
        for (int x = 1; x < cur_wid - 1; ++x) {
            if (cave[start.y][x].o_idx != 0) landed = x - start.x;
        }
        EXPECT_EQ(landed, lands) << "the grids between the thrower and where the thing lies";
    }
}

TEST(Firing, RefusalsCostNothing) {
    Scene scene;
    scene.give(arrows(1));
    EXPECT_EQ(scene.press("f"), 0);
    EXPECT_THAT(scene.messages(), Contains("You have nothing to fire with."));

    scene.wear(Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X2));
    EXPECT_EQ(scene.press("fa\033"), 0);

    inventory[INVEN_BOW].weight = 2000;
    scene.refresh();
    EXPECT_EQ(scene.press("f"), 0);
    EXPECT_THAT(scene.messages(), Contains("You have nothing to fire."));
    EXPECT_EQ(inventory[0].number, 1);
}

// What is thrown at a pet and hits it turns it hostile, but a potion only by what its shattering does: a
// kindly one, or one that does nothing, leaves the pet a friend although it hit.
TEST(Throwing, APetTurnsOnWhatHitsItButOnAPotionOnlyForItsHarm) {
    Scene scene;
    const struct {
        std::string_view what;
        object_type thrown;
        bool angers;
    } cases[] = {
        {"a spike", make_gear({.tval = TVAL_SPIKE, .weight = 10}), true},
        {"a potion of Cure Light Wounds", Scene::make(TVAL_POTION, SVAL_POTION_HEAL_2D8), false},
        {"a potion of Infravision", Scene::make(TVAL_POTION, SVAL_POTION_INFRAVISION), false},
        {"a potion of Vomiting", Scene::make(TVAL_POTION, SVAL_POTION_VOMIT), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wipe_m_list();
        monster_type& pet = scene.add_monster({py, px + 1}, {.hit_points = 30000});
        pet.smart |= SMART_PET;
        bool hit = false;
        for (int throws = 0; throws < 20 && !hit; ++throws) {
            scene.give(c.thrown);
            p_ptr->skill_tht = 1000;
            scene.messages();
            scene.press("va6");
            hit = std::ranges::any_of(scene.messages(), [](const std::string& said) {
                return said.find(" hits ") != std::string::npos;
            });
        }
        ASSERT_TRUE(hit) << "20 throws, and not one hit";
        EXPECT_EQ(!is_pet(pet), c.angers) << "whether the pet turned hostile";
    }
}

TEST(Throwing, APotionShattersOnAWallButNotInTheOpen) {
    Scene scene;
    scene.give(Scene::make(TVAL_POTION, 0, 2));
    scene.press("va6");
    EXPECT_NE(cave[py][px + 11].o_idx, 0);

    cave[py][px - 3].feat = TERRAIN_GRANITE;
    scene.press("va4");
    EXPECT_THAT(scene.messages(), Contains(EndsWith("shatters!")));
    EXPECT_EQ(o_cnt, 1);
}

}  // namespace
}  // namespace tolvern
