/*
 * Checks which spell a monster chooses, when it casts at the player and what the player learns
 * from it. remove_bad_spells filters a set of spells, choose_attack_spell picks one from a list,
 * and make_attack_spell plays a whole casting turn for a slot and tells whether it was used.
 * Chances are tested by reseeding, counting over many tries and passing the count to share_near
 * with the expected share. Options, player state and terrain are shared and outlast wipe_m_list,
 * so a loop over cases must set again whatever a case changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>
#include "base/format.hpp"
#include "base/quark.hpp"

#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/terrain.hpp"
#include "rules/monster/casting.hpp"
#include "rules/monster/equipment_curse.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/spell_choice.hpp"
#include "rules/monster/spell_table.hpp"
#include "rules/monster/spells_at_monster.hpp"
#include "rules/monster/spells_at_player.hpp"
#include "rules/monster/visibility.hpp"
#include "rules/object/knowledge.hpp"
#include "support/casters.hpp"
#include "support/keyword_names.hpp"
#include "support/outfit.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;

TEST(SpellChoice, ASmartMonsterDropsWhatItKnowsToBeUseless) {
    Scene scene;
    // Cheating lets the monster read the player's defences directly, so it need not have learned
    // them first.
    smart_cheat = true;
    monster_type& witch = scene.add_monster({5, 30}, {.flags2 = MON_F2_SMART});
    p_ptr->immune_fire = p_ptr->reflect = p_ptr->free_act = true;

    // Immunity to fire removes the fire breath and ball, reflection the arrow and the acid bolt,
    // and free action the holding. DRAIN_MANA goes too, though none of the three traits set above
    // bears on it; the later table ties it to SMART_NO_MANA. The cold breath and the blinding
    // remain.
    const SpellSet left = remove_bad_spells(
        witch, {.f4 = MON_F4_BR_FIRE | MON_F4_BR_COLD | MON_F4_ARROW_1,
                .f5 = MON_F5_BA_FIRE | MON_F5_BO_ACID | MON_F5_HOLD | MON_F5_DRAIN_MANA | MON_F5_BLIND});
    EXPECT_THAT(as_mspells(left.numbers()),
                ElementsAre(Mspell{f4_spell(MON_F4_BR_COLD)}, Mspell{f5_spell(MON_F5_BLIND)}));
}

TEST(SpellChoice, NoBoltThroughAnAllyAndNoSummonsWithoutRoom) {
    Scene scene{"######", "#@abc#", "######"};
    scene.make_sturdy();
    stupid_monsters = false;
    // The caster is added first because casts() plays the turn of slot 1. It stands behind a, so a
    // bolt at the player has to pass that monster, while a and b themselves fill the corridor
    // grids within two of the player.
    scene.add_monster(scene.at('b'), {.level = 99, .flags5 = MON_F5_MISSILE, .flags6 = MON_F6_S_MONSTER});
    // The many hit points keep it alive, and so in the way, once bolts start to strike it.
    monster_type& between = scene.add_monster(scene.at('a'), {.hit_points = 5000});
    const auto casts = [] {
        int count = 0;
        for (int i = 0; i < 10; ++i) count += make_attack_spell(1);
        return count;
    };

    EXPECT_EQ(casts(), 0);
    // As a pet of the player it is no longer an ally of the caster, so the bolt may go through it.
    // That the casts now come shows that the earlier zero was due to the ally and not to the
    // position.
    between.smart = SMART_PET;
    EXPECT_GT(casts(), 0);
}

TEST(SpellChoice, ThePlightOfTheCasterComesFirst) {
    Scene scene;
    monster_type& witch = scene.add_monster({5, 30});
    const int bolt = f5_spell(MON_F5_MISSILE);
    const int heal = f6_spell(MON_F6_HEAL);
    const int escape = f6_spell(MON_F6_TPORT);

    // Zero stands for no spell: at full health neither healing nor escape is called for.
    EXPECT_EQ(Mspell{choose_attack_spell(witch, {heal, escape, f6_spell(MON_F6_S_DAWN)})}, Mspell{0});
    witch.hp = 10;
    // Near death, escape wins over healing and healing over the bolt. The second list leaves
    // escape out to uncover the rule below it.
    EXPECT_EQ(Mspell{choose_attack_spell(witch, {bolt, heal, escape})}, Mspell{escape});
    EXPECT_EQ(Mspell{choose_attack_spell(witch, {bolt, heal})}, Mspell{heal});
}

// A monster drops a spell that it knows to be of little use on a roll: a smart race with the chance
// of its row, any other with half of it, a stupid one never. What it knows it forgets one cast in a
// hundred.
TEST(SpellChoice, AMonsterDropsWhatItKnowsUselessAsOftenAsItsWitsAllow) {
    // kept is the chance that the spell stays when the monster has not forgotten what it knows.
    // Immunity to fire makes a smart race drop a fire breath for certain, so one of common wits
    // drops it half the time and kept is 0.5.
    const struct {
        std::string_view known;
        u32b smart;
        u32b flags2;
        int spell;
        double kept;
    } cases[] = {
        {"immunity to fire, by a smart monster", SMART_IMM_FIRE, MON_F2_SMART, f4_spell(MON_F4_BR_FIRE), 0.0},
        {"immunity to fire, by a monster of common wits", SMART_IMM_FIRE, 0, f4_spell(MON_F4_BR_FIRE), 0.5},
        {"immunity to fire, by a stupid monster", SMART_IMM_FIRE, MON_F2_STUPID, f4_spell(MON_F4_BR_FIRE),
         1.0},
        {"resistance and opposition to fire", SMART_RES_FIRE | SMART_OPP_FIRE, MON_F2_SMART,
         f5_spell(MON_F5_BO_FIRE), 0.2},
        {"resistance to fire alone", SMART_RES_FIRE, MON_F2_SMART, f5_spell(MON_F5_BA_FIRE), 0.7},
        {"resistance and opposition to poison, against a nuclear ball", SMART_RES_POIS | SMART_OPP_POIS,
         MON_F2_SMART, f4_spell(MON_F4_BA_NUKE), 0.6},
        {"resistance to poison alone", SMART_RES_POIS, MON_F2_SMART, f4_spell(MON_F4_BR_POIS), 0.7},
        {"resistance to nether", SMART_RES_NETH, MON_F2_SMART, f5_spell(MON_F5_BO_NETH), 0.5},
        {"fearlessness", SMART_RES_FEAR, MON_F2_SMART, f5_spell(MON_F5_SCARE), 0.0},
        {"resistance to confusion, against its breath", SMART_RES_CONF, MON_F2_SMART,
         f4_spell(MON_F4_BR_CONF), 0.5},
        {"resistance to chaos, against confusion", SMART_RES_CHAOS, MON_F2_SMART, f5_spell(MON_F5_CONF), 0.0},
        {"resistance to chaos, against its ball", SMART_RES_CHAOS, MON_F2_SMART, f4_spell(MON_F4_BA_CHAO),
         0.5},
        {"resistance to shards, against a rocket", SMART_RES_SHARD, MON_F2_SMART, f4_spell(MON_F4_ROCKET),
         0.8},
        {"resistance to nexus, against a trip downward", SMART_RES_NEXUS, MON_F2_SMART,
         f6_spell(MON_F6_TELE_LEVEL), 0.5},
        {"free action, against slowing", SMART_FREE_ACT, MON_F2_SMART, f5_spell(MON_F5_SLOW), 0.0},
        {"free action, against holding", SMART_FREE_ACT, MON_F2_SMART, f5_spell(MON_F5_HOLD), 0.0},
        {"immunity to acid", SMART_IMM_ACID, MON_F2_SMART, f4_spell(MON_F4_BR_ACID), 0.0},
        {"immunity to lightning", SMART_IMM_ELEC, MON_F2_SMART, f5_spell(MON_F5_BO_ELEC), 0.0},
        {"immunity to cold, against an ice bolt", SMART_IMM_COLD, MON_F2_SMART, f5_spell(MON_F5_BO_ICEE),
         0.0},
        {"resistance to poison alone, against a nuclear ball", SMART_RES_POIS, MON_F2_SMART,
         f4_spell(MON_F4_BA_NUKE), 1.0},
        {"resistance to light", SMART_RES_LITE, MON_F2_SMART, f4_spell(MON_F4_BR_LITE), 0.5},
        {"resistance to darkness, against its storm", SMART_RES_DARK, MON_F2_SMART, f5_spell(MON_F5_BA_DARK),
         0.5},
        {"resistance to confusion, against confusion", SMART_RES_CONF, MON_F2_SMART, f5_spell(MON_F5_CONF),
         0.0},
        {"resistance to disenchantment", SMART_RES_DISEN, MON_F2_SMART, f4_spell(MON_F4_BR_DISE), 0.0},
        {"resistance to blindness", SMART_RES_BLIND, MON_F2_SMART, f5_spell(MON_F5_BLIND), 0.0},
        {"resistance to sound", SMART_RES_SOUND, MON_F2_SMART, f4_spell(MON_F4_BR_SOUN), 0.5},
        {"resistance to shards, against their breath", SMART_RES_SHARD, MON_F2_SMART,
         f4_spell(MON_F4_BR_SHAR), 0.5},
        {"reflection, against a mana bolt", SMART_REFLECT, MON_F2_SMART, f5_spell(MON_F5_BO_MANA), 0.0},
        {"no mana", SMART_NO_MANA, MON_F2_SMART, f5_spell(MON_F5_DRAIN_MANA), 0.0},
    };
    // At a share of one half the result of 1000 casts strays by about 0.016, a sixth of the gap of
    // 0.1 between the two shares.
    constexpr int CASTS = 1000;  // enough to tell a half from two fifths
    Scene scene;
    // Without this option or smart_cheat the flags in monster.smart are not used at all, as the
    // end of this test shows.
    smart_learn = true;
    for (const auto& [known, smart, flags2, spell, kept] : cases) {
        // Emptying the pool puts each new monster in slot 1, which the code after the loop relies
        // on.
        wipe_m_list();
        monster_type& monster = scene.add_monster({5, 30}, {.flags2 = flags2});
        Scene::reseed();
        int still = 0;
        for (int i = 0; i < CASTS; ++i) {
            // Set before each cast, because a cast that forgets clears the flags and the ones
            // after it would then drop nothing.
            monster.smart = smart;
            // The set holds a single spell, so a result that is not empty means the spell was
            // kept. With kept at 0.5 the expected share is 0.01 + 0.99 * 0.5 = 0.505.
            still += !remove_bad_spells(monster, SpellSet::of(spell)).empty();
        }
        // One cast in a hundred it has forgotten first, and keeps all.
        EXPECT_TRUE(share_near(format("casts that keep %s despite %s", spell_keyword(spell), known), still,
                               CASTS, 0.01 + 0.99 * kept));
    }

    // Forgetting is rare, so the number of tries is derived from the two shares to be told apart,
    // one in a hundred and two in a hundred.
    const int TIMES = trials_to_tell(0.01, 0.02);
    monster_type& monster = m_list[1];  // of the last, smart race
    Scene::reseed();
    int forgotten = 0;
    for (int i = 0; i < TIMES; ++i) {
        monster.smart = SMART_RES_NETH;
        // An empty set is enough, since the roll to forget does not depend on there being a spell
        // to drop.
        remove_bad_spells(monster, {});
        forgotten += monster.smart == 0;
    }
    EXPECT_TRUE(share_near("casts after which the monster forgot", forgotten, TIMES, 0.01));

    // It knows only what it learned, or with cheating what the player has.
    const SpellSet fire = SpellSet::of(f4_spell(MON_F4_BR_FIRE));
    // The monster knows of the immunity and the player really has it, so with both options off
    // nothing but the options can explain why the breath is kept.
    monster.smart = SMART_IMM_FIRE;
    p_ptr->immune_fire = true;
    smart_learn = smart_cheat = false;
    EXPECT_FALSE(remove_bad_spells(monster, fire).empty()) << "a monster that may neither learn nor cheat";
    // With the learned flags cleared, the breath can be dropped only through what cheating reads
    // from the player.
    monster.smart = 0;
    smart_cheat = true;
    EXPECT_TRUE(remove_bad_spells(monster, fire).empty()) << "a monster that cheats, before a player immune";
}

// A monster casts at the player only within eighteen grids and along a line that a bolt could take.
TEST(SpellChoice, AMonsterCastsOnlyWithinEighteenGridsAndAlongAClearLine) {
    const struct {
        std::string_view where;
        // Rows and columns from the player. Distance is the longer side plus half the shorter,
        // rounded down: {9, 14} gives 14 + 4 = 18, just in range, and {9, 15} gives 15 + 4 = 19,
        // just out of it.
        Grid offset;
        bool walled_off;
        bool casts;
    } cases[] = {
        {"eighteen grids away", {0, 18}, false, true},
        {"nineteen grids away", {0, 19}, false, false},
        {"eighteen grids away on a slant", {9, 14}, false, true},
        {"nineteen grids away on a slant, fifteen steps", {9, 15}, false, false},
        {"behind a wall", {0, 3}, true, false},
    };
    Scene scene;
    scene.make_sturdy();
    for (const auto& [where, offset, walled_off, casts] : cases) {
        wipe_m_list();
        // Written in each case, floor included, because the wall of one case would otherwise stand
        // in the next.
        cave_at(player_grid() + Grid{0, 1}).feat = walled_off ? TERRAIN_GRANITE : TERRAIN_FLOOR;
        scene.add_monster(player_grid() + offset, caster_of(f5_spell(MON_F5_MISSILE)));
        int cast = 0;
        // A turn counts as a cast even when the spell fumbles, so 20 of 20 can be asked for
        // without regard to failure.
        for (int i = 0; i < 20; ++i) cast += make_attack_spell(1);
        EXPECT_EQ(cast, casts ? 20 : 0) << "casts of 20 tries by a monster " << where;
    }
}

// With monsters not stupid, a monster about to cast leaves its innate attacks aside when
// randint0(100) >= twice its chance to cast.
TEST(SpellChoice, AMonsterOfFewSpellsOftenLeavesItsInnateAttacksAside) {
    const struct {
        bool stupid;
        // The archer casts on 30 turns in 100. With monsters not stupid it then keeps its innate
        // attack on a roll below 60, which leaves 0.3 * 0.6 = 0.18; stupid monsters skip that
        // second roll.
        double share;
    } cases[] = {{false, 0.3 * 0.6}, {true, 0.3}};
    const int TRIES = trials_to_tell(0.3 * 0.6, 0.3 * 0.3);  // twice the chance to cast told from once
    Scene scene;
    scene.make_sturdy();
    // The arrow is its sole attack, so setting innate attacks aside leaves nothing to cast and the
    // turn is not counted.
    TestRace archer = caster_of(f4_spell(MON_F4_ARROW_1));
    archer.spell_percent = 30;
    scene.add_monster({py, px + 3}, archer);
    for (const auto& [stupid, share] : cases) {
        stupid_monsters = stupid;
        Scene::reseed();
        int cast = 0;
        for (int i = 0; i < TRIES; ++i) cast += make_attack_spell(1);
        EXPECT_TRUE(share_near(format("turns that an archer of chance 30 shoots, with stupid monsters %s",
                                      stupid ? "on" : "off"),
                               cast, TRIES, share));
    }
}

// A spell that is not innate fails when randint0(100) < 25 - (level + 3) / 4; a stupid race and
// stupid monsters never fail, nor does an innate attack. A spell that fails teaches nothing.
TEST(SpellChoice, ALowlyCasterFumblesAQuarterOfItsSpellsButNeverAnInnateAttack) {
    const struct {
        std::string_view caster;
        int level;
        int spell;
        u32b flags2;
        bool stupid;
        // The fumbles per cast, from the formula above with whole division: level 1 gives 25 - 4 /
        // 4 = 24, level 41 gives 25 - 44 / 4 = 14, and level 97 gives 25 - 100 / 4 = 0.
        double share;
    } cases[] = {
        {"a level-1 caster", 1, f5_spell(MON_F5_MISSILE), 0, false, 0.24},
        {"a level-41 caster", 41, f5_spell(MON_F5_MISSILE), 0, false, 0.14},
        {"a level-97 caster", 97, f5_spell(MON_F5_MISSILE), 0, false, 0.0},
        {"a level-1 archer", 1, f4_spell(MON_F4_ARROW_1), 0, false, 0.0},
        {"a level-1 caster of a stupid race", 1, f5_spell(MON_F5_MISSILE), MON_F2_STUPID, false, 0.0},
        {"a level-1 caster, with stupid monsters", 1, f5_spell(MON_F5_MISSILE), 0, true, 0.0},
    };
    constexpr int TRIES = 1000;
    Scene scene;
    scene.make_sturdy();
    for (const auto& [caster, level, spell, flags2, stupid, share] : cases) {
        wipe_m_list();
        stupid_monsters = stupid;
        TestRace race = caster_of(spell);
        race.level = level;
        race.flags2 = flags2;
        const monster_type& monster = scene.add_monster({py, px + 3}, race);
        Scene::reseed();
        // Clears what earlier steps left in the message list, so that the first cast is judged by
        // its own messages.
        scene.messages();
        int cast = 0;
        int fumbled = 0;
        for (int i = 0; i < TRIES; ++i) {
            // The missiles do hit, so the player is healed before each try to outlast the
            // thousand.
            p_ptr->chp = p_ptr->mhp;
            // Turns without a cast are left out, since the share is one of casts and not of tries.
            if (!make_attack_spell(1)) continue;
            ++cast;
            const std::vector<std::string> messages = scene.messages();
            // The whole list is compared, so a fumble counts only when the failure is the one
            // thing reported.
            fumbled += messages == std::vector<std::string>{"The Witch tries to cast a spell, but fails."};
            // By the hundredth cast the two counters of the player's knowledge must add up to the
            // casts that did not fumble. Both are summed because the rows mix innate attacks and
            // spells.
            if (cast == 100) {
                EXPECT_EQ(race_of(monster).r_cast_spell + race_of(monster).r_cast_inate, cast - fumbled)
                    << "of the first 100 casts of " << caster << ", those that the player learned";
            }
        }
        // Guards the share below, which would mean little if the monster had hardly cast.
        ASSERT_GT(cast, TRIES / 2) << caster << " should cast";
        EXPECT_TRUE(share_near(format("spells that %s fumbles", caster), fumbled, cast, share));
    }
}

// The choice follows the caster's plight and the spells at hand, rule by rule.
TEST(SpellChoice, TheChoiceFollowsThePlightAndTheSpellsAtHand) {
    const int bolt = f5_spell(MON_F5_MISSILE);
    const int escape = f6_spell(MON_F6_TPORT);
    const int heal = f6_spell(MON_F6_HEAL);
    const int blink = f6_spell(MON_F6_BLINK);
    const int summons = f6_spell(MON_F6_S_MONSTER);
    const int annoyance = f5_spell(MON_F5_BLIND);
    const int haste = f6_spell(MON_F6_HASTE);
    const struct {
        std::string_view plight;
        std::vector<int> spells;
        int hp_twelfths;  // of its hit points left
        bool afraid;
        int away;
        int hasted;  // speed above its race's
        int picked;
        // The chance of picked, with the rules tried in turn. At three grids blink comes up at
        // once with 0.75; otherwise, with 0.25, the attack is passed over with 0.15 and blink then
        // taken with 0.5, about 0.77 together. At four grids the first rule is out and 0.15 * 0.5
        // = 0.075 remains.
        double share;
    } cases[] = {
        {"afraid", {bolt, escape}, 12, true, 5, 0, escape, 1.0},
        {"at a third of its health", {bolt, heal}, 4, false, 5, 0, heal, 0.75},
        {"at seven twelfths of its health", {bolt, heal}, 7, false, 5, 0, heal, 0.75},
        {"at three quarters of its health", {bolt, heal}, 9, false, 5, 0, heal, 0.0},
        {"three grids from the player", {bolt, blink}, 12, false, 3, 0, blink, 0.75 + 0.25 * 0.15 * 0.5},
        {"four grids from the player", {bolt, blink}, 12, false, 4, 0, blink, 0.15 * 0.5},
        {"near the player with no attack", {blink}, 12, false, 3, 0, blink, 0.5},
        {"able to summon", {bolt, summons}, 12, false, 5, 0, summons, 0.5},
        {"able to attack or annoy", {bolt, annoyance}, 12, false, 5, 0, bolt, 0.85},
        {"able only to annoy", {annoyance}, 12, false, 5, 0, annoyance, 0.85},
        {"at its race's speed", {haste}, 12, false, 5, 0, haste, 0.2},
        {"hasted by ten", {haste}, 12, false, 5, 10, haste, 0.1},
    };
    constexpr int TRIES = 2000;
    Scene scene;
    for (const auto& [plight, spells, hp_twelfths, afraid, away, hasted, picked, share] : cases) {
        wipe_m_list();
        // With 120 hit points a twelfth is 10, so the health in each row is a whole number.
        monster_type& witch = scene.add_monster({py, px + away}, {.hit_points = 120});
        witch.hp = 10 * hp_twelfths;
        witch.monfear = afraid ? 10 : 0;
        // Added to the speed the monster got from its race, as the haste rule looks at the
        // difference: ten above it halves the chance of another haste from 0.2 to 0.1.
        witch.mspeed += hasted;
        Scene::reseed();
        int chosen = 0;
        // This only chooses and casts nothing, so health, fear and distance stay as set and need
        // no resetting between tries.
        for (int i = 0; i < TRIES; ++i) chosen += choose_attack_spell(witch, spells) == picked;
        EXPECT_TRUE(share_near(format("choices of %s by a caster %s", spell_keyword(picked), plight), chosen,
                               TRIES, share));
    }
}

// A smart caster below a tenth of its health casts, one time in two, only what it may do in despair,
// and nothing when that leaves no spell.
TEST(SpellChoice, ASmartCasterInDespairCastsOnlyItsLastResorts) {
    const struct {
        std::string_view caster;
        u32b flags2;
        int hp_sixtieths;
        // Neither the arrow nor the doom is a last resort, so despair leaves no spell. The smart
        // caster near death thus loses half its turns and attacks in 0.85 of the others, 0.425 in
        // all; the other two casters keep the full 0.85.
        double share;
    } cases[] = {
        {"a smart caster at a twentieth of its health", MON_F2_SMART, 3, 0.5 * 0.85},
        {"a smart caster at a sixth of its health", MON_F2_SMART, 10, 0.85},
        {"a caster of common wits at a twentieth of its health", 0, 3, 0.85},
    };
    const int TRIES = trials_to_tell(0.85 / 2, 0.85 * 2 / 3);  // despair half the time told from a third
    Scene scene;
    scene.make_sturdy();
    stupid_monsters = false;
    for (const auto& [caster, flags2, hp_sixtieths, share] : cases) {
        wipe_m_list();
        // Of 600 hit points a sixtieth is 10. Three sixtieths are 30, below the tenth at 60 where
        // despair begins, and ten are 100, above it.
        monster_type& monster = scene.add_monster(
            {py, px + 5},
            {.hit_points = 600, .flags2 = flags2, .flags4 = MON_F4_ARROW_1, .flags6 = MON_F6_HAND_DOOM});
        Scene::reseed();
        int cast = 0;
        for (int i = 0; i < TRIES; ++i) {
            // Both sides get their health back before each try, so the caster stays on its side of
            // the limit and the player lives through the arrows and dooms.
            monster.hp = 10 * hp_sixtieths;
            p_ptr->chp = p_ptr->mhp;
            cast += make_attack_spell(1);
        }
        EXPECT_TRUE(share_near(format("turns that %s casts an arrow or a doom", caster), cast, TRIES, share));
    }
}

// A summoner calls when a grid within two of the player is free and in the player's sight.
TEST(SpellChoice, ASummonerCallsWhenAGridTwoFromThePlayerIsFree) {
    Scene scene{"#######", "#@ab.c#", "#######"};
    scene.make_sturdy();
    stupid_monsters = false;
    // Added first to take slot 1, the one that casts() plays. Grid b is left empty here and is the
    // free grid two from the player; the dot beyond it is three away and does not count.
    scene.add_monster(scene.at('c'), {.level = 99, .flags6 = MON_F6_S_MONSTER});
    scene.add_monster(scene.at('a'), {.hit_points = 5000, .flags1 = MON_F1_NEVER_MOVE});
    const auto casts = [] {
        int count = 0;
        for (int i = 0; i < 20; ++i) count += make_attack_spell(1);
        return count;
    };
    EXPECT_GT(casts(), 0) << "a summoner before a player with a free grid two away";

    // Also removes the monsters that the first round summoned, which could be standing on the
    // grids this part needs.
    wipe_m_list();
    scene.add_monster(scene.at('c'), {.level = 99, .flags6 = MON_F6_S_MONSTER});
    scene.add_monster(scene.at('a'), {.hit_points = 5000, .flags1 = MON_F1_NEVER_MOVE});
    // With b filled as well, the dot three grids away is the nearest free one, so the summoner
    // must hold back.
    scene.add_monster(scene.at('b'), {.hit_points = 5000, .flags1 = MON_F1_NEVER_MOVE});
    EXPECT_EQ(casts(), 0) << "a summoner before a player with no free grid within two";

    // The one free grid two away lies behind the corner, out of the player's sight.
    scene.draw({"######", "#@####", "#a#.##", "#c####", "######"});
    // The dot lies one row and two columns from the player, a distance of 2 + 0 = 2. It is near
    // enough, and only the walls between can rule it out.
    scene.add_monster(scene.at('c'), {.level = 99, .flags6 = MON_F6_S_MONSTER});
    scene.add_monster(scene.at('a'), {.hit_points = 5000, .flags1 = MON_F1_NEVER_MOVE});
    EXPECT_EQ(casts(), 0) << "a summoner before a player whose one free grid within two is out of his sight";
}

// The player learns a spell and counts its casts, innate or not apart, only when he sees the caster.
TEST(SpellChoice, ThePlayerLearnsASpellOnlyFromACasterHeSees) {
    const struct {
        std::string_view cast;
        int spell;
        bool blind;
    } cases[] = {
        {"an arrow", f4_spell(MON_F4_ARROW_1), false},
        {"a magic missile", f5_spell(MON_F5_MISSILE), false},
        {"a magic missile, at a blind player", f5_spell(MON_F5_MISSILE), true},
    };
    Scene scene;
    scene.make_sturdy();
    for (const auto& [cast, spell, blind] : cases) {
        wipe_m_list();
        const monster_type& witch = scene.add_monster({py, px + 3}, caster_of(spell));
        // Set in each case, to zero as well, because blindness belongs to the player and wiping
        // the monsters does not cure it.
        p_ptr->blind = blind ? 100 : 0;
        // The counts below expect exactly ten, so each of these turns has to bring a cast that
        // does not fumble.
        for (int i = 0; i < 10; ++i) make_attack_spell(1);
        const monster_race& race = race_of(witch);
        // Innate attacks and spells have separate counters. The sum checked further down equals
        // this one alone only if the other stayed at zero.
        const int learned = is_innate(spell) ? race.r_cast_inate : race.r_cast_spell;
        EXPECT_EQ(learned, blind ? 0 : 10) << "the casts of " << cast << " that the player counted";
        EXPECT_EQ(race.r_cast_inate + race.r_cast_spell, learned) << "the casts of " << cast << " counted";
        // The flags of known spells follow the same rule as the counters: still empty after the
        // casts at the blind player, filled after the others.
        EXPECT_EQ((race.r_flags4 | race.r_flags5 | race.r_flags6) == 0, blind)
            << "whether the player learned " << cast;
    }
}

// A powerful monster breathes a ball of radius 3, any other of radius 2.
TEST(SpellChoice, APowerfulMonsterBreathesAWiderBall) {
    Scene scene;
    scene.make_sturdy();
    for (const bool powerful : {false, true}) {
        wipe_m_list();
        // One turn decides each case, so the breath must come on it. The two monsters differ in
        // nothing but the POWERFUL flag, which ties any change in reach to that flag.
        scene.add_monster({py, px + 5}, {.hit_points = 600,
                                         .flags2 = MON_F2_STUPID | (powerful ? MON_F2_POWERFUL : 0),
                                         .flags4 = MON_F4_BR_FIRE});
        // The ball bursts at the player, and the bystander stands three grids beyond on the far
        // side: inside a radius of 3, outside one of 2. Its 5000 hit points let it survive, so its
        // record can still be read afterwards.
        const monster_type& bystander = scene.add_monster({py, px - 3}, {.hit_points = 5000});
        make_attack_spell(1);
        EXPECT_EQ(bystander.hp < bystander.maxhp, powerful)
            << "whether the breath of a " << (powerful ? "powerful" : "common") << " monster reaches 3 grids";
    }
}
}  // namespace
}  // namespace tolvern
