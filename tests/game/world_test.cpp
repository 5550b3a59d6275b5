/*
 * Sets the game's shared globals, such as the player behind p_ptr, the clock in turn, dun_level
 * and the cave, lets the world run for some steps, and checks what has changed. The fixture's
 * pass_steps hands ten game turns a step to the Scene, and harm_of_step builds on it to measure
 * lost hit points. State carries over from one step to the next, so set-up order matters: a new
 * character is made before its fields are set. Effects that come by chance are tried over many
 * steps.
 */
#include "game/world.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "base/quark.hpp"
#include "model/artifact.hpp"
#include "model/calendar.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "model/options.hpp"
#include "model/store.hpp"
#include "rules/hooks.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/store_upkeep.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using namespace std::string_view_literals;

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

// A cell too small for a wandering monster to appear in.
class World : public testing::Test {
protected:
    void pass_steps(int count) { scene.pass_game_turns(10 * count); }

    // What the next step costs a healthy character, who regains less than a point in it.
    int harm_of_step() {
        // Refilling the hit points and dropping the fraction makes each call independent. A
        // fraction left from earlier steps could otherwise add up to a whole point and hide a
        // point of harm.
        p_ptr->chp = p_ptr->mhp;
        p_ptr->chp_frac = 0;
        pass_steps(1);
        return p_ptr->mhp - p_ptr->chp;
    }

    Scene scene{"#####",  //
                "#@.a#",  //
                "#####"};
};

// Now and then a monster comes to the level of its own, awake and out of the player's reach.
TEST(Wanderers, ComeAwakeAndFarFromThePlayer) {
    Scene scene;  // a room as large as the screen
    // With the shipped races gone, the sleepy one is left to arrive, and its sleep value gives the
    // check on csleep something to disprove.
    scene.forget_shipped_races();
    r_info[scene.add_race({.name = "Sleepy wanderer"})].sleep = 100;
    Scene::reseed();
    int arrived = 0;
    for (int step = 1; step <= 1600; ++step) {  // about ten of them
        turn = step * 10;
        // Without a refill, 1600 steps of digestion would use up some 3200 food at normal speed.
        p_ptr->food = FOOD_FULL - 1;
        process_world();
        for (const monster_type& monster : live_monsters()) {
            ++arrived;
            EXPECT_EQ(monster.csleep, 0) << "wanderer " << arrived << " came asleep";
            EXPECT_GT(distance(monster.fy, monster.fx, py, px), 25)
                << "wanderer " << arrived << " came within 25 grids of the player";
            delete_monster_idx(monster_index(monster));
        }
    }
    EXPECT_GT(arrived, 0) << "wanderers in 1600 steps";
}

// Each row sets one field of a fresh character and measures a single step, first vulnerable and
// then invulnerable. The cuts of 100 and 101, and of 200 and 201, stand on either side of a point
// where the harm grows.
TEST_F(World, WoundsPoisonHungerAndRockHurtUnlessInvulnerable) {
    const struct {
        std::string_view what;
        PlayerNumber field;
        int value;
        int harm;
    } cases[] = {
        {"unhurt", &player_type::cut, 0, 0},
        {"with a cut of 100", &player_type::cut, 100, 1},
        {"with a cut of 101", &player_type::cut, 101, 2},
        {"with a cut of 200", &player_type::cut, 200, 2},
        {"with a cut of 201", &player_type::cut, 201, 3},
        {"poisoned", &player_type::poisoned, 50, 1},
        {"starving", &player_type::food, 40, 6},
    };
    for (const auto& row : cases) {
        for (const bool invulnerable : {false, true}) {
            // A fresh character clears the last row's wound. The poisoned row expects 1 point,
            // which a leftover cut of 201 would spoil.
            scene.become(RACE_HUMAN, CLASS_WARRIOR);
            turn = 1;
            p_ptr->*row.field = row.value;
            p_ptr->invuln = invulnerable ? 10 : 0;
            EXPECT_EQ(harm_of_step(), invulnerable ? 0 : row.harm)
                << "the harm of a step " << row.what << (invulnerable ? ", invulnerable" : "");
        }
    }

    // The rock stays in the player's grid for the checks below, because become replaces the
    // character and not the map. With class and level equal, the halfling's 0 against the human's
    // 3 comes from race.
    cave[py][px].feat = TERRAIN_GRANITE;
    scene.become(RACE_HUMAN, CLASS_MAGE, 25);
    EXPECT_EQ(harm_of_step(), 3);
    scene.become(RACE_HALFLING, CLASS_MAGE, 25);
    EXPECT_EQ(harm_of_step(), 0);
    scene.become(RACE_HUMAN, CLASS_MAGE, 25);
    p_ptr->wraith_form = 10;
    EXPECT_EQ(harm_of_step(), 0) << "a wraith inside rock";
    // A new character sheds the wraith form, which would otherwise explain the 0 by itself and
    // leave the astral state untested.
    scene.become(RACE_HUMAN, CLASS_MAGE, 25);
    p_ptr->astral = true;
    EXPECT_EQ(harm_of_step(), 0) << "an astral being inside rock";
}

// Each protection is taken off again before the next one is tried, so that a result of 0 has a
// single cause.
TEST_F(World, AVampireIsScorchedByDaylightAndByLamps) {
    scene.become(RACE_VAMPIRE, CLASS_WARRIOR, 10);
    EXPECT_EQ(harm_of_step(), 0);
    dun_level = 0;
    EXPECT_EQ(harm_of_step(), 1);
    cave[py][px].info &= ~GRID_PERMA_LIT;
    EXPECT_EQ(harm_of_step(), 0) << "a vampire in the shade by day";
    cave[py][px].info |= GRID_PERMA_LIT;
    p_ptr->resist_lite = true;
    EXPECT_EQ(harm_of_step(), 0) << "a vampire who resists light, in the sun";
    p_ptr->resist_lite = false;
    // Past the half day it is night. The sun drops out, and later harm can be put down to what the
    // vampire wears.
    turn = TURNS_PER_HALF_DAY + 1;
    EXPECT_EQ(harm_of_step(), 0);
    scene.wear(Scene::make(TVAL_LITE, SVAL_LITE_TORCH));
    EXPECT_EQ(harm_of_step(), 1);
    p_ptr->resist_lite = true;
    EXPECT_EQ(harm_of_step(), 0) << "a vampire who resists light, with a torch";
    p_ptr->resist_lite = false;
    p_ptr->invuln = 10;
    EXPECT_EQ(harm_of_step(), 0) << "an invulnerable vampire with a torch";
    p_ptr->invuln = 0;
    // The dagger shines through its own flags and counts beside the torch: 1 point from each makes
    // the 2 expected below.
    object_type glowing = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    glowing.art_flags3 = OBJ_F3_LITE;
    scene.wear(glowing);
    EXPECT_EQ(harm_of_step(), 2) << "a vampire with a torch and a glowing sword";
}

TEST_F(World, AWeaponBurnsThoseItSlaysUnlessTheirGlovesAreStout) {
    scene.become(RACE_HALF_GIANT, CLASS_WARRIOR, 5);
    // These references are to the worn items themselves, so a changed flag or sval takes effect at
    // once, and both items stay on when become replaces the character.
    object_type& weapon = scene.wear(Scene::make(TVAL_DIGGER, 1));
    object_type& gloves = scene.wear(Scene::make(TVAL_GLOVES, SVAL_GLOVES_LEATHER));
    // A burn comes by chance, so one harmful step in twenty is enough for true, while false means
    // that none of the twenty did harm. The hit points are refilled before each step.
    const auto burns = [&] {
        int harm = 0;
        for (int step = 0; step < 20; ++step) harm += harm_of_step();
        return harm > 0;
    };
    weapon.art_flags1 = OBJ_F1_SLAY_TROLL;
    EXPECT_FALSE(burns());
    weapon.art_flags1 = OBJ_F1_SLAY_GIANT;
    EXPECT_TRUE(burns());
    ++gloves.sval;
    EXPECT_FALSE(burns());

    --gloves.sval;
    scene.become(RACE_DRACONIAN, CLASS_WARRIOR, 5);
    weapon.art_flags1 = OBJ_F1_KILL_DRAGON;
    EXPECT_TRUE(burns()) << "a weapon that kills dragons, in a draconian's hand";

    // A weapon that slays humanoids burns every race that poison can hurt.
    scene.become(RACE_HALF_GIANT, CLASS_WARRIOR, 5);
    weapon.art_flags1 = OBJ_F1_SLAY_HUMANOID;
    EXPECT_TRUE(burns()) << "a weapon that slays humanoids";
    p_ptr->resist_pois = true;
    EXPECT_FALSE(burns()) << "the same, on one who resists poison";

    // Each race that a slay burns, and one that it spares.
    const struct {
        std::string_view what;
        int race;
        u32b slay;
        bool burns;
    } wielders[] = {
        {"animals, in an Oager-uv's hand", RACE_OAGER_UV, OBJ_F1_SLAY_ANIMAL, true},
        {"animals, in a Gambolt's hand", RACE_GAMBOLT, OBJ_F1_SLAY_ANIMAL, true},
        {"animals, in a Klackon's hand", RACE_KLACKON, OBJ_F1_SLAY_ANIMAL, true},
        {"animals, in a Yeek's hand", RACE_YEEK, OBJ_F1_SLAY_ANIMAL, true},
        {"animals, in a man's hand", RACE_HUMAN, OBJ_F1_SLAY_ANIMAL, false},
        {"trolls, in a Half-Troll's hand", RACE_HALF_TROLL, OBJ_F1_SLAY_TROLL, true},
        {"dragons, in a Draconian's hand", RACE_DRACONIAN, OBJ_F1_SLAY_DRAGON, true},
        {"the undead, in a Vampire's hand", RACE_VAMPIRE, OBJ_F1_SLAY_UNDEAD, true},
        {"the undead, in a man's hand", RACE_HUMAN, OBJ_F1_SLAY_UNDEAD, false},
    };
    for (const auto& [what, race, slay, burned] : wielders) {
        scene.become(race, CLASS_WARRIOR, 5);
        // Resistance rules out the burn that goes with poison, and it has to be set after become,
        // which starts a new character.
        p_ptr->resist_pois = true;
        weapon.art_flags1 = slay;
        EXPECT_EQ(burns(), burned) << "a weapon that slays " << what;
    }
}

// The rates are shares of the maximum for each step, in 65536ths. Searching, resting and
// regenerating each double the fed rate of 197, and regeneration at rest doubles it twice, to 788.
TEST_F(World, RegenerationCarriesItsFractionsAndDependsOnFoodRestAndWounds) {
    // Wounds and poison stop the healing of hit points but not the return of mana.
    const struct {
        std::string_view what;
        int food;
        bool searching;
        s16b rest;
        bool regenerate;
        int cut;
        int poisoned;
        int hp_rate;
        int mana_rate;
    } cases[] = {
        {"fed", 5000, false, 0, false, 0, 0, 197, 197},
        {"hungry", 999, false, 0, false, 0, 0, 98, 98},
        {"weak", 499, false, 0, false, 0, 0, 33, 33},
        {"starving", 99, false, 0, false, 0, 0, 0, 0},
        {"searching", 5000, true, 0, false, 0, 0, 394, 394},
        {"resting a while", 5000, false, 1000, false, 0, 0, 394, 394},
        {"resting until healed", 5000, false, REST_HP_SP, false, 0, 0, 394, 394},
        {"regenerating", 5000, false, 0, true, 0, 0, 394, 394},
        {"regenerating at rest", 5000, false, 1000, true, 0, 0, 788, 788},
        {"cut", 5000, false, 0, false, 500, 0, 0, 197},
        {"poisoned", 5000, false, 0, false, 0, 500, 0, 197},
    };
    for (const auto& row : cases) {
        scene.become(RACE_HUMAN, CLASS_MAGE, 30, REALM_SORCERY);
        scene.make_sturdy();
        ASSERT_GT(p_ptr->msp, 10);
        // Fifty steps digest about 100 food at normal speed, so a start of 499 ends near 399,
        // still in the weak band, which reaches down to 100.
        p_ptr->food = row.food;
        p_ptr->searching = row.searching;
        p_ptr->regenerate = row.regenerate;
        p_ptr->cut = row.cut;
        p_ptr->poisoned = row.poisoned;
        // Invulnerability keeps the cut, the poison and the hunger from taking hit points, so chp
        // shows regeneration alone.
        p_ptr->invuln = 100;
        // Both start near empty so that the maximum is not reached: even a rate of 788 gives back
        // about 0.6 of it in fifty steps.
        p_ptr->chp = 1;
        p_ptr->csp = 0;
        resting = row.rest;
        // With a maximum of 200 at rate 197, the gain is 50 * (200 * 197 + 1442) / 65536, or 31,
        // and chp ends at 32. At rate 0 the constant alone still adds 1 hit point, but the smaller
        // one for mana adds nothing.
        pass_steps(50);
        // The fractions carry over, so fifty steps give fifty steps' worth, rounded down once.
        EXPECT_EQ(p_ptr->chp, 1 + 50 * (p_ptr->mhp * row.hp_rate + 1442) / 65536)
            << "hit points regained when " << row.what << ", at " << row.hp_rate << "/65536 of the maximum";
        EXPECT_EQ(p_ptr->csp, 50 * (p_ptr->msp * row.mana_rate + 524) / 65536)
            << "mana regained when " << row.what << ", at " << row.mana_rate << "/65536 of the maximum";
    }

    // At each edge of the food's bands, in a step that digests nothing.
    const struct {
        // An edge belongs to the band above it: 100 food still gives a rate of 33, where 99 in the
        // first table gave 0.
        int food;
        int rate;
    } edges[] = {{FOOD_HUNGRY, 197}, {FOOD_WEAK, 98}, {100, 33}};
    for (const auto& [food, rate] : edges) {
        scene.become(RACE_HUMAN, CLASS_WARRIOR, 30);
        scene.make_sturdy();
        p_ptr->food = food;
        p_ptr->chp = 1;
        p_ptr->chp_frac = 0;
        turn = 1;
        pass_steps(1);
        // At rate 197 a step yields a whole point from a maximum of 326 upwards, as 326 * 197 +
        // 1442 is 65664. With fewer hit points the bands could not be told apart.
        EXPECT_EQ(p_ptr->chp, 1 + (p_ptr->mhp * rate + 1442) / 65536)
            << "hit points regained in a step at " << food << " food, at " << rate << "/65536 of the maximum";
    }
}

// One who is gorged at 16000 loses 100 in each of the ten steps, 1000 in all. At exactly
// FOOD_GORGED the first step's 100 brings him below the edge, so the total stays at 100.
TEST_F(World, DigestionGoesBySpeedAndByTheBodysWays) {
    // Food lost in a hundred game turns, or in each step by one who has eaten too much.
    const struct {
        std::string_view what;
        int speed;
        bool regenerate;
        bool slow_digest;
        int race;
        int cut;
        int food;
        int eaten;
    } cases[] = {
        {"at normal speed", 110, false, false, RACE_HUMAN, 0, 5000, 20},
        {"hasted", 120, false, false, RACE_HUMAN, 0, 5000, 40},
        {"regenerating", 110, true, false, RACE_HUMAN, 0, 5000, 40},
        {"digesting slowly", 110, false, true, RACE_HUMAN, 0, 5000, 10},
        {"digesting slowly at a crawl", 80, false, true, RACE_HUMAN, 0, 5000, 1},
        {"a vampire who bleeds", 110, false, false, RACE_VAMPIRE, 10, 5000, 60},
        {"a man who bleeds", 110, false, false, RACE_HUMAN, 10, 5000, 20},
        {"a vampire unhurt", 110, false, false, RACE_VAMPIRE, 0, 5000, 20},
        {"gorged", 110, false, false, RACE_HUMAN, 0, 16000, 1000},
        {"just gorged", 110, false, false, RACE_HUMAN, 0, FOOD_GORGED, 100},
    };
    for (const auto& row : cases) {
        scene.become(row.race, CLASS_WARRIOR);
        p_ptr->invuln = 100;
        p_ptr->food = row.food;
        p_ptr->cut = row.cut;
        p_ptr->pspeed = row.speed;
        p_ptr->regenerate = row.regenerate;
        p_ptr->slow_digest = row.slow_digest;
        turn = 1000;
        pass_steps(10);
        EXPECT_EQ(row.food - p_ptr->food, row.eaten) << "food eaten " << row.what;
    }
}

TEST_F(World, TheWeakFaintNowAndThenButTheMerelyHungryNever) {
    // Reseeding gives each call the same run of chances, whatever the earlier calls used up, and
    // the food is put back before each step so that it cannot drift into another band.
    const auto faints_in = [this](int food, int steps, bool senseless = false) {
        scene.reseed();
        p_ptr->invuln = 30000;
        int faints = 0;
        for (int step = 0; step < steps; ++step) {
            p_ptr->food = food;
            turn = 1;                              // a step that digests nothing
            p_ptr->paralyzed = senseless ? 5 : 0;  // each step a chance of its own
            pass_steps(1);
            // Reading the messages also empties them, so a faint is counted in its own step and
            // not again later.
            for (const std::string& message : scene.messages())
                faints += message == "You faint from the lack of food.";
        }
        return faints;
    };
    // At one chance in ten, 300 steps without a faint would have a likelihood of 0.9 to the power
    // of 300, so a count of 0 is no accident.
    EXPECT_EQ(faints_in(FOOD_WEAK + 100, 300), 0) << "faints of one who is hungry but not weak";
    EXPECT_EQ(faints_in(FOOD_WEAK, 300), 0) << "faints of one who is just short of weak";
    EXPECT_EQ(faints_in(FOOD_WEAK - 100, 300, /*senseless=*/true), 0) << "faints of one who lies senseless";
    // One step in ten, while not lying senseless already; told from one in twenty.
    const int STEPS = trials_to_tell(0.1, 0.05);
    EXPECT_TRUE(
        share_near("steps of weakness that ended in a faint", faints_in(FOOD_WEAK - 100, STEPS), STEPS, 0.1));
}

TEST_F(World, PsycheComesBackOneAStepAndDrainedLifeOneInTen) {
    p_ptr->cpsyche = 0;
    pass_steps(5);
    EXPECT_EQ(p_ptr->cpsyche, 5) << "psyche regained in five steps";

    scene.reseed();
    p_ptr->exp = p_ptr->max_exp = 5000;
    for (int step = 0; step < 200; ++step) {
        p_ptr->exp_drain = true;  // as if worn
        pass_steps(1);
    }
    // One point in ten steps makes about 20 in 200, with a standard deviation near 4.2, so the
    // range leaves room for chance.
    const int lost = 5000 - p_ptr->exp;
    EXPECT_TRUE(lost >= 8 && lost <= 35) << lost << " experience drained in 200 steps, not 8..35";

    p_ptr->exp = p_ptr->max_exp = 0;
    // Drops the messages of the drain just tested, which would make the check below fail.
    scene.messages();
    for (int step = 0; step < 100; ++step) {
        p_ptr->exp_drain = true;
        pass_steps(1);
    }
    EXPECT_EQ(p_ptr->exp, 0);
    EXPECT_THAT(scene.messages(), Not(Contains("You feel your life slowly drain away...")))
        << "life drained from one who has no experience";
}

TEST_F(World, MonstersHealEveryHundredTurns) {
    // Ten steps bring one round of healing. In two rounds the plain monster gains 5 each time, a
    // hundredth of its 500, and goes from 45 to 55; the regenerating one gains 2 each time and
    // goes from 45 to 49.
    monster_type& plain = scene.add_monster({1, 2}, {.hit_points = 500});
    monster_type& troll = scene.add_monster({1, 3}, {.hit_points = 50, .flags2 = MON_F2_REGENERATE});
    plain.hp = troll.hp = 45;
    pass_steps(20);
    EXPECT_TRUE(plain.hp == 55 && troll.hp == 49);
    // Another 2 points would make 51, so the 50 shows that healing stops at the maximum.
    pass_steps(10);
    EXPECT_EQ(troll.hp, 50);
}

TEST_F(World, FoodAndTimedEffectsRunDownButAMortalWoundDoesNot) {
    scene.make_sturdy();
    const int food = p_ptr->food;
    p_ptr->blessed = 10;
    p_ptr->poisoned = 100;
    p_ptr->cut = 1001;
    // The 9991 expected below is 10000 less nine: the first step cuts the oversized value down to
    // 10000, and the other nine take one each.
    p_ptr->tim_sterile = 30000;
    pass_steps(10);
    EXPECT_EQ(p_ptr->food, food - 20);
    EXPECT_EQ(p_ptr->blessed, 0);
    EXPECT_EQ(p_ptr->poisoned, 70);  // three a step at constitution 18
    EXPECT_EQ(p_ptr->cut, 1001);
    EXPECT_EQ(p_ptr->tim_sterile, 9991);

    // Constitution, and no other stat, speeds the recovery from poison, stuns and wounds.
    p_ptr->stat_ind[STAT_STR] = 3;
    // With strength low and constitution high, the 10 points lost in one step can be credited to
    // constitution.
    p_ptr->stat_ind[STAT_CON] = 37;
    p_ptr->poisoned = p_ptr->stun = p_ptr->cut = 100;
    pass_steps(1);
    EXPECT_EQ(p_ptr->poisoned, 90) << "poison left after a step at the highest constitution";
    EXPECT_EQ(p_ptr->stun, 90) << "stun left after the same step";
    EXPECT_EQ(p_ptr->cut, 90) << "cut left after the same step";
    p_ptr->cut = 1000;  // the deepest that closes
    pass_steps(1);
    EXPECT_EQ(p_ptr->cut, 990) << "a cut of 1000 after a step";
}

TEST_F(World, ATorchWarnsAndGoesOutButNeverUnseen) {
    object_type& torch = scene.wear(Scene::make(TVAL_LITE, SVAL_LITE_TORCH));
    torch.pval = 101;
    pass_steps(1);
    EXPECT_THAT(scene.messages(), IsEmpty()) << "a torch that burns down to 100 turns";
    // From 12 the torch passes 10, where its one warning comes, and dies after twelve steps; the
    // three steps left over add no message.
    torch.pval = 12;
    pass_steps(15);
    EXPECT_THAT(scene.messages(), ElementsAre("Your light is growing faint.", "Your light has gone out!"));
    EXPECT_EQ(p_ptr->cur_lite, 0);

    torch.pval = 3;
    // The blindness outlasts the fifteen steps, and the fuel stops at 1 instead of running out
    // unseen.
    p_ptr->blind = 50;
    pass_steps(15);
    EXPECT_EQ(torch.pval, 1);
    p_ptr->blind = 0;

    // This option lets a minor event break a rest. Five steps from 25 end at 20, where a warning
    // falls due.
    disturb_minor = true;
    torch.pval = 25;
    resting = 1000;
    pass_steps(5);
    EXPECT_EQ(resting, 0) << "the warning of a faint light did not disturb a rest";

    torch.name1 = 1;  // an artifact's light
    pass_steps(5);
    EXPECT_EQ(torch.pval, 20) << "an artifact's light burned fuel";
    torch.name1 = 0;
    torch.sval = SVAL_LITE_ETERNAL;
    pass_steps(5);
    EXPECT_EQ(torch.pval, 20) << "an eternal light burned fuel";
}

TEST_F(World, RodsRechargeEverywhereAndWornItemsAct) {
    object_type rod = Scene::make(TVAL_ROD, 0);
    rod.pval = 8;
    const int slot = scene.give(rod);
    const object_type& dropped = scene.put(scene.at('a'), rod);
    object_type wand = Scene::make(TVAL_WAND, 0);
    wand.pval = 8;
    const int wand_slot = scene.give(wand);
    object_type& gloves = scene.wear(Scene::make(TVAL_GLOVES, SVAL_GLOVES_LEATHER));
    gloves.timeout = 3;
    gloves.art_flags3 = OBJ_F3_AUTO_CURSE;
    // Five steps are 50 game turns. The curse has not struck when they end, and strikes within the
    // next five.
    curse_turn = 50;

    pass_steps(5);
    EXPECT_TRUE(inventory[slot].pval == 3 && dropped.pval == 3 && gloves.timeout == 0);
    EXPECT_EQ(inventory[wand_slot].pval, 8) << "a wand's charges after five steps";
    EXPECT_FALSE(is_cursed(gloves)) << "a curse grown before its time";
    // The rod needs three more steps and gets five, so its count must stop at 0. The single
    // message shows that recharging is silent.
    pass_steps(5);
    EXPECT_THAT(scene.messages(), ElementsAre(EndsWith("suddenly feels deathly cold!")));
    EXPECT_TRUE(inventory[slot].pval == 0 && is_cursed(gloves));
    EXPECT_EQ(inscription_of(gloves), "cursed"sv);
}

TEST_F(World, ARodThatIsReadyAgainJoinsItsFellows) {
    object_type rod = Scene::make(TVAL_ROD, 0);
    const int ready = scene.give(rod);
    rod.pval = 2;
    scene.give(rod);
    // One rod is still charging, so the two start in separate slots. Had they merged at once, the
    // 2 below would prove nothing.
    ASSERT_EQ(inventory[ready].number, 1);
    pass_steps(3);
    EXPECT_EQ(inventory[ready].number, 2) << "rods in the pack once both are ready";
}

TEST_F(World, TheSpeakingBladeSpeaksNowAndThen) {
    // The file offers a single saying, so whatever the blade speaks can be counted by that one
    // text.
    scene.library.write("file/chainswd.txt", "1\n\nWhirr!\n");
    object_type blade = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    blade.name1 = ART_SPEAKING_BLADE;
    blade.ident |= IDENT_SENSE;  // so that no feeling about it ends the rest
    scene.wear(blade);
    scene.reseed();
    disturb_minor = true;
    resting = REST_AS_NEEDED;
    pass_steps(500);
    const auto messages = scene.messages();
    const auto spoken = std::ranges::count(messages, "Whirr!");
    EXPECT_TRUE(spoken >= 1 && spoken <= 15) << spoken << " words in 500 steps, not 1..15";
    EXPECT_EQ(resting, 0) << "a rest that the blade's words did not end";
}

TEST_F(World, AnItemOffersToTeleportUnlessInscribedWithAFullStop) {
    disturb_other = true;
    object_type& gloves = scene.wear(Scene::make(TVAL_GLOVES, SVAL_GLOVES_LEATHER));
    gloves.art_flags3 = OBJ_F3_TELEPORT;
    // The full stop turns the offer down beforehand. No key is queued, so a prompt during these
    // steps would throw OutOfKeys and fail the test.
    gloves.note = quark_add("no.");
    pass_steps(600);
    gloves.note = 0;
    // The offer now comes and waits for a key that is not there. The exception leaves the prompt
    // on the top row for the next check.
    EXPECT_THROW(pass_steps(600), OutOfKeys);
    EXPECT_EQ(scene.row(0).find("Teleport? "), 0U);
}

TEST_F(World, ACursedItemTeleportsItsWearerUnlessHeIsAnchored) {
    object_type& gloves = scene.wear(Scene::make(TVAL_GLOVES, SVAL_GLOVES_LEATHER));
    gloves.art_flags3 = OBJ_F3_TELEPORT;
    // A cursed item acts without asking, so no key is needed here.
    gloves.ident |= IDENT_CURSED;
    scene.messages();
    p_ptr->anti_tele = true;
    pass_steps(600);
    EXPECT_THAT(scene.messages(), Not(Contains("You feel unstable..."))) << "an anchored wearer";
    p_ptr->anti_tele = false;
    pass_steps(600);
    EXPECT_THAT(scene.messages(), Contains("You feel unstable..."));
}

TEST_F(World, NightFallsOnTheTownsGroundButNotOnItsWalls) {
    dun_level = 0;
    // This step brings the night. The middle row of the map is on screen row 2 from column 13, and
    // its two floor grids go blank while the walls stay.
    turn = TURNS_PER_HALF_DAY;
    pass_steps(1);
    EXPECT_EQ(scene.row(2).substr(13), "#@  #");
    turn = TURNS_PER_DAY;
    pass_steps(1);
    EXPECT_EQ(scene.row(2).substr(13, 5), "#@..#");
    EXPECT_THAT(scene.messages(),
                ElementsAre("The sun has dimmed to a pale glow.", "The fiery green sun ignites."));
}

TEST_F(World, TheTimedSaveComesEverySoManyStepsAsAsked) {
    // The counter is static so that a lambda without captures can reach it, and it is zeroed by
    // hand because it outlives the test.
    static int saves;
    saves = 0;
    autosave_hook = [] { ++saves; };
    autosave_t = true;
    autosave_freq = 5;
    turn = 1000;
    pass_steps(50);
    EXPECT_EQ(saves, 10) << "saves in fifty steps, one in five asked for";
    autosave_t = false;
    pass_steps(50);
    EXPECT_EQ(saves, 10) << "saves with the timed save off";
}

TEST_F(World, StoresRestockInSilenceOnlyWhileThePlayerIsAway) {
    for (int which = 0; which < MAX_STORES; ++which) store_init(which);
    dun_level = 1;
    turn = STORE_MAINT_TURNS / 10;
    pass_steps(1);
    EXPECT_EQ(store[STORE_GENERAL].stock_num, 0) << "stores restocked before their time";
    // The town has to come first: the step on level 1 fills the shelves, after which the check for
    // an empty store would fail.
    for (const int depth : {0, 1}) {
        dun_level = depth;
        turn = STORE_MAINT_TURNS;
        pass_steps(1);
        EXPECT_EQ(store[STORE_GENERAL].stock_num > 0, depth > 0);
    }
    EXPECT_THAT(scene.messages(), IsEmpty());
}

TEST_F(World, ReachingTheTownEndsTheAstralStateAndItsGifts) {
    p_ptr->astral = true;
    p_ptr->max_dlv = ASTRAL_START_LEVEL;
    // The speed is derived from the character's state, so the astral gain shows after a refresh.
    scene.refresh();
    ASSERT_EQ(p_ptr->pspeed, 120);
    dun_level = 1;
    pass_steps(1);
    EXPECT_TRUE(p_ptr->astral) << "the astral state ended below the town";
    dun_level = 0;
    pass_steps(1);
    EXPECT_TRUE(p_ptr->was_astral && p_ptr->max_dlv == 0);
    EXPECT_EQ(p_ptr->pspeed, 110);
}

TEST_F(World, RecallSavesFirstAndTakesOnlyTheLiving) {
    static int saves;
    saves = 0;
    autosave_hook = [] { ++saves; };
    autosave_l = true;
    // Sets a recall to fall due in the next step and returns the level reached. Clearing
    // new_level_flag drops what the previous trip left behind.
    const auto recall_from = [this](int depth) {
        dun_level = depth;
        new_level_flag = false;
        p_ptr->word_recall = 1;
        pass_steps(1);
        return int{dun_level};
    };
    // Recall from the town leads to level 1 until max_dlv is set, and then to max_dlv; from the
    // dungeon it leads to level 0. These three trips account for the three saves.
    EXPECT_EQ(recall_from(0), 1);
    p_ptr->max_dlv = 12;
    EXPECT_EQ(recall_from(0), 12);
    EXPECT_EQ(recall_from(12), 0);
    EXPECT_EQ(saves, 3);

    // With no hit points left, the poison kills in the very step in which the recall falls due, so
    // the level stays at 12 and no fourth save is made.
    p_ptr->chp = 0;
    p_ptr->poisoned = 10;
    scene.type("n");  // no dump of the last screen
    EXPECT_EQ(recall_from(12), 12);
    EXPECT_TRUE(death && died_from == "poison" && saves == 3);
}

}  // namespace
}  // namespace tolvern
