#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/format.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster_flags.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/player.hpp"
#include "model/quest.hpp"
#include "model/viewport.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/genocide.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/effect/underfoot.hpp"
#include "rules/effect/upheaval.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pool.hpp"
#include "support/outfit.hpp"
#include "support/projection_names.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"
#include "support/ways_out.hpp"
#include "term/command.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;

void expect_monsters_agree_with_the_map() {
    int on_map = 0;
    for (const Grid grid : level_grids()) on_map += cave_at(grid).m_idx != 0;
    EXPECT_EQ(on_map, m_cnt);
    for (const monster_type& monster : live_monsters()) {
        EXPECT_EQ(cave_at(grid_of(monster)).m_idx, monster_index(monster));
    }
    EXPECT_EQ(cave[py][px].m_idx, 0);
}

TEST(CallTheVoid, BringsTheDungeonDownOnACasterNextToAWall) {
    Scene scene;
    scene.make_sturdy();
    call_the_();
    EXPECT_EQ(p_ptr->chp, p_ptr->mhp);

    scene.move_player_to({1, 1});
    call_the_();
    EXPECT_THAT(p_ptr->mhp - p_ptr->chp, AllOf(Ge(101), Le(250)));
    EXPECT_THAT(scene.messages(), Contains("You cast the spell too close to a wall!"));
}

TEST(WildMagic, TheLeastSpellOnlyMovesTheCasterOrPutsOutTheLight) {
    Scene scene;
    scene.make_sturdy();
    const Grid home = player_grid();
    int darkened = 0;
    int far = 0;
    for (u32b seed = 1; seed <= 40; ++seed) {
        scene.move_player_to(home);
        scene.messages();
        Scene::reseed(seed);
        wild_magic(1);
        const std::vector<std::string> said = scene.messages();
        const bool dark = std::ranges::count(said, "Darkness surrounds you.") == 1;
        EXPECT_TRUE(dark || player_grid() != home) << "a failed spell of level 1 did something else";
        EXPECT_THAT(said, testing::Each(testing::StrEq("Darkness surrounds you."))) << "after seed " << seed;
        EXPECT_EQ(m_cnt, 0) << "after seed " << seed;
        darkened += dark;
        far += distance(home, player_grid()) > 10;
    }
    EXPECT_GT(darkened, 0) << "darkness is one of its effects";
    EXPECT_GT(far, 0) << "a long teleport is one of its effects";
}

TEST(WildMagic, AGreatSpellMayReleaseTheAncientCurse) {
    Scene scene{"###", "#@#", "###"};
    scene.make_sturdy();
    p_ptr->exp = 10000;
    Scene::reseed();
    int cursed = 0;
    for (int i = 0; i < 100; ++i) {
        p_ptr->paralyzed = 0;
        scene.messages();
        wild_magic(100);
        const std::vector<std::string> said = scene.messages();
        cursed += std::ranges::count(said, "You feel like a statue!") +
                      std::ranges::count(said, "You feel your life draining away...") >
                  0;
    }
    EXPECT_GT(cursed, 0) << "failed spells of level 100 that released the curse, of 100";
}

TEST(AncientCurse, MakesAStatueOnceAtMostAndFreeActionWithAGoodSaveMostlyWardsItOff) {
    Scene scene{"###", "#@#", "###"};
    scene.make_sturdy();
    // An anti-magic shell makes the save good: 94 in 100.
    scene.wear(make_gear({.flags = {.flags3 = OBJ_F3_NO_MAGIC}}));
    Scene::reseed();
    int statues[2] = {};
    for (const bool free : {false, true}) {
        if (free) scene.wear(make_gear({.flags = {.flags2 = OBJ_F2_FREE_ACT}}));
        for (int i = 0; i < 600; ++i) {
            p_ptr->paralyzed = 0;
            scene.messages();
            activate_qel_curse();
            const std::vector<std::string> said = scene.messages();
            const auto made = std::ranges::count(said, "You feel like a statue!");
            EXPECT_LE(made, 1) << "statues made by one curse";
            // A statue ends the curse's rounds, and its chain leads on to a stat, never back to the life.
            const auto statue = std::ranges::find(said, "You feel like a statue!");
            EXPECT_EQ(std::count(statue, said.end(), "You feel your life draining away..."), 0)
                << "lives drained after the statue: " << testing::PrintToString(said);
            EXPECT_LE(p_ptr->paralyzed, free ? 5 : 15) << (free ? "with" : "without") << " free action";
            statues[free] += static_cast<int>(made);
        }
    }
    EXPECT_GT(statues[true], 0) << "statues made with free action, when the save fails";
    EXPECT_LT(4 * statues[true], statues[false]) << "statues made with free action, against without";
}

TEST(AncientCurse, SendsItsWorstOnlyBelowLevel65) {
    Scene scene{"###", "#@#", "###"};
    scene.make_sturdy();
    for (const int depth : {65, 66}) {
        dun_level = depth;
        Scene::reseed();
        int worst = 0;
        for (int i = 0; i < 200; ++i) {
            scene.messages();
            activate_qel_curse();
            worst += static_cast<int>(std::ranges::count(
                scene.messages(), "Oshitoshitoshit, you're gonna die you're gonna die you're gonna DIE!"));
        }
        EXPECT_EQ(worst > 0, depth > 65) << "the worst of the curse at depth " << depth;
    }
}

// A misfortune leads on to the next of its line one time in six (a drained life to a statue), and unless
// the curse is sated it begins again one time in three (so that one curse may drain a life twice).
TEST(AncientCurse, ChainsOnOneTimeInSixAndBeginsAgainOneTimeInThree) {
    constexpr int CURSES = 1200;
    constexpr std::string_view drain = "You feel your life draining away...";
    // Told from a chain that leads on one time in three, the odds of a new round.
    const int enough = trials_to_tell(1 / 6.0, 1 / 3.0);
    Scene scene{"###", "#@#", "###"};
    scene.make_sturdy();
    Scene::reseed();
    int drains = 0;
    int statues_after_a_drain = 0;
    int twice_drained = 0;
    for (int i = 0; i < CURSES || drains < enough; ++i) {
        p_ptr->paralyzed = 0;
        p_ptr->exp = 0;
        scene.messages();
        activate_qel_curse();
        const std::vector<std::string> said = scene.messages();
        const auto drained = std::ranges::count(said, drain);
        drains += static_cast<int>(drained);
        twice_drained += i < CURSES && drained >= 2;
        for (std::size_t at = 1; at < said.size(); ++at)
            statues_after_a_drain += said[at - 1] == drain && said[at] == "You feel like a statue!";
    }
    EXPECT_TRUE(share_near("drains of life that led on to a statue", statues_after_a_drain, drains, 1 / 6.0));
    EXPECT_THAT(twice_drained, AllOf(Ge(2), Le(25)))
        << "curses of " << CURSES << " that drained a life twice";
}

// However often the curse comes to drain every stat, it does so once. Each stat is sustained, so that each
// drain of it is told; a drain of every stat goes from the first stat to the last, and only it tells of
// the last two in a row. An anti-magic shell and free action ward off the statue that would end the curse.
TEST(AncientCurse, DrainsEveryStatOnceAtMost) {
    constexpr int CURSES = 3000;  // in one curse of about 250 the drain of every stat comes twice
    Scene scene{"###", "#@#", "###"};
    scene.make_sturdy();
    scene.wear(
        make_gear({.flags = {.flags2 = OBJ_F2_FREE_ACT | OBJ_F2_ALL_SUSTAINS, .flags3 = OBJ_F3_NO_MAGIC}}));
    const std::string last_but_one = "You feel sickly for a moment, but the feeling passes.";
    const std::string last = "You feel ugly for a moment, but the feeling passes.";
    Scene::reseed();
    int drained = 0;
    for (int i = 0; i < CURSES; ++i) {
        p_ptr->paralyzed = 0;
        scene.messages();
        activate_qel_curse();
        const std::vector<std::string> said = scene.messages();
        int drains = 0;
        for (std::size_t at = 1; at < said.size(); ++at)
            drains += said[at - 1] == last_but_one && said[at] == last;
        ASSERT_LE(drains, 1) << "drains of every stat in one curse: " << testing::PrintToString(said);
        drained += drains;
    }
    EXPECT_GT(drained, 0) << "curses of " << CURSES << " that drained every stat";
}

// Forgetting leads on to nothing, though a new round may begin with the worst of the curse: below level 65
// one time in 81 (one in three, and one draw in 27).
TEST(AncientCurse, ForgettingLeadsOnToNothing) {
    Scene scene{"###", "#@#", "###"};
    scene.make_sturdy();
    dun_level = 70;
    const int enough = trials_to_tell(1.0 / 81, 1.0 / 6);
    const std::string forgot = "Huh? Who am I? What am I doing here?";
    Scene::reseed();
    int forgotten = 0;
    int worst_next = 0;
    while (forgotten < enough) {
        p_ptr->paralyzed = 0;
        scene.messages();
        activate_qel_curse();
        const std::vector<std::string> said = scene.messages();
        for (std::size_t at = 0; at < said.size(); ++at) {
            if (said[at] != forgot) continue;
            ++forgotten;
            worst_next +=
                at + 1 < said.size() &&
                said[at + 1] == "Oshitoshitoshit, you're gonna die you're gonna die you're gonna DIE!";
        }
    }
    EXPECT_TRUE(share_near("curses that forgot and then sent their worst", worst_next, forgotten, 1.0 / 81));
}

// Breaking stone melts one wall when a draw of the caster's level and 80 falls below 70, less often as he
// rises; otherwise it shakes the ground, or three times in ten melts every wall around. A quake may open a
// single grid too, so a melt is told by the mud that it leaves: one wall's, or all eight.
TEST(WallBreaker, MeltsOneWallMostOftenAndLessSoAtAHigherLevel) {
    const struct {
        int level;
        double single;     // 69 in the level and 80
        double all_round;  // three tenths of the rest
    } cases[] = {
        {1, 69 / 81.0, 0.3 * 12 / 81},
        {50, 69 / 130.0, 0.3 * 61 / 130},
    };
    // At level 50 told from a draw of half the level (69 in 105), and the three tenths from seven.
    const int CALLS =
        std::max(trials_to_tell(69 / 130.0, 69 / 105.0), trials_to_tell(0.3 * 61 / 130, 0.7 * 61 / 130));
    Scene scene;
    for (const auto& [level, single_share, all_round_share] : cases) {
        scene.become(RACE_HUMAN, CLASS_MAGE, level);
        Scene::reseed();
        int single = 0;
        int all_round = 0;
        for (int calls = 0; calls < CALLS; ++calls) {
            scene.draw({"#######", "#######", "#######", "###@###", "#######", "#######", "#######"});
            scene.make_sturdy();
            scene.messages();
            wall_breaker();
            const auto melted = std::ranges::count(scene.messages(), "The wall turns into mud!");
            single += melted == 1;
            all_round += melted == 8;
        }
        EXPECT_TRUE(share_near(format("calls at level %d that melted a single wall", level), single, CALLS,
                               single_share));
        EXPECT_TRUE(share_near(format("calls at level %d that melted every wall around", level), all_round,
                               CALLS, all_round_share));
    }
}

// A chaos strike is eight blows all round one time in six; of the rest, one in three bursts around the
// caster and the others go where he aims, or nowhere when he does not. Only the burst reaches the
// monster off every line from the caster; the blow to the east reaches the one beside him.
TEST(CallChaos, StrikesAllRoundBurstsAroundTheCasterOrGoesWhereHeAims) {
    // Told from the two odds taken the other way round: a third all round, and a ninth in bursts.
    const int CALLS = std::max(trials_to_tell(1 / 6.0, 1 / 3.0), trials_to_tell(5 / 18.0, 1 / 9.0));
    Scene scene;
    scene.terminal.record_waits = false;
    int asked = 0;
    scene.terminal.key_source = [&] {
        ++asked;
        return "\x1b";
    };
    std::vector<std::string> room(PANEL_HGT, '#' + std::string(PANEL_WID - 2, '.') + '#');
    room.front() = room.back() = std::string(PANEL_WID, '#');
    room[10][30] = '@';
    room[10][32] = 'a';
    room[15][32] = 'b';
    Scene::reseed();
    int bursts = 0;
    int all_round = 0;
    int aimed = 0;
    for (int calls = 0; calls < CALLS; ++calls) {
        scene.draw(room);
        scene.make_sturdy();
        // Too strong to change form.
        const monster_type& east = scene.add_monster(scene.at('a'), {.level = 95, .hit_points = 30000});
        const monster_type& aside = scene.add_monster(scene.at('b'), {.level = 95, .hit_points = 30000});
        command_dir = 0;  // no direction left from an earlier command
        const int before = asked;
        call_chaos();
        const bool east_hurt = east.hp < east.maxhp;
        const bool aside_hurt = aside.hp < aside.maxhp;
        EXPECT_FALSE((east_hurt || aside_hurt) && asked > before) << "a strike after the aim was refused";
        bursts += aside_hurt;
        all_round += east_hurt && !aside_hurt;
        aimed += asked > before;
        scene.messages();
    }
    EXPECT_TRUE(share_near("chaos strikes all round", all_round, CALLS, 1 / 6.0));
    EXPECT_TRUE(share_near("chaos strikes that burst around the caster", bursts, CALLS, 5 / 6.0 / 3));
    EXPECT_TRUE(share_near("chaos strikes aimed and refused", aimed, CALLS, 5 / 6.0 * 2 / 3));
    EXPECT_EQ(all_round + bursts + aimed, CALLS) << "calls that did none of the three";
}

// Races that answer every kind of summons that the curse's host can call.
void stage_every_kind_of_summons(Scene& scene) {
    scene.forget_shipped_races();
    for (const char symbol : std::string_view{"aSZMAWDq"}) scene.add_race({.symbol = symbol});
    scene.add_race({.flags3 = MON_F3_DEMON | MON_F3_UNDEAD | MON_F3_DRAGON});
    scene.add_race({.flags1 = MON_F1_UNIQUE});
    scene.add_race({.symbol = 'U', .flags4 = MON_F4_ROCKET});
}

// The host's number is rolled again before each summons, so that runs of nine are rare; every 40 levels
// of depth add one. Every 20 levels also move its kinds a step on, so that from level 80 it calls no ants
// or spiders, and nobody is missed there when they cannot answer.
TEST(AncientCurse, TheHostsNumberIsRolledAgainBeforeEachSummons) {
    // A limit rolled once would call five at depth 0, one and a half more than this: 150 calls tell it.
    constexpr int CALLS = 150;
    const struct {
        int depth;
        int largest;
        bool ants_and_spiders;  // answer
    } cases[] = {
        {0, 9, true},
        {80, 11, false},
    };
    Scene scene;
    stage_every_kind_of_summons(scene);
    for (const auto& [depth, largest, ants_and_spiders] : cases) {
        SCOPED_TRACE(ants_and_spiders ? "every kind answers" : "no ants or spiders answer");
        for (monster_race& race : r_info) {
            if (!ants_and_spiders && (race.d_char == 'a' || race.d_char == 'S')) race.d_char = 'q';
        }
        // The host goes on past its i-th summons while a new 1d9, with a step for each 40 levels, tops i.
        double mean = 0;
        double square = 0;
        double reached = 1;  // the chance that the host summons at least k
        for (int k = 1; k <= largest; ++k) {
            const int i = k - 1;
            reached *= std::clamp((9 + depth / 40 - i) / 9.0, 0.0, 1.0);
            mean += reached;
            square += (2 * k - 1) * reached;
        }
        dun_level = depth;
        scene.reseed();
        int summoned = 0;
        for (int calls = 0; calls < CALLS; ++calls) {
            activate_hi_summon();
            EXPECT_THAT(m_cnt, AllOf(Ge(1), Le(largest))) << "summoned at once at depth " << depth;
            summoned += m_cnt;
            wipe_m_list();
        }
        EXPECT_TRUE(mean_near(format("monsters summoned by a host at depth %d", depth), summoned, CALLS, mean,
                              std::sqrt(square - mean * mean)));
    }
}

// The number of the machines of war is rolled once, one to six and one more for every 50 levels.
TEST(AncientCurse, SummonsOneToSixMachinesOfWarAndMoreBelow) {
    // A six-sided die spreads by sqrt(35 / 12); a mean told from one a whole machine fewer (a die from
    // naught to five) lies six of its deviations, 6 sqrt(35 / 12) / sqrt(CALLS), within one.
    const double die_spread = std::sqrt(35 / 12.0);
    const int CALLS = static_cast<int>(std::ceil(36 * die_spread * die_spread));
    const struct {
        int depth;
        int fewest;
        int most;
    } cases[] = {
        {0, 1, 6},
        {100, 3, 8},
    };
    Scene scene;
    stage_every_kind_of_summons(scene);
    for (const auto& [depth, fewest, most] : cases) {
        dun_level = depth;
        scene.reseed();
        int summoned = 0;
        bool saw_most = false;
        for (int calls = 0; calls < CALLS; ++calls) {
            summon_cyber();
            EXPECT_THAT(m_cnt, AllOf(Ge(fewest), Le(most))) << "summoned at once at depth " << depth;
            saw_most |= m_cnt == most;
            summoned += m_cnt;
            wipe_m_list();
        }
        EXPECT_TRUE(saw_most) << "never " << most << " at once at depth " << depth << ", of " << CALLS;
        EXPECT_TRUE(mean_near(format("machines of war summoned at once at depth %d", depth), summoned, CALLS,
                              (fewest + most) / 2.0, die_spread));
    }
}

TEST(WildMagic, LeavesAConsistentLevelEvenInACorner) {
    Scene scene;
    scene.terminal.record_waits = false;
    scene.terminal.key_source = [] { return "6"; };
    std::vector<std::string> rows(PANEL_HGT, std::string(PANEL_WID, '.'));
    rows[1][1] = '@';
    dun_level = monster_level = 70;

    for (int round = 0; round < 150; ++round) {
        scene.draw(rows);
        scene.become(RACE_HUMAN, CLASS_WARRIOR, 30);
        scene.make_sturdy();
        activate_hi_summon();
        call_chaos();
        wild_magic(10 + round % 32);
        activate_qel_curse();
        earthquake(2, 3, 8);
        expect_monsters_agree_with_the_map();
    }
}

}  // namespace
}  // namespace tolvern
