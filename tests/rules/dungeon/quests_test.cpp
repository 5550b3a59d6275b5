/*
 * Checks how quests are drawn at a character's birth, how they are reported, where their monsters
 * are put, and which traps a level may hold. Each test builds a Scene before it writes to the
 * shared globals, such as r_info, q_list, dun_level and p_ptr, that the rules read. The drawing
 * tests reshape a band of races and then read back the quest slots; the placing tests lay out a
 * level and look at the terrain that results. Where the outcome is random, the call is repeated
 * and every result is checked or gathered into a set.
 */
#include "rules/dungeon/quests.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "game/play.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/quest.hpp"
#include "rules/dungeon/traps.hpp"
#include "support/projection_names.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Replaces every race that a random quest may name.
template <typename Shape>
void shape_candidates(Shape shape) {
    for (int r_idx = 146; r_idx <= 635; ++r_idx) {
        // Assigning a whole new race clears every field that is not named here, so nothing of the
        // old race can influence the draw. The shape runs afterwards and may still overwrite the
        // name.
        r_info[r_idx] = {.name = 1};
        shape(r_info[r_idx], r_idx);
    }
}

TEST(Quests, EachDrawnQuestHasALevelOfItsOwnAndARaceThatCanBePlaced) {
    Scene scene;
    shape_candidates([](monster_race& race, int r_idx) {
        // The remainder by 7 sorts the races into kinds: 0 and 6 are plain, 1 is unique, 2 and 3
        // carry a flag that rules them out, 4 multiplies and 5 loses its name. Only 0, 1 and 6 may
        // therefore turn up in a quest.
        constexpr u32b flags[] = {0, MON_F1_UNIQUE, MON_F1_FORCE_DEPTH, MON_F1_FRIENDS, 0, 0, 0};
        race.level = r_idx % 125;
        race.flags1 = flags[r_idx % 7];
        if (r_idx % 7 == 4) race.flags2 = MON_F2_MULTIPLY;
        if (r_idx % 7 == 5) race.name = 0;
    });
    for (int birth = 0; birth < 10; ++birth) {
        initialise_quests();
        // Reset for each birth, because drawing can lower MAX_Q_IDX when levels run out, as the
        // next test shows.
        MAX_Q_IDX = Q_LIST_SIZE;
        player_birth_quests();
        ASSERT_EQ(MAX_Q_IDX, Q_LIST_SIZE);

        // Seeded with three levels, so that a drawn quest on 98, 99 or 100 fails the insert below
        // just as a repeated level does.
        std::set<int> levels{98, 99, 100};
        std::set<int> uniques;
        // The loop must bind a reference: the message finds the slot's number by subtracting
        // q_list.data() from the address of the quest, which a copy would spoil.
        for (const quest& drawn : quests_in_use().subspan(QUEST_FIXED_COUNT)) {
            const monster_race& race = r_info[drawn.r_idx];
            // A race of level 30 allows 30 - 5 - 3 = 22 up to 28. For a race of level 3 the
            // formula gives 0, which is raised to 1, and 1 is also its highest level.
            const int lowest = std::max(1, race.level - race.level / 6 - 3);
            const int highest = race.level - 2;
            const auto slot = [&] {
                return testing::Message()
                       << "birth " << birth << ", quest " << &drawn - q_list.data() << " of race "
                       << drawn.r_idx << " (level " << static_cast<int>(race.level) << ") at level "
                       << drawn.level << ": ";
            };
            EXPECT_THAT(drawn.r_idx % 7, testing::AnyOf(0, 1, 6)) << slot() << "a race that cannot be placed";
            EXPECT_TRUE(drawn.level >= lowest && drawn.level <= highest)
                << slot() << "outside " << lowest << ".." << highest;
            EXPECT_TRUE(levels.insert(drawn.level).second) << slot() << "a level that another quest has";
            if (is_unique(race)) {
                EXPECT_EQ(drawn.max_num, 1) << slot() << "a unique to kill more than once";
                EXPECT_TRUE(uniques.insert(drawn.r_idx).second) << slot() << "a unique of another quest";
            } else {
                EXPECT_TRUE(drawn.max_num >= 6 && drawn.max_num <= 20)
                    << slot() << drawn.max_num << " to kill, outside 6..20";
            }
        }
    }
}

TEST(Quests, TooFewLevelsOnOfferMeanFewerQuests) {
    Scene scene;
    // With every candidate at level 30 only 22 to 28 can be used, and since no two quests share a
    // level, seven quests exhaust them and MAX_Q_IDX shrinks to fit.
    shape_candidates([](monster_race& race, int) { race.level = 30; });
    MAX_Q_IDX = Q_LIST_SIZE;
    player_birth_quests();
    EXPECT_EQ(MAX_Q_IDX, QUEST_FIXED_COUNT + 7);  // levels 22 to 28
}

TEST(Quests, TheReportNamesWhatIsLeftOrTheNextQuest) {
    Scene scene;
    const int wolf = scene.add_race({.name = "Ash wolf"});
    const int chief = scene.add_race({.name = "Old Gorm", .flags1 = MON_F1_UNIQUE});
    q_list[0] = {.level = 5, .r_idx = wolf, .cur_num = 5, .max_num = 12};
    q_list[1] = {.level = 7, .r_idx = chief, .max_num = 1};
    // Level 0 marks the slot as holding no quest to come, so once the first two are passed or
    // over, no next quest is announced.
    q_list[2].level = 0;
    const auto report_at = [&scene](int depth) {
        // Current and deepest level are set together here; the case of a player who has climbed
        // back up sets them apart by hand below.
        dun_level = p_ptr->max_dlv = depth;
        scene.press("\x11");
        return scene.messages();
    };

    // A level counts for 50 feet, so the quest on level 5 is announced at 250 feet and the one on
    // level 7 at 350.
    EXPECT_THAT(report_at(1), ElementsAre("No current quest.", " Next quest at 250 feet."));
    // The deepest level is now past the quest on 5, so the report skips to the one on 7 although
    // the player stands on level 1.
    p_ptr->max_dlv = 6;
    dun_level = 1;
    scene.press("\x11");
    EXPECT_THAT(scene.messages(), ElementsAre("No current quest.", " Next quest at 350 feet."))
        << "the next quest is counted from the deepest level reached";
    depth_in_feet = false;
    scene.press("\x11");
    EXPECT_THAT(scene.messages(), ElementsAre("No current quest.", " Next quest on level 7."));
    depth_in_feet = true;
    EXPECT_THAT(report_at(5), ElementsAre("You still have to kill 7 Ash wolves."));
    // One short of the 12 wanted, which must switch the name from the plural to the singular.
    q_list[0].cur_num = 11;
    EXPECT_THAT(report_at(5), ElementsAre("You still have to kill 1 Ash wolf."));
    EXPECT_THAT(report_at(7), ElementsAre("You still have to kill Old Gorm."));

    r_info[chief].max_num = 0;  // slain elsewhere
    EXPECT_THAT(report_at(7), ElementsAre("No current quest."));
    // The report treats the quest as over once the unique's max_num is 0, yet with kill set the
    // level still counts as a quest level, because the slot keeps its level 7.
    EXPECT_TRUE(is_quest(7, /*kill=*/true));
    EXPECT_FALSE(is_quest(0, /*kill=*/true));  // the finished slot has level 0
}

TEST(Quests, TheirMonstersWaitAwakeAndFarFromThePlayer) {
    Scene scene;
    const int wolf = scene.add_race({.name = "Ash wolf"});
    // A sleep value in the race gives the check of csleep its meaning: without one, a monster
    // awake on arrival would prove nothing.
    r_info[wolf].sleep = 100;
    q_list[0] = {.level = 5, .r_idx = wolf, .max_num = 1};
    for (int level = 0; level < 10; ++level) {
        // Every round generates a fresh level at the depth of the quest, since one lucky layout
        // would not show that the distance is kept.
        dun_level = 5;
        ASSERT_TRUE(change_level());
        for (const monster_type& monster : live_monsters()) {
            if (monster.r_idx != wolf) continue;
            EXPECT_GE(distance(monster.fy, monster.fx, py, px), 11) << "a quest monster close to the player";
            EXPECT_EQ(monster.csleep, 0) << "a quest monster asleep";
        }
    }
}

TEST(Quests, TheirMonstersArePlacedOnlyOnBareFloor) {
    // Far from the walled-in player: open doors, stairs, hidden traps, food on the floor, and bare floor.
    Scene scene{"##################################",  //
                "#@###########''''''''''<<<<<>>>>>#",  //
                "#############^^^^^^^^^^.........##",  //
                "#############....................#",  //
                "##################################"};
    // Food covers all nine floor grids of the second row, x 23 to 31, which leaves the twenty
    // grids of the row below as the only bare floor for the six monsters.
    for (int x = 23; x <= 31; ++x) scene.put({2, x}, Scene::make(TVAL_FOOD, SVAL_FOOD_RATION));
    const int wolf = scene.add_race({.name = "Ash wolf"});
    Scene::reseed();
    for (int placed = 0; placed < 6; ++placed)
        ASSERT_TRUE(put_quest_monster(wolf)) << "quest monster " << placed;
    for (const monster_type& monster : live_monsters()) {
        const Grid grid{monster.fy, monster.fx};
        EXPECT_EQ(terrain_at(grid), Terrain{TERRAIN_FLOOR})
            << "a quest monster is placed only on bare floor, not at " << testing::PrintToString(grid);
        EXPECT_EQ(cave_at(grid).o_idx, 0)
            << "a quest monster is placed only on bare floor, not on the food at "
            << testing::PrintToString(grid);
    }
}

TEST(Traps, AreLaidOnlyOnBareFloorInsideTheBorder) {
    Scene scene{"#######",  //
                "#@abcd#",  //
                "#######"};
    scene.add_monster(scene.at('b'));
    scene.put(scene.at('c'), Scene::make(TVAL_FOOD, SVAL_FOOD_RATION));
    cave_at(scene.at('d')).feat = TERRAIN_OPEN_DOOR;
    // Floor in the border row makes the terrain itself acceptable, so only the rule about the
    // border can refuse the trap.
    cave_at({0, 3}).feat = TERRAIN_FLOOR;
    const struct {
        std::string_view grid;
        Grid at;
        int feat;
    } cases[] = {
        {"bare floor", scene.at('a'), TERRAIN_HIDDEN_TRAP},
        {"the player's grid", player_grid(), TERRAIN_FLOOR},
        {"a monster's grid", scene.at('b'), TERRAIN_FLOOR},
        {"floor under food", scene.at('c'), TERRAIN_FLOOR},
        {"an open door", scene.at('d'), TERRAIN_OPEN_DOOR},
        {"floor in the border", {0, 3}, TERRAIN_FLOOR},
    };
    for (const auto& row : cases) {
        place_trap(row.at.y, row.at.x);
        EXPECT_EQ(terrain_at(row.at), Terrain{row.feat}) << "a trap laid on " << row.grid;
    }
}

TEST(Traps, NoTrapDoorLeadsPastAQuestOrTheBottom) {
    Scene scene;
    const auto kinds_at = [](int depth) {
        dun_level = depth;
        std::set<int> kinds;
        for (int i = 0; i < 400; ++i) {
            // The grid is made floor again each time, because place_trap lays nothing on other
            // terrain and the trap picked in the last round is still there.
            cave[2][2].feat = TERRAIN_FLOOR;
            place_trap(2, 2);
            // place_trap leaves a hidden trap; pick_trap turns it into a definite kind, which is
            // what the set collects.
            pick_trap(2, 2);
            kinds.insert(cave[2][2].feat);
        }
        return kinds;
    };
    q_list[0] = {.level = 9, .r_idx = scene.add_race({}), .max_num = 1};

    EXPECT_EQ(kinds_at(ASTRAL_DEEPEST_LEVEL).size(), 16U);
    EXPECT_THAT(kinds_at(4), Not(Contains(TERRAIN_TRAP_POLYMORPH_GAS)))
        << "the polymorph gas trap at depth 4";
    EXPECT_THAT(kinds_at(5), Contains(TERRAIN_TRAP_POLYMORPH_GAS)) << "the polymorph gas trap at depth 5";
    // Set only after the count of 16 kinds, which was taken at ASTRAL_DEEPEST_LEVEL without it.
    // From here on that depth is tested as a bottom, next to the quest level 9 and DUN_LEVEL_MAX.
    p_ptr->astral = true;
    for (const int depth : {9, ASTRAL_DEEPEST_LEVEL, DUN_LEVEL_MAX}) {
        EXPECT_THAT(kinds_at(depth), Not(Contains(TERRAIN_TRAP_DOOR))) << depth;
    }
}

}  // namespace
}  // namespace tolvern
