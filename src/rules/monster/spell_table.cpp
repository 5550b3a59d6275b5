/*
 * Holds one constant record for each monster spell: its number, its recall text, the uses that
 * `choose_attack_spell` weighs, and the effect of a cast. The records are grouped by kind, not
 * sorted by number, so an index built at compile time leads from a number to its record.
 * `SpellSet::numbers` turns a set of flags into such numbers, `monster_spell` looks one up, and
 * `monster_spells` lends out the whole table. The table never changes at run time; what varies is
 * the damage, which small functions inside the records work out from the caster's level or hit
 * points, from dice, or from both.
 */
#include "rules/monster/spell_table.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/random.hpp"

namespace tolvern {
namespace {

// Used by `MON_F4_ROCKET` alone. As in the constants below, the first text has a place for a name
// and the second has none. The rocket's damage follows the caster's present strength, a quarter of
// its hit points up to a cap: 2000 hit points give 500, and 3200 or more give 800.
constexpr CastingNoise rocket_noise{"%^s shoots something.", "You hear an explosion!"};
// Shared by `MON_F4_ARROW_1` to `MON_F4_ARROW_4`. Their damage ignores the caster's level and
// grows by dice alone, from one six-sided die through three and five to seven, so the strongest
// ranges from 7 to 42.
constexpr CastingNoise arrow_noise{"%^s makes a strange noise.", "You hear a strange noise."};
// Shared by the eleven bolts, `MON_F5_MISSILE` included. These and the four arrows carry
// `BOLT_RADIUS`, and the `BOLTS` set in spell_choice.cpp names the same fifteen spells. A new bolt
// needs its flag there as well, or monsters will cast it without looking for a clean shot.
constexpr CastingNoise bolt_mumble{"%^s mumbles.", ""};
// Shared by eight balls, the nuke ball among them, though its flag is in the f4 word. Where a
// formula scales the level by a fraction, it multiplies before it divides, because integer
// division would lose the half: at level 15 the lightning ball rolls `Rand_div(22)` and adds 9,
// while 3 / 2 taken first would be 1 and leave `Rand_div(15)`.
constexpr CastingNoise ball_mumble{"%^s mumbles.", "You hear someone mumble."};
// Used by `MON_F4_BA_CHAO` alone, whose formula is twice the level plus ten ten-sided dice: 90 to
// 180 at level 40.
constexpr CastingNoise frightening_mumble{"%^s mumbles frighteningly.",
                                          "You hear someone mumble frighteningly."};
// Shared by the mana and darkness storms, which have the same formula, five times the level plus
// ten ten-sided dice: 210 to 300 at level 40. They differ in what follows it: the darkness storm
// names a `SMART_LEARN_` constant, while the mana storm leaves that member at its default, as
// other entries without one do.
constexpr CastingNoise powerful_mumble{"%^s mumbles powerfully.", "You hear someone mumble powerfully."};

// Goes with six summonses whose figure before the `SUMMON_` type is 1. The Scumdogs have a 1 too,
// but bring a text of their own.
constexpr std::string_view one_appears = "You hear something appear nearby.";
// Goes with the figure 5, for animals and elementals. Both entries are `USE_NONE`, like the Dawn,
// the Hellblades and the Scumdogs, so `choose_attack_spell` never finds a use for them; they come
// up only when a spell is drawn blindly, for a stupid race or under `stupid_monsters`.
constexpr std::string_view several_appear = "You hear several things appear nearby.";
// Goes with figures from 6 to 10. Nothing ties text and figure together, so whoever changes a
// figure has to choose the fitting text by hand. Among the entries that use it, `MON_F6_S_KIN`
// stands out: its own message has places for three strings where the other summonses have one.
constexpr std::string_view many_appear = "You hear many things appear nearby.";
// Goes with the ancient dragons and the unique monsters, both with the figure 8. Each of the two
// also names a second `SUMMON_` type after the first; an entry that names none leaves that member
// to its default.
constexpr std::string_view powerful_appear = "You hear many powerful things appear nearby.";

// Builds the record of a breath and fills in what all breaths share, the f4 word and `USE_ATTACK`.
// The flag must therefore come from the f4 word; one from another word would be numbered as if it
// did. `recall` and the first text of `effect` are separate because they can differ: poison is
// "poison" in the one and "gas" in the other, mana is "mana" and "magical energy". The
// `SMART_LEARN_` constant may be left out, as for water and time, and nexus alone gives a further
// value after it.
constexpr MonsterSpell breath(u32b flag, std::string_view recall, Breath effect) {
    // The effect goes into the same member that holds a `Direct`, `Projectile`, `Wounding` or
    // `Summons` in the other records, so the type of the effect is what tells the kinds of spell
    // apart.
    return {f4_spell(flag), recall, USE_ATTACK, effect};
}

// clang-format off
constexpr MonsterSpell spells[] = {
    {f4_spell(MON_F4_SHRIEK), "shrieks for help", USE_ANNOY, Direct::shriek},
    {f4_spell(MON_F4_XXX2X4), "do something", USE_ATTACK, Direct::nothing},
    {f4_spell(MON_F4_ROCKET), "shoot a rocket", USE_ATTACK, Projectile{
        "%^s fires a rocket.", "%^s fires a rocket at %s.", rocket_noise,
        PT_ROCKET, 2, [](CasterPower by) { return std::min(by.hp / 4, 800); }, SMART_LEARN_SHARD}},
    {f4_spell(MON_F4_ARROW_1), "shoot an arrow", USE_ATTACK, Projectile{
        "%^s fires an arrow.", "%^s shoots an arrow at %s.", arrow_noise,
        PT_ARROW, BOLT_RADIUS, [](CasterPower) { return damroll(1, 6); }}},
    {f4_spell(MON_F4_ARROW_2), "fire an arrow", USE_ATTACK, Projectile{
        "%^s fires an arrow!", "%^s fires an arrow at %s.", arrow_noise,
        PT_ARROW, BOLT_RADIUS, [](CasterPower) { return damroll(3, 6); }}},
    {f4_spell(MON_F4_ARROW_3), "shoot a missile", USE_ATTACK, Projectile{
        "%^s fires a missile.", "%^s shoots a missile at %s.", arrow_noise,
        PT_ARROW, BOLT_RADIUS, [](CasterPower) { return damroll(5, 6); }}},
    {f4_spell(MON_F4_ARROW_4), "fire a missile", USE_ATTACK, Projectile{
        "%^s fires a missile!", "%^s fires a missile at %s.", arrow_noise,
        PT_ARROW, BOLT_RADIUS, [](CasterPower) { return damroll(7, 6); }}},

    breath(MON_F4_BR_WATE, "water", {"water", PT_WATER, 6, 200}),
    breath(MON_F4_BR_ACID, "acid", {"acid", PT_ACID, 3, 1600, SMART_LEARN_ACID}),
    breath(MON_F4_BR_ELEC, "lightning", {"lightning", PT_ELEC, 3, 1600, SMART_LEARN_ELEC}),
    breath(MON_F4_BR_FIRE, "fire", {"fire", PT_FIRE, 3, 1600, SMART_LEARN_FIRE}),
    breath(MON_F4_BR_COLD, "frost", {"frost", PT_COLD, 3, 1600, SMART_LEARN_COLD}),
    breath(MON_F4_BR_POIS, "poison", {"gas", PT_POIS, 3, 800, SMART_LEARN_POIS}),
    breath(MON_F4_BR_NETH, "nether", {"nether", PT_NETHER, 6, 600, SMART_LEARN_NETH}),
    breath(MON_F4_BR_LITE, "light", {"light", PT_LITE, 6, 600, SMART_LEARN_LITE}),
    breath(MON_F4_BR_DARK, "darkness", {"darkness", PT_DARK, 6, 600, SMART_LEARN_DARK}),
    breath(MON_F4_BR_CONF, "confusion", {"confusion", PT_CONFUSION, 6, 600, SMART_LEARN_CONF}),
    breath(MON_F4_BR_SOUN, "sound", {"sound", PT_SOUND, 6, 600, SMART_LEARN_SOUND}),
    breath(MON_F4_BR_CHAO, "chaos", {"chaos", PT_CHAOS, 6, 600, SMART_LEARN_CHAOS}),
    breath(MON_F4_BR_DISE, "disenchantment", {"disenchantment", PT_DISENCHANT, 6, 600, SMART_LEARN_DISEN}),
    breath(MON_F4_BR_NEXU, "nexus", {"nexus", PT_NEXUS, 3, 600, SMART_LEARN_NEXUS, 6}),
    breath(MON_F4_BR_TIME, "time", {"time", PT_TIME, 3, 200}),
    breath(MON_F4_BR_INER, "inertia", {"inertia", PT_INERTIA, 6, 200}),
    breath(MON_F4_BR_GRAV, "gravity", {"gravity", PT_GRAVITY, 3, 200}),
    breath(MON_F4_BR_SHAR, "shards", {"shards", PT_SHARDS, 6, 600, SMART_LEARN_SHARD}),
    breath(MON_F4_BR_PLAS, "plasma", {"plasma", PT_PLASMA, 6, 200}),
    breath(MON_F4_BR_WALL, "force", {"force", PT_FORCE, 6, 200}),
    breath(MON_F4_BR_MANA, "mana", {"magical energy", PT_MANA, 3, 300}),
    breath(MON_F4_BR_NUKE, "toxic waste", {"toxic waste", PT_NUKE, 3, 800, SMART_LEARN_POIS}),
    breath(MON_F4_BR_DISI, "disintegration", {"disintegration", PT_DISINTEGRATE, 3, 300}),

    {f5_spell(MON_F5_BA_ACID), "produce acid balls", USE_ATTACK, Projectile{
        "%^s casts an acid ball.", "%^s casts an acid ball at %s.", ball_mumble,
        PT_ACID, 2, [](CasterPower by) { return Rand_div(by.level * 3) + 16; }, SMART_LEARN_ACID}},
    {f5_spell(MON_F5_BA_ELEC), "produce lightning balls", USE_ATTACK, Projectile{
        "%^s casts a lightning ball.", "%^s casts a lightning ball at %s.", ball_mumble,
        PT_ELEC, 2, [](CasterPower by) { return Rand_div(by.level * 3 / 2) + 9; }, SMART_LEARN_ELEC}},
    {f5_spell(MON_F5_BA_FIRE), "produce fire balls", USE_ATTACK, Projectile{
        "%^s casts a fire ball.", "%^s casts a fire ball at %s.", ball_mumble,
        PT_FIRE, 2, [](CasterPower by) { return Rand_div(by.level * 7 / 2) + 11; }, SMART_LEARN_FIRE}},
    {f5_spell(MON_F5_BA_COLD), "produce frost balls", USE_ATTACK, Projectile{
        "%^s casts a frost ball.", "%^s casts a frost ball at %s.", ball_mumble,
        PT_COLD, 2, [](CasterPower by) { return Rand_div(by.level * 3 / 2) + 11; }, SMART_LEARN_COLD}},
    {f5_spell(MON_F5_BA_POIS), "produce poison balls", USE_ATTACK, Projectile{
        "%^s casts a stinking cloud.", "%^s casts a stinking cloud at %s.", ball_mumble,
        PT_POIS, 2, [](CasterPower) { return damroll(12, 2); }, SMART_LEARN_POIS}},
    {f5_spell(MON_F5_BA_NETH), "produce nether balls", USE_ATTACK, Projectile{
        "%^s casts a nether ball.", "%^s casts a nether ball at %s.", ball_mumble,
        PT_NETHER, 2, [](CasterPower by) { return damroll(10, 10) + by.level + 50; }, SMART_LEARN_NETH}},
    {f5_spell(MON_F5_BA_WATE), "produce water balls", USE_ATTACK, Projectile{
        "%^s gestures fluidly.", "%^s gestures fluidly at %s.", ball_mumble,
        PT_WATER, 4, [](CasterPower by) { return Rand_div(by.level * 5 / 2) + 51; }}},
    {f4_spell(MON_F4_BA_NUKE), "produce balls of radiation", USE_ATTACK, Projectile{
        "%^s casts a ball of radiation.", "%^s casts a ball of radiation at %s.", ball_mumble,
        PT_NUKE, 2, [](CasterPower by) { return damroll(10, 6) + by.level; }, SMART_LEARN_POIS}},
    {f5_spell(MON_F5_BA_MANA), "invoke mana storms", USE_ATTACK, Projectile{
        "%^s invokes a mana storm.", "%^s invokes a mana storm upon %s.", powerful_mumble,
        PT_MANA, 4, [](CasterPower by) { return by.level * 5 + damroll(10, 10); }}},
    {f5_spell(MON_F5_BA_DARK), "invoke darkness storms", USE_ATTACK, Projectile{
        "%^s invokes a darkness storm.", "%^s invokes a darkness storm upon %s.", powerful_mumble,
        PT_DARK, 4, [](CasterPower by) { return by.level * 5 + damroll(10, 10); }, SMART_LEARN_DARK}},
    {f4_spell(MON_F4_BA_CHAO), "invoke raw Chaos", USE_ATTACK, Projectile{
        "%^s invokes raw Chaos.", "%^s invokes raw Chaos upon %s.", frightening_mumble,
        PT_CHAOS, 4, [](CasterPower by) { return by.level * 2 + damroll(10, 10); }, SMART_LEARN_CHAOS}},

    {f6_spell(MON_F6_HAND_DOOM), "invoke the Hand of Doom", USE_ATTACK, Direct::hand_of_doom},
    {f5_spell(MON_F5_DRAIN_MANA), "drain mana", USE_ANNOY, Direct::drain_mana},
    {f5_spell(MON_F5_MIND_BLAST), "cause mind blasting", USE_ANNOY, Direct::mind_blast},
    {f5_spell(MON_F5_BRAIN_SMASH), "cause brain smashing", USE_ANNOY, Direct::brain_smash},
    {f5_spell(MON_F5_CAUSE_1), "cause light wounds and cursing", USE_ATTACK | USE_ANNOY, Wounding{
        .at_player = "%^s points at you and curses.",
        .at_blind_player = "%^s mumbles.",
        .at_monster = "%^s points at %s and curses.",
        .dice = 3, .sides = 8, .curse_chance = 25, .heavy_curse_chance = 0}},
    {f5_spell(MON_F5_CAUSE_2), "cause serious wounds and cursing", USE_ATTACK | USE_ANNOY, Wounding{
        .at_player = "%^s points at you and curses horribly.",
        .at_blind_player = "%^s mumbles.",
        .at_monster = "%^s points at %s and curses horribly.",
        .dice = 8, .sides = 8, .curse_chance = 50, .heavy_curse_chance = 5}},
    {f5_spell(MON_F5_CAUSE_3), "cause critical wounds and cursing", USE_ATTACK | USE_ANNOY, Wounding{
        .at_player = "%^s points at you, incanting terribly!",
        .at_blind_player = "%^s mumbles loudly.",
        .at_monster = "%^s points at %s, incanting terribly!",
        .dice = 10, .sides = 15, .curse_chance = 65, .heavy_curse_chance = 15, .wakes_resister = false}},
    {f5_spell(MON_F5_CAUSE_4), "cause mortal wounds", USE_ATTACK, Wounding{
        .at_player = "%^s points at you, screaming the word DIE!",
        .at_blind_player = "%^s screams the word 'DIE!'",
        .at_monster = "%^s points at %s, screaming the word 'DIE!'",
        .dice = 15, .sides = 15, .curse_chance = 80, .heavy_curse_chance = 20, .cuts = true}},

    {f5_spell(MON_F5_BO_ACID), "produce acid bolts", USE_ATTACK, Projectile{
        "%^s casts a acid bolt.", "%^s casts a acid bolt at %s.", bolt_mumble,
        PT_ACID, BOLT_RADIUS, [](CasterPower by) { return damroll(7, 8) + by.level / 3; }, SMART_LEARN_ACID}},
    {f5_spell(MON_F5_BO_ELEC), "produce lightning bolts", USE_ATTACK, Projectile{
        "%^s casts a lightning bolt.", "%^s casts a lightning bolt at %s.", bolt_mumble,
        PT_ELEC, BOLT_RADIUS, [](CasterPower by) { return damroll(4, 8) + by.level / 3; }, SMART_LEARN_ELEC}},
    {f5_spell(MON_F5_BO_FIRE), "produce fire bolts", USE_ATTACK, Projectile{
        "%^s casts a fire bolt.", "%^s casts a fire bolt at %s.", bolt_mumble,
        PT_FIRE, BOLT_RADIUS, [](CasterPower by) { return damroll(9, 8) + by.level / 3; }, SMART_LEARN_FIRE}},
    {f5_spell(MON_F5_BO_COLD), "produce frost bolts", USE_ATTACK, Projectile{
        "%^s casts a frost bolt.", "%^s casts a frost bolt at %s.", bolt_mumble,
        PT_COLD, BOLT_RADIUS, [](CasterPower by) { return damroll(6, 8) + by.level / 3; }, SMART_LEARN_COLD}},
    {f5_spell(MON_F5_BO_POIS), "produce poison bolts", USE_ATTACK, Projectile{
        "%^s casts a poison bolt.", "%^s casts a poison bolt at %s.", bolt_mumble,
        PT_POIS, BOLT_RADIUS, [](CasterPower by) { return damroll(5, 8) + by.level / 3; }, SMART_LEARN_POIS}},
    {f5_spell(MON_F5_BO_NETH), "produce nether bolts", USE_ATTACK, Projectile{
        "%^s casts a nether bolt.", "%^s casts a nether bolt at %s.", bolt_mumble,
        PT_NETHER, BOLT_RADIUS, [](CasterPower by) { return damroll(5, 5) + by.level * 3 / 2 + 30; },
        SMART_LEARN_NETH}},
    {f5_spell(MON_F5_BO_WATE), "produce water bolts", USE_ATTACK, Projectile{
        "%^s casts a water bolt.", "%^s casts a water bolt at %s.", bolt_mumble,
        PT_WATER, BOLT_RADIUS, [](CasterPower by) { return damroll(10, 10) + by.level; }}},
    {f5_spell(MON_F5_BO_MANA), "produce mana bolts", USE_ATTACK, Projectile{
        "%^s casts a mana bolt.", "%^s casts a mana bolt at %s.", bolt_mumble,
        PT_MANA, BOLT_RADIUS, [](CasterPower by) { return Rand_div(by.level * 7 / 2) + 51; }}},
    {f5_spell(MON_F5_BO_PLAS), "produce plasma bolts", USE_ATTACK, Projectile{
        "%^s casts a plasma bolt.", "%^s casts a plasma bolt at %s.", bolt_mumble,
        PT_PLASMA, BOLT_RADIUS, [](CasterPower by) { return damroll(8, 7) + by.level + 10; }}},
    {f5_spell(MON_F5_BO_ICEE), "produce ice bolts", USE_ATTACK, Projectile{
        "%^s casts an ice bolt.", "%^s casts an ice bolt at %s.", bolt_mumble,
        PT_ICE, BOLT_RADIUS, [](CasterPower by) { return damroll(6, 6) + by.level; }, SMART_LEARN_COLD}},
    {f5_spell(MON_F5_MISSILE), "produce magic missiles", USE_ATTACK, Projectile{
        "%^s casts a magic missile.", "%^s casts a magic missile at %s.", bolt_mumble,
        PT_MISSILE, BOLT_RADIUS, [](CasterPower by) { return damroll(2, 6) + by.level / 3; }}},

    {f5_spell(MON_F5_SCARE), "terrify", USE_ATTACK | USE_ANNOY, Direct::scare},
    {f5_spell(MON_F5_BLIND), "blind", USE_ANNOY, Direct::blind},
    {f5_spell(MON_F5_CONF), "confuse", USE_ANNOY, Direct::confuse},
    {f5_spell(MON_F5_SLOW), "slow", USE_ANNOY, Direct::slow},
    {f5_spell(MON_F5_HOLD), "paralyze", USE_ANNOY, Direct::hold},

    {f6_spell(MON_F6_HASTE), "haste-self", USE_HASTE, Direct::haste},
    {f6_spell(MON_F6_HEAL), "heal-self", USE_HEAL, Direct::heal},
    {f6_spell(MON_F6_S_DAWN), "summon the Legion of the Dawn", USE_NONE, Summons{
        "%^s magically summons the Legion of the Dawn!", many_appear, 10, SUMMON_DAWN, SUMMON_DAWN, 1}},
    {f6_spell(MON_F6_BLINK), "blink-self", USE_ESCAPE | USE_TACTIC, Direct::blink},
    {f6_spell(MON_F6_TPORT), "teleport-self", USE_ESCAPE, Direct::teleport},
    {f6_spell(MON_F6_S_HELLBLADES), "summon Hellblades", USE_NONE, Summons{
        "%^s magically summons Stormbringer's brothers!", many_appear, 10, SUMMON_HELLBLADES}},
    {f6_spell(MON_F6_S_ANIMALS), "summon animals", USE_NONE, Summons{
        "%^s magically summons animals!", several_appear, 5, SUMMON_ANIMAL}},
    {f6_spell(MON_F6_TELE_TO), "teleport to", USE_ANNOY, Direct::teleport_to},
    {f6_spell(MON_F6_TELE_AWAY), "teleport away", USE_ESCAPE, Direct::teleport_away},
    {f6_spell(MON_F6_TELE_LEVEL), "teleport level", USE_ESCAPE, Direct::teleport_level},
    {f6_spell(MON_F6_S_ELEMENTAL), "summon elementals", USE_NONE, Summons{
        "%^s magically summons elementals!", several_appear, 5, SUMMON_ELEMENTAL}},
    {f6_spell(MON_F6_DARKNESS), "create darkness", USE_ANNOY, Direct::darkness},
    {f6_spell(MON_F6_TRAPS), "create traps", USE_ANNOY, Direct::traps},
    {f6_spell(MON_F6_FORGET), "cause amnesia", USE_ANNOY, Direct::forget},

    {f6_spell(MON_F6_S_SCUMDOG), "summon one of the Scumdogs of the Universe", USE_NONE, Summons{
        "%^s summons one of the Scumdogs of the Universe!", "You hear the sounds of heavy metal.",
        1, SUMMON_SCUMDOG}},
    {f6_spell(MON_F6_S_MONSTER), "summon a monster", USE_SUMMON, Summons{
        "%^s magically summons help!", one_appears, 1, SUMMON_MONSTER, SUMMON_NO_UNIQUE}},
    {f6_spell(MON_F6_S_MONSTERS), "summon monsters", USE_SUMMON, Summons{
        "%^s magically summons monsters!", many_appear, 8, SUMMON_MONSTER, SUMMON_NO_UNIQUE}},
    {f6_spell(MON_F6_S_KIN), "summon aid", USE_SUMMON, Summons{
        "%^s magically summons %s %s.", many_appear, 6, SUMMON_KIN}},
    {f6_spell(MON_F6_S_ANIMAL), "summon an animal", USE_SUMMON, Summons{
        "%^s magically summons an animal.", one_appears, 1, SUMMON_ANIMAL}},
    {f6_spell(MON_F6_S_SPIDER), "summon spiders", USE_SUMMON, Summons{
        "%^s magically summons spiders.", many_appear, 6, SUMMON_SPIDER}},
    {f6_spell(MON_F6_S_HOUND), "summon hounds", USE_SUMMON, Summons{
        "%^s magically summons hounds.", many_appear, 6, SUMMON_HOUND}},
    {f6_spell(MON_F6_S_HYDRA), "summon hydras", USE_SUMMON, Summons{
        "%^s magically summons hydras.", many_appear, 6, SUMMON_HYDRA}},
    {f6_spell(MON_F6_S_ANGEL), "summon an angel", USE_SUMMON, Summons{
        "%^s magically summons an angel!", one_appears, 1, SUMMON_ANGEL}},
    {f6_spell(MON_F6_S_DEMON), "summon a demon", USE_SUMMON, Summons{
        "%^s magically summons a demon!", one_appears, 1, SUMMON_DEMON}},
    {f6_spell(MON_F6_S_UNDEAD), "summon an undead", USE_SUMMON, Summons{
        "%^s magically summons an undead adversary!", one_appears, 1, SUMMON_UNDEAD}},
    {f6_spell(MON_F6_S_DRAGON), "summon a dragon", USE_SUMMON, Summons{
        "%^s magically summons a dragon!", one_appears, 1, SUMMON_DRAGON}},
    {f6_spell(MON_F6_S_HI_UNDEAD), "summon Greater Undead", USE_SUMMON, Summons{
        "%^s magically summons greater undead!", "You hear many creepy things appear nearby.",
        8, SUMMON_HI_UNDEAD, SUMMON_HI_UNDEAD_NO_UNIQUE}},
    {f6_spell(MON_F6_S_HI_DRAGON), "summon Ancient Dragons", USE_SUMMON, Summons{
        "%^s magically summons ancient dragons!", powerful_appear,
        8, SUMMON_HI_DRAGON, SUMMON_HI_DRAGON_NO_UNIQUE}},
    {f6_spell(MON_F6_S_CYBER), "summon Cyberdemons", USE_SUMMON, Summons{
        "%^s magically summons Cyberdemons!", "", 1, SUMMON_CYBER}},
    {f6_spell(MON_F6_S_WRAITH), "summon a wraith", USE_SUMMON, Summons{
        "%^s magically summons wraiths!", many_appear, 8, SUMMON_WRAITH}},
    {f6_spell(MON_F6_S_UNIQUE), "summon Unique Monsters", USE_SUMMON, Summons{
        "%^s magically summons special opponents!", powerful_appear, 8, SUMMON_UNIQUE, SUMMON_HI_UNDEAD_NO_UNIQUE}},
};
// clang-format on

constexpr int SPELL_COUNT = MSPELL_END - MSPELL_F4_BASE;
// Stops the build when the table has an entry too few or too many. The f4, f5 and f6 words have 32
// entries each, 96 in all. The count does not prove that each number occurs once: a spell entered
// twice in place of another would pass, fill its own slot twice and leave the other's slot null.
// So give every entry a flag of its own, and compare the flags after copying an entry.
static_assert(std::size(spells) == SPELL_COUNT);

// Lets `monster_spell` reach a record in one step, although the table mixes the words:
// `MON_F4_BA_NUKE` stands among the f5 balls, and `MON_F6_HAND_DOOM` comes before the f5 curses.
// Entries can thus be moved about freely without any change here. The pointers stay valid because
// the table lives as long as the program.
constexpr auto spells_by_number = [] {
    std::array<const MonsterSpell*, SPELL_COUNT> index{};
    // The number `MSPELL_F4_BASE` lands in slot 0 and the last number before `MSPELL_END` in slot
    // 95. A number outside that range would index past the array, which a constant expression may
    // not do, so it fails to compile.
    for (const MonsterSpell& spell : spells) index[spell.number - MSPELL_F4_BASE] = &spell;
    return index;
}();

}  // namespace

// Tries every possible number once, so the list is in ascending order and free of duplicates,
// whatever the order of the table. An empty set gives an empty list; `make_attack_spell` rules
// that out beforehand, so that there is at least one spell to draw from.
std::vector<int> SpellSet::numbers() const {
    std::vector<int> list;
    // The range must not include 0, for `choose_attack_spell` returns 0 to say that it picked no
    // spell.
    for (int spell = MSPELL_F4_BASE; spell < MSPELL_END; ++spell) {
        if (has(spell)) list.push_back(spell);
    }
    return list;
}

// Gives a view of the table, not a copy, so callers may keep the span or references into it for as
// long as they like. The records come in table order, by kind of spell; a position in the span is
// not a spell number, and `monster_spell` is the way to get from a number to its record.
std::span<const MonsterSpell> monster_spells() {
    return spells;
}

// `number` must lie from `MSPELL_F4_BASE` up to, but not including, `MSPELL_END`, as those from
// `SpellSet::numbers` do. It is not checked here, so a caller that holds the result of
// `choose_attack_spell` has to rule out 0 first, as `make_attack_spell` does.
const MonsterSpell& monster_spell(int number) {
    // The same subtraction as in the building of the index: `MSPELL_F4_BASE + 40` reads slot 40.
    // The two have to change together.
    return *spells_by_number[number - MSPELL_F4_BASE];
}

}  // namespace tolvern
