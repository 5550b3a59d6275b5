// A monster's melee blow: the method says how it is delivered, the effect what it does.
#pragma once

#include "base/types.hpp"

namespace tolvern {

enum BlowMethod {
    BLOW_METHOD_NONE,  // no blow in this slot or in those after it
    BLOW_METHOD_HIT,
    BLOW_METHOD_TOUCH,
    BLOW_METHOD_PUNCH,
    BLOW_METHOD_KICK,
    BLOW_METHOD_CLAW,
    BLOW_METHOD_BITE,
    BLOW_METHOD_STING,
    BLOW_METHOD_TONGUE,
    BLOW_METHOD_BUTT,
    BLOW_METHOD_CRUSH,
    BLOW_METHOD_ENGULF,
    BLOW_METHOD_CHARGE,
    BLOW_METHOD_CRAWL,
    BLOW_METHOD_DROOL,
    BLOW_METHOD_SPIT,
    BLOW_METHOD_LIE,
    BLOW_METHOD_GAZE,
    BLOW_METHOD_WAIL,
    BLOW_METHOD_SPORE,
    BLOW_METHOD_TENTACLE,
    BLOW_METHOD_BEG,
    BLOW_METHOD_INSULT,
    BLOW_METHOD_OFFER,
    BLOW_METHOD_SHOW,
    BLOW_METHOD_CHAOTIC,  // drawn anew for every blow, from the methods above
    BLOW_METHOD_COUNT,    // not a method: a new one goes just above
};

enum BlowEffect {
    BLOW_EFFECT_NONE,
    BLOW_EFFECT_HURT,
    BLOW_EFFECT_POISON,
    BLOW_EFFECT_UN_BONUS,
    BLOW_EFFECT_UN_POWER,
    BLOW_EFFECT_EAT_GOLD,
    BLOW_EFFECT_EAT_ITEM,
    BLOW_EFFECT_EAT_FOOD,
    BLOW_EFFECT_EAT_LITE,
    BLOW_EFFECT_ACID,
    BLOW_EFFECT_ELEC,
    BLOW_EFFECT_FIRE,
    BLOW_EFFECT_COLD,
    BLOW_EFFECT_BLIND,
    BLOW_EFFECT_CONFUSE,
    BLOW_EFFECT_TERRIFY,
    BLOW_EFFECT_PARALYZE,
    BLOW_EFFECT_LOSE_STR,
    BLOW_EFFECT_LOSE_INT,
    BLOW_EFFECT_LOSE_WIS,
    BLOW_EFFECT_LOSE_DEX,
    BLOW_EFFECT_LOSE_CON,
    BLOW_EFFECT_LOSE_CHR,
    BLOW_EFFECT_LOSE_ALL,
    BLOW_EFFECT_SHATTER,
    BLOW_EFFECT_EXP_10,
    BLOW_EFFECT_EXP_20,
    BLOW_EFFECT_EXP_40,
    BLOW_EFFECT_EXP_80,
    BLOW_EFFECT_VAMP,
    BLOW_EFFECT_HALLU,
    BLOW_EFFECT_VORPAL,
    BLOW_EFFECT_CHAOTIC,  // drawn anew for every blow, from the effects above
    BLOW_EFFECT_STUN,
    BLOW_EFFECT_COUNT,  // not an effect: a new one goes just above
};

// A new method or effect also needs its row in `rules/monster/blow_table.cpp` and its keyword in
// `data/keywords.hpp`, which must stand at its number; both check their length against these.
inline constexpr int MAX_BLOW_METHODS = BLOW_METHOD_COUNT;
inline constexpr int MAX_BLOW_EFFECTS = BLOW_EFFECT_COUNT;

inline constexpr int MAX_MONSTER_BLOWS = 4;

struct monster_blow {
    byte_hack method = 0;
    byte_hack effect = 0;
    byte_hack d_dice = 0;
    byte_hack d_side = 0;
};

}  // namespace tolvern
