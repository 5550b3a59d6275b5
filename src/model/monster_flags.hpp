// The six flag words of a monster race. A constant is named by its word and by the keyword that sets
// it in the monster data file.
#pragma once

#include "base/types.hpp"

namespace tolvern {

// What the race is, how it is placed and moves, and what it drops.
inline constexpr u32b MON_F1_UNIQUE = 1U << 0;
// Set alone, this still makes `is_irreplaceable` and `only_player_can_kill` true, because both
// mask it together with UNIQUE. `is_unique` stays false for such a race, so the tests are not
// interchangeable.
inline constexpr u32b MON_F1_QUESTOR = 1U << 1;
inline constexpr u32b MON_F1_MALE = 1U << 2;
// `race_gender` tests this before MALE, so a race that carries both bits counts as female and one
// with neither as neuter.
inline constexpr u32b MON_F1_FEMALE = 1U << 3;
inline constexpr u32b MON_F1_CHAR_CLEAR = 1U << 4;
inline constexpr u32b MON_F1_XXX2 = 1U << 5;
inline constexpr u32b MON_F1_ATTR_CLEAR = 1U << 6;
inline constexpr u32b MON_F1_ATTR_MULTI = 1U << 7;
inline constexpr u32b MON_F1_FORCE_DEPTH = 1U << 8;
inline constexpr u32b MON_F1_FORCE_MAXHP = 1U << 9;
inline constexpr u32b MON_F1_FORCE_SLEEP = 1U << 10;
inline constexpr u32b MON_F1_FORCE_EXTRA = 1U << 11;
inline constexpr u32b MON_F1_XXX1 = 1U << 12;
inline constexpr u32b MON_F1_FRIENDS = 1U << 13;
inline constexpr u32b MON_F1_ESCORT = 1U << 14;
inline constexpr u32b MON_F1_ESCORTS = 1U << 15;
inline constexpr u32b MON_F1_NEVER_BLOW = 1U << 16;
inline constexpr u32b MON_F1_NEVER_MOVE = 1U << 17;
inline constexpr u32b MON_F1_RAND_25 = 1U << 18;
// A bit of its own beside RAND_25, so a race can carry both, 0xC0000 together. Test each with `&`:
// comparing the masked pair with one of the constants would miss a race that has both.
inline constexpr u32b MON_F1_RAND_50 = 1U << 19;
inline constexpr u32b MON_F1_ONLY_GOLD = 1U << 20;
inline constexpr u32b MON_F1_ONLY_ITEM = 1U << 21;
inline constexpr u32b MON_F1_DROP_60 = 1U << 22;
inline constexpr u32b MON_F1_DROP_90 = 1U << 23;
inline constexpr u32b MON_F1_DROP_1D2 = 1U << 24;
inline constexpr u32b MON_F1_DROP_2D2 = 1U << 25;
inline constexpr u32b MON_F1_DROP_3D2 = 1U << 26;
inline constexpr u32b MON_F1_DROP_4D2 = 1U << 27;
inline constexpr u32b MON_F1_DROP_GOOD = 1U << 28;
inline constexpr u32b MON_F1_DROP_GREAT = 1U << 29;
inline constexpr u32b MON_F1_DROP_USEFUL = 1U << 30;
// With bit 31 taken, each position of `flags1` has a name and a further flag needs room elsewhere.
// The literal is unsigned so that the shift gives 0x80000000 and not a negative int.
inline constexpr u32b MON_F1_DROP_CHOSEN = 1U << 31;

// Mind, body and abilities.
inline constexpr u32b MON_F2_STUPID = 1U << 0;
// Equal in value, 2, to MON_F1_QUESTOR. The constants are plain `u32b`, so the compiler accepts a
// test against the wrong word: `flags2 & MON_F1_QUESTOR` would quietly answer for SMART. This bit
// is also unrelated to `monster_type::smart`, which holds the SMART_ bits of one monster, while
// this one is shared by the whole race.
inline constexpr u32b MON_F2_SMART = 1U << 1;
inline constexpr u32b MON_F2_CAN_SPEAK = 1U << 2;
// A trait of the race itself; SMART_REFLECT, by contrast, records what one monster has noticed
// about the player.
inline constexpr u32b MON_F2_REFLECTING = 1U << 3;
inline constexpr u32b MON_F2_INVISIBLE = 1U << 4;
inline constexpr u32b MON_F2_COLD_BLOOD = 1U << 5;
inline constexpr u32b MON_F2_EMPTY_MIND = 1U << 6;
inline constexpr u32b MON_F2_WEIRD_MIND = 1U << 7;
inline constexpr u32b MON_F2_MULTIPLY = 1U << 8;
inline constexpr u32b MON_F2_REGENERATE = 1U << 9;
inline constexpr u32b MON_F2_SHAPECHANGER = 1U << 10;
inline constexpr u32b MON_F2_ATTR_ANY = 1U << 11;
inline constexpr u32b MON_F2_POWERFUL = 1U << 12;
inline constexpr u32b MON_F2_ELDRITCH_HORROR = 1U << 13;
inline constexpr u32b MON_F2_AURA_FIRE = 1U << 14;
inline constexpr u32b MON_F2_AURA_ELEC = 1U << 15;
inline constexpr u32b MON_F2_OPEN_DOOR = 1U << 16;
inline constexpr u32b MON_F2_BASH_DOOR = 1U << 17;
inline constexpr u32b MON_F2_PASS_WALL = 1U << 18;
inline constexpr u32b MON_F2_KILL_WALL = 1U << 19;
inline constexpr u32b MON_F2_MOVE_BODY = 1U << 20;
inline constexpr u32b MON_F2_KILL_BODY = 1U << 21;
inline constexpr u32b MON_F2_TAKE_ITEM = 1U << 22;
inline constexpr u32b MON_F2_KILL_ITEM = 1U << 23;
// `only_player_can_kill` counts this bit but `is_irreplaceable` does not, so an explosive race
// that is neither unique nor a quest monster passes the first test and fails the second.
inline constexpr u32b MON_F2_EXPLOSIVE = 1U << 24;
inline constexpr u32b MON_F2_SPINES = 1U << 25;
inline constexpr u32b MON_F2_CHAOTIC = 1U << 26;
// The aura flags are not contiguous: FIRE and ELEC are bits 14 and 15, COLD and POIS bits 27 and
// 28, 0x1800C000 together. Stepping up bit by bit from AURA_FIRE would run into OPEN_DOOR at bit
// 16.
inline constexpr u32b MON_F2_AURA_COLD = 1U << 27;
inline constexpr u32b MON_F2_AURA_POIS = 1U << 28;
inline constexpr u32b MON_F2_BRAIN_6 = 1U << 29;
inline constexpr u32b MON_F2_BRAIN_7 = 1U << 30;
inline constexpr u32b MON_F2_BRAIN_8 = 1U << 31;

// Kinds, weaknesses and resistances.
inline constexpr u32b MON_F3_ORC = 1U << 0;
inline constexpr u32b MON_F3_TROLL = 1U << 1;
inline constexpr u32b MON_F3_GIANT = 1U << 2;
inline constexpr u32b MON_F3_DRAGON = 1U << 3;
inline constexpr u32b MON_F3_DEMON = 1U << 4;
inline constexpr u32b MON_F3_UNDEAD = 1U << 5;
inline constexpr u32b MON_F3_EVIL = 1U << 6;
inline constexpr u32b MON_F3_ANIMAL = 1U << 7;
inline constexpr u32b MON_F3_ELEMENTAL = 1U << 8;
// Not the negation of EVIL: the two are independent bits, and a race may have neither, so a race
// that is not evil need not be good.
inline constexpr u32b MON_F3_GOOD = 1U << 9;
inline constexpr u32b MON_F3_SCUMDOG = 1U << 10;
inline constexpr u32b MON_F3_NONLIVING = 1U << 11;
inline constexpr u32b MON_F3_HURT_LITE = 1U << 12;
inline constexpr u32b MON_F3_HURT_ROCK = 1U << 13;
inline constexpr u32b MON_F3_HURT_FIRE = 1U << 14;
inline constexpr u32b MON_F3_HURT_COLD = 1U << 15;
// The IM_ flags run ACID, ELEC, FIRE, COLD, POIS, the same order as the BR_ flags from bit 8 of
// `flags4` and the BA_ flags from bit 0 of `flags5`. Thus IM_COLD, bit 19, matches BR_COLD, bit
// 11, and BA_COLD, bit 3. Inserting a flag inside one run would break that match.
inline constexpr u32b MON_F3_IM_ACID = 1U << 16;
inline constexpr u32b MON_F3_IM_ELEC = 1U << 17;
inline constexpr u32b MON_F3_IM_FIRE = 1U << 18;
inline constexpr u32b MON_F3_IM_COLD = 1U << 19;
inline constexpr u32b MON_F3_IM_POIS = 1U << 20;
inline constexpr u32b MON_F3_RES_TELE = 1U << 21;
inline constexpr u32b MON_F3_RES_NETH = 1U << 22;
inline constexpr u32b MON_F3_RES_WATE = 1U << 23;
inline constexpr u32b MON_F3_RES_PLAS = 1U << 24;
inline constexpr u32b MON_F3_RES_NEXU = 1U << 25;
inline constexpr u32b MON_F3_RES_DISE = 1U << 26;
inline constexpr u32b MON_F3_RES_CHAO = 1U << 27;
// The four NO_ flags describe the race, whereas the counters `monfear`, `stunned`, `confused` and
// `csleep` belong to a single monster and live in its pool slot.
inline constexpr u32b MON_F3_NO_FEAR = 1U << 28;
inline constexpr u32b MON_F3_NO_STUN = 1U << 29;
inline constexpr u32b MON_F3_NO_CONF = 1U << 30;
inline constexpr u32b MON_F3_NO_SLEEP = 1U << 31;

// Innate attacks: missiles and breaths.
inline constexpr u32b MON_F4_SHRIEK = 1U << 0;
inline constexpr u32b MON_F4_XXX2X4 = 1U << 1;
// Stands apart from the main run of BR_ flags, which fills bits 8 to 27, 0x0FFFFF00. BR_NUKE at
// bit 29 and BR_DISI at bit 31 are outside it too, so the mask of all the BR_ flags is 0xAFFFFF04.
inline constexpr u32b MON_F4_BR_WATE = 1U << 2;
inline constexpr u32b MON_F4_ROCKET = 1U << 3;
inline constexpr u32b MON_F4_ARROW_1 = 1U << 4;
inline constexpr u32b MON_F4_ARROW_2 = 1U << 5;
inline constexpr u32b MON_F4_ARROW_3 = 1U << 6;
inline constexpr u32b MON_F4_ARROW_4 = 1U << 7;
inline constexpr u32b MON_F4_BR_ACID = 1U << 8;
inline constexpr u32b MON_F4_BR_ELEC = 1U << 9;
inline constexpr u32b MON_F4_BR_FIRE = 1U << 10;
inline constexpr u32b MON_F4_BR_COLD = 1U << 11;
inline constexpr u32b MON_F4_BR_POIS = 1U << 12;
inline constexpr u32b MON_F4_BR_NETH = 1U << 13;
inline constexpr u32b MON_F4_BR_LITE = 1U << 14;
inline constexpr u32b MON_F4_BR_DARK = 1U << 15;
inline constexpr u32b MON_F4_BR_CONF = 1U << 16;
inline constexpr u32b MON_F4_BR_SOUN = 1U << 17;
inline constexpr u32b MON_F4_BR_CHAO = 1U << 18;
inline constexpr u32b MON_F4_BR_DISE = 1U << 19;
inline constexpr u32b MON_F4_BR_NEXU = 1U << 20;
inline constexpr u32b MON_F4_BR_TIME = 1U << 21;
inline constexpr u32b MON_F4_BR_INER = 1U << 22;
inline constexpr u32b MON_F4_BR_GRAV = 1U << 23;
inline constexpr u32b MON_F4_BR_SHAR = 1U << 24;
inline constexpr u32b MON_F4_BR_PLAS = 1U << 25;
inline constexpr u32b MON_F4_BR_WALL = 1U << 26;
inline constexpr u32b MON_F4_BR_MANA = 1U << 27;
// This and BA_CHAO are in `flags4` while the other BA_ flags are in `flags5`, so asking whether a
// race has any of them takes a test of both words.
inline constexpr u32b MON_F4_BA_NUKE = 1U << 28;
inline constexpr u32b MON_F4_BR_NUKE = 1U << 29;
inline constexpr u32b MON_F4_BA_CHAO = 1U << 30;
inline constexpr u32b MON_F4_BR_DISI = 1U << 31;

// Spells that hurt or hinder.
inline constexpr u32b MON_F5_BA_ACID = 1U << 0;
inline constexpr u32b MON_F5_BA_ELEC = 1U << 1;
inline constexpr u32b MON_F5_BA_FIRE = 1U << 2;
inline constexpr u32b MON_F5_BA_COLD = 1U << 3;
inline constexpr u32b MON_F5_BA_POIS = 1U << 4;
inline constexpr u32b MON_F5_BA_NETH = 1U << 5;
inline constexpr u32b MON_F5_BA_WATE = 1U << 6;
inline constexpr u32b MON_F5_BA_MANA = 1U << 7;
inline constexpr u32b MON_F5_BA_DARK = 1U << 8;
inline constexpr u32b MON_F5_DRAIN_MANA = 1U << 9;
inline constexpr u32b MON_F5_MIND_BLAST = 1U << 10;
inline constexpr u32b MON_F5_BRAIN_SMASH = 1U << 11;
inline constexpr u32b MON_F5_CAUSE_1 = 1U << 12;
inline constexpr u32b MON_F5_CAUSE_2 = 1U << 13;
inline constexpr u32b MON_F5_CAUSE_3 = 1U << 14;
inline constexpr u32b MON_F5_CAUSE_4 = 1U << 15;
// From ACID to MANA each BO_ flag is its BA_ flag shifted left by 16: BA_FIRE is bit 2 and BO_FIRE
// bit 18. The pattern ends there, since BA_DARK at bit 8 faces BO_PLAS at bit 24.
inline constexpr u32b MON_F5_BO_ACID = 1U << 16;
inline constexpr u32b MON_F5_BO_ELEC = 1U << 17;
inline constexpr u32b MON_F5_BO_FIRE = 1U << 18;
inline constexpr u32b MON_F5_BO_COLD = 1U << 19;
inline constexpr u32b MON_F5_BO_POIS = 1U << 20;
inline constexpr u32b MON_F5_BO_NETH = 1U << 21;
inline constexpr u32b MON_F5_BO_WATE = 1U << 22;
inline constexpr u32b MON_F5_BO_MANA = 1U << 23;
inline constexpr u32b MON_F5_BO_PLAS = 1U << 24;
inline constexpr u32b MON_F5_BO_ICEE = 1U << 25;
inline constexpr u32b MON_F5_MISSILE = 1U << 26;
inline constexpr u32b MON_F5_SCARE = 1U << 27;
inline constexpr u32b MON_F5_BLIND = 1U << 28;
inline constexpr u32b MON_F5_CONF = 1U << 29;
inline constexpr u32b MON_F5_SLOW = 1U << 30;
inline constexpr u32b MON_F5_HOLD = 1U << 31;

// Spells that heal, move and summon.
inline constexpr u32b MON_F6_HASTE = 1U << 0;
inline constexpr u32b MON_F6_HAND_DOOM = 1U << 1;
inline constexpr u32b MON_F6_HEAL = 1U << 2;
// The S_ flags fill the upper half of this word, 0xFFFF0000, but five more lie among the other
// spells at bits 3, 6, 7, 11 and 15, 0x88C8 together. A mask of all summons needs both parts,
// 0xFFFF88C8.
inline constexpr u32b MON_F6_S_DAWN = 1U << 3;
inline constexpr u32b MON_F6_BLINK = 1U << 4;
inline constexpr u32b MON_F6_TPORT = 1U << 5;
inline constexpr u32b MON_F6_S_HELLBLADES = 1U << 6;
inline constexpr u32b MON_F6_S_ANIMALS = 1U << 7;
inline constexpr u32b MON_F6_TELE_TO = 1U << 8;
inline constexpr u32b MON_F6_TELE_AWAY = 1U << 9;
inline constexpr u32b MON_F6_TELE_LEVEL = 1U << 10;
inline constexpr u32b MON_F6_S_ELEMENTAL = 1U << 11;
inline constexpr u32b MON_F6_DARKNESS = 1U << 12;
inline constexpr u32b MON_F6_TRAPS = 1U << 13;
inline constexpr u32b MON_F6_FORGET = 1U << 14;
inline constexpr u32b MON_F6_S_SCUMDOG = 1U << 15;
// The matching kind, SUMMON_KIN, compares against `summon_kin_type`, a shared variable that has to
// be set before each such summons or it still holds the symbol of an earlier one.
inline constexpr u32b MON_F6_S_KIN = 1U << 16;
inline constexpr u32b MON_F6_S_CYBER = 1U << 17;
inline constexpr u32b MON_F6_S_MONSTER = 1U << 18;
inline constexpr u32b MON_F6_S_MONSTERS = 1U << 19;
// One letter away from S_ANIMALS at bit 7 but a different flag; S_MONSTER and S_MONSTERS differ in
// the same way.
inline constexpr u32b MON_F6_S_ANIMAL = 1U << 20;
inline constexpr u32b MON_F6_S_SPIDER = 1U << 21;
inline constexpr u32b MON_F6_S_HOUND = 1U << 22;
inline constexpr u32b MON_F6_S_HYDRA = 1U << 23;
inline constexpr u32b MON_F6_S_ANGEL = 1U << 24;
inline constexpr u32b MON_F6_S_DEMON = 1U << 25;
inline constexpr u32b MON_F6_S_UNDEAD = 1U << 26;
inline constexpr u32b MON_F6_S_DRAGON = 1U << 27;
// Bit positions here are not `SummonType` values: this is bit 28, while SUMMON_HI_UNDEAD is 21. A
// flag has to be mapped to its kind by name, not by arithmetic.
inline constexpr u32b MON_F6_S_HI_UNDEAD = 1U << 28;
inline constexpr u32b MON_F6_S_HI_DRAGON = 1U << 29;
inline constexpr u32b MON_F6_S_WRAITH = 1U << 30;
inline constexpr u32b MON_F6_S_UNIQUE = 1U << 31;

}  // namespace tolvern
