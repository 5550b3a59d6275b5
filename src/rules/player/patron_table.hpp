// What each patron of Chaos likes to give, and to do, to the warriors who serve it.
#pragma once

#include <array>

#include "model/player_tables.hpp"

namespace tolvern {

enum ChaosReward : int {
    CHAOS_REWARD_POLYMORPH = 0,
    CHAOS_REWARD_GAIN_EXP = 1,
    CHAOS_REWARD_LOSE_EXP = 2,
    CHAOS_REWARD_GOOD_OBJECT = 3,
    CHAOS_REWARD_GREAT_OBJECT = 4,
    CHAOS_REWARD_BLADE = 5,
    CHAOS_REWARD_GOOD_OBJECTS = 6,
    CHAOS_REWARD_GREAT_OBJECTS = 7,
    CHAOS_REWARD_CURSE = 8,
    CHAOS_REWARD_SUMMON = 9,
    CHAOS_REWARD_HIGH_SUMMON = 10,
    CHAOS_REWARD_CALL_CHAOS = 11,
    CHAOS_REWARD_GAIN_STAT = 12,
    CHAOS_REWARD_LOSE_STAT = 13,
    CHAOS_REWARD_LOSE_ALL_STATS = 14,
    CHAOS_REWARD_GAIN_ALL_STATS = 15,
    CHAOS_REWARD_POLY_WOUNDS = 16,
    CHAOS_REWARD_RESTORE = 17,
    CHAOS_REWARD_WRATH = 18,
    CHAOS_REWARD_CURSE_WEAPON = 19,
    CHAOS_REWARD_CURSE_ARMOR = 20,
    CHAOS_REWARD_ANNOYED = 21,
    CHAOS_REWARD_DIE = 22,
    CHAOS_REWARD_DESTRUCTION = 23,
    CHAOS_REWARD_GENOCIDE = 24,
    CHAOS_REWARD_MASS_GENOCIDE = 25,
    CHAOS_REWARD_DISPEL = 26,
    CHAOS_REWARD_SWEETEST = 27,
    CHAOS_REWARD_STAMMER = 28,
    CHAOS_REWARD_IGNORE = 32,
    CHAOS_REWARD_UNDEAD_SERVANT = 33,
    CHAOS_REWARD_DEMONIC_SERVANT = 34,
    CHAOS_REWARD_SERVANT = 35,
};

// A patron's row begins with its harshest deeds, which only a draw in a nasty mood can reach.
inline constexpr int REWARDS_PER_PATRON = 20;
inline constexpr int HARSH_REWARDS = 5;
using PatronRewards = std::array<ChaosReward, REWARDS_PER_PATRON>;
extern const std::array<PatronRewards, MAX_PATRON> chaos_rewards;

// By patron, the stat that it meddles with most.
inline constexpr int NO_FAVORITE_STAT = -1;
extern const std::array<int, MAX_PATRON> chaos_stats;

}  // namespace tolvern
