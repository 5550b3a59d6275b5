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

    // Body armour
    EGO_BODY_RES_ACID = 4,
    EGO_BODY_RES_ELEC = 5,
    EGO_BODY_RES_FIRE = 6,
    EGO_BODY_RES_COLD = 7,
    EGO_ALL_WEATHERS = 8,
    EGO_PLANE_WALKER = 9,
    EGO_SPINES = 10,
    EGO_UNCHANGING = 11,
    EGO_OLD_CAMPAIGNER = 12,

    // Shields
    EGO_SHIELD_RES_ACID = 16,
    EGO_SHIELD_RES_ELEC = 17,
    EGO_SHIELD_RES_FIRE = 18,
    EGO_SHIELD_RES_COLD = 19,
    EGO_FOUR_QUARTERS = 20,
    EGO_RETORT = 21,

    // Helms and crowns
    EGO_LEARNING = 24,
    EGO_SECOND_THOUGHTS = 25,
    EGO_COMPOSURE = 26,
    EGO_PHILOSOPHER_KING = 27,
    EGO_USURPER = 28,
    EGO_SPYMASTER = 29,
    EGO_VIGILANCE = 30,
    EGO_OWL = 31,
    EGO_BEACON = 32,
    EGO_LONG_REIGN = 33,
    EGO_PRETENDER = 34,

    // Cloaks
    EGO_OILED_CANVAS = 40,
    EGO_SKULKING = 41,
    EGO_EXILE = 42,
    EGO_CINDERS = 43,
    EGO_CRACKLING = 47,

    // Gloves and boots
    EGO_ESCAPIST = 48,
    EGO_DUELLIST = 49,
    EGO_LIGHT_FINGERS = 50,
    EGO_STRANGLER = 51,
    EGO_THISTLEDOWN = 56,
    EGO_UNFETTERED = 57,
    EGO_POACHER = 58,
    EGO_DESERTER = 59,

    // Melee weapons and diggers
    EGO_WHITE_LORDS = 64,
    EGO_REARGUARD = 65,
    EGO_PILGRIM = 66,
    EGO_IMPATIENCE = 67,
    EGO_ORC_BANE = 68,
    EGO_MURDER = 69,
    EGO_BUTCHERY = 70,
    EGO_SLAY_ELEMENTAL = 71,
    EGO_BRAND_ACID = 72,
    EGO_BRAND_ELEC = 73,
    EGO_BRAND_FIRE = 74,
    EGO_BRAND_COLD = 75,
    EGO_BRAND_POIS = 76,
    EGO_CHAOTIC = 77,
    EGO_RAZOR = 78,
    EGO_SUBSIDENCE = 79,
    EGO_SLAY_ANIMAL = 80,
    EGO_SLAY_EVIL = 81,
    EGO_SLAY_UNDEAD = 82,
    EGO_SLAY_DEMON = 83,
    EGO_SLAY_ORC = 84,
    EGO_SLAY_TROLL = 85,
    EGO_SLAY_GIANT = 86,
    EGO_SLAY_DRAGON = 87,
    EGO_VAMPIRIC = 96,
    EGO_UNSTABLE = 98,
    EGO_OLD_EMPIRE = 99,
    EGO_UNDERMINING = 100,
    EGO_LAST_STAND = 101,

    // Launchers
    EGO_MARKSMAN = 104,
    EGO_HEAVY_DRAW = 105,
    EGO_SIEGE = 108,
    EGO_VOLLEYS = 109,

    // Ammunition
    EGO_AMMO_ANIMAL = 112,
    EGO_AMMO_EVIL = 113,
    EGO_AMMO_UNDEAD = 114,
    EGO_AMMO_DEMON = 115,
    EGO_AMMO_BORDER_WARS = 116,
    EGO_AMMO_POIS = 117,
    EGO_AMMO_ACID = 118,
    EGO_AMMO_DRAGON = 119,
    EGO_AMMO_BUTCHERY = 120,
    EGO_AMMO_ELEC = 121,
    EGO_AMMO_FIRE = 122,
    EGO_AMMO_COLD = 123,
    EGO_AMMO_SPITE = 124,

    // What a curse leaves of a weapon and of armour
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
