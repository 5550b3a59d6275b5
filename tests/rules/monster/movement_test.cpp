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
#include "support/direction_names.hpp"
#include "support/monster_turns.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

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
        EXPECT_EQ(as_directions(get_moves(monster)), as_directions(std::optional{tried}))
            << "the directions to a player (" << way.y << ", " << way.x << ") away";
    }

    // Only a stupid monster that stands on its goal goes on.
    wipe_m_list();
    const monster_type& monster = scene.add_monster(player_grid() + Grid{0, 1});
    scene.move_player_to(grid_of(monster));
    stupid_monsters = false;
    EXPECT_EQ(as_directions(get_moves(monster)), std::nullopt) << "a monster on its goal";
    stupid_monsters = true;
    constexpr Directions ON_GOAL{9, 6, 8, 3, 7};
    EXPECT_EQ(as_directions(get_moves(monster)), as_directions(std::optional{ON_GOAL}))
        << "a stupid monster on its goal";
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
        EXPECT_EQ(Direction{(*directions)[0]}, Direction{first}) << "the first direction of " << case_name;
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
        EXPECT_EQ(Direction{(*directions)[0]}, Direction{first})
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
        {"a monster whose cover the sound reaches at twice its distance", 9, NOW, 20, NOW, 1, NOW, 20, true,
         3},
        {"a monster whose cover the sound reaches a step past twice its distance", 10, NOW, 20, NOW, 1, NOW,
         20, true, 6},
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
            // Deeper in the corridor the sound comes by ever longer ways.
            cave_at(grid).cost = grid.y >= 4 ? corridor_cost + (grid.y - 4) * 100 : 5;
            if (grid.y >= 4) cave_at(grid).when = corridor_when;
        }
        cave_at(start).when = own_when;
        cave_at(start + Grid{1, 1}).cost = quiet_cost;
        cave_at(start + Grid{1, 1}).when = quiet_when;
        cave_at(start + Grid{1, -1}).cost = next_cost;
        const std::optional<Directions> directions = get_moves(coward);
        ASSERT_TRUE(directions) << case_name;
        EXPECT_EQ(Direction{(*directions)[0]}, Direction{first}) << "the first direction of " << case_name;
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
        {"a hidden grid just far enough from the player", {{-1, 0}}, {}, 8},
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
        EXPECT_EQ(Direction{(*directions)[0]}, Direction{first})
            << "the first direction of a hound with " << case_name;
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
        EXPECT_EQ(as_directions(get_moves(hunter)), as_directions(std::optional{tried}))
            << "the directions toward " << side;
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
        EXPECT_EQ(as_directions(get_enemy_dir(pet)), as_directions(tried))
            << "the hunt of an enemy " << enemy;
    }
}
}  // namespace
}  // namespace tolvern
