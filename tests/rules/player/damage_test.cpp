/*
 * Checks what a blow does to the player: hit points lost and healed, warnings and death, the four
 * elements with their resistances, and the harm that spills over onto the pack, worn armour and
 * weapon bonuses. Each test builds a Scene before it touches globals such as p_ptr, inventory and
 * death, then strikes through the rules' own functions and compares fields and message text.
 * Reading scene.messages() also empties the list, so some tests call it just to discard what their
 * setup said. Random rules are checked in two ways: a count large enough to tell the stated chance
 * from a nearby wrong one, judged by share_near, or an exact sum that holds however the rolls
 * fall.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "base/format.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/potions.hpp"
#include "model/viewport.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/item_damage.hpp"
#include "support/outfit.hpp"
#include "support/spread.hpp"
#include "term/command.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Ge;
using testing::Le;
using testing::SizeIs;
using testing::StartsWith;

// A plain object of the class, of a kind that no element is kept off.
object_type unproofed(int tval) {
    // Takes the first kind of the class that has none of the element-proofing bits; a single one
    // rules it out. A test that expects an object to be destroyed needs this, since a proofed kind
    // would survive for a reason the test is not about.
    for (const object_kind& kind : k_info) {
        if (kind.tval == tval && !(kind.flags3 & OBJ_F3_IGNORE_ELEMENTS))
            return Scene::make(kind.tval, kind.sval);
    }
    // A class with no such kind stops the test with an error, where a blank object would let it
    // run on and mislead.
    throw std::invalid_argument{"every kind of the class is proofed"};
}

TEST(Damage, ResilienceCutsItToAThirdButNotToNothing) {
    Scene scene;
    p_ptr->invuln = 10;
    // A third is rounded down but never below 1 for a real hit: 7 gives 2, 2 would give 0 and is
    // raised to 1, and a hit of 0 stays 0.
    for (const auto& [damage, taken] : {std::pair{7, 2}, {2, 1}, {0, 0}}) {
        // Refilled before each hit so that the difference from the maximum is this hit alone.
        p_ptr->chp = p_ptr->mhp;
        take_hit(damage, "a test");
        EXPECT_EQ(p_ptr->mhp - p_ptr->chp, taken);
    }
}

TEST(Damage, AHitStopsARestAndARepetition) {
    Scene scene;
    resting = 50;
    command_rep = 20;
    // A single point is enough to interrupt both.
    take_hit(1, "a test");
    EXPECT_EQ(resting, 0) << "turns of rest left after a hit";
    EXPECT_EQ(command_rep, 0) << "repetitions left after a hit";
}

TEST(Damage, TheWarningRepeatsButRingsOnce) {
    Scene scene;
    p_ptr->mhp = p_ptr->chp = 100;
    // 100 falls to 29, under the warning level of 30, so the message and the bell both come. The
    // second hit takes 29 to 0, which warns again silently because the character was already below
    // the level. Only a total below 0 kills.
    take_hit(71, "a test");
    take_hit(29, "a test");
    EXPECT_THAT(scene.messages(), AllOf(SizeIs(2), Each("*** LOW HITPOINT WARNING! ***")));
    EXPECT_EQ(scene.terminal.bells, 1);
    EXPECT_FALSE(death) << "no hit points is still alive";
}

TEST(Damage, TheBellRingsOnlyForAFallFromAboveTheWarning) {
    Scene scene;
    p_ptr->mhp = 100;
    // 30 of 100 is the level itself and does not count as above it, so the drop to 29 gives the
    // message without the bell.
    p_ptr->chp = 30;
    take_hit(1, "a test");
    EXPECT_EQ(scene.terminal.bells, 0) << "bells for a fall from exactly the warning level, 30 of 100";
    EXPECT_THAT(scene.messages(), ElementsAre("*** LOW HITPOINT WARNING! ***"));
}

TEST(Damage, DeathKeepsItsFirstCause) {
    Scene scene;
    p_ptr->image = 5;
    total_winner = true;
    // The answer to the screen dump question must be queued before the blow, since the question is
    // asked while take_hit is still running.
    scene.type("n");
    // 65536 has nothing in its low 16 bits, so damage narrowed to 16 bits on the way would arrive
    // as 0 and kill nobody. The cause of 200 characters tries the length limit at the same time.
    take_hit(65536, std::string(200, 'x'));
    // Striking a character who is already dead must leave the recorded cause alone.
    take_hit(10, "a second blow");

    EXPECT_TRUE(death);
    EXPECT_FALSE(total_winner);
    // The cause is cut to 76 characters before the three of "(?)" are added, so the mark survives
    // the cut and the whole comes to 79.
    EXPECT_EQ(died_from, std::string(76, 'x') + "(?)");
    EXPECT_TRUE(scene.terminal.has_shown("Dump the screen?"));
}

TEST(Damage, LastWordsFallBackOnThePlainOnes) {
    Scene scene;
    last_words = true;
    scene.library.write("file/death.txt", "1\n*\nFarewell.\n");
    // One key for each of the two deaths below.
    scene.type("nn");
    take_hit(1000, "a test");

    // The dead character has to be replaced before the second blow, as a hit on a dead one does
    // not count as a new death.
    scene.become(RACE_HUMAN, CLASS_WARRIOR);
    scene.library.remove("file/death.txt");
    take_hit(1000, "a test");
    // Both deaths are read at once: the first takes its line from the file, the second finds no
    // file and uses the built-in words.
    EXPECT_THAT(scene.messages(), ElementsAre("Farewell.", "You die."));
}

TEST(Damage, HealingIsToldByItsAmount) {
    // The amounts sit on both sides of each change of wording: 4 and 5, 14 and 15, 34 and 35.
    constexpr std::pair<int, std::string_view> cases[] = {
        {4, "You feel a little better."}, {5, "You feel better."},       {14, "You feel better."},
        {15, "You feel much better."},    {34, "You feel much better."}, {35, "You feel very good."},
    };
    Scene scene;
    scene.make_sturdy();
    for (const auto& [amount, told] : cases) {
        // Leaves 100 points missing, more than the largest amount healed, so the maximum never
        // cuts a case short.
        p_ptr->chp = p_ptr->mhp - 100;
        hp_player(amount);
        EXPECT_THAT(scene.messages(), ElementsAre(told)) << "healing of " << amount;
    }
}

TEST(Damage, HealingStopsAtTheMaximum) {
    Scene scene;
    // At full hit points nothing is healed, nothing is said, and the result is false.
    EXPECT_FALSE(hp_player(3));
    --p_ptr->chp;
    // Only one point is missing, yet the strongest message is expected: the wording follows the
    // amount offered, not the amount gained. 40000 is also more than a signed 16-bit number holds,
    // so a sum kept in one would wrap instead of stopping at the maximum.
    EXPECT_TRUE(hp_player(40000));
    EXPECT_EQ(p_ptr->chp, p_ptr->mhp);
    EXPECT_THAT(scene.messages(), ElementsAre("You feel very good."));
}

TEST(Elements, ResistancesStackAndVulnerabilityComesFirst) {
    // Pointers to members let one loop run the same cases over the four elements, each with its
    // own immunity, resistance and temporary opposition.
    const struct {
        std::string_view element;
        void (*strike)(int, std::string_view);
        bool_hack player_type::*immunity;
        bool_hack player_type::*resistance;
        PlayerNumber opposition;
    } elements[] = {
        {"acid", acid_dam, &player_type::immune_acid, &player_type::resist_acid, &player_type::oppose_acid},
        {"lightning", elec_dam, &player_type::immune_elec, &player_type::resist_elec,
         &player_type::oppose_elec},
        {"fire", fire_dam, &player_type::immune_fire, &player_type::resist_fire, &player_type::oppose_fire},
        {"cold", cold_dam, &player_type::immune_cold, &player_type::resist_cold, &player_type::oppose_cold},
    };
    struct Case {
        bool immune;
        bool resists;
        bool opposes;
        bool vulnerable;
        int taken;
    };
    // Each resistance leaves a third, rounded up: 100 gives 34, and 34 gives 12. Vulnerability
    // doubles before that, so 100 becomes 200 and then 67; doubling afterwards would give 68,
    // which is how the case tells the order. Immunity gives 0 even to a vulnerable body.
    constexpr Case cases[] = {
        {false, false, false, false, 100}, {false, true, false, false, 34}, {false, false, true, false, 34},
        {false, true, true, false, 12},    {false, true, false, true, 67},  {true, false, false, true, 0},
        {true, false, false, false, 0},
    };
    Scene scene;
    scene.make_sturdy();
    for (const auto& [element, strike, immunity, resistance, opposition] : elements) {
        for (const Case& c : cases) {
            p_ptr->*immunity = c.immune;
            p_ptr->*resistance = c.resists;
            p_ptr->*opposition = c.opposes;
            p_ptr->muta4 = c.vulnerable ? u32b{MUTA4_VULNERABLE_ELEMENTS} : 0;
            p_ptr->chp = p_ptr->mhp;
            strike(100, "a test");
            EXPECT_EQ(p_ptr->mhp - p_ptr->chp, c.taken)
                << "hit points that 100 of " << element << " takes from a body" << (c.immune ? " immune" : "")
                << (c.resists ? " resisting" : "") << (c.opposes ? " resisting for a while" : "")
                << (c.vulnerable ? " vulnerable to the elements" : "");
            p_ptr->*immunity = p_ptr->*resistance = false;
            p_ptr->*opposition = 0;
        }
    }
}

// One unresisted hit in sixteen drains the element's stats; either resistance spares them.
TEST(Elements, AnUnresistedHitNowAndThenDrainsTheElementsOwnStats) {
    // At one in sixteen, 160 hits drain a stat about 10 times on average. The chance of no drain
    // at all is (15/16)^160, about 1 in 30,000, so a stat that stays at 18 can be taken as spared.
    constexpr int HITS = 160;
    const struct {
        std::string_view element;
        void (*strike)(int, std::string_view);
        bool_hack player_type::*resistance;
        PlayerNumber opposition;
        std::set<int> drained;
    } cases[] = {
        {"acid", acid_dam, &player_type::resist_acid, &player_type::oppose_acid, {STAT_CHR}},
        {"lightning", elec_dam, &player_type::resist_elec, &player_type::oppose_elec, {STAT_DEX}},
        {"fire", fire_dam, &player_type::resist_fire, &player_type::oppose_fire, {STAT_STR, STAT_CHR}},
        {"cold", cold_dam, &player_type::resist_cold, &player_type::oppose_cold, {STAT_DEX}},
    };
    constexpr std::string_view defences[] = {"unresisted", "resisted", "resisted for a while"};
    Scene scene;
    for (const auto& [element, strike, resistance, opposition, drained] : cases) {
        for (int defence = 0; defence < 3; ++defence) {
            scene.become(RACE_HUMAN, CLASS_WARRIOR);
            scene.make_sturdy();
            // Every stat starts at the same known value in each round, so anything below 18
            // afterwards was drained by this round's hits.
            set_all_stats(18);
            scene.refresh();
            p_ptr->*resistance = defence == 1;
            p_ptr->*opposition = defence == 2 ? 10000 : 0;
            Scene::reseed();
            // Hit points are not refilled between hits, so the sturdy body has to outlast 160 hits
            // of 10, or 1600 points.
            for (int hit = 0; hit < HITS; ++hit) strike(10, "a test");
            for (int stat = 0; stat < STAT_COUNT; ++stat) {
                // Checked in both directions: the element's own stats must fall when nothing
                // resists, and the rest must stay at 18 in every round.
                const bool falls = defence == 0 && drained.contains(stat);
                EXPECT_EQ(p_ptr->stat_cur[stat] < 18, falls)
                    << stat_names[stat] << " after " << HITS << ' ' << defences[defence] << " hits of "
                    << element << ", which fell to " << p_ptr->stat_cur[stat];
            }
        }
    }
}

TEST(Elements, OnlyBothResistancesTogetherProtectThePack) {
    Scene scene;
    scene.make_sturdy();
    scene.give(Scene::make(TVAL_FLASK, 0, 99));
    p_ptr->resist_cold = true;
    p_ptr->oppose_cold = 10;
    // With both resistances no flask may be lost. Ten hits on 99 flasks would be 990 separate
    // risks, so even at one in a hundred about ten flasks would go if the pack were not protected.
    for (int hit = 0; hit < 10; ++hit) cold_dam(100, "frost");
    EXPECT_EQ(inventory[0].number, 99);

    // Dropping the temporary resistance leaves the permanent one, which still cuts the damage but
    // no longer guards the pack.
    p_ptr->oppose_cold = 0;
    for (int hit = 0; hit < 10; ++hit) cold_dam(100, "frost");
    EXPECT_LT(inventory[0].number, 99);
}

// Each item in the pack is at risk one time in a hundred from a hit below 30, two from one below 60,
// and three from a greater one.
TEST(Elements, AHarderHitPutsMoreOfThePackAtRisk) {
    constexpr int STACK = 99;
    // Each risk told from its neighbour's, as an edge that slipped by a point would give; three in a
    // hundred from two needs the most.
    const int HITS = (trials_to_tell(0.03, 0.02) + STACK - 1) / STACK;
    Scene scene;
    scene.make_sturdy();
    const int slot = scene.give(unproofed(TVAL_FLASK));
    // 29 and 30, then 59 and 60, stand on either side of the two edges where the risk changes.
    for (const auto& [damage, percent] : {std::pair{29, 1}, {30, 2}, {59, 2}, {60, 3}}) {
        Scene::reseed();
        int lost = 0;
        for (int hit = 0; hit < HITS; ++hit) {
            // The stack is refilled before each hit, so every hit puts exactly 99 flasks at risk
            // and the divisor HITS * STACK below holds.
            inventory[slot].number = STACK;
            p_ptr->chp = p_ptr->mhp;
            cold_dam(damage, "frost");
            lost += STACK - inventory[slot].number;
        }
        EXPECT_TRUE(share_near(format("flasks lost to hits of %d cold, each at %d%% risk", damage, percent),
                               lost, HITS * STACK, percent / 100.0));
    }
}

TEST(Elements, ArmourTakesHalfOfAcidUntilItIsEatenAway) {
    Scene scene;
    scene.make_sturdy();
    const object_type& cloak = scene.wear(make_gear({.tval = TVAL_CLOAK, .ac = 3}));
    p_ptr->resist_acid = true;
    for (int hit = 0; hit < 100; ++hit) acid_dam(30, "acid");
    EXPECT_EQ(cloak.to_a, -3);
    // A resisted hit of 30 costs 10, or 5 when the cloak takes half. Each halved hit also eats a
    // point of the cloak, whose armour of 3 is gone after three of them, and from then on it
    // shields nothing. The total is therefore 970 + 15 = 985, whichever hits found the cloak.
    EXPECT_EQ(p_ptr->mhp - p_ptr->chp, 97 * 10 + 3 * 5);
}

// Paper and wood burn and corrode, metal corrodes, jewellery and wands short out, and liquids freeze.
TEST(ItemDamage, EachElementDestroysWhatItHatesInThePack) {
    struct Case {
        std::string_view what;
        int tval;
        bool acid;
        bool elec;
        bool fire;
        bool cold;
    };
    constexpr Case cases[] = {
        {"a scroll", TVAL_SCROLL, true, false, true, false},
        {"a book", TVAL_ARCANE_BOOK, true, false, true, false},
        {"a staff", TVAL_STAFF, true, false, true, false},
        {"a chest", TVAL_CHEST, true, false, true, false},
        {"an arrow", TVAL_ARROW, true, false, true, false},
        {"a bolt", TVAL_BOLT, true, false, false, false},
        {"a shot", TVAL_SHOT, false, false, false, false},
        {"a sword", TVAL_SWORD, true, false, false, false},
        {"soft armour", TVAL_SOFT_ARMOR, true, false, true, false},
        {"hard armour", TVAL_HARD_ARMOR, true, false, false, false},
        {"a light", TVAL_LITE, false, false, true, false},
        {"a ring", TVAL_RING, false, true, false, false},
        {"an amulet", TVAL_AMULET, false, true, false, false},
        {"a wand", TVAL_WAND, false, true, false, false},
        {"a rod", TVAL_ROD, false, false, false, false},
        {"a potion", TVAL_POTION, false, false, false, true},
        {"a flask", TVAL_FLASK, false, false, false, true},
    };
    const std::pair<std::string_view, inven_func> elements[] = {{"acid", set_acid_destroy},
                                                                {"lightning", set_elec_destroy},
                                                                {"fire", set_fire_destroy},
                                                                {"cold", set_cold_destroy}};
    Scene scene;
    // A potion that breaks can hurt its owner, so the body must be able to stand it.
    scene.make_sturdy();
    for (const Case& c : cases) {
        // The order has to match the elements array above, since one index picks from both.
        const bool hated[] = {c.acid, c.elec, c.fire, c.cold};
        for (int element = 0; element < 4; ++element) {
            take_everything_away();
            scene.give(unproofed(c.tval));
            // At 100 percent chance plays no part. The pack holds one object, so the number
            // destroyed is 1 if the element hates it and 0 if not.
            EXPECT_EQ(inven_damage(elements[element].second, 100), hated[element] ? 1 : 0)
                << elements[element].first << (hated[element] ? " destroys " : " spares ") << c.what
                << " in the pack";
        }
    }
}

// A proofed piece of armour is not eaten away, but it still takes half of the acid.
TEST(Elements, ProofedArmourTakesHalfOfAcidAndIsUnaffected) {
    constexpr int HITS = 60;
    Scene scene;
    scene.make_sturdy();
    const object_type& cloak =
        scene.wear(make_gear({.tval = TVAL_CLOAK, .ac = 3, .flags = {.flags3 = OBJ_F3_IGNORE_ACID}}));
    p_ptr->resist_acid = true;
    // Discards what was said while dressing, so the count below covers the hits alone.
    scene.messages();
    for (int hit = 0; hit < HITS; ++hit) acid_dam(30, "acid");
    const auto said = scene.messages();
    const int shielded =
        std::ranges::count_if(said, [](const std::string& text) { return text.ends_with("is unaffected!"); });
    EXPECT_GT(shielded, 0) << "hits that found the cloak, of " << HITS;
    EXPECT_EQ(cloak.to_a, 0) << "the proofed cloak's bonus";
    // Which hits find the cloak is random, so their number is read from the messages. With 10 of
    // 60 on the cloak the sum would be 50 * 10 + 10 * 5 = 550. Unlike an unproofed cloak, this one
    // never wears out and goes on halving.
    EXPECT_EQ(p_ptr->mhp - p_ptr->chp, (HITS - shielded) * 10 + shielded * 5)
        << "damage of " << HITS << " resisted hits of 30 acid, " << shielded << " of them on the cloak";
}

// An artifact resists three times in four, an ego item one time in four.
TEST(ItemDamage, ArtifactsAndEgoItemsOftenResistDisenchantment) {
    // Of the attacks that find the sword: three in four told from two in three, and one in four from one
    // in three.
    const int TRIES = trials_to_tell(0.75, 2 / 3.0);
    Scene scene;
    for (const auto& [what, artifact, percent] :
         {std::tuple{"an ego weapon", false, 25}, {"an artifact weapon", true, 75}}) {
        take_everything_away();
        object_type sword = make_gear({.tval = TVAL_SWORD, .to_h = 50});
        if (artifact) {
            sword.art_name = 1;
        } else {
            sword.name2 = 1;
        }
        object_type& worn = scene.wear(sword);
        scene.messages();
        Scene::reseed();
        int resisted = 0;
        for (int tries = 0; tries < TRIES;) {
            // An attack that finds nothing to disenchant returns false and is not counted. A
            // resisted one returns true, so the share is taken over attacks that reached the
            // sword.
            if (!apply_disenchant()) continue;
            ++tries;
            resisted += std::ranges::count_if(
                scene.messages(), [](const std::string& s) { return s.ends_with("disenchantment!"); });
            // Without this the bonus would wear down to 0, after which attacks find nothing to
            // take, TRIES is never reached and the loop does not end.
            worn.to_h = 50;
        }
        EXPECT_TRUE(
            share_near(format("disenchantments that %s resisted", what), resisted, TRIES, percent / 100.0));
    }
}

// A saving throw of s in 200 resists; otherwise one time in ten each the character goes to another
// level or has two stats swapped, and one time in five he is pulled beside the monster.
TEST(Nexus, ScramblesTheCharacterUnlessHeSaves) {
    const int HITS = trials_to_tell(0.2, 0.1);  // one in five told from one in ten
    Scene scene;
    // Open floor two panels high and wide, so that the monster's square is on the map and far from
    // the player's corner.
    std::vector<std::string> rows(2 * PANEL_HGT, std::string(2 * PANEL_WID, '.'));
    rows[1][1] = '@';
    scene.draw(rows);
    const Grid far_away{40, 120};
    monster_type& attacker = scene.add_monster(far_away);
    // Counts the outcomes of HITS attacks at one saving throw. Position, stats, level flag and
    // messages are reset before each attack, so one result cannot be counted again in the next.
    const auto tally = [&](int saving_throw) {
        std::map<std::string_view, int> outcomes;
        Scene::reseed();
        for (int hit = 0; hit < HITS; ++hit) {
            scene.move_player_to({1, 1});
            // Each stat gets a different value, because swapping two equal ones would leave no
            // trace.
            for (int stat = 0; stat < STAT_COUNT; ++stat) set_stat(stat, 10 + stat);
            const StatArray distinct = p_ptr->stat_cur;
            p_ptr->skill_sav = saving_throw;
            new_level_flag = false;
            scene.messages();
            apply_nexus(attacker);
            const auto said = scene.messages();
            if (std::ranges::count(said, "You resist the effects!")) ++outcomes["resisted"];
            if (new_level_flag) ++outcomes["another level"];
            if (p_ptr->stat_cur != distinct) ++outcomes["stats swapped"];
            if (distance(py, px, far_away.y, far_away.x) <= 2) ++outcomes["beside the monster"];
        }
        return outcomes;
    };
    // A saving throw of 100 in 200 should resist half the time. The second tally uses 0, so that
    // no save thins out the shares of the other outcomes.
    auto outcomes = tally(100);
    EXPECT_TRUE(share_near("nexus resisted with a saving throw of 100", outcomes["resisted"], HITS, 0.5));
    outcomes = tally(0);
    // An outcome that never happened has no entry in the map; operator[] adds one with the value
    // 0, so the comparison still works.
    EXPECT_EQ(outcomes["resisted"], 0) << "nexus resisted with no saving throw";
    EXPECT_TRUE(share_near("nexus sending to another level", outcomes["another level"], HITS, 0.1));
    EXPECT_TRUE(share_near("nexus swapping two stats", outcomes["stats swapped"], HITS, 0.1));
    EXPECT_TRUE(share_near("nexus pulling beside the monster", outcomes["beside the monster"], HITS, 0.2));
}

TEST(ItemDamage, EachElementSparesWhatIsProofedAgainstIt) {
    const struct {
        std::string_view element;
        inven_func destroys;
        int tval;
        u32b proof;
    } cases[] = {
        {"acid", set_acid_destroy, TVAL_HARD_ARMOR, OBJ_F3_IGNORE_ACID},
        {"lightning", set_elec_destroy, TVAL_RING, OBJ_F3_IGNORE_ELEC},
        {"fire", set_fire_destroy, TVAL_SCROLL, OBJ_F3_IGNORE_FIRE},
        {"cold", set_cold_destroy, TVAL_FLASK, OBJ_F3_IGNORE_COLD},
    };
    Scene scene;
    for (const auto& [element, destroys, tval, proof] : cases) {
        take_everything_away();
        object_type proofed = unproofed(tval);
        // The object starts with no proofing and gets just the one flag, so that flag alone can be
        // what saves it at 100 percent.
        add_own_flags(proofed, {.flags3 = proof});
        scene.give(proofed);
        EXPECT_EQ(inven_damage(destroys, 100), 0) << element << " on an object proofed against it";
    }
}

// The message tells whether the whole stack, one of it or some of it was lost.
TEST(ItemDamage, TheMessageTellsHowMuchOfAStackWasLost) {
    Scene scene;
    scene.give(unproofed(TVAL_FLASK));
    inven_damage(set_cold_destroy, 100);
    // A lone object is simply "Your", even though the whole of it is lost; "All of your" is kept
    // for stacks.
    EXPECT_THAT(scene.messages(), ElementsAre(AllOf(StartsWith("Your "), EndsWith(") was destroyed!"))));

    Scene::reseed();
    std::set<std::string> openings;
    for (int trial = 0; trial < 50; ++trial) {
        take_everything_away();
        object_type flasks = unproofed(TVAL_FLASK);
        flasks.number = 5;
        scene.give(flasks);
        scene.messages();
        // Two chances are needed to meet all three wordings. At 30 percent, exactly one of five
        // goes in about 36 trials of 100, but all five in fewer than one; at 90 percent all five
        // go in about 59.
        inven_damage(set_cold_destroy, trial % 2 == 0 ? 30 : 90);
        // When the whole stack is gone the slot must read as 0 flasks, which makes the loss 5.
        const int lost = 5 - inventory[0].number;
        const auto said = scene.messages();
        if (lost == 0) continue;
        // An assertion that stops the test, since said[0] is read next and must exist.
        ASSERT_EQ(said.size(), 1U) << "messages for " << lost << " of 5 flasks lost";
        const std::string_view expected = lost == 5   ? "All of your "
                                          : lost == 1 ? "One of your "
                                                      : "Some of your ";
        EXPECT_THAT(said[0], AllOf(StartsWith(std::string{expected}),
                                   EndsWith(lost == 1 ? ") was destroyed!" : ") were destroyed!")))
            << lost << " of 5 flasks lost";
        openings.insert(std::string{expected});
    }
    EXPECT_EQ(openings.size(), 3U) << "the kinds of loss met in 50 trials";
}

// Each bonus loses a point, and one more one time in five while it is above 5.
TEST(ItemDamage, AHighBonusSometimesLosesTwo) {
    const int HITS = trials_to_tell(0.2, 0.25);  // a fifth told from a quarter
    Scene scene;
    object_type& sword = scene.wear(make_gear({.tval = TVAL_SWORD, .to_d = 50}));
    Scene::reseed();
    int second_points = 0;
    for (int hits = 0; hits < HITS;) {
        if (!apply_disenchant()) continue;
        ++hits;
        // A loss of one point adds 0 and a loss of two adds 1, so the sum is the number of second
        // points taken.
        second_points += 50 - sword.to_d - 1;
        // Back to 50, so every counted attack meets a bonus well above 5, where a second point can
        // be lost.
        sword.to_d = 50;
    }
    EXPECT_TRUE(
        share_near("disenchantments of a +50 sword that took a second point", second_points, HITS, 0.2));
}

TEST(ItemDamage, ArtifactsAndProofedItemsSurvive) {
    Scene scene;
    object_type artifact = make_gear({.tval = TVAL_BOOTS});
    artifact.art_name = 1;
    scene.give(artifact);
    scene.give(make_gear({.tval = TVAL_CLOAK, .flags = {.flags3 = OBJ_F3_IGNORE_FIRE}}));
    scene.give(Scene::make(TVAL_SHIELD, SVAL_SHIELD_WOODEN, 2));
    scene.give(Scene::make(TVAL_SHIELD, SVAL_SHIELD_WOODEN + 1));

    // The result counts objects, not stacks: the two wooden shields are one stack. The artifact
    // boots, the proofed cloak and the other kind of shield keep the three remaining slots.
    EXPECT_EQ(inven_damage(set_fire_destroy, 100), 2);
    EXPECT_EQ(inven_cnt, 3);
    EXPECT_THAT(scene.messages(),
                ElementsAre(AllOf(StartsWith("All of your "), EndsWith(") were destroyed!"))));
}

TEST(ItemDamage, OnlyABrokenPotionBurstsAndItHurtsItsOwner) {
    Scene scene;
    scene.make_sturdy();
    scene.give(Scene::make(TVAL_POTION, SVAL_POTION_DETONATION));
    scene.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER, 5));

    // At 0 percent nothing breaks, so the potion must not go off merely for having been tried.
    EXPECT_EQ(inven_damage(set_cold_destroy, 0), 0);
    EXPECT_EQ(p_ptr->chp, p_ptr->mhp);

    EXPECT_EQ(inven_damage(set_cold_destroy, 100), 1);
    EXPECT_LT(p_ptr->chp, p_ptr->mhp);
    EXPECT_EQ(inven_cnt, 1);
    // One slot is left, so the daggers are in the first, and the burst has not touched their
    // number.
    EXPECT_EQ(inventory[0].number, 5);
}

TEST(ItemDamage, DisenchantmentWearsBonusesDownToZeroOnly) {
    Scene scene;
    // One bonus below the point where a second loss is possible, one above it, and one already
    // negative, which must be neither worsened nor raised to 0.
    const object_type& sword = scene.wear(make_gear({.tval = TVAL_SWORD, .to_h = 3, .to_d = 8, .to_a = -2}));
    int noticed = 0;
    for (int hit = 0; hit < 200; ++hit) noticed += apply_disenchant();
    EXPECT_THAT((std::array{sword.to_h, sword.to_d, sword.to_a}), ElementsAre(0, 0, -2));
    // The bonus of 8 lasts longest and sets the count: 8 attacks if it falls by single points. A
    // second point needs the bonus to be still above 5 after the first, so it can come only once,
    // as 8 to 6 or 7 to 5, and then 7 attacks are enough. The rest of the 200 find nothing to take
    // and return false.
    EXPECT_THAT(noticed, AllOf(Ge(7), Le(8)));
    EXPECT_THAT(scene.messages(), Each(EndsWith("(a) was disenchanted!")));
}

}  // namespace
}  // namespace tolvern
