/*
 * Stages small fights and checks the messages, hit points and flags they leave behind. A typical
 * test puts a monster beside the player, arms him, pins his combat numbers, calls `py_attack` and
 * then reads the results; the slay table and the auras are instead tested by calling `tot_dam_aux`
 * and `touch_zap_player` directly. The pinning has to come after the arming, because putting on
 * gear may recalculate the same numbers. Player, inventory and monster pool are global, so tests
 * that loop over cases reset what the case before left there. Outcomes that depend on chance are
 * repeated until they occur, or counted over many attacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "base/types.hpp"
#include "model/artifact.hpp"
#include "model/game_state.hpp"
#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/mutations.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "model/object_kind.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/terrain.hpp"
#include "rules/combat/auras.hpp"
#include "rules/combat/melee.hpp"
#include "rules/combat/slays.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/description.hpp"
#include "support/keyword_names.hpp"
#include "support/outfit.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Fixture with a scene of its own for each test, a sword of known damage and a player whose
// numbers are pinned. The helpers write straight into `p_ptr`, so a test that wants another value
// there must set it after calling them.
class Melee : public testing::Test {
protected:
    static constexpr int SNEAK_WEIGHT = 50;  // the heaviest blade a Rogue sneaks up with

    // Without dice or critical hits, the sword deals exactly 10 a blow.
    void wield_sword(u32b powers = 0) {
        // Ten dice of one side always total 10. The sword is finished before `wear` is called, and
        // `steady` comes last because wearing it may bring on a recalculation.
        object_type sword = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
        sword.dd = 10;
        sword.ds = 1;
        sword.art_flags1 = powers;
        scene.wear(sword);
        steady();
    }

    // Any recalculation undoes this.
    static void steady(int blows = 1) {
        // The two to-hit numbers pull in opposite directions on purpose. The huge skill makes up
        // for the -100, while the -100 takes 500 off the power of a critical hit: a blade of
        // weight 50 at level 20 has 75 + 60 - 500 = -365, which 1d5000 never rolls under. Zeroing
        // `to_d` leaves the dice alone to decide the damage.
        p_ptr->num_blow = blows;
        p_ptr->to_d = 0;
        p_ptr->to_h = -100;
        p_ptr->skill_thn = 10000;
    }

    // The damage of the first attack that hits.
    int first_hit(monster_type& monster) {
        // A hit is recognised only by the loss of hit points, so this would loop forever if blows
        // dealt 0 or were held back. The monster must also outlive the hit, as its hit points are
        // read through the reference afterwards.
        const int before = monster.hp;
        while (monster.hp == before) py_attack(monster.fy, monster.fx);
        return before - monster.hp;
    }

    // Must stay above `east`: members are initialised in the order they are declared, and
    // `player_grid()` needs the scene to exist already.
    Scene scene;
    const Grid east = player_grid() + Grid{0, 1};
};

// Two blows of 10 take 15 hit points to 5 and then to -5, so four of the six blows must go unused,
// and the horns with them.
TEST_F(Melee, BlowsAndBodyPartsStopAtTheKill) {
    add_mutation(MUTA4_HORNS);
    scene.add_monster(east, {.hit_points = 15});
    wield_sword();
    steady(6);
    // Reading the messages also empties them, so the count below sees only what the attack itself
    // says.
    scene.messages();
    py_attack(east.y, east.x);

    // Kept in a variable because a second call would no longer return the same lines, and two
    // checks need them.
    const auto messages = scene.messages();
    EXPECT_EQ(std::ranges::count(messages, "You hit the Test beast."), 2);
    EXPECT_THAT(messages, Not(Contains(HasSubstr("horns"))));
    EXPECT_EQ(m_cnt, 0);
}

// `multiplier` is the whole factor on the damage: 7 turns 10 into 70, and 1 means that the powers
// add nothing. The rows with 1 cover a brand the monster is immune to, a slay against the wrong
// race, a blessing against a monster that is not evil, and a brand on a bow, which gains nothing
// even where no immunity stands in the way.
TEST_F(Melee, SlaysAndBrandsStackInOrderAndTeachTheRace) {
    const struct {
        u32b powers;
        u32b race;
        bool blessed;
        int tval;
        int multiplier;
    } cases[] = {
        {OBJ_F1_KILL_DRAGON | OBJ_F1_BRAND_FIRE | OBJ_F1_SLAY_DRAGON, MON_F3_DRAGON, false, TVAL_SWORD, 7},
        {OBJ_F1_KILL_DRAGON | OBJ_F1_BRAND_COLD, MON_F3_DRAGON | MON_F3_HURT_COLD, false, TVAL_AXE, 7},
        {OBJ_F1_BRAND_FIRE, MON_F3_IM_FIRE, false, TVAL_SWORD, 1},
        {OBJ_F1_SLAY_ORC | OBJ_F1_SLAY_EVIL, MON_F3_ORC | MON_F3_EVIL, false, TVAL_BOLT, 4},
        {OBJ_F1_SLAY_ORC, 0, true, TVAL_SWORD, 1},
        {0, MON_F3_EVIL, true, TVAL_DIGGER, 2},
        {0, 0, true, TVAL_ARROW, 1},
        {OBJ_F1_BRAND_ACID, 0, false, TVAL_BOW, 1},
    };
    // One monster serves all the rows. Its race is edited in place through the reference, which
    // changes its nature without placing it anew.
    monster_type& monster = scene.add_monster(east);
    monster_race& race = race_of(monster);
    for (const auto& c : cases) {
        // The first kind of the class, which has no powers of its own and whose name tells the class.
        object_type weapon = Scene::make(c.tval, std::ranges::find(k_info, c.tval, &object_kind::tval)->sval);
        weapon.art_flags1 = c.powers;
        SCOPED_TRACE(testing::Message() << ObjectFlags1{c.powers} << " against " << RaceFlags3{c.race}
                                        << (c.blessed ? ", blessed," : "") << " on "
                                        << object_desc(weapon, WITH_ARTICLE, DESC_NAME));
        race.flags3 = c.race;
        // What the player knows of the race is wiped for each row; otherwise a flag learned in an
        // earlier row would remain and break the exact comparison below. That comparison also
        // expects an immunity to be learned from a brand that fails.
        race.r_flags3 = 0;
        p_ptr->blessed = c.blessed;
        EXPECT_EQ(tot_dam_aux(weapon, 10, monster), 10 * c.multiplier);
        EXPECT_EQ(RaceFlags3{race.r_flags3}, RaceFlags3{c.race}) << "what the race is known to be";
    }
}

// A sword of 3d1, whose critical hit is sixfold when `critical` makes it certain.
TEST_F(Melee, ABlowAddsItsTermsUpInOrder) {
    // Multipliers come first and additions after. The brand triples and the critical multiplies by
    // six, so 3 becomes 3 * 3 * 6 = 54, then 58 with the weapon's +4 or 59 with the player's +5.
    // Had the +4 been added before multiplying, the result would be 7 * 18 = 126. With -4 and -2
    // the sum is 3 - 6 = -3, which is raised to 0.
    const struct {
        std::string_view term;
        bool armed = true;
        u32b brand = 0;
        bool critical = false;
        int weapon_to_d = 0;
        int player_to_d = 0;
        int damage;
    } cases[] = {
        {.term = "the dice", .damage = 3},
        {.term = "a brand's multiplier", .brand = OBJ_F1_BRAND_FIRE, .damage = 9},
        {.term = "a critical's multiplier", .critical = true, .damage = 18},
        {.term = "the weapon's to-dam, after the multipliers",
         .brand = OBJ_F1_BRAND_FIRE,
         .critical = true,
         .weapon_to_d = 4,
         .damage = 58},
        {.term = "the player's to-dam, after the multipliers",
         .brand = OBJ_F1_BRAND_FIRE,
         .critical = true,
         .player_to_d = 5,
         .damage = 59},
        {.term = "the floor at 0, under both to-dams", .weapon_to_d = -4, .player_to_d = -2, .damage = 0},
        {.term = "an empty hand's 1, and the player's to-dam", .armed = false, .player_to_d = 5, .damage = 6},
    };
    monster_type& monster = scene.add_monster(east, {.hit_points = 1000});
    for (const auto& c : cases) {
        take_everything_away();
        if (c.armed) scene.wear(rolls_three(TVAL_SWORD, c.critical, c.weapon_to_d, c.brand));
        scene.refresh();
        steady();
        // Set after `steady`, which puts the player's to-dam back to 0.
        p_ptr->to_d = static_cast<s16b>(c.player_to_d);
        // `first_hit` will not do here: the row that ends at 0 damage never lowers the hit points,
        // so a landed blow has to be known by its message.
        const auto dealt = scene.damage_once_landed(monster, "You hit the Test beast.", 10,
                                                    [&] { py_attack(east.y, east.x); });
        // An assertion that stops the test, since the next line dereferences the result.
        ASSERT_TRUE(dealt) << "no blow landed: " << c.term;
        EXPECT_EQ(*dealt, c.damage) << c.term;
    }
}

TEST_F(Melee, ARogueStabsASleeperOnce) {
    scene.become(RACE_HUMAN, CLASS_ROGUE, 20);
    monster_type& orc = scene.add_monster(east, {.name = "Dozer", .symbol = 'o', .hit_points = 1000});
    wield_sword();
    p_ptr->skill_stl = 30;
    // The orc is put back to sleep before every attack, so the one that finally hits is sure to
    // find it sleeping, whatever the misses did.
    while (orc.hp == orc.maxhp) {
        orc.csleep = 100;
        py_attack(east.y, east.x);
    }
    // Seven times the plain 10. The orc is not put to sleep again after this, so the next hit is
    // back to 10.
    EXPECT_EQ(orc.maxhp - orc.hp, 70);
    EXPECT_THAT(scene.messages(), Contains("You cruelly stab the sleeping Dozer!"));
    EXPECT_EQ(first_hit(orc), 10);
}

// A Rogue of level 20 whose sword deals 10 a blow: a sleeper takes seven times that, a frightened, confused
// or stunned monster three times, and any other the plain blow.
TEST_F(Melee, ARogueSneaksOnlyUpOnAHumanoidInSightWithALightBladeAndStealth) {
    // The defaults describe a stab that works: a Rogue, a humanoid in sight, the heaviest blade
    // allowed, stealth, and a victim asleep. A row overrides only what it is about, so a failure
    // points to a single condition. An empty `said` means that the damage alone is checked.
    const struct {
        std::string_view what;
        int player_class = CLASS_ROGUE;
        char symbol = 'p';
        int weight = SNEAK_WEIGHT;
        int stealth = 30;
        u32b flags2 = 0;
        bool asleep = true;
        int afraid = 0;
        int confused = 0;
        std::string_view said{};
        int damage;
    } cases[] = {
        {.what = "a sleeper", .said = "You cruelly stab the sleeping Dozer!", .damage = 70},
        {.what = "a frightened one",
         .asleep = false,
         .afraid = 10,
         .said = "You backstab the fleeing Dozer!",
         .damage = 30},
        {.what = "a confused one",
         .asleep = false,
         .confused = 10,
         .said = "You cruelly stab the confused Dozer!",
         .damage = 30},
        {.what = "an awake one at ease", .asleep = false, .damage = 10},
        {.what = "a sleeper, by a Warrior", .player_class = CLASS_WARRIOR, .damage = 10},
        {.what = "a sleeper that is no humanoid", .symbol = 'q', .damage = 10},
        {.what = "a sleeper, with a heavier blade", .weight = SNEAK_WEIGHT + 1, .damage = 10},
        {.what = "a sleeper, without stealth", .stealth = 0, .damage = 10},
        {.what = "an unseen sleeper", .flags2 = MON_F2_INVISIBLE, .damage = 10},
    };
    for (const auto& c : cases) {
        // The victim of the row before still stands on the same grid and must go before the next
        // one is placed there.
        wipe_m_list();
        take_everything_away();
        scene.become(RACE_HUMAN, c.player_class, 20);
        monster_type& victim = scene.add_monster(
            east, {.name = "Dozer", .symbol = c.symbol, .hit_points = 1000, .flags2 = c.flags2});
        wield_sword();
        // Changed on the sword already in hand, after `wield_sword` has made it. At 50 the stab
        // still works, and at 51 the blow falls back to 10.
        inventory[INVEN_WIELD].weight = static_cast<s16b>(c.weight);
        p_ptr->skill_stl = static_cast<s16b>(c.stealth);
        scene.messages();
        while (victim.hp == victim.maxhp) {
            // The three conditions are written again before each attack, so that the blow that
            // lands meets the victim in exactly the state the row describes, even after several
            // misses.
            victim.csleep = c.asleep ? 100 : 0;
            victim.monfear = static_cast<s16b>(c.afraid);
            victim.confused = static_cast<byte_hack>(c.confused);
            py_attack(east.y, east.x);
        }
        EXPECT_EQ(victim.maxhp - victim.hp, c.damage) << c.what;
        if (!c.said.empty()) {
            EXPECT_THAT(scene.messages(), Contains(c.said)) << c.what;
        }
    }
}

// The stab lands with the first blow that hits, and a miss before it spoils it for the rest of the attack.
TEST_F(Melee, ARogueStabsOnlyWithTheFirstBlowAndNotAfterAMiss) {
    scene.become(RACE_HUMAN, CLASS_ROGUE, 20);
    monster_type& orc =
        scene.add_monster(east, {.name = "Dozer", .symbol = 'o', .hit_points = 30000, .ac = 60});
    wield_sword();
    bool stab_then_hit = false;
    bool miss_then_hit = false;
    // Both sequences are left to chance, so the loop runs until each has been seen once and gives
    // up after 200 attacks; the checks at the end then say which one never came.
    for (int attack = 0; attack < 200 && !(stab_then_hit && miss_then_hit); ++attack) {
        steady(2);
        // Overrides the near certain hit that `steady` has just set. Against armour 60 the blows
        // must sometimes miss, or the case of a miss before a hit would never arise.
        p_ptr->skill_thn = 100;
        p_ptr->to_h = 0;
        p_ptr->skill_stl = 30;
        orc.csleep = 100;
        scene.messages();
        py_attack(east.y, east.x);
        std::vector<std::string> blows;
        std::ranges::copy_if(scene.messages(), std::back_inserter(blows),
                             [](std::string_view m) { return m.starts_with("You "); });
        // Both blows must have left exactly one line beginning with "You ", whether a stab, a hit
        // or a miss; the indexing below relies on it.
        ASSERT_EQ(blows.size(), 2U);
        // A second blow that misses tells nothing about whether it would have stabbed.
        if (blows[1].starts_with("You miss")) continue;
        EXPECT_EQ(blows[1], "You hit the Dozer.") << "the second blow, after " << blows[0];
        (blows[0].starts_with("You miss") ? miss_then_hit : stab_then_hit) = true;
    }
    EXPECT_TRUE(stab_then_hit) << "no attack stabbed and then hit";
    EXPECT_TRUE(miss_then_hit) << "no attack missed and then hit";
}

// A cut repeats while one in four comes up (one in two for the Vorpal Blade), so it takes at least
// twice the blow and a third more on average (twice more for the Blade).
TEST_F(Melee, AVorpalCutRepeatsWhileItsRollComesUp) {
    // A cut that repeats with the chance q takes the blow of 10 q / (1 - q) more times on average, give
    // or take 10 sqrt(q) / (1 - q). Each told from the repeat of one time in three.
    const auto mean = [](double q) { return 10 * (2 + q / (1 - q)); };
    // For q = 1/4 the mean is 10 * (2 + 1/3) = 23.3 and the spread 6.7; for q = 1/2 they are 30
    // and 14.1.
    const auto spread = [](double q) { return 10 * std::sqrt(q) / (1 - q); };
    // The error of a mean shrinks with the square root of the number of cuts, hence the square.
    // The nearer the two means, the more cuts it takes: a chance of 1/3 gives a mean of 25, only
    // 1.7 away from the ordinary weapon's 23.3 but 5 away from the Blade's 30.
    const auto cuts_to_tell = [&](double q, double slip) {
        return static_cast<int>(std::ceil(std::pow(
            (DEVIATIONS_ALLOWED * spread(q) + 2 * spread(slip)) / std::abs(mean(q) - mean(slip)), 2)));
    };
    const struct {
        std::string_view what;
        int artifact;
        std::string_view said;
        double repeat;
    } cases[] = {
        {"a vorpal weapon", 0, "Your weapon cuts deep into the Test beast!", 1.0 / 4},
        {"the Vorpal Blade", ART_VORPAL_BLADE, "Your Vorpal Blade goes snicker-snack!", 1.0 / 2},
    };
    monster_type& monster = scene.add_monster(east, {.hit_points = 30000});
    for (const auto& c : cases) {
        take_everything_away();
        wield_sword(OBJ_F1_VORPAL);
        // The artifact number alone makes the same dagger the Vorpal Blade; 0 leaves it an
        // ordinary weapon.
        inventory[INVEN_WIELD].name1 = static_cast<byte_hack>(c.artifact);
        inventory[INVEN_WIELD].weight = 1;
        Scene::reseed();
        const int CUTS = cuts_to_tell(c.repeat, 1.0 / 3);
        int cuts = 0;
        int damage = 0;
        while (cuts < CUTS) {
            steady();
            const int before = monster.hp;
            scene.messages();
            py_attack(east.y, east.x);
            // Misses and plain hits are left out of the sample. Their damage stays out too,
            // because `before` is read afresh for each attack.
            if (!std::ranges::any_of(scene.messages(), [&](std::string_view m) { return m == c.said; }))
                continue;
            ++cuts;
            damage += before - monster.hp;
            ASSERT_GE(before - monster.hp, 20) << c.what << ": a cut takes the blow at least twice";
            // Healed after each counted cut so that the beast lasts through the whole sample,
            // since a kill would leave the reference without its monster.
            monster.hp = monster.maxhp;
        }
        EXPECT_TRUE(mean_near(format("the damage of cuts by %s", c.what), damage, CUTS, mean(c.repeat),
                              spread(c.repeat)));
    }
}

TEST_F(Melee, OnlyAWeaponOfImpactShakesTheEarth) {
    scene.make_sturdy();
    wield_sword();
    for (const bool impact : {false, true}) {
        int quakes = 0;
        for (int attack = 0; attack < 60; ++attack) {
            // The room is drawn afresh for each attack, as rock left by one quake would be counted
            // again after the next.
            scene.draw(
                {"#########", "#.......#", "#.......#", "#...@m..#", "#.......#", "#.......#", "#########"});
            monster_type& victim =
                scene.add_monster(scene.at('m'), {.hit_points = 30000, .flags1 = MON_F1_NEVER_MOVE});
            steady();
            // Set by hand after `steady`, so that the same sword serves for both passes and the
            // flag is the only difference between them.
            p_ptr->impact = impact;
            inventory[INVEN_WIELD].dd = 60;  // past 50, a blow of impact quakes one time in two
            py_attack(victim.fy, victim.fx);
            int rock = 0;
            // Covers the inside of the room only, rows 1 to 5 and columns 1 to 7, since the outer
            // wall is never floor. A single grid that has changed is enough to count as a quake.
            for (int y = 1; y <= 5; ++y) {
                for (int x = 1; x <= 7; ++x) rock += cave[y][x].feat != TERRAIN_FLOOR ? 1 : 0;
            }
            if (rock > 0) ++quakes;
            wipe_m_list();
        }
        if (impact) {
            // About 30 quakes are to be expected in 60 attacks, so more than 10 leaves wide room
            // for chance. Without impact not one is allowed.
            EXPECT_GT(quakes, 10) << "a weapon of impact";
        } else {
            EXPECT_EQ(quakes, 0) << "a weapon without impact";
        }
    }
}

TEST_F(Melee, AConfusingTouchIsResistedByNatureOrByLevel) {
    const struct {
        std::string_view what;
        int level;
        u32b flags3;
        bool confused;
        bool seen = true;  // and so the player learns what spared it
    } cases[] = {
        {"a low monster", 0, 0, true},
        {"one that cannot be confused", 0, MON_F3_NO_CONF, false},
        {"one of level 100", 100, 0, false},
        {"an unseen one that cannot be confused", 0, MON_F3_NO_CONF, false, false},
    };
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 25);
    for (const auto& c : cases) {
        wipe_m_list();
        take_everything_away();
        monster_type& monster = scene.add_monster(east, {.level = c.level,
                                                         .hit_points = 30000,
                                                         .flags2 = c.seen ? 0U : MON_F2_INVISIBLE,
                                                         .flags3 = c.flags3});
        wield_sword();
        p_ptr->confusing = true;
        first_hit(monster);
        // The touch is used up by the blow that lands, whether or not the monster resists it.
        EXPECT_FALSE(p_ptr->confusing) << c.what;
        // The player is of level 25, so a roll of 0 to 24 divided by 5 adds 0 to 4 to the base of
        // 10: the confusion lasts 10 to 14.
        if (c.confused) {
            EXPECT_THAT(static_cast<int>(monster.confused), AllOf(testing::Ge(10), testing::Le(10 + 24 / 5)))
                << c.what;
        } else {
            EXPECT_EQ(monster.confused, 0) << c.what;
            EXPECT_THAT(scene.messages(),
                        Contains(c.seen ? "The Test beast is unaffected." : "It is unaffected."))
                << c.what;
        }
        // The immunity is learned only from a monster in sight. Resisting by level teaches
        // nothing, as there is no flag behind it.
        EXPECT_EQ(RaceFlags3{race_of(monster).r_flags3}, RaceFlags3{c.seen ? c.flags3 : 0U})
            << "what is learned of " << c.what;
    }
}

TEST_F(Melee, AVampiricWeaponDrainsNoLifeFromTheUndeadOrTheLifeless) {
    scene.make_sturdy();
    for (const u32b lifeless : {MON_F3_UNDEAD, MON_F3_NONLIVING}) {
        wipe_m_list();
        take_everything_away();
        scene.add_monster(east, {.hit_points = 20000, .flags3 = lifeless});
        wield_sword(OBJ_F1_VAMPIRIC);
        steady(6);
        // Must follow `steady`, which zeroes it. The same six blows at +300 heal an attacker of an
        // ordinary beast by 100 in the test of the drain's limit, so hit points that stay at 1000
        // here are due to the victim's nature.
        p_ptr->to_d = 300;
        p_ptr->chp = 1000;
        py_attack(east.y, east.x);
        EXPECT_EQ(p_ptr->chp, 1000) << (lifeless == MON_F3_UNDEAD ? "undead" : "nonliving");
    }
}

TEST_F(Melee, ATwistedBodyHitsByTheGameTurn) {
    add_mutation(MUTA4_TWISTED);
    monster_type& monster = scene.add_monster(east);
    wield_sword();
    // The sword's 10 is doubled on turn 1 and halved on turn 2. The turn is set by hand, since
    // calling `py_attack` directly leaves the clock alone.
    turn = 1;
    EXPECT_EQ(first_hit(monster), 20);
    turn = 2;
    EXPECT_EQ(first_hit(monster), 5);
}

TEST_F(Melee, FearAndFriendshipStayTheHand) {
    monster_type& monster = scene.add_monster(east);
    p_ptr->afraid = 5;
    scene.messages();
    py_attack(east.y, east.x);
    // The player is still afraid here, yet exactly one line about stopping is expected from the
    // second attack: friendship is looked at before fear.
    monster.smart |= SMART_PET;
    py_attack(east.y, east.x);
    EXPECT_THAT(scene.messages(), ElementsAre("You are too afraid to attack the Test beast!",
                                              StartsWith("You stop to avoid hitting")));

    p_ptr->afraid = 0;
    wield_sword();
    // A stunned player no longer holds back from a pet. Without the stun the blow would never fall
    // and `first_hit` would not return. The hit then costs the monster its friendship.
    p_ptr->stun = 1;
    first_hit(monster);
    EXPECT_FALSE(is_pet(monster));
}

TEST_F(Melee, AVampiricWeaponDrainsAtMostAHundredATurn) {
    scene.make_sturdy();
    scene.add_monster(east, {.hit_points = 20000});
    wield_sword(OBJ_F1_VAMPIRIC);
    steady(6);
    p_ptr->to_d = 300;
    p_ptr->chp = 1000;
    py_attack(east.y, east.x);
    // A single blow deals 310, so the limit of 100 is for the whole attack and not for each blow.
    EXPECT_EQ(p_ptr->chp, 1100);
}

// A Monk's stun must beat a roll of the monster's level and ten, and a unique's will, or a lifeless body,
// adds 88 to the roll: a Monk of level 50 stuns a beast of level 1 whenever his blow can, a unique one
// about half as often.
TEST_F(Melee, AMonksStunIsResistedByAUniqueOrALifelessBody) {
    // For a beast of level 1 the roll goes up to 1 + 10 = 11, which level 50 always beats; with 88
    // more it goes up to 99, which level 50 beats about half the time. The stun and the wounds are
    // cleared each round so that the rounds start alike, and one round may count several stuns.
    const auto stuns_of = [&](u32b flags1, u32b flags3) {
        wipe_m_list();
        scene.become(RACE_HUMAN, CLASS_MONK, 50);
        monster_type& monster =
            scene.add_monster(east, {.hit_points = 30000, .flags1 = flags1, .flags3 = flags3});
        scene.messages();
        Scene::reseed();
        int stuns = 0;
        for (int i = 0; i < 150; ++i) {
            monster.stunned = 0;
            monster.hp = monster.maxhp;
            py_attack(east.y, east.x);
            stuns += static_cast<int>(std::ranges::count_if(
                scene.messages(), [](const std::string& message) { return message.ends_with(" stunned."); }));
        }
        return stuns;
    };
    const int ordinary = stuns_of(0, 0);
    ASSERT_GT(ordinary, 150) << "stuns of an ordinary beast in 150 rounds";
    // About half is expected, so a limit of three quarters tells the resistance apart while
    // leaving room for chance.
    EXPECT_LT(stuns_of(MON_F1_UNIQUE, 0), ordinary * 3 / 4) << "stuns of a unique, against " << ordinary;
    EXPECT_LT(stuns_of(0, MON_F3_UNDEAD), ordinary * 3 / 4)
        << "stuns of a lifeless beast, against " << ordinary;
}

TEST_F(Melee, AStunnedMonkOnlyPunchesAndStunNeverWrapsRound) {
    scene.become(RACE_HUMAN, CLASS_MONK, 50);
    monster_type& monster = scene.add_monster(east, {.hit_points = 20000});
    monster.stunned = 250;
    for (int i = 0; i < 10; ++i) py_attack(east.y, east.x);
    EXPECT_THAT(scene.messages(), Contains("The Test beast is more stunned."));
    // The count must stop at 255. In eight bits, 250 and 10 more would come round to 4 and all but
    // wake the monster.
    EXPECT_EQ(monster.stunned, 255);

    monster.hp = monster.maxhp;
    // It is now the player who is stunned, which leaves him only the punch. The messages of the
    // first ten attacks have already been read, so kicks among them cannot spoil the check below.
    p_ptr->stun = 1;
    for (int i = 0; i < 10; ++i) py_attack(east.y, east.x);
    EXPECT_THAT(scene.messages(),
                AllOf(Contains("You punch the Test beast."), Not(Contains(HasSubstr("kick")))));
}

TEST_F(Melee, AurasBurnAndPoisonVisibly) {
    scene.make_sturdy();
    const monster_type& monster = scene.add_monster(east, {.flags2 = MON_F2_AURA_FIRE | MON_F2_AURA_POIS});
    // Immunity to fire silences that aura altogether: it gives no message and is not learned, so
    // only the poison shows in the messages and in the race's known flags.
    p_ptr->immune_fire = true;
    scene.messages();
    touch_zap_player(monster);
    EXPECT_THAT(scene.messages(), ElementsAre("You feel deathly ill!"));
    EXPECT_EQ(p_ptr->poisoned, 2);
    EXPECT_THAT(scene.screen(), HasSubstr("Poisoned"));
    EXPECT_EQ(RaceFlags2{race_of(monster).r_flags2}, RaceFlags2{MON_F2_AURA_POIS});
}

TEST_F(Melee, AVampireFeedsButNeverGorges) {
    scene.become(RACE_VAMPIRE, CLASS_WARRIOR, 30);
    scene.add_monster(east, {.hit_points = 20000});
    // Only 20 short of gorged, so that the bites soon reach the limit. Feeding must stop at one
    // below it.
    p_ptr->food = FOOD_GORGED - 20;
    for (int i = 0; i < 5; ++i) py_attack(east.y, east.x);
    EXPECT_THAT(scene.messages(), Contains("You were not hungry."));
    EXPECT_EQ(p_ptr->food, FOOD_GORGED - 1);
}

// Counts by walking the pool, independently of `m_cnt`, so that the two can be held against each
// other.
int count_live_monsters() {
    int count = 0;
    for ([[maybe_unused]] const monster_type& monster : live_monsters()) ++count;
    return count;
}

// Earthquakes, teleports and polymorphs take the victim away in the middle of the attack.
TEST_F(Melee, ChaosAndIronHoovesLeaveThePoolSound) {
    scene.make_sturdy();
    add_mutation(MUTA4_IRON_HOOVES);
    add_mutation(MUTA4_RAZORS);
    wield_sword(OBJ_F1_CHAOTIC);
    const int race = scene.add_race({.hit_points = 200, .flags1 = MON_F1_NEVER_MOVE});
    int changes = 0;
    for (int round = 0; round < 600; ++round) {
        scene.draw({"#######", "#.....#", "#.@m..#", "#.....#", "#######"});
        scene.add_monster(scene.at('m'), race);
        p_ptr->chp = p_ptr->mhp;
        // Fear left over from an earlier round would stop the attack before a blow, and the round
        // would test nothing.
        p_ptr->afraid = p_ptr->stun = 0;
        steady(6);
        py_attack(scene.at('m').y, scene.at('m').x);

        changes += std::ranges::count(scene.messages(), "The Test beast changes!");
        // Checked after each round, so that a failure stops at the attack that upset the pool. A
        // kill credited to race 0 would mean that blows went on against an entry whose monster had
        // gone.
        ASSERT_EQ(m_cnt, count_live_monsters());
        ASSERT_EQ(r_info[0].r_pkills, 0);
    }
    // Makes sure that polymorphs did happen, since the checks above would pass just as well
    // without them.
    EXPECT_GT(changes, 0);
}

// A chaotic weapon may reshape the monster that it strikes, but never a unique or a quest monster,
// nor one that resists chaos or breathes it, and never one inside a wall.
TEST_F(Melee, AChaoticWeaponReshapesOnlyWhatCanBeReshaped) {
    const struct {
        std::string_view what;
        u32b flags1 = 0;
        u32b flags3 = 0;
        u32b flags4 = 0;
        bool reshaped = false;
        bool in_wall = false;
    } cases[] = {
        {"an ordinary monster", 0, 0, 0, true},
        {"a unique", MON_F1_UNIQUE},
        {"a quest monster", MON_F1_QUESTOR},
        {"a monster that resists chaos", 0, MON_F3_RES_CHAO},
        {"a breather of chaos", 0, 0, MON_F4_BR_CHAO},
        {"an ordinary monster inside a wall", 0, 0, 0, false, true},
    };
    scene.make_sturdy();
    wield_sword(OBJ_F1_CHAOTIC);
    for (const auto& row : cases) {
        // Of level 0, so that the touch of chaos confuses it without fail and only the reshaping says
        // "unaffected".
        const int race = scene.add_race({.name = "Shifter",
                                         .level = 0,
                                         .hit_points = 30000,
                                         .flags1 = row.flags1 | MON_F1_NEVER_MOVE,
                                         .flags3 = row.flags3,
                                         .flags4 = row.flags4});
        Scene::reseed();
        int changed = 0;
        int unaffected = 0;
        for (int round = 0; round < 100; ++round) {
            scene.draw({"#######", "#.....#", "#.@m..#", "#.....#", "#######"});
            scene.add_monster(scene.at('m'), race);
            // The rock is put under the monster once it has been placed, so only the grid differs
            // from the ordinary row.
            if (row.in_wall) cave_at(scene.at('m')).feat = TERRAIN_GRANITE;
            p_ptr->chp = p_ptr->mhp;
            steady(6);
            py_attack(scene.at('m').y, scene.at('m').x);
            for (const std::string& line : scene.messages()) {
                changed += line.ends_with("Shifter changes!");
                unaffected += line.ends_with("Shifter is unaffected.");
            }
        }
        if (row.reshaped) {
            EXPECT_GT(changed, 0) << row.what << " should be reshaped now and then";
        } else {
            EXPECT_EQ(changed, 0) << row.what << " should never be reshaped";
            // A monster that resists is announced as unaffected, while one in a wall is passed
            // over without a word, so silence is expected there and only there.
            EXPECT_EQ(unaffected > 0, !row.in_wall) << row.what << ": whether it is said to be unaffected";
        }
    }
}

// One chaotic effect in six that is not spent on confusion sends the victim away, and the attack ends
// there: no blow is struck after it, nor does a body part strike.
TEST_F(Melee, AChaoticBlowMaySendTheVictimAwayAndTheAttackEndsThere) {
    scene.make_sturdy();
    add_mutation(MUTA4_HORNS);
    wield_sword(OBJ_F1_CHAOTIC);
    const int race =
        scene.add_race({.name = "Shifter", .level = 90, .hit_points = 30000, .flags3 = MON_F3_NO_CONF});
    Scene::reseed();
    int sent_away = 0;
    for (int round = 0; round < 100; ++round) {
        scene.draw({"##########", "#........#", "#.@m.....#", "#........#", "##########"});
        // The reference is taken before the attack so that the victim can still be found once it
        // has left its grid.
        const MonsterRef victim{scene.add_monster(scene.at('m'), race)};
        steady(6);
        py_attack(scene.at('m').y, scene.at('m').x);
        const std::vector<std::string> said = scene.messages();
        const auto away = std::ranges::find(said, "The Shifter disappears!");
        // Rounds in which nothing disappears are skipped; the count at the end makes sure that
        // some were not.
        if (away == said.end()) continue;
        ++sent_away;
        EXPECT_NE(grid_of(*victim), scene.at('m')) << "the victim should be somewhere else";
        // Looks only at the lines after the disappearance, as blows struck before it are
        // legitimate.
        EXPECT_EQ(std::find_if(std::next(away), said.end(),
                               [](const std::string& line) { return line.starts_with("You"); }),
                  said.end())
            << "no blow after the victim has gone: " << testing::PrintToString(said);
    }
    EXPECT_GT(sent_away, 0);
}

}  // namespace
}  // namespace tolvern
