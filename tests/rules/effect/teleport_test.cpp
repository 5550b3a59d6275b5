/*
 * Runs the teleport, dimension door, fetch and recall effects on small maps and checks where
 * things end up, what is said and what is spent. A test sets up a Scene, changes the global game
 * state the effects work on (the player, the cave grids, the depth, the target), calls the effect
 * and reads the same globals back. Effects that ask the player something take their answers from
 * keys typed into the scene beforehand, so typing has to come before the call. Where the landing
 * place is random, the jump is repeated or the map is shaped so that few grids qualify.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/grid.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/quest.hpp"
#include "model/target.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/hooks.hpp"
#include "rules/monster/pool.hpp"
#include "support/scene.hpp"
#include "support/ways_out.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

TEST(Teleport, LandsInTheRingOnBareFloorOutsideVaults) {
    Scene scene;
    const Grid home = player_grid();
    // Marks rows 1 to 20 from the west edge up to and including the player's own column as vault.
    // Vault grids are barred as landing places, so a jump that respects this must end strictly
    // east of home, which is what the check on px relies on.
    for (const Grid grid : Rectangle{1, 1, 20, home.x}) cave_at(grid).info |= GRID_VAULT;
    // The landing grid is random, so one jump proves little. Going back home before each jump
    // keeps the measured distance that of a single jump rather than of a walk made of several.
    for (int i = 0; i < 30; ++i) {
        scene.move_player_to(home);
        teleport_player(10);
        // The lower bound is half the distance asked for: a jump of 10 lands 5 to 10 grids away.
        EXPECT_THAT(distance(home, player_grid()), AllOf(Ge(5), Le(10)));
        EXPECT_GT(px, home.x);
    }
}

// A jump of 5 to 10 that finds no bare floor becomes one of 2 to 20, then of 1 to 40: the ring reaches
// both nearer and farther. The only bare floor lies 3 grids away, or 15; the rest of the room is strewn
// with objects.
TEST(Teleport, WidensTheRingWhenItHoldsNoBareFloor) {
    // Nine rows of 21 characters, walled all round, with the player at row 4, column 1. The two
    // bare grids are then at columns 4 and 16, both inside the floor that runs from column 1 to
    // 19.
    std::vector<std::string> room(9, '#' + std::string(19, '.') + '#');
    room.front() = room.back() = std::string(21, '#');
    room[4][1] = '@';
    Scene scene;
    for (const int away : {3, 15}) {
        // The grid 15 away is given a dagger in the first pass, so the second pass needs the room
        // drawn afresh to have that grid bare.
        scene.draw(room);
        const Grid home = player_grid();
        const Grid bare = home + Grid{0, away};
        for (const Grid grid : Rectangle{1, 1, 7, 19}) {
            if (grid != home && grid != bare) scene.put(grid, Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
        }
        for (int i = 0; i < 5; ++i) {
            scene.move_player_to(home);
            teleport_player(10);
            EXPECT_EQ(player_grid(), bare) << "the only bare floor lies " << away << " grids away";
        }
    }
}

TEST(Teleport, AMonsterNeverLandsOnARune) {
    Scene scene{"#########", "#.......#", "#.......#", "#.......#", "#...a...#",
                "#.......#", "#.......#", "#......@#", "#########"};
    const Grid home = scene.at('a');
    const Grid bare = home + Grid{0, -3};
    for (const Grid grid : Rectangle{1, 1, 7, 7}) {
        if (grid != home && grid != bare && grid != player_grid()) {
            // Odd columns get one kind of rune and even columns the other, so both kinds must be
            // refused. The grids of the monster and the player are left plain, but the player's is
            // occupied, which leaves the grid 3 west of home as the sole place to land.
            cave_at(grid).feat = (grid.x % 2) ? TERRAIN_GLYPH : TERRAIN_EXPLOSIVE_RUNE;
        }
    }
    const monster_type& monster = scene.add_monster(home);
    for (int i = 0; i < 5; ++i) {
        // Puts the monster back where it began. The reference follows its current position, so on
        // the first pass the swap is of home with itself.
        monster_swap(monster.fy, monster.fx, home.y, home.x);
        teleport_away(monster_index(monster), 10);
        EXPECT_EQ(grid_of(monster), bare) << "(" << monster.fy << ", " << monster.fx << ")";
    }
}

TEST(Teleport, ToAGridTakesTheNearestBareFloorOnAnySide) {
    // Rock fills the target and the grids east of it; the floor lies to the west.
    Scene scene;
    const Grid target{8, 40};
    // Covers rows 2 to 14 and columns 40 to 48, the target at row 8, column 40 included. The
    // nearest floor is then at column 39, one step west.
    for (const Grid grid : Rectangle{target.y - 6, target.x, target.y + 6, target.x + 8}) {
        cave_at(grid).feat = TERRAIN_GRANITE;
    }
    for (int i = 0; i < 5; ++i) {
        scene.move_player_to({15, 10});
        teleport_player_to(target.y, target.x);
        EXPECT_LT(px, target.x) << "(" << py << ", " << px << ")";
        EXPECT_LE(distance(target, player_grid()), 2) << "(" << py << ", " << px << ")";
    }
}

TEST(Teleport, GivesUpWhenThereIsNowhereToGo) {
    // The two open grids are both taken, so no widening of the search can find a free one. The
    // calls must still return, and leave player and monster where they stood, even for a distance
    // of 1000 on a map four grids wide.
    Scene scene{"####", "#@a#", "####"};
    const monster_type& monster = scene.add_monster(scene.at('a'));
    teleport_player(100);
    teleport_player_to(0, 0);
    teleport_away(monster_index(monster), 1000);
    EXPECT_EQ(player_grid(), scene.at('@'));
    EXPECT_EQ(grid_of(monster), scene.at('a'));
}

TEST(Teleport, AnAwakeTeleporterFollowsButNotASleeperOrOneThatResistsOrIsTooWeak) {
    Scene scene;
    // At level 100 the roll can't exceed the level, so the chaser is certain to follow. The
    // sleeper shares this race and differs only in being asleep.
    const int race = scene.add_race({.level = 100, .flags6 = MON_F6_TPORT});
    const monster_type& chaser = scene.add_monster({py, px + 1}, race);
    monster_type& sleeper = scene.add_monster({py, px - 1}, race);
    sleeper.csleep = 10;
    // Level 100 again, so that its resistance alone can hold it back.
    const monster_type& anchored =
        scene.add_monster({py + 1, px}, {.level = 100, .flags3 = MON_F3_RES_TELE, .flags6 = MON_F6_TPORT});
    // One comes when a roll of 1..100 does not exceed its level.
    const monster_type& feeble = scene.add_monster({py - 1, px}, {.level = 0, .flags6 = MON_F6_TPORT});
    teleport_player(30);
    EXPECT_LE(distance(grid_of(chaser), player_grid()), 2);
    for (const auto& [who, monster] : {std::pair<const char*, const monster_type*>{"a sleeper", &sleeper},
                                       {"one that resists teleportation", &anchored},
                                       {"one of level 0", &feeble}}) {
        // A jump of 30 lands at least 15 away, and these three began next to the player, so one
        // that stayed behind is still well over 10 away.
        EXPECT_GT(distance(grid_of(*monster), player_grid()), 10) << who << " followed";
    }
}

TEST(Teleport, AntiTeleportationStopsEveryMoveOfThePlayer) {
    Scene scene;
    p_ptr->anti_tele = true;
    teleport_player(10);
    teleport_player_to(3, 3);
    teleport_player_level();
    EXPECT_EQ(player_grid(), scene.at('@'));
    // The level teleport would show here and not in the player's position, so the flag is checked
    // as well.
    EXPECT_FALSE(new_level_flag);
    EXPECT_THAT(scene.messages(), Contains("A mysterious force prevents you from teleporting!"));
}

TEST(Teleport, ALevelTeleportGoesEitherWayUnlessTheLevelAllowsOnlyOne) {
    Scene scene;
    const int wolf = scene.add_race({.name = "Ash wolf"});
    // The callback reports which way one teleport went, with 0 for a depth that is neither the
    // next nor the previous. The depth is noted first because the call changes it, and the flag is
    // cleared because an earlier teleport leaves it set.
    expect_ways_taken(wolf, "a level teleport from", "went", [] {
        const int depth = dun_level;
        new_level_flag = false;
        teleport_player_level();
        EXPECT_TRUE(new_level_flag) << "a level teleport from depth " << depth;
        return dun_level == depth + 1 ? DOWN : dun_level == depth - 1 ? UP : 0;
    });
}

TEST(Teleport, ALevelTeleportMayGoDownFromAQuestLevelWhoseUniqueIsDead) {
    Scene scene;
    expect_both_ways_where_the_quarry_is_slain(scene, "level teleports went", [] {
        teleport_player_level();
        // Depth 6 counts as down and any other depth as up, which fits a start at depth 5.
        return dun_level == 6 ? DOWN : UP;
    });
}

TEST(Teleport, ALevelTeleportSavesFirstWhenThePlayerAsksForIt) {
    Scene scene;
    // The hook's lambda captures nothing, so the variable it writes must be static. It is set to
    // -1 in a separate statement because a static initializer would run only once, and -1 tells
    // "never saved" apart from a save in the town at depth 0.
    static int saved_at_depth;
    saved_at_depth = -1;
    autosave_hook = [] { saved_at_depth = dun_level; };
    autosave_l = true;
    dun_level = 0;  // so it goes down
    teleport_player_level();
    // Depth 0 here and 1 at the end show that the save happens before the depth changes, though
    // after the message about sinking.
    EXPECT_EQ(saved_at_depth, 0) << "the depth saved at";
    EXPECT_THAT(scene.messages(), ElementsAre("You sink through the floor.", "Autosaving the game..."));
    EXPECT_EQ(dun_level, 1);
}

TEST(DimensionDoor, ReachesOpenFloorGoesWrongInRockAndIsFreeToCancel) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_MAGE, 40);
    const Grid home = player_grid();
    // Escape leaves the prompt: the call reports false and costs no energy.
    scene.type("\x1b");
    EXPECT_FALSE(dimension_door());
    EXPECT_EQ(p_ptr->energy, 0);

    // Each 6 moves the cursor one grid east and the space accepts it, so this picks the grid two
    // to the east.
    scene.type("66 ");
    EXPECT_TRUE(dimension_door());
    EXPECT_EQ(player_grid(), (home + Grid{0, 2}));
    EXPECT_EQ(p_ptr->energy, -20);

    cave[py][px + 1].feat = TERRAIN_GRANITE;
    scene.type("6 ");
    dimension_door();
    // Energy runs on from the last jump: from -20 to -140 is 120 spent, against 20 for the jump
    // that landed.
    EXPECT_EQ(p_ptr->energy, -140);
    EXPECT_THAT(scene.messages(), Contains("You fail to exit the astral plane correctly!"));
}

// The gate opens onto an empty grid of open ground, outside a vault, no further than the level and 2, and
// even then not once in (level * level / 2).
TEST(DimensionDoor, GoesWrongIntoAVaultAMonsterItsOwnGridBeyondItsReachAndAtTheFirstLevel) {
    // Level 10 reaches 10 + 2 = 12 grids, hence the pair at 12 and 13. At level 1 the odds come to
    // 1 * 1 / 2, which is 0 in whole numbers, and the jump fails every time.
    const struct {
        int level, steps;
        bool vault, occupied, lands;
        std::string_view goal;
    } cases[] = {
        {10, 12, false, false, true, "12 grids away at level 10"},
        {10, 13, false, false, false, "13 grids away at level 10"},
        {40, 2, true, false, false, "a vault"},
        {40, 2, false, true, false, "a monster's grid"},
        {40, 0, false, false, false, "the caster's own grid"},
        {1, 1, false, false, false, "the next grid at level 1"},
    };
    for (const auto& [level, steps, vault, occupied, lands, goal] : cases) {
        Scene scene;
        scene.become(RACE_HUMAN, CLASS_MAGE, level);
        const Grid home = player_grid();
        const Grid target = home + Grid{0, steps};
        if (vault) cave_at(target).info |= GRID_VAULT;
        if (occupied) scene.add_monster(target);
        scene.messages();
        // Even a permitted jump can fail by chance, one time in 50 at level 10, so the dice are
        // reseeded before the keys are typed.
        scene.reseed();
        scene.type(std::string(steps, '6') + " ");
        dimension_door();
        // With 0 steps the target is where the caster already stands, so the expected false means
        // that the failed jump moved the caster elsewhere.
        EXPECT_EQ(player_grid() == target && !occupied, lands) << "a jump to " << goal;
        // The bool compares as 0 or 1: a failed jump must say so exactly once, and one that lands
        // not at all.
        EXPECT_EQ(std::ranges::count(scene.messages(), "You fail to exit the astral plane correctly!"),
                  !lands)
            << "a jump to " << goal;
    }

    // At level 2 the jump fails one time in 2.
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_MAGE, 2);
    const Grid home = player_grid();
    scene.reseed();
    int landed = 0;
    for (int jump = 0; jump < 40; jump++) {
        scene.move_player_to(home);
        scene.type("6 ");
        dimension_door();
        landed += player_grid() == home + Grid{0, 1};
    }
    // With even odds 40 jumps average 20 landings with a standard deviation of about 3.2, so the
    // bounds lie nearly four deviations out.
    EXPECT_THAT(landed, testing::AllOf(testing::Ge(8), testing::Le(32)))
        << "jumps that landed at level 2, of 40, against about 20";
}

TEST(Fetch, BringsTheWholePileIfItsTopIsLightEnough) {
    Scene scene{"######", "#@..a#", "######"};
    scene.put(scene.at('a'), Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE));
    // Put down after the robe, the daggers are the top of the pile, and their weight alone is what
    // the limit is tested against.
    const int weight = scene.put(scene.at('a'), Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER, 5)).weight;

    // No target has been picked, so this call does nothing and says nothing. The single message
    // below belongs to the next call, whose limit is one short.
    fetch(DIR_TARGET, weight, true);
    fetch(6, weight - 1, true);
    EXPECT_THAT(scene.messages(), ElementsAre("The object is too heavy."));

    fetch(6, weight, true);
    EXPECT_EQ(cave_at(scene.at('a')).o_idx, 0);
    int arrived = 0;
    // Checks the coordinates stored in the objects as well as their place in the player's pile.
    // The five daggers are one object, so with the robe the count is 2.
    for (const object_type& object : objects_at(py, px)) arrived += is_player_grid(object.iy, object.ix);
    EXPECT_EQ(arrived, 2);
}

TEST(Fetch, RefusesWhatIsTooFarOutOfSightOrInAVaultAndStopsAtAWall) {
    const struct {
        std::string_view what;
        int east;  // of the player, where the dagger lies
        int dir;
        bool require_los;
        bool wall_between, vault, player_on_object;
        std::string_view said;  // empty when nothing is said
        bool arrives;
    } cases[] = {
        {"a target 18 grids away", 18, DIR_TARGET, true, false, false, false, "appears at your feet.", true},
        {"a target 19 grids away", 19, DIR_TARGET, false, false, false, false,
         "You can't fetch something that far away!", false},
        {"a target out of sight", 3, DIR_TARGET, true, true, false, false,
         "You have no direct line of sight to that location.", false},
        {"a target out of sight when sight is not needed", 3, DIR_TARGET, false, true, false, false,
         "appears at your feet.", true},
        {"a target in a vault", 3, DIR_TARGET, true, false, true, false, "The object refuses to budge!",
         false},
        {"a direction past a wall", 3, 6, false, true, false, false, "", false},
        {"a direction into a vault", 3, 6, false, false, true, false, "appears at your feet.", true},
        {"a player who stands on an object", 3, 6, false, false, false, true,
         "You need an empty space on the floor to fetch something.", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Scene scene;
        const Grid there{py, px + row.east};
        const object_type& dagger = scene.put(there, Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
        // Two grids east, which is between the player and a dagger lying three grids east.
        if (row.wall_between) cave[py][px + 2].feat = TERRAIN_GRANITE;
        if (row.vault) cave_at(there).info |= GRID_VAULT;
        if (row.player_on_object)
            scene.put(player_grid(), Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE));
        scene.refresh();
        scene.messages();
        // Set for every row, though the rows with direction 6 don't aim at it.
        target_who = TARGET_LOCATION;
        target_row = static_cast<s16b>(there.y);
        target_col = static_cast<s16b>(there.x);

        // The limit of 1000 is high enough that weight decides none of the rows.
        fetch(row.dir, 1000, row.require_los);
        const std::vector<std::string> said = scene.messages();
        if (row.said.empty()) {
            EXPECT_THAT(said, testing::IsEmpty());
        } else {
            // Only the end is compared, since some of the messages begin with words that the table
            // leaves out.
            EXPECT_THAT(said, ElementsAre(testing::EndsWith(row.said)));
        }
        EXPECT_EQ((Grid{dagger.iy, dagger.ix} == player_grid()), row.arrives)
            << "the dagger came to the player";
    }
}

TEST(WordOfRecall, StartsAndCancelsAndMayResetTheDepth) {
    Scene scene;
    p_ptr->max_dlv = 5;
    // One answer for each call, in order: the first recall declines to reset the depth, and the
    // second, which cancels the recall, accepts.
    scene.type("ny");
    word_of_recall();
    EXPECT_THAT(p_ptr->word_recall, AllOf(Ge(16), Le(35)));
    EXPECT_EQ(p_ptr->max_dlv, 5);
    word_of_recall();
    EXPECT_EQ(p_ptr->word_recall, 0);
    EXPECT_EQ(p_ptr->max_dlv, 1);
}

TEST(WordOfRecall, AsksNothingInTheTownAndFailsAnAstralBeing) {
    Scene scene;
    dun_level = 0;
    p_ptr->max_dlv = 5;
    // A trap for an unwanted question: if one were asked, this key would accept the reset and the
    // depth would not stay at 5.
    scene.type("y");
    EXPECT_TRUE(word_of_recall());
    EXPECT_EQ(p_ptr->max_dlv, 5) << "the recall depth after a recall read in the town";
    EXPECT_GT(p_ptr->word_recall, 0);

    // Cleared because a call made while a recall is running cancels it, and a 0 afterwards would
    // then not show that the astral player was refused.
    p_ptr->word_recall = 0;
    p_ptr->astral = true;
    scene.messages();
    EXPECT_FALSE(word_of_recall());
    EXPECT_EQ(p_ptr->word_recall, 0);
    EXPECT_THAT(scene.messages(), ElementsAre("You feel a terrible sense of loss."));
}

}  // namespace
}  // namespace tolvern
