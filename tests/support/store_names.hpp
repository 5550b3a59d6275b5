// Names for the stores in messages: "the armoury" where a bare index would read 1.
#pragma once

#include <string_view>

#include "model/store.hpp"

namespace tolvern {

inline constexpr std::string_view store_words[MAX_STORES] = {
    "the general store", "the armoury",      "the weaponsmith", "the temple",     "the alchemist",
    "the magic shop",    "the black market", "the home",        "the book store", "the antiques store",
};

}  // namespace tolvern
