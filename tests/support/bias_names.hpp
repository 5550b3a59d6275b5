// Names for the themes of a random artifact's powers in messages: "ARTIFACT_BIAS_PRIESTLY (13)" where
// a bare number would read 13.
#pragma once

#include <ostream>
#include <string_view>

#include "rules/object/artifact_powers.hpp"

namespace tolvern {

// Without a default label, compilers that check switches over enums can warn when a new bias has
// no name here. The returned views point at string literals, so they stay valid for the whole run.
inline std::string_view artifact_bias_name(ArtifactBias bias) {
    switch (bias) {
        case ARTIFACT_BIAS_NONE: return "ARTIFACT_BIAS_NONE";
        case ARTIFACT_BIAS_ELEC: return "ARTIFACT_BIAS_ELEC";
        case ARTIFACT_BIAS_POIS: return "ARTIFACT_BIAS_POIS";
        case ARTIFACT_BIAS_FIRE: return "ARTIFACT_BIAS_FIRE";
        case ARTIFACT_BIAS_COLD: return "ARTIFACT_BIAS_COLD";
        case ARTIFACT_BIAS_ACID: return "ARTIFACT_BIAS_ACID";
        case ARTIFACT_BIAS_STR: return "ARTIFACT_BIAS_STR";
        case ARTIFACT_BIAS_INT: return "ARTIFACT_BIAS_INT";
        case ARTIFACT_BIAS_WIS: return "ARTIFACT_BIAS_WIS";
        case ARTIFACT_BIAS_DEX: return "ARTIFACT_BIAS_DEX";
        case ARTIFACT_BIAS_CON: return "ARTIFACT_BIAS_CON";
        case ARTIFACT_BIAS_CHR: return "ARTIFACT_BIAS_CHR";
        case ARTIFACT_BIAS_CHAOS: return "ARTIFACT_BIAS_CHAOS";
        case ARTIFACT_BIAS_PRIESTLY: return "ARTIFACT_BIAS_PRIESTLY";
        case ARTIFACT_BIAS_NECROMANTIC: return "ARTIFACT_BIAS_NECROMANTIC";
        case ARTIFACT_BIAS_LAW: return "ARTIFACT_BIAS_LAW";
        case ARTIFACT_BIAS_ROGUE: return "ARTIFACT_BIAS_ROGUE";
        case ARTIFACT_BIAS_MAGE: return "ARTIFACT_BIAS_MAGE";
        case ARTIFACT_BIAS_WARRIOR: return "ARTIFACT_BIAS_WARRIOR";
        case ARTIFACT_BIAS_RANGER: return "ARTIFACT_BIAS_RANGER";
    }
    // Reached by a number that matches no case, such as one cast from a damaged item; the operator
    // below still prints its figure.
    return "an unknown bias";
}

// The cast to int gives the number in parentheses. Without it, the last insertion would call this
// same operator again, without end.
inline std::ostream& operator<<(std::ostream& out, ArtifactBias bias) {
    return out << artifact_bias_name(bias) << " (" << static_cast<int>(bias) << ")";
}

// GoogleTest finds PrintTo through the namespace of its argument, so this overload belongs beside
// the enum's own.
inline void PrintTo(ArtifactBias bias, std::ostream* out) {
    *out << bias;
}

}  // namespace tolvern
