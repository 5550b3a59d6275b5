// The kinds of object, as read from "object.txt", and what the player has learned of each.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/types.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"

namespace tolvern {

inline constexpr int MAX_K_IDX = 576;
inline constexpr int KIND_ALLOCATIONS = 4;

struct object_kind {
    u16b name = 0;  // Offset into `k_name`; 0 marks an unused record.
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
    s16b weight = 0;  // In tenths of a pound.
    s32b cost = 0;
    u32b flags1 = 0;
    u32b flags2 = 0;
    u32b flags3 = 0;
    std::array<byte_hack, KIND_ALLOCATIONS> locale{};  // The depths at which it is found...
    std::array<byte_hack, KIND_ALLOCATIONS> chance{};  // ...and its rarity there; 0 is an unused pair.
    byte_hack level = 0;
    byte_hack extra = 0;  // the unused field of the "W:" line
    byte_hack d_attr = 0;
    char d_char = 0;
    byte_hack x_attr = 0;
    char x_char = 0;
    byte_hack flavor = 0;         // Index into `misc_to_attr` and `misc_to_char`; 0 if unflavoured.
    bool_hack easy_know = false;  // It hides no magic: to be aware of it is to know it.
    bool_hack aware = false;
    bool_hack tried = false;
};

inline std::array<object_kind, MAX_K_IDX> k_info{};
inline std::string k_name;
inline std::string k_text;

inline std::string_view kind_name(const object_kind& kind) {
    return k_name.c_str() + kind.name;
}

}  // namespace tolvern
