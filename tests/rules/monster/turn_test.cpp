#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/quark.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/terrain.hpp"
#include "model/viewport.hpp"
#include "rules/display/map.hpp"
#include "rules/monster/movement.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/turn.hpp"
#include "rules/object/pool.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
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
// How many of `turns` a deep sleeper beside the player stirs in, at the player's stealth, after a reseed.
int turns_stirred(monster_type& sleeper, int stealth, int turns) {
    constexpr int DEEP_SLEEP = 10000;
    p_ptr->skill_stl = stealth;
    Scene::reseed();
    int stirred = 0;
    for (int i = 0; i < turns; ++i) {
        sleeper.csleep = DEEP_SLEEP;
        let_monsters_act();
        stirred += sleeper.csleep < DEEP_SLEEP;
    }
    return stirred;
}

TEST(MonsterTurn, ASleeperStirsEightTimesAsOftenBesideACharacterNinePointsLessStealthy) {
    Scene scene;
    monster_type& sleeper = scene.add_monster({py, px + 1});
    constexpr int TURNS = 20000;
    const auto share_stirred = [&](int stealth) {
        return static_cast<double>(turns_stirred(sleeper, stealth, TURNS)) / TURNS;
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
        bool learned = false;  // the watching player learns the ability
    } cases[] = {
        {"a closed door, to one who cannot open it", 0, TERRAIN_CLOSED_DOOR, TERRAIN_CLOSED_DOOR, false},
        {"a secret door", MON_F2_OPEN_DOOR, TERRAIN_SECRET_DOOR, TERRAIN_OPEN_DOOR, false, true},
        {"a locked door", MON_F2_OPEN_DOOR, LOCKED, TERRAIN_CLOSED_DOOR, false},
        {"a jammed door, to one who only opens", MON_F2_OPEN_DOOR, TERRAIN_JAMMED_DOOR_FIRST,
         TERRAIN_JAMMED_DOOR_FIRST, false},
        {"a jammed door, to a basher", MON_F2_BASH_DOOR, TERRAIN_JAMMED_DOOR_LAST, TERRAIN_OPEN_DOOR, true,
         true},
        {"granite, to one who passes walls", MON_F2_PASS_WALL, TERRAIN_GRANITE, TERRAIN_GRANITE, true, true},
        {"rubble, to one who bores", MON_F2_KILL_WALL, TERRAIN_RUBBLE, TERRAIN_FLOOR, true, true},
        {"a permanent wall", MON_F2_KILL_WALL | MON_F2_PASS_WALL, TERRAIN_PERMANENT, TERRAIN_PERMANENT,
         false},
        {"a glyph of warding", 0, TERRAIN_GLYPH, TERRAIN_GLYPH, false},
    };
    Scene scene{"XXXXXX", "X@.baX", "XXXXXX"};
    wizard = true;  // so that the player watches the monster through the door
    for (const auto& [obstacle, ability, before, after, enters, learned] : cases) {
        SCOPED_TRACE(obstacle);
        wipe_m_list();
        byte_hack& feat = cave_at(scene.at('b')).feat;
        feat = before;
        p_ptr->update = 0;
        const monster_type& monster =
            scene.add_monster(scene.at('a'), {.hit_points = 30000, .flags2 = ability});
        let_monsters_act();

        const int left = feat == TERRAIN_BROKEN_DOOR ? int{TERRAIN_OPEN_DOOR} : feat;
        EXPECT_EQ(terrain_named(left), terrain_named(after)) << "the terrain that the monster leaves behind";
        EXPECT_EQ(grid_of(monster) == scene.at('b'), enters) << "whether the monster steps in";
        EXPECT_EQ(race_of(monster).r_flags2, learned ? ability : 0) << "the ability that the player learns";
        if (feat != before && feat != TERRAIN_CLOSED_DOOR) {
            EXPECT_TRUE(p_ptr->update & UPDATE_VIEW) << "the view should be recomputed once the way opens";
        }
    }

    // Nothing is learned of a monster that is not seen.
    wizard = false;
    wipe_m_list();
    cave_at(scene.at('b')).feat = TERRAIN_RUBBLE;
    const monster_type& unseen =
        scene.add_monster(scene.at('a'), {.flags2 = MON_F2_KILL_WALL | MON_F2_INVISIBLE});
    let_monsters_act();
    ASSERT_EQ(cave_at(scene.at('b')).feat, TERRAIN_FLOOR) << "the invisible monster should bore";
    EXPECT_EQ(race_of(unseen).r_flags2, 0U) << "the ability that the player learns of an invisible borer";
}

TEST(MonsterTurn, TheStrongPushPastOrTrampleButNeverTrampleAUnique) {
    const struct {
        std::string_view meeting;
        u32b ability;
        u32b victim_flags1;
        bool passes;
        int left;
        int victim_experience = 0;
        bool pets = false;
        int victim_terrain = TERRAIN_FLOOR;
    } cases[] = {
        {"no ability", 0, 0, false, 2},
        {"a pusher", MON_F2_MOVE_BODY, 0, true, 2},
        {"a trampler", MON_F2_KILL_BODY, 0, true, 1},
        {"a trampler meeting a unique", MON_F2_KILL_BODY, MON_F1_UNIQUE, false, 2},
        {"a trampler meeting a quest monster", MON_F2_KILL_BODY, MON_F1_QUESTOR, false, 2},
        {"a trampler meeting its equal", MON_F2_KILL_BODY, 0, false, 2, 9},
        {"a pusher meeting its equal", MON_F2_MOVE_BODY, 0, false, 2, 9},
        {"a trampling pet meeting a pet", MON_F2_KILL_BODY, 0, false, 2, 0, true},
        {"a trampler meeting one in rubble", MON_F2_KILL_BODY, 0, false, 2, 0, false, TERRAIN_RUBBLE},
        {"a pusher meeting one in rubble", MON_F2_MOVE_BODY, 0, false, 2, 0, false, TERRAIN_RUBBLE},
    };
    Scene scene{"######", "#@.ba#", "######"};
    for (const auto& [meeting, ability, victim_flags1, passes, left, victim_experience, pets,
                      victim_terrain] : cases) {
        SCOPED_TRACE(meeting);
        wipe_m_list();
        monster_type& strong = scene.add_monster(scene.at('a'), {.experience = 9, .flags2 = ability});
        monster_type& weak = scene.add_monster(
            scene.at('b'), {.experience = victim_experience, .flags1 = MON_F1_NEVER_MOVE | victim_flags1});
        cave_at(scene.at('b')).feat = victim_terrain;
        if (pets) {
            strong.smart = weak.smart = SMART_PET;
            p_ptr->pet_follow_distance = 0;
        }
        let_monsters_act();
        cave_at(scene.at('b')).feat = TERRAIN_FLOOR;

        EXPECT_EQ(grid_of(strong) == scene.at('b'), passes) << "whether the strong one gets by";
        EXPECT_EQ(m_cnt, left) << "the monsters left";
        EXPECT_EQ(race_of(strong).r_flags2, passes ? ability : 0) << "the ability that the player learns";
        EXPECT_TRUE(left == 1 || cave_at(grid_of(weak)).m_idx == 2);
    }

    // What the trampled one carried falls to the floor, and one trampler grows tougher for each.
    wipe_m_list();
    const monster_type& thing = scene.add_monster(
        scene.at('a'), {.name = "Thing With 1000 Tongues", .experience = 9, .flags2 = MON_F2_KILL_BODY});
    const monster_type& victim = scene.add_monster(scene.at('b'), {.flags1 = MON_F1_NEVER_MOVE});
    ASSERT_NE(add_to_load(Scene::make(TVAL_FOOD, SVAL_FOOD_RATION), monster_index(victim)), 0);
    const int armour = race_of(thing).ac;
    scene.messages();
    let_monsters_act();
    ASSERT_EQ(m_cnt, 1) << "the thing should trample its victim";
    EXPECT_EQ(race_of(thing).ac, armour + 5) << "the armour of the thing after trampling";
    EXPECT_THAT(scene.messages(), Contains("The Thing With 1000 Tongues looks tougher!"));
    int on_floor = 0;
    for (int o_idx = 1; o_idx < o_max; ++o_idx) {
        on_floor += o_list[o_idx].tval == TVAL_FOOD && o_list[o_idx].held_m_idx == 0 && o_list[o_idx].iy != 0;
    }
    EXPECT_EQ(on_floor, 1) << "the rations of the trampled one on the floor";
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

    monster_type& fang = scene.add_monster({5, 30}, {.name = "Fang", .flags1 = MON_F1_UNIQUE});
    fang.smart = SMART_PET;
    wizard = true;
    let_monsters_act();
    EXPECT_TRUE(is_pet(fang)) << "in wizard mode a unique should go on serving";
    wizard = false;
    scene.messages();
    let_monsters_act();
    EXPECT_THAT(scene.messages(), Contains("Fang suddenly becomes hostile!"));
    EXPECT_FALSE(is_pet(fang)) << "a unique should stop serving";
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

// Whether a turn's messages tell of a blow at the player, landed or not.
bool struck_at_player(const std::vector<std::string>& messages) {
    return std::ranges::any_of(messages, [](std::string_view text) { return text.ends_with(" you."); });
}

// Puts a monster back where a case of a table starts it.
void put_back(monster_type& monster, Grid start) {
    if (grid_of(monster) != start) monster_swap(start.y, start.x, monster.fy, monster.fx);
}

// Until a stun wears off the monster loses its turns; it shakes the stun off at once when
// randint0(5000) <= its level squared.
TEST(MonsterTurn, AStunnedMonsterLosesItsTurnsUntilItsLevelShakesTheStunOff) {
    const struct {
        int level;
        int least;
        int most;
    } cases[] = {{1, 0, 5}, {50, 160, 240}};
    constexpr int TURNS = 400;
    Scene scene;
    scene.make_sturdy();
    for (const auto& [level, least, most] : cases) {
        wipe_m_list();
        monster_type& brute =
            scene.add_monster({py, px + 1}, {.name = "Brute", .level = level, .blows = {BITE}});
        Scene::reseed();
        scene.messages();
        int struck = 0;
        for (int i = 0; i < TURNS; ++i) {
            brute.stunned = 50;
            let_monsters_act();
            struck += struck_at_player(scene.messages());
        }
        EXPECT_THAT(struck, AllOf(Ge(least), Le(most)))
            << "turns of " << TURNS << " in which a stunned monster of level " << level << " struck";
    }
}

// Each turn takes randint1(level / 10 + 1) off confusion and off fear.
TEST(MonsterTurn, ConfusionAndFearWearOffFasterInAHigherMonster) {
    const struct {
        std::string_view state;
        byte_hack monster_type::*counter;
        int level;
        double mean;
    } cases[] = {
        {"confusion", &monster_type::confused, 5, 1.0},
        {"confusion", &monster_type::confused, 95, 5.5},
        {"fear", &monster_type::monfear, 95, 5.5},
    };
    constexpr int TURNS = 400;
    Scene scene;
    for (const auto& [state, counter, level, mean] : cases) {
        wipe_m_list();
        const Grid start{py, px + 10};
        monster_type& monster = scene.add_monster(start, {.level = level});
        Scene::reseed();
        int worn = 0;
        for (int i = 0; i < TURNS; ++i) {
            put_back(monster, start);
            monster.*counter = 50;
            let_monsters_act();
            worn += 50 - monster.*counter;
        }
        EXPECT_NEAR(static_cast<double>(worn) / TURNS, mean, 0.5)
            << "the " << state << " that a monster of level " << level << " shakes off in a turn";
    }
}

// A breeder counts the monsters on the nine grids around it, itself among them, and breeds one turn
// in eight times that count, never when it is more than three. Breeding takes up its turn, and the
// young of a pet serve too.
TEST(MonsterTurn, ABreederBreedsLessTheMoreCrowdedItIsAndDoesNothingElseThatTurn) {
    const struct {
        int neighbours;
        int least;
        int most;
    } cases[] = {{0, 250, 350}, {2, 70, 130}, {3, 0, 0}};
    constexpr int TURNS = 2400;
    Scene scene;
    scene.make_sturdy();
    const int louse = scene.add_race(
        {.name = "Louse", .flags1 = MON_F1_NEVER_MOVE, .flags2 = MON_F2_MULTIPLY, .blows = {BITE}});
    const int post = scene.add_race({.flags1 = MON_F1_NEVER_MOVE});
    const Grid home{py + 1, px};
    for (const auto& [neighbours, least, most] : cases) {
        wipe_m_list();
        monster_type& breeder = scene.add_monster(home, louse);
        for (int i = 0; i < neighbours; ++i) scene.add_monster(home + Grid{1, i - 1}, post);
        Scene::reseed();
        scene.messages();
        int births = 0;
        int blows_with_birth = 0;
        for (int i = 0; i < TURNS; ++i) {
            let_monsters_act();
            const bool struck = struck_at_player(scene.messages());
            std::vector<int> young;
            for (const monster_type& monster : live_monsters()) {
                if (&monster != &breeder && monster.r_idx == louse) young.push_back(monster_index(monster));
            }
            births += static_cast<int>(young.size());
            blows_with_birth += struck && !young.empty();
            for (const int m_idx : young) delete_monster_idx(m_idx);
        }
        EXPECT_THAT(births, AllOf(Ge(least), Le(most)))
            << "young born in " << TURNS << " turns to a breeder beside " << neighbours << " monsters";
        EXPECT_EQ(blows_with_birth, 0) << "blows struck in the turns that a breeder bred";
    }

    wipe_m_list();
    scene.add_monster(home, louse).smart = SMART_PET;
    for (int i = 0; i < 200 && m_cnt == 1; ++i) let_monsters_act();
    ASSERT_EQ(m_cnt, 2) << "a pet breeder should breed";
    for (const monster_type& monster : live_monsters()) EXPECT_TRUE(is_pet(monster)) << "the young of a pet";
}

// A step in a random direction leaves the straight way seven times in eight.
TEST(MonsterTurn, AnErraticOrConfusedMonsterStaggersAsOftenAsItsFlagsSay) {
    const struct {
        std::string_view mover;
        u32b flags1;
        bool confused;
        double share;
    } cases[] = {
        {"a steady monster", 0, false, 0.0},
        {"a monster that moves erratically a quarter of the time", MON_F1_RAND_25, false, 0.25 * 7 / 8},
        {"a monster that moves erratically half of the time", MON_F1_RAND_50, false, 0.5 * 7 / 8},
        // Failing the roll of both, it rolls for each flag alone.
        {"a monster of both erratic flags", MON_F1_RAND_50 | MON_F1_RAND_25, false,
         (1 - 0.25 * 0.5 * 0.75) * 7 / 8},
        {"a confused monster", 0, true, 7.0 / 8},
    };
    constexpr int TURNS = 2000;
    Scene scene;
    const Grid start{py, px + 5};
    for (const auto& [mover, flags1, confused, share] : cases) {
        wipe_m_list();
        monster_type& monster = scene.add_monster(start, {.flags1 = flags1});
        Scene::reseed();
        int staggered = 0;
        for (int i = 0; i < TURNS; ++i) {
            put_back(monster, start);
            monster.confused = confused ? 100 : 0;
            let_monsters_act();
            staggered += grid_of(monster) != start + Grid{0, -1};
        }
        EXPECT_NEAR(static_cast<double>(staggered) / TURNS, share, 0.04)
            << "the share of the steps of " << mover << " that leave the way to the player";
        EXPECT_EQ(race_of(monster).r_flags1 & (MON_F1_RAND_50 | MON_F1_RAND_25), flags1)
            << "what the recall learned of " << mover;
    }
}

// A pet with no enemy in sight comes back once it is farther than its leash, and a leash is never
// longer than ten grids; within it the pet wanders.
TEST(MonsterTurn, APetWithNoEnemyWandersWithinItsLeashAndComesBackFromBeyondIt) {
    const struct {
        int leash;
        int away;
        bool comes_back;
    } cases[] = {
        {PET_FOLLOW_DISTANCE, PET_FOLLOW_DISTANCE + 1, true},
        {PET_FOLLOW_DISTANCE, PET_FOLLOW_DISTANCE, false},
        {PET_SEEK_DISTANCE, 11, true},
        {PET_SEEK_DISTANCE, 10, false},
    };
    constexpr int TURNS = 40;
    Scene scene;
    for (const auto& [leash, away, comes_back] : cases) {
        wipe_m_list();
        p_ptr->pet_follow_distance = leash;
        const Grid start{py, px + away};
        monster_type& dog = scene.add_monster(start);
        dog.smart = SMART_PET;
        int nearer = 0;
        for (int i = 0; i < TURNS; ++i) {
            put_back(dog, start);
            let_monsters_act();
            nearer += dog.cdis < away;
        }
        EXPECT_EQ(nearer == TURNS, comes_back)
            << "turns of " << TURNS << " that a pet on a leash of " << leash << " came nearer from " << away
            << " grids: " << nearer;
    }
}

// When it has nowhere to go, a monster that is not afraid tries its spells once more, unless monsters
// are stupid.
TEST(MonsterTurn, AMonsterWithNowhereToGoTriesASpellASecondTime) {
    const struct {
        bool stupid;
        double share;
    } cases[] = {{false, 0.75}, {true, 0.5}};
    constexpr int TURNS = 2000;
    Scene scene;
    scene.make_sturdy();
    for (const auto& [stupid, share] : cases) {
        wipe_m_list();
        stupid_monsters = stupid;
        scene.add_monster({py, px + 3}, {.flags1 = MON_F1_NEVER_MOVE,
                                         .flags2 = MON_F2_STUPID,
                                         .flags5 = MON_F5_MISSILE,
                                         .spell_percent = 50});
        Scene::reseed();
        int hit = 0;
        for (int i = 0; i < TURNS; ++i) {
            const int before = p_ptr->chp;
            let_monsters_act();
            hit += p_ptr->chp < before;
            p_ptr->chp = p_ptr->mhp;
        }
        EXPECT_NEAR(static_cast<double>(hit) / TURNS, share, 0.04)
            << "the share of turns that a fixed caster of one chance in two cast, with stupid monsters "
            << (stupid ? "on" : "off");
    }
}

// A monster acts when the player is within its awareness, or within twenty grids and in view or
// aggravating, or when the sound of the player reaches it over fewer steps than its awareness.
TEST(MonsterTurn, AMonsterActsOnlyWhenItIsAwareOfThePlayer) {
    const struct {
        std::string_view where;
        Grid offset;
        bool in_view;
        bool aggravate;
        int flow_cost;  // -1: no sound reaches the monster
        bool acts;
    } cases[] = {
        {"at the edge of its awareness", {0, 12}, false, false, -1, true},
        {"just beyond its awareness", {0, 13}, false, false, -1, false},
        {"in view twenty grids away", {0, 20}, true, false, -1, true},
        {"in view twenty-one grids away", {0, 21}, true, false, -1, false},
        {"out of view, beside an aggravating player", {0, 20}, false, true, -1, true},
        {"out of view, reached by sound over fewer steps than its awareness", {9, 9}, false, false, 9, true},
        {"out of view, reached by sound over as many steps as its awareness",
         {9, 9},
         false,
         false,
         12,
         false},
    };
    Scene scene;
    flow_by_sound = true;
    const int race = scene.add_race({});
    r_info[race].aaf = 12;
    for (const auto& [where, offset, in_view, aggravate, flow_cost, acts] : cases) {
        wipe_m_list();
        const Grid start = player_grid() + offset;
        const monster_type& monster = scene.add_monster(start, race);
        p_ptr->aggravate = aggravate;
        if (in_view) {
            cave_at(start).info |= GRID_VIEW;
        } else {
            cave_at(start).info &= ~GRID_VIEW;
        }
        cave_at(player_grid()).when = 5;
        cave_at(start).when = flow_cost < 0 ? 0 : 5;
        cave_at(start).cost = std::max(flow_cost, 0);
        let_monsters_act();
        EXPECT_EQ(grid_of(monster) != start, acts) << "whether a monster " << where << " acts";
    }

    // However aware it is, a monster a hundred grids away never acts.
    r_info[race].aaf = 255;
    for (const int away : {99, 100}) {
        wipe_m_list();
        const Grid start = player_grid() + Grid{0, 5};
        monster_type& monster = scene.add_monster(start, race);
        monster.cdis = away;
        let_monsters_act();
        EXPECT_EQ(grid_of(monster) != start, away < 100)
            << "whether a monster " << away << " grids away acts";
    }
}

// A monster born during the pass into a slot below the one acting, as in a full pool, waits for the
// next pass: it gains no energy and does nothing in the pass of its birth.
TEST(MonsterTurn, AMonsterBornDuringThePassBelowTheActingOneWaitsForTheNextPass) {
    Scene scene{"#####", "#@.a#", "#####"};
    scene.make_sturdy();
    const int louse = scene.add_race({.name = "Louse",
                                      .speed = 180,
                                      .flags1 = MON_F1_NEVER_MOVE,
                                      .flags2 = MON_F2_MULTIPLY,
                                      .blows = {BITE}});
    const Grid cradle = player_grid() + Grid{0, 1};
    constexpr int BIRTHS = 20;
    int births = 0;
    int struck = 0;
    for (int i = 0; i < 1000 && births < BIRTHS; ++i) {
        wipe_m_list();
        const int hole = monster_index(scene.add_monster(cradle, louse));
        const monster_type& parent = scene.add_monster(scene.at('a'), louse);
        delete_monster_idx(hole);
        ASSERT_LT(hole, monster_index(parent));
        m_max = MAX_M_IDX;
        scene.messages();
        let_monsters_act();
        if (m_cnt < 2) continue;
        ASSERT_EQ(cave_at(cradle).m_idx, hole) << "the young should take the hole below its parent";
        ++births;
        struck += struck_at_player(scene.messages());
    }
    ASSERT_EQ(births, BIRTHS);
    EXPECT_EQ(struck, 0) << "young of " << BIRTHS << " that struck in the pass of their birth";

    let_monsters_act(10);
    EXPECT_TRUE(struck_at_player(scene.messages())) << "the young should strike in the passes after";
}

// An aggravating player wakes a sleeper on its first turn; only a sleeper that is seen is told of and
// learned.
TEST(MonsterTurn, AnAggravatingPlayerWakesASleeperAtOnceAndOnlyASeenOneTeachesIt) {
    const struct {
        std::string_view sleeper;
        u32b flags2;
        bool told;
    } cases[] = {{"a sleeper in sight", 0, true}, {"an invisible sleeper", MON_F2_INVISIBLE, false}};
    Scene scene;
    for (const auto& [sleeper, flags2, told] : cases) {
        wipe_m_list();
        const Grid start{py, px + 5};
        monster_type& monster = scene.add_monster(start, {.name = "Bear", .flags2 = flags2});
        p_ptr->skill_stl = 30;
        p_ptr->aggravate = true;
        monster.csleep = 5000;
        scene.messages();
        let_monsters_act();
        EXPECT_EQ(monster.csleep, 0) << sleeper << " should wake at once";
        EXPECT_EQ(scene.messages() == std::vector<std::string>{"The Bear wakes up."}, told) << sleeper;
        EXPECT_EQ(race_of(monster).r_wake, told ? 1 : 0) << "wakings of " << sleeper << " learned";
    }
}

// At stealth 30 the noise is 1, so that only rolls of 0 and 1 of 1024 stir a sleeper.
TEST(MonsterTurn, BesideTheStealthiestCharacterASleeperStirsTwoTimesIn1024) {
    Scene scene;
    monster_type& sleeper = scene.add_monster({py, px + 1});
    constexpr int TURNS = 100000;
    EXPECT_THAT(turns_stirred(sleeper, 30, TURNS), AllOf(Ge(150), Le(240)))
        << "turns of " << TURNS << " that a sleeper stirred";
}

// A spell takes up the turn; a monster whose spells cannot reach the player may cast at a pet.
TEST(MonsterTurn, ASpellTakesUpTheTurnAndOneThatCannotReachThePlayerMayHitAPet) {
    Scene scene{"########", "#@b#a.p#", "########"};
    scene.make_sturdy();
    const TestRace witch{.name = "Witch", .flags2 = MON_F2_STUPID, .flags5 = MON_F5_MISSILE, .blows = {BITE}};
    scene.add_monster(scene.at('b'), witch);
    scene.messages();
    let_monsters_act(20);
    EXPECT_FALSE(struck_at_player(scene.messages()))
        << "a monster that cast every turn should strike no blow";

    wipe_m_list();
    scene.add_monster(scene.at('a'), witch);
    monster_type& pet = scene.add_monster(scene.at('p'), {.hit_points = 5000, .flags1 = MON_F1_NEVER_MOVE});
    pet.smart = SMART_PET;
    let_monsters_act(5);
    EXPECT_LT(pet.hp, pet.maxhp) << "a caster that cannot reach the player should cast at the pet";
}

// Once the player leaves the level the monsters still to act that pass do not.
TEST(MonsterTurn, ThePassStopsOnceThePlayerLeavesTheLevel) {
    Scene scene;
    scene.make_sturdy();
    const Grid start{py, px - 5};
    monster_type& walker = scene.add_monster(start);
    scene.add_monster({py, px + 5}, {.flags2 = MON_F2_STUPID, .flags6 = MON_F6_TELE_LEVEL});
    for (int i = 0; i < 100 && !new_level_flag; ++i) {
        put_back(walker, start);
        p_ptr->skill_sav = 0;
        let_monsters_act();
    }
    ASSERT_TRUE(new_level_flag) << "the player should have been sent off the level";
    EXPECT_EQ(grid_of(walker), start) << "the monster of the lower slot should not act after that";
}

// The recall window is redrawn when a pass teaches something of the race that it shows.
TEST(MonsterTurn, TheRecallIsRedrawnWhenThePassTeachesItsRace) {
    Scene scene;
    scene.make_sturdy();
    const int caster = scene.add_race({.flags2 = MON_F2_STUPID, .flags5 = MON_F5_MISSILE});
    const int other = scene.add_race({});
    scene.add_monster({py, px + 3}, caster);
    for (const int shown : {other, caster}) {
        monster_race_idx = shown;
        p_ptr->window = 0;
        let_monsters_act();
        EXPECT_EQ((p_ptr->window & WINDOW_MONSTER) != 0, shown == caster)
            << "whether the recall of " << (shown == caster ? "the caster" : "another race") << " is redrawn";
    }
}

// A lock or a bashed door gives way when randint0(hp / 10) beats its strength, the lock's or the
// jam's number (0 for a plain closed door); half the doors that burst open are broken. A pet keeps
// its paws off doors unless the player lets it.
TEST(MonsterTurn, ADoorGivesWayByTheMonstersHitPointsAgainstTheStrengthOfItsLock) {
    const struct {
        std::string_view door;
        u32b ability;
        int hit_points;
        int feat;
        double share;  // of the turns in which the door gives way
        bool pet = false;
        bool pets_may_open = false;
    } cases[] = {
        {"a lock of strength 1, to an opener of 19 hit points", MON_F2_OPEN_DOOR, 19,
         TERRAIN_LOCKED_DOOR_FIRST, 0.0},
        {"a lock of strength 1, to an opener of 100 hit points", MON_F2_OPEN_DOOR, 100,
         TERRAIN_LOCKED_DOOR_FIRST, 0.8},
        {"a lock of strength 7, to an opener of 100 hit points", MON_F2_OPEN_DOOR, 100,
         TERRAIN_LOCKED_DOOR_LAST, 0.2},
        {"a closed door, to a basher of 19 hit points", MON_F2_BASH_DOOR, 19, TERRAIN_CLOSED_DOOR, 0.0},
        {"a closed door, to a basher of 100 hit points", MON_F2_BASH_DOOR, 100, TERRAIN_CLOSED_DOOR, 0.9},
        {"a door jammed to strength 7, to a basher of 100 hit points", MON_F2_BASH_DOOR, 100,
         TERRAIN_JAMMED_DOOR_LAST, 0.2},
        {"a closed door, to a pet that may not open doors", MON_F2_OPEN_DOOR | MON_F2_BASH_DOOR, 100,
         TERRAIN_CLOSED_DOOR, 0.0, true},
        {"a closed door, to a pet that may open doors", MON_F2_OPEN_DOOR, 100, TERRAIN_CLOSED_DOOR, 1.0, true,
         true},
    };
    constexpr int TURNS = 400;
    Scene scene{"######", "#@.ba#", "######"};
    const Grid door = scene.at('b');
    disturb_minor = true;
    disturb_move = disturb_near = false;  // so that only the noise of the door disturbs
    for (const auto& [what, ability, hit_points, feat, share, pet, pets_may_open] : cases) {
        wipe_m_list();
        monster_type& monster =
            scene.add_monster(scene.at('a'), {.hit_points = hit_points, .flags2 = ability});
        if (pet) monster.smart = SMART_PET;
        p_ptr->pet_follow_distance = 0;
        p_ptr->pet_open_doors = pets_may_open;
        Scene::reseed();
        int gave_way = 0;
        int broken = 0;
        int unseen_openings = 0;
        for (int i = 0; i < TURNS; ++i) {
            put_back(monster, scene.at('a'));
            cave_at(door).feat = feat;
            p_ptr->update = 0;
            resting = 100;
            let_monsters_act();
            if (cave_at(door).feat == feat) continue;
            ++gave_way;
            broken += cave_at(door).feat == TERRAIN_BROKEN_DOOR;
            unseen_openings += cave_at(door).feat != TERRAIN_CLOSED_DOOR && !(p_ptr->update & UPDATE_VIEW);
            if (ability == MON_F2_BASH_DOOR) {
                EXPECT_EQ(resting, 0) << "a door bursting open should disturb";
            }
        }
        EXPECT_NEAR(static_cast<double>(gave_way) / TURNS, share, 0.07)
            << "the share of turns in which " << what << " gives way";
        EXPECT_EQ(unseen_openings, 0) << "openings of " << what << " that left the view as it was";
        if (ability == MON_F2_BASH_DOOR && gave_way > 0) {
            EXPECT_NEAR(static_cast<double>(broken) / gave_way, 0.5, 0.1)
                << "the share of " << what << " broken as it burst open";
        }
    }
}

// Whoever stands inside a wall, the player passing walls or a ghostly pet, can be struck there.
TEST(MonsterTurn, AMonsterStrikesWhoeverStandsInsideAWall) {
    Scene scene{"######", "#@.ba#", "######"};
    scene.make_sturdy();
    const TestRace biter{.name = "Wolf", .blows = {BITE}};

    scene.move_player_to(scene.at('b'));
    scene.add_monster(scene.at('a'), biter);
    cave_at(player_grid()).feat = TERRAIN_GRANITE;
    scene.messages();
    let_monsters_act();
    EXPECT_THAT(scene.messages(), Contains("The Wolf bites you.")) << "the player inside a wall";

    wipe_m_list();
    cave_at(player_grid()).feat = TERRAIN_FLOOR;
    scene.move_player_to({1, 1});
    scene.add_monster(scene.at('a'), biter);
    monster_type& ghost = scene.add_monster(scene.at('b'), {.hit_points = 500, .flags1 = MON_F1_NEVER_MOVE});
    ghost.smart = SMART_PET;
    cave_at(scene.at('b')).feat = TERRAIN_GRANITE;
    let_monsters_act();
    EXPECT_LT(ghost.hp, ghost.maxhp) << "a pet inside a wall";
}

// Each turn a monster of level L breaks a glyph when randint1(550) < L and sets off an explosive rune
// when randint1(99) < L. The player hears of it only where the rune was known; one not known goes
// silently. A monster that never strikes walks over both, and steps aside from the player.
TEST(MonsterTurn, RunesHoldOffAMonsterByItsLevelButNotOneThatNeverStrikes) {
    const struct {
        std::string_view rune;
        int feat;
        int level;
        u32b flags1;
        bool remembered;
        double share;  // of the turns in which the monster gets onto the rune's grid
        std::string_view told;
    } cases[] = {
        {"a known glyph, before a monster of level 100", TERRAIN_GLYPH, 100, 0, true, 99.0 / 550,
         "The rune of protection is broken!"},
        {"an unknown glyph", TERRAIN_GLYPH, 100, 0, false, 99.0 / 550, ""},
        {"a glyph, before a monster that never strikes", TERRAIN_GLYPH, 1, MON_F1_NEVER_BLOW, true, 1.0, ""},
        {"a known explosive rune, before a monster of level 50", TERRAIN_EXPLOSIVE_RUNE, 50, 0, true,
         49.0 / 99, "An explosive rune was disarmed."},
        {"an unknown explosive rune", TERRAIN_EXPLOSIVE_RUNE, 50, 0, false, 49.0 / 99, ""},
        {"an explosive rune, before a monster that never strikes", TERRAIN_EXPLOSIVE_RUNE, 1,
         MON_F1_NEVER_BLOW, true, 1.0, ""},
    };
    constexpr int TURNS = 600;
    Scene scene{"######", "#@.ba#", "######"};
    const Grid rune = scene.at('b');
    for (const auto& [what, feat, level, flags1, remembered, share, told] : cases) {
        wipe_m_list();
        monster_type& monster = scene.add_monster(scene.at('a'), {.level = level, .flags1 = flags1});
        Scene::reseed();
        scene.messages();
        int passed = 0;
        int tellings = 0;
        for (int i = 0; i < TURNS; ++i) {
            put_back(monster, scene.at('a'));
            cave_at(rune).feat = feat;
            if (remembered) {
                cave_at(rune).info |= GRID_REMEMBERED;
            } else {
                cave_at(rune).info &= ~GRID_REMEMBERED;
            }
            let_monsters_act();
            if (grid_of(monster) != rune) continue;
            ++passed;
            EXPECT_EQ(cave_at(rune).feat, flags1 ? feat : int{TERRAIN_FLOOR}) << "what is left of " << what;
            const std::vector<std::string> messages = scene.messages();
            tellings += !told.empty() && messages == std::vector<std::string>{std::string{told}};
            if (told.empty()) {
                EXPECT_THAT(messages, IsEmpty()) << what;
            }
        }
        EXPECT_NEAR(static_cast<double>(passed) / TURNS, share, 0.06)
            << "the share of turns in which a monster gets past " << what;
        if (!told.empty()) {
            EXPECT_EQ(tellings, passed) << "the monsters getting past " << what << " told of";
        }
    }

    scene.draw({"#####", "#...#", "#@a.#", "#...#", "#####"});
    const Grid beside = scene.at('a');
    monster_type& shy = scene.add_monster(beside, {.flags1 = MON_F1_NEVER_BLOW});
    let_monsters_act();
    EXPECT_NE(grid_of(shy), beside) << "a monster that never strikes should step aside from the player";
}

// A monster that takes objects takes what it steps on, but leaves an artifact or a weapon that is the
// bane of its kind; one that only crushes destroys the same. Gold is never touched, and a pet touches
// nothing unless the player lets it. What is taken is carried only while objects are carried at all.
TEST(MonsterTurn, AMonsterTakesOrCrushesWhatItStepsOnButNotGoldArtifactsOrItsBane) {
    enum class Fate { left, carried, destroyed };
    const struct {
        std::string_view what;
        u32b flags2;
        u32b flags3;
        std::function<object_type()> make;
        Fate fate;
        bool pet = false;
        bool pet_pickup = false;
        bool carry = true;
    } cases[] = {
        {"food, to a taker", MON_F2_TAKE_ITEM, 0, [] { return Scene::make(TVAL_FOOD, SVAL_FOOD_RATION); },
         Fate::carried},
        {"an artifact, to a taker", MON_F2_TAKE_ITEM, 0,
         [] {
             object_type sword = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
             sword.art_name = quark_add("of the Walk");
             return sword;
         },
         Fate::left},
        {"a troll-slaying sword, to an orc", MON_F2_TAKE_ITEM, MON_F3_ORC,
         [] {
             object_type sword = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
             sword.art_flags1 = OBJ_F1_SLAY_TROLL;
             return sword;
         },
         Fate::carried},
        {"a dragon-killing sword, to a dragon", MON_F2_TAKE_ITEM, MON_F3_DRAGON,
         [] {
             object_type sword = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
             sword.art_flags1 = OBJ_F1_KILL_DRAGON;
             return sword;
         },
         Fate::left},
        {"food, to a crusher", MON_F2_KILL_ITEM, 0, [] { return Scene::make(TVAL_FOOD, SVAL_FOOD_RATION); },
         Fate::destroyed},
        {"gold, to a crusher", MON_F2_KILL_ITEM, 0, [] { return Scene::make(TVAL_GOLD, 0); }, Fate::left},
        {"food, to a taker while objects are not carried", MON_F2_TAKE_ITEM, 0,
         [] { return Scene::make(TVAL_FOOD, SVAL_FOOD_RATION); }, Fate::destroyed, false, false, false},
        {"food, to a pet that may not pick up", MON_F2_TAKE_ITEM, 0,
         [] { return Scene::make(TVAL_FOOD, SVAL_FOOD_RATION); }, Fate::left, true},
        {"food, to a pet that may pick up", MON_F2_TAKE_ITEM, 0,
         [] { return Scene::make(TVAL_FOOD, SVAL_FOOD_RATION); }, Fate::carried, true, true},
    };
    Scene scene{"#####", "#@ba#", "#####"};
    const Grid spot = scene.at('b');
    for (const auto& [what, flags2, flags3, make, fate, pet, pet_pickup, carry] : cases) {
        SCOPED_TRACE(what);
        wipe_m_list();
        wipe_o_list();
        testing_carry = carry;
        p_ptr->pet_follow_distance = 0;
        p_ptr->pet_pickup_items = pet_pickup;
        scene.put(spot, make());
        monster_type& monster = scene.add_monster(scene.at('a'), {.flags2 = flags2, .flags3 = flags3});
        if (pet) monster.smart = SMART_PET;
        let_monsters_act();
        ASSERT_EQ(grid_of(monster), spot);

        const char* const fates[] = {"left", "carried", "destroyed"};
        const Fate seen = cave_at(spot).o_idx != 0  ? Fate::left
                          : monster.hold_o_idx != 0 ? Fate::carried
                                                    : Fate::destroyed;
        EXPECT_STREQ(fates[static_cast<int>(seen)], fates[static_cast<int>(fate)]) << "what became of it";
        const bool touched = !(pet && !pet_pickup) && !(fate == Fate::left && flags2 == MON_F2_KILL_ITEM);
        EXPECT_EQ(race_of(monster).r_flags2, touched ? flags2 : 0) << "what the player learns";
    }
}

// A confused monster strikes whatever monster stands in its way, even one of its own side.
TEST(MonsterTurn, AConfusedMonsterStrikesAnAllyInItsWay) {
    Scene scene{"######", "#@.ba#", "######"};
    for (const bool confused : {false, true}) {
        wipe_m_list();
        monster_type& brute = scene.add_monster(scene.at('a'), {.blows = {BITE}});
        const monster_type& ally =
            scene.add_monster(scene.at('b'), {.hit_points = 30000, .flags1 = MON_F1_NEVER_MOVE});
        for (int i = 0; i < 40; ++i) {
            brute.confused = confused ? 100 : 0;
            put_back(brute, scene.at('a'));
            let_monsters_act();
        }
        EXPECT_EQ(ally.hp < ally.maxhp, confused)
            << "whether a " << (confused ? "confused" : "clear-headed") << " monster struck its ally";
    }
}

// A monster seen to move disturbs the player as the options say.
TEST(MonsterTurn, AMonsterSeenToMoveDisturbsAsTheOptionsSay) {
    const struct {
        std::string_view mover;
        bool on_move;
        bool near;
        bool pet;
        bool pets;
        u32b flags2;
        bool disturbs;
    } cases[] = {
        {"a monster in view, with no option on", false, false, false, false, 0, false},
        {"a monster, with disturb_move on", true, false, false, false, 0, true},
        {"a monster in view, with disturb_near on", false, true, false, false, 0, true},
        {"a pet, with disturb_move on", true, false, true, false, 0, false},
        {"a pet, with disturb_move and disturb_pets on", true, false, true, true, 0, true},
        {"an invisible monster, with disturb_move on", true, false, false, false, MON_F2_INVISIBLE, false},
    };
    Scene scene;
    for (const auto& [mover, on_move, near, pet, pets, flags2, disturbs] : cases) {
        wipe_m_list();
        monster_type& monster = scene.add_monster({py, px + 5}, {.flags2 = flags2});
        if (pet) monster.smart = SMART_PET;
        p_ptr->pet_follow_distance = 0;
        disturb_move = on_move;
        disturb_near = near;
        disturb_pets = pets;
        resting = 100;
        let_monsters_act();
        ASSERT_EQ(monster.cdis, 4) << mover << " should have stepped nearer";
        EXPECT_EQ(resting == 0, disturbs) << "whether " << mover << " disturbs the player";
    }
}

// A monster runs when afraid, unless it is a pet or farther than 25 grids; an unafraid one farther
// than five grids runs from a player far above its courage (its level, 25, and 8 more in half the
// slots), and from one near it when the player's share of level and health outweighs its own.
TEST(MonsterMovement, AMonsterRunsWhenAfraidOrOutmatched) {
    const struct {
        std::string_view mover;
        int player_level;
        int level;
        int away;
        bool afraid;
        bool runs;
        int slot = 1;
        int hp_quarters = 4;        // of the monster's hit points left
        int player_hp_eighths = 8;  // of the player's
        bool pet = false;
    } cases[] = {
        {"an afraid monster", 1, 1, 10, true, true},
        {"an afraid monster 26 grids away", 1, 1, 26, true, false},
        {"an afraid pet", 1, 1, 10, true, false, 1, 4, 8, true},
        {"a monster far below the player, 5 grids away", 30, 1, 5, false, false},
        {"a monster far below the player, 6 grids away", 30, 1, 6, false, true},
        {"a monster far below the player, in a bold slot", 30, 1, 6, false, false, 8},
        {"a hurt monster far above the player", 1, 1, 6, false, false, 1, 2},
        {"a monster far below a player at death's door", 30, 1, 6, false, true, 1, 4, 0},
        {"a hurt monster near the player's level", 30, 6, 6, false, true, 1, 1},
        {"a healthy monster near the player's level", 30, 6, 6, false, false},
        {"a hurt monster near the level of a player hurt worse", 30, 6, 6, false, false, 1, 1, 1},
    };
    Scene scene;
    std::map<int, int> race_for_level;
    for (const int level : {1, 6}) {
        race_for_level[level] = scene.add_race({.level = level});
        r_info[race_for_level[level]].aaf = 30;
    }
    for (const auto& [mover, player_level, level, away, afraid, runs, slot, hp_quarters, player_hp_eighths,
                      pet] : cases) {
        scene.become(RACE_HUMAN, CLASS_WARRIOR, player_level);
        wipe_m_list();
        std::vector<int> fillers;
        for (int i = 1; i < slot; ++i)
            fillers.push_back(monster_index(scene.add_monster({1, i}, race_for_level[1])));
        monster_type& monster = scene.add_monster({py, px + away}, race_for_level[level]);
        for (const int m_idx : fillers) delete_monster_idx(m_idx);
        ASSERT_EQ(monster_index(monster), slot);
        monster.monfear = afraid ? 100 : 0;
        monster.hp = monster.maxhp * hp_quarters / 4;
        if (pet) monster.smart = SMART_PET;
        p_ptr->pet_follow_distance = 0;
        p_ptr->chp = p_ptr->mhp * player_hp_eighths / 8;
        let_monsters_act();
        EXPECT_EQ(monster.cdis > away, runs) << "whether " << mover << " runs: it went from " << away
                                             << " to " << int{monster.cdis} << " grids";
    }
}

// The way to the goal gives the direction nearest to it first, then those ever farther to its sides,
// the nearer side first; a way more than twice as long on one axis counts as straight.
TEST(MonsterMovement, TheDirectionsTriedRunFromTheStraightestWayOutward) {
    const struct {
        Grid way;  // from the monster to the player
        Directions tried;
    } cases[] = {
        {{3, 1}, {2, 3, 1, 6, 4}},   {{-3, -1}, {8, 7, 9, 4, 6}}, {{1, 3}, {6, 3, 9, 2, 8}},
        {{-1, -3}, {4, 7, 1, 8, 2}}, {{2, 1}, {3, 2, 6, 1, 9}},   {{1, 2}, {3, 6, 2, 9, 1}},
        {{-2, -1}, {7, 8, 4, 9, 1}}, {{2, -2}, {1, 4, 2, 7, 3}},  {{-2, 2}, {9, 6, 8, 3, 7}},
    };
    Scene scene;
    for (const auto& [way, tried] : cases) {
        wipe_m_list();
        const monster_type& monster = scene.add_monster(player_grid() - way);
        EXPECT_EQ(get_moves(monster), std::optional{tried})
            << "the directions to a player (" << way.y << ", " << way.x << ") away";
    }

    // Only a stupid monster that stands on its goal goes on.
    wipe_m_list();
    const monster_type& monster = scene.add_monster(player_grid() + Grid{0, 1});
    scene.move_player_to(grid_of(monster));
    stupid_monsters = false;
    EXPECT_EQ(get_moves(monster), std::nullopt) << "a monster on its goal";
    stupid_monsters = true;
    constexpr Directions ON_GOAL{9, 6, 8, 3, 7};
    EXPECT_EQ(get_moves(monster), std::optional{ON_GOAL}) << "a stupid monster on its goal";
}

// Out of sight, a monster within earshot heads for the neighbour of the newest and then the cheapest
// sound, aiming sixteen grids past the player that way; with scent on it follows an old trail too.
TEST(MonsterMovement, OutOfSightAMonsterFollowsTheFreshestAndNearestSound) {
    struct Sound {
        Grid step;
        int when;
        int cost;
    };
    constexpr int NOW = 10;
    const std::vector<Sound> north_only{{{-1, 0}, NOW, 9}};
    const struct {
        std::string_view case_name;
        int when;
        int cost;
        std::vector<Sound> around;
        int first;  // 7 follows the northern sound, 1 the southern, 4 goes straight at the player
        bool sound = true;
        bool smell = false;
        int aaf = 20;
        u32b flags2 = 0;
        bool in_view = false;
    } cases[] = {
        {"a monster within earshot", NOW, 10, north_only, 7},
        {"a monster while sound is off", NOW, 10, north_only, 4, false},
        {"a monster that passes walls", NOW, 10, north_only, 4, true, false, 20, MON_F2_PASS_WALL},
        {"a monster that bores through walls", NOW, 10, north_only, 4, true, false, 20, MON_F2_KILL_WALL},
        {"a monster on an old trail", NOW - 5, 10, north_only, 4},
        {"a monster on an old trail, with scent on", NOW - 5, 10, north_only, 7, true, true},
        {"a monster where no sound ever came, with scent on", 0, 10, north_only, 4, true, true},
        {"a monster beyond its awareness", NOW, 21, north_only, 4},
        {"a monster farther than the sound spreads", NOW, 33, north_only, 4, true, false, 40},
        {"a monster in view", NOW, 10, north_only, 4, true, false, 20, 0, true},
        {"a monster between a nearer and a near sound", NOW, 10, {{{-1, 0}, NOW, 8}, {{1, 0}, NOW, 9}}, 7},
        {"a monster between a fresh and an older sound",
         NOW,
         10,
         {{{-1, 0}, NOW, 9}, {{1, 0}, NOW - 1, 1}},
         7},
    };
    Scene scene;
    for (const auto& [case_name, when, cost, around, first, sound, smell, aaf, flags2, in_view] : cases) {
        wipe_m_list();
        for (const Grid grid : level_grids()) cave_at(grid).when = cave_at(grid).cost = 0;
        const Grid start = player_grid() + Grid{0, 10};
        const monster_type& monster = scene.add_monster(start, {.flags2 = flags2});
        race_of(monster).aaf = aaf;
        flow_by_sound = sound;
        flow_by_smell = smell;
        if (!in_view) cave_at(start).info &= ~GRID_VIEW;
        cave_at(player_grid()).when = NOW;
        cave_at(start).when = when;
        cave_at(start).cost = cost;
        for (const auto& [step, heard, steps] : around) {
            cave_at(start + step).when = heard;
            cave_at(start + step).cost = steps;
        }
        const std::optional<Directions> directions = get_moves(monster);
        ASSERT_TRUE(directions);
        EXPECT_EQ((*directions)[0], first) << "the first direction of " << case_name;
    }
}

// An afraid monster makes for the nearest grid out of the player's line of fire; a stupid one only
// turns its back.
TEST(MonsterMovement, AnAfraidMonsterMakesForCoverUnlessMonstersAreStupid) {
    Scene scene{"###########", "#.........#", "#@.....a..#", "#.........#",
                "#######.###", "#######.###", "###########"};
    monster_type& coward = scene.add_monster(scene.at('a'));
    coward.monfear = 100;
    for (const auto& [stupid, first] : {std::pair{false, 2}, std::pair{true, 6}}) {
        stupid_monsters = stupid;
        const std::optional<Directions> directions = get_moves(coward);
        ASSERT_TRUE(directions);
        EXPECT_EQ((*directions)[0], first)
            << "the first direction of an afraid monster, with stupid monsters " << (stupid ? "on" : "off");
    }
}

// A fleeing monster makes for a grid out of the player's line of fire that the sound reaches by no
// long way round, and then steps to the neighbour, heard lately, that nears the refuge while keeping
// farthest from the player's sound. Without a fresh sound about it, it makes straight for the refuge.
TEST(MonsterMovement, AFleeingMonsterTakesTheQuietWayToARefugeTheSoundReachesShortly) {
    constexpr int NOW = 10;
    const struct {
        std::string_view case_name;
        int corridor_cost = 5;  // of the grids of the corridor to the south, the only cover
        int corridor_when = NOW;
        int quietest_cost = 20;  // of the neighbour to the south-east
        int quietest_when = NOW;
        int next_cost = 1;  // of the neighbour to the south-west
        int own_when = NOW;
        int aaf = 20;
        bool sound = true;
        int first = 3;  // 3 keeps quietest, 1 the next quietest, 2 goes straight to cover, 6 runs away
    } cases[] = {
        {"a monster within earshot"},
        {"a monster whose quietest neighbour was never reached", 5, NOW, 20, 0, 10, NOW, 20, true, 1},
        {"a monster whose quietest neighbour was reached before", 5, NOW, 20, NOW - 1, 10, NOW, 20, true, 1},
        {"a monster on an old trail", 5, NOW, 20, NOW, 1, NOW - 1, 20, true, 2},
        {"a monster beyond its awareness", 5, NOW, 20, NOW, 1, NOW, 4, true, 2},
        {"a monster while sound is off", 5, NOW, 20, NOW, 1, NOW, 20, false, 2},
        {"a monster whose cover the sound reaches by a long way round", 30, NOW, 20, NOW, 1, NOW, 20, true,
         6},
        {"a monster whose cover the sound has not reached lately", 5, NOW - 1, 20, NOW, 1, NOW, 20, true, 6},
    };
    Scene scene{"###########", "#.........#", "#@.....a..#", "#.........#",
                "#######.###", "#######.###", "#######.###", "###########"};
    stupid_monsters = false;
    const Grid start = scene.at('a');
    for (const auto& [case_name, corridor_cost, corridor_when, quiet_cost, quiet_when, next_cost, own_when,
                      aaf, sound, first] : cases) {
        wipe_m_list();
        monster_type& coward = scene.add_monster(start);
        coward.monfear = 100;
        race_of(coward).aaf = aaf;
        flow_by_sound = sound;
        flow_by_smell = false;
        for (const Grid grid : level_grids()) {
            cave_at(grid).when = NOW;
            cave_at(grid).cost = grid.y >= 4 ? corridor_cost : 5;
            if (grid.y >= 4) cave_at(grid).when = corridor_when;
        }
        cave_at(start).when = own_when;
        cave_at(start + Grid{1, 1}).cost = quiet_cost;
        cave_at(start + Grid{1, 1}).when = quiet_when;
        cave_at(start + Grid{1, -1}).cost = next_cost;
        const std::optional<Directions> directions = get_moves(coward);
        ASSERT_TRUE(directions) << case_name;
        EXPECT_EQ((*directions)[0], first) << "the first direction of " << case_name;
    }
}

// A pack animal lurks at the grid nearest the player that he cannot see, that it reaches by a clean
// line, and that keeps three quarters of its distance from him and two grids more.
TEST(MonsterMovement, APackAnimalLurksOutOfSightAtAPrudentDistanceAlongAClearLine) {
    const struct {
        std::string_view case_name;
        std::vector<Grid> hidden;  // from the hound; the player sees every other grid
        std::vector<Grid> walls;
        int first;
    } cases[] = {
        {"a hidden grid too near the player, and one far enough", {{0, -1}, {-1, 1}}, {}, 9},
        {"a hidden grid among seen ones", {{-1, 1}}, {}, 9},
        {"a hidden grid behind a wall, and a farther one in the open", {{-2, 0}, {2, 2}}, {{-1, 0}}, 3},
    };
    Scene scene{"#############", "#...........#", "#...........#", "#...........#", "#...........#",
                "#@.......a..#", "#...........#", "#...........#", "#...........#", "#############"};
    scene.make_sturdy();
    stupid_monsters = false;
    stupid_groups = false;
    const Grid start = scene.at('a');
    for (const auto& [case_name, hidden, walls, first] : cases) {
        wipe_m_list();
        for (const Grid grid : level_grids()) {
            cave_at(grid).info &= ~(GRID_ROOM | GRID_VIEW | GRID_PERMA_LIT);
            cave_at(grid).info |= GRID_TORCH_LIT;
        }
        for (const Grid grid : hidden) cave_at(start + grid).info &= ~GRID_TORCH_LIT;
        for (const Grid grid : walls) cave_at(start + grid).feat = TERRAIN_GRANITE;
        const monster_type& hound =
            scene.add_monster(start, {.flags1 = MON_F1_FRIENDS, .flags3 = MON_F3_ANIMAL});
        const std::optional<Directions> directions = get_moves(hound);
        for (const Grid grid : walls) cave_at(start + grid).feat = TERRAIN_FLOOR;
        ASSERT_TRUE(directions) << case_name;
        EXPECT_EQ((*directions)[0], first) << "the first direction of a hound with " << case_name;
    }
}

// Only a pack of animals that cannot go through walls, while groups are not stupid, waits out of
// sight of a player in a corridor, and only while the player is more than half healthy; any other
// pack closes in at once.
TEST(MonsterMovement, APackHoldsBackOnlyFromAHealthyPlayerOutOfTheOpen) {
    const struct {
        std::string_view pack;
        u32b flags2;
        u32b flags3;
        bool stupid_groups;
        int player_hp_halves;
        bool holds_back;
    } cases[] = {
        {"animals, before a healthy player", 0, MON_F3_ANIMAL, false, 2, true},
        {"animals, before a player at half health", 0, MON_F3_ANIMAL, false, 1, false},
        {"animals, while groups are stupid", 0, MON_F3_ANIMAL, true, 2, false},
        {"a pack that are not animals", 0, 0, false, 2, false},
        {"animals that pass walls", MON_F2_PASS_WALL, MON_F3_ANIMAL, false, 2, false},
    };
    Scene scene{"############", "#######....#", "#@.....a...#",
                "#######....#", "#######....#", "############"};
    scene.make_sturdy();
    stupid_monsters = false;
    for (int x = 1; x < 7; ++x) cave[2][x].info &= ~GRID_ROOM;
    for (const auto& [pack, flags2, flags3, groups_stupid, player_hp_halves, holds_back] : cases) {
        wipe_m_list();
        stupid_groups = groups_stupid;
        const monster_type& hound =
            scene.add_monster(scene.at('a'), {.flags1 = MON_F1_FRIENDS, .flags2 = flags2, .flags3 = flags3});
        p_ptr->chp = p_ptr->mhp * player_hp_halves / 2;
        let_monsters_act(10);
        EXPECT_EQ(hound.cdis > 1, holds_back)
            << "whether " << pack << " hold back; one is " << int{hound.cdis} << " grids away";
    }
}

// A pack member makes for a free side of the player, each slot starting from another side, so that
// the pack spreads around the player.
TEST(MonsterMovement, APackMemberMakesForTheFreeSideOfThePlayerThatItsSlotPoints) {
    const struct {
        std::string_view side;
        bool blocked;
        Directions tried;
        bool stupid = false;
    } cases[] = {
        {"the south-east side, that slot 4 points", false, {1, 4, 2, 7, 3}},
        {"the south-west side, the next to a blocked south-east one", true, {4, 1, 7, 2, 8}},
        {"the player, by a stupid monster", false, {4, 7, 1, 8, 2}, true},
    };
    Scene scene;
    const int pack = scene.add_race({.flags1 = MON_F1_FRIENDS});
    for (const auto& [side, blocked, tried, stupid] : cases) {
        wipe_m_list();
        stupid_monsters = stupid;
        scene.add_monster({1, 1});
        scene.add_monster({1, 3});
        scene.add_monster(blocked ? player_grid() + Grid{1, 1} : Grid{1, 5});
        const monster_type& hunter = scene.add_monster(player_grid() + Grid{0, 3}, pack);
        ASSERT_EQ(monster_index(hunter), 4);
        EXPECT_EQ(get_moves(hunter), std::optional{tried}) << "the directions toward " << side;
    }
}

// A pet hunts the first monster of the other side in the pool that it can shoot at, or reach through
// the walls that it passes, making for a side of it: a diagonal way first, then its two straight parts.
TEST(MonsterMovement, APetHuntsTheFirstEnemyItCanReachAlongTheWayToIt) {
    const struct {
        std::string_view enemy;
        Grid offset;
        bool walled_off;
        u32b flags2;
        std::optional<Directions> tried;
    } cases[] = {
        {"to the north-west", {-3, -3}, false, 0, Directions{7, 4, 8, RANDOM_DIRECTION, 0}},
        {"to the south-east", {3, 3}, false, 0, Directions{3, 6, 2, RANDOM_DIRECTION, 0}},
        {"behind a wall", {0, 3}, true, 0, std::nullopt},
        // The pet of slot 1 makes for the northern side of the enemy.
        {"behind a wall, to a pet that passes walls",
         {0, 3},
         true,
         MON_F2_PASS_WALL,
         Directions{9, 6, 8, RANDOM_DIRECTION, 0}},
    };
    Scene scene;
    const Grid den{py + 5, px};
    for (const auto& [enemy, offset, walled_off, flags2, tried] : cases) {
        wipe_m_list();
        for (int y = -1; y <= 1; ++y)
            cave_at(den + Grid{y, 1}).feat = walled_off ? TERRAIN_GRANITE : TERRAIN_FLOOR;
        monster_type& pet = scene.add_monster(den, {.flags2 = flags2});
        pet.smart = SMART_PET;
        scene.add_monster(den + offset);
        EXPECT_EQ(get_enemy_dir(pet), tried) << "the hunt of an enemy " << enemy;
    }
}

// A speaker in view boasts when bold and pleads when afraid; out of view it says nothing.
TEST(MonsterTurn, ASpeakerBoastsOrPleadsByItsFearAndOnlyInView) {
    const struct {
        std::string_view speaker;
        bool afraid;
        bool in_view;
        std::string_view said;
    } cases[] = {
        {"a bold speaker", false, true, "The Bard boasts."},
        {"an afraid speaker", true, true, "The Bard pleads."},
        {"a speaker out of view", false, false, ""},
    };
    Scene scene;
    speak_unique = true;
    scene.library.write("file/bravado.txt", "1\n-\nboasts.\n");
    scene.library.write("file/monfear.txt", "1\n-\npleads.\n");
    for (const auto& [speaker, afraid, in_view, said] : cases) {
        wipe_m_list();
        const Grid start{5, 30};
        monster_type& bard = scene.add_monster(
            start, {.name = "Bard", .flags1 = MON_F1_NEVER_MOVE, .flags2 = MON_F2_CAN_SPEAK});
        scene.messages();
        int heard = 0;
        for (int i = 0; i < 50; ++i) {
            bard.monfear = afraid ? 100 : 0;
            if (!in_view) cave_at(start).info &= ~GRID_VIEW;
            let_monsters_act();
            for (const std::string& message : scene.messages()) {
                heard += message == said;
                EXPECT_TRUE(message == said || message.ends_with("turns to fight!"))
                    << speaker << ": " << message;
            }
        }
        EXPECT_EQ(heard > 0, !said.empty()) << "whether " << speaker << " was heard";
    }
}

}  // namespace
}  // namespace tolvern
