/*
 * Runs the code that picks and casts monster spells on small drawn maps and compares the global
 * game state and the player's messages before and after. Some tests let a monster choose, through
 * make_attack_spell against the player and monst_spell_monst against another monster; the rest
 * force one spell with cast_at_player. The player, monster list, cave and race lore are globals
 * that outlive a cast, so a stage is drawn afresh, usually once for each case, before anything is
 * measured. Order matters throughout: draw the stage, change the player, discard old messages,
 * seed the dice, cast, then measure. Reading the messages also empties them, so each check sees
 * only what came since the last read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>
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
#include "support/props.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::AnyOfArray;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;

// Draws a lit-up small stage with the player and the marks 'a' and 'b' on one row, three grids
// apart, so that nothing stands between caster and target. No monster is placed here: callers add
// them in order and then rely on the first being number 1 and the second number 2.
void set_stage(Scene& scene) {
    scene.draw({"###########", "#.........#", "#.@..a..b.#", "#.........#", "###########"});
    dun_level = 30;
    scene.become(RACE_HUMAN, CLASS_MAGE, 20, REALM_SORCERY, REALM_ARCANE);
    scene.make_sturdy();
}

// Walks the live monsters one by one, which gives a count that does not depend on m_cnt. The tests
// compare the two after a cast, since summoning or killing must keep the stored total in step.
int count_monsters() {
    int count = 0;
    for ([[maybe_unused]] const monster_type& monster : live_monsters()) ++count;
    return count;
}

// The race is added once for each spell and serves both rounds, and its lore counters build up.
// The blind round must therefore come first: it has to leave them at 0, and the sighted round then
// brings them to 1. In the other order the blind round would find the 1 left by the sighted one.
TEST(MonsterSpells, EverySpellCanBeCastAtThePlayerAndIsRememberedIfSeen) {
    Scene scene;
    for (const MonsterSpell& spell : monster_spells()) {
        const int race = scene.add_race(caster_of(spell.number));
        for (const bool blind : {true, false}) {
            SCOPED_TRACE(spell.recall);
            set_stage(scene);
            p_ptr->blind = blind ? 100 : 0;
            scene.add_monster(scene.at('a'), race);
            // Throws away whatever the staging said, so that the check for silence below concerns
            // the cast alone.
            scene.messages();

            Scene::reseed();
            // The argument is the caster's place in the monster list, 1 because it was the first
            // monster added to the fresh stage.
            ASSERT_TRUE(make_attack_spell(1));
            const auto messages = scene.messages();
            // One spell is silent and each other must say something, to a blind player too;
            // comparing two truth values tests both directions in one line.
            EXPECT_EQ(messages.empty(), spell.number == f4_spell(MON_F4_XXX2X4));
            // A percent sign left in a message would betray a format mark that was never filled
            // in.
            EXPECT_THAT(messages, Each(Not(HasSubstr("%"))));
            // Innate and other spells are counted in separate fields. Their sum makes the check
            // the same for either sort: nothing learnt when blind, exactly one cast when seen.
            EXPECT_EQ(r_info[race].r_cast_inate + r_info[race].r_cast_spell, blind ? 0 : 1);
            EXPECT_EQ(m_cnt, count_monsters());
        }
    }
}

TEST(MonsterSpells, AMonsterThatForcesSleepHoldsItsSpellsUntilThePlayerHasActed) {
    Scene scene;
    set_stage(scene);
    TestRace witch = caster_of(f4_spell(MON_F4_SHRIEK));
    // The flag belongs to the race, so it has to be set before the race is handed over with the
    // monster.
    witch.flags1 = MON_F1_FORCE_SLEEP;
    scene.add_monster(scene.at('a'), witch);

    Scene::reseed();
    EXPECT_FALSE(make_attack_spell(1)) << "a spell cast before the player has acted";
    // The key gives the player his action. Nothing else changes between the two casts, so the
    // different answers can only come from that turn.
    scene.press(",");
    EXPECT_TRUE(make_attack_spell(1)) << "a spell cast once the player has acted";
}

TEST(MonsterSpells, EverySpellCanBeCastByAndAtAPet) {
    // The spells that have no effect on another monster and pass without a message. They must
    // still count as cast, so the test asks for a true result from them as well.
    constexpr SpellSet WASTED{.f4 = MON_F4_XXX2X4,
                              .f6 = MON_F6_TELE_TO | MON_F6_TELE_LEVEL | MON_F6_TRAPS | MON_F6_FORGET};
    Scene scene;
    const int target = scene.add_race({.name = "Ox"});
    for (const MonsterSpell& spell : monster_spells()) {
        const int race = scene.add_race(caster_of(spell.number));
        for (const bool by_pet : {true, false}) {
            SCOPED_TRACE(spell.recall);
            set_stage(scene);
            scene.add_monster(scene.at('a'), race);
            scene.add_monster(scene.at('b'), target);
            // Neither monster is a pet yet, so the caster has no enemy and must not cast, although
            // a target stands in plain line.
            ASSERT_FALSE(monst_spell_monst(1));
            // Making either one of the pair a pet sets them against each other: number 1 is the
            // caster and number 2 the target, so the two rounds cover a pet that casts and a pet
            // that is cast at.
            m_list[by_pet ? 1 : 2].smart = SMART_PET;
            scene.messages();

            Scene::reseed();
            ASSERT_TRUE(monst_spell_monst(1));
            EXPECT_EQ(scene.messages().empty(), WASTED.has(spell.number));
            EXPECT_EQ(m_cnt, count_monsters());
            // The rest concerns only summonses; for other spells this goes straight on to the next
            // round of the same spell.
            if (!std::holds_alternative<Summons>(spell.effect)) continue;
            // Numbers 1 and 2 are the caster and its target, so the newcomers start at 3.
            for (int m_idx = 3; m_idx < m_max; ++m_idx) {
                EXPECT_EQ(is_pet(m_list[m_idx]), by_pet);
                // What a pet calls must not be unique, with the one summons named here excepted.
                // For a hostile caster the condition is false from the start, and uniques may
                // come.
                EXPECT_FALSE(by_pet && is_unique(race_of(m_list[m_idx])) &&
                             spell.number != f6_spell(MON_F6_S_SCUMDOG));
            }
        }
    }
}

TEST(MonsterSpells, ABreathDoesAShareOfTheHitPointsUpToItsLimit) {
    Scene scene;
    set_stage(scene);
    monster_type& dragon = scene.add_monster(scene.at('a'), caster_of(f4_spell(MON_F4_BR_MANA)));
    // At 600 hit points the breath does a third, 200. At 3000 a third would be 1000, and the limit
    // of 300 takes over.
    for (const auto& [hp, damage] : {std::pair{600, 200}, {3000, 300}}) {
        scene.messages();
        dragon.hp = hp;
        // Read again in each round, because the player keeps the wounds of the first breath when
        // the second one comes.
        const int before = p_ptr->chp;
        make_attack_spell(1);
        EXPECT_EQ(before - p_ptr->chp, damage);
        EXPECT_THAT(scene.messages(), Contains("The Witch breathes magical energy."));
    }
}

TEST(MonsterSpells, HealingNeverWrapsTheHitPoints) {
    Scene scene;
    set_stage(scene);
    monster_type& healer = scene.add_monster(scene.at('a'), caster_of(f6_spell(MON_F6_HEAL)));
    // 32767 is the most that a signed 16-bit number holds. Only 67 points are free, so a heal of
    // six points a level goes past the maximum from level 12 on (72 points) and has to be cut to
    // it before it is stored.
    healer.maxhp = 32767;
    healer.hp = 32700;
    // Some fear is needed for the third message, which comes only when the heal also ends it.
    healer.monfear = 5;
    scene.messages();
    make_attack_spell(1);

    EXPECT_EQ(healer.hp, 32767);
    // The order is part of the check: the cast is announced first, then the healing, then the
    // return of courage.
    EXPECT_THAT(scene.messages(),
                ElementsAre("The Witch concentrates on its wounds.", "The Witch looks completely healed!",
                            "The Witch recovers its courage."));
}

TEST(MonsterSpells, ACasterKilledByItsOwnBoltLeavesACleanSlot) {
    // Caster and player stand side by side, so a bolt that is turned back has the caster right at
    // hand.
    Scene scene{"#####", "#@a.#", "#####"};
    scene.make_sturdy();
    smart_learn = true;
    const int race = scene.add_race({.flags2 = MON_F2_SMART, .flags5 = MON_F5_MISSILE});
    // The handle can say later whether this monster still exists; a plain reference would go on
    // naming the slot after the monster in it had died.
    const MonsterRef witch{scene.add_monster(scene.at('a'), race)};
    // A monster at 0 hit points is still alive, so the first of its own bolts that hurts it kills
    // it.
    witch->hp = 0;
    // Not each bolt is turned back onto the caster, so it gets up to 200 tries, and the loop stops
    // as soon as it is dead.
    for (int i = 0; i < 200 && witch.exists(); ++i) {
        p_ptr->reflect = true;
        // Clearing the lessons before each cast means that any found afterwards were written by
        // the last one, the cast in which the caster died.
        witch->smart = 0;
        cast_at_player(Caster{1}, f5_spell(MON_F5_MISSILE), "a witch");
    }

    ASSERT_FALSE(witch.exists());
    // The caster can die in the middle of its own cast. A lesson about reflection stored after
    // that would land in slot 1 when the monster is already gone from it.
    EXPECT_EQ(SmartFlags{m_list[1].smart}, SmartFlags{0U});
    EXPECT_EQ(m_cnt, 0);
}

TEST(MonsterSpells, RepeatedSpellsNeverWrapAMonstersCounters) {
    Scene scene;
    set_stage(scene);
    scene.add_monster(scene.at('a'), {.flags5 = MON_F5_SLOW | MON_F5_HOLD | MON_F5_CONF | MON_F5_SCARE});
    monster_type& target = scene.add_monster(scene.at('b'));
    // A pet is an enemy of the hostile caster, without which monst_spell_monst would find nobody
    // to cast at.
    target.smart = SMART_PET;
    // The caster picks among its four spells each time, and 400 turns give each of them room to
    // push its value to the limit and then on against it.
    for (int i = 0; i < 400; ++i) monst_spell_monst(1);

    // Equality, not a mere bound, shows both that the limit was reached and that further casts did
    // not carry the value past it or round to the other end.
    EXPECT_EQ(target.mspeed, MONSTER_SLOW_FLOOR);
    EXPECT_THAT((std::array{target.stunned, target.confused, target.monfear}), Each(MONSTER_COUNTER_MAX));
}

// The stage of the tests of what a spell does to the player: a wide room, a Mage with mana and a known
// dagger in his pack, a clever caster of the one spell eight grids away, and a sleeper off its line.
constexpr Grid STAND{7, 10};
constexpr Grid CASTER{7, 18};
// Four rows away from the row on which caster and player stand, so a bolt between those two does
// not pass over it.
constexpr Grid SLEEPER{3, 10};

// Builds a complete starting position each time, so two casts that differ in one defence can be
// compared. Whatever a test wants to change, such as a ring, blindness or the saving throw, has to
// be set after this call, which replaces the character and empties his pack.
void stage_for_spell(Scene& scene, int race) {
    // Fifteen rows of forty columns, walls included; the first and last rows are then overwritten
    // with solid wall.
    std::vector<std::string> rows(15, "#" + std::string(38, '.') + "#");
    rows.front() = rows.back() = std::string(40, '#');
    rows[STAND.y][STAND.x] = '@';
    scene.draw(rows);
    dun_level = 30;
    // Takes off the ring or armour of the stage before. Without it a defence would leak into the
    // next case.
    take_everything_away();
    scene.become(RACE_HUMAN, CLASS_MAGE, 20, REALM_SORCERY, REALM_ARCANE);
    scene.make_sturdy();
    // With the pack just emptied the dagger lands in inventory[0], the slot that the test of
    // forgetting reads.
    scene.give(known(dagger()));
    scene.add_monster(CASTER, race);
    // Deeply asleep, so that waking shows plainly when a shriek reaches it.
    scene.add_monster(SLEEPER, {.name = "Sleeper"}).csleep = 100;
    // At 0 the saving throw fails, so a spell lands unless something else stops it. Tests that
    // wear something or cast many times set the skill again themselves.
    p_ptr->skill_sav = 0;
    scene.messages();
}

// Seeds the dice anew at each call, so two calls from the same position roll the same numbers.
// That suits comparisons and spoils statistics: a loop that needs varied rolls calls
// cast_at_player directly. The caster is looked up by its grid, so it must still stand on CASTER.
void cast_spell(int spell) {
    Scene::reseed();
    cast_at_player(Caster{cave_at(CASTER).m_idx}, spell, "a Witch");
}

// Looks at a square around the player, his own grid included: radius 1 gives 3 by 3, nine grids.
// The condition is a plain function pointer, so a lambda passed here cannot capture anything.
int count_grids_near_player(int radius, bool (*counts)(const cave_type&)) {
    int count = 0;
    for (int y = py - radius; y <= py + radius; ++y) {
        // The bounds are tested first, and && then keeps the cave from being read outside the map.
        // The truth value adds 0 or 1.
        for (int x = px - radius; x <= px + radius; ++x) count += in_bounds(y, x) && counts(cave[y][x]);
    }
    return count;
}

// What a spell does, as a number that rises when it takes hold.
struct Effect {
    std::string_view what;
    // Takes no arguments and reads the globals at the moment of the call, so the same function
    // serves before and after a cast.
    int (*measure)();
};

// Counts the points missing from the maximum, which turns a loss of hit points into a rising
// number like the other effects.
const Effect hit_points_fall{"hit points fall", [] { return p_ptr->mhp - p_ptr->chp; }};
const Effect blindness_rises{"blindness rises", [] { return int{p_ptr->blind}; }};
const Effect confusion_rises{"confusion rises", [] { return int{p_ptr->confused}; }};
const Effect paralysis_rises{"the player is paralysed", [] { return int{p_ptr->paralyzed}; }};
const Effect slowness_rises{"slowness rises", [] { return int{p_ptr->slow}; }};
const Effect fear_rises{"fear rises", [] { return int{p_ptr->afraid}; }};
const Effect hallucination_rises{"hallucination rises", [] { return int{p_ptr->image}; }};
const Effect cuts_deepen{"cuts deepen", [] { return int{p_ptr->cut}; }};

// A defence that stops the spell, and what the player is told then. A defence without words keeps off
// only its own part of the spell, which lands all the same.
struct Defence {
    std::string_view what;
    u32b ring = 0;  // the power of a ring that the player wears; none: the saving throw, made certain
    // Left empty, no message is looked for.
    std::string_view told = {};
    u32b lesson = 0;  // what a clever caster learns of it
};

constexpr std::string_view RESISTED = "You resist the effects!";
constexpr std::string_view UNAFFECTED = "You are unaffected!";
const Defence saving_throw{"the saving throw", 0, RESISTED};

// Each case is played once without a defence, where the measure must rise, and then once for every
// defence on a new stage, where it must not move at all. A spell with several effects has a row
// for each, because a defence such as Free Action stops one part of it and lets the others land.
TEST(MonsterSpells, EachSpellAtThePlayerTakesHoldUnlessItsDefenceStopsIt) {
    const struct {
        int spell;
        Effect effect;
        std::vector<Defence> defences;
        // Run on each new stage just before the first measurement, so that its own change is not
        // taken for the work of the spell.
        void (*prepare)() = nullptr;
    } cases[] = {
        {f5_spell(MON_F5_SCARE),
         fear_rises,
         {{"resistance to fear", OBJ_F2_RES_FEAR, "You refuse to be frightened.", SMART_RES_FEAR},
          {"the saving throw", 0, "You refuse to be frightened."}}},
        {f5_spell(MON_F5_BLIND),
         blindness_rises,
         {{"resistance to blindness", OBJ_F2_RES_BLIND, UNAFFECTED, SMART_RES_BLIND}, saving_throw}},
        {f5_spell(MON_F5_CONF),
         confusion_rises,
         {{"resistance to confusion", OBJ_F2_RES_CONF, "You disbelieve the feeble spell.", SMART_RES_CONF},
          {"the saving throw", 0, "You disbelieve the feeble spell."}}},
        {f5_spell(MON_F5_SLOW),
         slowness_rises,
         {{"Free Action", OBJ_F2_FREE_ACT, UNAFFECTED, SMART_FREE_ACT}, saving_throw}},
        {f5_spell(MON_F5_HOLD),
         paralysis_rises,
         {{"Free Action", OBJ_F2_FREE_ACT, UNAFFECTED, SMART_FREE_ACT}, saving_throw}},
        {f5_spell(MON_F5_MIND_BLAST), hit_points_fall, {saving_throw}},
        {f5_spell(MON_F5_MIND_BLAST),
         confusion_rises,
         {saving_throw, {"resistance to confusion", OBJ_F2_RES_CONF}}},
        {f5_spell(MON_F5_BRAIN_SMASH), hit_points_fall, {saving_throw}},
        {f5_spell(MON_F5_BRAIN_SMASH),
         blindness_rises,
         {saving_throw, {"resistance to blindness", OBJ_F2_RES_BLIND}}},
        {f5_spell(MON_F5_BRAIN_SMASH),
         confusion_rises,
         {saving_throw, {"resistance to confusion", OBJ_F2_RES_CONF}}},
        {f5_spell(MON_F5_BRAIN_SMASH), paralysis_rises, {saving_throw, {"Free Action", OBJ_F2_FREE_ACT}}},
        {f5_spell(MON_F5_BRAIN_SMASH), slowness_rises, {saving_throw}},
        {f5_spell(MON_F5_BRAIN_SMASH),
         hallucination_rises,
         {saving_throw, {"resistance to chaos", OBJ_F2_RES_CHAOS}}},
        // Slowed already, so that the spell's slowing leaves the saving throw where the test set it.
        {f5_spell(MON_F5_BRAIN_SMASH),
         {"intelligence and wisdom are drained",
          [] { return -(p_ptr->stat_cur[STAT_INT] + p_ptr->stat_cur[STAT_WIS]); }},
         {saving_throw},
         [] { p_ptr->slow = 10; }},
        {f5_spell(MON_F5_CAUSE_1), hit_points_fall, {saving_throw}},
        {f5_spell(MON_F5_CAUSE_2), hit_points_fall, {saving_throw}},
        {f5_spell(MON_F5_CAUSE_3), hit_points_fall, {saving_throw}},
        {f5_spell(MON_F5_CAUSE_4), hit_points_fall, {saving_throw}},
        {f5_spell(MON_F5_CAUSE_4), cuts_deepen, {saving_throw}},
        {f6_spell(MON_F6_HAND_DOOM), hit_points_fall, {saving_throw}},
        {f5_spell(MON_F5_DRAIN_MANA), {"mana falls", [] { return p_ptr->msp - p_ptr->csp; }}, {}},
        {f6_spell(MON_F6_TELE_TO),
         {"the player is brought beside the caster",
          [] { return int{distance(player_grid(), grid_of(monster_at(CASTER))) == 1}; }},
         {}},
        {f6_spell(MON_F6_TELE_AWAY),
         {"the player no longer stands where he stood", [] { return distance(player_grid(), STAND); }},
         {}},
        {f6_spell(MON_F6_TELE_LEVEL),
         {"the player leaves the level", [] { return int{new_level_flag}; }},
         {{"resistance to nexus", OBJ_F2_RES_NEXUS, UNAFFECTED, SMART_RES_NEXUS}, saving_throw}},
        {f6_spell(MON_F6_FORGET),
         {"what the player knew of his pack is forgotten",
          [] { return inventory[0].ident & IDENT_KNOWN ? 0 : 1; }},
         {saving_throw}},
        {f6_spell(MON_F6_DARKNESS),
         {"the lights go out around the player",
          [] {
              // Counts the grids that lack the permanent light, a number that rises as the lit
              // ones go dark.
              return count_grids_near_player(1,
                                             [](const cave_type& c) { return !(c.info & GRID_PERMA_LIT); });
          }},
         {}},
        {f6_spell(MON_F6_TRAPS),
         {"traps appear around the player",
          [] {
              // A new trap may be hidden or already visible, and either counts.
              return count_grids_near_player(1, [](const cave_type& c) {
                  return c.feat == TERRAIN_HIDDEN_TRAP || is_visible_trap(c.feat);
              });
          }},
         {}},
        {f4_spell(MON_F4_SHRIEK),
         {"a sleeper wakes", [] { return monster_at(SLEEPER).csleep == 0 ? 1 : 0; }},
         {}},
    };
    Scene scene;
    // Lets casters store what they learn; the lessons checked at the end of each round depend on
    // it.
    smart_learn = true;
    for (const auto& [spell, effect, defences, prepare] : cases) {
        SCOPED_TRACE(std::string{monster_spell(spell).recall} + ": " + std::string{effect.what});
        const int race = scene.add_race(clever_caster_of(spell));

        stage_for_spell(scene, race);
        if (prepare) prepare();
        int before = effect.measure();
        cast_spell(spell);
        // The base for the rounds below: if the spell did nothing even here, an unchanged measure
        // under a defence would prove nothing.
        EXPECT_GT(effect.measure(), before) << "the spell should take hold without a defence";

        for (const Defence& defence : defences) {
            SCOPED_TRACE(defence.what);
            // Undoes all that the previous cast did to the player, the caster and the map.
            stage_for_spell(scene, race);
            if (defence.ring) scene.wear(make_gear({.flags = {.flags2 = defence.ring}}));
            // Only one defence is tried at a time. With a ring the saving throw is left hopeless,
            // so the ring must do the work; without one the skill of 200 makes the throw certain.
            // It is set after the ring is put on, so that wearing it cannot disturb the value.
            p_ptr->skill_sav = defence.ring ? 0 : 200;
            if (prepare) prepare();
            before = effect.measure();
            cast_spell(spell);
            // No change whatever is allowed, so a defence that merely weakened the effect would
            // fail here.
            EXPECT_EQ(effect.measure(), before) << "the defence should keep the effect off";
            const auto messages = scene.messages();
            if (!defence.told.empty()) {
                EXPECT_THAT(messages, Contains(defence.told));
            }
            if (defence.lesson) {
                EXPECT_TRUE(monster_at(CASTER).smart & defence.lesson) << "the caster should learn of it";
            }
        }
    }
}

// Gives the hit points that one cast takes, with the player wearing `ring` (if any) and changed by
// `change` (if any).
int hurt_by(Scene& scene, int spell, int race, ObjectFlags ring = {}, void (*change)() = nullptr) {
    // A new stage and the same seed in cast_spell make two results comparable: any difference
    // comes from the ring or the change, not from the dice.
    stage_for_spell(scene, race);
    if (ring != ObjectFlags{}) scene.wear(make_gear({.flags = ring}));
    // Must follow the staging, which makes the player a human again and would wipe out a changed
    // race.
    if (change) change();
    const int before = p_ptr->chp;
    cast_spell(spell);
    return before - p_ptr->chp;
}

TEST(MonsterSpells, EveryBreathBallAndBoltHurtsAndItsResistanceCutsIt) {
    // What softens each: a ring of a power, or a change of the body.
    struct Softened {
        int spell;
        ObjectFlags ring;
        void (*change)() = nullptr;
    };
    // A spell that is missing here is only required to hurt; nothing is then said about what
    // weakens it.
    const Softened softened[] = {
        {f4_spell(MON_F4_BR_WATE), {}, [] { p_ptr->muta4 |= MUTA4_GILLS; }},
        {f4_spell(MON_F4_BR_ACID), {.flags2 = OBJ_F2_RES_ACID}},
        {f4_spell(MON_F4_BR_ELEC), {.flags2 = OBJ_F2_RES_ELEC}},
        {f4_spell(MON_F4_BR_FIRE), {.flags2 = OBJ_F2_RES_FIRE}},
        {f4_spell(MON_F4_BR_COLD), {.flags2 = OBJ_F2_RES_COLD}},
        {f4_spell(MON_F4_BR_POIS), {.flags2 = OBJ_F2_RES_POIS}},
        {f4_spell(MON_F4_BR_NETH), {.flags2 = OBJ_F2_RES_NETHER}},
        {f4_spell(MON_F4_BR_LITE), {.flags2 = OBJ_F2_RES_LITE}},
        {f4_spell(MON_F4_BR_DARK), {.flags2 = OBJ_F2_RES_DARK}},
        {f4_spell(MON_F4_BR_CONF), {.flags2 = OBJ_F2_RES_CONF}},
        {f4_spell(MON_F4_BR_SOUN), {.flags2 = OBJ_F2_RES_SOUND}},
        {f4_spell(MON_F4_BR_CHAO), {.flags2 = OBJ_F2_RES_CHAOS}},
        {f4_spell(MON_F4_BR_DISE), {.flags2 = OBJ_F2_RES_DISEN}},
        {f4_spell(MON_F4_BR_NEXU), {.flags2 = OBJ_F2_RES_NEXUS}},
        {f4_spell(MON_F4_BR_TIME), {}, [] { p_ptr->prace = RACE_ELDREN; }},
        {f4_spell(MON_F4_BR_GRAV), {.flags3 = OBJ_F3_FEATHER}},
        {f4_spell(MON_F4_BR_SHAR), {.flags2 = OBJ_F2_RES_SHARDS}},
        {f4_spell(MON_F4_BR_NUKE), {.flags2 = OBJ_F2_RES_POIS}},
        {f4_spell(MON_F4_ROCKET), {.flags2 = OBJ_F2_RES_SHARDS}},
        {f4_spell(MON_F4_BA_NUKE), {.flags2 = OBJ_F2_RES_POIS}},
        {f4_spell(MON_F4_BA_CHAO), {.flags2 = OBJ_F2_RES_CHAOS}},
        {f5_spell(MON_F5_BA_ACID), {.flags2 = OBJ_F2_RES_ACID}},
        {f5_spell(MON_F5_BA_ELEC), {.flags2 = OBJ_F2_RES_ELEC}},
        {f5_spell(MON_F5_BA_FIRE), {.flags2 = OBJ_F2_RES_FIRE}},
        {f5_spell(MON_F5_BA_COLD), {.flags2 = OBJ_F2_RES_COLD}},
        {f5_spell(MON_F5_BA_POIS), {.flags2 = OBJ_F2_RES_POIS}},
        {f5_spell(MON_F5_BA_NETH), {.flags2 = OBJ_F2_RES_NETHER}},
        {f5_spell(MON_F5_BA_WATE), {}, [] { p_ptr->muta4 |= MUTA4_GILLS; }},
        {f5_spell(MON_F5_BA_DARK), {.flags2 = OBJ_F2_RES_DARK}},
        {f5_spell(MON_F5_BO_ACID), {.flags2 = OBJ_F2_RES_ACID}},
        {f5_spell(MON_F5_BO_ELEC), {.flags2 = OBJ_F2_RES_ELEC}},
        {f5_spell(MON_F5_BO_FIRE), {.flags2 = OBJ_F2_RES_FIRE}},
        {f5_spell(MON_F5_BO_COLD), {.flags2 = OBJ_F2_RES_COLD}},
        {f5_spell(MON_F5_BO_POIS), {.flags2 = OBJ_F2_RES_POIS}},
        {f5_spell(MON_F5_BO_NETH), {.flags2 = OBJ_F2_RES_NETHER}},
        {f5_spell(MON_F5_BO_WATE), {}, [] { p_ptr->muta4 |= MUTA4_GILLS; }},
        {f5_spell(MON_F5_BO_ICEE), {.flags2 = OBJ_F2_RES_COLD}},
    };
    Scene scene;
    for (const MonsterSpell& spell : monster_spells()) {
        const auto* projectile = std::get_if<Projectile>(&spell.effect);
        // The pointer is null for anything that is not a projectile. What is neither that nor a
        // breath, such as a curse or a summons, does no damage of this kind and is passed over.
        if (!projectile && !std::holds_alternative<Breath>(spell.effect)) continue;
        SCOPED_TRACE(spell.recall);
        const int race = scene.add_race(caster_of(spell.number));

        const int taken = hurt_by(scene, spell.number, race);
        EXPECT_GT(taken, 0) << "it should take hit points";
        // The player has no reflection in this round, so a bounce here would come from nowhere.
        EXPECT_THAT(scene.messages(), Not(Contains("The attack bounces!")));

        const auto* defence = std::ranges::find(softened, spell.number, &Softened::spell);
        if (defence != std::end(softened)) {
            // Strictly less, under the same dice as the first cast.
            EXPECT_LT(hurt_by(scene, spell.number, race, defence->ring, defence->change), taken)
                << "its resistance should cut the damage";
        }

        // Reflection turns back nine bolts in ten, and never a ball or a breath.
        int bounces = 0;
        // At nine in ten, the chance that a bolt passes five times running is 0.1 to the fifth
        // power, one in 100,000. The seeds are fixed, so the outcome is the same at each run.
        for (u32b seed = 1; seed <= 5; ++seed) {
            stage_for_spell(scene, race);
            scene.wear(make_gear({.flags = {.flags2 = OBJ_F2_REFLECT}}));
            Scene::reseed(seed);
            // Called directly because cast_spell would put its own seed in place of the one just
            // set.
            cast_at_player(Caster{cave_at(CASTER).m_idx}, spell.number, "a Witch");
            bounces += std::ranges::count(scene.messages(), "The attack bounces!");
        }
        // A breath has no projectile, so the null pointer is tested before the radius is read.
        const bool is_bolt = projectile && projectile->radius == BOLT_RADIUS;
        if (is_bolt) {
            EXPECT_GT(bounces, 0) << "a reflecting player should turn the bolt back";
        } else {
            EXPECT_EQ(bounces, 0) << "only a bolt should bounce";
        }
    }
}

TEST(MonsterSpells, EachSummonsCallsItsOwnKindBesideThePlayer) {
    Scene scene;
    // Leaves only the races added below to answer a summons, so each name that appears can be
    // foretold.
    scene.forget_shipped_races();
    // Each answers one call only, but for the greater undead, which wraiths answer too.
    const TestRace kinds[] = {
        {.name = "Soldier of the Dawn", .symbol = 'p'},
        {.name = "Blade of Chaos", .symbol = '|'},
        {.name = "Wolf", .symbol = 'f', .flags3 = MON_F3_ANIMAL},
        {.name = "Elemental", .symbol = 'E', .flags3 = MON_F3_ELEMENTAL},
        {.name = "Scumdog", .symbol = 'h', .flags3 = MON_F3_SCUMDOG},
        {.name = "Cyberdemon", .symbol = 'U', .flags4 = MON_F4_ROCKET},
        {.name = "Spider", .symbol = 'S'},
        {.name = "Hound", .symbol = 'Z'},
        {.name = "Hydra", .symbol = 'M'},
        {.name = "Angel", .symbol = 'A'},
        {.name = "Demon", .symbol = 'u', .flags3 = MON_F3_DEMON},
        {.name = "Ghoul", .symbol = 'z', .flags3 = MON_F3_UNDEAD},
        {.name = "Drake", .symbol = 'd', .flags3 = MON_F3_DRAGON},
        {.name = "Lich", .symbol = 'L'},
        {.name = "Wyrm", .symbol = 'D'},
        {.name = "Wraith", .symbol = 'W'},
        {.name = "Hero", .symbol = 'p', .flags1 = MON_F1_UNIQUE},
    };
    for (const TestRace& kind : kinds) scene.add_race(kind);

    // Ties each summons to the names that may answer it. The expected name is Witch where the
    // caster calls its kin, since that is what the caster itself is called.
    const struct {
        u32b flag6;
        std::vector<std::string_view> comes;  // empty: anything may come
        bool with_greater_undead = false;     // they come after the uniques, which come but once
    } cases[] = {
        {MON_F6_S_DAWN, {"Soldier of the Dawn"}},
        {MON_F6_S_HELLBLADES, {"Blade of Chaos"}},
        {MON_F6_S_ANIMALS, {"Wolf"}},
        {MON_F6_S_ANIMAL, {"Wolf"}},
        {MON_F6_S_ELEMENTAL, {"Elemental"}},
        {MON_F6_S_SCUMDOG, {"Scumdog"}},
        {MON_F6_S_KIN, {"Witch"}},
        {MON_F6_S_CYBER, {"Cyberdemon"}},
        {MON_F6_S_MONSTER, {}},
        {MON_F6_S_MONSTERS, {}},
        {MON_F6_S_SPIDER, {"Spider"}},
        {MON_F6_S_HOUND, {"Hound"}},
        {MON_F6_S_HYDRA, {"Hydra"}},
        {MON_F6_S_ANGEL, {"Angel"}},
        {MON_F6_S_DEMON, {"Demon"}},
        {MON_F6_S_UNDEAD, {"Ghoul"}},
        {MON_F6_S_DRAGON, {"Drake"}},
        {MON_F6_S_HI_UNDEAD, {"Lich", "Wraith"}},
        {MON_F6_S_HI_DRAGON, {"Wyrm"}},
        {MON_F6_S_WRAITH, {"Wraith"}},
        {MON_F6_S_UNIQUE, {"Hero", "Lich", "Wraith"}, true},
    };
    for (const auto& [flag6, comes, with_greater_undead] : cases) {
        const int spell = f6_spell(flag6);
        SCOPED_TRACE(monster_spell(spell).recall);
        const int race = scene.add_race(caster_of(spell));
        set_stage(scene);
        scene.add_monster(scene.at('a'), race);

        Scene::reseed();
        // The caster is number 1, the only monster placed on the stage before the summons.
        cast_at_player(Caster{1}, spell, "a Witch");
        std::vector<std::string_view> came;
        for (const monster_type& monster : live_monsters()) {
            // Skips the caster, so the list holds only those who came.
            if (monster_index(monster) != 1) came.push_back(race_name(race_of(monster)));
        }
        // Needed beside the next check, because Each is satisfied by an empty list.
        EXPECT_THAT(came, Not(IsEmpty())) << "the summons should bring someone";
        if (!comes.empty()) {
            EXPECT_THAT(came, Each(AnyOfArray(comes))) << "only its own kind should come";
        }
        if (with_greater_undead) {
            EXPECT_THAT(came, Contains(AnyOf("Lich", "Wraith"))) << "greater undead should come too";
        }
    }
}

TEST(MonsterSpells, ABlessingKeepsTheCurseOfWoundsOffWhatIsWorn) {
    Scene scene;
    for (const int spell : {f5_spell(MON_F5_CAUSE_4), f6_spell(MON_F6_HAND_DOOM)}) {
        const int race = scene.add_race(caster_of(spell));
        for (const bool blessed : {false, true}) {
            SCOPED_TRACE(std::string{monster_spell(spell).recall} +
                         (blessed ? ", blessed" : ", not blessed"));
            stage_for_spell(scene, race);
            // The sword is worn after the staging, which would have taken it away, and is the
            // thing for the curse to fall on.
            object_type& sword = scene.wear(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
            // Seeded once, before the loop, so that the 150 casts roll differently.
            Scene::reseed();
            // The curse falls by chance, so many casts are needed to see it fall at least once on
            // an unblessed player, and to trust that it stays away from a blessed one.
            for (int i = 0; i < 150; ++i) {
                // Saving throw, hit points and blessing are restored for each cast, so the player
                // neither resists, dies nor loses his blessing as the loop goes on.
                p_ptr->skill_sav = 0;
                p_ptr->chp = p_ptr->mhp;
                p_ptr->blessed = blessed ? 100 : 0;
                cast_at_player(Caster{cave_at(CASTER).m_idx}, spell, "a Witch");
            }
            // The two must differ: unblessed means a cursed sword, blessed means one without a
            // curse.
            EXPECT_NE(is_cursed(sword), blessed) << (blessed ? "a blessing should keep every curse off"
                                                             : "the curse should fall on what is worn");
        }
    }
}

// The saving throw is ten points harder, the curse of Qel follows, and what is left is never below 1.
TEST(MonsterSpells, TheHandOfDoomTakesTwoThirdsToNineTenthsOfTheHitPointsLeft) {
    Scene scene;
    stage_for_spell(scene, scene.add_race(clever_caster_of(f6_spell(MON_F6_HAND_DOOM))));
    Scene::reseed();
    int resisted = 0;
    std::vector<int> taken;
    bool cursed = false;
    for (int i = 0; i < 100; ++i) {
        scene.make_sturdy();
        // Starting each cast from 1000 lets the loss be read directly in thousandths of the hit
        // points.
        p_ptr->chp = 1000;
        // Ten points harder leaves nothing of a skill of 10, so not one of the hundred casts may
        // be resisted.
        p_ptr->skill_sav = 10;
        // Keeps the spell's own curse off what is worn, so it does not add to the messages
        // searched below.
        p_ptr->blessed = 100;
        // Cleared so that no cast starts under paralysis left from an earlier one.
        p_ptr->paralyzed = 0;
        cast_at_player(Caster{cave_at(CASTER).m_idx}, f6_spell(MON_F6_HAND_DOOM), "a Witch");
        const auto messages = scene.messages();
        resisted += std::ranges::count(messages, "You resist the effects!");
        if (p_ptr->chp != 1000) taken.push_back(1000 - p_ptr->chp);
        // The misfortune can take many forms, so it is recognised by exclusion: any line other
        // than the spell's usual three counts, and one such line in the hundred casts is enough.
        cursed |= std::ranges::any_of(messages, [](const std::string& line) {
            return line != "The Witch invokes the Hand of Doom!" &&
                   line != "Your feel your life fade away!" && line != "*** LOW HITPOINT WARNING! ***";
        });
    }
    EXPECT_EQ(resisted, 0) << "the Hands of Doom of 100 that a saving throw of 10 resisted";
    // 660 to 900 of 1000 is the range from 66 to 90 in the hundred.
    EXPECT_THAT(taken, Each(AllOf(Ge(660), Le(900)))) << "the hit points taken of 1000";
    EXPECT_TRUE(cursed) << "the curse of Qel should bring a misfortune";
}

TEST(MonsterSpells, TheBlindingSpellStartsBlindnessAfreshWhereABrainSmashAddsToIt) {
    const struct {
        int spell;
        int low;
        int high;
    } cases[] = {
        {f5_spell(MON_F5_BLIND), 12, 15},
        {f5_spell(MON_F5_BRAIN_SMASH), 50 + 8, 50 + 15},
    };
    Scene scene;
    for (const auto& [spell, low, high] : cases) {
        SCOPED_TRACE(monster_spell(spell).recall);
        stage_for_spell(scene, scene.add_race(clever_caster_of(spell)));
        // Being blind already separates the two rules. A fresh start gives 12 to 15 where adding
        // would give 62 to 65; a brain smash adds 8 to 15 and gives 58 to 65 where a fresh start
        // would stay at 15 or less.
        p_ptr->blind = 50;
        cast_spell(spell);
        EXPECT_THAT(int{p_ptr->blind}, AllOf(Ge(low), Le(high)))
            << "the blindness of a player blind for 50 turns";
    }
}

TEST(MonsterSpells, ASpellThatKillsNamesItsCasterOnTheTombstoneAndInItsRacesLore) {
    Scene scene;
    for (const int spell :
         {f5_spell(MON_F5_MIND_BLAST), f5_spell(MON_F5_BRAIN_SMASH), f5_spell(MON_F5_CAUSE_1)}) {
        SCOPED_TRACE(monster_spell(spell).recall);
        stage_for_spell(scene, scene.add_race(clever_caster_of(spell)));
        // Keeps off the hallucinations that a brain smash would otherwise bring.
        scene.wear(make_gear({.flags = {.flags2 = OBJ_F2_RES_CHAOS}}));
        // Set again after the ring is put on, so the spell cannot be resisted.
        p_ptr->skill_sav = 0;
        // The player still lives at 0 hit points, and any damage at all now kills him.
        p_ptr->chp = 0;
        // The answer has to wait in the keys before the cast, because the question is asked while
        // the player dies inside it.
        scene.type("n");  // no screen dump
        cast_spell(spell);
        EXPECT_TRUE(death);
        EXPECT_EQ(died_from, "a Witch") << "the killer";
        // The flag is global; it is lowered so that the next spell finds a living player.
        death = false;
    }

    // A caster that chose its deadly spell itself is remembered for the death.
    stage_for_spell(scene, scene.add_race(clever_caster_of(f5_spell(MON_F5_CAUSE_1))));
    p_ptr->chp = 0;
    scene.type("n");
    Scene::reseed();
    // Goes through make_attack_spell, because this part is about a caster acting on its own turn.
    // It has up to 20 turns and stops at the death, so that no further spell is cast at a dead
    // player.
    for (int i = 0; i < 20 && !death; ++i) make_attack_spell(cave_at(CASTER).m_idx);
    ASSERT_TRUE(death) << "the player after 20 turns of the Witch";
    EXPECT_EQ(race_of(m_list[cave_at(CASTER).m_idx]).r_deaths, 1) << "the deaths known of the Witch's race";
    death = false;
}

// Each stat is drained again for as long as the saving throw fails.
TEST(MonsterSpells, ABrainSmashDrainsIntelligenceAndWisdomUntilASavingThrowIsMade) {
    Scene scene;
    stage_for_spell(scene, scene.add_race(clever_caster_of(f5_spell(MON_F5_BRAIN_SMASH))));
    // Slow beforehand, so the slowing part of the spell does not cause the saving throw to be
    // worked out anew.
    p_ptr->slow = 10;
    // A fall from 68 to 3 takes repeated draining. As no saving throw ever succeeds here, the
    // repetition also has to end once the lowest value is reached, or the cast would never return.
    p_ptr->stat_cur[STAT_INT] = p_ptr->stat_cur[STAT_WIS] = 18 + 50;
    cast_spell(f5_spell(MON_F5_BRAIN_SMASH));
    EXPECT_EQ(p_ptr->stat_cur[STAT_INT], 3) << "the intelligence left when no saving throw is ever made";
    EXPECT_EQ(p_ptr->stat_cur[STAT_WIS], 3) << "the wisdom left when no saving throw is ever made";
}

TEST(MonsterSpells, HasteAddsTenThenTwoUpToTwentyAndHealingSixHitPointsALevel) {
    Scene scene;
    stage_for_spell(scene, scene.add_race(clever_caster_of(f6_spell(MON_F6_HASTE))));
    std::vector<int> speeds;
    // The first cast adds ten (110 to 120), the next five add two each and arrive at 130, and the
    // seventh shows that it goes no further.
    for (int i = 0; i < 7; ++i) {
        cast_spell(f6_spell(MON_F6_HASTE));
        speeds.push_back(monster_at(CASTER).mspeed);
    }
    EXPECT_THAT(speeds, ElementsAre(120, 122, 124, 126, 128, 130, 130))
        << "the speeds of a caster of speed 110";

    // A new stage with another race, so the haste gained above plays no part in the healing.
    stage_for_spell(scene, scene.add_race(clever_caster_of(f6_spell(MON_F6_HEAL))));
    monster_at(CASTER).hp = 100;
    monster_at(CASTER).monfear = 10;
    cast_spell(f6_spell(MON_F6_HEAL));
    // Six times level 30 is 180, which makes 280.
    EXPECT_EQ(monster_at(CASTER).hp, 100 + 6 * 30) << "the hit points of a caster of level 30 that had 100";
    EXPECT_EQ(monster_at(CASTER).monfear, 0) << "the fear of a caster that healed itself";
}

TEST(MonsterSpells, ABlindPlayerHearsASummonsOnlyWhenSomethingCame) {
    const struct {
        std::string_view what;
        bool blind;
        bool an_angel_exists;
        bool heard;
    } cases[] = {
        {"a blind player, and an angel came", true, true, true},
        {"a blind player, and no angel could come", true, false, false},
        {"a player who sees the angel come", false, true, false},
    };
    for (const auto& [what, blind, an_angel_exists, heard] : cases) {
        SCOPED_TRACE(what);
        // Made anew for each case, so the angel added for the first cannot answer the summons in
        // the second, where none may exist.
        Scene scene;
        scene.forget_shipped_races();
        if (an_angel_exists) scene.add_race({.name = "Angel", .symbol = 'A'});
        stage_for_spell(scene, scene.add_race(clever_caster_of(f6_spell(MON_F6_S_ANGEL))));
        p_ptr->blind = blind ? 100 : 0;
        cast_spell(f6_spell(MON_F6_S_ANGEL));
        // An exact count: the player hears one line however many came, and none when he can see or
        // when nothing came.
        EXPECT_EQ(std::ranges::count(scene.messages(), "You hear something appear nearby."), heard ? 1 : 0)
            << "whether the player heard something appear";
    }
}

TEST(MonsterSpells, APowerfulBreatherBreathesWiderButItsBallsKeepTheirRadius) {
    const struct {
        std::string_view what;
        int spell;
        u32b flags2;
        bool reaches;
    } cases[] = {
        {"an ordinary breath", f4_spell(MON_F4_BR_FIRE), 0, false},
        {"a powerful breath", f4_spell(MON_F4_BR_FIRE), MON_F2_POWERFUL, true},
        {"a powerful caster's fire ball", f5_spell(MON_F5_BA_FIRE), MON_F2_POWERFUL, false},
    };
    Scene scene;
    for (const auto& [what, spell, flags2, reaches] : cases) {
        SCOPED_TRACE(what);
        TestRace breather = caster_of(spell);
        // The flag has to be on the race before it is added.
        breather.flags2 = flags2;
        stage_for_spell(scene, scene.add_race(breather));
        // Three rows below the player and off the caster's row. The blast is centred on the
        // player, so only one with a radius of at least three can touch this monster.
        monster_type& bystander = scene.add_monster({STAND.y + 3, STAND.x}, {.name = "Ox"});
        cast_spell(spell);
        // Having fewer hit points than the maximum is the sign of having been reached.
        EXPECT_EQ(bystander.hp < bystander.maxhp, reaches)
            << "whether it reached a monster three grids from the player";
    }
}

// As every other, these disturb a resting player though they do him no harm.
TEST(MonsterSpells, EvenAHarmlessSpellDisturbsTheRestingPlayer) {
    const struct {
        std::string_view what;
        int spell;
        void (*prepare)() = nullptr;
    } cases[] = {
        {"a blink", f6_spell(MON_F6_BLINK)},
        {"a breath of fire at a player immune to it", f4_spell(MON_F4_BR_FIRE),
         [] { p_ptr->immune_fire = true; }},
    };
    Scene scene;
    for (const auto& [what, spell, prepare] : cases) {
        SCOPED_TRACE(what);
        stage_for_spell(scene, scene.add_race(caster_of(spell)));
        if (prepare) prepare();
        // Set last, so that only the cast can have ended the rest.
        resting = 100;
        cast_spell(spell);
        EXPECT_EQ(resting, 0) << "the turns left to rest";
    }
}

TEST(MonsterSpells, AMindBlastBringsHallucinationsOneTimeInThree) {
    Scene scene;
    stage_for_spell(scene, scene.add_race(clever_caster_of(f5_spell(MON_F5_MIND_BLAST))));
    // Seeded once for the whole run; with cast_spell all 900 casts would repeat the same rolls.
    Scene::reseed();
    constexpr int CASTS = 900;  // a third of them, enough to tell a mean of 274.5 from 249.5
    int seeing_things = 0;
    std::vector<int> lengths;
    for (int i = 0; i < CASTS; ++i) {
        // What is left from the cast before would be counted as a new hallucination, or would
        // spoil its length.
        p_ptr->image = p_ptr->confused = 0;
        // Restored each time, so the player survives all 900 blasts.
        p_ptr->chp = p_ptr->mhp;
        p_ptr->skill_sav = 0;
        cast_at_player(Caster{cave_at(CASTER).m_idx}, f5_spell(MON_F5_MIND_BLAST), "a Witch");
        seeing_things += p_ptr->image > 0;
        if (p_ptr->image > 0) lengths.push_back(p_ptr->image);
    }
    EXPECT_TRUE(share_near("mind blasts that brought hallucinations", seeing_things, CASTS, 1 / 3.0));
    // A hallucination lasts 150 to 399 turns, evenly.
    ASSERT_GE(lengths.size(), 200U) << "the hallucinations brought";
    EXPECT_GE(std::ranges::min(lengths), 150) << "the shortest hallucination";
    EXPECT_LE(std::ranges::max(lengths), 399) << "the longest hallucination";
    // The middle of 150 and 399 is 274.5. The 250 equally likely lengths have a deviation of the
    // square root of (250 * 250 - 1) / 12, about 72.2.
    EXPECT_TRUE(mean_near("the length of a hallucination",
                          std::accumulate(lengths.begin(), lengths.end(), 0.0),
                          static_cast<int>(lengths.size()), 274.5, std::sqrt((250 * 250 - 1) / 12.0)));
}

// What the player reads of a cast, by sight and when blind.
TEST(MonsterSpells, ABlindPlayerOnlyHearsMostSpells) {
    const struct {
        int spell;
        std::string_view seen;
        std::string_view heard;
    } cases[] = {
        {f4_spell(MON_F4_BR_FIRE), "The Witch breathes fire.", "It breathes."},
        {f4_spell(MON_F4_ROCKET), "The Witch fires a rocket.", "It shoots something."},
        {f4_spell(MON_F4_BA_CHAO), "The Witch invokes raw Chaos.", "It mumbles frighteningly."},
        {f5_spell(MON_F5_BO_FIRE), "The Witch casts a fire bolt.", "It mumbles."},
        {f5_spell(MON_F5_CAUSE_3), "The Witch points at you, incanting terribly!", "It mumbles loudly."},
        {f5_spell(MON_F5_MIND_BLAST), "The Witch gazes deep into your eyes.",
         "You feel something focusing on your mind."},
        {f5_spell(MON_F5_SLOW), "The Witch drains power from your muscles!",
         "It drains power from your muscles!"},
        {f6_spell(MON_F6_S_MONSTER), "The Witch magically summons help!", "It mumbles."},
        {f6_spell(MON_F6_HEAL), "The Witch looks healthier.", "It sounds healthier."},
        {f5_spell(MON_F5_BA_WATE), "You are engulfed in a whirlpool.", "You are engulfed in a whirlpool."},
    };
    Scene scene;
    for (const auto& [spell, seen, heard] : cases) {
        const int race = scene.add_race(clever_caster_of(spell));
        for (const bool blind : {false, true}) {
            SCOPED_TRACE(std::string{monster_spell(spell).recall} +
                         (blind ? ", at a blind player" : ", in sight"));
            stage_for_spell(scene, race);
            p_ptr->blind = blind ? 100 : 0;
            // Must follow the change of sight: whether the caster is seen is worked out here, and
            // the wording of the message depends on it.
            update_monsters(false);
            // A certain saving throw keeps the effects of these spells off where one applies,
            // while the words of the cast still appear.
            p_ptr->skill_sav = 200;
            // Wounded enough that the healing does not complete: at 100 hit points the caster
            // looks healthier, not completely healed.
            monster_at(CASTER).hp = 100;
            cast_spell(spell);
            EXPECT_THAT(scene.messages(), Contains(blind ? heard : seen)) << "the words of the cast";
        }
    }
}

// A clever caster learns the defence that its spell met.
TEST(MonsterSpells, ACasterLearnsTheDefenceThatItsSpellMeets) {
    const struct {
        std::string_view what;
        int spell;
        u32b ring;  // the power of the player's ring
        u32b lesson;
        bool learnt;
    } cases[] = {
        {"a breath of fire meets resistance to fire", f4_spell(MON_F4_BR_FIRE), OBJ_F2_RES_FIRE,
         SMART_RES_FIRE, true},
        {"a frost ball meets resistance to cold", f5_spell(MON_F5_BA_COLD), OBJ_F2_RES_COLD, SMART_RES_COLD,
         true},
        {"a fire bolt meets reflection", f5_spell(MON_F5_BO_FIRE), OBJ_F2_REFLECT, SMART_REFLECT, true},
        {"an arrow meets reflection", f4_spell(MON_F4_ARROW_1), OBJ_F2_REFLECT, SMART_REFLECT, true},
        {"a fire ball cannot be reflected", f5_spell(MON_F5_BA_FIRE), OBJ_F2_REFLECT, SMART_REFLECT, false},
        {"a drain of mana meets a player who has none", f5_spell(MON_F5_DRAIN_MANA), 0, SMART_NO_MANA, true},
    };
    Scene scene;
    // Without it a caster would not keep the lessons that this test looks for.
    smart_learn = true;
    for (const auto& [what, spell, ring, lesson, learnt] : cases) {
        SCOPED_TRACE(what);
        stage_for_spell(scene, scene.add_race(clever_caster_of(spell)));
        if (ring) scene.wear(make_gear({.flags = {.flags2 = ring}}));
        // The case of the drained mana rests on this. It has to follow the staging, which gives
        // the Mage his mana.
        p_ptr->msp = p_ptr->csp = 0;
        cast_spell(spell);
        // The mask is reduced to a truth value, so the same line also proves that a ball teaches
        // nothing about reflection.
        EXPECT_EQ((monster_at(CASTER).smart & lesson) != 0, learnt) << "whether the caster learnt of it";
    }
}

// Each drained point of mana gives a wounded caster six hit points, and the drain is 1 + 1d(level) / 2.
TEST(MonsterSpells, DrainingManaFeedsOnlyAWoundedCasterSixPointsForEach) {
    Scene scene;
    const int race = scene.add_race(clever_caster_of(f5_spell(MON_F5_DRAIN_MANA)));
    stage_for_spell(scene, race);
    Scene::reseed();
    int drained = 0;
    // The mean of 700 casts strays by about 4.35 / 26.5, or 0.16, so an error of one whole point
    // stands out clearly.
    constexpr int CASTS = 700;  // enough to tell the one point added from none
    for (int i = 0; i < CASTS; ++i) {
        // Refilled for each cast. The largest drain is 1 + 15 = 16, so the supply never cuts one
        // short.
        p_ptr->msp = p_ptr->csp = 1000;
        // Set back for each cast, so the caster is wounded every time and its gain is read from
        // the same 100.
        monster_at(CASTER).hp = 100;
        cast_at_player(Caster{cave_at(CASTER).m_idx}, f5_spell(MON_F5_DRAIN_MANA), "a Witch");
        const int points = 1000 - p_ptr->csp;
        EXPECT_EQ(monster_at(CASTER).hp, 100 + 6 * points) << "the hit points that a wounded caster gains";
        drained += points;
    }
    // 1 + 1d30 / 2 averages 8.5, with a deviation of 4.35.
    EXPECT_TRUE(mean_near("mana drained by a caster of level 30", drained, CASTS, 8.5, 4.35));
    // This also empties the messages of the 700 casts, on which the exact list expected further
    // down depends.
    EXPECT_THAT(scene.messages(), Contains("The Witch appears healthier."));

    // A caster at full health gains nothing, and the last point of mana takes its fraction with it.
    monster_at(CASTER).hp = monster_at(CASTER).maxhp;
    // The smallest drain is one point, so whatever is rolled takes this last one; the fraction
    // must then go to 0 too.
    p_ptr->csp = 1;
    p_ptr->csp_frac = 5000;
    cast_spell(f5_spell(MON_F5_DRAIN_MANA));
    EXPECT_EQ(monster_at(CASTER).hp, monster_at(CASTER).maxhp);
    EXPECT_EQ(p_ptr->csp_frac, 0) << "the fraction of a point of mana left when the last point is drained";
    // Exactly one line: the drain is told, and nothing is said of a caster that had no wounds to
    // heal.
    EXPECT_THAT(scene.messages(), ElementsAre("The Witch draws psychic energy from you!"));

    // A player without mana is not even told of it.
    p_ptr->csp = 0;
    // Wounded again, so that a gain would show if the spell wrongly gave one.
    monster_at(CASTER).hp = 100;
    cast_spell(f5_spell(MON_F5_DRAIN_MANA));
    EXPECT_THAT(scene.messages(), IsEmpty()) << "what a player without mana is told";
    EXPECT_EQ(monster_at(CASTER).hp, 100) << "the hit points that a caster gains from a player without mana";
}

}  // namespace
}  // namespace tolvern
