/*
 * Lets monsters of the shipped races fight around the player and checks after each game turn that
 * the records kept about them still agree. The fight is staged afresh at seven depths, from 5 to
 * 95. After each turn expect_sound_pool recounts the living monsters from the pool itself and
 * holds the result against the running totals, the cave grids and the objects that monsters carry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/race_choice.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

void expect_sound_pool() {
    int living = 0;
    int breeders = 0;
    std::vector<int> of_race(MAX_R_IDX);
    for (const monster_type& monster : live_monsters()) {
        ++living;
        ++of_race[monster.r_idx];
        breeders += (race_of(monster).flags2 & MON_F2_MULTIPLY) != 0;
        ASSERT_EQ(cave_at(grid_of(monster)).m_idx, monster_index(monster));
        ASSERT_NE(grid_of(monster), player_grid());
        ASSERT_GE(monster.hp, 0);
        for (const object_type& object : objects_held_by(monster)) {
            ASSERT_EQ(object.held_m_idx, monster_index(monster));
        }
    }
    ASSERT_EQ(m_cnt, living);
    ASSERT_EQ(num_repro, breeders);
    // The count of a race is compared modulo 256, so 260 living monsters of one race should read
    // as 4.
    for (int r_idx = 0; r_idx < MAX_R_IDX; ++r_idx) ASSERT_EQ(r_info[r_idx].cur_num, of_race[r_idx] % 256);
    // A slot without a race must keep no hit points or smart flags of its last owner.
    for (int m_idx = 0; m_idx < m_max; ++m_idx) {
        ASSERT_TRUE(m_list[m_idx].r_idx != 0 || (m_list[m_idx].hp == 0 && m_list[m_idx].smart == 0)) << m_idx;
    }
}

// Shipped races of every depth, half of them pets, fight it out around a player who cannot die.
TEST(Brawl, LeavesThePoolSound) {
    Scene scene;
    scene.terminal.record_waits = false;
    smart_learn = testing_carry = true;
    for (int depth = 5; depth < 100; depth += 15) {
        SCOPED_TRACE(depth);
        std::vector<std::string> rows(16, std::string(30, '.'));
        rows[8][15] = '@';
        scene.draw(rows);
        dun_level = monster_level = object_level = depth;
        scene.become(RACE_HUMAN, CLASS_WARRIOR, 40);
        scene.make_sturdy();
        for (int i = 0; i < 30; ++i) {
            const int y = randint1(15);
            const int x = randint1(29);
            place_monster_aux(y, x, get_mon_num(depth), false, false, /*charm=*/i % 2 == 0);
        }

        for (int game_turn = 0; game_turn < 150 && !new_level_flag; ++game_turn) {
            p_ptr->chp = p_ptr->mhp;
            // Set again before each turn, so that attacks on the player also hurt the attackers.
            p_ptr->sh_fire = p_ptr->sh_spine = p_ptr->reflect = true;
            scene.pass_game_turns(1);
            // A failed ASSERT leaves only the helper, so this wrapper is what stops the test at
            // the first bad turn.
            ASSERT_NO_FATAL_FAILURE(expect_sound_pool());
        }
    }
}

}  // namespace
}  // namespace tolvern
