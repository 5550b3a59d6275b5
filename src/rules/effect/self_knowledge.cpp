/*
 * Tells the player what is true of the character by gathering sentences into one list and showing
 * it on a screen. The sentences come from constant tables, where a row pairs a text with the
 * condition under which it holds: a race and level, a mutation, a field of the player or an object
 * flag. The add functions each walk their tables and append the rows that apply, so the order of
 * rows, and of the calls in self_knowledge, is the order of reading. The elements are the
 * exception: their wording is chosen from up to three fields. The list has an upper limit, applied
 * once at the end.
 */
#include "rules/effect/self_knowledge.hpp"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/object_flags.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/viewport.hpp"
#include "rules/display/attribute_pages.hpp"
#include "rules/object/flags.hpp"

namespace tolvern {
namespace {

using Lines = std::vector<std::string>;

// The racial power. Its sentence may hold one figure, which grows with the character's level.
struct RacialLine {
    // Compared with the player's race. A race without a row simply adds no sentence.
    int race = 0;
    // The first level at which the sentence appears: with 15, a character of level 14 sees nothing
    // and one of level 15 does.
    int min_level = 1;
    // Used as a format string, so a row with %d must also set per_level, or the figure comes out
    // as 0.
    std::string_view text{};
    // The figure is per_level times the character's level, plus base. Rows whose text has no %d
    // leave both at 0.
    int per_level = 0;
    int base = 0;
};

// Rows are filled by position: race, least level, text, gain per level, base. The gnome's row,
// with 1 and 1, gives a range of 21 at level 20; the draconian's, with 3 and no base, gives 90
// damage at level 30. The golem's duration is plain text and no figure is worked out for it.
constexpr RacialLine racial_lines[] = {
    {RACE_HUMAN, 15, "You can prepare to fight."},
    {RACE_ELDREN, 10, "You have an understanding of your abilities."},
    {RACE_OAGER_UV, 15, "You can detect enchanted items."},
    {RACE_GNOME, 5, "You can teleport, range %d.", 1, 1},
    {RACE_DWARF, 5, "You can find traps, doors and stairs."},
    {RACE_NHADRAGH, 1, "You can detect monsters."},
    {RACE_HALF_TROLL, 10, "You can go berserk."},
    {RACE_GAMBOLT, 20, "You can be charming."},
    {RACE_BARBARIAN, 8, "You can go berserk."},
    {RACE_HALF_GIANT, 20, "You can break stone walls."},
    {RACE_SIDHI, 25, "You can probe monsters."},
    {RACE_KLACKON, 9, "You can spit acid, dam. %d.", 2},
    {RACE_KOBOLD, 12, "You can throw a dart of poison, dam. %d.", 2},
    {RACE_DRACONIAN, 1, "You can breathe, dam. %d.", 3},
    {RACE_MINDFLAYER, 15, "You can mind blast your enemies, dam %d.", 2},
    {RACE_GOLEM, 20, "You can turn your skin to stone, dur d20+30."},
    {RACE_VAMPIRE, 2, "You can summon bats."},
    {RACE_HALFLING, 2, "You can be somewhere else."},
    {RACE_YEEK, 1, "You can flee in terror."},
    {RACE_MELNIBONEAN, 30, "You can summon demons."},
    {RACE_VADHAGH, 30, "You can travel the planes of the Earth."},
};

// Unlike a racial text, this one is copied as it stands and never goes through format. That is why
// it may hold a bare percent sign, as in "+10% hit points".
struct MutationLine {
    Mutation mutation;
    std::string_view text;
};

// The rows stand in the order in which they are shown, whatever the order in which the mutations
// were gained. Formulas such as "lvl*3" are fixed words: the player reads the formula itself, not
// the damage at the present level. A change to what a mutation does therefore has to be carried
// into its sentence by hand.
constexpr MutationLine mutation_lines[] = {
    {MUTA1_SPIT_ACID, "You can spit acid (dam lvl*2)."},
    {MUTA1_FIRE_BREATH, "You can breathe fire (dam lvl*3)."},
    {MUTA1_HYPNOTIC_GAZE, "Your gaze is hypnotic."},
    {MUTA1_APPORTATION, "You can teleport objects."},
    {MUTA1_TELEPORT, "You can teleport at will."},
    {MUTA1_MIND_BLAST, "You can Mind Blast your enemies."},
    {MUTA1_EMIT_RADIATION, "You can emit hard radiation at will (dam lvl*3)."},
    {MUTA1_EAT_FUNGUS, "You are covered in edible mushrooms."},
    {MUTA1_SUMMON_MONSTERS, "You can summon monsters to aid you."},
    {MUTA1_SUMMON_ELEMENTALS, "You can summon elementals to your aid."},
    {MUTA1_BREATH_COLD, "You can breathe cold (dam lvl*3)."},
    {MUTA1_NETHER_BALL, "You can cast a nether ball (dam lvl*8)."},
    {MUTA1_SHRIEK, "You can emit a horrible shriek (dam lvl*3)."},
    {MUTA1_ILLUMINATE, "You can emit bright light."},
    {MUTA1_DETECT_CURSES, "You can feel the danger of evil magic."},
    {MUTA1_BERSERK, "You can drive yourself into a berserk frenzy."},
    {MUTA1_CALL_ICE_STORMS, "You can call down ice storms."},
    {MUTA1_MIDAS_TOUCH, "You can turn ordinary items to gold."},
    {MUTA1_SUMMON_ANTS, "You can summon ants."},
    {MUTA1_RESIST_ELEMENTS, "You can harden yourself to the ravages of the elements."},
    {MUTA1_EARTHQUAKE, "You can bring down the dungeon around your ears."},
    {MUTA1_DAZZLE, "You can emit confusing, blinding radiation."},
    {MUTA1_WORD_OF_RECALL, "You can travel between town and the depths."},
    {MUTA1_BANISH_EVIL, "You can send evil creatures directly to Hell."},
    {MUTA1_ROAR, "You can roar like a mighty lion. (fear)"},
    {MUTA1_MAGIC_MISSILE, "You can cast magic bolts (dam ((3 + lvl - 1)/3)d4)."},
    {MUTA1_SHARD_BOLT, "You can cast shards (dam ((3 + lvl)/5)d5)."},
    {MUTA1_INERTIA_BALL, "You can create inertial fields (dam lvl*3)."},
    {MUTA1_WATER_BREATH, "You can exhale water (dam lvl*3)."},
    {MUTA1_RAPID_SHARDS, "You can cast shards rapidly (dam ((3 + lvl)/5)d5)."},
    {MUTA1_LIGHTNING, "You can fire lightning bolts (dam lvl*3)."},
    {MUTA1_GRAVITY_BEAM, "You can shoot a beam of gravity."},

    {MUTA2_BERSERK_RAGE, "You are subject to berserker fits."},
    {MUTA2_COWARDICE, "You are subject to cowardice."},
    {MUTA2_RANDOM_TELEPORT, "You are teleporting randomly."},
    {MUTA2_ALCOHOL, "Your body produces alcohol."},
    {MUTA2_HALLUCINATION, "You have a hallucinatory insanity."},
    {MUTA2_FLATULENCE, "You are subject to uncontrollable flatulence."},
    {MUTA2_MAGICAL_ENERGY, "You are producing magical energy uncontrollably."},
    {MUTA2_ATTRACT_ANIMALS, "You attract animals."},
    {MUTA2_ATTRACT_DEMONS, "You attract demons."},
    {MUTA2_ATTRACT_DRAGONS, "You attract dragons."},
    {MUTA2_DELICATE_FLESH, "Your flesh is very delicate."},
    {MUTA2_STRANGE_MUSK, "You give off a strange musk."},
    {MUTA2_FORGETFUL, "You are forgetful."},
    {MUTA2_BORE, "You are an enormous bore."},
    {MUTA2_GREEN_RADIATION, "You sometimes give off a green radiation."},
    {MUTA2_ATTRACT_UNDEAD, "You attract the undead."},
    {MUTA2_SHROUDED_IN_EVIL, "You are shrouded in evil."},
    {MUTA2_FEED_ON_LIGHT, "You sometimes feed off of the light around you."},
    {MUTA2_RAW_CHAOS, "You occasionally are surrounded with raw chaos."},
    {MUTA2_UNSTABLE_FORM, "Your form has become unstable."},
    {MUTA2_CHAOTIC_HEALTH, "Your health is subject to chaotic forces."},
    {MUTA2_WASTING_DISEASE, "You have a horrible wasting disease."},
    {MUTA2_EXPANDING_MIND, "Your mind randomly expands and contracts."},
    {MUTA2_UPSET_STOMACH, "You have a seriously upset stomach."},
    {MUTA2_FLASHES_OF_INSIGHT, "You have flashes of insight."},
    {MUTA2_ANOTHER_PLANE, "You occasionally slip into another plane."},
    {MUTA2_ANTENNAE, "Your sensitive antennae detect monsters."},
    {MUTA2_RESILIENCE, "You occasionally feel resilient."},
    {MUTA2_MAGICAL_HEALING, "Your blood sometimes rushes to your muscles."},
    {MUTA2_PAINFUL_CLARITY, "Your blood sometimes rushes to your head."},
    {MUTA2_CONTAGIOUS_YAWN, "You sometimes slow monsters."},
    {MUTA2_POLYMORPHIC_ENERGIES, "You sometimes polymorph monsters."},

    {MUTA3_SUPERHUMAN_STRENGTH, "You are superhumanly strong (+4 STR)."},
    {MUTA3_PUNY, "You are puny (-4 STR)."},
    {MUTA3_EFFICIENT_BRAIN, "Your brain is a living computer (+4 INT/WIS)."},
    {MUTA3_MORONIC, "You are moronic (-4 INT/WIS)."},
    {MUTA3_EXTRA_HEART, "You have an extra heart (+4 CON, +2 Speed)."},
    {MUTA3_FAT, "You are extremely fat (+2 CON, -2 Speed)."},
    {MUTA3_THIN, "You are extremely thin (-2 CON, +2 Speed)."},
    {MUTA3_ROTTING_FLESH, "Your flesh is rotting (-2 CON, -1 CHR)."},
    {MUTA3_METAL_BONES, "You have metal bones (+10% hit points)."},
    {MUTA3_FEATURELESS_FACE, "Your face is featureless (-1 CHR)."},
    {MUTA3_ILLUSION, "Your appearance is masked with illusion."},
    {MUTA3_EXTRA_EYES, "You have extra eyes (x2 Perc +20 Search -2 Chr)."},
    {MUTA3_BLEND_IN, "You blend into the background (+3 Stealth)."},
    {MUTA3_STRANGE_NOISE, "You make a lot of strange noise (-3 stealth)."},
    {MUTA3_INFRAVISION, "You have remarkable infravision (+3)."},
    {MUTA3_GLOWING_EYES, "You have glowing eyes (see invisible)."},
    {MUTA3_RUNES, "Your body is covered in runes (+20% mana)."},
    {MUTA3_ELECTRICITY, "Electricity is running through your veins."},
    {MUTA3_FLAMES, "Your body is enveloped in flames."},
    {MUTA3_SPINES, "Your body is covered with sharp spines."},
    {MUTA3_LEATHERY_SKIN, "Your skin is leathery (-1 DEX, +8 AC)."},
    {MUTA3_SCALES, "Your skin is covered in scales (+12 AC)."},
    {MUTA3_ARMOR_PLATES, "You have a covering of armor plates (-2 DEX, +30 AC)."},
    {MUTA3_FUR, "You are covered in fur (resist cold)."},
    {MUTA3_EYE_STALKS, "Your eyes are on stalks (+10 +lvl/5 to hit)."},
    {MUTA3_EXTRA_EYELID, "You have an extra eyelid (resist blind)."},
    {MUTA3_LIMBER, "Your body is very limber (+3 DEX)."},
    {MUTA3_ACHING_JOINTS, "Your joints ache constantly (-3 DEX)."},
    {MUTA3_LAZY, "You react slowly (-3 speed, -10 AC)."},
    {MUTA3_GLOWING_BODY, "Your body is glowing brightly."},

    {MUTA4_SCORPION_TAIL, "You have a scorpion tail."},
    {MUTA4_HORNS, "You have horns."},
    {MUTA4_BEAK, "You have a beak."},
    {MUTA4_TUSKS, "You have sharp tusks."},
    {MUTA4_CLAWS, "You have wicked claws."},
    {MUTA4_TENTACLES, "You have groping tentacles."},
    {MUTA4_HUGE_ARMS, "You have huge arms (increase throwing damage)."},
    {MUTA4_SPURS, "You have deadly spurs."},
    {MUTA4_ANTLERS, "You have antlers."},
    {MUTA4_HOOVES, "You have hooves."},
    {MUTA4_IRON_HOOVES, "You have hooves of iron."},
    {MUTA4_VAMPIRIC_FANGS, "You have vampiric fangs."},
    {MUTA4_VENOMOUS_TONGUE, "You have a long, venomous tongue."},
    {MUTA4_STICKY_MUCOUS, "You exude a sticky mucous."},
    {MUTA4_PALM_MOUTHS, "You have round mouths in the palms of your hands."},
    {MUTA4_WINGS, "You have a pair of wings."},
    {MUTA4_TRUNK, "You have an elephant-like trunk."},
    {MUTA4_ICE_TALONS, "Your hands sport large talons of ice."},
    {MUTA4_ACIDIC_BLOOD, "Your blood is highly acidic."},
    {MUTA4_THIN_BLOOD, "Your thin blood clots slowly."},
    {MUTA4_DISTORT_SPACE, "You distort space."},
    {MUTA4_EAT_ROCK, "You can eat rock."},
    {MUTA4_THICK_SKULL, "Your skull is unusually thick and hard."},
    {MUTA4_NUMBNESS, "You feel a strange numbness (no pseudo-ID)."},
    {MUTA4_WEEP_BLOOD, "You constantly weep blood. (scary, -15 Search)"},
    {MUTA4_ALBINO, "You are an albino. (-5 Con, +15% spell-casting)"},
    {MUTA4_RAZORS, "Deadly razors stick out of your body."},
    {MUTA4_TWISTED, "Your body is twisted into an unnatural shape."},
    {MUTA4_GILLS, "You have gills. (resist water, -1 Chr)"},
    {MUTA4_WARTS, "You have many ugly warts (-3 Chr)."},
    {MUTA4_VULNERABLE_ELEMENTS, "You are vulnerable to elemental damage."},
    {MUTA4_HUGE_EYEBROWS, "You have huge eyebrows."},
};

// A yes-or-no question about the player and the sentence to show when the answer is yes. The
// question is a plain function pointer, so that rows can be built at compile time.
struct Trait {
    // Each row has to supply this, since the code that walks the rows calls it without testing for
    // null.
    bool (*holds)() = nullptr;
    std::string_view text{};
};

// Turns a pointer to a member of player_type into a function of its own with no arguments, which
// is the shape that Trait::holds needs. Only the choice of field is fixed at compile time; p_ptr
// is read afresh at each call, so the constant tables still answer for the player as he is now.
template <auto field>
bool is_set() {
    // The comparison with 0 lets one template serve both flags and counters: a flag that is true
    // and a counter with 12 turns left both answer yes.
    return p_ptr->*field != 0;
}

// Afflictions, timed effects and lasting abilities share this table because a nonzero field is the
// whole test for each. The sentence therefore never tells how many turns an effect has left. Rows
// do not exclude one another, so a player who is both blessed and heroic gets both sentences.
constexpr Trait states[] = {
    {is_set<&player_type::astral>, "You are currently an astral being."},
    {is_set<&player_type::blind>, "You cannot see."},
    {is_set<&player_type::confused>, "You are confused."},
    {is_set<&player_type::afraid>, "You are terrified."},
    {is_set<&player_type::cut>, "You are bleeding."},
    {is_set<&player_type::stun>, "You are stunned."},
    {is_set<&player_type::poisoned>, "You are poisoned."},
    {is_set<&player_type::image>, "You are hallucinating."},
    {is_set<&player_type::aggravate>, "You aggravate monsters."},
    {is_set<&player_type::teleport>, "Your position is very uncertain."},
    {is_set<&player_type::blessed>, "You feel righteous."},
    {is_set<&player_type::hero>, "You feel heroic."},
    {is_set<&player_type::shero>, "You are in a battle rage."},
    {is_set<&player_type::protevil>, "You are protected from evil."},
    {is_set<&player_type::shield>, "You are protected by a mystic shield."},
    {is_set<&player_type::invuln>, "You are temporarily resilient."},
    {is_set<&player_type::wraith_form>, "You are temporarily incorporeal."},
    {is_set<&player_type::confusing>, "Your hands are glowing dull red."},
    {is_set<&player_type::searching>, "You are looking around very carefully."},
    {is_set<&player_type::new_spells>, "You can learn some spells/prayers."},
    {is_set<&player_type::word_recall>, "You will soon be recalled."},
    {is_set<&player_type::see_infra>, "Your eyes are sensitive to infrared light."},
    {is_set<&player_type::see_inv>, "You can see invisible creatures."},
    {is_set<&player_type::ffall>, "You can fly."},
    {is_set<&player_type::free_act>, "You have free action."},
    {is_set<&player_type::regenerate>, "You regenerate quickly."},
    {is_set<&player_type::slow_digest>, "Your appetite is small."},
    {is_set<&player_type::telepathy>, "You have ESP."},
    {is_set<&player_type::hold_life>, "You have a firm hold on your life force."},
    {is_set<&player_type::reflect>, "You reflect arrows and bolts."},
    {is_set<&player_type::sh_fire>, "You are surrounded with a fiery aura."},
    {is_set<&player_type::sh_elec>, "You are surrounded with electricity."},
    {is_set<&player_type::sh_spine>, "You are covered with sharp spines."},
    {is_set<&player_type::devices>, "You understand magical devices."},
    {is_set<&player_type::anti_magic>, "You are surrounded by an anti-magic shell."},
    {is_set<&player_type::anti_tele>, "You cannot teleport."},
    {is_set<&player_type::lite>, "You are carrying a permanent light."},
};

// These resistances are either there or not, so a Trait is enough. Acid, lightning, fire, cold and
// poison come in degrees and are handled by add_elements instead. The table is separate from the
// states so that its sentences can follow those of the elements.
constexpr Trait high_resistances[] = {
    {is_set<&player_type::resist_lite>, "You are resistant to bright light."},
    {is_set<&player_type::resist_dark>, "You are resistant to darkness."},
    {is_set<&player_type::resist_conf>, "You are resistant to confusion."},
    {is_set<&player_type::resist_sound>, "You are resistant to sonic attacks."},
    {is_set<&player_type::resist_disen>, "You are resistant to disenchantment."},
    {is_set<&player_type::resist_chaos>, "You are resistant to chaos."},
    {is_set<&player_type::resist_shard>, "You are resistant to blasts of shards."},
    {is_set<&player_type::resist_nexus>, "You are resistant to nexus attacks."},
    {is_set<&player_type::resist_neth>, "You are resistant to nether forces."},
    {is_set<&player_type::resist_fear>, "You are completely fearless."},
    {is_set<&player_type::resist_blind>, "Your eyes are resistant to blindness."},
};

// The three places where protection from one element may be recorded. They are pointers to
// members, to be applied to p_ptr, and add_elements weighs them together to pick a single
// sentence.
struct Element {
    std::string_view name{};
    // Null when there is no immunity to the element. It is the only one of the three pointers that
    // may be left null.
    PlayerAbility immune = nullptr;
    // Read without a null test, as is oppose, so a new row must set both.
    PlayerAbility resist = nullptr;
    // A number rather than a flag: any value but 0 means that the temporary resistance is running.
    PlayerNumber oppose = nullptr;
};

// Poison has no field for immunity, hence the nullptr. The best that can be said of it is that the
// player resists it exceptionally well.
constexpr Element elements[] = {
    {"acid", &player_type::immune_acid, &player_type::resist_acid, &player_type::oppose_acid},
    {"lightning", &player_type::immune_elec, &player_type::resist_elec, &player_type::oppose_elec},
    {"fire", &player_type::immune_fire, &player_type::resist_fire, &player_type::oppose_fire},
    {"cold", &player_type::immune_cold, &player_type::resist_cold, &player_type::oppose_cold},
    {"poison", nullptr, &player_type::resist_pois, &player_type::oppose_pois},
};

// This table also defines what "all" means in add_sustains: a row added here becomes one more
// condition for the single summary sentence.
constexpr Trait sustains[] = {
    {is_set<&player_type::sustain_str>, "Your strength is sustained."},
    {is_set<&player_type::sustain_int>, "Your intelligence is sustained."},
    {is_set<&player_type::sustain_wis>, "Your wisdom is sustained."},
    {is_set<&player_type::sustain_con>, "Your constitution is sustained."},
    {is_set<&player_type::sustain_dex>, "Your dexterity is sustained."},
    {is_set<&player_type::sustain_chr>, "Your charisma is sustained."},
};

// A sentence that is shown when the flags of the worn equipment, taken together, include the given
// one.
struct Power {
    // The flags are spread over several words, so a row has to name the word as well as the bit.
    // OBJ_F1_ constants belong in flags1 and OBJ_F3_ constants in flags3; a bit put in the wrong
    // word would test for some other flag.
    ObjectFlags flag{};
    std::string_view text{};
};

// Used only when the equipment does not affect all the stats at once. The sentences say "affected"
// because only the flag is looked at: neither the size nor the sign of the change is read.
constexpr Power stat_powers[] = {
    {{.flags1 = OBJ_F1_STR}, "Your strength is affected by your equipment."},
    {{.flags1 = OBJ_F1_INT}, "Your intelligence is affected by your equipment."},
    {{.flags1 = OBJ_F1_WIS}, "Your wisdom is affected by your equipment."},
    {{.flags1 = OBJ_F1_DEX}, "Your dexterity is affected by your equipment."},
    {{.flags1 = OBJ_F1_CON}, "Your constitution is affected by your equipment."},
    {{.flags1 = OBJ_F1_CHR}, "Your charisma is affected by your equipment."},
};

// No summary sentence exists for these, so each row is tested by itself, whatever was said about
// the stats.
constexpr Power skill_powers[] = {
    {{.flags1 = OBJ_F1_STEALTH}, "Your stealth is affected by your equipment."},
    {{.flags1 = OBJ_F1_SEARCH}, "Your searching ability is affected by your equipment."},
    {{.flags1 = OBJ_F1_INFRA}, "Your infravision is affected by your equipment."},
    {{.flags1 = OBJ_F1_TUNNEL}, "Your digging ability is affected by your equipment."},
    {{.flags1 = OBJ_F1_SPEED}, "Your speed is affected by your equipment."},
    {{.flags1 = OBJ_F1_BLOWS}, "Your attack speed is affected by your equipment."},
};

// Rows are independent, and one flag may stand in several of them. OBJ_F1_CHAOTIC has two, so it
// yields both the sentence about the Arms of Chaos and, further down, the one about creatures of
// chaos. Likewise, equipment with both OBJ_F1_SLAY_DRAGON and OBJ_F1_KILL_DRAGON gets a sentence
// for each. The blessing is the one row that looks in flags3.
constexpr Power weapon_powers[] = {
    {{.flags3 = OBJ_F3_BLESSED}, "Your weapon has been blessed by the gods."},
    {{.flags1 = OBJ_F1_CHAOTIC}, "Your weapon is marked with the Arms of Chaos."},
    {{.flags1 = OBJ_F1_IMPACT}, "The impact of your weapon can cause earthquakes."},
    {{.flags1 = OBJ_F1_VORPAL}, "Your weapon is very sharp."},
    {{.flags1 = OBJ_F1_VAMPIRIC}, "Your weapon drains life from your foes."},
    {{.flags1 = OBJ_F1_BRAND_ACID}, "Your weapon melts your foes."},
    {{.flags1 = OBJ_F1_BRAND_ELEC}, "Your weapon shocks your foes."},
    {{.flags1 = OBJ_F1_BRAND_FIRE}, "Your weapon burns your foes."},
    {{.flags1 = OBJ_F1_BRAND_COLD}, "Your weapon freezes your foes."},
    {{.flags1 = OBJ_F1_BRAND_POIS}, "Your weapon poisons your foes."},
    {{.flags1 = OBJ_F1_SLAY_HUMANOID}, "Your weapon strikes at humanoids with extra force."},
    {{.flags1 = OBJ_F1_SLAY_ELEMENTAL}, "Your weapon strikes at elementals with extra force."},
    {{.flags1 = OBJ_F1_SLAY_ANIMAL}, "Your weapon strikes at animals with extra force."},
    {{.flags1 = OBJ_F1_SLAY_EVIL}, "Your weapon strikes at evil with extra force."},
    {{.flags1 = OBJ_F1_SLAY_UNDEAD}, "Your weapon strikes at undead with holy wrath."},
    {{.flags1 = OBJ_F1_SLAY_DEMON}, "Your weapon strikes at demons with holy wrath."},
    {{.flags1 = OBJ_F1_SLAY_ORC}, "Your weapon is especially deadly against orcs."},
    {{.flags1 = OBJ_F1_SLAY_TROLL}, "Your weapon is especially deadly against trolls."},
    {{.flags1 = OBJ_F1_SLAY_GIANT}, "Your weapon is especially deadly against giants."},
    {{.flags1 = OBJ_F1_SLAY_DRAGON}, "Your weapon is especially deadly against dragons."},
    {{.flags1 = OBJ_F1_CHAOTIC}, "Your weapon is especially deadly against creatures of chaos."},
    {{.flags1 = OBJ_F1_KILL_DRAGON}, "Your weapon is a great bane of dragons."},
};

// The search goes on after a match, so a race could be given a second power by adding another row
// with its own least level.
void add_racial_power(Lines& lines) {
    for (const RacialLine& line : racial_lines) {
        // Both conditions must be met: the right race, and a level no lower than the row asks for.
        if (line.race != p_ptr->prace || p_ptr->lev < line.min_level) continue;
        // The figure is worked out and passed for every matching row, even if the text has no
        // place for it. A klackon of level 20 gets 2 * 20 + 0, and reads "You can spit acid, dam.
        // 40."
        lines.push_back(format(line.text, line.per_level * p_ptr->lev + line.base));
    }
}

// Goes through the table and asks about each mutation in turn, instead of going through those the
// player has. A mutation that has no row is therefore passed over in silence.
void add_mutations(Lines& lines) {
    for (const MutationLine& line : mutation_lines) {
        if (has_mutation(line.mutation)) lines.emplace_back(line.text);
    }
}

// Shared by the states, the high resistances and the sustains. Taking a span lets tables of
// different lengths use the same loop. When nothing holds, the list is left as it was.
void add_traits(Lines& lines, std::span<const Trait> traits) {
    for (const Trait& trait : traits) {
        if (trait.holds()) lines.emplace_back(trait.text);
    }
}

// Adds at most one sentence for each element, for the strongest degree that applies. The branches
// must stay in falling order of strength, or a weaker sentence would hide a stronger one.
void add_elements(Lines& lines) {
    for (const Element& element : elements) {
        // The dot binds more tightly than ->*, so this takes the member pointer from the row first
        // and then reads that field of the player.
        const bool lasting = p_ptr->*element.resist;
        const bool timed = p_ptr->*element.oppose != 0;
        // The null test has to come first. For poison the && stops there; applying the null member
        // pointer to the player would be undefined behaviour.
        if (element.immune && p_ptr->*element.immune) {
            // Immunity makes the other two sources irrelevant here: a player immune to fire who
            // also has a temporary resistance to it reads only this sentence.
            lines.push_back(format("You are completely immune to %s.", element.name));
        } else if (lasting && timed) {
            // Needs one source of each kind, lasting and temporary. When the temporary one ends,
            // the same player drops to the plain sentence below.
            lines.push_back(format("You resist %s exceptionally well.", element.name));
        } else if (lasting || timed) {
            // Exactly one of the two sources is present. The sentence does not say which, so a
            // resistance about to run out reads the same as a lasting one.
            lines.push_back(format("You are resistant to %s.", element.name));
        }
    }
}

// Puts one sentence in place of six when nothing is missing. With five of the six sustained the
// player gets five separate sentences, and with none, no sentence.
void add_sustains(Lines& lines) {
    if (std::ranges::all_of(sustains, [](const Trait& sustain) { return sustain.holds(); })) {
        lines.emplace_back("All of your attributes are sustained.");
    } else {
        add_traits(lines, sustains);
    }
}

// The flags come in already combined, so this cannot tell which item a power comes from. The
// caller decides whether a table applies at all, as it does for the weapon's.
void add_powers(Lines& lines, std::span<const Power> powers, ObjectFlags flags) {
    for (const Power& power : powers) {
        if (has_any(flags, power.flag)) lines.emplace_back(power.text);
    }
}

// Merges the flags of everything worn before any table is consulted. Each power is thus told once,
// however many items grant it, and the summary about stats can see the equipment as a whole.
void add_equipment(Lines& lines) {
    ObjectFlags worn;
    // The flags are joined bit by bit: a ring that affects strength and a helmet that affects
    // intelligence together set both bits. Two items with the same flag look just like one.
    for (const object_type& object : equipped_items()) worn = worn | object_flags(object);

    // All the bits are required, but they may come from different items. If even one is missing,
    // the stats are listed one by one.
    if (has_all(worn, {.flags1 = OBJ_F1_ALL_STATS})) {
        lines.emplace_back("All of your stats are affected by equipment.");
    } else {
        add_powers(lines, stat_powers, worn);
    }
    // Stands outside the choice above, because the summary sentence covers the stats alone and
    // says nothing of these skills.
    add_powers(lines, skill_powers, worn);

    // The weapon gets the credit for a slay or a brand wherever it is worn.
    if (inventory[INVEN_WIELD].k_idx != 0) add_powers(lines, weapon_powers, worn);
}

// The most sentences that are passed on to the screen.
constexpr std::size_t MAX_LINES = 128;

}  // namespace

// The order of these calls is the order on the screen. It also decides what is lost when the list
// is too long: the cut is made at the end, so the sentences about equipment go first and the
// racial power last.
void self_knowledge() {
    Lines lines;
    add_racial_power(lines);
    add_mutations(lines);
    // Called once for the states and again below for the high resistances, with the elements in
    // between, so that all the resistances are read together.
    add_traits(lines, states);
    add_elements(lines);
    add_traits(lines, high_resistances);
    add_sustains(lines);
    add_equipment(lines);

    // The test is needed because resize works both ways: without it, a list of 10 sentences would
    // be filled up with 118 empty ones.
    if (lines.size() > MAX_LINES) lines.resize(MAX_LINES);
    // Called even when the list is empty, so the display has to cope with having no lines at all.
    show_attributes("     Your Attributes:", {lines.begin(), lines.end()}, PANEL_SCREEN_COL);
}

}  // namespace tolvern
