// The words by which the data files name flags and blows. Keyword n of a flag table stands for bit n of
// its word; a blow's keyword stands at the number of its method or effect.
#pragma once

#include <array>
#include <string_view>

#include "model/monster_blow.hpp"

namespace tolvern {

using FlagKeywords = std::array<std::string_view, 32>;

// clang-format off
inline constexpr FlagKeywords k_info_flags1{
    "STR", "INT", "WIS", "DEX", "CON", "CHR", "SLAY_HUMANOID", "SLAY_ELEMENTAL", "STEALTH", "SEARCH",
    "INFRA", "TUNNEL", "SPEED", "BLOWS", "CHAOTIC", "VAMPIRIC", "SLAY_ANIMAL", "SLAY_EVIL",
    "SLAY_UNDEAD", "SLAY_DEMON", "SLAY_ORC", "SLAY_TROLL", "SLAY_GIANT", "SLAY_DRAGON", "KILL_DRAGON",
    "VORPAL", "IMPACT", "BRAND_POIS", "BRAND_ACID", "BRAND_ELEC", "BRAND_FIRE", "BRAND_COLD",
};

// Objects, artifacts and egos look a word up in the three k_info tables in order and stop at the
// first match, so a word should stand in only one of them. "IM_ACID" is entry 8 here and sets 1 <<
// 8, or 256, in flags2.
inline constexpr FlagKeywords k_info_flags2{
    "SUST_STR", "SUST_INT", "SUST_WIS", "SUST_DEX", "SUST_CON", "SUST_CHR", "RAND_SUSTAIN",
    "RAND_ABILITY", "IM_ACID", "IM_ELEC", "IM_FIRE", "IM_COLD", "RAND_RESIST", "REFLECT", "FREE_ACT",
    "HOLD_LIFE", "RES_ACID", "RES_ELEC", "RES_FIRE", "RES_COLD", "RES_POIS", "RES_FEAR", "RES_LITE",
    "RES_DARK", "RES_BLIND", "RES_CONF", "RES_SOUND", "RES_SHARDS", "RES_NETHER", "RES_NEXUS",
    "RES_CHAOS", "RES_DISEN",
};

// Entry 31 takes the top bit, so the table is full: a new keyword can only replace an old one.
inline constexpr FlagKeywords k_info_flags3{
    "SH_FIRE", "SH_ELEC", "SPINES", "AUTO_CURSE", "NO_TELE", "NO_MAGIC", "WRAITH", "DEVICES",
    "EASY_KNOW", "HIDE_TYPE", "SHOW_MODS", "INSTA_ART", "FEATHER", "LITE", "SEE_INVIS", "TELEPATHY",
    "SLOW_DIGEST", "REGEN", "XTRA_MIGHT", "XTRA_SHOTS", "IGNORE_ACID", "IGNORE_ELEC", "IGNORE_FIRE",
    "IGNORE_COLD", "ACTIVATE", "DRAIN_EXP", "TELEPORT", "AGGRAVATE", "BLESSED", "CURSED", "HEAVY_CURSE",
    "PERMA_CURSE",
};

// XXX2 and XXX1 hold places 5 and 12 and so keep the words after them on their bits. Without one
// of them the table would still compile, but it would end in an empty word and each later flag
// would move down a bit.
inline constexpr FlagKeywords r_info_flags1{
    "UNIQUE", "QUESTOR", "MALE", "FEMALE", "CHAR_CLEAR", "XXX2", "ATTR_CLEAR", "ATTR_MULTI",
    "FORCE_DEPTH", "FORCE_MAXHP", "FORCE_SLEEP", "FORCE_EXTRA", "XXX1", "FRIENDS", "ESCORT", "ESCORTS",
    "NEVER_BLOW", "NEVER_MOVE", "RAND_25", "RAND_50", "ONLY_GOLD", "ONLY_ITEM", "DROP_60", "DROP_90",
    "DROP_1D2", "DROP_2D2", "DROP_3D2", "DROP_4D2", "DROP_GOOD", "DROP_GREAT", "DROP_USEFUL",
    "DROP_CHOSEN",
};

// SPINES and CHAOTIC are object keywords too, at other bits: 25 and 26 here, bit 2 of flags3 and
// bit 14 of flags1 there. They cannot clash, because a monster line searches only r_info tables.
inline constexpr FlagKeywords r_info_flags2{
    "STUPID", "SMART", "CAN_SPEAK", "REFLECTING", "INVISIBLE", "COLD_BLOOD", "EMPTY_MIND", "WEIRD_MIND",
    "MULTIPLY", "REGENERATE", "SHAPECHANGER", "ATTR_ANY", "POWERFUL", "ELDRITCH_HORROR", "AURA_FIRE",
    "AURA_ELEC", "OPEN_DOOR", "BASH_DOOR", "PASS_WALL", "KILL_WALL", "MOVE_BODY", "KILL_BODY",
    "TAKE_ITEM", "KILL_ITEM", "EXPLOSIVE", "SPINES", "CHAOTIC", "AURA_COLD", "AURA_POIS", "BRAIN_6",
    "BRAIN_7", "BRAIN_8",
};

// Words are compared whole, so spelling counts: a monster line knows RES_NEXU but not the objects'
// RES_NEXUS.
inline constexpr FlagKeywords r_info_flags3{
    "ORC", "TROLL", "GIANT", "DRAGON", "DEMON", "UNDEAD", "EVIL", "ANIMAL", "ELEMENTAL", "GOOD",
    "SCUMDOG", "NONLIVING", "HURT_LITE", "HURT_ROCK", "HURT_FIRE", "HURT_COLD", "IM_ACID", "IM_ELEC",
    "IM_FIRE", "IM_COLD", "IM_POIS", "RES_TELE", "RES_NETH", "RES_WATE", "RES_PLAS", "RES_NEXU",
    "RES_DISE", "RES_CHAO", "NO_FEAR", "NO_STUN", "NO_CONF", "NO_SLEEP",
};

// This table and the next two serve the S lines of a race, the three before it the F lines. A word
// on the wrong kind of line is unknown there.
inline constexpr FlagKeywords r_info_flags4{
    "SHRIEK", "XXX2X4", "BR_WATE", "ROCKET", "ARROW_1", "ARROW_2", "ARROW_3", "ARROW_4", "BR_ACID",
    "BR_ELEC", "BR_FIRE", "BR_COLD", "BR_POIS", "BR_NETH", "BR_LITE", "BR_DARK", "BR_CONF", "BR_SOUN",
    "BR_CHAO", "BR_DISE", "BR_NEXU", "BR_TIME", "BR_INER", "BR_GRAV", "BR_SHAR", "BR_PLAS", "BR_WALL",
    "BR_MANA", "BA_NUKE", "BR_NUKE", "BA_CHAO", "BR_DISI",
};

inline constexpr FlagKeywords r_info_flags5{
    "BA_ACID", "BA_ELEC", "BA_FIRE", "BA_COLD", "BA_POIS", "BA_NETH", "BA_WATE", "BA_MANA", "BA_DARK",
    "DRAIN_MANA", "MIND_BLAST", "BRAIN_SMASH", "CAUSE_1", "CAUSE_2", "CAUSE_3", "CAUSE_4", "BO_ACID",
    "BO_ELEC", "BO_FIRE", "BO_COLD", "BO_POIS", "BO_NETH", "BO_WATE", "BO_MANA", "BO_PLAS", "BO_ICEE",
    "MISSILE", "SCARE", "BLIND", "CONF", "SLOW", "HOLD",
};

// S_ANIMALS at bit 7 and S_ANIMAL at bit 20 are separate flags, as are S_MONSTERS and S_MONSTER.
inline constexpr FlagKeywords r_info_flags6{
    "HASTE", "HAND_DOOM", "HEAL", "S_DAWN", "BLINK", "TPORT", "S_HELLBLADES", "S_ANIMALS", "TELE_TO",
    "TELE_AWAY", "TELE_LEVEL", "S_ELEMENTAL", "DARKNESS", "TRAPS", "FORGET", "S_SCUMDOG", "S_KIN",
    "S_CYBER", "S_MONSTER", "S_MONSTERS", "S_ANIMAL", "S_SPIDER", "S_HOUND", "S_HYDRA", "S_ANGEL",
    "S_DEMON", "S_UNDEAD", "S_DRAGON", "S_HI_UNDEAD", "S_HI_DRAGON", "S_WRAITH", "S_UNIQUE",
};

// The empty first word gives a blank field the number 0, so HIT is 1. The size is deduced from the
// list, which gives the assertion below something to check.
inline constexpr auto r_info_blow_method = std::to_array<std::string_view>({
    "", "HIT", "TOUCH", "PUNCH", "KICK", "CLAW", "BITE", "STING", "TONGUE", "BUTT", "CRUSH", "ENGULF",
    "CHARGE", "CRAWL", "DROOL", "SPIT", "LIE", "GAZE", "WAIL", "SPORE", "TENTACLE", "BEG", "INSULT",
    "OFFER", "SHOW", "CHAOTIC",
});
// Catches a word added or dropped, but not two that changed places.
static_assert(r_info_blow_method.size() == MAX_BLOW_METHODS);

// A blow line that names no effect matches the empty word and gets effect 0. The numbers run up to
// 33 and are stored as they are, not as bits.
inline constexpr auto r_info_blow_effect = std::to_array<std::string_view>({
    "", "HURT", "POISON", "UN_BONUS", "UN_POWER", "EAT_GOLD", "EAT_ITEM", "EAT_FOOD", "EAT_LITE",
    "ACID", "ELEC", "FIRE", "COLD", "BLIND", "CONFUSE", "TERRIFY", "PARALYZE", "LOSE_STR", "LOSE_INT",
    "LOSE_WIS", "LOSE_DEX", "LOSE_CON", "LOSE_CHR", "LOSE_ALL", "SHATTER", "EXP_10", "EXP_20", "EXP_40",
    "EXP_80", "VAMP", "HALLU", "VORPAL", "CHAOTIC", "STUN",
});
// A new effect needs its word at the matching place as well as a higher count in the model.
static_assert(r_info_blow_effect.size() == MAX_BLOW_EFFECTS);
// clang-format on

}  // namespace tolvern
