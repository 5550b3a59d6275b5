// The kinds of creature that a summons can ask for. No unique answers unless the kind says so.
#pragma once

namespace tolvern {

enum SummonType {
    SUMMON_MONSTER = 0,  // any race, uniques too
    SUMMON_ANT = 11,
    SUMMON_SPIDER = 12,
    SUMMON_HOUND = 13,
    SUMMON_HYDRA = 14,
    SUMMON_ANGEL = 15,
    SUMMON_DEMON = 16,
    SUMMON_UNDEAD = 17,
    SUMMON_DRAGON = 18,
    SUMMON_HI_UNDEAD = 21,  // uniques too
    SUMMON_HI_DRAGON = 22,  // uniques too
    SUMMON_SCUMDOG = 30,    // uniques too
    SUMMON_WRAITH = 31,
    SUMMON_UNIQUE = 32,  // uniques only
    SUMMON_MOLD = 33,
    SUMMON_BAT = 34,
    SUMMON_QUYLTHULG = 35,
    SUMMON_VORTEX = 36,
    SUMMON_TREASURE = 37,
    SUMMON_MIMIC = 38,
    SUMMON_CYBER = 39,
    SUMMON_KIN = 40,
    SUMMON_DAWN = 41,
    SUMMON_ANIMAL = 42,
    SUMMON_NATURE_ANIMAL = 43,
    SUMMON_HI_UNDEAD_NO_UNIQUE = 44,
    SUMMON_HI_DRAGON_NO_UNIQUE = 45,
    SUMMON_NO_UNIQUE = 46,
    SUMMON_PHANTOM = 47,
    SUMMON_ELEMENTAL = 48,
    SUMMON_HELLBLADES = 49,
    SUMMON_MINOR = 50,  // of at most half the player's level
};

// The symbol that `SUMMON_KIN` matches; the summoner sets it first.
inline char summon_kin_type = 0;

}  // namespace tolvern
