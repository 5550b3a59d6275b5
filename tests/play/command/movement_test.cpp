/*
 * Checks moving about: steps into walls, monsters, pets, objects and shops, then traps, searching,
 * resting, running and stairs. Most tests draw a small map and press keys; those that need one
 * exact call run move_player, hit_trap, search or a do_cmd function directly and set energy_use or
 * command_arg themselves. Tables hold functions that put the player in a state, and become at the
 * head of a case clears what the last one left. Chances are measured: the generator is reseeded,
 * the count is chosen so that a wrong rule would show, and share_near or mean_near judges the
 * result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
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
#include "rules/object/pool.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"
#include "term/command.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

TEST(Walking, AKnownObstacleCostsNoTimeButAnUnseenOneDoes) {
    Scene scene{"#####", "#:@+#", "#####"};
    // Rubble lies to the west, the door to the east and a wall to the north; all are known, so
    // none of the three keys costs anything.
    EXPECT_EQ(scene.press("468"), 0);
    EXPECT_THAT(scene.messages(),
                ElementsAre("There is rubble blocking your way.", "There is a closed door blocking your way.",
                            "There is a wall blocking your way."));
    scene.darken();
    // The first step feels the door and costs the turn. From then on it is known, so the second is
    // free and the sum stays at 100.
    EXPECT_EQ(scene.press("66"), 100);
    EXPECT_THAT(scene.messages(), ElementsAre("You feel a closed door blocking your way.",
                                              "There is a closed door blocking your way."));
}

TEST(Walking, AKnownWallCostsTheTurnOnlyOfAConfusedStunnedOrHallucinatingPlayer) {
    const struct {
        std::string_view who;
        void (*become)();
        int energy;
    } cases[] = {
        {"a lucid player", [] {}, 0},
        {"a confused one", [] { p_ptr->confused = 10; }, 100},
        {"a stunned one", [] { p_ptr->stun = 10; }, 100},
        {"a hallucinating one", [] { p_ptr->image = 10; }, 100},
    };
    Scene scene{"####", "#@.#", "####"};
    for (const auto& c : cases) {
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        c.become();
        scene.messages();
        // A step is taken to cost a full turn unless move_player gives it back by setting this to
        // 0, so it must be set before the direct call.
        energy_use = 100;
        move_player(4, false);
        EXPECT_EQ(energy_use, c.energy) << c.who;
        EXPECT_THAT(scene.messages(), Contains("There is a wall blocking your way.")) << c.who;
    }
}

TEST(Walking, ABlindPlayerFeelsAWallThatHisTorchLights) {
    Scene scene{"####", "#@.#", "####"};
    // The torch lights the wall although the player cannot see it; refresh works out the light
    // anew.
    scene.wear(Scene::make(TVAL_LITE, SVAL_LITE_TORCH)).pval = FUEL_TORCH;
    p_ptr->blind = 10;
    scene.refresh();
    // The wall must be lit but not remembered. If it were remembered the step would count as one
    // into a known obstacle, and the assertion below makes sure that the light is really there.
    cave[1][0].info &= ~GRID_REMEMBERED;
    ASSERT_TRUE(cave[1][0].info & GRID_TORCH_LIT);
    energy_use = 100;
    move_player(4, false);
    EXPECT_THAT(scene.messages(), ElementsAre("You feel a wall blocking your way."));
    EXPECT_EQ(energy_use, 100);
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
        // Back to a plain human first, so that the state of the last case cannot be what lets him
        // through.
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        c.become(scene);
        // The first step enters the granite, the second meets the permanent rock, so he must end
        // on the first of the two.
        scene.press("66");
        EXPECT_EQ(player_grid(), (Grid{1, 2})) << c.who;
    }
}

// A miss counts as much as a hit: the question is whether he attacked, not how the roll fell.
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
        // Written in both cases, so that each row says for itself whether he is a wraith.
        p_ptr->wraith_form = c.wraith ? 10 : 0;
        const monster_type& monster = scene.add_monster({1, 2}, {.flags2 = c.seen ? 0U : MON_F2_INVISIBLE});
        if (c.ground == '#') cave[1][2].feat = TERRAIN_GRANITE;  // no monster would be put there
        // The flag only asks for a monster that cannot be seen; the assertion proves that the
        // player's view of it agrees before the step is judged.
        ASSERT_EQ(monster.ml, c.seen) << c.where;
        scene.messages();
        scene.press("6");
        const auto messages = scene.messages();
        EXPECT_EQ(struck_at(messages), c.struck) << c.where << ": " << testing::PrintToString(messages);
        // He stays where he is in every row: he strikes, or he is stopped by the granite.
        EXPECT_EQ(player_grid(), (Grid{1, 1})) << c.where;
    }
}

// Only a lucid player who sees the pet on ground he could enter changes places with it; any other is
// attacked, and a pet in sight is then spared by a lucid player's hand.
TEST(Walking, APetIsPushedPastOnlyByALucidPlayerWhoSeesIt) {
    const struct {
        std::string_view who;
        void (*become)();
        // The defaults stand for a pet in sight on open floor that is not pushed past, so the rows
        // for impaired players name only their state.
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
        // The mutation of the rage row would otherwise last into the rows after it.
        p_ptr->muta2 = 0;
        c.become();
        monster_type& pet = scene.add_monster({1, 2}, {.flags2 = c.seen ? 0U : MON_F2_INVISIBLE});
        // A monster is a pet by this flag alone.
        pet.smart |= SMART_PET;
        if (c.ground == '#') cave[1][2].feat = TERRAIN_GRANITE;
        scene.messages();
        energy_use = 100;
        move_player(6, false);
        const auto messages = scene.messages();
        // The message and the change of place are checked apart, so that neither can come without
        // the other.
        EXPECT_EQ(
            std::ranges::any_of(messages, [](std::string_view m) { return m.starts_with("You push past"); }),
            c.pushed)
            << c.who << ": " << testing::PrintToString(messages);
        EXPECT_EQ(player_grid() == (Grid{1, 2}), c.pushed) << c.who;
    }
}

TEST(Walking, APetChangesPlacesUnlessThePlayerStandsInAWall) {
    // The player starts on floor with rock behind him, which the second half of the test uses.
    Scene scene{"#####", "##@p#", "#####"};
    monster_type& pet = scene.add_monster(scene.at('p'));
    pet.smart |= SMART_PET;
    scene.press("6");
    EXPECT_EQ(player_grid(), scene.at('p'));
    // The two have truly swapped: the pet's index is on the grid he left, and 0, no monster, on
    // the one he entered.
    EXPECT_EQ(cave_at(scene.at('@')).m_idx, monster_index(pet));
    EXPECT_EQ(cave_at(scene.at('p')).m_idx, 0);

    // He is set into the rock, with the pet now east of him. The pet cannot take his place there,
    // so the step is refused and costs nothing.
    scene.move_player_to({1, 1});
    EXPECT_EQ(scene.press("6"), 0);
    EXPECT_THAT(scene.messages(), Contains(EndsWith("is in your way!")));
}

TEST(Walking, GoldIsAlwaysTakenAndTheRestOnlyOnRequest) {
    Scene scene{"####", "#@o#", "####"};
    scene.put(scene.at('o'), Scene::make(TVAL_SPIKE, 0, 2));
    // The amount of a heap of gold is its pval; it is read now, as the heap is gone once it is
    // picked up.
    const int value = scene.put(scene.at('o'), make_gold()).pval;
    scene.press("6");
    EXPECT_EQ(p_ptr->au, value);
    EXPECT_THAT(scene.messages(), Contains(StartsWith("You see 2 ")));

    // With this option on, picking up asks first: n leaves the spikes on the floor, y takes both.
    carry_query_flag = true;
    scene.press("gn");
    EXPECT_EQ(inven_cnt, 0);
    scene.press("gy");
    EXPECT_EQ(inventory[0].number, 2);
    EXPECT_EQ(o_cnt, 0);
}

TEST(Walking, AFullPackLeavesTheObjectOnTheFloor) {
    Scene scene{"####", "#@o#", "####"};
    // The loop is bound by the slots in use, not by the stacks given, since spikes can join a
    // stack already there. Despite its name, sval only sets the size of the stack.
    for (int sval = 0; inven_cnt < INVEN_PACK; ++sval) scene.give(Scene::make(TVAL_SPIKE, 0, 1 + sval));
    // Of a kind that the pack does not hold, so it cannot slip into a stack and needs a slot of
    // its own.
    object_type food = Scene::make(TVAL_FOOD, 0);
    scene.put(scene.at('o'), food);
    scene.press("6g");
    EXPECT_THAT(scene.messages(), Contains(StartsWith("You have no room for ")));
    EXPECT_EQ(o_cnt, 1);
}

TEST(Walking, AStepOntoAShopEntranceOpensTheShop) {
    Scene scene{"####", "#@8#", "####"};
    // Escape leaves the shop again, or the key loop would wait inside it.
    scene.press("6\033");
    EXPECT_TRUE(scene.terminal.has_shown("Your Home"));
}

// A step searches when 0..99 rolls no more than the perception, or whenever searching is on.
TEST(Walking, AStepSearchesByPerceptionOrWhileSearchingIsOn) {
    // A perception of 99 covers every roll from 0 to 99, and -1 is below them all, so both
    // outcomes are certain and one step is enough.
    const struct {
        std::string_view what;
        int perception;
        bool searching;
        bool found;
    } cases[] = {
        {"with a perception of 99", 99, false, true},
        {"while searching", -1, true, true},
        {"with neither", -1, false, false},
    };
    Scene scene;
    for (const auto& c : cases) {
        scene.draw({"#####", "#@.^#", "#####"});
        // With this skill a search in good light finds what is beside him, so only whether he
        // searched at all is measured.
        p_ptr->skill_srh = 100;
        p_ptr->skill_fos = static_cast<s16b>(c.perception);
        p_ptr->searching = c.searching;
        energy_use = 100;
        move_player(6, false);
        EXPECT_EQ(cave[1][3].feat != TERRAIN_HIDDEN_TRAP, c.found) << c.what;
    }

    // The roll runs from 0 to 99 and searches at the perception itself, so even none searches one step
    // in a hundred.
    scene.draw({"#####", "#@.^#", "#####"});
    p_ptr->skill_srh = 100;
    p_ptr->skill_fos = 0;
    p_ptr->searching = false;
    Scene::reseed();
    constexpr int STEPS = 2500;  // one in a hundred told from never
    int found = 0;
    for (int step = 0; step < STEPS; ++step) {
        // Hidden again before each step east, as a trap once found would be counted in every later
        // round.
        cave[1][3].feat = TERRAIN_HIDDEN_TRAP;
        move_player(6, false);
        found += cave[1][3].feat != TERRAIN_HIDDEN_TRAP;
        // Back to the start, two grids from the trap, so that the next step east brings him beside
        // it again.
        move_player(4, false);
    }
    // Of 2500 steps about 25 should search.
    EXPECT_TRUE(share_near("steps that searched with a perception of 0", found, STEPS, 0.01));
}

TEST(Traps, EveryTrapHasItsEffect) {
    // Each check asks for the mark that its own trap leaves. The spiked pit must cut without
    // poisoning, which sets it apart from the poisoned one, and the stat checks mean something
    // only while the stats start at 16 or more.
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
        {TERRAIN_TRAP_ACID, [] { return p_ptr->chp < p_ptr->mhp; }},
        {TERRAIN_TRAP_STRENGTH_DART, [] { return p_ptr->stat_cur[STAT_STR] < 16; }},
        {TERRAIN_TRAP_DEXTERITY_DART, [] { return p_ptr->stat_cur[STAT_DEX] < 16; }},
        {TERRAIN_TRAP_CONSTITUTION_DART, [] { return p_ptr->stat_cur[STAT_CON] < 16; }},
        {TERRAIN_TRAP_BLINDING_GAS, [] { return p_ptr->blind >= 25; }},
        {TERRAIN_TRAP_CONFUSING_GAS, [] { return p_ptr->confused >= 10; }},
        {TERRAIN_TRAP_POISON_GAS, [] { return p_ptr->poisoned >= 10; }},
        {TERRAIN_TRAP_PARALYSING_GAS, [] { return p_ptr->paralyzed >= 5; }},
    };
    Scene scene;
    for (const auto& trap : cases) {
        // The summoning case counts monsters, so none may be left over from earlier cases.
        wipe_m_list();
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        scene.make_sturdy();
        cave[py][px].feat = trap.feat;
        // Some traps can miss or be resisted, so each gets up to twenty tries; the loop ends at
        // the first success, before a second trap can undo the mark.
        for (int tries = 0; tries < 20 && !trap.sprang(); ++tries) hit_trap();
        EXPECT_TRUE(trap.sprang()) << feature_name(f_info[trap.feat]) << " did nothing";
    }
}

// A teleport rune sends the player off the level one time in 25, and otherwise only across it.
TEST(Traps, ATeleportRuneSendsThePlayerOffTheLevelOneTimeInTwentyFive) {
    Scene scene;
    dun_level = 5;
    const int HITS = trials_to_tell(1 / 25.0, 1 / 10.0);  // one in 25 told from one in ten
    Scene::reseed();
    int left = 0;
    for (int hit = 0; hit < HITS; ++hit) {
        // The flag stays set once raised, so it must be cleared, or every rune after the first
        // departure would count as one.
        new_level_flag = false;
        // The rune is laid again under the player, wherever the last one has left him.
        cave[py][px].feat = TERRAIN_TRAP_TELEPORT;
        hit_trap();
        left += new_level_flag;
        // Leaving may change the depth; every hit must start from the same level.
        dun_level = 5;
    }
    EXPECT_TRUE(share_near("teleport runes that sent the player off the level", left, HITS, 1 / 25.0));
}

TEST(Traps, EachDefenceWardsOffTheTrapsOfItsElement) {
    // Each row pairs a defence with the harm it must prevent; the test passes only if that harm is
    // absent after all the hits.
    const struct {
        std::string_view what;
        int feat;
        void (*ward)();
        bool (*harmed)();
    } cases[] = {
        {"black gas, resisting blindness", TERRAIN_TRAP_BLINDING_GAS, [] { p_ptr->resist_blind = true; },
         [] { return p_ptr->blind > 0; }},
        {"bright gas, resisting confusion", TERRAIN_TRAP_CONFUSING_GAS, [] { p_ptr->resist_conf = true; },
         [] { return p_ptr->confused > 0; }},
        {"green gas, resisting poison", TERRAIN_TRAP_POISON_GAS, [] { p_ptr->resist_pois = true; },
         [] { return p_ptr->poisoned > 0; }},
        {"green gas, for a while resisting poison", TERRAIN_TRAP_POISON_GAS, [] { p_ptr->oppose_pois = 10; },
         [] { return p_ptr->poisoned > 0; }},
        {"white mist, with free action", TERRAIN_TRAP_PARALYSING_GAS, [] { p_ptr->free_act = true; },
         [] { return p_ptr->paralyzed > 0; }},
        {"poisonous spikes, for a while resisting poison", TERRAIN_TRAP_POISONED_PIT,
         [] { p_ptr->oppose_pois = 100; }, [] { return p_ptr->poisoned > 0; }},
        {"purple gas, resisting chaos", TERRAIN_TRAP_POLYMORPH_GAS, [] { p_ptr->resist_chaos = true; },
         [] { return p_ptr->prace != RACE_HUMAN || p_ptr->muta1 || p_ptr->muta2 || p_ptr->muta3; }},
        {"flames, immune to fire", TERRAIN_TRAP_FIRE, [] { p_ptr->immune_fire = true; },
         [] { return p_ptr->chp < p_ptr->mhp; }},
        {"acid, immune to acid", TERRAIN_TRAP_ACID, [] { p_ptr->immune_acid = true; },
         [] { return p_ptr->chp < p_ptr->mhp; }},
    };
    Scene scene;
    for (const auto& c : cases) {
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        scene.make_sturdy();
        // The defence comes after become and make_sturdy, so that neither can clear it.
        c.ward();
        Scene::reseed();
        // Nothing is healed between the hits, so harm from any one of the twenty still shows at
        // the end.
        for (int i = 0; i < 20; ++i) {
            cave[py][px].feat = static_cast<byte_hack>(c.feat);
            hit_trap();
        }
        EXPECT_FALSE(c.harmed()) << c.what;
    }
}

// Impaling doubles the spikes' 2d6, and poison on them doubles it again.
TEST(Traps, ImpalingAndPoisonDoubleTheDamageOfAPit) {
    // The mean of 2d6 is 7: impaling makes it 14, and poison 28. When the poison is resisted the
    // second doubling falls away and 14 is left.
    const struct {
        std::string_view what;
        int feat;
        bool resists_poison;
        double mean;
    } cases[] = {
        {"impaled", TERRAIN_TRAP_SPIKED_PIT, false, 14},
        {"impaled on poison", TERRAIN_TRAP_POISONED_PIT, false, 28},
        {"impaled on poison that is resisted", TERRAIN_TRAP_POISONED_PIT, true, 14},
    };
    // Each is 2d6 doubled or doubled again, and so spreads by the same share of its mean. Told from a
    // doubling lost, half the mean with half the spread.
    const double share_of_mean = std::sqrt(2 * 35 / 12.0) / 7;
    // The spread is about 0.345 of the mean. The sum of the deviations allowed to the true mean
    // and two of the halved one, divided by the gap of one half between them, is squared to give
    // the count. Were DEVIATIONS_ALLOWED 4, it would be 1.725 / 0.5 = 3.45, squared 11.9, so 12
    // falls.
    const int FALLS = static_cast<int>(
        std::ceil(std::pow((DEVIATIONS_ALLOWED * share_of_mean + 2 * share_of_mean / 2) / (1 - 0.5), 2)));
    Scene scene;
    for (const auto& c : cases) {
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        scene.make_sturdy();
        p_ptr->oppose_pois = c.resists_poison ? 100 : 0;
        Scene::reseed();
        int impaled = 0;
        int damage = 0;
        // Only falls that impale are counted, so the number of pits needed is open, while the
        // number measured is fixed.
        while (impaled < FALLS) {
            cave[py][px].feat = static_cast<byte_hack>(c.feat);
            // Read anew at each pit, so that the loss from a fall that did not impale stays out of
            // the sum.
            const int before = p_ptr->chp;
            // Old messages are dropped, or an earlier impaling would be taken for one of this
            // fall.
            scene.messages();
            hit_trap();
            if (!std::ranges::any_of(scene.messages(),
                                     [](std::string_view m) { return m.starts_with("You are impaled"); }))
                continue;
            ++impaled;
            damage += before - p_ptr->chp;
            // Healed after each counted fall, so that the player lives through them all.
            p_ptr->chp = p_ptr->mhp;
        }
        EXPECT_TRUE(mean_near(format("the damage of falls %s", c.what), damage, FALLS, c.mean,
                              c.mean * share_of_mean));
    }
}

// Beyond the one dart in twenty that hits and the one that misses, a dart hits when 1d125 beats three
// quarters of the armour and its magic.
TEST(Traps, ADartHitsWhenItBeatsThreeQuartersOfTheArmour) {
    // The armour is 100 + 40, and three quarters of it is 105. The rolls 106 to 125 beat it, 20 of
    // 125 or 0.16, so the rate is 0.05 + 0.9 * 0.16 = 0.194. With two thirds, 93, it would be
    // about 0.28.
    const double rate = 0.05 + 0.9 * (125 - 105) / 125.0;
    const int DARTS = trials_to_tell(rate, 0.05 + 0.9 * (125 - 93) / 125.0);  // told from two thirds
    Scene scene;
    scene.make_sturdy();
    Scene::reseed();
    int hits = 0;
    for (int i = 0; i < DARTS; ++i) {
        // Set again before every dart, so that nothing a hit brings about can change the armour of
        // the next.
        p_ptr->ac = 100;
        p_ptr->to_a = 40;
        // Strength is sustained, so that a long row of darts does not wear it down.
        p_ptr->sustain_str = true;
        cave[py][px].feat = TERRAIN_TRAP_STRENGTH_DART;
        scene.messages();
        hit_trap();
        // Counts the hits by their message, as the damage is healed below and the strength does
        // not change.
        hits += static_cast<int>(std::ranges::count(scene.messages(), "A small dart hits you!"));
        p_ptr->chp = p_ptr->mhp;
    }
    EXPECT_TRUE(share_near("darts that hit an armour of 100 and 40", hits, DARTS, rate));
}

TEST(Traps, AHiddenTrapSpringsAtOnceAndFeatherFallingClearsAPit) {
    Scene scene{"#####", "#@p^#", "#####"};
    scene.make_sturdy();
    cave_at(scene.at('p')).feat = TERRAIN_TRAP_PIT;
    p_ptr->ffall = true;
    // Without skill he cannot find the hidden trap from the pit beside it, so it has to spring
    // under his foot.
    p_ptr->skill_srh = 0;
    scene.press("66");
    const auto messages = scene.messages();
    // One message for the pit, one for the find, and at least one from the sprung trap itself; the
    // assertion also guards the indexing below.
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
    // A Rogue gains a point for each find, the door and the trap.
    EXPECT_EQ(p_ptr->exp, 2);
}

// A skill of 100 finds a hidden trap beside the player every time, unless something hampers it.
TEST(Searching, IsHamperedTenfoldInTheDarkAndTenfoldAgainWhenConfused) {
    // A tenth told from a hundredth, as a hampering counted twice would give, needs the most.
    const int SEARCHES = trials_to_tell(0.1, 0.01);
    // Each kind of hampering leaves a tenth: 100 falls to 10, and with blindness and confusion
    // together to 1 in a hundred. Blindness and lack of light are one kind, confusion and
    // hallucination the other.
    const struct {
        std::string_view what;
        void (*hamper)(Scene&);
        double rate;
    } cases[] = {
        {"in the light", [](Scene&) {}, 1.0},
        {"blind", [](Scene&) { p_ptr->blind = 10; }, 0.1},
        {"without light", [](Scene& scene) { scene.darken(); }, 0.1},
        {"confused", [](Scene&) { p_ptr->confused = 10; }, 0.1},
        {"hallucinating", [](Scene&) { p_ptr->image = 10; }, 0.1},
        {"blind and confused",
         [](Scene&) {
             p_ptr->blind = 10;
             p_ptr->confused = 10;
         },
         0.01},
    };
    Scene scene;
    for (const auto& c : cases) {
        // Drawn anew for each case, as the one without light darkens the map and the rows after it
        // need it lit.
        scene.draw({"#####", "#.@.#", "#####"});
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        // Comes after become, which would otherwise clear the state again.
        c.hamper(scene);
        Scene::reseed();
        int found = 0;
        for (int i = 0; i < SEARCHES; ++i) {
            p_ptr->skill_srh = 100;
            // Hidden again each time, so that every search has the same thing to find.
            cave[1][3].feat = TERRAIN_HIDDEN_TRAP;
            search();
            if (cave[1][3].feat != TERRAIN_HIDDEN_TRAP) ++found;
        }
        EXPECT_TRUE(share_near(format("searches %s that found the trap", c.what), found, SEARCHES, c.rate));
    }
}

TEST(Searching, FindsATrapOnAChestNotYetKnown) {
    const struct {
        std::string_view what;
        int traps;
        bool known;
        bool found;
    } cases[] = {
        {"a trapped chest", 1, false, true},
        {"a trapped chest already known", 1, true, false},
        {"a chest without traps", 0, false, false},
    };
    Scene scene{"####", "#@c#", "####"};
    for (const auto& c : cases) {
        // Takes away the chest of the last case, so that only one lies on the grid.
        wipe_o_list();
        object_type chest = Scene::make(TVAL_CHEST, 1);
        // The trap of a chest is in its pval; 0 stands for none.
        chest.pval = static_cast<s16b>(c.traps);
        if (c.known) chest.ident |= IDENT_KNOWN;
        scene.put(scene.at('c'), chest);
        p_ptr->skill_srh = 100;
        scene.messages();
        search();
        // Counts the message instead of looking for it, so that a find told twice would fail too.
        EXPECT_EQ(std::ranges::count(scene.messages(), "You have discovered a trap on the chest!"),
                  c.found ? 1 : 0)
            << c.what;
    }
    EXPECT_EQ(p_ptr->exp, 0) << "only a Rogue learns from what he finds";
}

TEST(Resting, TakesACountOrAnAnswer) {
    Scene scene;
    // Neither 0 nor a negative number starts a rest, and the turn is kept.
    EXPECT_EQ(scene.press("R0\r"), 0);
    EXPECT_EQ(scene.press("R-1\r"), 0);
    // The answer is queued and the command called directly, so that resting can be read as the
    // command left it, before any turn passes.
    scene.type("*\r");
    do_cmd_rest();
    EXPECT_EQ(resting, REST_HP_SP);
    // A count given with the command takes the place of the question, so no keys are queued for
    // it.
    command_arg = 25;
    do_cmd_rest();
    EXPECT_EQ(resting, 25);
}

TEST(Running, IsRefusedToAConfusedPlayer) {
    Scene scene;
    p_ptr->confused = 10;
    scene.messages();
    // Starts at 0, so that any cost the refused run set would show.
    energy_use = 0;
    do_cmd_run();  // asks no direction
    EXPECT_THAT(scene.messages(), ElementsAre("You are too confused!"));
    EXPECT_EQ(running, 0);
    EXPECT_EQ(energy_use, 0);
}

TEST(Resting, StopsSearchingAndLastsAtMost9999Turns) {
    Scene scene;
    // Searching is on beforehand, so that the last check can see the rest turn it off; the count
    // of 20000 must be cut to 9999.
    p_ptr->searching = true;
    command_arg = 20000;
    do_cmd_rest();
    EXPECT_EQ(resting, 9999);
    EXPECT_FALSE(p_ptr->searching);
}

TEST(Staying, OnAShopEntranceOpensTheShop) {
    Scene scene{"####", "#@8#", "####"};
    // Puts him on the entrance without a step, so that it is the command to stay that opens the
    // shop.
    scene.move_player_to({1, 2});
    scene.press(",\033");
    EXPECT_TRUE(scene.terminal.has_shown("Your Home"));
}

TEST(Stairs, TheTownAsksNothingAndATrapDoorIsJumpedThrough) {
    Scene scene{"####", "#@<#", "####"};
    confirm_stairs = true;
    dun_level = 0;
    cave[py][px].feat = TERRAIN_DOWN_STAIRS;
    // No y follows although confirm_stairs is on: from depth 0 the stairs must work unasked.
    EXPECT_EQ(scene.press(">"), 0);
    EXPECT_TRUE(new_level_flag && create_up_stair && dun_level == 1) << "the town asks nothing";

    // Both flags are still raised from the first trip; cleared, they can show what the trap door
    // does.
    new_level_flag = create_up_stair = false;
    dun_level = 3;
    cave[py][px].feat = TERRAIN_TRAP_DOOR;
    scene.press(">y");
    EXPECT_THAT(scene.messages(), Contains("You deliberately jump through the trap door."));
    // A jump leaves no staircase to go back by, unlike the stairs before and after it.
    EXPECT_TRUE(new_level_flag && !create_up_stair && dun_level == 4);

    new_level_flag = false;
    scene.move_player_to(scene.at('<'));
    scene.press("<y");
    EXPECT_TRUE(new_level_flag && create_down_stair && dun_level == 3);
}

TEST(Stairs, LeadToTheNextLevelAfterTheQuestionAndTheAutosave) {
    Scene scene{"####", "#@>#", "####"};
    // It must be static, since the hook is a lambda without captures and could not reach an
    // ordinary local. It outlives the test body, so it is set to 0 by hand.
    static int saved_at_depth;
    saved_at_depth = 0;
    autosave_hook = [] { saved_at_depth = dun_level; };
    confirm_stairs = autosave_l = true;

    // On bare floor > finds nothing; the 6 steps onto the staircase down, where < finds nothing
    // either, and the last > is declined with n.
    scene.press(">6<>n");
    EXPECT_THAT(scene.messages(),
                ElementsAre("I see no down staircase here.", "I see no up staircase here."));
    EXPECT_FALSE(new_level_flag);

    EXPECT_EQ(scene.press(">y"), 0);
    // The save comes before the depth changes: the hook saw level 1, though the player ends on 2.
    EXPECT_EQ(saved_at_depth, 1);
    EXPECT_EQ(dun_level, 2);
    EXPECT_TRUE(new_level_flag && create_up_stair);
}

// Distorted space turns half the trips by stairs the other way, between the town and the deepest level
// but on neither; a trip up arrives on a staircase down, wherever it ends.
TEST(Stairs, DistortedSpaceTurnsHalfTheTripsBelowTheTownAndAboveTheDeepestLevel) {
    Scene scene{"###", "#@#", "###"};
    add_mutation(MUTA4_DISTORT_SPACE);
    // Without questions a single key makes the whole trip, and no autosave is run for each of the
    // many trips.
    confirm_stairs = autosave_l = false;
    // Down from 5 a turned trip ends on 4, up from 5 on 6. The town and level 97 turn none, while
    // 96, just above, still turns half.
    const struct {
        std::string_view trip;
        int level;
        bool down;
        double turned;
    } cases[] = {
        {"down from level 5", 5, true, 0.5}, {"up from level 5", 5, false, 0.5},
        {"down from the town", 0, true, 0},  {"up from level 96", 96, false, 0.5},
        {"up from level 97", 97, false, 0},
    };
    const int TRIPS = trials_to_tell(0.5, 1 / 3.0);  // a half told from a third
    for (const auto& c : cases) {
        Scene::reseed();
        int turned = 0;
        for (int trip = 0; trip < TRIPS; ++trip) {
            dun_level = static_cast<s16b>(c.level);
            // All three flags are cleared, so that the assertions judge this trip and not the one
            // before.
            new_level_flag = create_down_stair = create_up_stair = false;
            cave[py][px].feat = c.down ? TERRAIN_DOWN_STAIRS : TERRAIN_UP_STAIRS;
            scene.press(c.down ? ">" : "<");
            ASSERT_TRUE(new_level_flag) << c.trip;
            // Turned means arriving one level on the wrong side: above the start for a trip down,
            // below it for a trip up.
            turned += dun_level == (c.down ? c.level - 1 : c.level + 1);
            if (!c.down) {
                ASSERT_TRUE(create_down_stair) << c.trip << ", to level " << dun_level;
            }
        }
        EXPECT_TRUE(
            share_near("trips " + std::string{c.trip} + " that space turned", turned, TRIPS, c.turned));
    }
}

}  // namespace
}  // namespace tolvern
