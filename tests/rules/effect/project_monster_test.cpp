/*
 * Checks what a projection does to the monster it strikes: the damage, the conditions, the
 * messages, what is learned of its race, the anger of pets, changes of form and deaths. A test
 * sets up a Scene, puts a monster in it, sends a blow through project(), mostly by way of
 * strike(), and then reads the monster list, the cave and the messages. That state is global, so
 * the loops remove, restore or redraw a monster before the next case. Chances are counted over
 * many strikes after a reseed and judged by share_near(), with the number of strikes mostly taken
 * from trials_to_tell(), which is given the expected share and a wrong one to tell it from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/format.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/effect/project.hpp"
#include "rules/monster/pool.hpp"
#include "rules/player/requests.hpp"
#include "support/keyword_names.hpp"
#include "support/projection_names.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Not;

// Strikes one grid with a radius of 0, so that the blow lands there at its full strength.
// PROJECT_JUMP lets it reach a monster that has another standing between it and the player, as the
// lich in the last test does. The player is the source unless an index into the monster list is
// given.
bool strike(Grid grid, projection_type type, int dam, int who = SOURCE_PLAYER, bool pet_attack = false) {
    return project(who, pet_attack, 0, grid.y, grid.x, dam, type, PROJECT_JUMP | PROJECT_KILL | PROJECT_HIDE,
                   false);
}

// A fresh monster meets each case with 1000 hit points and a blow of 90, and three things are
// compared: the hit points lost, the flags3 now known of its race, and the first message.
TEST(ProjectionOnMonsters, ResistancesAndWeaknessesScaleTheDamageAndAreLearned) {
    struct Case {
        projection_type type;
        u32b flags3;
        u32b flags4;
        // Exact shares of the blow: a third is 30, a half 45, one and a half 135, double 180. Cold
        // on a monster both immune and hurt gives 45, since a third raised by half is a half, and
        // the note is then that of the weakness.
        int damage;  // of 90
        // What follows the monster's name in the message. An empty note demands that nothing was
        // said.
        std::string note;
        // When false, the race must show none of its flags3 afterwards. It makes no difference in
        // a case whose flags3 is 0, and what is learned of flags4 is not compared.
        bool learned = true;
        // The water spirit has no flags at all and still takes a ninth, 10 of 90, where a plain
        // beast would not: this rule goes by the name of the race.
        std::string_view name = "Test beast";
    };
    const Case cases[] = {
        {PT_ACID, MON_F3_IM_ACID, 0, 30, "resists."},
        {PT_FIRE, MON_F3_HURT_FIRE, 0, 135, "screams in agony!"},
        {PT_COLD, MON_F3_IM_COLD | MON_F3_HURT_COLD, 0, 45, "screams in agony!"},
        {PT_WATER, 0, MON_F4_BR_WATE, 30, "resists."},
        {PT_LITE, MON_F3_HURT_LITE, 0, 180, "cringes from the light!"},
        {PT_LITE_WEAK, MON_F3_HURT_LITE, 0, 90, "cringes from the light!"},
        {PT_LITE_WEAK, 0, 0, 0, ""},
        {PT_DARK, MON_F3_ORC, 0, 45, "resists.", false},
        {PT_DARK, MON_F3_HURT_LITE, 0, 45, "resists.", false},
        {PT_WATER, 0, 0, 10, "is barely affected.", false, "Water spirit"},
        {PT_SOUND, 0, 0, 90, "is dazed."},
        {PT_SOUND, 0, MON_F4_BR_SOUN, 30, "resists."},
        {PT_CONFUSION, MON_F3_NO_CONF, 0, 45, "resists somewhat.", false},
        {PT_CHAOS, MON_F3_RES_CHAO, 0, 30, "looks confused."},
        {PT_INERTIA, 0, 0, 90, "starts moving slower."},
        {PT_NETHER, MON_F3_UNDEAD, 0, 0, "is immune."},
        {PT_NETHER, MON_F3_EVIL, 0, 45, "resists somewhat."},
        {PT_ROCKET, 0, MON_F4_BR_SHAR, 45, "resists somewhat."},
        {PT_HOLY, MON_F3_EVIL, 0, 180, "is hit hard."},
        {PT_HELLFIRE, MON_F3_DEMON, 0, 30, "resists."},
        {PT_DISINTEGRATE, MON_F3_HURT_ROCK, 0, 180, "loses some skin!"},
        {PT_DRAIN_LIFE, MON_F3_NONLIVING, 0, 0, "is unaffected!"},
        {PT_DEATH_RAY, MON_F3_UNDEAD, 0, 0, "is immune."},
        {PT_DISPEL_ANIMALS, MON_F3_ANIMAL, 0, 90, "shudders."},
        {PT_DISPEL_LIVING, MON_F3_UNDEAD, 0, 0, "", false},
        {PT_DISPEL_LIVING, MON_F3_NONLIVING, 0, 0, "", false},
        {PT_CONFUSE, MON_F3_NO_CONF, 0, 0, "is unaffected!"},
        {PT_TURN_EVIL, MON_F3_EVIL, 0, 0, "flees in terror!"},
        {PT_CHARM_ANIMAL, MON_F3_ANIMAL, 0, 0, "is tamed!", false},
        {PT_TELEPORT_UNDEAD, MON_F3_UNDEAD, 0, 0, "disappears!"},
        {PT_PLASMA, MON_F3_RES_PLAS, 0, 30, "resists."},
        {PT_SHARDS, 0, MON_F4_BR_SHAR, 30, "resists."},
        {PT_TIME, 0, MON_F4_BR_TIME, 30, "resists."},
        {PT_INERTIA, 0, MON_F4_BR_INER, 30, "resists."},
        {PT_ICE, MON_F3_IM_COLD, 0, 30, "is dazed."},
        {PT_NUKE, MON_F3_IM_POIS, 0, 30, "resists."},
        {PT_HOLY, MON_F3_GOOD, 0, 30, "resists."},
        {PT_LITE, 0, MON_F4_BR_LITE, 30, "resists."},
        {PT_SLOW, MON_F3_NO_SLEEP, 0, 0, "is unaffected!", false},
        {PT_SLEEP, MON_F3_NO_SLEEP, 0, 0, "is unaffected!"},
        {PT_STUN, MON_F3_NO_STUN, 0, 0, "is unaffected!", false},
        {PT_TURN_MONSTERS, MON_F3_NO_FEAR, 0, 0, "is unaffected!"},
        {PT_CONTROL_UNDEAD, 0, 0, 0, "is unaffected!"},
        {PT_CHARM_ANIMAL, 0, 0, 0, "is unaffected!"},
        {PT_NEXUS, MON_F3_RES_NEXU, 0, 30, "resists."},
        {PT_GRAVITY, 0, MON_F4_BR_GRAV, 30, "resists."},
        {PT_WATER, MON_F3_RES_WATE, 0, 30, "resists."},
        {PT_HELLFIRE, MON_F3_GOOD, 0, 180, "is hit hard."},
        {PT_TURN_UNDEAD, 0, 0, 0, "", false},
        {PT_TELEPORT_EVIL, 0, 0, 0, "", false},
        {PT_DISPEL_DEMONS, 0, 0, 0, "", false},
    };
    Scene scene;
    // The messages are compared whole below, so the option that shows damage is turned off.
    show_damage = false;
    const Grid grid{py, px + 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // With 1000 hit points nothing here dies, as the hardest blow takes 180.
        monster_type& monster = scene.add_monster(
            grid, {.name = c.name, .hit_points = 1000, .flags3 = c.flags3, .flags4 = c.flags4});
        // Drops what was said before the blow, so that the front of the next list belongs to the
        // strike.
        scene.messages();
        strike(grid, c.type, 90);

        EXPECT_EQ(1000 - monster.hp, c.damage);
        // The whole set is compared, so a flag learned beyond those of the case fails as well as
        // one missed.
        EXPECT_EQ(RaceFlags3{race_of(monster).r_flags3}, RaceFlags3{c.learned ? c.flags3 : 0});
        const auto said = scene.messages();
        EXPECT_EQ(said.empty() ? "" : said.front(),
                  c.note.empty() ? "" : "The " + std::string(c.name) + " " + c.note);
        // Deleted by its index and not by the grid, since a case such as teleporting the undead
        // has sent the monster elsewhere. The grid must be free again for the next one.
        delete_monster_idx(monster_index(monster));
    }
}

TEST(ProjectionOnMonsters, AMonsterDiesOnlyBelowZeroWithTheWordsOfWhatKilledIt) {
    Scene scene{"####", "#@a#", "####"};
    // A MonsterRef can still be asked whether its monster exists after the second strike has
    // killed it, where a plain reference could not.
    const MonsterRef monster{
        scene.add_monster(scene.at('a'), {.hit_points = 30, .flags3 = MON_F3_HURT_FIRE})};
    // Fire does half as much again to a monster hurt by it: 20 becomes 30, exactly what it has. It
    // is left alive at 0 hit points, the last value that does not kill.
    strike(scene.at('a'), PT_FIRE, 20);
    // An assertion and not an expectation, because the next line reads through the reference.
    ASSERT_TRUE(monster.exists());
    EXPECT_EQ(monster->hp, 0);
    EXPECT_THAT(scene.messages(), Not(Contains("The Test beast collapses into a pile of ash.")))
        << "the words of death for a monster left at 0 hit points";
    // A single point takes it from 0 to below zero, and now the words for a death by fire are due.
    strike(scene.at('a'), PT_FIRE, 1);
    EXPECT_FALSE(monster.exists());
    EXPECT_THAT(scene.messages(), Contains("The Test beast collapses into a pile of ash."));
}

// The strengths used here are far beyond what a monster of level 1 can save against, so the
// numbers checked are those of the conditions themselves and not of luck.
TEST(ProjectionOnMonsters, SleepHoldsAndConditionsAreCapped) {
    Scene scene{"####", "#@a#", "####"};
    monster_type& monster = scene.add_monster(scene.at('a'));
    strike(scene.at('a'), PT_SLEEP, 50);
    EXPECT_EQ(monster.csleep, 500);

    // A strength of 1000 would carry the three conditions well past 200 if nothing held them
    // there.
    for (const projection_type type : {PT_STUN, PT_CONFUSE, PT_TURN_MONSTERS})
        strike(scene.at('a'), type, 1000);
    EXPECT_THAT((std::vector<int>{monster.stunned, monster.confused, monster.monfear}),
                ElementsAre(200, 200, 200));
    // The sleep of 500 set above is gone once the other conditions have struck, and none of these
    // strikes cost a hit point.
    EXPECT_EQ(monster.csleep, 0);
    EXPECT_EQ(monster.hp, monster.maxhp);

    // Any step of 8 or more gets from 110 to 150 by the fifth strike, so the sixth shows that the
    // speed stops there.
    for (int haste = 0; haste < 6; ++haste) strike(scene.at('a'), PT_SPEED, 1);
    EXPECT_EQ(monster.mspeed, 150) << "hastened from 110 six times";

    // Started close to the lower bound: with any step of 5 or more the second strike reaches 60,
    // and the third must leave it there.
    monster.mspeed = 70;
    for (int slowing = 0; slowing < 3; ++slowing) strike(scene.at('a'), PT_SLOW, 100);
    EXPECT_EQ(monster.mspeed, 60) << "slowed from 70 three times";
}

// A monster of level 90 draws 0..99 against a power of 1, and so shrugs off nearly every spell that
// would confuse, hold or frighten it.
TEST(ProjectionOnMonsters, AMonsterWellAboveThePowerShrugsOffWhatWouldHoldIt) {
    constexpr int STRIKES = 20;
    Scene scene{"####", "#@a#", "####"};
    show_damage = false;
    monster_type& monster = scene.add_monster(scene.at('a'), {.level = 90});
    for (const projection_type type : {PT_CONFUSE, PT_SLEEP, PT_STASIS, PT_TURN_MONSTERS}) {
        // Begun anew for each type, so that its count does not hang on how many draws the types
        // before it made.
        Scene::reseed();
        int shrugged = 0;
        for (int strikes = 0; strikes < STRIKES; ++strikes) {
            // Conditions left by a strike that got through would change how the next one is met,
            // so each strike finds the monster awake and clear of them.
            monster.confused = monster.monfear = 0;
            monster.csleep = 0;
            scene.messages();
            strike(scene.at('a'), type, 1);
            // The message must be the sole one since the list was last read. The comparison gives
            // a bool, which adds 1 or 0.
            shrugged += scene.messages() == std::vector<std::string>{"The Test beast is unaffected!"};
        }
        // Draws of 0 and 1 out of 100 do not beat a power of 1, so about 0.4 of the 20 strikes get
        // through on average. Three are allowed for bad luck.
        EXPECT_GE(shrugged, STRIKES - 3) << "strikes of " << STRIKES << " of " << type
                                         << " at a power of 1 shrugged off by a monster of level 90";
    }
}

// What another monster sends wakes the monster it strikes, even when it does no harm.
TEST(ProjectionOnMonsters, AMonsterStruckByAnotherWakes) {
    Scene scene{"#####", "#@ab#", "#####"};
    monster_type& sleeper = scene.add_monster(scene.at('a'));
    const int caster = monster_index(scene.add_monster(scene.at('b')));
    // The missile hurts; the weak light does nothing to a monster that light does not harm, which
    // leaves the waking as its one effect.
    for (const projection_type type : {PT_MISSILE, PT_LITE_WEAK}) {
        sleeper.csleep = 100;
        // Sent without PROJECT_JUMP, and so from the caster's own grid to its neighbour's. The
        // sleep is set again before each type, since the one before has ended it.
        project(caster, false, 0, sleeper.fy, sleeper.fx, 1, type, PROJECT_STOP | PROJECT_KILL, false);
        EXPECT_EQ(sleeper.csleep, 0) << "a sleeping monster struck by another's " << type;
    }
}

// Sound dazes for 11 to 25 turns at the centre; a monster dazed already gets half of that more.
TEST(ProjectionOnMonsters, ADazeGrowsByHalfAndSparesWhatBreathesItsCause) {
    Scene scene{"#####", "#@ab#", "#####"};
    // The ten strikes and their damage add up on one monster, so it has hit points to spare.
    monster_type& monster = scene.add_monster(scene.at('a'), {.hit_points = 1000});
    scene.reseed();
    for (int strikes = 0; strikes < 10; ++strikes) {
        // The smallest daze that still counts as dazed already, which puts the strike on the path
        // that adds half.
        monster.stunned = 1;
        strike(scene.at('a'), PT_SOUND, 1);
        // Half of 11 is 5 and half of 25 is 12, both rounded down. The 1 it started with is taken
        // off first.
        EXPECT_THAT(monster.stunned - 1, AllOf(Ge(5), Le(12))) << "more daze on a dazed monster";
    }

    monster_type& breather = scene.add_monster(scene.at('b'), {.hit_points = 1000, .flags4 = MON_F4_BR_CONF});
    strike(scene.at('b'), PT_CONFUSION, 1);
    EXPECT_EQ(breather.confused, 0) << "a breather of confusion confused";
}

// With room a blow of 20 throws the monster two grids, from column 2 to column 4, and costs 20.
// Thrown one grid it loses 26, and with nowhere to go 30. A wall next to it does not stop the
// throw when the grid beyond is free. A breather of force stays put and takes a third, 20 / 3 = 6.
TEST(ProjectionOnMonsters, ForceThrowsAMonsterAsFarAsThereIsRoom) {
    struct Case {
        std::string row;
        // Where the monster must be found afterwards, counted along the row from 0. It stands in
        // column 2 before the blow.
        int column;
        int damage;
        u32b flags4 = 0;
    };
    Scene scene;
    // The first element names its type, and the bare braces after it are read as the same type.
    for (const Case& c : {Case{"#@a..#", 4, 20},
                          {"#@a#.#", 4, 20},
                          {"#@a.;#", 3, 26},
                          {"#@a###", 2, 30},
                          {"#@a..#", 2, 6, MON_F4_BR_WALL}}) {
        SCOPED_TRACE(testing::Message() << c.row << (c.flags4 ? " breathing force" : ""));
        scene.draw({"######", c.row, "######"});
        const monster_type& monster = scene.add_monster(scene.at('a'), {.flags4 = c.flags4});
        strike(scene.at('a'), PT_FORCE, 20);
        // Looked up through the cave, so the index must have moved along with the monster. The
        // drawn row is the middle one of three, hence y of 1.
        EXPECT_EQ(cave[1][c.column].m_idx, monster_index(monster));
        EXPECT_EQ(100 - monster.hp, c.damage);
    }
}

// Force throws a monster straight away from the player: along a row or a column when it stands less
// than half a step off it, else along a diagonal.
TEST(ProjectionOnMonsters, ForceThrowsAMonsterAlongTheLineFromThePlayer) {
    // An offset of {1, 3} is one row down and three columns across; 1 is less than half of 3, so
    // the throw runs along the row to {1, 5}. At {2, 3} the 2 is more than half of 3, and the
    // throw goes diagonally to {4, 5}.
    const struct {
        Grid offset;  // from the player
        // Also counted from the player, and two grids beyond the offset in the direction of the
        // throw.
        Grid landing;
    } cases[] = {
        {{2, 0}, {4, 0}}, {{2, 2}, {4, 4}}, {{1, 3}, {1, 5}},     {{3, 1}, {5, 1}},
        {{2, 3}, {4, 5}}, {{3, 2}, {5, 4}}, {{-1, -3}, {-1, -5}},
    };
    Scene scene;
    for (const auto& [offset, landing] : cases) {
        const Grid grid = player_grid() + offset;
        // The index is kept, since the grid no longer leads to the monster once it has been
        // thrown.
        const int m_idx = monster_index(scene.add_monster(grid, {.hit_points = 1000}));
        // A blow of 1 throws it two grids just as the 20 of the test above does, so the distance
        // does not come from the damage.
        strike(grid, PT_FORCE, 1);
        EXPECT_EQ(grid_of(m_list[m_idx]), player_grid() + landing)
            << "a monster at " << testing::PrintToString(offset) << " from the player";
        delete_monster_idx(m_idx);
    }
}

TEST(ProjectionOnMonsters, NexusGravityAndTeleportationMoveWhatDoesNotResist) {
    // A sure or a never shows a slip at once, and so does a level of 100, which resists but for a roll of
    // 100; a third is told from a quarter.
    constexpr int SURE = 45;
    const struct {
        projection_type type;
        u32b flags3;
        int level;
        // A level of 100 that resists gives way at one roll in a hundred, hence 0.01, or 0.45 of a
        // monster expected in 45 strikes.
        double share;  // of the strikes that move the monster
        int strikes;
    } cases[] = {
        {PT_NEXUS, 0, 1, 1 / 3.0, trials_to_tell(1 / 3.0, 0.25)},
        {PT_NEXUS, MON_F3_RES_TELE, 1, 0, SURE},
        {PT_GRAVITY, 0, 1, 1, SURE},
        {PT_GRAVITY, MON_F3_RES_TELE, 100, 0.01, SURE},
        {PT_TELEPORT_AWAY, 0, 1, 1, SURE},
        {PT_TELEPORT_AWAY, MON_F3_RES_TELE, 100, 0.01, SURE},
    };
    Scene scene;
    const Grid grid{py, px + 2};
    for (const auto& [type, flags3, level, share, STRIKES] : cases) {
        scene.reseed();
        // The 1000 hit points outlast a blow of 100, so a monster missing from its grid has been
        // moved and not killed. The race is made once and shared by the strikes of the case.
        const int race = scene.add_race({.level = level, .hit_points = 1000, .flags3 = flags3});
        int moved = 0;
        for (int strikes = 0; strikes < STRIKES; ++strikes) {
            const int m_idx = monster_index(scene.add_monster(grid, race));
            strike(grid, type, 100);
            // Compared by index, so that an empty grid and one holding another monster both count
            // as moved.
            if (cave_at(grid).m_idx != m_idx) ++moved;
            delete_monster_idx(m_idx);
        }
        EXPECT_TRUE(
            share_near(format("strikes of %s at a monster of level %d%s that moved it", projection_name(type),
                              level, flags3 ? " that resists teleportation" : ""),
                       moved, STRIKES, share));
    }
}

// With a power of 10, a monster of level 1 draws 0..10 and never beats it.
TEST(ProjectionOnMonsters, AMonsterSavesOnlyByDrawingAboveThePower) {
    Scene scene;
    const Grid grid{py, px + 2};
    scene.reseed();
    int slept = 0;
    // If a draw equal to the power also saved, one strike in 11 would fail, and 60 in a row would
    // all succeed about three times in a thousand. That is what makes 60 enough.
    for (int strikes = 0; strikes < 60; ++strikes) {
        const int m_idx = monster_index(scene.add_monster(grid));
        strike(grid, PT_SLEEP, 10);
        // A sleep that takes hold sets exactly 500, and the monster is new for each strike, so
        // nothing is left over from the last one.
        if (m_list[m_idx].csleep == 500) ++slept;
        delete_monster_idx(m_idx);
    }
    EXPECT_EQ(slept, 60) << "monsters of level 1 put to sleep with a power of 10";
}

TEST(ProjectionOnMonsters, NoUniqueIsBefriended) {
    Scene scene;
    const Grid grid{py, px + 2};
    // The monster is both undead and an animal, because control of the undead and the charm for
    // animals leave other kinds unaffected. With a power of 1000 no save explains a refusal
    // either, and being unique is the reason left.
    for (const projection_type type : {PT_CHARM, PT_CONTROL_UNDEAD, PT_CHARM_ANIMAL}) {
        const int m_idx = monster_index(
            scene.add_monster(grid, {.flags1 = MON_F1_UNIQUE, .flags3 = MON_F3_UNDEAD | MON_F3_ANIMAL}));
        strike(grid, type, 1000);
        EXPECT_FALSE(is_pet(m_list[m_idx])) << type;
        delete_monster_idx(m_idx);
    }
}

// Domination at a power that nothing saves against takes any mind but a unique's or one that is never
// confused.
TEST(ProjectionOnMonsters, DominationNeverTakesAUniqueOrAMindThatIsNeverConfused) {
    // The ordinary monster is the control: it shows that the same blow does take a mind when
    // neither flag stands in the way.
    const struct {
        const char* row;
        u32b flags1;
        u32b flags3;
        bool taken;
    } cases[] = {
        {"an ordinary monster", 0, 0, true},
        {"a unique", MON_F1_UNIQUE, 0, false},
        {"a monster that is never confused", 0, MON_F3_NO_CONF, false},
    };
    Scene scene;
    const Grid grid{py, px + 2};
    for (const auto& [row, flags1, flags3, taken] : cases) {
        const int m_idx = monster_index(scene.add_monster(grid, {.flags1 = flags1, .flags3 = flags3}));
        strike(grid, PT_DOMINATION, 1000);
        EXPECT_EQ(is_pet(m_list[m_idx]), taken) << row;
        delete_monster_idx(m_idx);
    }
}

// A demon's nature stands against chaos one time in three; then it neither changes nor takes the full blow.
TEST(ProjectionOnMonsters, ADemonWithstandsChaosOneTimeInThree) {
    const int STRIKES = trials_to_tell(1 / 3.0, 0.25);  // a third told from a quarter
    Scene scene;
    const Grid grid{py, px + 2};
    // One demon takes all the strikes and must keep its form and its life through them, as the
    // loop goes on reading the same monster. At the full 30 a strike its hit points last for 1000
    // strikes.
    const monster_type& demon =
        scene.add_monster(grid, {.level = 95, .hit_points = 30000, .flags3 = MON_F3_DEMON});
    scene.reseed();
    int withstood = 0;
    for (int strikes = 0; strikes < STRIKES; ++strikes) {
        const int before = demon.hp;
        strike(grid, PT_CHAOS, 30);
        // A third of 30 is 10, which marks a blow withstood; the full blow is not counted.
        if (before - demon.hp == 10) ++withstood;
    }
    EXPECT_TRUE(share_near("strikes of chaos that a demon withstood", withstood, STRIKES, 1 / 3.0));
}

// A unique turns a death ray aside unless a draw of 1000 falls on its one number; then, as any monster,
// it withstands the ray when its level and 1d20 beat 1d(power): at level 1 against 1000, 10.5 in 1000.
TEST(ProjectionOnMonsters, ADeathRayAlmostNeverKillsAUnique) {
    // The level and 1d20 come to 2 up to 21, and a sum of k beats k - 1 of the thousand numbers.
    // The mean of 1 to 20 is 10.5.
    constexpr double withstands = 10.5 / 1000;
    const struct {
        const char* row;
        u32b flags1;
        // For the unique both draws must go against it: 0.9895 / 1000 is a little under one in a
        // thousand.
        double killing;  // of the strikes that dealt 200 a level
    } cases[] = {
        {"a monster of level 1 at a power of 1000", 0, 1 - withstands},
        {"a unique of level 1 at a power of 1000", MON_F1_UNIQUE, (1 - withstands) / 1000},
    };
    // Told from a ray that spares a unique only on its number, or spares every monster but on it.
    const int STRIKES = trials_to_tell(1 - withstands, (1 - withstands) / 1000);
    Scene scene;
    // The ray deals 200 for each level of the caster, so level 7 fixes a killing strike at 1400, a
    // number no other outcome here is mistaken for.
    scene.become(RACE_HUMAN, CLASS_MAGE, 7);
    const Grid grid{py, px + 2};
    for (const auto& c : cases) {
        // Hit points are not restored between strikes. 30000 pay for 21 killing strikes of 1400,
        // and the 22nd would end the monster, so a longer run needs a smaller caster level or more
        // hit points.
        const monster_type& monster = scene.add_monster(grid, {.hit_points = 30000, .flags1 = c.flags1});
        scene.reseed();
        int killing = 0;
        for (int strikes = 0; strikes < STRIKES; ++strikes) {
            const int before = monster.hp;
            strike(grid, PT_DEATH_RAY, 1000);
            if (before - monster.hp == 7 * 200) ++killing;
        }
        EXPECT_TRUE(share_near(c.row, killing, STRIKES, c.killing));
        delete_monster_idx(monster_index(monster));
    }
}

// Charm adds the caster's charisma to its power, less one: at a power of 10 a monster of level 10 saves by
// drawing 10..19 of 0..19, one time in two, but only 19 at the highest charisma.
TEST(ProjectionOnMonsters, CharismaAddsToThePowerOfACharm) {
    const struct {
        int charisma;
        // A share of 0.5 is a power of 9 against draws of 0..19: the 10 given, nothing from a
        // charisma of 3, less one. A share of 0.95 is a power of 18, so the highest charisma adds
        // 9.
        double befriended;
    } cases[] = {
        {3, 0.5},
        {18 + 220, 0.95},
    };
    // Told from a charm that forgot the one taken off, and so never failed at the highest charisma.
    const int STRIKES = trials_to_tell(0.95, 1.0);
    Scene scene;
    const Grid grid{py, px + 2};
    const int race = scene.add_race({.level = 10});
    for (const auto& [charisma, share] : cases) {
        // Setting the stat alone does not reach the charm's bonus: the update has to be requested
        // and carried out before the strikes.
        p_ptr->stat_cur[STAT_CHR] = p_ptr->stat_max[STAT_CHR] = static_cast<s16b>(charisma);
        p_ptr->update |= UPDATE_BONUSES;
        update_stuff();
        scene.reseed();
        int befriended = 0;
        for (int strikes = 0; strikes < STRIKES; ++strikes) {
            const int m_idx = monster_index(scene.add_monster(grid, race));
            strike(grid, PT_CHARM, 10);
            befriended += is_pet(m_list[m_idx]);
            // Clears the list with the new pet in it, so that the next monster can stand on the
            // same grid.
            wipe_m_list();
            scene.messages();
        }
        EXPECT_TRUE(share_near(
            format("monsters of level 10 charmed at a power of 10 with a charisma of %d", charisma),
            befriended, STRIKES, share));
    }
}

// A clone heals its original; a pet resents it one time in eight, and a pet's clone is a pet two times
// in three.
TEST(ProjectionOnMonsters, CloningHealsTheOriginalAndAPetsCloneIsMostlyAPet) {
    // One in eight told from one in six, so that one in five lies well beyond the bound; it needs more
    // than two in three from a half.
    const int STRIKES = trials_to_tell(1 / 8.0, 1 / 6.0);
    Scene scene;
    const Grid grid{py, px + 2};
    scene.reseed();
    const int race = scene.add_race({});
    int angered = 0;
    int pet_clones = 0;
    for (int strikes = 0; strikes < STRIKES; ++strikes) {
        monster_type& original = scene.add_monster(grid, race);
        original.smart |= SMART_PET;
        // Left at 1 hit point, so that the healing can be seen.
        original.hp = 1;
        strike(grid, PT_CLONE, 0);
        // The list is wiped after each strike, so the count is that of the original and one clone.
        // The lines below divide by this assumption and would miscount if no clone came.
        ASSERT_EQ(m_cnt, 2) << "no clone was made";
        EXPECT_EQ(original.hp, original.maxhp) << "the original was not healed";
        angered += !is_pet(original);
        for (monster_type& monster : live_monsters()) {
            // The clone is the one whose address is not the original's. It counts when the
            // original is still a pet, since the two in three is the chance for a pet's clone, and
            // the share below is therefore taken of STRIKES - angered.
            if (&monster != &original && is_pet(original)) pet_clones += is_pet(monster);
        }
        wipe_m_list();
    }
    EXPECT_TRUE(share_near("clonings that angered the pet", angered, STRIKES, 1 / 8.0));
    EXPECT_TRUE(
        share_near("clones of pets still pets that are pets", pet_clones, STRIKES - angered, 2 / 3.0));
}

// A unique withstands disintegration when a draw below its level and 10 beats one below twice the
// caster's level; then it takes a third.
TEST(ProjectionOnMonsters, AUniqueWithstandsDisintegrationByItsLevelAgainstTheCasters) {
    const struct {
        const char* row;
        int level;
        int caster_level;
        // Level 90 draws one of 100 numbers against 0 or 1: 99 beat the 0 and 98 the 1, of 200
        // pairs. Level 1 draws 0..10 against 0..99: 0 + 1 + ... + 10 = 55 of 1100 pairs, one in
        // twenty.
        double withstood;  // the chance that a draw of 0..level+9 beats one of 0..2*caster_level-1
    } cases[] = {
        {"a unique of level 90 against a caster of level 1", 90, 1, (99 + 98) / 200.0},
        {"a unique of level 1 against a caster of level 50", 1, 50, 55 / 1100.0},
    };
    // Told from eight in a hundred, so that a draw of the caster's level alone, not twice it, a tenth
    // against the twentieth, lies well beyond the bound.
    const int STRIKES = trials_to_tell(55 / 1100.0, 0.08);
    Scene scene;
    const Grid grid{py, px + 2};
    for (const auto& c : cases) {
        scene.become(RACE_HUMAN, CLASS_MAGE, c.caster_level);
        const monster_type& monster =
            scene.add_monster(grid, {.level = c.level, .hit_points = 30000, .flags1 = MON_F1_UNIQUE});
        scene.reseed();
        int withstood = 0;
        for (int strikes = 0; strikes < STRIKES; ++strikes) {
            monster_type& hurt = m_list[monster_index(monster)];
            // Healed before each blow, so the loss measured is that of one strike and the number
            // of strikes is not bounded by the hit points.
            hurt.hp = hurt.maxhp;
            strike(grid, PT_DISINTEGRATE, 90);
            // A third of 90. A strike that is not withstood takes another amount and is not
            // counted.
            if (hurt.maxhp - hurt.hp == 30) ++withstood;
        }
        EXPECT_TRUE(share_near(c.row, withstood, STRIKES, c.withstood));
        delete_monster_idx(monster_index(monster));
    }
}

// Radiation makes one monster in three that it does not kill give way to a change of form, which then
// fails only when its level wins a draw of 90; the change is either seen or shrugged off, whichever race
// the draw lands on.
TEST(ProjectionOnMonsters, RadiationSometimesChangesAMonstersForm) {
    // Told from a change made one time in two.
    const int STRIKES = trials_to_tell(89 / 270.0, 89 / 180.0);
    Scene scene{"####", "#@a#", "####"};
    // Leaves the two races made below for a change of form to draw from, so that a monster which
    // changed can be told by its race being the other one.
    scene.forget_shipped_races();
    const Grid grid = scene.at('a');
    const int first = scene.add_race({.hit_points = 1000});
    const int other = scene.add_race({.hit_points = 1000});
    scene.reseed();
    // Giving way covers a change and a refusal; the changes are also counted on their own, since
    // refusals alone could fill the share. The share is 1/3 of 89/90, because level 1 wins one
    // draw of 90.
    int changed = 0;
    int gave_way = 0;
    for (int strikes = 0; strikes < STRIKES; ++strikes) {
        scene.add_monster(grid, first);
        scene.messages();
        strike(grid, PT_NUKE, 1);
        // An index of 0 means that nobody stands there, and the next line would then read the
        // wrong entry.
        ASSERT_NE(cave_at(grid).m_idx, 0);
        const bool became_other = m_list[cave_at(grid).m_idx].r_idx == other;
        changed += became_other;
        gave_way += became_other || std::ranges::any_of(scene.messages(), [](const std::string& said) {
                        return said.ends_with(" is unaffected!");
                    });
        // Found through the grid, since a monster that changed form need not have kept its index.
        delete_monster_idx(cave_at(grid).m_idx);
    }
    EXPECT_TRUE(share_near("monsters of level 1 that gave way to radiation", gave_way, STRIKES, 89 / 270.0));
    EXPECT_GT(changed, 0) << "monsters changed by radiation, of " << STRIKES;
}

// A pet that another monster kills out of sight is mourned; one in sight is seen to die.
TEST(ProjectionOnMonsters, APetSlainOutOfSightIsMourned) {
    Scene scene{"#####", "#@ab#", "#####"};
    const int killer = monster_index(scene.add_monster(scene.at('b')));
    for (const bool unseen : {true, false}) {
        // Invisibility is the one difference between the two rounds; the pet, the killer and the
        // blow are the same.
        monster_type& pet = scene.add_monster(scene.at('a'), {.flags2 = unseen ? MON_F2_INVISIBLE : 0u});
        pet.smart |= SMART_PET;
        scene.refresh();
        scene.messages();
        // The blow of 500 is far more than the 100 hit points of the pet, and it comes from the
        // other monster and not from the player.
        strike(scene.at('a'), PT_MANA, 500, killer);
        ASSERT_EQ(cave_at(scene.at('a')).m_idx, 0);
        // Counted and not merely searched for, so mourning the same pet twice fails too.
        EXPECT_EQ(std::ranges::count(scene.messages(), "You feel sad for a moment."), unseen ? 1 : 0)
            << (unseen ? "an unseen pet" : "a pet in sight");
    }
}

TEST(ProjectionOnMonsters, APetResentsOnlyWhatCanHarmIt) {
    Scene scene{"#####", "#@ab#", "#####"};
    monster_type& pet = scene.add_monster(scene.at('a'));
    pet.smart |= SMART_PET;
    // The pet is neither evil nor hurt by light, so even the dispelling and the weak light cannot
    // harm it, and no strike of the player's in this list may anger it.
    for (const projection_type type :
         {PT_HEAL, PT_SPEED, PT_LITE_WEAK, PT_DARK_WEAK, PT_WIZARD_LOCK, PT_DISPEL_EVIL, PT_WALL_TO_MUD}) {
        strike(scene.at('a'), type, 1);
        EXPECT_TRUE(is_pet(pet)) << type;
    }
    // The same fire twice: sent by a monster it leaves the pet loyal, sent by the player it turns
    // the pet against him.
    strike(scene.at('a'), PT_FIRE, 1, monster_index(scene.add_monster(scene.at('b'))));
    EXPECT_TRUE(is_pet(pet)) << "angered by another monster's fire";
    strike(scene.at('a'), PT_FIRE, 1);
    EXPECT_FALSE(is_pet(pet));
    EXPECT_THAT(scene.messages(), Contains("Your Test beast gets angry!"));

    // The monster is hostile by now, and a charm of 100 is beyond any draw at level 1. It would be
    // won over but for the player's aggravation.
    p_ptr->aggravate = true;
    strike(scene.at('a'), PT_CHARM, 100);
    EXPECT_FALSE(is_pet(pet));
}

// A pet sent away by the spells that banish stays a pet, wherever it lands.
TEST(ProjectionOnMonsters, APetSentAwayStaysAPet) {
    Scene scene;
    const Grid grid{py, px + 2};
    for (const projection_type type : {PT_TELEPORT_AWAY, PT_TELEPORT_EVIL, PT_TELEPORT_UNDEAD}) {
        wipe_m_list();
        // Evil and undead at once, because the last two spells move nothing but their own kind.
        monster_type& pet = scene.add_monster(grid, {.flags3 = MON_F3_EVIL | MON_F3_UNDEAD});
        pet.smart |= SMART_PET;
        strike(grid, type, 50);
        // Shows that the spell worked; without it a pet that was never touched would pass the next
        // check.
        EXPECT_NE(grid_of(pet), grid) << type << ": the pet was not sent away";
        EXPECT_TRUE(is_pet(pet)) << type;
    }
}

// A pet resents what can harm its kind, and only that.
TEST(ProjectionOnMonsters, APetResentsWhatHarmsItsKind) {
    const struct {
        const char* row;
        projection_type type;
        u32b flags2;
        u32b flags3;
        // Most exemptions stand next to the same blow on a plain pet, which is angered. The
        // light-hater is the reverse: the test above shows that weak light leaves a plain pet
        // loyal.
        bool angered;
    } cases[] = {
        {"a light-hater in weak light", PT_LITE_WEAK, 0, MON_F3_HURT_LITE, true},
        {"a good pet in hellfire", PT_HELLFIRE, 0, MON_F3_GOOD, false},
        {"a pet in hellfire", PT_HELLFIRE, 0, 0, true},
        {"an empty mind blasted", PT_MIND_BLAST, MON_F2_EMPTY_MIND, 0, false},
        {"a pet's mind blasted", PT_MIND_BLAST, 0, 0, true},
        {"a pet that is never confused, dominated", PT_DOMINATION, 0, MON_F3_NO_CONF, false},
        {"a pet dominated", PT_DOMINATION, 0, 0, true},
    };
    Scene scene{"####", "#@a#", "####"};
    for (const auto& [row, type, flags2, flags3, angered] : cases) {
        monster_type& pet = scene.add_monster(scene.at('a'), {.flags2 = flags2, .flags3 = flags3});
        pet.smart |= SMART_PET;
        strike(scene.at('a'), type, 1);
        EXPECT_EQ(!is_pet(pet), angered) << row << " (" << type << ")";
        delete_monster_idx(monster_index(pet));
    }
}

TEST(ProjectionOnMonsters, APetEarnsHalfTheExperienceAndCannotKillAUnique) {
    Scene scene{"#######", "#@abcd#", "#######"};
    const int pet = monster_index(scene.add_monster(scene.at('a')));
    const MonsterRef prey{scene.add_monster(scene.at('b'), {.experience = 8})};
    const MonsterRef unique{scene.add_monster(scene.at('c'), {.flags1 = MON_F1_UNIQUE})};
    monster_type& fellow = scene.add_monster(scene.at('d'), {.experience = 8});
    fellow.smart |= SMART_PET;

    // The pet strikes its own grid as well, and must come out of that with all its 100 hit points.
    // The last argument marks the blows as a pet's attack.
    for (const char spot : {'a', 'b', 'c', 'd'}) strike(scene.at(spot), PT_MANA, 500, pet, true);
    EXPECT_EQ(m_list[pet].hp, 100);
    EXPECT_FALSE(prey.exists());
    ASSERT_TRUE(unique.exists()) << "a unique killed by another monster";
    // A blow of 500 against 100 hit points stops at 0, the lowest value at which a monster still
    // lives.
    EXPECT_EQ(unique->hp, 0);
    // The foe is worth 8, and half of that is 4. The fellow pet is worth 8 as well and must add
    // nothing, or the sum would be higher.
    EXPECT_EQ(p_ptr->exp, 4) << "for a foe and a fellow pet slain by a pet";
}

TEST(ProjectionOnMonsters, DeathExplosionsInTheMiddleOfABallKillNobodyTwice) {
    Scene scene{"###########", "#@.....abc#", "###########"};
    scene.add_monster(scene.at('a'), {.hit_points = 1, .flags2 = MON_F2_EXPLOSIVE});
    scene.add_monster(scene.at('b'), {.hit_points = 1});
    scene.add_monster(scene.at('c'), {.hit_points = 1, .flags2 = MON_F2_EXPLOSIVE});

    // The ball is centred on column 7, where 'a' stands, and its radius of 2 takes in the other
    // two but not the player in column 1. The explosions go off while the ball is still being
    // worked through, and each monster has a single hit point.
    project(SOURCE_PLAYER, false, 2, 1, 7, 100, PT_MANA, PROJECT_JUMP | PROJECT_KILL, false);
    EXPECT_EQ(m_cnt, 0);
    // One explosion for each of the two explosive monsters. A monster killed a second time would
    // add another.
    EXPECT_EQ(std::ranges::count(scene.messages(), "BOOM!"), 2);
}

TEST(Polymorph, NeverMakesAQuestMonsterAndSurvivesANewFormThatCannotBePlaced) {
    Scene scene{"####", "#@a#", "####"};
    scene.forget_shipped_races();
    const Grid grid = scene.at('a');
    // Quest monsters and one ordinary race are all that is added for a change to land on, so a
    // rule that let the questor through would soon show.
    const int questor = scene.add_race({.flags1 = MON_F1_QUESTOR});
    const int other = scene.add_race({});
    const int first = scene.add_monster(grid).r_idx;

    bool changed = false;
    for (int i = 0; i < 30; ++i) {
        strike(grid, PT_POLYMORPH, 100);
        ASSERT_NE(cave_at(grid).m_idx, 0);
        ASSERT_NE(m_list[cave_at(grid).m_idx].r_idx, questor);
        changed |= m_list[cave_at(grid).m_idx].r_idx == other;
    }
    // Without a change in 30 strikes the checks in the loop would have proved nothing.
    EXPECT_TRUE(changed);

    // Nothing can be placed on a glyph.
    cave_at(grid).feat = TERRAIN_GLYPH;
    // The old form goes and the new one cannot be put down, so the grid ends up empty. The strikes
    // after that fall on nobody and must do no harm.
    for (int i = 0; i < 30; ++i) strike(grid, PT_POLYMORPH, 100);
    // The living count and the counts kept for both races have to come back to 0 together, or the
    // races would go on claiming a monster that is gone.
    EXPECT_EQ(m_cnt + r_info[first].cur_num + r_info[other].cur_num, 0);
    // Entry 0 stands for no monster, and strikes on the emptied grid must not have written to it.
    EXPECT_EQ(m_list[0].hp, 0);
}

TEST(Polymorph, NeverChangesAMonsterInsideRubbleOrAWall) {
    Scene scene{"####", "#@a#", "####"};
    scene.forget_shipped_races();
    const Grid grid = scene.at('a');
    // Gives the monster a form to change into, so that staying as it is comes from the rubble and
    // not from a lack of races.
    scene.add_race({});
    const int first = scene.add_monster(grid).r_idx;
    cave_at(grid).feat = TERRAIN_RUBBLE;
    for (int i = 0; i < 30; ++i) strike(grid, PT_POLYMORPH, 100);
    ASSERT_NE(cave_at(grid).m_idx, 0)
        << "the monster in rubble was polymorphed into one that cannot stand there";
    EXPECT_EQ(m_list[cave_at(grid).m_idx].r_idx, first) << "a monster in rubble changed";
}

TEST(MindAttacks, DrainFeedsThePlayerAndACorruptedMindStrikesBack) {
    Scene scene{"#####", "#@ab#", "#####"};
    scene.become(RACE_HUMAN, CLASS_MINDCRAFTER, 30);
    scene.make_sturdy();
    const monster_type& plain = scene.add_monster(scene.at('a'));
    // Emptied first, so that any points found afterwards came out of the drained mind.
    p_ptr->csp = 0;
    strike(scene.at('a'), PT_PSYCHIC_DRAIN, 40);
    EXPECT_EQ(plain.hp, 60);
    EXPECT_GT(p_ptr->csp, 0);

    const monster_type& lich =
        scene.add_monster(scene.at('b'), {.level = 99, .hit_points = 1000, .flags3 = MON_F3_UNDEAD});
    scene.messages();
    // Both outcomes have to turn up in the 30 blasts for the sum below to test them; a level of 99
    // makes the backlash likely enough.
    for (int i = 0; i < 30; ++i) strike(scene.at('b'), PT_MIND_BLAST, 30);
    const auto backlashes =
        std::ranges::count(scene.messages(), "The Test beast's corrupted mind backlashes your attack!");
    EXPECT_GT(backlashes, 0);
    // A blast that gets through does a third of 30, which is 10, and one that is thrown back does
    // nothing to the monster. With 12 backlashes, for example, it has lost 180.
    EXPECT_EQ(1000 - lich.hp, 10 * (30 - backlashes));
    EXPECT_LT(p_ptr->chp, p_ptr->mhp);
}

}  // namespace
}  // namespace tolvern
