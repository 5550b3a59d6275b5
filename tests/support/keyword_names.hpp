// Names for the flag words and blows that a failing check prints, by the keywords that the data files
// give them. A flag word is told by the keywords of its bits, so that a race's lore reads
// "IM_FIRE | NO_CONF" where a bare number would read 1074003968, and is compared as its own type, the
// same on both sides:
//
//     EXPECT_EQ(RaceFlags3{race.r_flags3}, RaceFlags3{MON_F3_IM_FIRE});
//
// A blow's effect or method prints as its keyword and number: "CONFUSE (14)". So does a monster's spell,
// by the keyword of its flag, and is compared as an `Mspell`:
//
//     EXPECT_EQ(Mspell{choose_attack_spell(witch, spells)}, Mspell{f6_spell(MON_F6_HEAL)});
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "base/types.hpp"
#include "data/keywords.hpp"
#include "model/monster_blow.hpp"
#include "rules/monster/spell_table.hpp"

namespace tolvern {

template <const FlagKeywords& Words>
struct FlagWord {
    u32b bits = 0;
    friend bool operator==(FlagWord, FlagWord) = default;

    friend std::ostream& operator<<(std::ostream& out, FlagWord word) {
        if (word.bits == 0) return out << "no flags";
        // Bits that share a name, as a group does, are told once.
        const char* between = "";
        std::string_view told;
        for (int bit = 0; bit < 32; ++bit) {
            if (!(word.bits & (1U << bit))) continue;
            if (Words[bit].empty()) {
                out << between << "bit " << bit;
            } else if (Words[bit] != told) {
                out << between << Words[bit];
            } else {
                continue;
            }
            told = Words[bit];
            between = " | ";
        }
        return out;
    }

    friend void PrintTo(FlagWord word, std::ostream* out) { *out << word; }
};

using RaceFlags1 = FlagWord<r_info_flags1>;
using RaceFlags2 = FlagWord<r_info_flags2>;
using RaceFlags3 = FlagWord<r_info_flags3>;
using RaceFlags4 = FlagWord<r_info_flags4>;
using RaceFlags5 = FlagWord<r_info_flags5>;
using RaceFlags6 = FlagWord<r_info_flags6>;

using ObjectFlags1 = FlagWord<k_info_flags1>;
using ObjectFlags2 = FlagWord<k_info_flags2>;
using ObjectFlags3 = FlagWord<k_info_flags3>;

// What a monster has learnt of the player's defences, which no data file names: the constants' names.
inline constexpr FlagKeywords smart_keywords{
    "RES_ACID", "RES_ELEC", "RES_FIRE",  "RES_COLD",  "RES_POIS",  "RES_NETH",  "RES_LITE",  "RES_DARK",
    "RES_FEAR", "RES_CONF", "RES_CHAOS", "RES_DISEN", "RES_BLIND", "RES_NEXUS", "RES_SOUND", "RES_SHARD",
    "OPP_ACID", "OPP_ELEC", "OPP_FIRE",  "OPP_COLD",  "OPP_POIS",  "",          "CLONE",     "PET",
    "IMM_ACID", "IMM_ELEC", "IMM_FIRE",  "IMM_COLD",  "",          "REFLECT",   "FREE_ACT",  "NO_MANA",
};
using SmartFlags = FlagWord<smart_keywords>;

// The marks against a character's score, by the constants' names and, for the cheats, the options'.
inline constexpr FlagKeywords noscore_keywords{
    "REVIVED",    "WIZARD",     "",           "DEBUG",      "DROST",      "DROST",      "DROST", "DROST",
    "cheat_peek", "cheat_hear", "cheat_room", "cheat_xtra", "cheat_know", "cheat_live", "CHEAT", "CHEAT",
};
using ScoreMarks = FlagWord<noscore_keywords>;

inline std::ostream& operator<<(std::ostream& out, BlowMethod method) {
    if (method > 0 && method < MAX_BLOW_METHODS) out << r_info_blow_method[method] << " ";
    return out << "(" << static_cast<int>(method) << ")";
}

inline void PrintTo(BlowMethod method, std::ostream* out) {
    *out << method;
}

inline std::ostream& operator<<(std::ostream& out, BlowEffect effect) {
    if (effect > 0 && effect < MAX_BLOW_EFFECTS) out << r_info_blow_effect[effect] << " ";
    return out << "(" << static_cast<int>(effect) << ")";
}

inline void PrintTo(BlowEffect effect, std::ostream* out) {
    *out << effect;
}

// The number 0 stands for no spell, as when a monster chooses none.
inline std::string_view spell_keyword(int spell) {
    if (spell == 0) return "no spell";
    if (spell < MSPELL_F4_BASE || spell >= MSPELL_END) return "an unknown spell";
    const int bit = spell % 32;
    if (spell < MSPELL_F5_BASE) return r_info_flags4[bit];
    if (spell < MSPELL_F6_BASE) return r_info_flags5[bit];
    return r_info_flags6[bit];
}

struct Mspell {
    int number = 0;
    friend bool operator==(Mspell, Mspell) = default;
};

inline std::ostream& operator<<(std::ostream& out, Mspell spell) {
    return out << spell_keyword(spell.number) << " (" << spell.number << ")";
}

inline void PrintTo(Mspell spell, std::ostream* out) {
    *out << spell;
}

inline std::vector<Mspell> as_mspells(const std::vector<int>& numbers) {
    std::vector<Mspell> spells;
    for (const int number : numbers) spells.push_back(Mspell{number});
    return spells;
}

}  // namespace tolvern
