#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <string_view>

#include "base/format.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/magic.hpp"
#include "model/monster_blow.hpp"
#include "model/mutations.hpp"
#include "model/potions.hpp"
#include "rules/effect/project.hpp"
#include "rules/monster/melee.hpp"
#include "rules/monster/pool.hpp"
#include "rules/player/experience.hpp"
#include "support/in_child.hpp"
#include "support/outfit.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

TEST(Experience, EachLevelOfALeapIsWelcomed) {
    Scene scene;
    gain_exp(9);
    EXPECT_EQ(p_ptr->lev, 1);

    const int hit_points = p_ptr->mhp;
    gain_exp(91);
    EXPECT_THAT(scene.messages(), AllOf(SizeIs(5), Contains("Welcome to level 6.")));
    EXPECT_EQ(scene.row(4).substr(0, 12), "LEVEL      6");
    EXPECT_GT(p_ptr->mhp, hit_points);

    // Reaching the top level draws its title, the last of its table.
    const auto leap = [] { gain_exp(2 * PLAYER_EXP_MAX); };
    ASSERT_TRUE(runs_in_child(leap)) << "a leap to the top level";
    leap();
    EXPECT_EQ(p_ptr->lev, PLAYER_LEVEL_MAX);
    EXPECT_EQ(p_ptr->exp, PLAYER_EXP_MAX) << "experience stops at its greatest";
    EXPECT_EQ(p_ptr->max_exp, PLAYER_EXP_MAX);
}

TEST(Experience, ADrainCanBeRestoredAndGainsMeanwhileCountAFifth) {
    Scene scene;
    gain_exp(1000);
    const int level = p_ptr->lev;
    lose_exp(5000);
    EXPECT_EQ(p_ptr->exp, 0);
    EXPECT_EQ(scene.row(4).substr(0, 12), "Level      1");

    gain_exp(100);
    EXPECT_TRUE(restore_level());
    EXPECT_EQ(p_ptr->exp, 1020);
    EXPECT_EQ(p_ptr->lev, level);
    EXPECT_FALSE(restore_level());
}

TEST(Experience, ABeastmanMutatesOnlyAtALevelNeverReachedBefore) {
    Scene scene;
    scene.become(RACE_BEASTMAN, CLASS_WARRIOR);
    gain_exp(exp_to_advance(1));
    EXPECT_TRUE(has_any_mutation());
    EXPECT_THAT(scene.messages(), Contains("You feel different..."));

    lose_exp(p_ptr->exp);
    restore_level();
    EXPECT_THAT(scene.messages(),
                ElementsAre("You feel your life energies returning.", "Welcome to level 2."));
}

TEST(Experience, AChaosWarriorsPatronSpeaksOnlyAtALevelNeverReachedBefore) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_CHAOS_WARRIOR);
    scene.make_sturdy();
    p_ptr->chaos_patron = PATRON_KHORNE;
    const auto heard_from_patron = [&] {
        const auto messages = scene.messages();
        return std::ranges::any_of(
            messages, [](const std::string& text) { return text.find("Khorne") != std::string::npos; });
    };
    scene.messages();
    Scene::reseed();
    multi_rew = false;
    gain_exp(exp_to_advance(1));
    ASSERT_EQ(p_ptr->lev, 2);
    EXPECT_TRUE(heard_from_patron()) << "on first reaching level 2";

    lose_exp(p_ptr->exp);
    multi_rew = false;
    restore_level();
    ASSERT_EQ(p_ptr->lev, 2);
    EXPECT_FALSE(heard_from_patron()) << "on regaining level 2";

    scene.become(RACE_HUMAN, CLASS_WARRIOR);
    p_ptr->chaos_patron = PATRON_KHORNE;
    scene.messages();
    multi_rew = false;
    gain_exp(exp_to_advance(1));
    EXPECT_FALSE(heard_from_patron()) << "a Warrior first reaching level 2";
}

TEST(Experience, EachLevelNeedsTheTablesFigureScaledByTheFactor) {
    Scene scene;
    p_ptr->expfact = 250;
    gain_exp(24);
    EXPECT_EQ(p_ptr->lev, 1) << "with 24 experience and a factor of 250%";
    gain_exp(1);
    EXPECT_EQ(p_ptr->lev, 2) << "with 25 experience and a factor of 250%";
}

// What a level needs is enough to keep it: a drain to exactly that much costs nothing, one point more
// costs the level.
TEST(Experience, ExactlyWhatHisLevelNeedsKeepsIt) {
    Scene scene;
    for (const auto& [below_mark, level] : {std::pair{0, 5}, {1, 4}}) {
        SCOPED_TRACE(below_mark == 0 ? "drained to exactly what level 5 needs"
                                     : "drained to one point below it");
        scene.become(RACE_HUMAN, CLASS_WARRIOR, 5);
        gain_exp(10);
        const int hit_points = p_ptr->chp;
        scene.messages();

        lose_exp(10 + below_mark);
        EXPECT_EQ(p_ptr->exp, exp_to_advance(4) - below_mark);
        EXPECT_EQ(p_ptr->lev, level);
        EXPECT_EQ(p_ptr->max_plv, 5);
        if (level == 5) {
            EXPECT_THAT(scene.messages(), IsEmpty()) << "a level kept is not welcomed again";
            EXPECT_EQ(p_ptr->chp, hit_points) << "a level kept costs no hit points";
        }
    }
}

// The monster standing at `grid`, which is one of `race` when nobody stood there.
int standing(Scene& scene, Grid grid, int race) {
    if (!cave[grid.y][grid.x].m_idx) scene.add_monster(grid, race);
    return cave[grid.y][grid.x].m_idx;
}

// Each way in which the player's life can be drained, and whether Hold Life may let a little of it pass.
// What is lost is experience, or for the potion of Death hit points; the character has so much experience
// that what a drain takes grows with it, and a tenth of it stands out from any fixed part.
TEST(HoldLife, KeepsOffEveryDrainOrLetsATenthOfItPass) {
    struct Drain {
        std::string_view where;
        std::function<void(Scene&)> fall;  // once on the player
        bool lets_a_tenth_pass = true;
        PlayerNumber hit_points = nullptr;  // what it takes, when not experience
        int trials = 300;
        int dice = 0;  // of six sides that a touch adds to its part of the experience
    };
    constexpr int MISCAST_SPELL = 22;
    constexpr Grid BESIDE{10, 31};
    Scene scene;
    scene.terminal.key_source = [] { return "\033"; };
    const int caster = scene.add_race({.hit_points = 30000});
    const auto blow = [&](int effect) {
        const int race =
            scene.add_race({.name = "Leech",
                            .level = 90,
                            .blows = {{BLOW_METHOD_TOUCH, static_cast<byte_hack>(effect), 0, 0}}});
        return [race](Scene& scene) { make_attack_normal(standing(scene, BESIDE, race)); };
    };
    const auto projection = [&](projection_type type) {
        return [type, caster](Scene& scene) {
            project(standing(scene, {10, 34}, caster), false, 0, py, px, 1, type, PROJECT_STOP | PROJECT_KILL,
                    false);
        };
    };
    const auto quaff = [](int sval) {
        return [sval](Scene& scene) {
            scene.give(Scene::make(TVAL_POTION, sval));
            scene.press("qa");
        };
    };
    const Drain drains[] = {
        {"a touch that drains a little", blow(BLOW_EFFECT_EXP_10), true, nullptr, 300, 10},
        {"a touch that drains some", blow(BLOW_EFFECT_EXP_20), true, nullptr, 300, 20},
        {"a touch that drains much", blow(BLOW_EFFECT_EXP_40), true, nullptr, 300, 40},
        {"a touch that drains most", blow(BLOW_EFFECT_EXP_80), true, nullptr, 300, 80},
        {"a vampire's bite", blow(BLOW_EFFECT_VAMP), true, nullptr, 300, 60},
        {"nether", projection(PT_NETHER)},
        {"chaos", projection(PT_CHAOS)},
        {"a great Death spell that fails",
         [](Scene& scene) {
             if (inven_cnt == 0) scene.give(Scene::make(TVAL_DEATH_BOOK, MISCAST_SPELL / 8));
             spell_learned1 = 1U << MISCAST_SPELL;
             spell_order[0] = MISCAST_SPELL;
             scene.press("magy");
         },
         false},
        {"a potion of Lose Memories", quaff(SVAL_POTION_LOSE_MEMORIES), false, nullptr, 10},
        {"a potion of Death", quaff(SVAL_POTION_DEATH), false, &player_type::chp, 10},
    };
    for (const Drain& drain : drains) {
        SCOPED_TRACE(drain.where);
        std::vector<int> lost[2];
        int experience = 0;
        for (const bool held : {false, true}) {
            take_everything_away();
            wipe_m_list();
            scene.become(RACE_HUMAN, CLASS_HIGH_MAGE, 50, REALM_DEATH);
            scene.make_sturdy();
            if (held) scene.wear(make_gear({.tval = TVAL_RING, .flags = {.flags2 = OBJ_F2_HOLD_LIFE}}));
            ASSERT_EQ(p_ptr->hold_life, held);
            p_ptr->csp = 0;  // so that the spell nearly always fails
            const player_type fresh = *p_ptr;
            experience = fresh.exp;
            Scene::reseed();
            for (int trial = 0; trial < drain.trials; ++trial) {
                *p_ptr = fresh;
                drain.fall(scene);
                const int taken = drain.hit_points ? fresh.*drain.hit_points - p_ptr->*drain.hit_points
                                                   : fresh.exp - p_ptr->exp;
                if (taken > 0) lost[held].push_back(taken);
            }
        }
        const auto mean = [](const std::vector<int>& taken) {
            return std::accumulate(taken.begin(), taken.end(), 0.0) / std::max<std::size_t>(taken.size(), 1);
        };
        if (lost[false].empty()) {
            ADD_FAILURE() << "without Hold Life, the drain never took anything";
            continue;
        }
        if (!drain.lets_a_tenth_pass) {
            EXPECT_THAT(lost[true], IsEmpty()) << "Hold Life keeps all of it";
            continue;
        }
        EXPECT_LE(lost[true].size(), drain.trials * 6 / 10)
            << "Hold Life keeps all of it about half the time or more";
        if (!drain.dice) {
            // Nether and chaos drain a fixed part, and so is what gets past: their ratio has no spread.
            EXPECT_THAT(mean(lost[true]) / mean(lost[false]), AllOf(Ge(0.08), Le(0.12)))
                << "what gets past Hold Life is a tenth of what it would take";
            continue;
        }
        // A touch takes its dice and two in a hundred of the experience; a tenth of it, rounded down (by
        // 0.45 on average), gets past. Told from a fifth getting past, or all of it.
        const double taken = drain.dice * 3.5 + experience / 100 * 2;
        const double spread = std::sqrt(drain.dice * 35 / 12.0);
        const auto total = [](const std::vector<int>& lost) {
            return std::accumulate(lost.begin(), lost.end(), 0.0);
        };
        EXPECT_TRUE(mean_near(format("experience drained by %s without Hold Life", drain.where),
                              total(lost[false]), static_cast<int>(lost[false].size()), taken, spread));
        EXPECT_TRUE(mean_near(format("experience drained by %s past Hold Life", drain.where),
                              total(lost[true]), static_cast<int>(lost[true].size()), taken / 10 - 0.45,
                              std::sqrt(spread * spread / 100 + 1 / 12.0)));
    }
}

}  // namespace
}  // namespace tolvern
