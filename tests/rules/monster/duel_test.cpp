/*
 * Checks monst_spell_monst, the call by which one monster casts a spell at another, through what
 * it leaves behind in the monster list, the map, the player's recall and the messages. A test adds
 * the races it needs, lets stage_duel lay a fresh room with a hostile caster in pool slot 1 and a
 * pet after it, adjusts that scene and then casts with monst_spell_monst(1). The result is read
 * through target(), which rests on the index that stage_duel stored, so staging has to come first.
 * Single outcomes are checked after one cast, chances over many.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "model/terrain.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/spell_table.hpp"
#include "rules/monster/spells_at_monster.hpp"
#include "support/casters.hpp"
#include "support/keyword_names.hpp"
#include "support/props.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::Not;

// Grids are given as row, then column. The two share row 5 with a clear line between them, and the
// wall that one test raises at (5, 23) stands on that line, so moving either grid means moving the
// wall too.
constexpr Grid CASTER{5, 20};
constexpr Grid TARGET{5, 26};

// The pet that `stage_duel` set last, held by its index: a spell may send it away from its grid.
int target_index = 0;

// Looks the pet up anew at each call. The measures and preparations in the tables are plain
// function pointers that can capture nothing, so they reach the current pet through this function.
monster_type& target() {
    return m_list[target_index];
}

// A wide room with the player below a caster and, six grids east of it, a pet as its target.
void stage_duel(Scene& scene, int caster_race, int target_race) {
    // Eleven rows of fifty characters: rows 0 and 10 are solid wall, which leaves floor in rows 1
    // to 9 and columns 1 to 48. The player stands at (9, 23), four rows below the line of fire and
    // so not in its way.
    std::vector<std::string> rows(11, "#" + std::string(48, '.') + "#");
    rows.front() = rows.back() = std::string(50, '#');
    rows[9][23] = '@';
    scene.draw(rows);
    dun_level = 30;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 20);
    scene.make_sturdy();
    // The caster has to go in before the pet: the tests cast with the fixed index 1, and the
    // summoning test takes any index above 2 for a newcomer.
    scene.add_monster(CASTER, caster_race);
    monster_type& pet = scene.add_monster(TARGET, target_race);
    // This mark sets the pet against the hostile caster. With it cleared to 0 the two are on one
    // side and no spell is cast, as a later test checks.
    pet.smart = SMART_PET;
    target_index = monster_index(pet);
    // Reading the messages also empties them, so what a test reads later comes from the cast and
    // not from the staging.
    scene.messages();
}

// What a spell does to its target, as a number that rises when it takes hold.
struct TargetEffect {
    std::string_view what;
    // Takes no argument and so reads whichever pet was staged last. The value before the cast must
    // be measured after stage_duel, or it would belong to the previous pet.
    int (*measure)();
};

const TargetEffect its_confusion_rises{"its confusion rises", [] { return int{target().confused}; }};
const TargetEffect its_stun_rises{"its stun rises", [] { return int{target().stunned}; }};
const TargetEffect its_fear_rises{"its fear rises", [] { return int{target().monfear}; }};
// Subtracting turns a fall into a rise: a speed of 110 measures 90 and a speed of 100 measures
// 100, so the same "greater than before" check serves for slowing as for stunning.
const TargetEffect its_speed_falls{"its speed falls", [] { return 200 - target().mspeed; }};
const TargetEffect its_hit_points_fall{"its hit points fall", [] { return target().maxhp - target().hp; }};
// Yields 0 while the pet stands on its starting grid and 1 anywhere else, which works because the
// pet is found by index and not by grid.
const TargetEffect target_leaves{"it is sent away", [] { return int{grid_of(target()) != TARGET}; }};

// A target that stands against the spell.
struct TargetDefence {
    std::string_view what;
    // Holds just the traits that make up the defence. The test copies it and sets the name and the
    // hit points itself, so values given here for those two would be lost.
    TestRace race;
};

const TargetDefence a_unique{"a unique", {.flags1 = MON_F1_UNIQUE}};
const TargetDefence no_confusion{"a target that is never confused", {.flags3 = MON_F3_NO_CONF}};
// Thirty levels deeper means a caster of level 30, whose roll of 11 + 1d20 - 1 reaches 30 at most.
// That is below 60 on any roll, so the resistance is certain and needs no share of casts.
const TargetDefence deep_target{"a target thirty levels deeper than the caster", {.level = 60}};

// Each row first casts at a target without defences, where the effect must show, and then at one
// target per defence, where it must not. Without the first cast, a spell that did nothing at all
// would pass the checks on the defences.
TEST(SpellsAtMonsters, EachSpellTakesHoldOfItsTargetUnlessItsDefenceStopsIt) {
    const struct {
        // A row measures one number, so a spell with two effects has two rows: the mind blast is
        // checked once for confusion and once for lost hit points.
        int spell;
        TargetEffect effect;
        std::vector<TargetDefence> defences;
    } cases[] = {
        {f5_spell(MON_F5_MIND_BLAST), its_confusion_rises, {a_unique, no_confusion, deep_target}},
        {f5_spell(MON_F5_MIND_BLAST), its_hit_points_fall, {a_unique, no_confusion, deep_target}},
        {f5_spell(MON_F5_BRAIN_SMASH), its_speed_falls, {a_unique, no_confusion, deep_target}},
        {f5_spell(MON_F5_BRAIN_SMASH), its_stun_rises, {a_unique, no_confusion, deep_target}},
        {f5_spell(MON_F5_CAUSE_2), its_hit_points_fall, {deep_target}},
        {f5_spell(MON_F5_SCARE),
         its_fear_rises,
         {{"a fearless target", {.flags3 = MON_F3_NO_FEAR}}, deep_target}},
        {f5_spell(MON_F5_BLIND), its_confusion_rises, {no_confusion, deep_target}},
        {f5_spell(MON_F5_CONF), its_confusion_rises, {no_confusion, deep_target}},
        {f5_spell(MON_F5_SLOW), its_speed_falls, {a_unique, deep_target}},
        {f5_spell(MON_F5_HOLD),
         its_stun_rises,
         {a_unique, {"a target never stunned", {.flags3 = MON_F3_NO_STUN}}, deep_target}},
        {f6_spell(MON_F6_HAND_DOOM), its_hit_points_fall, {a_unique, deep_target}},
        {f6_spell(MON_F6_TELE_AWAY),
         target_leaves,
         {{"a unique that resists teleportation", {.flags1 = MON_F1_UNIQUE, .flags3 = MON_F3_RES_TELE}},
          {"a deep target that resists teleportation", {.level = 100, .flags3 = MON_F3_RES_TELE}}}},
    };
    Scene scene;
    for (const auto& [spell, effect, defences] : cases) {
        SCOPED_TRACE(std::string{monster_spell(spell).recall} + ": " + std::string{effect.what});
        const int race = scene.add_race(caster_of(spell));

        // At level 1 the ox cannot resist, since 11 + 1d20 - 1 is never below 11. Its 300 hit
        // points leave room for damage to show as a difference.
        stage_duel(scene, race, scene.add_race({.name = "Ox", .level = 1, .hit_points = 300}));
        int before = effect.measure();
        // Reseeding follows the staging, so random numbers drawn while the room and the monsters
        // were set up have no bearing on the cast.
        Scene::reseed();
        ASSERT_TRUE(monst_spell_monst(1));
        EXPECT_GT(effect.measure(), before) << "the spell should take hold of a shallow target";

        for (const TargetDefence& defence : defences) {
            SCOPED_TRACE(defence.what);
            // The table is const, so the defence is copied before the name and the hit points are
            // filled in. Matching the first ox in both leaves the defence as the difference that
            // matters.
            TestRace defender = defence.race;
            defender.name = "Ox";
            defender.hit_points = 300;
            const int defender_race = scene.add_race(defender);
            stage_duel(scene, race, defender_race);
            before = effect.measure();
            Scene::reseed();
            // A resisted spell still counts as a cast and returns true. The assertion rules out a
            // caster that did nothing, which would leave the measure unchanged as well.
            ASSERT_TRUE(monst_spell_monst(1));
            EXPECT_EQ(effect.measure(), before) << "the defence should keep the effect off";
            // The psionic spells show the player a mind that cannot be confused.
            if (defender.flags3 == MON_F3_NO_CONF &&
                (spell == f5_spell(MON_F5_MIND_BLAST) || spell == f5_spell(MON_F5_BRAIN_SMASH))) {
                // The whole word of remembered flags is compared, so learning a further flag of
                // this set would fail too. The race was added for this defence alone, so nothing
                // is left over from an earlier cast.
                EXPECT_EQ(RaceFlags3{r_info[defender_race].r_flags3}, RaceFlags3{MON_F3_NO_CONF})
                    << "what the player learnt of the target";
            }
        }
    }
}

TEST(SpellsAtMonsters, ACasterAimsOnlyAtAnEnemyInItsLineOfFire) {
    const struct {
        std::string_view what;
        // Runs on the staged scene and changes one thing in it through the globals; the first row
        // changes nothing and shows that the duel as staged does lead to a cast.
        void (*prepare)();
        bool casts;
    } cases[] = {
        {"a pet before a hostile caster", [] {}, true},
        {"a confused caster", [] { monster_at(CASTER).confused = 10; }, false},
        {"a target on the caster's side", [] { target().smart = 0; }, false},
        {"a target behind a wall", [] { cave[5][23].feat = TERRAIN_GRANITE; }, false},
        {"a level that the player is leaving", [] { new_level_flag = true; }, false},
    };
    Scene scene;
    const int race = scene.add_race(caster_of(f5_spell(MON_F5_SLOW)));
    const int ox = scene.add_race({.name = "Ox"});
    for (const auto& [what, prepare, casts] : cases) {
        SCOPED_TRACE(what);
        stage_duel(scene, race, ox);
        // The change has to follow stage_duel, which lays everything out anew and so undoes the
        // row before. That must include new_level_flag: the last row sets it, and the duel staged
        // after the loop is expected to bring a cast.
        prepare();
        Scene::reseed();
        EXPECT_EQ(monst_spell_monst(1), casts) << "whether the caster casts";
        // Checks the pet as well as the returned value: a successful slowing takes 10 off the
        // speed of 110, and a caster that declines must leave it as it was.
        EXPECT_EQ(target().mspeed, casts ? 100 : 110) << "the speed of a target of speed 110";
    }

    // A hostile caster takes the first pet of the pool, not the nearest.
    stage_duel(scene, race, ox);
    // This pet stands at (5, 21), on the very line between the caster and the first pet, and joins
    // the pool after it. target() therefore still means the pet six grids away.
    monster_type& nearer = scene.add_monster({CASTER.y, CASTER.x + 1}, ox);
    nearer.smart = SMART_PET;
    Scene::reseed();
    ASSERT_TRUE(monst_spell_monst(1));
    EXPECT_LT(target().mspeed, 110) << "the first pet of the pool, six grids away";
    EXPECT_EQ(nearer.mspeed, 110) << "a later pet beside the caster";

    // It tries as often as the mean of its two frequencies.
    TestRace seldom = caster_of(f5_spell(MON_F5_SLOW));
    seldom.spell_percent = 40;
    stage_duel(scene, scene.add_race(seldom), ox);
    Scene::reseed();
    // Both frequencies are 40, so their mean is 0.4, while a third of their sum is 80 / 3 in 100,
    // or 0.267. The number of turns is worked out from these two shares, so that a count near 0.4
    // rules the other out.
    const int TURNS = trials_to_tell(0.4, 0.4 * 2 / 3);  // the mean told from a third of the sum
    int casts = 0;
    // A true result adds 1. Only the returned value is counted, so it does not matter that one pet
    // is slowed again and again.
    for (int i = 0; i < TURNS; ++i) casts += monst_spell_monst(1);
    EXPECT_TRUE(share_near("turns in which a caster of 40 in 100 casts", casts, TURNS, 0.4));
}

// A target resists when 11 + 1d(caster's level - 10) - 1 falls below its level, and the Hand of Doom when
// the caster's level and 1d20 are no more than the target's, 1d20 and 10. Every target here resists
// teleportation.
TEST(SpellsAtMonsters, ATargetResistsOftenerTheDeeperItStandsAboveElevenAndTheCastersLevel) {
    // For the Hand of Doom at level 30 against 25, the target resists when 30 + a is at most 25 +
    // b + 10, with a and b each 1d20. The spell gets through when a exceeds b by 6 or more, which
    // holds for 14 + 13 + ... + 1 = 105 of the 400 pairs.
    const struct {
        int spell;
        int caster_level;
        int target_level;
        // Slowing at level 30 against 20 is resisted when 10 + 1d20 is below 20, on rolls 1 to 9,
        // hence 9 / 20. At caster level 5 the die shrinks to a plain 1 and the sum is fixed at 11:
        // below 12, so that target resists each time, but not below 11, so the other never does.
        double resisted;  // the share of casts resisted
    } cases[] = {
        {f5_spell(MON_F5_SLOW), 30, 20, 9 / 20.0},
        {f5_spell(MON_F5_SLOW), 5, 12, 1.0},
        {f5_spell(MON_F5_SLOW), 5, 11, 0.0},
        {f6_spell(MON_F6_HAND_DOOM), 30, 25, 1 - 105 / 400.0},
        // Resisting teleportation, it stays when 1d100 falls below its level.
        {f6_spell(MON_F6_TELE_AWAY), 30, 50, 49 / 100.0},
    };
    Scene scene;
    for (const auto& [spell, caster_level, target_level, resisted] : cases) {
        SCOPED_TRACE(std::string{monster_spell(spell).recall} + " by a caster of level " +
                     std::to_string(caster_level) + " at a target of level " + std::to_string(target_level));
        stage_duel(scene, scene.add_race(caster_of(spell, caster_level)),
                   scene.add_race({.name = "Ox", .level = target_level, .flags3 = MON_F3_RES_TELE}));
        Scene::reseed();
        constexpr int CASTS = 300;
        int struck = 0;
        for (int i = 0; i < CASTS; ++i) {
            // Speed and hit points are put back before each cast. Otherwise one success would make
            // the later casts of the row look successful too, and the damage would add up.
            target().mspeed = 110;
            target().hp = target().maxhp;
            // The returned value is not used: a turn without a cast would be counted as resisted,
            // so the shares hold only if the caster casts in each turn.
            monst_spell_monst(1);
            const Grid now = grid_of(target());
            // Any one of the three signs marks a success: a fall in speed for the slowing, lost
            // hit points for the Hand of Doom and a changed grid for the teleport. The sum of the
            // others is then subtracted from the casts to give the resisted ones.
            struck += target().mspeed < 110 || target().hp < target().maxhp || now != TARGET;
            // Brings a teleported target back to its place. Left where it landed, it might be out
            // of the caster's line of fire, and the turns that follow would wrongly count as
            // resisted.
            if (now != TARGET) monster_swap(now.y, now.x, TARGET.y, TARGET.x);
        }
        EXPECT_TRUE(share_near("casts that it resists", CASTS - struck, CASTS, resisted));
    }
}

TEST(SpellsAtMonsters, MostSpellsWakeTheirTargetWhetherOrNotTheyWork) {
    // Waking depends on the single spell, not on its family: a resisted CAUSE_1 wakes the target,
    // but a resisted CAUSE_3 lets it sleep on. The level of 60 is there to make the resistance
    // certain.
    const struct {
        std::string_view what;
        int spell;
        TestRace target;
        bool wakes;
    } cases[] = {
        {"a shriek", f4_spell(MON_F4_SHRIEK), {}, true},
        {"a slowing that is resisted", f5_spell(MON_F5_SLOW), {.level = 60}, true},
        {"a light wound that is resisted", f5_spell(MON_F5_CAUSE_1), {.level = 60}, true},
        {"a critical wound that is resisted", f5_spell(MON_F5_CAUSE_3), {.level = 60}, false},
        {"a teleport-away that is resisted",
         f6_spell(MON_F6_TELE_AWAY),
         {.flags1 = MON_F1_UNIQUE, .flags3 = MON_F3_RES_TELE},
         false},
        {"hasting itself", f6_spell(MON_F6_HASTE), {}, false},
        {"healing itself", f6_spell(MON_F6_HEAL), {}, false},
    };
    Scene scene;
    for (const auto& [what, spell, defender, wakes] : cases) {
        SCOPED_TRACE(what);
        TestRace sleeper = defender;
        sleeper.name = "Ox";
        stage_duel(scene, scene.add_race(caster_of(spell)), scene.add_race(sleeper));
        // Set after staging, since stage_duel makes a new pet. Only a count of exactly 0 passes as
        // awake below, so a sleep that was merely made lighter would not.
        target().csleep = 100;
        Scene::reseed();
        ASSERT_TRUE(monst_spell_monst(1));
        EXPECT_EQ(target().csleep == 0, wakes) << "whether the target woke";
    }
}

TEST(SpellsAtMonsters, AShriekAtAMonsterRousesTheSleepersNearby) {
    Scene scene;
    const int ox = scene.add_race({.name = "Ox"});
    // The slowing serves as the control: it is cast at the same target with the same sleeper
    // nearby, which must stay asleep.
    for (const int spell : {f4_spell(MON_F4_SHRIEK), f5_spell(MON_F5_SLOW)}) {
        SCOPED_TRACE(monster_spell(spell).recall);
        stage_duel(scene, scene.add_race(caster_of(spell)), ox);
        // The sleeper lies three rows and four columns from the target and is added after it, so
        // the first pet in the pool is still the one the caster aims at.
        monster_type& sleeper = scene.add_monster({8, 30}, ox);
        sleeper.csleep = 100;
        Scene::reseed();
        ASSERT_TRUE(monst_spell_monst(1));
        EXPECT_EQ(sleeper.csleep == 0, spell == f4_spell(MON_F4_SHRIEK)) << "whether a sleeper nearby woke";
    }
}

// A breath takes a share of the hit points that the caster has left, up to the breath's greatest: a third
// for fire, and at a monster a sixth for nexus, where the player would take a third.
TEST(SpellsAtMonsters, ABreathOrABoltStrikesTheTarget) {
    const struct {
        std::string_view what;
        int spell;
        int caster_hit_points;  // of 600 at most
        // Breaths have an exact figure: 600 / 3 = 200, 300 / 3 = 100 and, for nexus, 600 / 6 =
        // 100. A 0 marks an attack whose damage is rolled, where the test asks just for more than
        // none.
        int damage;             // 0: some
    } cases[] = {
        {"fire from a caster unhurt", f4_spell(MON_F4_BR_FIRE), 600, 200},
        {"fire from a caster left with 300 hit points", f4_spell(MON_F4_BR_FIRE), 300, 100},
        {"nexus from a caster unhurt", f4_spell(MON_F4_BR_NEXU), 600, 100},
        {"a bolt of fire", f5_spell(MON_F5_BO_FIRE), 600, 0},
        {"an arrow", f4_spell(MON_F4_ARROW_1), 600, 0},
    };
    Scene scene;
    const int ox = scene.add_race({.name = "Ox", .hit_points = 1000});
    for (const auto& [what, spell, caster_hit_points, damage] : cases) {
        SCOPED_TRACE(what);
        stage_duel(scene, scene.add_race(caster_of(spell)), ox);
        // Lowers the current hit points and leaves the maximum alone. The fire row with 300 left
        // expects 100 and not 200, which shows that the share is taken of what is left.
        monster_at(CASTER).hp = caster_hit_points;
        Scene::reseed();
        ASSERT_TRUE(monst_spell_monst(1));
        const int taken = target().maxhp - target().hp;
        if (damage) {
            EXPECT_EQ(taken, damage) << "the damage to the target";
        } else {
            EXPECT_GT(taken, 0) << "the damage to the target";
        }
    }

    // A dragon of 30000 hit points breathes fire for no more than 1600.
    TestRace dragon = caster_of(f4_spell(MON_F4_BR_FIRE));
    // A third of 30000 would be 10000, so the limit of 1600 decides. The target has 20000 hit
    // points, enough to live through even the unlimited breath and show the difference.
    dragon.hit_points = 30000;
    stage_duel(scene, scene.add_race(dragon), scene.add_race({.name = "Ox", .hit_points = 20000}));
    Scene::reseed();
    ASSERT_TRUE(monst_spell_monst(1));
    EXPECT_EQ(target().maxhp - target().hp, 1600) << "the damage of the greatest breath of fire";
}

// Only a target with spells of its own has mana to drain.
TEST(SpellsAtMonsters, DrainingManaFeedsAWoundedCasterOnlyFromATargetWithSpells) {
    Scene scene;
    const int race = scene.add_race(caster_of(f5_spell(MON_F5_DRAIN_MANA)));
    for (const bool has_spells : {false, true}) {
        SCOPED_TRACE(has_spells ? "a target with spells" : "a target without spells");
        stage_duel(scene, race, scene.add_race({.name = "Ox", .flags5 = has_spells ? MON_F5_MISSILE : 0u}));
        // Wounds the caster so that there is room to gain; at full hit points a successful drain
        // could not be told from a failed one.
        monster_at(CASTER).hp = 100;
        Scene::reseed();
        ASSERT_TRUE(monst_spell_monst(1));
        EXPECT_EQ(monster_at(CASTER).hp > 100, has_spells) << "whether the wounded caster gained hit points";
    }
}

// The player may see the caster, the target, both or neither, and remembers only a cast that he saw.
TEST(SpellsAtMonsters, ThePlayerReadsOnlyWhatHeSeesOfADuel) {
    const struct {
        std::string_view what;
        int spell;
        bool caster_seen;
        bool target_seen;
        // Compared with whole messages, not parts of them. Where told is false, this is the line
        // that would appear if the player were told more than he can see.
        std::string_view line;
        bool told;
        void (*prepare)() = nullptr;
    } cases[] = {
        {"a breath from an unseen caster", f4_spell(MON_F4_BR_FIRE), false, true,
         "It breathes fire at your Ox.", true},
        {"a breath between unseen monsters", f4_spell(MON_F4_BR_FIRE), false, false,
         "You hear breathing noise.", true},
        {"a ball from an unseen caster", f5_spell(MON_F5_BA_FIRE), false, true,
         "It casts a fire ball at your Ox.", true},
        {"a whirlpool", f5_spell(MON_F5_BA_WATE), true, true, "Your Ox is engulfed in a whirlpool.", true},
        {"a bolt from an unseen caster", f5_spell(MON_F5_BO_FIRE), false, true, "It mumbles.", true},
        {"a slowing from an unseen caster", f5_spell(MON_F5_SLOW), false, true,
         "It drains power from your Ox's muscles.", true},
        {"a blinding of an unseen target", f5_spell(MON_F5_BLIND), true, false,
         "The Witch casts a spell, burning its eyes.", true},
        {"a brain smash of an unseen target", f5_spell(MON_F5_BRAIN_SMASH), true, false,
         "It is blasted by psionic energy.", false},
        {"a scare of a target afraid already", f5_spell(MON_F5_SCARE), true, true, "Your Ox flees in terror!",
         false, [] { target().monfear = 10; }},
        {"an unseen caster hasting itself", f6_spell(MON_F6_HASTE), false, true, "It starts moving faster.",
         false},
        {"an unseen caster healing itself", f6_spell(MON_F6_HEAL), false, true, "It mumbles.", true,
         [] { monster_at(CASTER).hp = 100; }},
        {"an unseen caster healing its fear", f6_spell(MON_F6_HEAL), false, true, "It recovers its courage.",
         false, [] { monster_at(CASTER).monfear = 10; }},
        {"an unseen caster blinking", f6_spell(MON_F6_BLINK), false, true, "It blinks away.", false},
        {"darkness from an unseen caster", f6_spell(MON_F6_DARKNESS), false, true,
         "Your Ox is surrounded by darkness.", false},
        {"a summons by an unseen caster", f6_spell(MON_F6_S_MONSTER), false, true, "It mumbles.", true},
        {"a mind blast that kills", f5_spell(MON_F5_MIND_BLAST), true, true,
         "Your Ox collapses, a mindless husk.", true, [] { target().hp = 1; }},
        {"a wound that kills", f5_spell(MON_F5_CAUSE_1), true, true, "Your Ox is destroyed.", true,
         [] { target().hp = 1; }},
    };
    Scene scene;
    for (const auto& [what, spell, caster_seen, target_seen, line, told, prepare] : cases) {
        SCOPED_TRACE(what);
        TestRace witch = caster_of(spell);
        // Invisibility is added to the flags that the caster already has; a plain assignment would
        // drop them. It is what makes a monster unseen in this test.
        if (!caster_seen) witch.flags2 |= MON_F2_INVISIBLE;
        const int race = scene.add_race(witch);
        stage_duel(scene, race,
                   scene.add_race({.name = "Ox", .flags2 = target_seen ? 0u : MON_F2_INVISIBLE}));
        // Rows that need no change leave prepare null. The call comes after staging because it
        // works on the new caster or pet: with 1 hit point left, for example, the pet dies of the
        // spell and the line of its death is told.
        if (prepare) prepare();
        Scene::reseed();
        ASSERT_TRUE(monst_spell_monst(1));
        // Innate attacks and spells have separate counters, and the rows hold both kinds, so the
        // sum is compared. The caster's race is new in each row and starts from nothing.
        EXPECT_EQ(r_info[race].r_cast_inate + r_info[race].r_cast_spell, caster_seen ? 1 : 0)
            << "the casts that the player remembers";
        const auto messages = scene.messages();
        if (told) {
            EXPECT_THAT(messages, Contains(line));
        } else {
            EXPECT_THAT(messages, Not(Contains(line)));
        }
    }
}

TEST(SpellsAtMonsters, SummonsComeBesideTheTargetButCyberdemonsBesideThePlayer) {
    const struct {
        int spell;
        bool beside_the_player;
    } cases[] = {
        {f6_spell(MON_F6_S_MONSTER), false},
        {f6_spell(MON_F6_S_CYBER), true},
    };
    Scene scene;
    scene.forget_shipped_races();
    // With the shipped races forgotten, the cyberdemon row needs this race so that its summons
    // have someone to bring.
    scene.add_race({.name = "Cyberdemon", .symbol = 'U', .flags4 = MON_F4_ROCKET});
    const int ox = scene.add_race({.name = "Ox"});
    for (const auto& [spell, beside_the_player] : cases) {
        SCOPED_TRACE(monster_spell(spell).recall);
        stage_duel(scene, scene.add_race(caster_of(spell)), ox);
        Scene::reseed();
        ASSERT_TRUE(monst_spell_monst(1));
        const Grid centre = beside_the_player ? player_grid() : TARGET;
        int came = 0;
        for (const monster_type& monster : live_monsters()) {
            // Indices 1 and 2 are the caster and its target, who were there before the cast.
            if (monster_index(monster) <= 2) continue;
            ++came;
            EXPECT_LE(distance(grid_of(monster), centre), 2)
                << "a newcomer at (" << monster.fy << ", " << monster.fx << ") should stand beside "
                << (beside_the_player ? "the player" : "the target");
        }
        // Without this check a summons that brought nobody would pass, since the loop above would
        // have nothing to test.
        EXPECT_GT(came, 0) << "the summons should bring someone";
    }
}

// Being unique stops a slowing but is no defence here: the first row must leave its grid and teach
// the player nothing of its third set of flags, while the second stays and gives away its
// resistance.
TEST(SpellsAtMonsters, OnlyAResistanceToTeleportationKeepsATargetAndItIsLearntWhenSeen) {
    const struct {
        std::string_view what;
        TestRace target;
        bool stays;
    } cases[] = {
        {"a unique", {.name = "Ox", .flags1 = MON_F1_UNIQUE}, false},
        {"a unique that resists teleportation",
         {.name = "Ox", .flags1 = MON_F1_UNIQUE, .flags3 = MON_F3_RES_TELE},
         true},
    };
    Scene scene;
    const int race = scene.add_race(caster_of(f6_spell(MON_F6_TELE_AWAY)));
    for (const auto& [what, defender, stays] : cases) {
        SCOPED_TRACE(what);
        const int target_race = scene.add_race(defender);
        stage_duel(scene, race, target_race);
        Scene::reseed();
        ASSERT_TRUE(monst_spell_monst(1));
        EXPECT_EQ(grid_of(target()) == TARGET, stays) << "whether the target stayed";
        EXPECT_EQ(RaceFlags3{r_info[target_race].r_flags3}, RaceFlags3{stays ? MON_F3_RES_TELE : 0U})
            << "what the player learnt of it";
    }
}

// In the monster pass, out of the player's sight, a hostile caster turns its spells on a pet.
TEST(SpellsAtMonsters, AHostileCasterOutOfThePlayersSightCastsAtAPetInItsTurn) {
    Scene scene;
    stage_duel(scene, scene.add_race(caster_of(f5_spell(MON_F5_SLOW))), scene.add_race({.name = "Ox"}));
    // Raises a wall from top to bottom in column 15, between the player's new place in column 5
    // and the duel in columns 20 to 26. It has to follow stage_duel, which would draw over it.
    for (int y = 0; y < cur_hgt; ++y) cave[y][15].feat = TERRAIN_GRANITE;
    scene.move_player_to({9, 5});
    // Lets the game's own monster pass choose the spell instead of calling monst_spell_monst,
    // which is what ties the duel to a monster's ordinary turn.
    scene.pass_game_turns(30);
    EXPECT_LT(target().mspeed, 110) << "the speed of the pet after 30 game turns beside a hostile caster";
}

// Darkness puts out the lights within three grids of the target, and in all the room where it stands.
TEST(SpellsAtMonsters, DarknessPutsOutTheLightsAroundTheTargetAndInItsRoom) {
    Scene scene;
    const int caster = scene.add_race(caster_of(f6_spell(MON_F6_DARKNESS)));
    const int ox = scene.add_race({.name = "Ox", .hit_points = 300});
    const auto lit = [](Grid grid) { return (cave_at(grid).info & GRID_PERMA_LIT) != 0; };
    const Grid beside{TARGET.y, TARGET.x + 3};
    const Grid beyond{TARGET.y, TARGET.x + 4};
    const Grid far_off{1, 45};

    stage_duel(scene, caster, ox);
    // Takes the room mark off the whole level, so that only the reach of three grids is at work.
    // The grid four away must stay lit, which also proves that the floor was lit to begin with.
    for (const auto [y, x] : level_grids()) cave[y][x].info &= ~GRID_ROOM;  // a cave with no room
    ASSERT_TRUE(monst_spell_monst(1));
    EXPECT_FALSE(lit(beside)) << "whether a grid three from the target stays lit, out of any room";
    EXPECT_TRUE(lit(beyond)) << "whether a grid four from the target stays lit, out of any room";

    // Staging again brings back the room marks and the light taken away above. The corner at (1,
    // 45) is nineteen columns from the target, far beyond three grids, so only the rule for rooms
    // can darken it.
    stage_duel(scene, caster, ox);
    ASSERT_TRUE(monst_spell_monst(1));
    EXPECT_FALSE(lit(far_off)) << "whether a far corner of the target's room stays lit";
}

}  // namespace
}  // namespace tolvern
