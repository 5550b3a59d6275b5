/*
 * Checks how the pool of monster records fills, thins, packs and empties, and whether what points
 * into it follows. The tests place monsters through a Scene or place_monster_one, then delete,
 * compact or wipe them and read the shared globals. m_max is one past the highest slot in use,
 * m_cnt the number alive, and slot 0 holds no monster. The grids, carried objects, target and
 * health bar refer to monsters by slot, so a moved or deleted record has to be matched in each of
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/grid.hpp"
#include "model/object_list.hpp"
#include "model/target.hpp"
#include "model/viewport.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pool.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;

TEST(MonsterPool, PackingTakesTheGridTheLoadAndTheTrackersAlong) {
    Scene scene;
    const int race = scene.add_race({});
    // Monster x lands in slot x at column x of row 1, so a slot that no longer matches its column
    // shows a record that moved.
    for (int x = 1; x <= 9; ++x) scene.add_monster({1, x}, race);
    const int load = add_to_load(Scene::make(TVAL_FOOD, SVAL_FOOD_RATION), 9);
    target_who = 9;
    health_track(9);

    delete_monster_idx(3);
    // A size of 0 asks for no thinning, just packing: the last monster, in slot 9, moves into the
    // hole at 3.
    compact_monsters(0);

    EXPECT_EQ(m_max, 9);
    EXPECT_EQ(m_list[3].fx, 9);
    EXPECT_EQ(cave[1][9].m_idx, 3);
    EXPECT_EQ(o_list[load].held_m_idx, 3);
    EXPECT_EQ(target_who, 3);
    EXPECT_EQ(health_who, 3);

    // Deleting by grid goes through the index stored in the cave, so this also shows that the
    // moved monster can still be found there.
    delete_monster(1, 9);
    EXPECT_EQ(o_cnt, 0);
    EXPECT_EQ(target_who, TARGET_NONE);
    EXPECT_EQ(health_who, 0);
}

TEST(MonsterPool, ThinningEndsWhenNoMonsterIsLeft) {
    Scene scene;
    const int breeder = scene.add_race({.flags2 = MON_F2_MULTIPLY});
    scene.add_monster({1, 1}, breeder);
    scene.add_monster({9, 30}, {.level = 90, .flags1 = MON_F1_QUESTOR});

    // The request for 64 exceeds the two monsters present, so the thinning must stop on an empty
    // pool. Even the quest monster of level 90 goes in the end: its protection delays removal and
    // does not rule it out.
    compact_monsters(64);

    EXPECT_EQ(m_cnt, 0);
    EXPECT_EQ(m_max, 1);
    EXPECT_EQ(num_repro, 0);
    EXPECT_EQ(r_info[breeder].cur_num, 0);
}

TEST(MonsterPool, ThinningTakesTheShallowAndTheFarFirstAndSparesQuestsAndUniques) {
    Scene scene;
    const int common = scene.add_race({.level = 1});
    const int deeper = scene.add_race({.level = 11});
    const int quarry = scene.add_race({.level = 1, .flags1 = MON_F1_QUESTOR});
    // Sixty races for sixty uniques, so the modulo in the placing loop uses each of them once.
    std::vector<int> uniques(60);
    for (int& unique : uniques) unique = scene.add_race({.level = 1, .flags1 = MON_F1_UNIQUE});

    // The distance is set on the record, as a full sight update of a large level would leave it.
    const struct {
        std::string_view who;
        std::vector<int> races;
        int distance;
        int count;
    } kinds[] = {
        {"common monsters far away", {common}, 100, 450},
        {"common monsters a little nearer", {common}, 85, 50},
        {"common monsters near by", {common}, 10, 100},
        {"deeper monsters far away", {deeper}, 100, 30},
        {"quest monsters far away", {quarry}, 100, 30},
        {"uniques far away", uniques, 100, 60},
    };
    std::vector<Grid> open;
    for (const Grid grid : interior_grids()) {
        if (monster_can_appear(grid.y, grid.x)) open.push_back(grid);
    }
    // Runs on across the kinds, so no grid is handed out twice; the six kinds need 720 open grids.
    std::size_t next = 0;
    for (const auto& [who, races, distance, count] : kinds) {
        for (int placed = 0; placed < count; ++placed, ++next) {
            ASSERT_LT(next, open.size()) << "room for the " << who;
            ASSERT_TRUE(
                place_monster_one(open[next].y, open[next].x, races[placed % races.size()], false, false));
            // hack_m_idx_ii holds the slot of the monster just placed.
            m_list[hack_m_idx_ii].cdis = distance;
        }
    }
    // Race alone is not enough to tell the groups apart, since the common race stands at three
    // distances.
    const auto left = [](const std::vector<int>& races, int distance) {
        int count = 0;
        for (const monster_type& monster : live_monsters())
            count += monster.cdis == distance && std::ranges::find(races, monster.r_idx) != races.end();
        return count;
    };

    Scene::reseed();
    // A tenth of 450 is 45, short of the 64 asked for; a tenth of the 405 left adds about 40, so
    // some 85 are expected after two passes.
    compact_monsters(64);

    // A pass spares nine in ten of those it reaches; the first two reach only the
    // shallow at 95 grids or more, then at 90 or more.
    EXPECT_THAT(450 - left({common}, 100), AllOf(Ge(64), Le(130))) << "the far common monsters thinned";
    EXPECT_EQ(left({common}, 85), 50) << "the common monsters a little nearer left";
    EXPECT_EQ(left({common}, 10), 100) << "the near common monsters left";
    EXPECT_EQ(left({deeper}, 100), 30) << "the far monsters of a deeper race left";
    EXPECT_EQ(left({quarry}, 100), 30) << "the far quest monsters left";
    EXPECT_GE(left(uniques, 100), 56) << "of the 60 far uniques, each spared 99 times in 100";
}

TEST(MonsterPool, ANewLevelKeepsNoBreederTargetOrHealthBarOfTheOld) {
    Scene scene;
    const monster_type& breeder = scene.add_monster({5, 5}, {.flags2 = MON_F2_MULTIPLY});
    target_who = monster_index(breeder);
    health_track(monster_index(breeder));

    // Slots are used again on the next level, so a target or health bar left over would point at a
    // stranger.
    wipe_m_list();

    EXPECT_EQ(num_repro, 0) << "breeders counted towards the limit";
    EXPECT_EQ(target_who, TARGET_NONE) << "the target";
    EXPECT_EQ(health_who, 0) << "the monster of the health bar";
}

TEST(MonsterPool, AFullPoolRefusesAndAReusedSlotHoldsAnotherMonster) {
    Scene scene;
    const int race = scene.add_race({});
    // The result is ignored on purpose: there are more grids than slots, and the late placements
    // are meant to fail.
    for (const auto [y, x] : interior_grids()) place_monster_one(y, x, race, false, false);
    ASSERT_EQ(m_cnt, MAX_M_IDX - 1);
    EXPECT_THAT(scene.messages(), Contains("Too many monsters!"));

    // The reference is taken while the first monster lives. After slot 5 is refilled it must not
    // match the newcomer, though a fresh reference to the same slot does.
    const MonsterRef first{5};
    delete_monster_idx(5);
    ASSERT_TRUE(place_monster_one(20, 60, race, false, false));
    EXPECT_EQ(hack_m_idx_ii, 5);
    EXPECT_FALSE(first.exists());
    EXPECT_TRUE(MonsterRef{5}.exists());
}

}  // namespace
}  // namespace tolvern
