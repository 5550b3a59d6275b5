#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.hpp"
#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/mutations.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/terrain.hpp"
#include "play/command/floor_traps.hpp"
#include "play/command/movement.hpp"
#include "play/command/step.hpp"
#include "rules/hooks.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/make.hpp"
#include "support/scene.hpp"
#include "term/command.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(Walking, AKnownObstacleCostsNoTimeButAnUnseenOneDoes) {
    Scene scene{"#####", "#:@+#", "#####"};
    EXPECT_EQ(scene.press("468"), 0);
    EXPECT_THAT(scene.messages(),
                ElementsAre("There is rubble blocking your way.", "There is a closed door blocking your way.",
                            "There is a wall blocking your way."));
    scene.darken();
    EXPECT_EQ(scene.press("66"), 100);
    EXPECT_THAT(scene.messages(), ElementsAre("You feel a closed door blocking your way.",
                                              "There is a closed door blocking your way."));
}

TEST(Walking, AWraithAHalflingOrAnAstralBeingPassesGraniteButNotPermanentRock) {
    const struct {
        std::string_view who;
        void (*become)(Scene&);
    } cases[] = {
        {"a wraith", [](Scene&) { p_ptr->wraith_form = 10; }},
        {"a Halfling", [](Scene& scene) { scene.become(RACE_HALFLING, CLASS_WARRIOR); }},
        {"one on the astral plane", [](Scene&) { p_ptr->astral = true; }},
    };
    Scene scene;
    for (const auto& c : cases) {
        scene.draw({"#####", "#@#X#", "#####"});
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        c.become(scene);
        scene.press("66");
        EXPECT_EQ(player_grid(), (Grid{1, 2})) << c.who;
    }
}

bool struck_at(const std::vector<std::string>& messages) {
    return std::ranges::any_of(messages, [](std::string_view message) {
        return message.starts_with("You hit ") || message.starts_with("You miss ");
    });
}

// A monster is dealt with before the wall: one in sight, or on open ground, or in a wall that the
// player could enter, is attacked; an unseen one in a wall goes unnoticed.
TEST(Walking, AMonsterInTheWayIsStruckUnlessUnseenInAWall) {
    const struct {
        std::string_view where;
        char ground;
        bool seen;
        bool wraith;
        bool struck;
    } cases[] = {
        {"in sight, in granite", '#', true, false, true},
        {"unseen, in granite", '#', false, false, false},
        {"unseen, on the floor", '.', false, false, true},
        {"unseen, in granite that a wraith enters", '#', false, true, true},
    };
    Scene scene;
    for (const auto& c : cases) {
        scene.draw({"#####", "#@..#", "#####"});
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        p_ptr->wraith_form = c.wraith ? 10 : 0;
        const monster_type& monster = scene.add_monster({1, 2}, {.flags2 = c.seen ? 0U : MON_F2_INVISIBLE});
        if (c.ground == '#') cave[1][2].feat = TERRAIN_GRANITE;  // no monster would be put there
        ASSERT_EQ(monster.ml, c.seen) << c.where;
        scene.messages();
        scene.press("6");
        const auto messages = scene.messages();
        EXPECT_EQ(struck_at(messages), c.struck) << c.where << ": " << testing::PrintToString(messages);
        EXPECT_EQ(player_grid(), (Grid{1, 1})) << c.where;
    }
}

// Only a lucid player who sees the pet on ground he could enter changes places with it; any other is
// attacked, and a pet in sight is then spared by a lucid player's hand.
TEST(Walking, APetIsPushedPastOnlyByALucidPlayerWhoSeesIt) {
    const struct {
        std::string_view who;
        void (*become)();
        char ground = '.';
        bool seen = true;
        bool pushed = false;
    } cases[] = {
        {"a lucid player", [] {}, '.', true, true},
        {"a berserk one without the rage", [] { p_ptr->shero = 10; }, '.', true, true},
        {"a confused one", [] { p_ptr->confused = 10; }},
        {"a stunned one", [] { p_ptr->stun = 10; }},
        {"a hallucinating one", [] { p_ptr->image = 10; }},
        {"one in a berserk rage",
         [] {
             add_mutation(MUTA2_BERSERK_RAGE);
             p_ptr->shero = 10;
         }},
        {"a lucid one, at an unseen pet", [] {}, '.', false},
        {"a lucid one, at a pet in granite", [] {}, '#', true},
    };
    Scene scene;
    for (const auto& c : cases) {
        scene.draw({"#####", "#@..#", "#####"});
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        p_ptr->muta2 = 0;
        c.become();
        monster_type& pet = scene.add_monster({1, 2}, {.flags2 = c.seen ? 0U : MON_F2_INVISIBLE});
        pet.smart |= SMART_PET;
        if (c.ground == '#') cave[1][2].feat = TERRAIN_GRANITE;
        scene.messages();
        energy_use = 100;
        move_player(6, false);
        const auto messages = scene.messages();
        EXPECT_EQ(
            std::ranges::any_of(messages, [](std::string_view m) { return m.starts_with("You push past"); }),
            c.pushed)
            << c.who << ": " << testing::PrintToString(messages);
        EXPECT_EQ(player_grid() == (Grid{1, 2}), c.pushed) << c.who;
    }
}

TEST(Walking, APetChangesPlacesUnlessThePlayerStandsInAWall) {
    Scene scene{"#####", "##@p#", "#####"};
    monster_type& pet = scene.add_monster(scene.at('p'));
    pet.smart |= SMART_PET;
    scene.press("6");
    EXPECT_EQ(player_grid(), scene.at('p'));
    EXPECT_EQ(cave_at(scene.at('@')).m_idx, monster_index(pet));
    EXPECT_EQ(cave_at(scene.at('p')).m_idx, 0);

    scene.move_player_to({1, 1});
    EXPECT_EQ(scene.press("6"), 0);
    EXPECT_THAT(scene.messages(), Contains(EndsWith("is in your way!")));
}

TEST(Walking, GoldIsAlwaysTakenAndTheRestOnlyOnRequest) {
    Scene scene{"####", "#@o#", "####"};
    scene.put(scene.at('o'), Scene::make(TVAL_SPIKE, 0, 2));
    const int value = scene.put(scene.at('o'), make_gold()).pval;
    scene.press("6");
    EXPECT_EQ(p_ptr->au, value);
    EXPECT_THAT(scene.messages(), Contains(StartsWith("You see 2 ")));

    carry_query_flag = true;
    scene.press("gn");
    EXPECT_EQ(inven_cnt, 0);
    scene.press("gy");
    EXPECT_EQ(inventory[0].number, 2);
    EXPECT_EQ(o_cnt, 0);
}

TEST(Traps, EveryTrapHasItsEffect) {
    const struct {
        int feat;
        bool (*sprang)();
    } cases[] = {
        {TERRAIN_TRAP_DOOR, [] { return new_level_flag && dun_level == 2; }},
        {TERRAIN_TRAP_PIT, [] { return p_ptr->chp < p_ptr->mhp; }},
        {TERRAIN_TRAP_SPIKED_PIT, [] { return p_ptr->cut > 0 && p_ptr->poisoned == 0; }},
        {TERRAIN_TRAP_POISONED_PIT, [] { return p_ptr->cut > 0 && p_ptr->poisoned > 0; }},
        {TERRAIN_TRAP_SUMMONING, [] { return m_cnt >= 3 && cave[py][px].feat == TERRAIN_FLOOR; }},
        {TERRAIN_TRAP_TELEPORT, [] { return cave[py][px].feat == TERRAIN_FLOOR; }},
        {TERRAIN_TRAP_FIRE, [] { return p_ptr->chp < p_ptr->mhp; }},
        {TERRAIN_TRAP_DEXTERITY_DART, [] { return p_ptr->stat_cur[STAT_DEX] < 16; }},
        {TERRAIN_TRAP_BLINDING_GAS, [] { return p_ptr->blind >= 25; }},
        {TERRAIN_TRAP_CONFUSING_GAS, [] { return p_ptr->confused >= 10; }},
        {TERRAIN_TRAP_POISON_GAS, [] { return p_ptr->poisoned >= 10; }},
        {TERRAIN_TRAP_PARALYSING_GAS, [] { return p_ptr->paralyzed >= 5; }},
    };
    Scene scene;
    for (const auto& trap : cases) {
        wipe_m_list();
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        scene.make_sturdy();
        cave[py][px].feat = trap.feat;
        for (int tries = 0; tries < 20 && !trap.sprang(); ++tries) hit_trap();
        EXPECT_TRUE(trap.sprang()) << trap.feat;
    }
}

TEST(Traps, AHiddenTrapSpringsAtOnceAndFeatherFallingClearsAPit) {
    Scene scene{"#####", "#@p^#", "#####"};
    scene.make_sturdy();
    cave_at(scene.at('p')).feat = TERRAIN_TRAP_PIT;
    p_ptr->ffall = true;
    p_ptr->skill_srh = 0;
    scene.press("66");
    const auto messages = scene.messages();
    ASSERT_GE(messages.size(), 3U);
    EXPECT_EQ(messages[0], "You fly over a pit trap.");
    EXPECT_EQ(messages[1], "You found a trap!");
}

TEST(Searching, FindsDoorsAndTrapsAndTeachesARogue) {
    Scene scene{"#####", "#S@^#", "#####"};
    scene.become(RACE_HUMAN, CLASS_ROGUE);
    p_ptr->skill_srh = 100;
    EXPECT_EQ(scene.press("s"), 100);
    EXPECT_THAT(scene.messages(), ElementsAre("You have found a secret door.", "You have found a trap."));
    EXPECT_EQ(p_ptr->exp, 2);
}

TEST(Resting, TakesACountOrAnAnswer) {
    Scene scene;
    EXPECT_EQ(scene.press("R0\r"), 0);
    EXPECT_EQ(scene.press("R-1\r"), 0);
    scene.type("*\r");
    do_cmd_rest();
    EXPECT_EQ(resting, REST_HP_SP);
    command_arg = 25;
    do_cmd_rest();
    EXPECT_EQ(resting, 25);
}

TEST(Stairs, LeadToTheNextLevelAfterTheQuestionAndTheAutosave) {
    Scene scene{"####", "#@>#", "####"};
    static int saved_at_depth = 0;
    autosave_hook = [] { saved_at_depth = dun_level; };
    confirm_stairs = autosave_l = true;

    scene.press(">6<>n");
    EXPECT_THAT(scene.messages(),
                ElementsAre("I see no down staircase here.", "I see no up staircase here."));
    EXPECT_FALSE(new_level_flag);

    EXPECT_EQ(scene.press(">y"), 0);
    EXPECT_EQ(saved_at_depth, 1);
    EXPECT_EQ(dun_level, 2);
    EXPECT_TRUE(new_level_flag && create_up_stair);
}

}  // namespace
}  // namespace tolvern
