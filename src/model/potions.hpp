// The svals of potions. The three families that lower, restore and raise a stat each run in the order
// of the stats.
#pragma once

namespace tolvern {

inline constexpr int SVAL_POTION_CLEAR = 0;
inline constexpr int SVAL_POTION_LIGHT_BROWN = 1;
inline constexpr int SVAL_POTION_ICKY_ORANGE = 2;
inline constexpr int SVAL_POTION_SLOW = 4;
inline constexpr int SVAL_POTION_VOMIT = 5;
inline constexpr int SVAL_POTION_POISON = 6;
inline constexpr int SVAL_POTION_BLINDNESS = 7;
inline constexpr int SVAL_POTION_CONFUSION = 9;
inline constexpr int SVAL_POTION_PARALYSIS = 11;
inline constexpr int SVAL_POTION_LOSE_MEMORIES = 13;
inline constexpr int SVAL_POTION_RUINATION = 15;
inline constexpr int SVAL_POTION_DEC_STR = 16;
inline constexpr int SVAL_POTION_DEC_INT = 17;
inline constexpr int SVAL_POTION_DEC_WIS = 18;
inline constexpr int SVAL_POTION_DEC_DEX = 19;
inline constexpr int SVAL_POTION_DEC_CON = 20;
inline constexpr int SVAL_POTION_DEC_CHR = 21;
inline constexpr int SVAL_POTION_DETONATION = 22;
inline constexpr int SVAL_POTION_DEATH = 23;
inline constexpr int SVAL_POTION_INFRAVISION = 24;
inline constexpr int SVAL_POTION_SEE_INVISIBLE = 25;
inline constexpr int SVAL_POTION_SLOW_POISON = 26;
inline constexpr int SVAL_POTION_CURE_POISON = 27;
inline constexpr int SVAL_POTION_CURE_FEAR = 28;
inline constexpr int SVAL_POTION_SPEED = 29;
inline constexpr int SVAL_POTION_RESIST_FIRE = 30;
inline constexpr int SVAL_POTION_RESIST_COLD = 31;
inline constexpr int SVAL_POTION_HEROISM = 32;
inline constexpr int SVAL_POTION_BERSERK = 33;
inline constexpr int SVAL_POTION_HEAL_2D8 = 34;
inline constexpr int SVAL_POTION_HEAL_4D8 = 35;
inline constexpr int SVAL_POTION_HEAL_8D8 = 36;
inline constexpr int SVAL_POTION_HEAL_300 = 37;
inline constexpr int SVAL_POTION_HEAL_1200 = 38;
inline constexpr int SVAL_POTION_LIFE = 39;
inline constexpr int SVAL_POTION_RESTORE_MANA = 40;
inline constexpr int SVAL_POTION_RESTORE_LEVEL = 41;
inline constexpr int SVAL_POTION_RESTORE_STR = 42;
inline constexpr int SVAL_POTION_RESTORE_INT = 43;
inline constexpr int SVAL_POTION_RESTORE_WIS = 44;
inline constexpr int SVAL_POTION_RESTORE_DEX = 45;
inline constexpr int SVAL_POTION_RESTORE_CON = 46;
inline constexpr int SVAL_POTION_RESTORE_CHR = 47;
inline constexpr int SVAL_POTION_INC_STR = 48;
inline constexpr int SVAL_POTION_INC_INT = 49;
inline constexpr int SVAL_POTION_INC_WIS = 50;
inline constexpr int SVAL_POTION_INC_DEX = 51;
inline constexpr int SVAL_POTION_INC_CON = 52;
inline constexpr int SVAL_POTION_INC_CHR = 53;
inline constexpr int SVAL_POTION_MUTATION = 54;
inline constexpr int SVAL_POTION_INC_ALL_STATS = 55;
inline constexpr int SVAL_POTION_WIZ_LITE = 56;
inline constexpr int SVAL_POTION_ENLIGHTENMENT = 57;
inline constexpr int SVAL_POTION_SELF_KNOWLEDGE = 58;
inline constexpr int SVAL_POTION_EXPERIENCE = 59;
inline constexpr int SVAL_POTION_RESISTANCE = 60;
inline constexpr int SVAL_POTION_HEAL_12D8 = 61;
inline constexpr int SVAL_POTION_INVULNERABILITY = 62;
inline constexpr int SVAL_POTION_POLY_SELF = 63;

}  // namespace tolvern
