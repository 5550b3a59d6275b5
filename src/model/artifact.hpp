// The fixed artifacts, as read from "artifact.txt". Each is made at most once in a game.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/types.hpp"

namespace tolvern {

inline constexpr int MAX_A_IDX = 256;

// Artifacts before this one are made outright; the rest arise from an ordinary object of their kind.
inline constexpr int ART_FIRST_NORMAL = 16;

// The artifacts that a rule singles out.
enum {
    ART_PHIAL = 1,
    ART_STAR = 2,
    ART_RING_OF_POWER = 13,
    ART_GLOWING_ARMOR = 26,
    ART_SWORD_OF_ARIOCH = 29,
    ART_CROWN_OF_MABELRODE = 34,
    ART_MASK_OF_MELIADUS = 41,
    ART_SWORD_OF_XIOMBARG = 43,
    ART_SCARLET_ROBE = 46,
    ART_STORMBRINGER = 63,
    ART_SPEAKING_BLADE = 85,
    ART_HOBBIT_BLADE = 88,
    ART_VORPAL_BLADE = 92,
    ART_SWORD_OF_MABELRODE = 111,
};

struct artifact_type {
    u16b name = 0;  // Offset into `a_name`; 0 marks an unused record.
    u16b text = 0;
    byte_hack tval = 0;
    byte_hack sval = 0;
    s16b pval = 0;
    s16b to_h = 0;
    s16b to_d = 0;
    s16b to_a = 0;
    s16b ac = 0;
    byte_hack dd = 0;
    byte_hack ds = 0;
    s16b weight = 0;
    s32b cost = 0;
    u32b flags1 = 0;
    u32b flags2 = 0;
    u32b flags3 = 0;
    byte_hack level = 0;
    byte_hack rarity = 0;
    byte_hack cur_num = 0;  // 1 once it has been made.
    byte_hack max_num = 0;
};

inline std::array<artifact_type, MAX_A_IDX> a_info{};
inline std::string a_name;
inline std::string a_text;

inline std::string_view artifact_name(const artifact_type& artifact) {
    return a_name.c_str() + artifact.name;
}

}  // namespace tolvern
