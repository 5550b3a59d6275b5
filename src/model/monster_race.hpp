// The monster races of the data file, with what the player has learned of each (the `r_` fields).
// The table changes in play: lore grows, the counts move, and a finished quest frees its race.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/types.hpp"
#include "model/monster_blow.hpp"
#include "model/monster_flags.hpp"

namespace tolvern {

inline constexpr int MAX_R_IDX = 640;

// The last record is the template of a player's ghost and is never generated. Record 0 is no race.
inline constexpr int GHOST_R_IDX = MAX_R_IDX - 1;

struct monster_race {
    u16b name = 0;  // offset into `r_name`; 0 in an undefined record
    u32b text = 0;  // offset into `r_text`

    byte_hack hdice = 0;
    byte_hack hside = 0;
    s16b ac = 0;
    s16b sleep = 0;       // how deeply a new monster sleeps
    byte_hack aaf = 0;    // awareness range in grids
    byte_hack speed = 0;  // 110 is normal
    s32b mexp = 0;        // experience value for each of its levels
    s16b extra = 0;       // the unused field of the "W:" line, which a ghost's record still stores

    byte_hack freq_inate = 0;  // in percent
    byte_hack freq_spell = 0;

    u32b flags1 = 0;
    u32b flags2 = 0;
    u32b flags3 = 0;
    u32b flags4 = 0;
    u32b flags5 = 0;
    u32b flags6 = 0;

    std::array<monster_blow, MAX_MONSTER_BLOWS> blow{};

    byte_hack level = 0;
    byte_hack rarity = 0;  // 0 is never generated

    byte_hack d_attr = 0;  // the default look
    char d_char = 0;
    byte_hack x_attr = 0;  // the look in use
    char x_char = 0;

    byte_hack max_num = 0;  // how many may exist; 0 for a dead unique
    byte_hack cur_num = 0;  // how many are on the level

    s16b r_sights = 0;
    s16b r_deaths = 0;  // characters it has killed
    s16b r_pkills = 0;  // killed by this character
    s16b r_tkills = 0;  // killed by all characters

    byte_hack r_wake = 0;
    byte_hack r_ignore = 0;
    byte_hack r_xtra1 = 0;
    byte_hack r_xtra2 = 0;
    byte_hack r_drop_gold = 0;  // the most seen in one drop
    byte_hack r_drop_item = 0;
    byte_hack r_cast_inate = 0;
    byte_hack r_cast_spell = 0;
    std::array<byte_hack, MAX_MONSTER_BLOWS> r_blows{};

    u32b r_flags1 = 0;
    u32b r_flags2 = 0;
    u32b r_flags3 = 0;
    u32b r_flags4 = 0;
    u32b r_flags5 = 0;
    u32b r_flags6 = 0;
};

inline std::array<monster_race, MAX_R_IDX> r_info{};

// Blocks of NUL-terminated texts.
inline std::string r_name;
inline std::string r_text;

inline std::string_view race_name(const monster_race& race) {
    return r_name.c_str() + race.name;
}

inline std::string_view race_text(const monster_race& race) {
    return r_text.c_str() + race.text;
}

// A few races have rules of their own and are known by a part of their name.
inline bool race_name_has(const monster_race& race, std::string_view part) {
    return race_name(race).find(part) != std::string_view::npos;
}

// The first row of a table whose `name_part` the race's name contains; null when there is none.
template <typename Row, std::size_t N>
const Row* row_named_in(const Row (&table)[N], const monster_race& race) {
    for (const Row& row : table) {
        if (race_name_has(race, row.name_part)) return &row;
    }
    return nullptr;
}

// Whether the race is drawn, by default, as one of `symbols`.
inline bool race_symbol_in(const monster_race& race, std::string_view symbols) {
    return symbols.find(race.d_char) != std::string_view::npos;
}

inline bool is_unique(const monster_race& race) {
    return (race.flags1 & MON_F1_UNIQUE) != 0;
}

// Uniques and quest monsters, which no magic may charm, polymorph or simply remove.
inline bool is_irreplaceable(const monster_race& race) {
    return (race.flags1 & (MON_F1_UNIQUE | MON_F1_QUESTOR)) != 0;
}

inline bool only_player_can_kill(const monster_race& race) {
    return is_irreplaceable(race) || (race.flags2 & MON_F2_EXPLOSIVE) != 0;
}

// The level by which its blows and spells are measured.
inline int fighting_level(const monster_race& race) {
    return race.level > 0 ? race.level : 1;
}

enum Gender { GENDER_NEUTER, GENDER_MALE, GENDER_FEMALE };

inline Gender race_gender(const monster_race& race) {
    if (race.flags1 & MON_F1_FEMALE) return GENDER_FEMALE;
    return (race.flags1 & MON_F1_MALE) ? GENDER_MALE : GENDER_NEUTER;
}

}  // namespace tolvern
