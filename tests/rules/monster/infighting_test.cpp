/*
 * Checks monst_attack_monst, in which one monster spends its blows on another, and
 * mon_take_hit_mon, which deals damage directly. Most fights are set up by stage_fight, which puts
 * the attacker in pool slot 1 and the victim in slot 2 on neighbouring grids. A test then repeats
 * the attack until a blow lands, or often enough to measure a share, and reads hit points,
 * messages and the player's recall. attacker() and victim() look at fixed grids, so tests in which
 * a monster may leave or die go by index or MonsterRef instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "model/terrain.hpp"
#include "rules/monster/damage.hpp"
#include "rules/monster/infighting.hpp"
#include "rules/monster/pool.hpp"
#include "support/keyword_names.hpp"
#include "support/props.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::Not;

constexpr Grid ATTACKER{5, 30};
constexpr Grid VICTIM{5, 31};

// One-sided dice make the damage exact: 10d1 is 10 on any roll. The casts narrow each number to a
// byte without complaint, so the arguments have to fit in one.
monster_blow blow_of(int effect, int dice = 1, int sides = 1, int method = BLOW_METHOD_HIT) {
    return {static_cast<byte_hack>(method), static_cast<byte_hack>(effect), static_cast<byte_hack>(dice),
            static_cast<byte_hack>(sides)};
}

// At the default level of 90 the attacker hits often, so that a short series of tries is enough.
// The 1000 hit points let it bear the auras that strike back.
TestRace brute(std::vector<monster_blow> blows, int level = 90) {
    return {.name = "Brute", .level = level, .hit_points = 1000, .blows = std::move(blows)};
}

// A victim of `race`'s level, armour and flags, with hit points enough to outlast every fight here.
TestRace ox(TestRace race = {}) {
    // Overwrites the name and the hit points whatever the caller gave, so a table row can set only
    // the other traits.
    race.name = "Ox";
    race.hit_points = 10000;
    return race;
}

// Sets a brute on an ox, each new, in a room where the player sees both.
void stage_fight(Scene& scene, int attacker_race, int victim_race) {
    std::vector<std::string> rows(12, std::string(60, '.'));
    rows[9][30] = '@';
    scene.draw(rows);
    // The order fixes the indices: the tests call monst_attack_monst(1, 2) and mean the attacker
    // by 1 and the victim by 2.
    scene.add_monster(ATTACKER, attacker_race);
    scene.add_monster(VICTIM, victim_race);
    // Empties the messages, so that those read later belong to the fight.
    scene.messages();
}

// Finds the attacker by its grid, so this holds only while it stands there; the test of thieves
// uses m_list[1] because a thief may have fled.
monster_type& attacker() {
    return monster_at(ATTACKER);
}

monster_type& victim() {
    return monster_at(VICTIM);
}

// Counts the plain floor of the whole level, which serves as a simple fingerprint of the map
// before and after an earthquake.
int count_floor() {
    int floors = 0;
    for (int y = 0; y < cur_hgt; ++y) {
        for (int x = 0; x < cur_wid; ++x) floors += cave[y][x].feat == TERRAIN_FLOOR;
    }
    return floors;
}

// Kept outside the test because earth_shook is used as a plain function pointer and can capture
// nothing. It must be set after staging, which draws a new map, and before the first blow.
int floor_before = 0;

bool earth_shook() {
    return count_floor() != floor_before;
}

// 5 blows in 100 always hit and 5 always miss; the rest hit when 1d(power + 3 x level) beats 3/4 of the
// armour.
TEST(Infighting, ABlowHitsByItsPowerAndThriceTheLevelAgainstThreeQuartersOfTheArmour) {
    const struct {
        int level;
        int ac;
        // The first row comes to 0.05 + 0.9 / 3 = 0.35; with twice the level it would be 0.275,
        // and the number of blows is chosen to tell these apart. In the second row 3/4 of 1000 is
        // beyond any roll of 1d90, which leaves the blows that hit regardless; in the third any
        // roll beats 0, which leaves out those that miss regardless.
        double hits;  // the share of blows that hit
    } cases[] = {
        {10, 80, 0.05 + 0.9 * 30 / 90.0},  // 1d(60 + 30) beats 60 one time in three
        {10, 1000, 0.05},
        {90, 0, 0.95},
    };
    Scene scene;
    for (const auto& [level, ac, hits] : cases) {
        SCOPED_TRACE("an attacker of level " + std::to_string(level) + " against armour " +
                     std::to_string(ac));
        stage_fight(scene, scene.add_race(brute({blow_of(BLOW_EFFECT_HURT)}, level)),
                    scene.add_race(ox({.ac = ac, .flags3 = MON_F3_NO_FEAR})));
        Scene::reseed();
        // Enough to tell thrice the level from twice, 1d(60 + 20) against 60.
        const int BLOWS = trials_to_tell(0.05 + 0.9 * 30 / 90.0, 0.05 + 0.9 * 20 / 80.0);
        int landed = 0;
        for (int i = 0; i < BLOWS; ++i) {
            // A hit is recognised by lost hit points. That works against heavy armour too, because
            // armour takes no more than a part of the damage and something is left of the smallest
            // blow.
            const int before = victim().hp;
            monst_attack_monst(1, 2);
            landed += victim().hp < before;
        }
        EXPECT_TRUE(share_near("blows of power 60 that hit", landed, BLOWS, hits));
    }

    // A blow without an effect always lands.
    stage_fight(scene, scene.add_race(brute({blow_of(BLOW_EFFECT_NONE)}, 10)),
                scene.add_race(ox({.ac = 1000})));
    // The messages are not read between the attacks, so they pile up and the count afterwards
    // covers all 100.
    for (int i = 0; i < 100; ++i) monst_attack_monst(1, 2);
    EXPECT_EQ(std::ranges::count(scene.messages(), "The Brute hits the Ox."), 100)
        << "the blows of 100 without an effect that landed on armour of 1000";
}

TEST(Infighting, ArmourTakesUpToTwoFifthsOfAHurtingOrStunningBlowAndNothingOfOthers) {
    const struct {
        int effect;
        int ac;
        // 10d1 tripled is 30. Armour of 150 takes 18 of it and leaves 12; armour of 250 takes no
        // more, so the reduction has reached its limit. Fire goes through armour of 150
        // undiminished.
        int damage;  // of a blow of 10d1, tripled
    } cases[] = {
        {BLOW_EFFECT_HURT, 150, 30 - 18},
        {BLOW_EFFECT_HURT, 250, 30 - 18},
        {BLOW_EFFECT_STUN, 150, 30 - 18},
        {BLOW_EFFECT_FIRE, 150, 30},
    };
    Scene scene;
    for (const auto& [effect, ac, damage] : cases) {
        SCOPED_TRACE("effect " + std::to_string(effect) + " against armour " + std::to_string(ac));
        stage_fight(scene, scene.add_race(brute({blow_of(effect, 10, 1)})),
                    scene.add_race(ox({.ac = ac, .flags3 = MON_F3_NO_FEAR | MON_F3_NO_STUN})));
        // Stops at the first blow that does harm, so the loss is that of a single blow and not a
        // sum. The other turns are there to make up for misses.
        for (int i = 0; i < 20 && victim().hp == victim().maxhp; ++i) monst_attack_monst(1, 2);
        EXPECT_EQ(victim().maxhp - victim().hp, damage) << "the damage of the blow";
    }
}

TEST(Infighting, AMonsterThatNeverStrikesDoesNotFight) {
    Scene scene;
    TestRace statue = brute({blow_of(BLOW_EFFECT_HURT, 10, 1)});
    // The statue does have a blow of 10d1, so it is this flag that holds it back. The false result
    // tells the caller that the turn was not used.
    statue.flags1 = MON_F1_NEVER_BLOW;
    stage_fight(scene, scene.add_race(statue), scene.add_race(ox()));
    EXPECT_FALSE(monst_attack_monst(1, 2)) << "whether the turn was spent";
    EXPECT_EQ(victim().hp, victim().maxhp);
}

// A thief's blow that lands sends the thief away one time in two, unless an aura is seen to strike it.
// The theft does no harm, so the aura strikes only at the hurting blow after it, which misses one time
// in twenty (as every blow does, whatever the armour), and the thief then flees all the same.
TEST(Infighting, AThiefFleesLaughingHalfTheTimeUnlessAnAuraStungIt) {
    const struct {
        std::string_view what;
        int effect;
        u32b aura;
        // The theft lands 95 times in 100 and half of those end in flight: 0.475. With an aura the
        // thief gets away only if the second blow also misses, which makes 0.475 x 0.05, or about
        // 0.024.
        double flees;
    } cases[] = {
        {"a thief of gold at a victim without an aura", BLOW_EFFECT_EAT_GOLD, 0, 0.95 * 0.5},
        {"a thief of items at a victim without an aura", BLOW_EFFECT_EAT_ITEM, 0, 0.95 * 0.5},
        {"a thief of gold at a victim with an aura of fire", BLOW_EFFECT_EAT_GOLD, MON_F2_AURA_FIRE,
         0.95 * 0.5 * 0.05},
    };
    Scene scene;
    for (const auto& [what, effect, aura, flees] : cases) {
        SCOPED_TRACE(what);
        // The theft has to come first and the hurting blow second, since it is the second that
        // wakes the aura before the thief would leave.
        const int thief = scene.add_race(brute(
            {blow_of(effect, 1, 1, BLOW_METHOD_TOUCH), blow_of(BLOW_EFFECT_HURT, 1, 1, BLOW_METHOD_TOUCH)}));
        const int victim_race = scene.add_race(ox({.flags2 = aura}));
        Scene::reseed();
        const int FIGHTS = trials_to_tell(0.95 * 0.5, 0.95 / 3);  // a half told from a third
        int fled = 0;
        stage_fight(scene, thief, victim_race);
        for (int i = 0; i < FIGHTS; ++i) {
            monst_attack_monst(1, 2);
            const auto messages = scene.messages();
            fled += std::ranges::count(messages, "The thief flees laughing!");
            // Goes by index because the thief may no longer be on its grid. Comparing its place
            // with the message in each fight shows that the laugh and the flight go together.
            const Grid now = grid_of(m_list[1]);
            EXPECT_EQ(now != ATTACKER, std::ranges::count(messages, "The thief flees laughing!") == 1)
                << "a thief that flees should be gone from its grid";
            // Puts the thief back beside its victim, so that one staging serves for all the fights
            // of the row.
            if (now != ATTACKER) monster_swap(now.y, now.x, ATTACKER.y, ATTACKER.x);
        }
        EXPECT_TRUE(share_near("fights in which the thief fled", fled, FIGHTS, flees));
    }
}

TEST(Infighting, AnAuraStrikesBackAtAToucherThatIsNotProofAgainstIt) {
    const struct {
        std::string_view what;
        TestRace victim;
        // Rows may stop early: the fields left out then mean an attacker without special flags
        // that hits, and an aura that does nothing.
        u32b attacker_flags2 = 0;
        u32b attacker_flags3 = 0;
        int method = BLOW_METHOD_HIT;
        std::string_view told = {};  // empty: it is spared
    } cases[] = {
        {"fire at a hitter",
         {.level = 52, .flags2 = MON_F2_AURA_FIRE},
         0,
         0,
         BLOW_METHOD_HIT,
         "The Brute is suddenly very hot!"},
        {"fire at a hitter proof against fire", {.level = 52, .flags2 = MON_F2_AURA_FIRE}, 0, MON_F3_IM_FIRE},
        {"fire at a spitter", {.level = 52, .flags2 = MON_F2_AURA_FIRE}, 0, 0, BLOW_METHOD_SPIT},
        {"cold at a hitter",
         {.level = 52, .flags2 = MON_F2_AURA_COLD},
         0,
         0,
         BLOW_METHOD_HIT,
         "The Brute is suddenly very cold!"},
        {"cold at a hitter proof against cold", {.level = 52, .flags2 = MON_F2_AURA_COLD}, 0, MON_F3_IM_COLD},
        {"lightning at a hitter",
         {.level = 52, .flags2 = MON_F2_AURA_ELEC},
         0,
         0,
         BLOW_METHOD_HIT,
         "The Brute gets zapped!"},
        {"lightning at a hitter proof against lightning",
         {.level = 52, .flags2 = MON_F2_AURA_ELEC},
         0,
         MON_F3_IM_ELEC},
        {"poison at a hitter",
         {.level = 52, .flags2 = MON_F2_AURA_POIS},
         0,
         0,
         BLOW_METHOD_HIT,
         "The Brute is suddenly very sick!"},
        {"poison at a hitter proof against poison",
         {.level = 52, .flags2 = MON_F2_AURA_POIS},
         0,
         MON_F3_IM_POIS},
        {"spines at a hitter",
         {.level = 52, .flags2 = MON_F2_SPINES},
         0,
         0,
         BLOW_METHOD_HIT,
         "The Brute gets pierced!"},
        {"spines at a reflecting hitter", {.level = 52, .flags2 = MON_F2_SPINES}, MON_F2_REFLECTING},
        {"fire of an unseen victim at a hitter",
         {.level = 52, .flags2 = MON_F2_AURA_FIRE | MON_F2_INVISIBLE},
         0,
         0,
         BLOW_METHOD_HIT,
         "The Brute is suddenly very hot!"},
    };
    Scene scene;
    for (const auto& [what, defender, attacker_flags2, attacker_flags3, method, told] : cases) {
        SCOPED_TRACE(what);
        TestRace striker = brute({blow_of(BLOW_EFFECT_HURT, 1, 1, method)});
        striker.flags2 = attacker_flags2;
        striker.flags3 = attacker_flags3;
        const int victim_race = scene.add_race(ox(defender));
        stage_fight(scene, scene.add_race(striker), victim_race);
        // The aura answers a blow that does harm, so the loop ends with the first one, and the
        // damage measured below comes from one answer of the aura.
        for (int i = 0; i < 20 && victim().hp == victim().maxhp; ++i) monst_attack_monst(1, 2);
        // Makes sure that a blow did land; otherwise an attacker that kept missing would pass for
        // one that the aura spared.
        ASSERT_LT(victim().hp, victim().maxhp);

        const auto messages = scene.messages();
        // Level 52 is the lowest at which level / 26 gives a third die; at 51 the aura would roll
        // two dice of the same four sides.
        const int taken = attacker().maxhp - attacker().hp;
        if (told.empty()) {
            EXPECT_EQ(taken, 0) << "the damage of the aura";
            EXPECT_EQ(RaceFlags2{r_info[victim_race].r_flags2}, RaceFlags2{0U})
                << "what the player learnt of the victim";
        } else {
            // 1 + 52 / 26 dice of 1 + 52 / 17 sides
            EXPECT_THAT(taken, AllOf(Ge(3), Le(12))) << "the damage of the aura of a victim of level 52";
            EXPECT_THAT(messages, Contains(told));
            // A victim that the player sees gives its aura away. An unseen one teaches him
            // nothing, although he reads the message, because the attacker that gets burnt is in
            // view.
            EXPECT_EQ(RaceFlags2{r_info[victim_race].r_flags2},
                      RaceFlags2{defender.flags2 & MON_F2_INVISIBLE ? 0U : defender.flags2})
                << "what the player learnt of the victim";
        }
    }

    // 3d4 averages 7.5, with a deviation of 1.94; enough fights to tell it from 3d3.
    const int victim_race = scene.add_race(ox({.level = 52, .flags2 = MON_F2_AURA_FIRE}));
    const int striker = scene.add_race(brute({blow_of(BLOW_EFFECT_HURT)}));
    Scene::reseed();
    int burnt = 0;
    // The mean of 3d3 would be 6, which is 1.5 away. Over 60 fights the mean strays by about 1.94
    // / 7.7 = 0.25, so the two are some six deviations apart.
    constexpr int FIGHTS = 60;
    for (int fight = 0; fight < FIGHTS; ++fight) {
        // Both monsters are made anew for each fight: the inner loop needs a victim at full hit
        // points, and the damage to the attacker is added up from zero.
        stage_fight(scene, striker, victim_race);
        for (int i = 0; i < 20 && victim().hp == victim().maxhp; ++i) monst_attack_monst(1, 2);
        burnt += attacker().maxhp - attacker().hp;
    }
    EXPECT_TRUE(mean_near("the damage of the aura of a victim of level 52", burnt, FIGHTS, 7.5,
                          std::sqrt(3 * 15 / 12.0)));
}

// A blow strikes a monster with the element of its effect, which what resists it takes a third of, or
// nothing at all; what only afflicts does no harm, and a thief's blow, a slicing blow or a paralysing one
// none either.
TEST(Infighting, EachBlowStrikesWithItsElementAndSparesWhatResistsIt) {
    const struct {
        std::string_view what;
        int effect;
        TestRace victim;
        // The blow is 10d1 tripled. A resisting victim takes 30 / 3 = 10, and 0 stands for an
        // effect that does no damage to this victim.
        int taken;  // of a blow of 30
    } cases[] = {
        {"poison on a victim that is not immune to it", BLOW_EFFECT_POISON, {}, 30},
        {"poison on a victim immune to poison", BLOW_EFFECT_POISON, {.flags3 = MON_F3_IM_POIS}, 10},
        {"disenchantment on a victim that resists it", BLOW_EFFECT_UN_BONUS, {.flags3 = MON_F3_RES_DISE}, 10},
        {"a drain of charges on a victim that resists disenchantment",
         BLOW_EFFECT_UN_POWER,
         {.flags3 = MON_F3_RES_DISE},
         10},
        {"acid on a victim immune to acid", BLOW_EFFECT_ACID, {.flags3 = MON_F3_IM_ACID}, 10},
        {"lightning on a victim immune to lightning", BLOW_EFFECT_ELEC, {.flags3 = MON_F3_IM_ELEC}, 10},
        {"fire on a victim immune to fire", BLOW_EFFECT_FIRE, {.flags3 = MON_F3_IM_FIRE}, 10},
        {"frost on a victim immune to cold", BLOW_EFFECT_COLD, {.flags3 = MON_F3_IM_COLD}, 10},
        {"confusion on a victim that breathes it", BLOW_EFFECT_CONFUSE, {.flags4 = MON_F4_BR_CONF}, 10},
        {"hallucination on a victim that breathes confusion",
         BLOW_EFFECT_HALLU,
         {.flags4 = MON_F4_BR_CONF},
         10},
        {"a drain of 10d6 on an undead victim", BLOW_EFFECT_EXP_10, {.flags3 = MON_F3_UNDEAD}, 0},
        {"a drain of 20d6 on an undead victim", BLOW_EFFECT_EXP_20, {.flags3 = MON_F3_UNDEAD}, 0},
        {"a drain of 40d6 on an undead victim", BLOW_EFFECT_EXP_40, {.flags3 = MON_F3_UNDEAD}, 0},
        {"a drain of 80d6 on an undead victim", BLOW_EFFECT_EXP_80, {.flags3 = MON_F3_UNDEAD}, 0},
        {"a drain of life on an undead victim", BLOW_EFFECT_VAMP, {.flags3 = MON_F3_UNDEAD}, 0},
        {"terror", BLOW_EFFECT_TERRIFY, {}, 0},
        {"paralysis", BLOW_EFFECT_PARALYZE, {}, 0},
        {"a slicing blow", BLOW_EFFECT_VORPAL, {}, 0},
        {"a theft of gold", BLOW_EFFECT_EAT_GOLD, {}, 0},
        {"a theft of items", BLOW_EFFECT_EAT_ITEM, {}, 0},
        {"an eating of food", BLOW_EFFECT_EAT_FOOD, {}, 0},
        {"an absorbing of light", BLOW_EFFECT_EAT_LITE, {}, 0},
    };
    Scene scene;
    for (const auto& [what, effect, defender, taken] : cases) {
        SCOPED_TRACE(what);
        stage_fight(scene, scene.add_race(brute({blow_of(effect, 10, 1)})), scene.add_race(ox(defender)));
        // The references follow the two monsters by identity, as a thief whose theft succeeds may
        // leave its grid during the loop.
        const MonsterRef striker{attacker()};
        const MonsterRef struck{victim()};
        Scene::reseed();
        // Where damage is expected, the loop ends with the first blow that does any. Where none
        // is, all ten attacks may run, and their total has to be 0.
        for (int i = 0; i < 10 && struck->hp == struck->maxhp && striker.exists(); ++i) {
            monst_attack_monst(striker.index(), struck.index());
        }
        EXPECT_EQ(struck->maxhp - struck->hp, taken) << "the harm that the first blow to land did";
    }
}

TEST(Infighting, EachBlowDoesWhatItsEffectAndMethodSay) {
    const struct {
        std::string_view what;
        // One-sided dice place the shattering blows exactly on either side of the limit: 8 is
        // enough for an earthquake and 7 is not.
        monster_blow blow;
        bool (*happened)();
        bool expected;
    } cases[] = {
        {"a lie wakes the victim", blow_of(BLOW_EFFECT_NONE, 1, 1, BLOW_METHOD_LIE),
         [] { return victim().csleep == 0; }, true},
        {"a bare hit does not", blow_of(BLOW_EFFECT_NONE), [] { return victim().csleep == 0; }, false},
        {"a paralysing blow of an attacker of level 90 puts one of level 80 to sleep",
         blow_of(BLOW_EFFECT_PARALYZE), [] { return victim().csleep > 0; }, true},
        {"a shattering blow of 8d1 shakes the earth", blow_of(BLOW_EFFECT_SHATTER, 8, 1), earth_shook, true},
        {"one of 7d1 does not", blow_of(BLOW_EFFECT_SHATTER, 7, 1), earth_shook, false},
    };
    Scene scene;
    for (const auto& [what, blow, happened, expected] : cases) {
        SCOPED_TRACE(what);
        stage_fight(scene, scene.add_race(brute({blow})),
                    scene.add_race(ox({.level = 80, .flags3 = MON_F3_NO_FEAR})));
        // Starts from the opposite of what the row looks for: awake for the paralysing blow, which
        // should bring sleep, and asleep for the others, so that a lie can be seen to wake the
        // victim.
        victim().csleep = blow.effect == BLOW_EFFECT_PARALYZE ? 0 : 100;
        floor_before = count_floor();
        Scene::reseed();
        if (blow.effect == BLOW_EFFECT_PARALYZE) {
            // Each blow that lands puts it to sleep: one of power 3 would leave it awake 86 times in 90.
            int slept = 0;
            for (int i = 0; i < 10; ++i) {
                // Wakes the victim before each blow, so that every blow is judged by itself and an
                // earlier sleep is not counted twice.
                victim().csleep = 0;
                monst_attack_monst(1, 2);
                slept += happened();
            }
            // Leaves room for two misses in ten, since even a strong blow misses one time in
            // twenty.
            EXPECT_GE(slept, 8) << "the paralysing blows of 10 that put the victim to sleep";
            continue;
        }
        // Ends as soon as the event is seen. For the rows that expect nothing, all twenty attacks
        // run and must stay without it.
        for (int i = 0; i < 20 && !happened(); ++i) monst_attack_monst(1, 2);
        EXPECT_EQ(happened(), expected);
    }
}

// "You hear noise." when he sees neither.
TEST(Infighting, ThePlayerSeesABlowWhenHeSeesEitherMonster) {
    const struct {
        bool attacker_seen;
        bool victim_seen;
        std::string_view line;
    } cases[] = {
        {false, true, "It hits the Ox."},
        {true, false, "The Brute hits it."},
        {false, false, "You hear noise."},
    };
    Scene scene;
    for (const auto& [attacker_seen, victim_seen, line] : cases) {
        SCOPED_TRACE(std::string{attacker_seen ? "a seen" : "an unseen"} + " attacker and " +
                     (victim_seen ? "a seen" : "an unseen") + " victim");
        TestRace attacker_race = brute({blow_of(BLOW_EFFECT_NONE)});
        if (!attacker_seen) attacker_race.flags2 = MON_F2_INVISIBLE;
        stage_fight(scene, scene.add_race(attacker_race),
                    scene.add_race(ox({.flags2 = victim_seen ? 0u : MON_F2_INVISIBLE})));
        // One attack is enough here, because a blow without an effect lands whatever the armour.
        monst_attack_monst(1, 2);
        EXPECT_THAT(scene.messages(), Contains(line));
    }
}

// Only the blows of a seen attacker are counted in its recall, and only a striking blow is seen to miss.
TEST(Infighting, ASeenStrikerIsSeenToMissAndItsBlowsAreRecalled) {
    const struct {
        std::string_view what;
        int method;
        bool attacker_seen;
        // Armour of 1000 is there to make misses plentiful: 3/4 of it is 750, far above what an
        // attacker of level 10 can roll.
        std::string_view miss;  // empty: no word of a miss
    } cases[] = {
        {"a seen hitter", BLOW_METHOD_HIT, true, "The Brute misses the Ox."},
        {"an unseen hitter", BLOW_METHOD_HIT, false, ""},
        {"a seen spitter", BLOW_METHOD_SPIT, true, ""},
    };
    Scene scene;
    for (const auto& [what, method, attacker_seen, miss] : cases) {
        SCOPED_TRACE(what);
        TestRace striker = brute({blow_of(BLOW_EFFECT_HURT, 1, 1, method)}, 10);
        if (!attacker_seen) striker.flags2 = MON_F2_INVISIBLE;
        const int race = scene.add_race(striker);
        stage_fight(scene, race, scene.add_race(ox({.ac = 1000})));
        Scene::reseed();
        for (int i = 0; i < 100; ++i) monst_attack_monst(1, 2);  // five in a hundred land
        const auto messages = scene.messages();
        // Looks for the word anywhere in a message, so that a miss told of an unnamed attacker
        // would be noticed as well as the expected line.
        EXPECT_EQ(std::ranges::count_if(
                      messages,
                      [](const std::string& line) { return line.find("misses") != std::string::npos; }) > 0,
                  !miss.empty())
            << "whether a miss was told";
        if (!miss.empty()) {
            EXPECT_THAT(messages, Contains(miss));
        }
        // The race is new in each row, so its counter starts at 0 and any count comes from these
        // attacks. The blow is the attacker's first, hence index 0.
        EXPECT_EQ(r_info[race].r_blows[0] > 0, attacker_seen) << "whether its blows were counted";
    }
}

TEST(Infighting, DirectDamageKillsNeitherAUniqueNorAQuestMonster) {
    const struct {
        std::string_view what;
        u32b flags1;
        bool dies;
    } cases[] = {
        {"an ordinary monster", 0, true},
        {"a unique", MON_F1_UNIQUE, false},
        {"a quest monster", MON_F1_QUESTOR, false},
    };
    Scene scene;
    for (const auto& [what, flags1, dies] : cases) {
        SCOPED_TRACE(what);
        const MonsterRef victim{scene.add_monster(VICTIM, {.name = "Ox", .flags1 = flags1})};
        // 1000 is far more than the monster has, so what survives does so by rule and not by its
        // hit points.
        EXPECT_EQ(mon_take_hit_mon(victim.index(), false, 1000).died, dies);
        if (!dies) {
            EXPECT_EQ(victim->hp, 1) << "the hit points left";
            // A survivor has to be cleared away to free the grid for the next row; the ordinary
            // monster is gone already.
            delete_monster_idx(victim.index());
        }
    }
}

// Fear comes at 10% of the hit points or less, or from a wound that the next would make mortal.
TEST(Infighting, DirectDamageFrightensTheGravelyWoundedAndEndsAFearThatPainOutweighs) {
    const struct {
        std::string_view what;
        int hp_left;
        u32b flags3;
        double frightened;  // the share of wounds that frighten
        // Leaving 10 of 100 hit points frightens without fail, for 21 to 30 turns. Leaving nothing
        // frightens in 8 wounds of 10, and for longer: 56 to 65 turns.
        int shortest;       // the fear that they bring
        int longest;
    } cases[] = {
        {"a wound that leaves a tenth", 10, 0, 1.0, 21, 30},
        {"a wound that leaves nothing", 0, 0, 0.8, 56, 65},
        {"a wound that leaves a fearless monster nothing", 0, MON_F3_NO_FEAR, 0.0, 0, 0},
    };
    Scene scene;
    for (const auto& [what, hp_left, flags3, frightened, shortest, longest] : cases) {
        SCOPED_TRACE(what);
        const int race = scene.add_race({.name = "Ox", .flags3 = flags3});
        Scene::reseed();
        const int WOUNDS = trials_to_tell(0.8, 0.9);
        int afraid = 0;
        for (int i = 0; i < WOUNDS; ++i) {
            monster_type& ox = scene.add_monster(VICTIM, race);
            ox.csleep = 50;
            // The monster has 100 hit points, so the wounds are of 90 and 100. The second brings
            // it to exactly 0, which is not yet death: it is still there to be examined and
            // removed below.
            mon_take_hit_mon(monster_index(ox), false, 100 - hp_left);
            EXPECT_EQ(ox.csleep, 0) << "a wounded monster should wake";
            if (ox.monfear) {
                ++afraid;
                EXPECT_THAT(int{ox.monfear}, AllOf(Ge(shortest), Le(longest))) << "the turns of fear";
            }
            // Each wound needs a monster that is unhurt and unafraid, so this one makes way for a
            // new one on the same grid.
            delete_monster_idx(monster_index(ox));
        }
        EXPECT_TRUE(share_near("wounds that frightened", afraid, WOUNDS, frightened));
    }

    // A wound of 1000 ends a fear of 10 turns, unless 1d1000 falls below 10.
    monster_type& ox = scene.add_monster(VICTIM, {.name = "Ox", .hit_points = 30000});
    // With 30000 hit points, the wound of 1000 leaves 29000: neither a tenth nor close to mortal.
    // It can therefore bring no fear of its own to hide the end of the old one.
    ox.monfear = 10;
    Scene::reseed();
    mon_take_hit_mon(monster_index(ox), false, 1000);
    EXPECT_EQ(ox.monfear, 0) << "the fear left after a wound of 1000";
}

TEST(Infighting, BlowsDoThriceTheirDiceLessTheArmour) {
    Scene scene;
    scene.add_monster({5, 30}, brute({blow_of(BLOW_EFFECT_HURT, 10, 1, BLOW_METHOD_TOUCH)}));
    const monster_type& victim = scene.add_monster({5, 31}, {.ac = 100});
    // 100 is the victim's full strength, so the loop ends at the first hit and the loss is that of
    // one blow.
    for (int i = 0; i < 20 && victim.hp == 100; ++i) monst_attack_monst(1, 2);
    // Of the 30 that 10d1 tripled makes, armour of 100 takes 12 and lets 18 through.
    EXPECT_EQ(victim.hp, 100 - 18);
}

TEST(Infighting, TheFightEndsWithEitherMonster) {
    Scene scene;
    const TestRace blazing{.level = 90, .flags2 = MON_F2_AURA_FIRE | MON_F2_AURA_ELEC};
    const MonsterRef attacker{scene.add_monster(
        {5, 30}, brute(std::vector(4, blow_of(BLOW_EFFECT_HURT, 1, 1, BLOW_METHOD_TOUCH))))};
    // With no hit points left, the victim dies of the first blow that lands. The remaining blows
    // then have nobody to strike, and the two auras must not burn the attacker after the death.
    scene.add_monster({5, 31}, blazing).hp = 0;

    monst_attack_monst(1, 2);
    EXPECT_EQ(m_cnt, 1);
    EXPECT_EQ(attacker->hp, attacker->maxhp);

    // Now it is the attacker that dies at the first harm, which is the fire in answer to its first
    // landed blow. The survivor loses 3, one blow of 1d1 tripled, so the blows left over are not
    // struck.
    attacker->hp = 0;
    const monster_type& survivor = scene.add_monster({5, 31}, blazing);
    monst_attack_monst(1, monster_index(survivor));
    EXPECT_FALSE(attacker.exists());
    EXPECT_EQ(survivor.hp, 100 - 3);
    // The lightning comes after the fire, when the attacker is dead already, so its message must
    // be missing. The messages were not emptied in between, so this covers the first fight as
    // well.
    EXPECT_THAT(scene.messages(), Each(Not(HasSubstr("zapped"))));
    EXPECT_EQ(m_cnt, 1);
}

TEST(Infighting, AVictimThatTheEarthquakeTookIsNotStruckAsWell) {
    Scene scene;
    // Four shattering blows in one attack, each strong enough for an earthquake: the quake of one
    // blow may move or remove the victim before the next is struck.
    const int shatterer =
        scene.add_race(brute(std::vector(4, blow_of(BLOW_EFFECT_SHATTER, 8, 1, BLOW_METHOD_TOUCH))));
    const int burning = scene.add_race({.hit_points = 1000, .flags2 = MON_F2_AURA_FIRE});
    // Where the ground breaks is random, so the fight is repeated on a fresh level to meet
    // different outcomes, with the player in the far corner.
    for (int round = 0; round < 30; ++round) {
        std::vector<std::string> rows(20, std::string(60, '.'));
        rows[1][1] = '@';
        scene.draw(rows);
        scene.add_monster({10, 40}, shatterer);
        scene.add_monster({10, 41}, burning);
        monst_attack_monst(1, 2);

        // A slot whose race is 0 is free. The count must be the attacker alone or both, so a
        // victim that died in the quake is taken off once and not a second time by a later blow.
        EXPECT_EQ(m_cnt, 1 + (m_list[2].r_idx != 0));
        // Slot 0 belongs to no monster. A blow or an aura aimed at a grid that the quake had
        // emptied would show as a change in its hit points.
        EXPECT_EQ(m_list[0].hp, 0);
    }
}
}  // namespace
}  // namespace tolvern
