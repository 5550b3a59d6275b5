#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "model/grid.hpp"
#include "model/monster_blow.hpp"
#include "model/monster_flags.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/combat/steal.hpp"
#include "rules/monster/pool.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

constexpr TestRace miser{.symbol = 'p', .level = 5, .flags1 = MON_F1_DROP_60};

// Keeps the thief from ever failing.
void rob(Scene& scene) {
    scene.move_player_to(scene.at('@'));
    p_ptr->skill_stl = 500;
    py_steal(scene.at('m').y, scene.at('m').x);
}

TEST(Stealing, FiveTheftsRaiseTheLevelAndTheSixthIsRefused) {
    Scene scene{"####", "#@m#", "####"};
    scene.become(RACE_HUMAN, CLASS_ROGUE, 30);
    p_ptr->max_dlv = dun_level;
    scene.add_monster(scene.at('m'), miser);
    for (int i = 0; i < 5; ++i) rob(scene);
    EXPECT_THAT(scene.messages(), Contains("All the level is in an uproar over your misdeeds!"));
    EXPECT_GE(p_ptr->au, 5 * 7 * 4);

    const int gold = p_ptr->au;
    EXPECT_EQ(scene.press("+6"), 100);
    EXPECT_THAT(scene.messages(), ElementsAre(StartsWith("Everyone is keeping a lookout")));
    EXPECT_EQ(p_ptr->au, gold);
}

TEST(Stealing, ThereIsNothingToTakeAboveTheDeepestLevelReached) {
    Scene scene{"####", "#@m#", "####"};
    p_ptr->max_dlv = dun_level + 1;
    scene.add_monster(scene.at('m'), miser);
    rob(scene);
    EXPECT_THAT(scene.messages(), Contains("You burgle only dust."));
    EXPECT_EQ(p_ptr->au, 0);
    EXPECT_EQ(p_ptr->fast, 2);
}

// A unique carries three times the purse of another of its kind and level.
TEST(Stealing, AUniqueCarriesThreeTimesThePurseOfAnother) {
    Scene scene{"####", "#@m#", "####"};
    const auto burgled = [&](u32b flags1) {
        wipe_m_list();
        number_of_thefts_on_level = 0;
        p_ptr->au = 0;
        scene.add_monster(scene.at('m'), {.symbol = 'p', .level = 30, .flags1 = MON_F1_DROP_60 | flags1});
        Scene::reseed();
        rob(scene);
        return p_ptr->au;
    };
    const int ordinary = burgled(0);
    ASSERT_GT(ordinary, 0) << "the gold burgled from a miser of level 30";
    EXPECT_EQ(burgled(MON_F1_UNIQUE), 3 * ordinary)
        << "the gold burgled from a unique miser of level 30, where another gave " << ordinary;
}

// A thief minds its own purse: it is robbed far less often than anyone else of its level.
TEST(Stealing, AThiefGuardsItsPurseBetterThanOthersOfItsLevel) {
    // With room for a getaway.
    Scene scene{"##############", "#@m..........#", "#............#", "##############"};
    scene.become(RACE_HUMAN, CLASS_ROGUE, 10);
    p_ptr->max_dlv = dun_level;
    TestRace cutpurse = miser;
    cutpurse.blows = {{.method = BLOW_METHOD_TOUCH, .effect = BLOW_EFFECT_EAT_GOLD}};
    // A miser of level 5 guards its purse with 12, a thief with 30 more: a sleeper with 3/5 of that, a
    // faster one with the difference in speed more, and every theft on the level adds 15. A roll of that
    // below 20 succeeds. Each is told from its term slipped: a thief's 20 more, a sleeper's half, or the
    // speed or the thefts left out.
    const struct {
        std::string_view whom;
        TestRace race;
        int protection, slipped;
        bool asleep = false;
        int speed = 110;
        int thefts = 0;
    } cases[] = {
        {"a miser", miser, 12, 12},
        {"a cutpurse", cutpurse, 42, 32},
        {"a sleeping cutpurse", cutpurse, 25, 21, true},
        {"a miser 20 faster than the player", miser, 32, 12, false, 130},
        {"a miser, after two thefts on the level", miser, 42, 12, false, 110, 2},
    };
    const auto share = [](int protection) {
        return std::min(19, protection) / static_cast<double>(protection);
    };
    for (const auto& c : cases) {
        delete_monster(scene.at('m').y, scene.at('m').x);
        monster_type& mark = scene.add_monster(scene.at('m'), c.race);
        Scene::reseed();
        // A sure theft fails at the first miss.
        const int TRIALS =
            c.protection == c.slipped ? 20 : trials_to_tell(share(c.protection), share(c.slipped));
        int robbed = 0;
        for (int trial = 0; trial < TRIALS; ++trial) {
            number_of_thefts_on_level = static_cast<byte_hack>(c.thefts);
            p_ptr->fast = 0;
            mark.csleep = c.asleep ? 100 : 0;
            mark.mspeed = static_cast<byte_hack>(c.speed);
            p_ptr->pspeed = 110;
            scene.move_player_to(scene.at('@'));
            p_ptr->skill_stl = 10;  // and level 10: a roll below 20 of the mark's protection succeeds
            const int gold = p_ptr->au;
            py_steal(mark.fy, mark.fx);
            robbed += p_ptr->au > gold;
        }
        EXPECT_TRUE(
            share_near(format("thefts that took gold from %s", c.whom), robbed, TRIALS, share(c.protection)));
    }
}

// Altering towards a monster attacks it, but a Rogue robs one that he can see.
TEST(Stealing, AnArousedVictimSpeedsUpOnceAndTheRushLeavesAHasteAlone) {
    Scene scene{"####", "#@m#", "####"};
    p_ptr->max_dlv = dun_level;
    monster_type& mark = scene.add_monster(scene.at('m'), miser);
    const int speed = mark.mspeed;
    for (int i = 0; i < 10; ++i) {
        number_of_thefts_on_level = 0;
        p_ptr->fast = 10;
        rob(scene);
        EXPECT_EQ(p_ptr->fast, 10) << "a haste under way is left as it is";
    }
    EXPECT_EQ(mark.mspeed, speed + 10) << "woken many times, but sped up once";
}

TEST(Stealing, TheThirdTheftOnALevelSetsTheHuntersLoose) {
    Scene scene{"####", "#@m#", "####"};
    p_ptr->max_dlv = dun_level;
    scene.add_monster(scene.at('m'), miser);
    for (int i = 0; i < 5; ++i) {
        number_of_thefts_on_level = 2;
        scene.messages();
        rob(scene);
        EXPECT_THAT(scene.messages(), Contains(StartsWith("You hear hunting parties"))) << "try " << i;
    }
}

TEST(Stealing, OnlyARogueWhoSeesTheMonsterRobsItInPlaceOfAttacking) {
    const struct {
        std::string_view who;
        int player_class;
        bool invisible;
        bool robs;
    } cases[] = {
        {"a Rogue who sees it", CLASS_ROGUE, false, true},
        {"a Rogue who cannot see it", CLASS_ROGUE, true, false},
        {"a Warrior who sees it", CLASS_WARRIOR, false, false},
        {"a Warrior who cannot see it", CLASS_WARRIOR, true, false},
    };
    Scene scene;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        scene.draw({"####", "#@m#", "####"});
        scene.become(RACE_HUMAN, c.player_class, 30);
        p_ptr->max_dlv = dun_level;
        TestRace victim = miser;
        victim.flags2 = c.invisible ? MON_F2_INVISIBLE : 0;
        const monster_type& monster = scene.add_monster(scene.at('m'), victim);
        ASSERT_EQ(monster.ml, !c.invisible);
        scene.messages();

        Scene::reseed();
        EXPECT_EQ(scene.press("+6"), 100);
        const std::vector<std::string> said = scene.messages();
        EXPECT_EQ(std::ranges::count(said, "There is a monster in the way!"), c.robs ? 0 : 1)
            << (c.robs ? "he robs it and does not attack" : "he attacks it");
        EXPECT_EQ(
            std::ranges::count_if(said, [](const std::string& m) { return m.starts_with("You burgle"); }),
            c.robs ? 1 : 0)
            << (c.robs ? "he robs it" : "he does not rob it");
    }
}

}  // namespace
}  // namespace tolvern
