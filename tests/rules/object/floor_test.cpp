/*
 * Tests the pool of object records and how a dropped object finds its grid. The scenes put objects
 * on the floor or into a monster's load, then compact, wipe, delete or drop, and judge the result
 * by the list, the messages and the artifact counts. Several tests end with a walk over piles and
 * loads, because a record that moves or goes must also be changed in the chain that leads to it.
 * The pool, its counters and the stacking option are global.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/object.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/object/drop.hpp"
#include "rules/object/pool.hpp"
#include "support/props.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using namespace testing;

// Marks the artifact as already made. A test can then tell from cur_num whether losing the object
// gave the artifact back (0) or used it up (1).
object_type artifact() {
    object_type object = dagger();
    object.name1 = ART_HOBBIT_BLADE;
    a_info[object.name1].cur_num = 1;
    return object;
}

// Puts down one dagger to a grid until o_cnt reaches MAX_O_IDX - 1. Index 0 stands for no object,
// so that count is a full pool, and the guard keeps the loop from asking for one more.
void fill_pool() {
    for (const auto [y, x] : interior_grids()) {
        if (o_cnt < MAX_O_IDX - 1) add_to_pile(dagger(), y, x);
    }
}

// Every live object is in the one chain that it names, and no chain holds anything else.
void expect_chains_intact() {
    int chained = 0;
    for (const auto [y, x] : level_grids()) {
        for (const object_type& object : objects_at(y, x)) {
            EXPECT_EQ((Grid{object.iy, object.ix}), (Grid{y, x}));
            ++chained;
        }
    }
    for (const monster_type& monster : live_monsters()) {
        for (const object_type& object : objects_held_by(monster)) {
            EXPECT_EQ(object.held_m_idx, monster_index(monster));
            ++chained;
        }
    }
    EXPECT_EQ(chained, o_cnt);
    EXPECT_EQ(std::ranges::distance(live_objects()), o_cnt);
}

TEST(ObjectPool, CompactionKeepsPilesLoadsAndArtifacts) {
    Scene scene;
    const int m_idx = monster_index(scene.add_monster({3, 3}));
    for (int i = 0; i < 100; ++i) {
        add_to_pile(dagger(), 2, 2 + i % 7);
        add_to_load(dagger(), m_idx);
    }
    // Brings the total to 201, with 100 on the floor and 100 carried. Compacting 150 away may
    // therefore leave no more than 51.
    add_to_pile(artifact(), 2, 2);

    compact_objects(150);
    EXPECT_THAT(scene.messages(), ElementsAre("Compacting objects..."));
    EXPECT_LE(o_cnt, 51);
    // With record 0 unused, o_max one above o_cnt means that the survivors sit in records 1 to
    // o_cnt without a hole. Closing holes moves records, so the grids and monsters that name them
    // by index must follow.
    EXPECT_EQ(o_max, o_cnt + 1);
    EXPECT_EQ(o_list[cave[2][2].o_idx].name1, ART_HOBBIT_BLADE);
    expect_chains_intact();
}

// Each pass of compaction reaches a little deeper and a little nearer to the player, and a monster
// mostly keeps hold of what it carries.
TEST(ObjectPool, CompactionTakesShallowLooseObjectsFarFromThePlayerFirst) {
    Scene scene;
    constexpr int EACH = 40;
    object_type shallow = dagger();
    kind_of(shallow).level = 0;
    object_type deep = Scene::make(TVAL_POTION, SVAL_POTION_SPEED);
    kind_of(deep).level = 100;

    // The loose shallow daggers lie 29 grids away, the deep potions 28 and the monster 27.
    // Distance hardly tells these three apart, so the difference in losses comes from depth and
    // from being carried.
    const Grid far{py, px - 29};
    const Grid near{py, px + 1};
    const int m_idx = monster_index(scene.add_monster({py, px - 27}));
    for (int i = 0; i < EACH; ++i) {
        add_to_pile(shallow, far.y, far.x);
        add_to_pile(shallow, near.y, near.x);
        add_to_pile(deep, far.y, far.x + 1);
        add_to_load(shallow, m_idx);
    }
    const auto count = [](auto&& objects) { return static_cast<int>(std::ranges::distance(objects)); };

    Scene::reseed();
    compact_objects(10);
    const int far_lost = EACH - count(objects_at(far.y, far.x));
    const int carried_lost = EACH - count(objects_held_by(m_list[m_idx]));
    EXPECT_GE(far_lost + carried_lost, 10) << "a pass that starts goes through the whole pool";
    EXPECT_EQ(count(objects_at(near.y, near.x)), EACH) << "nearness to the player keeps an object longer";
    EXPECT_EQ(count(objects_at(far.y, far.x + 1)), EACH) << "a deep kind outlasts a shallow one";
    EXPECT_LT(3 * carried_lost, far_lost) << "a monster holds on to what it carries nine times in ten";
    expect_chains_intact();
}

TEST(ObjectPool, AFullPoolReusesHolesAndFreesALostArtifact) {
    Scene scene;
    Scene::name_kind(TVAL_SWORD, SVAL_SWORD_DAGGER, "& Dagger~");
    fill_pool();
    EXPECT_EQ(drop_near(artifact(), 0, py, px), 0);
    EXPECT_THAT(scene.messages(), ElementsAre("Too many objects!", "The Dagger disappears."));
    EXPECT_EQ(a_info[ART_HOBBIT_BLADE].cur_num, 0);

    // Freed in the order 7, 1 but filled in the order 1, 7: the lowest index goes first, not the
    // hole that has been open longest.
    delete_object_idx(7);
    delete_object_idx(1);
    EXPECT_EQ(drop_near(dagger(), 0, py, px), 1) << "the first hole is filled first";
    EXPECT_EQ(drop_near(dagger(), 0, py, px), 7);
    expect_chains_intact();
}

TEST(ObjectPool, OnlyPreservationBringsBackAnUnknownArtifact) {
    Scene scene;
    struct Case {
        bool preserve;
        bool known;
        int cur_num;
    };
    // artifact() sets cur_num to 1 before each wipe, so 0 afterwards means that the artifact may
    // be made again. That takes both preserve and an object not yet known.
    for (const auto& [preserve, known, cur_num] :
         {Case{false, false, 1}, Case{true, false, 0}, Case{true, true, 1}}) {
        p_ptr->preserve = preserve;
        object_type left = artifact();
        if (known) left.ident |= IDENT_KNOWN;
        add_to_pile(left, 2, 2);
        wipe_o_list();
        EXPECT_EQ(a_info[ART_HOBBIT_BLADE].cur_num, cur_num)
            << (preserve ? "preserving" : "not preserving") << ", left " << (known ? "known" : "unknown");
        expect_chains_intact();
    }
}

TEST(Dropping, AnObjectJoinsAStackOrTakesTheNearestRoom) {
    Scene scene{"#######", "#@a#b.#", "#######"};
    Scene::name_kind(TVAL_SWORD, SVAL_SWORD_DAGGER, "& Dagger~");
    Scene::name_kind(TVAL_FOOD, SVAL_FOOD_RATION, "& Ration~ of Food");
    testing_stack = false;
    const object_type ration = Scene::make(TVAL_FOOD, SVAL_FOOD_RATION);

    const int stack = drop_near(ration, 0, py, px);
    // The 0 is no loss here: the ration merges into the stack underfoot, which grows to 2, and
    // takes no record of its own.
    EXPECT_EQ(drop_near(ration, NEVER_BREAKS, py, px), 0);
    EXPECT_EQ(o_list[stack].number, 2);
    EXPECT_THAT(scene.messages(), ElementsAre("You feel something roll beneath your feet."));

    const int beside = drop_near(dagger(), 0, py, px);
    EXPECT_EQ(cave_at(scene.at('a')).o_idx, beside);

    // The room behind the wall is out of sight: only an artifact gets there, and it never breaks.
    EXPECT_EQ(drop_near(dagger(), 0, py, px), 0);
    EXPECT_EQ(drop_near(part_of(ration, 2), 100, py, px), 0);
    EXPECT_THAT(scene.messages(), ElementsAre("The Dagger disappears.", "The Rations of Food disappear."));
    // Past the wall are two free grids, b and the one to its right, so the test accepts b's column
    // or beyond.
    EXPECT_GE(o_list[drop_near(artifact(), 100, py, px)].ix, scene.at('b').x);
    expect_chains_intact();
}

TEST(Dropping, TheNearestEmptiestGridInReachWinsAndTiesAreDrawn) {
    Scene scene;
    const Grid at = player_grid();

    // With the grid underfoot taken, the four beside it tie.
    testing_stack = false;
    std::set<std::pair<int, int>> landed;
    Scene::reseed();
    for (int i = 0; i < 40; ++i) {
        wipe_o_list();
        add_to_pile(dagger(), at.y, at.x);
        const object_type& dropped = o_list[drop_near(dagger(), 0, at.y, at.x)];
        ASSERT_EQ(distance(at, {dropped.iy, dropped.ix}), 1);
        landed.insert({dropped.iy, dropped.ix});
    }
    EXPECT_EQ(landed.size(), 4U) << "grids of the same score are drawn between";

    // Where piles are allowed, one object underfoot weighs more than a step aside.
    testing_stack = true;
    for (int i = 0; i < 20; ++i) {
        wipe_o_list();
        add_to_pile(dagger(), at.y, at.x);
        const object_type& dropped = o_list[drop_near(dagger(), 0, at.y, at.x)];
        ASSERT_NE((Grid{dropped.iy, dropped.ix}), at) << "a pile counts five steps a thing";
    }

    // Beyond a distance of ten, squared, nothing lands.
    testing_stack = false;
    wipe_o_list();
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            // Fills the grids within the squared distance: offset (1, 3) gives 10 and is filled,
            // (2, 3) gives 13 and stays empty. No offset of 4 is needed, as 16 is already over the
            // limit.
            if (dy * dy + dx * dx <= 10) add_to_pile(dagger(), at.y + dy, at.x + dx);
        }
    }
    EXPECT_EQ(drop_near(dagger(), 0, at.y, at.x), 0) << "the grids out of reach stay empty";
}

}  // namespace
}  // namespace tolvern
