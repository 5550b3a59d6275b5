#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

using testing::Contains;

TEST(MonsterPool, PackingTakesTheGridTheLoadAndTheTrackersAlong) {
    Scene scene;
    const int race = scene.add_race({});
    for (int x = 1; x <= 9; ++x) scene.add_monster({1, x}, race);
    const int load = add_to_load(Scene::make(TVAL_FOOD, SVAL_FOOD_RATION), 9);
    target_who = 9;
    health_track(9);

    delete_monster_idx(3);
    compact_monsters(0);

    EXPECT_EQ(m_max, 9);
    EXPECT_EQ(m_list[3].fx, 9);
    EXPECT_EQ(cave[1][9].m_idx, 3);
    EXPECT_EQ(o_list[load].held_m_idx, 3);
    EXPECT_EQ(target_who, 3);
    EXPECT_EQ(health_who, 3);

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

    compact_monsters(64);

    EXPECT_EQ(m_cnt, 0);
    EXPECT_EQ(m_max, 1);
    EXPECT_EQ(num_repro, 0);
    EXPECT_EQ(r_info[breeder].cur_num, 0);
}

TEST(MonsterPool, AFullPoolRefusesAndAReusedSlotHoldsAnotherMonster) {
    Scene scene;
    const int race = scene.add_race({});
    for (const auto [y, x] : interior_grids()) place_monster_one(y, x, race, false, false);
    ASSERT_EQ(m_cnt, MAX_M_IDX - 1);
    EXPECT_THAT(scene.messages(), Contains("Too many monsters!"));

    const MonsterRef first{5};
    delete_monster_idx(5);
    ASSERT_TRUE(place_monster_one(20, 60, race, false, false));
    EXPECT_EQ(hack_m_idx_ii, 5);
    EXPECT_FALSE(first.exists());
    EXPECT_TRUE(MonsterRef{5}.exists());
}

}  // namespace
}  // namespace tolvern
