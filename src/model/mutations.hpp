// The 128 mutations: one bit each in the four words `muta1` to `muta4` of the player record. Each word has an
// enumeration of its own, so a constant knows which word it belongs to.
#pragma once

#include "base/types.hpp"
#include "model/player.hpp"

namespace tolvern {

// Powers used at will.
enum Muta1 : u32b {
    // The enumerators are unscoped and land directly in the namespace, so the MUTA1_ prefix is
    // what keeps the words apart: MUTA1_BERSERK and MUTA2_BERSERK_RAGE are separate mutations.
    MUTA1_SPIT_ACID = 1U << 0,
    MUTA1_FIRE_BREATH = 1U << 1,
    MUTA1_HYPNOTIC_GAZE = 1U << 2,
    MUTA1_APPORTATION = 1U << 3,
    MUTA1_TELEPORT = 1U << 4,
    MUTA1_MIND_BLAST = 1U << 5,
    MUTA1_EMIT_RADIATION = 1U << 6,
    MUTA1_EAT_FUNGUS = 1U << 7,
    MUTA1_SUMMON_MONSTERS = 1U << 8,
    MUTA1_SUMMON_ELEMENTALS = 1U << 9,
    MUTA1_BREATH_COLD = 1U << 10,
    MUTA1_NETHER_BALL = 1U << 11,
    MUTA1_SHRIEK = 1U << 12,
    MUTA1_ILLUMINATE = 1U << 13,
    MUTA1_DETECT_CURSES = 1U << 14,
    MUTA1_BERSERK = 1U << 15,
    MUTA1_CALL_ICE_STORMS = 1U << 16,
    MUTA1_MIDAS_TOUCH = 1U << 17,
    MUTA1_SUMMON_ANTS = 1U << 18,
    MUTA1_RESIST_ELEMENTS = 1U << 19,
    MUTA1_EARTHQUAKE = 1U << 20,
    MUTA1_DAZZLE = 1U << 21,
    MUTA1_WORD_OF_RECALL = 1U << 22,
    MUTA1_BANISH_EVIL = 1U << 23,
    MUTA1_ROAR = 1U << 24,
    MUTA1_MAGIC_MISSILE = 1U << 25,
    MUTA1_SHARD_BOLT = 1U << 26,
    MUTA1_INERTIA_BALL = 1U << 27,
    MUTA1_WATER_BREATH = 1U << 28,
    MUTA1_RAPID_SHARDS = 1U << 29,
    MUTA1_LIGHTNING = 1U << 30,
    // The unsigned literal matters here: a signed `1 << 31` is negative and would not be accepted
    // as a value of an enumeration based on `u32b`.
    MUTA1_GRAVITY_BEAM = 1U << 31,
};

// Effects that strike at random.
enum Muta2 : u32b {
    // Has the value 1, as do MUTA1_SPIT_ACID and the first constant of the other two words. The
    // number alone does not identify a mutation; its enumeration type does.
    MUTA2_BERSERK_RAGE = 1U << 0,
    MUTA2_COWARDICE = 1U << 1,
    MUTA2_RANDOM_TELEPORT = 1U << 2,
    MUTA2_ALCOHOL = 1U << 3,
    MUTA2_HALLUCINATION = 1U << 4,
    MUTA2_FLATULENCE = 1U << 5,
    MUTA2_STRANGE_MUSK = 1U << 6,
    MUTA2_FORGETFUL = 1U << 7,
    MUTA2_BORE = 1U << 8,
    MUTA2_GREEN_RADIATION = 1U << 9,
    MUTA2_ATTRACT_UNDEAD = 1U << 10,
    MUTA2_ATTRACT_DEMONS = 1U << 11,
    MUTA2_MAGICAL_ENERGY = 1U << 12,
    MUTA2_DELICATE_FLESH = 1U << 13,
    MUTA2_SHROUDED_IN_EVIL = 1U << 14,
    MUTA2_FEED_ON_LIGHT = 1U << 15,
    MUTA2_ATTRACT_ANIMALS = 1U << 16,
    MUTA2_RAW_CHAOS = 1U << 17,
    MUTA2_UNSTABLE_FORM = 1U << 18,
    MUTA2_CHAOTIC_HEALTH = 1U << 19,
    MUTA2_WASTING_DISEASE = 1U << 20,
    MUTA2_ATTRACT_DRAGONS = 1U << 21,
    MUTA2_EXPANDING_MIND = 1U << 22,
    MUTA2_UPSET_STOMACH = 1U << 23,
    MUTA2_FLASHES_OF_INSIGHT = 1U << 24,
    MUTA2_ANOTHER_PLANE = 1U << 25,
    MUTA2_ANTENNAE = 1U << 26,
    MUTA2_RESILIENCE = 1U << 27,
    MUTA2_MAGICAL_HEALING = 1U << 28,
    MUTA2_PAINFUL_CLARITY = 1U << 29,
    MUTA2_CONTAGIOUS_YAWN = 1U << 30,
    MUTA2_POLYMORPHIC_ENERGIES = 1U << 31,
};

// Passive modifiers.
enum Muta3 : u32b {
    MUTA3_SUPERHUMAN_STRENGTH = 1U << 0,
    // `add_mutation` sets one bit and clears none, so this can stand beside SUPERHUMAN_STRENGTH. A
    // caller that wants the two to exclude each other must remove the other itself; the same goes
    // for FAT and THIN.
    MUTA3_PUNY = 1U << 1,
    MUTA3_EFFICIENT_BRAIN = 1U << 2,
    MUTA3_MORONIC = 1U << 3,
    MUTA3_EXTRA_HEART = 1U << 4,
    MUTA3_FAT = 1U << 5,
    MUTA3_THIN = 1U << 6,
    MUTA3_ROTTING_FLESH = 1U << 7,
    MUTA3_METAL_BONES = 1U << 8,
    MUTA3_FEATURELESS_FACE = 1U << 9,
    MUTA3_ILLUSION = 1U << 10,
    MUTA3_EXTRA_EYES = 1U << 11,
    MUTA3_BLEND_IN = 1U << 12,
    MUTA3_STRANGE_NOISE = 1U << 13,
    MUTA3_INFRAVISION = 1U << 14,
    MUTA3_GLOWING_EYES = 1U << 15,
    MUTA3_RUNES = 1U << 16,
    MUTA3_ELECTRICITY = 1U << 17,
    MUTA3_FLAMES = 1U << 18,
    MUTA3_LEATHERY_SKIN = 1U << 19,
    MUTA3_SCALES = 1U << 20,
    MUTA3_ARMOR_PLATES = 1U << 21,
    MUTA3_FUR = 1U << 22,
    MUTA3_EYE_STALKS = 1U << 23,
    MUTA3_REGENERATING = 1U << 24,
    MUTA3_TELEPATHIC = 1U << 25,
    MUTA3_EXTRA_EYELID = 1U << 26,
    MUTA3_SPINES = 1U << 27,
    MUTA3_LIMBER = 1U << 28,
    MUTA3_ACHING_JOINTS = 1U << 29,
    MUTA3_LAZY = 1U << 30,
    MUTA3_GLOWING_BODY = 1U << 31,
};

// Changes of the body.
enum Muta4 : u32b {
    MUTA4_SCORPION_TAIL = 1U << 0,
    MUTA4_HORNS = 1U << 1,
    MUTA4_BEAK = 1U << 2,
    MUTA4_TUSKS = 1U << 3,
    MUTA4_CLAWS = 1U << 4,
    MUTA4_TENTACLES = 1U << 5,
    MUTA4_HUGE_ARMS = 1U << 6,
    MUTA4_SPURS = 1U << 7,
    MUTA4_ANTLERS = 1U << 8,
    MUTA4_HOOVES = 1U << 9,
    MUTA4_IRON_HOOVES = 1U << 10,
    MUTA4_VAMPIRIC_FANGS = 1U << 11,
    MUTA4_VENOMOUS_TONGUE = 1U << 12,
    MUTA4_STICKY_MUCOUS = 1U << 13,
    MUTA4_PALM_MOUTHS = 1U << 14,
    MUTA4_WINGS = 1U << 15,
    MUTA4_TRUNK = 1U << 16,
    MUTA4_ICE_TALONS = 1U << 17,
    MUTA4_ACIDIC_BLOOD = 1U << 18,
    MUTA4_THIN_BLOOD = 1U << 19,
    MUTA4_DISTORT_SPACE = 1U << 20,
    MUTA4_EAT_ROCK = 1U << 21,
    MUTA4_THICK_SKULL = 1U << 22,
    MUTA4_NUMBNESS = 1U << 23,
    MUTA4_WEEP_BLOOD = 1U << 24,
    MUTA4_ALBINO = 1U << 25,
    MUTA4_RAZORS = 1U << 26,
    MUTA4_TWISTED = 1U << 27,
    MUTA4_GILLS = 1U << 28,
    MUTA4_WARTS = 1U << 29,
    MUTA4_VULNERABLE_ELEMENTS = 1U << 30,
    MUTA4_HUGE_EYEBROWS = 1U << 31,
};

// Any one mutation; every MUTA constant converts to it.
struct Mutation {
    // Points to a member of the class, not to a particular record, so a `Mutation` can be a
    // compile-time constant and is applied to whatever record `p_ptr` points to when it is used.
    u32b player_type::*word;
    u32b bit;

    // The constructors are not `explicit`, so a bare constant can be passed where a `Mutation` is
    // wanted, and its enumeration picks the word. Two constants joined with `|` give a plain
    // integer, which no constructor takes, so such a combination does not compile.
    constexpr Mutation(Muta1 flag) : word{&player_type::muta1}, bit{flag} {}
    constexpr Mutation(Muta2 flag) : word{&player_type::muta2}, bit{flag} {}
    constexpr Mutation(Muta3 flag) : word{&player_type::muta3}, bit{flag} {}
    constexpr Mutation(Muta4 flag) : word{&player_type::muta4}, bit{flag} {}

    // Compares word and bit together: as mutations, MUTA1_SPIT_ACID and MUTA2_BERSERK_RAGE differ
    // although both bits are 1. At least one side must already be a `Mutation` for this operator
    // to be chosen.
    constexpr bool operator==(const Mutation&) const = default;
};

// For MUTA3_SCALES this reads `muta3` and masks it with 0x100000. `p_ptr` must point to a record.
inline bool has_mutation(Mutation mutation) {
    return (p_ptr->*mutation.word & mutation.bit) != 0;
}

// The OR of the words is zero just when each of them is. A fifth word would have to join both this
// test and `remove_all_mutations`.
inline bool has_any_mutation() {
    return (p_ptr->muta1 | p_ptr->muta2 | p_ptr->muta3 | p_ptr->muta4) != 0;
}

// These three change the bits and nothing else: no message, no request.
inline void add_mutation(Mutation mutation) {
    // Adding a mutation that is already there leaves the word unchanged.
    p_ptr->*mutation.word |= mutation.bit;
}

inline void remove_mutation(Mutation mutation) {
    // Clears the bit instead of toggling it, so removing an absent mutation does nothing. With
    // `muta1` at 5, removing MUTA1_HYPNOTIC_GAZE, 4, leaves 1.
    p_ptr->*mutation.word &= ~mutation.bit;
}

inline void remove_all_mutations() {
    p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = p_ptr->muta4 = 0;
}

}  // namespace tolvern
