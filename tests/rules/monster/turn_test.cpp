#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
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
#include "support/keyword_names.hpp"
#include "support/monster_turns.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::Each;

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
    // The rolls of 1024 whose cube is at most 2 to the 27th, beside stealth 3, and the 18th, beside 12:
    // 0 to 512 and 0 to 64. Enough turns to tell stealth 12 from 13.
    const int TURNS = trials_to_tell(65 / 1024.0, 51 / 1024.0);
    EXPECT_TRUE(share_near("turns that a sleeper stirs beside stealth 3", turns_stirred(sleeper, 3, TURNS),
                           TURNS, 513 / 1024.0));
    EXPECT_TRUE(share_near("turns that a sleeper stirs beside stealth 12", turns_stirred(sleeper, 12, TURNS),
                           TURNS, 65 / 1024.0));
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

// Until a stun wears off the monster loses its turns; it shakes the stun off at once when
// randint0(5000) <= its level squared.
TEST(MonsterTurn, AStunnedMonsterLosesItsTurnsUntilItsLevelShakesTheStunOff) {
    constexpr int levels[] = {1, 50};
    constexpr int TURNS = 400;
    Scene scene;
    scene.make_sturdy();
    for (const int level : levels) {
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
        EXPECT_TRUE(share_near(format("turns in which a stunned monster of level %d struck", level), struck,
                               TURNS, (level * level + 1) / 5000.0));
    }
}

// Each turn takes randint1(level / 10 + 1) off confusion and off fear.
TEST(MonsterTurn, ConfusionAndFearWearOffFasterInAHigherMonster) {
    const struct {
        std::string_view state;
        byte_hack monster_type::*counter;
        int level;
        int sides;
    } cases[] = {
        {"confusion", &monster_type::confused, 5, 1},
        {"confusion", &monster_type::confused, 95, 10},
        {"fear", &monster_type::monfear, 95, 10},
    };
    constexpr int TURNS = 1200;  // enough to tell a die of ten sides from one of nine
    Scene scene;
    for (const auto& [state, counter, level, sides] : cases) {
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
        EXPECT_TRUE(mean_near(format("the %s that a monster of level %d shakes off in a turn", state, level),
                              worn, TURNS, (sides + 1) / 2.0, std::sqrt((sides * sides - 1) / 12.0)));
    }
}

// A breeder counts the monsters on the nine grids around it, itself among them, and breeds one turn
// in eight times that count, never when it is more than three. Breeding takes up its turn, and the
// young of a pet serve too.
TEST(MonsterTurn, ABreederBreedsLessTheMoreCrowdedItIsAndDoesNothingElseThatTurn) {
    const struct {
        int neighbours;
        double share;
    } cases[] = {{0, 1 / 8.0}, {2, 1 / 24.0}, {3, 0}};
    constexpr int TURNS = 2400;
    Scene scene;
    scene.make_sturdy();
    const int louse = scene.add_race(
        {.name = "Louse", .flags1 = MON_F1_NEVER_MOVE, .flags2 = MON_F2_MULTIPLY, .blows = {BITE}});
    const int post = scene.add_race({.flags1 = MON_F1_NEVER_MOVE});
    const Grid home{py + 1, px};
    for (const auto& [neighbours, share] : cases) {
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
        EXPECT_TRUE(share_near(format("turns in which a breeder beside %d monsters bred", neighbours), births,
                               TURNS, share));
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
    const int TURNS = trials_to_tell(0.25 * 7 / 8, 0.2 * 7 / 8);  // a quarter told from a fifth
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
        EXPECT_TRUE(share_near(format("steps of %s that leave the way to the player", mover), staggered,
                               TURNS, share));
        EXPECT_EQ(RaceFlags1{race_of(monster).r_flags1 & (MON_F1_RAND_50 | MON_F1_RAND_25)},
                  RaceFlags1{flags1})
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
    const int TURNS = trials_to_tell(0.75, 0.875);  // enough to tell a second try from a third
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
        EXPECT_TRUE(
            share_near(format("turns that a fixed caster of one chance in two cast, with stupid monsters %s",
                              stupid ? "on" : "off"),
                       hit, TURNS, share));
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
    const int TURNS = trials_to_tell(2 / 1024.0, 1 / 1024.0);
    EXPECT_TRUE(share_near("turns that a sleeper stirred beside stealth 30",
                           turns_stirred(sleeper, 30, TURNS), TURNS, 2 / 1024.0));
}

// A sleeper that hears the player sleeps a hundred turns less over its distance, but only one less from
// fifty grids away on.
TEST(MonsterTurn, ASleeperStirsByAHundredOverItsDistanceAndFromFiftyGridsOnByOne) {
    const struct {
        int away;
        int stirred;
    } cases[] = {{2, 50}, {10, 10}, {49, 2}, {50, 1}};
    Scene scene;
    p_ptr->skill_stl = 0;  // so loud that every sleeper hears
    const int race = scene.add_race({});
    r_info[race].aaf = 255;
    for (const auto& [away, stirred] : cases) {
        wipe_m_list();
        monster_type& sleeper = scene.add_monster(player_grid() + Grid{0, 5}, race);
        sleeper.cdis = away;
        sleeper.csleep = 1000;
        let_monsters_act();
        EXPECT_EQ(1000 - sleeper.csleep, stirred)
            << "the sleep lost in a turn by a sleeper " << away << " grids from the player";
    }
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
