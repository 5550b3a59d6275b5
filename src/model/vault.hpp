// Vault plans, as read from the vault file.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/types.hpp"

namespace tolvern {

enum { VAULT_LESSER = 7, VAULT_GREATER = 8 };

struct vault_type {
    u16b name = 0;      // offset in `v_name`
    u16b text = 0;      // offset in `v_text` of the plan: `hgt` rows of `wid` cells, unseparated
    byte_hack typ = 0;  // VAULT_LESSER or VAULT_GREATER
    byte_hack rat = 0;  // added to the level's rating
    byte_hack hgt = 0;
    byte_hack wid = 0;
};

inline constexpr int MAX_V_IDX = 76;

inline std::array<vault_type, MAX_V_IDX> v_info{};
inline std::string v_name;
inline std::string v_text;

inline std::string_view vault_name(const vault_type& vault) {
    return v_name.c_str() + vault.name;
}

// Nothing checks that the text has as many cells as the record claims.
inline std::string_view vault_plan(const vault_type& vault) {
    return v_text.c_str() + vault.text;
}

}  // namespace tolvern
