// Names for a patron's rewards in messages: "CHAOS_REWARD_GAIN_EXP (1)" where a bare code would read 1.
#pragma once

#include <ostream>
#include <string_view>

#include "rules/player/patron_table.hpp"

namespace tolvern {

// Codes without a case of their own leave the switch and are sorted out below it: those strictly
// between the stammer and being ignored share one description, and the rest are unknown. Without a
// default, a compiler that warns about unhandled enumerators can point out a reward that has no
// name here. The views refer to string literals and never dangle.
inline std::string_view chaos_reward_name(ChaosReward reward) {
    switch (reward) {
        case CHAOS_REWARD_POLYMORPH: return "CHAOS_REWARD_POLYMORPH";
        case CHAOS_REWARD_GAIN_EXP: return "CHAOS_REWARD_GAIN_EXP";
        case CHAOS_REWARD_LOSE_EXP: return "CHAOS_REWARD_LOSE_EXP";
        case CHAOS_REWARD_GOOD_OBJECT: return "CHAOS_REWARD_GOOD_OBJECT";
        case CHAOS_REWARD_GREAT_OBJECT: return "CHAOS_REWARD_GREAT_OBJECT";
        case CHAOS_REWARD_BLADE: return "CHAOS_REWARD_BLADE";
        case CHAOS_REWARD_GOOD_OBJECTS: return "CHAOS_REWARD_GOOD_OBJECTS";
        case CHAOS_REWARD_GREAT_OBJECTS: return "CHAOS_REWARD_GREAT_OBJECTS";
        case CHAOS_REWARD_CURSE: return "CHAOS_REWARD_CURSE";
        case CHAOS_REWARD_SUMMON: return "CHAOS_REWARD_SUMMON";
        case CHAOS_REWARD_HIGH_SUMMON: return "CHAOS_REWARD_HIGH_SUMMON";
        case CHAOS_REWARD_CALL_CHAOS: return "CHAOS_REWARD_CALL_CHAOS";
        case CHAOS_REWARD_GAIN_STAT: return "CHAOS_REWARD_GAIN_STAT";
        case CHAOS_REWARD_LOSE_STAT: return "CHAOS_REWARD_LOSE_STAT";
        case CHAOS_REWARD_LOSE_ALL_STATS: return "CHAOS_REWARD_LOSE_ALL_STATS";
        case CHAOS_REWARD_GAIN_ALL_STATS: return "CHAOS_REWARD_GAIN_ALL_STATS";
        case CHAOS_REWARD_POLY_WOUNDS: return "CHAOS_REWARD_POLY_WOUNDS";
        case CHAOS_REWARD_RESTORE: return "CHAOS_REWARD_RESTORE";
        case CHAOS_REWARD_WRATH: return "CHAOS_REWARD_WRATH";
        case CHAOS_REWARD_CURSE_WEAPON: return "CHAOS_REWARD_CURSE_WEAPON";
        case CHAOS_REWARD_CURSE_ARMOR: return "CHAOS_REWARD_CURSE_ARMOR";
        case CHAOS_REWARD_ANNOYED: return "CHAOS_REWARD_ANNOYED";
        case CHAOS_REWARD_DIE: return "CHAOS_REWARD_DIE";
        case CHAOS_REWARD_DESTRUCTION: return "CHAOS_REWARD_DESTRUCTION";
        case CHAOS_REWARD_GENOCIDE: return "CHAOS_REWARD_GENOCIDE";
        case CHAOS_REWARD_MASS_GENOCIDE: return "CHAOS_REWARD_MASS_GENOCIDE";
        case CHAOS_REWARD_DISPEL: return "CHAOS_REWARD_DISPEL";
        case CHAOS_REWARD_SWEETEST: return "CHAOS_REWARD_SWEETEST";
        case CHAOS_REWARD_STAMMER: return "CHAOS_REWARD_STAMMER";
        case CHAOS_REWARD_IGNORE: return "CHAOS_REWARD_IGNORE";
        case CHAOS_REWARD_UNDEAD_SERVANT: return "CHAOS_REWARD_UNDEAD_SERVANT";
        case CHAOS_REWARD_DEMONIC_SERVANT: return "CHAOS_REWARD_DEMONIC_SERVANT";
        case CHAOS_REWARD_SERVANT: return "CHAOS_REWARD_SERVANT";
    }
    // The codes between a stammer and being ignored stammer too.
    if (reward > CHAOS_REWARD_STAMMER && reward < CHAOS_REWARD_IGNORE) return "a stammer";
    // Also reached by codes below the stammer or above being ignored that no case lists, such as a
    // misread table entry.
    return "an unknown reward";
}

// The number tells apart the codes that share the text "a stammer". It is cast to int because
// streaming the reward itself would call this operator again without end.
inline std::ostream& operator<<(std::ostream& out, ChaosReward reward) {
    return out << chaos_reward_name(reward) << " (" << static_cast<int>(reward) << ")";
}

// GoogleTest finds this by argument-dependent lookup, so a failed comparison of two rewards shows
// names as well as numbers. It must stay in the namespace of `ChaosReward`.
inline void PrintTo(ChaosReward reward, std::ostream* out) {
    *out << reward;
}

}  // namespace tolvern
