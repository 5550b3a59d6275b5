/*
 * Tests the blows that steal or drain: gold, items, charges, food and light. Each test puts a
 * monster beside the player and calls make_attack_normal(1) directly, without monster turns; the
 * index 1 holds because the monster is the first in a fresh or wiped list. The results are read
 * from the purse, the pack, the monster and the messages. Most thefts are tried on a paralyzed
 * player, who cannot guard his things, and what was stolen or spent is restored before the next
 * try.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "model/inventory.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/store.hpp"
#include "rules/monster/melee.hpp"
#include "rules/monster/pool.hpp"
#include "support/between.hpp"
#include "support/outfit.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"
#include "support/strikers.hpp"

namespace tolvern {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

// A thief is foiled by the player's dexterity and level in 100, unless he is paralyzed; two foiled thieves
// in three flee all the same. A Warrior's dexterity of 18/50 is 18/70 with his class's bonus, and counts
// for 35.
TEST(MonsterThefts, ADeftOrSeasonedPlayerGuardsHisPurseUnlessParalyzed) {
    // At level 1 the chance is 35 + 1 = 36, at level 40 it is 35 + 40 = 75, and paralysis brings
    // the same player down to 0.
    const struct {
        int level;
        bool paralyzed;
        int chance;  // in 100, that a theft is foiled
    } cases[] = {{1, false, 36}, {40, false, 75}, {40, true, 0}};
    Scene scene;
    TestRace race = striker(BLOW_EFFECT_EAT_GOLD, 0, 0);
    // Cut to a single blow, so that each attack is at most one attempt at theft and can be counted
    // as one.
    race.blows.resize(1);
    const int thief = scene.add_race(race);
    int foiled_all = 0;
    int fled_all = 0;
    Scene::reseed();  // once, so that the flights are counted on draws of their own
    for (const auto& [level, paralyzed, chance] : cases) {
        scene.become(RACE_HUMAN, CLASS_WARRIOR, level);
        // A stat above 18 is stored as 18 plus the part after the slash, so 18/50 is 68. It is set
        // after the change of class and level, as part of the character that the case needs.
        set_stat(STAT_DEX, 18 + 50);
        scene.make_sturdy();
        int landed = 0;
        int foiled = 0;
        for (int i = 0; i < 300; ++i) {  // enough to tell the whole level from half of it
            // A thief that fled is no longer beside the player, so each round starts with a new
            // one.
            wipe_m_list();
            scene.add_monster(BESIDE_PLAYER, thief);
            p_ptr->au = 1000;
            p_ptr->paralyzed = paralyzed ? 10 : 0;
            scene.messages();
            make_attack_normal(1);
            const std::vector<std::string> messages = scene.messages();
            // A blow that misses is no attempt at theft. Only touches that land make up the total
            // from which the share is taken.
            if (!std::ranges::count(messages, "The Brute touches you.")) continue;
            ++landed;
            if (!std::ranges::count(messages, "You quickly protect your money pouch!")) continue;
            ++foiled;
            // Flights are counted only after the pouch was protected, so the thieves that fled
            // with gold do not raise the number.
            fled_all += std::ranges::count(messages, "The thief flees laughing!");
        }
        foiled_all += foiled;
        EXPECT_TRUE(share_near(
            format("thefts foiled by a %splayer of level %d", paralyzed ? "paralyzed " : "", level), foiled,
            landed, chance / 100.0));
    }
    // The share of flights is taken over all cases together, and needs enough foiled thefts to
    // mean anything.
    ASSERT_GT(foiled_all, 100);
    EXPECT_TRUE(share_near("foiled thieves that fled", fled_all, foiled_all, 2 / 3.0));
}

// A thief tries ten random slots of the pack's 23, and takes neither an artifact nor a cursed thing. One
// that finds nothing stays.
TEST(MonsterThefts, AThiefRummagesTenSlotsAndLeavesArtifactsAndCursedThings) {
    // One try misses the single filled slot with a chance of 22/23. All ten miss with (22/23)^10,
    // about 0.64, so the dagger goes in about 0.36 of the attacks.
    const struct {
        std::string_view pack;
        int name1;
        bool cursed;
        double share;
    } cases[] = {
        {"a dagger", 0, false, 1 - std::pow(22.0 / 23, 10)},
        {"an artifact dagger", 1, false, 0},
        {"a cursed dagger", 0, true, 0},
    };
    Scene scene;
    TestRace race = striker(BLOW_EFFECT_EAT_ITEM, 0, 0);
    race.blows.resize(1);
    const int thief = scene.add_race(race);
    for (const auto& [pack, name1, cursed, share] : cases) {
        take_everything_away();
        object_type dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
        dagger.name1 = name1;
        if (cursed) dagger.ident |= IDENT_CURSED;
        Scene::reseed();
        int stolen = 0;
        int fled = 0;
        for (int i = 0; i < 300; ++i) {
            wipe_m_list();
            // The dagger is given back only after it was stolen. Giving one each round would let
            // them pile up, and slot 0 would no longer be emptied by one theft.
            if (inventory[0].k_idx == 0) scene.give(dagger);
            scene.add_monster(BESIDE_PLAYER, thief);
            p_ptr->paralyzed = 10;
            scene.messages();
            make_attack_normal(1);
            const std::vector<std::string> messages = scene.messages();
            stolen += inventory[0].k_idx == 0;
            fled += std::ranges::count(messages, "The thief flees laughing!");
        }
        EXPECT_TRUE(share_near(format("thefts from a pack of %s", pack), stolen, 300, share));
        // Nobody foils these thieves, so a flight without a theft, or a theft without a flight, is
        // an error in either direction.
        EXPECT_EQ(fled, stolen) << "thieves that fled from a pack of " << pack;
    }
}

// Drained charges heal the thief by its level for each charge of each device of the stack.
// Only a staff or a wand that holds charges is drained: not a spent one, nor anything else with a number.
TEST(MonsterThefts, DrainedChargesHealByTheLevelTheChargesAndTheStack) {
    Scene scene;
    object_type wands = Scene::make(TVAL_WAND, SVAL_WAND_ROCKET, 2);
    wands.pval = 5;
    object_type staff = Scene::make(TVAL_STAFF, SVAL_STAFF_DARKNESS);
    staff.pval = 0;
    for (const object_type& object : {wands, staff, make_gear({.pval = 3})}) scene.give(object);
    // Finds the slot by kind, since the pack need not keep the order in which things were given.
    // The kind must be present, because the result is dereferenced unchecked.
    const auto carried = [](int tval) -> object_type& {
        return *std::ranges::find(inventory, tval, &object_type::tval);
    };
    const object_type& drained = carried(TVAL_WAND);
    const object_type& ring = carried(TVAL_RING);
    TestRace leech = striker(BLOW_EFFECT_UN_POWER, 0, 0);
    leech.level = 10;
    leech.blows.resize(1);
    monster_type& monster = scene.add_monster(BESIDE_PLAYER, leech);
    // Starting from 1 leaves room below the maximum, so the full healing can be seen.
    monster.hp = 1;
    scene.messages();
    // A single blow may miss or pick a slot with nothing to drain. Fifty make sure that the wands
    // are found, and give the spent staff and the ring every chance to be drained wrongly.
    for (int i = 0; i < 50; ++i) make_attack_normal(1);
    ASSERT_EQ(drained.pval, 0) << "charges left after 50 draining blows";
    // Level 10 times 5 charges times 2 wands is 100, on top of the 1 it had. Leaving out the size
    // of the stack would give 51.
    EXPECT_EQ(monster.hp, 1 + 10 * 5 * 2)
        << "the hit points of a level-10 thief that drained 2 wands of 5 charges";
    EXPECT_EQ(std::ranges::count(scene.messages(), "Energy drains from your pack!"), 1)
        << "the drains of a pack that held charges only in its wands";
    EXPECT_EQ(ring.pval, 3) << "the bonus of a ring after the draining";
}

// A hungry blow eats only food; a light-eating blow leaves at least one turn of fuel, and never touches an
// artifact.
TEST(MonsterThefts, EatingBlowsTakeOnlyFoodAndDimALightToOneTurnButNeverAnArtifact) {
    Scene scene;
    scene.make_sturdy();
    scene.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    const int eater = scene.add_race(striker(BLOW_EFFECT_EAT_FOOD));
    scene.add_monster(BESIDE_PLAYER, eater);
    // Each attack of this race has four blows, which makes the 80 named below.
    for (int i = 0; i < 20; ++i) make_attack_normal(1);
    EXPECT_EQ(inventory[0].tval, TVAL_SWORD) << "what is left of a pack of one dagger after 80 hungry blows";

    for (const int artifact : {0, 1}) {
        wipe_m_list();
        object_type torch = Scene::make(TVAL_LITE, SVAL_LITE_TORCH);
        torch.name1 = artifact;
        // The torch of the first round is taken off before the second is worn.
        inventory[INVEN_LITE] = {};
        object_type& light = scene.wear(torch);
        TestRace race = striker(BLOW_EFFECT_EAT_LITE);
        race.blows.resize(1);
        scene.add_monster(BESIDE_PLAYER, race);
        for (int i = 0; i < 10; ++i) {
            light.pval = 300;
            make_attack_normal(1);
            if (artifact) {
                EXPECT_EQ(light.pval, 300) << "the fuel of an artifact light after a light-eating blow";
            } else {
                EXPECT_GE(light.pval, 1) << "the fuel of a light of 300 turns after a light-eating blow";
            }
        }
    }
    // The torch left from the artifact round is turned into an ordinary one. The light-eater of
    // that round still stands beside the player, so its attacks can go on.
    object_type& light = inventory[INVEN_LITE];
    light.name1 = 0;
    scene.messages();
    for (int i = 0; i < 10; ++i) {
        light.pval = 0;
        make_attack_normal(1);
        // The rule of leaving one turn of fuel must not raise an empty light from 0 to 1.
        EXPECT_EQ(light.pval, 0) << "the fuel of a burnt-out light after a light-eating blow";
    }
    EXPECT_THAT(scene.messages(), Not(Contains("Your light dims.")));
}

// What an agent of the Black Market steals goes there one time in two, and is lost the other.
TEST(MonsterThefts, AnAgentOfTheBlackMarketSendsHalfOfWhatHeStealsThere) {
    Scene scene;
    testing_carry = false;
    // Daggers of every bonus fill the pack, so that a thief never rummages in vain.
    constexpr int STACKS = INVEN_PACK - 1;
    for (int bonus = 0; bonus < STACKS; ++bonus) {
        object_type daggers = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER, 40);
        // The different bonuses keep the daggers from merging, so each slot holds its own stack of
        // 40.
        daggers.to_h = bonus;
        scene.give(daggers);
    }
    const auto carried = [] {
        int count = 0;
        for (int slot = 0; slot < STACKS; ++slot) count += inventory[slot].number;
        return count;
    };
    ASSERT_EQ(carried(), 40 * STACKS);
    // The loot of so many thefts that reaches the Black Market.
    const auto sold_of = [&](std::string_view thief, int thefts) {
        TestRace race = striker(BLOW_EFFECT_EAT_ITEM, 0, 0);
        // The two thieves differ in name alone, so the name is what sends the loot to the market.
        race.name = thief;
        race.blows.resize(1);
        const int r_idx = scene.add_race(race);
        store_type& market = store[STORE_BLACK_MARKET];
        Scene::reseed();
        int stolen = 0;
        int sold = 0;
        // Attacks that miss are not counted, so more attacks than thefts are needed. The limit of
        // twice as many ends the loop even if nothing is ever stolen, and the check after it then
        // fails.
        for (int i = 0; i < 2 * thefts && stolen < thefts; ++i) {
            wipe_m_list();
            // Emptied before each attack, so that any stock found afterwards came from this theft.
            market.stock_num = 0;
            market.stock = {};
            for (int slot = 0; slot < STACKS; ++slot) inventory[slot].number = 40;
            p_ptr->paralyzed = 10;  // so that the pack is never guarded
            scene.add_monster(BESIDE_PLAYER, r_idx);
            make_attack_normal(1);
            if (carried() == 40 * STACKS) continue;
            ++stolen;
            sold += market.stock_num > 0;
        }
        EXPECT_EQ(stolen, thefts) << "thefts by the " << thief << " in " << 2 * thefts << " attacks";
        return sold;
    };
    const int THEFTS = trials_to_tell(1 / 2.0, 1 / 3.0);
    EXPECT_TRUE(share_near("thefts whose loot reached the Black Market",
                           sold_of("Agent of the Black Market", THEFTS), THEFTS, 1 / 2.0));
    // Forty thefts at one in two would hardly ever leave the market empty by luck.
    EXPECT_EQ(sold_of("Cutpurse", 40), 0) << "thefts by a common thief whose loot reached the Black Market";
}

TEST(MonsterThefts, AThiefCarriesOffWhatIsNotCursed) {
    Scene scene;
    testing_carry = true;
    p_ptr->paralyzed = 10;
    object_type cursed = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    cursed.ident |= IDENT_CURSED;
    scene.give(cursed);
    scene.give(Scene::make(TVAL_FOOD, SVAL_FOOD_RATION, 20));
    const monster_type& thief = scene.add_monster(BESIDE_PLAYER, striker(BLOW_EFFECT_EAT_ITEM, 0, 0));
    // Stops at the first object carried off, since the thief then flees and is no longer beside
    // the player.
    for (int i = 0; i < 20 && thief.hold_o_idx == 0; ++i) make_attack_normal(1);

    EXPECT_THAT(scene.messages(), Contains("The thief flees laughing!"));
    EXPECT_NE(grid_of(thief), BESIDE_PLAYER);
    EXPECT_EQ(o_list[thief.hold_o_idx].tval, TVAL_FOOD);
    // One ration has become an object in the thief's load: 19 left in the pack and 1 in the object
    // list make 20. A ration lost or doubled on the way would break the sum.
    EXPECT_EQ(inventory[0].number + o_cnt, 20);
    EXPECT_EQ(inven_cnt, 2);
}

TEST(MonsterThefts, DrainedChargesHealNoFurtherThanTheMaximum) {
    Scene scene;
    // Forty staffs of 12 charges heal 480 for each level of the monster, meant to go well past its
    // maximum.
    object_type staffs = Scene::make(TVAL_STAFF, SVAL_STAFF_SLOW, 40);
    staffs.pval = 12;
    scene.give(staffs);
    monster_type& leech = scene.add_monster(BESIDE_PLAYER, striker(BLOW_EFFECT_UN_POWER, 0, 0));
    leech.hp = 1;
    for (int i = 0; i < 20; ++i) make_attack_normal(1);

    EXPECT_EQ(inventory[0].pval, 0);
    EXPECT_EQ(leech.hp, leech.maxhp);
}

TEST(MonsterThefts, EachBlowOfAThiefTakesATenthOfThePurseAndUpTo25More) {
    // From 1000 the thief takes 100 and 1 to 25 more. A tenth of 5 is 0, but at least 2 is taken,
    // and never more than the purse holds. A tenth of 100000 is past 5000, so the take becomes
    // 5000 and 1 to 3000 more.
    const struct {
        s32b purse;
        s32b least;
        s32b most;
    } cases[] = {
        {1000, 101, 125}, {5, 2, 5}, {100000, 5001, 8000},  // past 5000 it is a twentieth and up to 3000 more
    };
    Scene scene;
    TestRace thief = striker(BLOW_EFFECT_EAT_GOLD, 0, 0);
    thief.blows.resize(1);
    for (const auto& [purse, least, most] : cases) {
        for (int i = 0; i < 10; ++i) {
            wipe_m_list();
            p_ptr->au = purse;
            p_ptr->paralyzed = 10;
            scene.add_monster(BESIDE_PLAYER, thief);
            // Attacks until the purse changes, for at most 20 tries, and stops if the monster is
            // no longer there. Leaving at the first theft keeps two of them from being added
            // together.
            for (int blow = 0; blow < 20 && p_ptr->au == purse && m_list[1].r_idx != 0; ++blow)
                make_attack_normal(1);
            ASSERT_NE(p_ptr->au, purse) << "a thief that never stole";
            EXPECT_THAT(purse - p_ptr->au, between(least, most)) << "gold stolen from a purse of " << purse;
        }
    }
}

TEST(MonsterThefts, AThiefThatAnAuraKillsDoesNotFlee) {
    Scene scene;
    p_ptr->au = 1000;
    p_ptr->paralyzed = 10;
    // With 0 hit points left, the first harm from an aura kills the thief.
    scene.add_monster(BESIDE_PLAYER, striker(BLOW_EFFECT_EAT_GOLD)).hp = 0;
    p_ptr->sh_fire = p_ptr->sh_elec = true;
    make_attack_normal(1);

    const auto messages = scene.messages();
    EXPECT_THAT(messages, Contains("The Brute turns into a pile of ash."));
    // The fire aura kills first, so the lightning aura must not strike the dead thief, and the
    // flight that follows a theft must not be told.
    EXPECT_THAT(messages, Each(Not(AnyOf(HasSubstr("laughing"), HasSubstr("zapped")))));
    // The gold is still lost: the touch took effect before the aura answered it.
    EXPECT_LT(p_ptr->au, 1000);
    EXPECT_EQ(m_cnt, 0);
}

}  // namespace
}  // namespace tolvern
