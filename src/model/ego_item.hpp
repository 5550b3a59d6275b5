// The ego types, as read from "ego_item.txt": named sets of powers that a weapon or a piece of
// armour can have on top of those of its kind.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/types.hpp"

namespace tolvern {

inline constexpr int MAX_E_IDX = 128;

enum {
    EGO_NONE = 0,
    EGO_SPINES = 10,
    EGO_ORC_BANE = 68,
    EGO_BRAND_ACID = 72,
    EGO_BRAND_ELEC = 73,
    EGO_BRAND_FIRE = 74,
    EGO_BRAND_COLD = 75,
    EGO_BRAND_POIS = 76,
    EGO_CHAOTIC = 77,
    EGO_VAMPIRIC = 96,
    EGO_UNSTABLE = 98,
    EGO_AMMO_FIRE = 122,
    EGO_SHATTERED = 126,
    EGO_BLASTED = 127,
};

struct ego_item_type {
    u16b name = 0;  // Offset into `e_name`; 0 marks an unused record.
    u16b text = 0;
    byte_hack slot = 0;
    byte_hack rating = 0;  // Added to the level's rating when one is made.
    byte_hack level = 0;
    byte_hack rarity = 0;
    byte_hack max_to_h = 0;
    byte_hack max_to_d = 0;
    byte_hack max_to_a = 0;
    byte_hack max_pval = 0;
    s32b cost = 0;
    u32b flags1 = 0;
    u32b flags2 = 0;
    u32b flags3 = 0;
};

inline std::array<ego_item_type, MAX_E_IDX> e_info{};
inline std::string e_name;
inline std::string e_text;

inline std::string_view ego_name(const ego_item_type& ego) {
    return e_name.c_str() + ego.name;
}

}  // namespace tolvern
