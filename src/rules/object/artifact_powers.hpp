// Adding one random power to an object. The powers of one object tend to follow a theme, the bias,
// which the first of them may set.
#pragma once

#include "model/object.hpp"

namespace tolvern {

enum ArtifactBias {
    ARTIFACT_BIAS_NONE,
    ARTIFACT_BIAS_ELEC,
    ARTIFACT_BIAS_POIS,
    ARTIFACT_BIAS_FIRE,
    ARTIFACT_BIAS_COLD,
    ARTIFACT_BIAS_ACID,
    ARTIFACT_BIAS_STR,
    ARTIFACT_BIAS_INT,
    ARTIFACT_BIAS_WIS,
    ARTIFACT_BIAS_DEX,
    ARTIFACT_BIAS_CON,
    ARTIFACT_BIAS_CHR,
    ARTIFACT_BIAS_CHAOS,
    ARTIFACT_BIAS_PRIESTLY,
    ARTIFACT_BIAS_NECROMANTIC,
    ARTIFACT_BIAS_LAW,
    ARTIFACT_BIAS_ROGUE,
    ARTIFACT_BIAS_MAGE,
    ARTIFACT_BIAS_WARRIOR,
    ARTIFACT_BIAS_RANGER,
};

inline ArtifactBias artifact_bias = ARTIFACT_BIAS_NONE;

// To a random artifact, whatever is not a weapon is armour.
inline bool counts_as_weapon(const object_type& object) {
    return object.tval < TVAL_BOOTS;
}

// A run of the rolls 1..42 that choose a resistance.
struct ResistanceRolls {
    int first = 0;
    int last = 0;
};

inline constexpr ResistanceRolls RESIST_ELEMENTS{5, 16};
inline constexpr ResistanceRolls RESIST_ELEMENTS_OR_POISON{5, 18};
inline constexpr ResistanceRolls RESIST_ANY{5, 38};
inline constexpr ResistanceRolls RESIST_HIGH{17, 38};  // Any but the four elements.
inline constexpr ResistanceRolls RESIST_HIGH_BUT_POISON{19, 38};

// A resistance from among `rolls`, whatever the bias.
void random_resistance(object_type& object, ResistanceRolls rolls);

// A resistance, an immunity, an aura or reflection.
void random_resistance(object_type& object);

// A power whose size is the object's `pval`.
void random_plus(object_type& object);

// A sustain or an ability.
void random_misc(object_type& object);

// A slay or a brand; for a launcher, might or speed.
void random_slay(object_type& object);

}  // namespace tolvern
