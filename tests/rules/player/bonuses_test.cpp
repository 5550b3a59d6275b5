/*
 * Checks what the character's derived state comes to, from abilities, bonuses and speed to blows,
 * shots and skills, when race, class, level, gear, stats, mutations and timed effects change. A
 * test shapes the character through Scene and the global p_ptr, has the state worked out anew and
 * compares the result. scene.wear and the set_ functions for timed effects bring that about
 * themselves, whereas a direct write to p_ptr or to a worn object needs a scene.refresh or a later
 * wear. Many expectations are differences from a baseline character, so that the terms both share
 * cancel out.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "model/monster_flags.hpp"
#include "model/mutations.hpp"
#include "rules/object/description.hpp"
#include "rules/player/bonuses.hpp"
#include "rules/player/innate.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "support/outfit.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Each gift of a race or a class, at the level where it comes; one level short of it the character lacks
// it, and a gift of birth is the race's alone: a Human of the same class lacks it.
TEST(Bonuses, GiftsOfRaceAndClassComeAtTheirLevel) {
    // A row of level 1 is a gift of birth and must name an ability that a Human of the same class
    // lacks; a row of a higher level must name the first level exactly, since the level just below
    // it is tried too.
    struct Case {
        int race;
        int player_class;
        int level;
        PlayerAbility ability;
        std::string_view name;
    };
    using P = player_type;
    constexpr int H = RACE_HUMAN;
    constexpr int M = CLASS_MAGE;
    constexpr Case cases[] = {
        {H, CLASS_WARRIOR, 30, &P::resist_fear, "resists fear"},
        {H, CLASS_WEAPONMASTER, 30, &P::resist_fear, "resists fear"},
        {H, CLASS_PALADIN, 35, &P::resist_fear, "resists fear"},
        {H, CLASS_ARCHER, 35, &P::resist_fear, "resists fear"},
        {H, CLASS_CHAOS_WARRIOR, 35, &P::resist_fear, "resists fear"},
        {H, CLASS_CHAOS_WARRIOR, 40, &P::resist_chaos, "resists chaos"},
        {H, CLASS_MONK, 25, &P::free_act, "has free action"},
        {H, CLASS_MINDCRAFTER, 10, &P::resist_fear, "resists fear"},
        {H, CLASS_MINDCRAFTER, 20, &P::sustain_wis, "sustains wisdom"},
        {H, CLASS_MINDCRAFTER, 30, &P::resist_conf, "resists confusion"},
        {H, CLASS_MINDCRAFTER, 40, &P::telepathy, "has telepathy"},
        {RACE_ELDREN, M, 1, &P::sustain_chr, "sustains charisma"},
        {RACE_OAGER_UV, M, 1, &P::sustain_con, "sustains constitution"},
        {RACE_OAGER_UV, M, 1, &P::regenerate, "regenerates"},
        {RACE_GNOME, M, 1, &P::free_act, "has free action"},
        {RACE_DWARF, M, 1, &P::resist_blind, "resists blindness"},
        {RACE_NHADRAGH, M, 1, &P::sustain_con, "sustains constitution"},
        {RACE_HALF_TROLL, M, 1, &P::sustain_str, "sustains strength"},
        {RACE_HALF_TROLL, M, 15, &P::regenerate, "regenerates"},
        {RACE_HALF_TROLL, M, 15, &P::slow_digest, "digests slowly"},
        {RACE_GAMBOLT, M, 1, &P::sustain_dex, "sustains dexterity"},
        {RACE_GAMBOLT, M, 1, &P::sustain_chr, "sustains charisma"},
        {RACE_HIGH_ELF, M, 1, &P::resist_lite, "resists light"},
        {RACE_HIGH_ELF, M, 1, &P::see_inv, "sees the invisible"},
        {RACE_BARBARIAN, M, 1, &P::resist_fear, "resists fear"},
        {RACE_HALF_GIANT, M, 1, &P::sustain_str, "sustains strength"},
        {RACE_KLACKON, M, 1, &P::resist_conf, "resists confusion"},
        {RACE_KLACKON, M, 1, &P::resist_acid, "resists acid"},
        {RACE_KOBOLD, M, 1, &P::resist_pois, "resists poison"},
        {RACE_DRACONIAN, M, 1, &P::ffall, "falls like a feather"},
        {RACE_DRACONIAN, M, 5, &P::resist_fire, "resists fire"},
        {RACE_DRACONIAN, M, 10, &P::resist_cold, "resists cold"},
        {RACE_DRACONIAN, M, 15, &P::resist_acid, "resists acid"},
        {RACE_DRACONIAN, M, 20, &P::resist_elec, "resists lightning"},
        {RACE_DRACONIAN, M, 25, &P::resist_lite, "resists light"},
        {RACE_DRACONIAN, M, 30, &P::resist_dark, "resists darkness"},
        {RACE_DRACONIAN, M, 35, &P::resist_pois, "resists poison"},
        {RACE_MINDFLAYER, M, 1, &P::sustain_int, "sustains intelligence"},
        {RACE_MINDFLAYER, M, 1, &P::sustain_wis, "sustains wisdom"},
        {RACE_MINDFLAYER, M, 15, &P::see_inv, "sees the invisible"},
        {RACE_MINDFLAYER, M, 30, &P::telepathy, "has telepathy"},
        {RACE_GOLEM, M, 1, &P::slow_digest, "digests slowly"},
        {RACE_GOLEM, M, 1, &P::resist_fire, "resists fire"},
        {RACE_GOLEM, M, 1, &P::resist_pois, "resists poison"},
        {RACE_GOLEM, M, 1, &P::resist_shard, "resists shards"},
        {RACE_VAMPIRE, M, 1, &P::resist_dark, "resists darkness"},
        {RACE_VAMPIRE, M, 1, &P::hold_life, "holds its life"},
        {RACE_VAMPIRE, M, 1, &P::resist_neth, "resists nether"},
        {RACE_VAMPIRE, M, 1, &P::resist_cold, "resists cold"},
        {RACE_VAMPIRE, M, 1, &P::resist_pois, "resists poison"},
        {RACE_VAMPIRE, M, 1, &P::lite, "shines"},
        {RACE_VAMPIRE, M, 10, &P::ffall, "falls like a feather"},
        {RACE_HALFLING, M, 1, &P::resist_nexus, "resists nexus"},
        {RACE_HALFLING, M, 1, &P::see_inv, "sees the invisible"},
        {RACE_BEASTMAN, M, 1, &P::resist_conf, "resists confusion"},
        {RACE_BEASTMAN, M, 1, &P::resist_sound, "resists sound"},
        {RACE_VADHAGH, M, 1, &P::resist_chaos, "resists chaos"},
    };
    Scene scene;
    for (const Case& c : cases) {
        scene.become(c.race, c.player_class, c.level);
        // Built before the character changes, because the titles are read through rp_ptr and
        // cp_ptr, which may show the plain Human by the time the second check prints.
        const std::string who = std::string(rp_ptr->title) + " " + std::string(cp_ptr->title);
        EXPECT_TRUE(p_ptr->*c.ability) << who << " at level " << c.level << ' ' << c.name;
        if (c.level > 1) {
            // Only the level number goes down while race and class stay, so the loss can come from
            // nothing but the level. A Half-Troll tried at 15 is tried again at 14.
            --p_ptr->lev;
        } else {
            scene.become(RACE_HUMAN, c.player_class, c.level);
        }
        scene.refresh();
        EXPECT_FALSE(p_ptr->*c.ability)
            << rp_ptr->title << ' ' << cp_ptr->title << " at level " << p_ptr->lev << " already " << c.name
            << ", as the " << who << " at level " << c.level << " does";
    }
}

TEST(Bonuses, GiftsAppliedByRaceElsewhereAreOnlyShown) {
    Scene scene;
    scene.become(RACE_HALF_GIANT, CLASS_ARCHER);
    // player_flags describes the character for display, while the fields of p_ptr are the derived
    // state itself. Here the two must disagree: the gift takes effect elsewhere by race, so a set
    // field would bring it in by a second way.
    EXPECT_TRUE(player_flags().flags3 & OBJ_F3_XTRA_MIGHT);
    EXPECT_FALSE(p_ptr->xtra_might);

    scene.become(RACE_HALFLING, CLASS_ARCHER);
    EXPECT_TRUE(player_flags().flags3 & OBJ_F3_WRAITH);
    // A worn item with this same flag sets the form to 20 turns, as a later test shows; the race's
    // flag must not.
    EXPECT_EQ(p_ptr->wraith_form, 0);
}

// A patron favours only a Chaos-Warrior, and each its own way; Slortar gives nothing.
TEST(Bonuses, APatronsFavourGoesToAChaosWarriorOnly) {
    struct Case {
        int patron;
        std::string_view what;
        PlayerNumber number;
        int rise;
    };
    constexpr Case cases[] = {
        {PATRON_CHARDROS, "to-damage", &player_type::dis_to_d, 5},
        {PATRON_HIONHURN, "to-hit", &player_type::dis_to_h, 10},
        {PATRON_XIOMBARG, "to-hit", &player_type::dis_to_h, 5},
        {PATRON_NARJHAN, "searching", &player_type::skill_srh, 5},
        {PATRON_KHORNE, "to-damage", &player_type::dis_to_d, 10},
        {PATRON_SLAANESH, "stealth", &player_type::skill_stl, 5},
    };
    Scene scene;
    for (const int player_class : {CLASS_CHAOS_WARRIOR, CLASS_WARRIOR}) {
        const bool favoured = player_class == CLASS_CHAOS_WARRIOR;
        for (const Case& c : cases) {
            scene.become(RACE_HUMAN, player_class, 20);
            // The same character with a patron who gives nothing is the baseline, so that the
            // bonuses of race, class and level drop out of the difference. The Warrior runs
            // through the same rows and must gain 0 in each.
            p_ptr->chaos_patron = PATRON_SLORTAR;
            scene.refresh();
            const int plain = p_ptr->*c.number;
            p_ptr->chaos_patron = c.patron;
            scene.refresh();
            EXPECT_EQ(p_ptr->*c.number - plain, favoured ? c.rise : 0)
                << c.what << " of a " << cp_ptr->title << " of " << chaos_patrons[c.patron];
        }
        // Arioch's gift is an ability, not a number, so it does not fit the table.
        p_ptr->chaos_patron = PATRON_ARIOCH;
        scene.refresh();
        EXPECT_EQ(p_ptr->resist_fire, favoured) << "fire resistance of a " << cp_ptr->title << " of Arioch";
    }
}

TEST(Bonuses, InfravisionIsTheRacesAndTheGearsAndTwoMoreForAWhile) {
    Scene scene;
    scene.become(RACE_DWARF, CLASS_WARRIOR);
    // Read from the race's record, so the test holds for whatever infravision that gives. Ring and
    // effect add to it separately: 3 while the ring is on and 2 while the timer runs, 5 together.
    const int inborn = rp_ptr->infra;
    EXPECT_EQ(p_ptr->see_infra, inborn) << "a Dwarf's own";
    scene.wear(make_gear({.pval = 3, .flags = {.flags1 = OBJ_F1_INFRA}}));
    EXPECT_EQ(p_ptr->see_infra, inborn + 3) << "with a ring of infravision 3";
    set_tim_infra(10);
    EXPECT_EQ(p_ptr->see_infra, inborn + 5) << "with the ring, while his eyes tingle";
    set_tim_infra(0);
    EXPECT_EQ(p_ptr->see_infra, inborn + 3) << "with the ring, once the tingling stops";
}

TEST(Bonuses, AnAuraOfFireLightsTheWay) {
    Scene scene;
    scene.wear(make_gear({.tval = TVAL_CLOAK, .flags = {.flags3 = OBJ_F3_SH_FIRE}}));
    EXPECT_TRUE(p_ptr->lite) << "a cloak of fire is a light";
    // No torch is worn, so the radius of 1 comes from the cloak alone.
    EXPECT_EQ(p_ptr->cur_lite, 1) << "light radius with no other light than a cloak of fire";
}

// The world counts the form down like any other; while the item is worn, each recalculation tops it up.
TEST(Bonuses, AWraithlikeItemKeepsTheFormOnWhileItIsWorn) {
    Scene scene;
    scene.wear(make_gear({.tval = TVAL_CLOAK, .flags = {.flags3 = OBJ_F3_WRAITH}}));
    EXPECT_EQ(p_ptr->wraith_form, 20) << "the form's turns once the cloak is on";
    // Stands for the world's countdown from 20 to 3. No item changes hands, so it is the
    // recalculation, not the act of wearing, that must bring back 20.
    set_shadow(3);
    scene.refresh();
    EXPECT_EQ(p_ptr->wraith_form, 20) << "the form's turns after the world counted them down to 3";
    EXPECT_THAT(scene.row(23), testing::HasSubstr("Wraithform"));
}

TEST(Bonuses, AGolemsBodyIsArmourThatGrowsWithLevel) {
    Scene scene;
    for (const int level : {1, 20}) {
        scene.become(RACE_GOLEM, CLASS_MAGE, level);
        EXPECT_EQ(p_ptr->dis_ac, level) << "a bare Golem's armour at level " << level;
    }
    // The same class and level in another race, so the armour above is the Golem's body and not
    // the Mage's.
    scene.become(RACE_HUMAN, CLASS_MAGE, 20);
    EXPECT_EQ(p_ptr->dis_ac, 0) << "a bare Human's armour at level 20";
}

// Up to 18 a stat steps the tables by one a point; beyond, by one for each ten points of 18/xx.
TEST(Bonuses, AStatsIndexStepsByOneTo18AndByTenBeyond) {
    Scene scene;
    // A stat beyond 18 is stored as 18 + xx. Up to 18 the index is the value less 3, so 17 gives
    // 14; beyond, it is 15 + xx / 10 in whole tens, so 18/50 gives 15 + 5 = 20 and 18/219 gives 15
    // + 21 = 36. 18/09 still counts as 18. At 18/220 the index reaches 37, where it stays for
    // higher stats.
    for (const auto& [value, index] : {std::pair{3, 0},
                                       {17, 14},
                                       {18, 15},
                                       {18 + 9, 15},
                                       {18 + 10, 16},
                                       {18 + 50, 20},
                                       {18 + 219, 36},
                                       {18 + 220, 37}}) {
        set_all_stats(value);
        scene.refresh();
        EXPECT_EQ(p_ptr->stat_ind[STAT_STR], index) << "strength " << cnv_stat(value);
    }
}

TEST(Bonuses, AStunCostsFiveToHitAndDamageAndAHeavyOneTwenty) {
    Scene scene;
    const int to_hit = p_ptr->to_h;
    const int to_damage = p_ptr->to_d;
    // 50 and 51 stand on either side of the mark for a heavy stun, and 0 comes last to show that
    // the losses do not outlive the stun.
    for (const auto& [stun, cost] : {std::pair{1, 5}, {50, 5}, {51, 20}, {0, 0}}) {
        p_ptr->stun = stun;
        scene.refresh();
        EXPECT_EQ(to_hit - p_ptr->to_h, cost) << "to-hit lost to a stun of " << stun;
        EXPECT_EQ(to_damage - p_ptr->to_d, cost) << "to-damage lost to a stun of " << stun;
    }
}

// Each takes effect as it begins and is gone as it ends, with no further request.
TEST(Bonuses, EachTimedEffectAddsItsShareWhileItLasts) {
    struct Case {
        std::string_view effect;
        // The function that starts the effect when given a number of turns and ends it when given
        // 0.
        bool (*set)(int);
        std::string_view what;
        PlayerNumber number;
        int rise;
    };
    constexpr Case cases[] = {
        {"resilience", set_invuln, "armour", &player_type::dis_to_a, 100},
        {"wraith form", set_shadow, "armour", &player_type::dis_to_a, 50},
        {"a blessing", set_blessed, "armour", &player_type::dis_to_a, 5},
        {"a blessing", set_blessed, "to-hit", &player_type::dis_to_h, 10},
        {"stone skin", set_shield, "armour", &player_type::dis_to_a, 50},
        {"heroism", set_hero, "to-hit", &player_type::dis_to_h, 15},
        {"heroism", set_hero, "hit points", &player_type::mhp, 10},
        {"berserk rage", set_shero, "to-hit", &player_type::dis_to_h, 25},
        {"berserk rage", set_shero, "to-damage", &player_type::dis_to_d, 20 / 2},
        {"berserk rage", set_shero, "hit points", &player_type::mhp, 30},
    };
    Scene scene;
    // The to-damage row of the rage, 20 / 2 = 10, is told for this level, so the two must change
    // together.
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 20);
    for (const Case& c : cases) {
        // Taken afresh in each row; it is also the value that must come back when the effect ends.
        const int plain = p_ptr->*c.number;
        // No refresh follows: the setter itself must have the bonuses worked out again.
        c.set(10);
        EXPECT_EQ(p_ptr->*c.number - plain, c.rise) << c.what << " gained by " << c.effect;
        c.set(0);
        EXPECT_EQ(p_ptr->*c.number, plain) << c.what << " once " << c.effect << " is over";
    }
}

TEST(Bonuses, EachTimedGiftGrantsItsAbilityWhileItLasts) {
    struct Case {
        std::string_view effect;
        bool (*set)(int);
        std::string_view what;
        PlayerAbility ability;
    };
    constexpr Case cases[] = {
        {"an expanded consciousness", set_tim_esp, "telepathy", &player_type::telepathy},
        {"sensitive eyes", set_tim_invis, "seeing the invisible", &player_type::see_inv},
        {"heroism", set_hero, "resisting fear", &player_type::resist_fear},
        {"berserk rage", set_shero, "resisting fear", &player_type::resist_fear},
    };
    Scene scene;
    for (const Case& c : cases) {
        c.set(10);
        EXPECT_TRUE(p_ptr->*c.ability) << c.what << " while " << c.effect << " lasts";
        // Ending it also clears the way for the next row: heroism and rage both give resist_fear,
        // and a leftover from the one would hide a failure of the other.
        c.set(0);
        EXPECT_FALSE(p_ptr->*c.ability) << c.what << " once " << c.effect << " is over";
    }
}

TEST(Bonuses, SpeedFollowsGearHasteAndSearching) {
    Scene scene;
    const struct {
        std::string_view what;
        // Makes the row's change only when called, once the character has been made anew; the
        // functions for gear hold a reference to scene.
        std::function<void()> bring_about;
        int speed;
    } cases[] = {
        {"boots of speed +3",
         [&] { scene.wear(make_gear({.tval = TVAL_BOOTS, .pval = 3, .flags = {.flags1 = OBJ_F1_SPEED}})); },
         113},
        {"boots of slowness -2",
         [&] { scene.wear(make_gear({.tval = TVAL_BOOTS, .pval = -2, .flags = {.flags1 = OBJ_F1_SPEED}})); },
         108},
        {"haste", [] { p_ptr->fast = 5; }, 120},
        {"slowness", [] { p_ptr->slow = 5; }, 100},
        {"searching", [] { p_ptr->searching = true; }, 100},
    };
    for (const auto& [what, bring_about, speed] : cases) {
        // Gear and timers from the row before must be gone first. With haste left over, slowness
        // would come to 110 + 10 - 10 = 110, not the expected 100.
        take_everything_away();
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        bring_about();
        scene.refresh();
        EXPECT_EQ(p_ptr->pspeed, speed) << "the speed of a Human Warrior with " << what;
    }
}

// Strength 18/50 and dexterity 18/50 stand at index 20 of the tables, where stats of 10 give nothing.
TEST(Bonuses, StrengthAndDexterityAddToHitDamageAndArmour) {
    const struct {
        int stat;
        int to_hit;
        int to_damage;
        int armour;
    } cases[] = {{STAT_STR, 1, 3, 0}, {STAT_DEX, 4, 0, 3}};
    Scene scene;
    for (const auto& [stat, to_hit, to_damage, armour] : cases) {
        // Resets the other stat as well, so that the second row measures dexterity without the
        // 18/50 strength of the first.
        set_all_stats(10);
        scene.refresh();
        const std::array plain{p_ptr->dis_to_h, p_ptr->dis_to_d, p_ptr->dis_to_a};
        set_stat(stat, 18 + 50);
        scene.refresh();
        EXPECT_EQ(p_ptr->dis_to_h - plain[0], to_hit) << "to-hit from " << stat_names[stat] << " 18/50";
        EXPECT_EQ(p_ptr->dis_to_d - plain[1], to_damage) << "to-damage from " << stat_names[stat] << " 18/50";
        EXPECT_EQ(p_ptr->dis_to_a - plain[2], armour) << "armour from " << stat_names[stat] << " 18/50";
    }
}

TEST(Bonuses, MaximizedStatsTakeRaceAndClassAnewEachTime) {
    Scene scene;
    scene.become(RACE_HALF_TROLL, CLASS_WARRIOR);
    for (const bool maximize : {false, true}) {
        set_all_stats(10);
        p_ptr->maximize = maximize;
        scene.refresh();
        for (int stat = 0; stat < STAT_COUNT; ++stat) {
            // With the option on, the adjustments of race and class are applied to the base of 10
            // at each recalculation; with it off, the stat is used as it stands.
            const int adjustment = maximize ? rp_ptr->r_adj[stat] + cp_ptr->c_adj[stat] : 0;
            EXPECT_EQ(p_ptr->stat_use[stat], modify_stat_value(10, adjustment))
                << stat_names[stat] << " of a Half-Troll Warrior" << (maximize ? " with" : " without")
                << " maximized stats";
        }
    }
}

TEST(Bonuses, TheLoadThatSlowsFollowsStrength) {
    Scene scene;
    // Loads are in tenths of a pound. With strength 18/50 the limit is 2800, so 1680 is 280 past
    // the half, one tenth of the limit, and costs one point of the usual 110. With strength 10 the
    // same load costs nine, and a dexterity of 18/50 does not make up for it.
    for (const auto& [stat, speed] : {std::pair{STAT_STR, 109}, {STAT_DEX, 101}}) {
        set_all_stats(10);
        set_stat(stat, 18 + 50);
        total_weight = 1680;
        scene.refresh();
        EXPECT_EQ(p_ptr->pspeed, speed)
            << "speed under 168 pounds with " << stat_names[stat] << " 18/50 alone";
    }
}

// A change of the derived state asks for what shows it: the monsters that the character now sees, and
// the armour on the side panel even when only the bonus has changed.
TEST(Bonuses, WhatANewRingChangesIsShownAtOnce) {
    Scene scene;
    const Grid beside{10, 31};
    scene.add_monster(beside, {.flags2 = MON_F2_INVISIBLE});
    scene.give(make_gear({.to_a = 5, .flags = {.flags3 = OBJ_F3_SEE_INVIS}}));
    // Only the first twelve columns are kept, so that a change further right in that row does not
    // count.
    const std::string armour = scene.row(15).substr(0, 12);
    ASSERT_NE(scene.shown_at(beside).glyph, 'q') << "an invisible monster before the ring";

    // The keys go through the command for wearing the first object, and no refresh follows: the
    // command must bring the monster and the armour to the screen by itself.
    scene.press("wa");
    ASSERT_EQ(inven_cnt, 0) << "objects left in the pack once the ring is put on";
    EXPECT_EQ(scene.shown_at(beside).glyph, 'q') << "an invisible monster, with a ring of see invisible";
    EXPECT_NE(scene.row(15).substr(0, 12), armour) << "the side panel's armour, with a ring of protection +5";
}

TEST(Bonuses, UnknownEnchantmentsCountButAreNotShown) {
    Scene scene;
    set_all_stats(10);
    scene.wear(make_gear({.tval = TVAL_GLOVES, .ac = 5, .to_h = 3, .to_d = 4, .to_a = 7, .known = false}));
    scene.wear(make_gear({.tval = TVAL_SWORD, .to_h = 20, .to_d = 20, .to_a = 1}));

    // The true totals take 3, 4 and 7 from the gloves and 1 of armour from the sword, so to_a is 7
    // + 1 = 8; the sword's 20 to hit and to damage are not in them. The shown totals leave out the
    // unknown gloves and keep only the sword's 1.
    EXPECT_THAT((std::array{p_ptr->to_h, p_ptr->to_d, p_ptr->to_a}), ElementsAre(3, 4, 8));
    EXPECT_THAT((std::array{p_ptr->dis_to_h, p_ptr->dis_to_d, p_ptr->dis_to_a}), ElementsAre(0, 0, 1));
    // The gloves' base armour of 5 is shown even though their bonuses are not: 5 + 5 / 2 = 7.
    EXPECT_EQ(p_ptr->dis_ac, 7) << "a Warrior makes half as much again of armour";
}

TEST(Bonuses, BerserkDiscardsArmourBonusesButNotABlessing) {
    Scene scene;
    set_all_stats(18);
    // Both timers are written directly, so it is wearing the cloak that works them in.
    p_ptr->shero = p_ptr->blessed = 10;
    scene.wear(make_gear({.tval = TVAL_CLOAK, .to_a = 20}));
    // 5 from the blessing and 2 from a dexterity of 18, with nothing left of the cloak's 20.
    EXPECT_EQ(p_ptr->to_a, 5 + 2);
    EXPECT_TRUE(p_ptr->resist_fear);
}

TEST(Bonuses, EachTenthOfTheLimitBeyondItsHalfCostsSpeed) {
    Scene scene;
    set_all_stats(18 + 50);
    // The limit is 2800, half of it 1400 and a tenth 280. At 1679 the excess is 279, not yet a
    // full tenth; at 1680 it is one, and at the limit itself 1400 / 280 = 5 of them bring the
    // speed from 110 to 105.
    for (const auto& [load, speed] : {std::pair{1400, 110}, {1679, 110}, {1680, 109}, {2800, 105}}) {
        total_weight = load;
        scene.refresh();
        EXPECT_EQ(weight_limit(), 2800);
        EXPECT_EQ(p_ptr->pspeed, speed) << load;
    }
}

// The side panel's word and the slowness come from the same mark.
TEST(Bonuses, AGorgedCharacterIsSlowedByTen) {
    Scene scene;
    for (const int food : {FOOD_GORGED - 1, FOOD_GORGED, FOOD_GORGED + 1}) {
        SCOPED_TRACE("food " + std::to_string(food) + ", gorged from " + std::to_string(FOOD_GORGED));
        p_ptr->food = food;
        scene.refresh();
        const bool gorged = food >= FOOD_GORGED;
        EXPECT_EQ(scene.row(23).starts_with("Gorged"), gorged) << "the panel says Gorged from the mark on";
        EXPECT_EQ(p_ptr->pspeed, gorged ? 100 : 110) << "a gorged character is slowed by 10, and only he";
    }
}

TEST(Bonuses, StatsFarOffTheScaleStayWithinTheTables) {
    Scene scene;
    // Bonuses of 60 push each stat far past its end, and without a bound the index would run
    // outside the tables. Strength stops at the last index, 37, and dexterity at 0, while stealth,
    // lowered by the same boots, does not fall below 0.
    scene.wear(make_gear({.tval = TVAL_GLOVES, .pval = 60, .flags = {.flags1 = OBJ_F1_STR}}));
    scene.wear(
        make_gear({.tval = TVAL_BOOTS, .pval = -60, .flags = {.flags1 = OBJ_F1_DEX | OBJ_F1_STEALTH}}));
    EXPECT_EQ(p_ptr->stat_ind[STAT_STR], 37);
    EXPECT_EQ(p_ptr->stat_ind[STAT_DEX], 0);
    EXPECT_EQ(p_ptr->skill_stl, 0);
}

TEST(Bonuses, EachMutationThatGivesAnAbilityGivesIt) {
    const struct {
        Mutation mutation;
        std::string_view mutation_name;
        PlayerAbility ability;
        std::string_view ability_name;
    } cases[] = {
        {MUTA3_GLOWING_EYES, "glowing eyes", &player_type::see_inv, "see the invisible"},
        {MUTA3_ELECTRICITY, "electricity", &player_type::resist_elec, "resist lightning"},
        {MUTA3_ELECTRICITY, "electricity", &player_type::sh_elec, "shock who strikes"},
        {MUTA3_FLAMES, "flames", &player_type::resist_fire, "resist fire"},
        {MUTA3_FLAMES, "flames", &player_type::sh_fire, "burn who strikes"},
        {MUTA3_FUR, "fur", &player_type::resist_cold, "resist cold"},
        {MUTA3_REGENERATING, "regeneration", &player_type::regenerate, "regenerate"},
        {MUTA3_TELEPATHIC, "telepathy", &player_type::telepathy, "sense minds"},
        {MUTA3_EXTRA_EYELID, "an extra eyelid", &player_type::resist_blind, "resist blindness"},
        {MUTA3_SPINES, "spines", &player_type::sh_spine, "prick who strikes"},
        {MUTA3_GLOWING_BODY, "a glowing body", &player_type::resist_dark, "resist darkness"},
        {MUTA3_GLOWING_BODY, "a glowing body", &player_type::resist_lite, "resist light"},
        {MUTA3_GLOWING_BODY, "a glowing body", &player_type::lite, "shine"},
        {MUTA4_WINGS, "wings", &player_type::ffall, "fall like a feather"},
    };
    Scene scene;
    for (const auto& [mutation, mutation_name, ability, ability_name] : cases) {
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        // The character must lack the ability first, or the check after the mutation would pass
        // without it.
        ASSERT_FALSE(p_ptr->*ability) << "a Human Warrior born to " << ability_name;
        add_mutation(mutation);
        scene.refresh();
        EXPECT_TRUE(p_ptr->*ability) << "a character with " << mutation_name << " should " << ability_name;
    }
}

TEST(Bonuses, RotStopsOnlyInbornRegeneration) {
    Scene scene;
    scene.become(RACE_OAGER_UV, CLASS_WARRIOR);
    // An Oager-Uv regenerates by birth, which the rot takes away. The cloak's regeneration must
    // survive it, so the rot may strike out only what the race gave, not what the gear adds.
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
    // Only the level has changed since 17 was read. 88 is the stored form of 18/70, since a stat
    // beyond 18 is kept as 18 + xx.
    EXPECT_EQ(p_ptr->stat_use[STAT_CHR], 88);
}

// A Monk in light enough armour (or none) finds armour of his own in each empty slot, the more of it the
// higher his level; the helm's, the shield's and the cloak's come only after some levels.
TEST(Bonuses, AMonksEmptySlotsEachGiveArmourByLevel) {
    const struct {
        std::string_view slot;
        int tval;
        int level;
        // The numbers fit whole divisions of the level: level * 3 / 2 for the body (50 gives 75),
        // level / 2 for the hands and level / 3 for the feet (50 gives 16). The head fits (level -
        // 2) / 3, the arm (level - 8) / 3 and the cloak (level - 13) / 3, so the cloak's is 2 / 3
        // = 0 at level 15 and 3 / 3 = 1 at level 16.
        int bonus;
    } cases[] = {
        {"body", TVAL_SOFT_ARMOR, 50, 75}, {"body", TVAL_SOFT_ARMOR, 1, 1}, {"hands", TVAL_GLOVES, 50, 25},
        {"hands", TVAL_GLOVES, 2, 1},      {"feet", TVAL_BOOTS, 50, 16},    {"feet", TVAL_BOOTS, 3, 1},
        {"head", TVAL_HELM, 50, 16},       {"head", TVAL_HELM, 5, 1},       {"head", TVAL_HELM, 4, 0},
        {"arm", TVAL_SHIELD, 50, 14},      {"arm", TVAL_SHIELD, 11, 1},     {"arm", TVAL_SHIELD, 10, 0},
        {"cloak", TVAL_CLOAK, 50, 12},     {"cloak", TVAL_CLOAK, 16, 1},    {"cloak", TVAL_CLOAK, 15, 0},
    };
    Scene scene;
    for (const auto& [slot, tval, level, bonus] : cases) {
        take_everything_away();
        scene.become(RACE_HUMAN, CLASS_MONK, level);
        const int bare = p_ptr->to_a;
        // The item is given no armour value and only fills the slot, so what is lost is what the
        // empty slot gave.
        scene.wear(make_gear({.tval = tval}));
        EXPECT_EQ(bare - p_ptr->to_a, bonus) << "the empty " << slot << " slot at level " << level;
    }

    take_everything_away();
    scene.become(RACE_HUMAN, CLASS_MONK, 50);
    const int bare = p_ptr->to_a;
    // The weight that a Monk bears is 100 + 4 * level, 300 at level 50, so 301 is one too many.
    // The shares of all six slots go at once, 158 points.
    scene.wear(make_gear({.tval = TVAL_BOOTS, .weight = 50 * 4 + 101}));
    EXPECT_EQ(bare - p_ptr->to_a, 75 + 25 + 16 + 16 + 14 + 12) << "too heavy boots cost all of it";

    // One unit lighter is exactly at the limit, which still counts as light enough. The worn boots
    // are edited in place, so a refresh is needed.
    inventory[INVEN_FEET].weight = 50 * 4 + 100;
    scene.refresh();
    EXPECT_EQ(bare - p_ptr->to_a, 16) << "boots of just the weight he bears cost only their own slot's";
}

TEST(Weapons, BlowsFollowClassLevelAndWeight) {
    struct Case {
        int player_class;
        int level;
        int weight;
        int blows;
    };
    // Pairs of rows one step apart show where a blow is gained or lost: a Warrior has his fifth
    // from level 30 and a Warrior-Mage from 40, a Ranger his fourth from 25, and a Rogue keeps his
    // fifth only up to a weight of 50.
    constexpr Case cases[] = {
        {CLASS_WARRIOR, 30, 120, 5},      {CLASS_WARRIOR, 29, 120, 4},      {CLASS_MAGE, 50, 10, 3},
        {CLASS_ROGUE, 25, 50, 5},         {CLASS_ROGUE, 25, 51, 4},         {CLASS_WEAPONMASTER, 50, 50, 1},
        {CLASS_WARRIOR_MAGE, 40, 120, 5}, {CLASS_WARRIOR_MAGE, 39, 120, 4}, {CLASS_RANGER, 25, 120, 4},
        {CLASS_RANGER, 24, 120, 3},
    };
    Scene scene;
    for (const Case& c : cases) {
        take_everything_away();
        scene.become(RACE_HUMAN, c.player_class, c.level);
        // Matters to the Weaponmaster's row alone: the sword is not his chosen weapon, and he gets
        // a single blow.
        p_ptr->wm_choice = TVAL_AXE;
        set_all_stats(18 + 100);
        // Must follow set_all_stats, which would put dexterity back to 18/100.
        set_stat(STAT_DEX, 18 + 50);
        scene.wear(make_gear({.tval = TVAL_SWORD, .weight = c.weight}));
        EXPECT_EQ(p_ptr->num_blow, c.blows) << cp_ptr->title << ' ' << c.level << ' ' << c.weight;
    }
}

// With strength and dexterity of 18/100 a light weapon would give a Mage five blows; he has four at most.
TEST(Weapons, NoClassStrikesMoreOftenThanItsMost) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_MAGE, 1);
    set_all_stats(18 + 100);
    scene.wear(make_gear({.tval = TVAL_HAFTED, .weight = 10}));
    EXPECT_EQ(p_ptr->num_blow, 4) << "blows of a Mage of 18/100 with a light weapon";
}

TEST(Weapons, TooHeavyAWeaponIsAnnouncedOnceEachWay) {
    Scene scene;
    set_all_stats(18);
    scene.refresh();
    const int to_hit = p_ptr->to_h;

    scene.wear(make_gear({.tval = TVAL_SWORD, .weight = 350}));
    // scene.wear has already worked out the state once; a second pass with nothing changed must
    // not repeat the message, or the list at the end would be longer than two.
    scene.refresh();
    EXPECT_EQ(p_ptr->to_h, to_hit - 10);
    EXPECT_EQ(p_ptr->num_blow, 1);

    take_everything_away();
    scene.refresh();
    EXPECT_THAT(scene.messages(), ElementsAre("You have trouble wielding such a heavy weapon.",
                                              "You feel relieved to put down your heavy weapon."));
}

TEST(Weapons, EachChangeOfHandlingIsAnnounced) {
    Scene scene;
    set_all_stats(18);
    // The weight is changed through this reference, so the bow turns light and heavy again without
    // leaving its slot. That tells two messages apart: one for a bow that has become light enough
    // and one for a heavy bow that is put down.
    object_type& bow = scene.wear(make_gear({.tval = TVAL_BOW, .weight = 350}));
    bow.weight = 10;
    scene.refresh();
    bow.weight = 350;
    scene.refresh();
    take_everything_away();
    scene.refresh();
    EXPECT_THAT(scene.messages(), ElementsAre("You have trouble wielding such a heavy bow.",
                                              "You have no trouble wielding your bow.",
                                              "You have trouble wielding such a heavy bow.",
                                              "You feel relieved to put down your heavy bow."));

    scene.become(RACE_HUMAN, CLASS_WEAPONMASTER);
    p_ptr->wm_choice = TVAL_AXE;
    scene.refresh();
    // Reading the messages also clears them, so what the change of class said is not counted.
    scene.messages();
    scene.wear(make_gear({.tval = TVAL_AXE}));
    take_everything_away();
    scene.refresh();
    EXPECT_THAT(scene.messages(), ElementsAre("You feel comfortable with your weapon.",
                                              "You feel uncomfortable without your preferred weapon."));

    scene.become(RACE_HUMAN, CLASS_MONK, 50);
    scene.messages();
    // One more than the 300 that a level 50 Monk bears.
    scene.wear(make_gear({.tval = TVAL_HARD_ARMOR, .weight = 301}));
    take_everything_away();
    scene.refresh();
    EXPECT_THAT(scene.messages(),
                ElementsAre("The weight of your armor disrupts your balance.", "You regain your balance."));
}

TEST(Weapons, APriestAcceptsAnEdgeOnlyWhenItIsBlessed) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_PRIEST);
    const int to_damage = p_ptr->to_d;
    object_type& sword = scene.wear(make_gear({.tval = TVAL_SWORD}));
    EXPECT_EQ(p_ptr->to_d, to_damage - 15);

    // The flag is set on the sword in his hand, so nothing else changes between the loss of 15 and
    // its return.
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
    const std::array balanced{p_ptr->dis_to_h, p_ptr->dis_to_d};

    scene.wear(make_gear({.tval = TVAL_HARD_ARMOR, .weight = 301}));
    EXPECT_EQ(balanced[0] - p_ptr->dis_to_h, 25) << "to-hit a level 50 Monk loses to heavy armour";
    EXPECT_EQ(balanced[1] - p_ptr->dis_to_d, 25) << "to-damage a level 50 Monk loses to heavy armour";
    // Heavy armour halves the 8 blows and takes away the 5 points of speed and the free action
    // that a Monk of this level has without it.
    EXPECT_EQ(p_ptr->num_blow, 4);
    EXPECT_EQ(p_ptr->pspeed, 110);
    EXPECT_FALSE(p_ptr->free_act);
    EXPECT_THAT(scene.messages(), Contains("The weight of your armor disrupts your balance."));

    // A loss of 9 from the 4 blows that are left would go below zero; the count stops at 1.
    scene.wear(make_gear({.tval = TVAL_GLOVES, .pval = -9, .flags = {.flags1 = OBJ_F1_BLOWS}}));
    EXPECT_EQ(p_ptr->num_blow, 1);
}

TEST(Weapons, ARangerShootsFasterOnlyWithArrows) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_RANGER, 40);
    object_type& launcher = scene.wear(Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X3));
    EXPECT_EQ(p_ptr->tval_ammo, TVAL_ARROW);
    EXPECT_EQ(p_ptr->num_fire, 3);

    // Only the sval changes, which turns the bow into a launcher of shots. The Ranger falls from
    // three shots to one, so the other two hang on the sort of ammunition and not on his level
    // alone.
    launcher.sval = SVAL_BOW_SHOTS_X2;
    scene.refresh();
    EXPECT_EQ(p_ptr->tval_ammo, TVAL_SHOT);
    EXPECT_EQ(p_ptr->num_fire, 1);

    // A launcher too heavy to hold has no ammunition, which tval_ammo shows as TVAL_NONE.
    launcher.weight = 990;
    scene.refresh();
    EXPECT_EQ(p_ptr->tval_ammo, TVAL_NONE);
}

TEST(Weapons, ClassesShootMoreWithLevel) {
    struct Case {
        int player_class;
        int level;
        int sval;
        int shots;
    };
    constexpr Case cases[] = {
        {CLASS_WARRIOR, 49, SVAL_BOW_BOLTS_X4, 2},  {CLASS_WARRIOR, 50, SVAL_BOW_BOLTS_X4, 3},
        {CLASS_ARCHER, 44, SVAL_BOW_SHOTS_X2, 3},   {CLASS_ARCHER, 45, SVAL_BOW_SHOTS_X2, 4},
        {CLASS_PALADIN, 29, SVAL_BOW_ARROWS_X2, 1}, {CLASS_PALADIN, 30, SVAL_BOW_ARROWS_X2, 2},
        {CLASS_MAGE, 50, SVAL_BOW_ARROWS_X2, 1},
    };
    Scene scene;
    for (const Case& c : cases) {
        take_everything_away();
        scene.become(RACE_HUMAN, c.player_class, c.level);
        object_type launcher = Scene::make(TVAL_BOW, c.sval);
        // A launcher without weight cannot be too heavy, whatever the character's strength, so the
        // number of shots is that of the class.
        launcher.weight = 0;
        scene.wear(launcher);
        EXPECT_NE(p_ptr->tval_ammo, TVAL_NONE)
            << "the ammunition of " << object_desc(launcher, WITH_ARTICLE, DESC_NAME);
        EXPECT_EQ(p_ptr->num_fire, c.shots) << "shots of a level " << c.level << ' ' << cp_ptr->title;
    }
}

// Warriors gain a point to hit and to damage every five levels; Rangers, Paladins, Chaos-Warriors and
// Beastmasters every ten; a Weaponmaster one a level with his chosen weapon only; a Priest loses 15 with
// an edge. A Mage gains nothing, whatever he wields.
TEST(Weapons, ClassesGainOrLoseToHitAndDamageByTheirWeapon) {
    struct Case {
        int player_class;
        int tval;
        int bonus;
        bool uncomfortable;
    };
    constexpr Case cases[] = {
        {CLASS_WARRIOR, TVAL_SWORD, 10, false},    {CLASS_WARRIOR_MAGE, TVAL_SWORD, 10, false},
        {CLASS_RANGER, TVAL_SWORD, 5, false},      {CLASS_BEASTMASTER, TVAL_SWORD, 5, false},
        {CLASS_WEAPONMASTER, TVAL_AXE, 50, false}, {CLASS_WEAPONMASTER, TVAL_SWORD, 0, true},
        {CLASS_PRIEST, TVAL_HAFTED, 0, false},     {CLASS_PRIEST, TVAL_POLEARM, -15, true},
    };
    Scene scene;
    // Both characters get the same level, stats and weapon, so subtracting the Mage's numbers
    // leaves the gain of the class alone. The stats are set before scene.wear, which works them
    // in.
    const auto wielding = [&](int player_class, int tval) {
        take_everything_away();
        scene.become(RACE_HUMAN, player_class, 50);
        p_ptr->wm_choice = TVAL_AXE;
        set_all_stats(10);
        scene.wear(make_gear({.tval = tval}));
        return std::array{p_ptr->dis_to_h, p_ptr->dis_to_d};
    };
    for (const Case& c : cases) {
        const auto mage = wielding(CLASS_MAGE, c.tval);
        // Must come after the Mage's call: the messages and icky_wield below read whichever
        // character was made last.
        const auto own = wielding(c.player_class, c.tval);
        const std::string weapon = object_desc(inventory[INVEN_WIELD], WITH_ARTICLE, DESC_NAME);
        EXPECT_EQ(own[0] - mage[0], c.bonus)
            << "to-hit of a level 50 " << cp_ptr->title << " with " << weapon << ", beside a Mage";
        EXPECT_EQ(own[1] - mage[1], c.bonus)
            << "to-damage of a level 50 " << cp_ptr->title << " with " << weapon << ", beside a Mage";
        EXPECT_EQ(p_ptr->icky_wield, c.uncomfortable)
            << "discomfort of a " << cp_ptr->title << " with " << weapon;
    }
}

TEST(Weapons, ALauncherOfExtraShotsGivesOneMoreShot) {
    Scene scene;
    for (const int level : {1, 30}) {
        SCOPED_TRACE("a level " + std::to_string(level) + " Warrior");
        scene.become(RACE_HUMAN, CLASS_WARRIOR, level);
        object_type& launcher = scene.wear(make_gear({.tval = TVAL_BOW}));
        const int shots = p_ptr->num_fire;
        // Flag and pval are set on the worn bow after the plain shots are counted, so the
        // difference is theirs alone.
        add_own_flags(launcher, {.flags3 = OBJ_F3_XTRA_SHOTS});
        launcher.pval = 1;
        scene.refresh();
        EXPECT_EQ(p_ptr->num_fire, shots + 1) << "extra shots add to the shots of his class";
        take_everything_away();
    }
}

// Each skill, with the bases that the race and the class give it and the class's gain over ten levels.
struct SkillTerms {
    std::string_view name;
    PlayerNumber skill;
    // A null member pointer means that race or class gives no such term, as for digging, and
    // term() then counts 0. Throwing has a field of its own in the player's record but shares
    // r_thb, c_thb and x_thb with shooting.
    s16b player_race::*race_base = nullptr;
    s16b player_class::*class_base = nullptr;
    s16b player_class::*gain = nullptr;
};

const SkillTerms skill_terms[] = {
    {"disarming", &player_type::skill_dis, &player_race::r_dis, &player_class::c_dis, &player_class::x_dis},
    {"devices", &player_type::skill_dev, &player_race::r_dev, &player_class::c_dev, &player_class::x_dev},
    {"saving throw", &player_type::skill_sav, &player_race::r_sav, &player_class::c_sav,
     &player_class::x_sav},
    {"stealth", &player_type::skill_stl, &player_race::r_stl, &player_class::c_stl, &player_class::x_stl},
    {"searching", &player_type::skill_srh, &player_race::r_srh, &player_class::c_srh, &player_class::x_srh},
    {"perception", &player_type::skill_fos, &player_race::r_fos, &player_class::c_fos, &player_class::x_fos},
    {"fighting", &player_type::skill_thn, &player_race::r_thn, &player_class::c_thn, &player_class::x_thn},
    {"shooting", &player_type::skill_thb, &player_race::r_thb, &player_class::c_thb, &player_class::x_thb},
    {"throwing", &player_type::skill_tht, &player_race::r_thb, &player_class::c_thb, &player_class::x_thb},
    {"digging", &player_type::skill_dig},
};

// A template because the race and class records are different types whose fields are of the same
// type.
template <typename Record>
int term(const Record& record, s16b Record::*field) {
    return field ? record.*field : 0;
}

// The skills of a character whose stats are all 16, with no adjustment for race or class.
std::map<std::string_view, int> skills_of(Scene& scene, int race, int player_class, int level) {
    scene.become(race, player_class, level);
    set_all_stats(16);
    scene.refresh();
    std::map<std::string_view, int> skills;
    for (const SkillTerms& terms : skill_terms) skills[terms.name] = p_ptr->*terms.skill;
    return skills;
}

TEST(Skills, EachHasTheBaseOfTheRace) {
    Scene scene;
    const auto human = skills_of(scene, RACE_HUMAN, CLASS_ROGUE, 1);
    for (int race = 0; race < MAX_RACES; ++race) {
        const auto skills = skills_of(scene, race, CLASS_ROGUE, 1);
        for (const SkillTerms& terms : skill_terms) {
            // Class, level and stats are alike in both, so only the bases of the two races differ.
            EXPECT_EQ(skills.at(terms.name) - human.at(terms.name),
                      term(race_info[race], terms.race_base) - term(race_info[RACE_HUMAN], terms.race_base))
                << terms.name << " of a " << race_info[race].title << " beside a Human";
        }
    }
}

// By level ten a class has given its base and one gain; every ten levels more add another.
TEST(Skills, EachHasTheBaseOfTheClassAndItsGainEveryTenLevels) {
    Scene scene;
    const player_class& warrior = class_info[CLASS_WARRIOR];
    const auto warrior_skills = skills_of(scene, RACE_HUMAN, CLASS_WARRIOR, 10);
    for (int index = 0; index < MAX_CLASS; ++index) {
        const player_class& record = class_info[index];
        const auto at_ten = skills_of(scene, RACE_HUMAN, index, 10);
        const auto at_fifty = skills_of(scene, RACE_HUMAN, index, 50);
        for (const SkillTerms& terms : skill_terms) {
            SCOPED_TRACE(testing::Message() << terms.name << " of a " << record.title);
            // Race and stats cancel out here, which leaves the base of each class plus one gain.
            // From level 10 to 50 the same class goes from one gain to five, hence 4 times the
            // gain below.
            EXPECT_EQ(at_ten.at(terms.name) - warrior_skills.at(terms.name),
                      term(record, terms.class_base) + term(record, terms.gain) -
                          term(warrior, terms.class_base) - term(warrior, terms.gain))
                << "at level 10, beside a Warrior";
            EXPECT_EQ(at_fifty.at(terms.name) - at_ten.at(terms.name), 4 * term(record, terms.gain))
                << "from level 10 to 50";
        }
    }
}

TEST(Skills, EachStatRaisesOnlyItsOwnSkills) {
    const struct {
        int stat;
        // The skills that must rise. Those not named must stay the same, so an empty set, as for
        // constitution, means that none may change.
        std::set<std::string_view> raised;
    } cases[] = {
        {STAT_STR, {"digging"}},
        {STAT_INT, {"disarming", "devices"}},
        {STAT_WIS, {"saving throw"}},
        {STAT_DEX, {"disarming"}},
        {STAT_CON, {}},
        {STAT_CHR, {}},
    };
    Scene scene;
    for (const auto& [stat, raised] : cases) {
        const auto before = skills_of(scene, RACE_HUMAN, CLASS_ROGUE, 1);
        set_stat(stat, 18 + 100);
        scene.refresh();
        for (const SkillTerms& terms : skill_terms) {
            const int rise = p_ptr->*terms.skill - before.at(terms.name);
            if (raised.contains(terms.name)) {
                EXPECT_GT(rise, 0) << terms.name << " rises with " << stat_names[stat];
            } else {
                EXPECT_EQ(rise, 0) << terms.name << " does not change with " << stat_names[stat];
            }
        }
    }
}

TEST(Skills, DiggingIsNeverBelowOne) {
    Scene scene;
    set_all_stats(3);
    scene.refresh();
    EXPECT_EQ(p_ptr->skill_dig, 1) << "digging with strength 3 and bare hands";
}

TEST(Skills, StealthHasAPointOfItsOwnAndGoesNoHigherThan30) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR);
    EXPECT_EQ(p_ptr->skill_stl, rp_ptr->r_stl + cp_ptr->c_stl + 1) << "at level 1, with no gain yet";
    scene.wear(make_gear({.tval = TVAL_BOOTS, .pval = 40, .flags = {.flags1 = OBJ_F1_STEALTH}}));
    EXPECT_EQ(p_ptr->skill_stl, 30);
}

// What the gear adds for each point of its power, or the mastery that it grants.
TEST(Skills, GearAddsToStealthSearchingAndDiggingOrMastersASkill) {
    constexpr int MASTERY = 95;
    Scene scene;
    const struct {
        std::string_view gear;
        object_type object;
        std::string_view skill;
        // `rise` is worked out from the gear's power: 3 points give 3 of stealth, 3 * 5 = 15 of
        // searching and 3 * 20 = 60 of digging, while a weapon digs by a tenth of its weight, 120
        // / 10 = 12. `mastery` is a floor under the skill, left at 0 where the gear grants none.
        int rise = 0;
        int mastery = 0;
    } cases[] = {
        {"boots of stealth 3",
         make_gear({.tval = TVAL_BOOTS, .pval = 3, .flags = {.flags1 = OBJ_F1_STEALTH}}), "stealth", 3},
        {"a ring of searching 3", make_gear({.pval = 3, .flags = {.flags1 = OBJ_F1_SEARCH}}), "searching",
         15},
        {"a ring of digging 3", make_gear({.pval = 3, .flags = {.flags1 = OBJ_F1_TUNNEL}}), "digging", 60},
        {"a sword of 12 pounds", make_gear({.tval = TVAL_SWORD, .weight = 120}), "digging", 12},
        {"a sword too heavy to wield", make_gear({.tval = TVAL_SWORD, .weight = 2000}), "digging", 0},
        {"a cloak against magic", make_gear({.tval = TVAL_CLOAK, .flags = {.flags3 = OBJ_F3_NO_MAGIC}}),
         "saving throw", 0, MASTERY},
        {"a helm of devices", make_gear({.tval = TVAL_HELM, .flags = {.flags3 = OBJ_F3_DEVICES}}), "devices",
         0, MASTERY},
    };
    for (const auto& [gear, object, skill, rise, mastery] : cases) {
        take_everything_away();
        const auto before = skills_of(scene, RACE_HUMAN, CLASS_ROGUE, 1);
        scene.wear(object);
        for (const SkillTerms& terms : skill_terms) {
            const int unchanged = before.at(terms.name);
            // Mastery lifts a skill to 95 and does not add to it. The other skills are compared as
            // well, which catches gear that changes more than its own.
            EXPECT_EQ(p_ptr->*terms.skill,
                      terms.name == skill ? std::max(unchanged + rise, mastery) : unchanged)
                << terms.name << " with " << gear;
        }
    }
}

}  // namespace
}  // namespace tolvern
