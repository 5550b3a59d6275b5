// The svals of potions, each followed by the name that `lib/edit/object.txt` gives its kind. The three
// families that lower, restore and raise a stat each run in the order of the stats.
#pragma once

namespace tolvern {

inline constexpr int SVAL_POTION_CLEAR = 0;             // Rainwater
inline constexpr int SVAL_POTION_LIGHT_BROWN = 1;       // Cold Tea
inline constexpr int SVAL_POTION_ICKY_ORANGE = 2;       // Turnip Cordial
inline constexpr int SVAL_POTION_SLOW = 4;              // Sloth
inline constexpr int SVAL_POTION_VOMIT = 5;             // Vomiting
inline constexpr int SVAL_POTION_POISON = 6;            // Poison
inline constexpr int SVAL_POTION_BLINDNESS = 7;         // Blindness
inline constexpr int SVAL_POTION_CONFUSION = 9;         // Drunkenness
inline constexpr int SVAL_POTION_PARALYSIS = 11;        // Stupor
inline constexpr int SVAL_POTION_LOSE_MEMORIES = 13;    // Lost Years
inline constexpr int SVAL_POTION_RUINATION = 15;        // Ruination
inline constexpr int SVAL_POTION_DEC_STR = 16;          // Feebleness
inline constexpr int SVAL_POTION_DEC_INT = 17;          // Dull Wits
inline constexpr int SVAL_POTION_DEC_WIS = 18;          // Folly
inline constexpr int SVAL_POTION_DEC_DEX = 19;          // Fumbling
inline constexpr int SVAL_POTION_DEC_CON = 20;          // Frailty
inline constexpr int SVAL_POTION_DEC_CHR = 21;          // Warts
inline constexpr int SVAL_POTION_DETONATION = 22;       // Detonation
inline constexpr int SVAL_POTION_DEATH = 23;            // Death
inline constexpr int SVAL_POTION_INFRAVISION = 24;      // Infravision
inline constexpr int SVAL_POTION_SEE_INVISIBLE = 25;    // See Invisible
inline constexpr int SVAL_POTION_SLOW_POISON = 26;      // Slow Poison
inline constexpr int SVAL_POTION_CURE_POISON = 27;      // Cure Poison
inline constexpr int SVAL_POTION_CURE_FEAR = 28;        // Courage
inline constexpr int SVAL_POTION_SPEED = 29;            // Speed
inline constexpr int SVAL_POTION_RESIST_FIRE = 30;      // Resist Fire
inline constexpr int SVAL_POTION_RESIST_COLD = 31;      // Resist Cold
inline constexpr int SVAL_POTION_HEROISM = 32;          // Heroism
inline constexpr int SVAL_POTION_BERSERK = 33;          // Berserk Rage
inline constexpr int SVAL_POTION_HEAL_2D8 = 34;         // Cure Light Wounds
inline constexpr int SVAL_POTION_HEAL_4D8 = 35;         // Cure Medium Wounds
inline constexpr int SVAL_POTION_HEAL_8D8 = 36;         // Cure Critical Wounds
inline constexpr int SVAL_POTION_HEAL_300 = 37;         // Healing
inline constexpr int SVAL_POTION_HEAL_1200 = 38;        // Greater Healing
inline constexpr int SVAL_POTION_LIFE = 39;             // Life
inline constexpr int SVAL_POTION_RESTORE_MANA = 40;     // Restore Mana
inline constexpr int SVAL_POTION_RESTORE_LEVEL = 41;    // Restore Experience
inline constexpr int SVAL_POTION_RESTORE_STR = 42;      // Restore Strength
inline constexpr int SVAL_POTION_RESTORE_INT = 43;      // Restore Intelligence
inline constexpr int SVAL_POTION_RESTORE_WIS = 44;      // Restore Wisdom
inline constexpr int SVAL_POTION_RESTORE_DEX = 45;      // Restore Dexterity
inline constexpr int SVAL_POTION_RESTORE_CON = 46;      // Restore Constitution
inline constexpr int SVAL_POTION_RESTORE_CHR = 47;      // Restore Charisma
inline constexpr int SVAL_POTION_INC_STR = 48;          // Strength
inline constexpr int SVAL_POTION_INC_INT = 49;          // Intelligence
inline constexpr int SVAL_POTION_INC_WIS = 50;          // Wisdom
inline constexpr int SVAL_POTION_INC_DEX = 51;          // Dexterity
inline constexpr int SVAL_POTION_INC_CON = 52;          // Constitution
inline constexpr int SVAL_POTION_INC_CHR = 53;          // Charisma
inline constexpr int SVAL_POTION_MUTATION = 54;         // Mutation
inline constexpr int SVAL_POTION_INC_ALL_STATS = 55;    // Perfection
inline constexpr int SVAL_POTION_WIZ_LITE = 56;         // Clairvoyance
inline constexpr int SVAL_POTION_ENLIGHTENMENT = 57;    // Enlightenment
inline constexpr int SVAL_POTION_SELF_KNOWLEDGE = 58;   // Self Knowledge
inline constexpr int SVAL_POTION_EXPERIENCE = 59;       // Experience
inline constexpr int SVAL_POTION_RESISTANCE = 60;       // Resistance
inline constexpr int SVAL_POTION_HEAL_12D8 = 61;        // Cure Grievous Wounds
inline constexpr int SVAL_POTION_INVULNERABILITY = 62;  // Invulnerability
inline constexpr int SVAL_POTION_POLY_SELF = 63;        // Remaking

}  // namespace tolvern
