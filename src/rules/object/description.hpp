// The name of an object, as far as the player knows it.
#pragma once

#include <string>

#include "model/object.hpp"

namespace tolvern {

// How much a name tells. Each mode includes those before it.
enum DescMode {
    DESC_NAME,     // "Dagger"
    DESC_COMBAT,   // dice, bonuses and armour class
    DESC_CHARGES,  // charges, fuel, `pval` and time to recharge
    DESC_FULL,     // the inscription
};

// Whether a name starts with its article or count.
inline constexpr bool WITH_ARTICLE = true;
inline constexpr bool NO_ARTICLE = false;

// At most 79 characters.
std::string object_desc(const object_type& object, bool pref, DescMode mode);

// As if the player knew the object and its kind.
std::string object_desc_store(const object_type& object, bool pref, DescMode mode);

// "Daggers"
inline std::string object_name(const object_type& object) {
    return object_desc(object, NO_ARTICLE, DESC_NAME);
}

// "2 Daggers (1d4) (+1,+2) {spare}"
inline std::string object_full_name(const object_type& object) {
    return object_desc(object, WITH_ARTICLE, DESC_FULL);
}

}  // namespace tolvern
