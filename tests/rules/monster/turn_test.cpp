#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/terrain.hpp"
#include "rules/display/map.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/turn.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using testing::Not;

constexpr monster_blow BITE{BLOW_METHOD_BITE, BLOW_EFFECT_HURT, 1, 4};

// Every monster of normal speed acts so many times, and nothing else happens.
void let_monsters_act(int times = 1) {
    for (int i = 0; i < times; ++i) {
        for (monster_type& monster : live_monsters()) monster.energy = FULL_TURN - 1;
        process_monsters();
    }
}

TEST(MonsterTurn, ASleeperWakesChasesAndBites) {
    Scene scene;
    scene.make_sturdy();
    monster_type& wolf = scene.add_monster({4, 40}, {.name = "Wolf", .level = 30, .blows = {BITE}});
    wolf.csleep = 30;
    scene.pass_game_turns(400);

    const auto messages = scene.messages();
    EXPECT_THAT(messages, Contains("The Wolf wakes up."));
    EXPECT_THAT(messages, Contains("The Wolf bites you."));
    EXPECT_EQ(wolf.cdis, 1);
    EXPECT_GT(race_of(wolf).r_ignore, 0);
    EXPECT_EQ(race_of(wolf).r_wake, 1);
}

// Each point of stealth lost doubles the player's noise, and a sleeper hears it when the cube of its
// roll is no louder, so every three points lost double how often a sleeper stirs.
TEST(MonsterTurn, ASleeperStirsEightTimesAsOftenBesideACharacterNinePointsLessStealthy) {
    Scene scene;
    monster_type& sleeper = scene.add_monster({py, px + 1});
    constexpr int TURNS = 20000;
    constexpr int DEEP_SLEEP = 10000;
    const auto share_stirred = [&](int stealth) {
        p_ptr->skill_stl = stealth;
        Scene::reseed();
        int stirred = 0;
        for (int i = 0; i < TURNS; ++i) {
            sleeper.csleep = DEEP_SLEEP;
            let_monsters_act();
            stirred += sleeper.csleep < DEEP_SLEEP;
        }
        return static_cast<double>(stirred) / TURNS;
    };
    const double noisy = share_stirred(3);
    const double quiet = share_stirred(12);
    EXPECT_THAT(noisy, AllOf(Ge(0.47), Le(0.53)))
        << "a sleeper beside a character of stealth 3 should stir on about half of its turns";
    EXPECT_THAT(noisy / quiet, AllOf(Ge(6.5), Le(10)))
        << "a sleeper should stir about eight times as often beside stealth 3 as beside stealth 12";
}

TEST(MonsterTurn, SpeedSetsThePaceEvenOffTheTable) {
    Scene scene;
    const int race = scene.add_race({});
    const std::pair<int, int> steps_by_speed[] = {{100, 1}, {110, 3}, {120, 6}, {255, 14}};
    for (const auto& [speed, steps] : steps_by_speed) {
        monster_type& runner = scene.add_monster({py, px + 18}, race);
        runner.mspeed = speed;
        runner.energy = 0;
        for (int i = 0; i < 30; ++i) process_monsters();
        EXPECT_EQ(18 - runner.cdis, steps) << speed;
        wipe_m_list();
    }
}

TEST(MonsterTurn, SoundLeadsAMonsterRoundAWall) {
    Scene scene{"#######", "#@#a..#", "#.###.#", "#.....#", "#######"};
    for (const bool by_sound : {true, false}) {
        flow_by_sound = by_sound;
        const monster_type& monster = scene.add_monster(scene.at('a'));
        let_monsters_act(12);
        EXPECT_EQ(monster.cdis == 1, by_sound);
        wipe_m_list();
    }
}

// A terrain as a failure reads it: its name, then its number.
std::string terrain_named(int feat) {
    return std::string{feature_name(f_info[feat])} + " (" + std::to_string(feat) + ")";
}

TEST(MonsterTurn, EachAbilityOvercomesItsOwnObstacle) {
    constexpr int LOCKED = TERRAIN_LOCKED_DOOR_FIRST;
    const struct {
        std::string_view obstacle;
        u32b ability;
        int before;
        int after;
        bool enters;
    } cases[] = {
        {"a closed door, to one who cannot open it", 0, TERRAIN_CLOSED_DOOR, TERRAIN_CLOSED_DOOR, false},
        {"a secret door", MON_F2_OPEN_DOOR, TERRAIN_SECRET_DOOR, TERRAIN_OPEN_DOOR, false},
        {"a locked door", MON_F2_OPEN_DOOR, LOCKED, TERRAIN_CLOSED_DOOR, false},
        {"a jammed door, to one who only opens", MON_F2_OPEN_DOOR, TERRAIN_JAMMED_DOOR_FIRST,
         TERRAIN_JAMMED_DOOR_FIRST, false},
        {"a jammed door, to a basher", MON_F2_BASH_DOOR, TERRAIN_JAMMED_DOOR_LAST, TERRAIN_OPEN_DOOR, true},
        {"granite, to one who passes walls", MON_F2_PASS_WALL, TERRAIN_GRANITE, TERRAIN_GRANITE, true},
        {"rubble, to one who bores", MON_F2_KILL_WALL, TERRAIN_RUBBLE, TERRAIN_FLOOR, true},
        {"a permanent wall", MON_F2_KILL_WALL | MON_F2_PASS_WALL, TERRAIN_PERMANENT, TERRAIN_PERMANENT,
         false},
        {"a glyph of warding", 0, TERRAIN_GLYPH, TERRAIN_GLYPH, false},
    };
    Scene scene{"XXXXXX", "X@.baX", "XXXXXX"};
    for (const auto& [obstacle, ability, before, after, enters] : cases) {
        SCOPED_TRACE(obstacle);
        wipe_m_list();
        byte_hack& feat = cave_at(scene.at('b')).feat;
        feat = before;
        const monster_type& monster =
            scene.add_monster(scene.at('a'), {.hit_points = 30000, .flags2 = ability});
        let_monsters_act();

        const int left = feat == TERRAIN_BROKEN_DOOR ? int{TERRAIN_OPEN_DOOR} : feat;
        EXPECT_EQ(terrain_named(left), terrain_named(after)) << "the terrain that the monster leaves behind";
        EXPECT_EQ(grid_of(monster) == scene.at('b'), enters) << "whether the monster steps in";
    }
}

TEST(MonsterTurn, TheStrongPushPastOrTrampleButNeverTrampleAUnique) {
    const struct {
        u32b ability;
        u32b victim_flags1;
        bool passes;
        int left;
    } cases[] = {
        {0, 0, false, 2},
        {MON_F2_MOVE_BODY, 0, true, 2},
        {MON_F2_KILL_BODY, 0, true, 1},
        {MON_F2_KILL_BODY, MON_F1_UNIQUE, false, 2},
    };
    Scene scene{"######", "#@.ba#", "######"};
    for (const auto& [ability, victim_flags1, passes, left] : cases) {
        wipe_m_list();
        const monster_type& strong = scene.add_monster(scene.at('a'), {.experience = 9, .flags2 = ability});
        const monster_type& weak =
            scene.add_monster(scene.at('b'), {.flags1 = MON_F1_NEVER_MOVE | victim_flags1});
        let_monsters_act();

        EXPECT_EQ(grid_of(strong) == scene.at('b'), passes);
        EXPECT_EQ(m_cnt, left);
        EXPECT_EQ(race_of(strong).r_flags2, passes ? ability : 0);
        EXPECT_TRUE(left == 1 || cave_at(grid_of(weak)).m_idx == 2);
    }
}

TEST(MonsterTurn, AFrightenedMonsterRunsUntilItIsCornered) {
    Scene scene{"######", "#@a.b#", "######"};
    monster_type& coward = scene.add_monster(scene.at('a'), {.name = "Rat"});
    coward.monfear = 100;
    let_monsters_act(2);
    EXPECT_EQ(grid_of(coward), scene.at('b'));

    let_monsters_act();
    EXPECT_EQ(coward.monfear, 0);
    EXPECT_THAT(scene.messages(), Contains("The Rat turns to fight!"));
}

TEST(MonsterTurn, APackWaitsOutOfSightOfACorridorButSurroundsInARoom) {
    Scene scene{"############", "#######....#", "#@.....a...#",
                "#######..b.#", "#######....#", "############"};
    stupid_monsters = stupid_groups = false;
    const int race = scene.add_race({.flags1 = MON_F1_FRIENDS, .flags3 = MON_F3_ANIMAL});
    const monster_type& hound = scene.add_monster(scene.at('a'), race);
    for (int x = 1; x < 7; ++x) cave[2][x].info &= ~GRID_ROOM;
    let_monsters_act(10);
    EXPECT_GE(hound.fx, 7);

    scene.move_player_to(scene.at('b'));
    let_monsters_act(5);
    EXPECT_EQ(hound.cdis, 1);
}

TEST(MonsterTurn, BreedersMultiplyUpToTheLimitUnlessThePlayerForbidsIt) {
    Scene scene;
    const int louse = scene.add_race({.flags1 = MON_F1_RAND_50 | MON_F1_RAND_25, .flags2 = MON_F2_MULTIPLY});
    scene.add_monster({5, 30}, louse);
    p_ptr->tim_sterile = 1;
    let_monsters_act(100);
    EXPECT_EQ(m_cnt, 1);

    p_ptr->tim_sterile = 0;
    let_monsters_act(1000);
    EXPECT_EQ(m_cnt, 100);
    EXPECT_TRUE(r_info[louse].r_flags2 & MON_F2_MULTIPLY);
}

TEST(MonsterTurn, APetHuntsThenFollowsAndAUniqueWillNotServe) {
    Scene scene;
    p_ptr->pet_follow_distance = PET_CLOSE_DISTANCE;
    monster_type& dog = scene.add_monster({5, 40}, {.name = "Dog", .level = 30, .blows = {BITE}});
    dog.smart = SMART_PET;
    const MonsterRef prey{scene.add_monster({3, 45}, {.name = "Weed", .flags1 = MON_F1_NEVER_MOVE})};
    let_monsters_act(80);

    EXPECT_THAT(scene.messages(), Contains("Your Dog bites the Weed."));
    EXPECT_FALSE(prey.exists());
    EXPECT_LE(dog.cdis, 3);
    EXPECT_EQ(p_ptr->chp, p_ptr->mhp);

    scene.add_monster({5, 30}, {.name = "Fang", .flags1 = MON_F1_UNIQUE}).smart = SMART_PET;
    let_monsters_act();
    EXPECT_THAT(scene.messages(), Contains("Fang suddenly becomes hostile!"));
}

TEST(MonsterTurn, ObjectsAreTakenOnlyFromTheGridAMonsterEnters) {
    Scene scene{"#####", "#@ba#", "#####"};
    testing_carry = true;
    object_type bane = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    bane.art_flags1 = OBJ_F1_SLAY_ORC;
    const object_type food = Scene::make(TVAL_FOOD, SVAL_FOOD_RATION);
    scene.put(player_grid(), food);
    scene.put(scene.at('b'), food);
    scene.put(scene.at('b'), bane);
    const monster_type& orc =
        scene.add_monster(scene.at('a'), {.flags2 = MON_F2_TAKE_ITEM, .flags3 = MON_F3_ORC});
    let_monsters_act(3);

    EXPECT_EQ(o_list[orc.hold_o_idx].tval, TVAL_FOOD);
    EXPECT_EQ(o_list[orc.hold_o_idx].next_o_idx, 0);
    EXPECT_EQ(o_list[cave_at(scene.at('b')).o_idx].tval, TVAL_SWORD);
    EXPECT_NE(cave[py][px].o_idx, 0);
}

TEST(MonsterTurn, AMonsterKilledByTheRuneUnderThePlayerStrikesNoBlow) {
    Scene scene{"####", "#@a#", "####"};
    cave[py][px].feat = TERRAIN_EXPLOSIVE_RUNE;
    note_spot(py, px);
    scene.add_monster(scene.at('a'), {.level = 100, .hit_points = 1, .blows = {BITE}});
    let_monsters_act();

    const auto messages = scene.messages();
    EXPECT_THAT(messages, Contains("The rune explodes!"));
    EXPECT_THAT(messages, Each(Not(HasSubstr(" you."))));
    EXPECT_EQ(cave[py][px].feat, TERRAIN_FLOOR);
    EXPECT_EQ(m_cnt, 0);
}

TEST(MonsterTurn, ASpeakerWithoutLinesSaysNothing) {
    Scene scene;
    speak_unique = true;
    scene.library.write("file/bravado.txt", "1\n-\nboasts.\n");
    scene.add_monster({5, 30}, {.name = "Bard", .flags1 = MON_F1_NEVER_MOVE, .flags2 = MON_F2_CAN_SPEAK});
    let_monsters_act(50);
    EXPECT_THAT(scene.messages(), Contains("The Bard boasts."));

    scene.library.remove("file/bravado.txt");
    let_monsters_act(50);
    EXPECT_TRUE(scene.messages().empty());
}

}  // namespace
}  // namespace tolvern
