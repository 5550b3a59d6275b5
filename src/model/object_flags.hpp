// The powers an object can have, as three words of flags. Each name, less its prefix, is also the
// keyword that the data files use for it.
#pragma once

#include "base/types.hpp"

namespace tolvern {

// Gives each power one bit in one of three 32-bit words and supplies the operations that merge and
// test sets of them. The constants are plain integers, so the F1, F2 or F3 in a name is all that
// says which word it belongs to. `ObjectFlags` carries the three words together, and its operators
// pair each word only with its counterpart. Bits 0 to 31 are taken in all three words, so one more
// power would need a fourth word, added to the struct, to `|` and to `has_any`.
inline constexpr u32b OBJ_F1_STR = 1U << 0;
inline constexpr u32b OBJ_F1_INT = 1U << 1;
inline constexpr u32b OBJ_F1_WIS = 1U << 2;
inline constexpr u32b OBJ_F1_DEX = 1U << 3;
inline constexpr u32b OBJ_F1_CON = 1U << 4;
inline constexpr u32b OBJ_F1_CHR = 1U << 5;
// This bit and the next lie between powers sized by `pval`, so bits 0 to 13 cannot be treated as
// one range; `OBJ_F1_PVAL_MASK` names its members and comes to 0x3F3F.
inline constexpr u32b OBJ_F1_SLAY_HUMANOID = 1U << 6;
inline constexpr u32b OBJ_F1_SLAY_ELEMENTAL = 1U << 7;
inline constexpr u32b OBJ_F1_STEALTH = 1U << 8;
inline constexpr u32b OBJ_F1_SEARCH = 1U << 9;
inline constexpr u32b OBJ_F1_INFRA = 1U << 10;
inline constexpr u32b OBJ_F1_TUNNEL = 1U << 11;
inline constexpr u32b OBJ_F1_SPEED = 1U << 12;
inline constexpr u32b OBJ_F1_BLOWS = 1U << 13;
inline constexpr u32b OBJ_F1_CHAOTIC = 1U << 14;
inline constexpr u32b OBJ_F1_VAMPIRIC = 1U << 15;
inline constexpr u32b OBJ_F1_SLAY_ANIMAL = 1U << 16;
inline constexpr u32b OBJ_F1_SLAY_EVIL = 1U << 17;
inline constexpr u32b OBJ_F1_SLAY_UNDEAD = 1U << 18;
inline constexpr u32b OBJ_F1_SLAY_DEMON = 1U << 19;
inline constexpr u32b OBJ_F1_SLAY_ORC = 1U << 20;
inline constexpr u32b OBJ_F1_SLAY_TROLL = 1U << 21;
inline constexpr u32b OBJ_F1_SLAY_GIANT = 1U << 22;
inline constexpr u32b OBJ_F1_SLAY_DRAGON = 1U << 23;
// A bit apart from `OBJ_F1_SLAY_DRAGON`: neither sets the other, so a test for one misses an
// object that has only the other.
inline constexpr u32b OBJ_F1_KILL_DRAGON = 1U << 24;
inline constexpr u32b OBJ_F1_VORPAL = 1U << 25;
inline constexpr u32b OBJ_F1_IMPACT = 1U << 26;
inline constexpr u32b OBJ_F1_BRAND_POIS = 1U << 27;
inline constexpr u32b OBJ_F1_BRAND_ACID = 1U << 28;
inline constexpr u32b OBJ_F1_BRAND_ELEC = 1U << 29;
inline constexpr u32b OBJ_F1_BRAND_FIRE = 1U << 30;
// The shift starts from an unsigned 1 because bit 31 is the sign bit of a 32-bit int.
inline constexpr u32b OBJ_F1_BRAND_COLD = 1U << 31;

// The sustains keep the order of the stats in the first word, so the two share values:
// `OBJ_F2_SUST_CON` and `OBJ_F1_CON` are both 0x10. A mask tested against the wrong word therefore
// compiles and answers for another power.
inline constexpr u32b OBJ_F2_SUST_STR = 1U << 0;
inline constexpr u32b OBJ_F2_SUST_INT = 1U << 1;
inline constexpr u32b OBJ_F2_SUST_WIS = 1U << 2;
inline constexpr u32b OBJ_F2_SUST_DEX = 1U << 3;
inline constexpr u32b OBJ_F2_SUST_CON = 1U << 4;
inline constexpr u32b OBJ_F2_SUST_CHR = 1U << 5;
inline constexpr u32b OBJ_F2_RAND_SUSTAIN = 1U << 6;
inline constexpr u32b OBJ_F2_RAND_ABILITY = 1U << 7;
// Immunity does not include the resistance bit: a set with only `OBJ_F2_IM_ACID` fails a test for
// `OBJ_F2_RES_ACID`.
inline constexpr u32b OBJ_F2_IM_ACID = 1U << 8;
inline constexpr u32b OBJ_F2_IM_ELEC = 1U << 9;
inline constexpr u32b OBJ_F2_IM_FIRE = 1U << 10;
inline constexpr u32b OBJ_F2_IM_COLD = 1U << 11;
inline constexpr u32b OBJ_F2_RAND_RESIST = 1U << 12;
inline constexpr u32b OBJ_F2_REFLECT = 1U << 13;
inline constexpr u32b OBJ_F2_FREE_ACT = 1U << 14;
inline constexpr u32b OBJ_F2_HOLD_LIFE = 1U << 15;
inline constexpr u32b OBJ_F2_RES_ACID = 1U << 16;
inline constexpr u32b OBJ_F2_RES_ELEC = 1U << 17;
inline constexpr u32b OBJ_F2_RES_FIRE = 1U << 18;
inline constexpr u32b OBJ_F2_RES_COLD = 1U << 19;
inline constexpr u32b OBJ_F2_RES_POIS = 1U << 20;
inline constexpr u32b OBJ_F2_RES_FEAR = 1U << 21;
inline constexpr u32b OBJ_F2_RES_LITE = 1U << 22;
inline constexpr u32b OBJ_F2_RES_DARK = 1U << 23;
inline constexpr u32b OBJ_F2_RES_BLIND = 1U << 24;
inline constexpr u32b OBJ_F2_RES_CONF = 1U << 25;
inline constexpr u32b OBJ_F2_RES_SOUND = 1U << 26;
inline constexpr u32b OBJ_F2_RES_SHARDS = 1U << 27;
inline constexpr u32b OBJ_F2_RES_NETHER = 1U << 28;
inline constexpr u32b OBJ_F2_RES_NEXUS = 1U << 29;
inline constexpr u32b OBJ_F2_RES_CHAOS = 1U << 30;
inline constexpr u32b OBJ_F2_RES_DISEN = 1U << 31;

inline constexpr u32b OBJ_F3_SH_FIRE = 1U << 0;
inline constexpr u32b OBJ_F3_SH_ELEC = 1U << 1;
inline constexpr u32b OBJ_F3_SPINES = 1U << 2;
inline constexpr u32b OBJ_F3_AUTO_CURSE = 1U << 3;
inline constexpr u32b OBJ_F3_NO_TELE = 1U << 4;
inline constexpr u32b OBJ_F3_NO_MAGIC = 1U << 5;
inline constexpr u32b OBJ_F3_WRAITH = 1U << 6;
inline constexpr u32b OBJ_F3_DEVICES = 1U << 7;
// `is_known` reads the kind's `easy_know` field, not this bit.
inline constexpr u32b OBJ_F3_EASY_KNOW = 1U << 8;
inline constexpr u32b OBJ_F3_HIDE_TYPE = 1U << 9;
inline constexpr u32b OBJ_F3_SHOW_MODS = 1U << 10;
inline constexpr u32b OBJ_F3_INSTA_ART = 1U << 11;
inline constexpr u32b OBJ_F3_FEATHER = 1U << 12;
inline constexpr u32b OBJ_F3_LITE = 1U << 13;
inline constexpr u32b OBJ_F3_SEE_INVIS = 1U << 14;
inline constexpr u32b OBJ_F3_TELEPATHY = 1U << 15;
inline constexpr u32b OBJ_F3_SLOW_DIGEST = 1U << 16;
inline constexpr u32b OBJ_F3_REGEN = 1U << 17;
inline constexpr u32b OBJ_F3_XTRA_MIGHT = 1U << 18;
inline constexpr u32b OBJ_F3_XTRA_SHOTS = 1U << 19;
inline constexpr u32b OBJ_F3_IGNORE_ACID = 1U << 20;
inline constexpr u32b OBJ_F3_IGNORE_ELEC = 1U << 21;
inline constexpr u32b OBJ_F3_IGNORE_FIRE = 1U << 22;
inline constexpr u32b OBJ_F3_IGNORE_COLD = 1U << 23;
inline constexpr u32b OBJ_F3_ACTIVATE = 1U << 24;
inline constexpr u32b OBJ_F3_DRAIN_EXP = 1U << 25;
inline constexpr u32b OBJ_F3_TELEPORT = 1U << 26;
inline constexpr u32b OBJ_F3_AGGRAVATE = 1U << 27;
inline constexpr u32b OBJ_F3_BLESSED = 1U << 28;
// The three curse bits are independent, and `is_cursed` looks at none of them: it reads
// `IDENT_CURSED` in the object's `ident`.
inline constexpr u32b OBJ_F3_CURSED = 1U << 29;
inline constexpr u32b OBJ_F3_HEAVY_CURSE = 1U << 30;
inline constexpr u32b OBJ_F3_PERMA_CURSE = 1U << 31;

inline constexpr u32b OBJ_F1_ALL_STATS =
    OBJ_F1_STR | OBJ_F1_INT | OBJ_F1_WIS | OBJ_F1_DEX | OBJ_F1_CON | OBJ_F1_CHR;
inline constexpr u32b OBJ_F2_ALL_SUSTAINS =
    OBJ_F2_SUST_STR | OBJ_F2_SUST_INT | OBJ_F2_SUST_WIS | OBJ_F2_SUST_DEX | OBJ_F2_SUST_CON | OBJ_F2_SUST_CHR;
// Bits 20 to 23, or 0x00F00000.
inline constexpr u32b OBJ_F3_IGNORE_ELEMENTS =
    OBJ_F3_IGNORE_ACID | OBJ_F3_IGNORE_ELEC | OBJ_F3_IGNORE_FIRE | OBJ_F3_IGNORE_COLD;

// The powers whose size is the object's `pval`.
inline constexpr u32b OBJ_F1_PVAL_MASK = OBJ_F1_ALL_STATS | OBJ_F1_STEALTH | OBJ_F1_SEARCH | OBJ_F1_INFRA |
                                         OBJ_F1_TUNNEL | OBJ_F1_SPEED | OBJ_F1_BLOWS;

// A set of powers. A table names one of them as `{.flags2 = OBJ_F2_FREE_ACT}`.
struct ObjectFlags {
    // The zero defaults let an initializer name one word and leave the others empty.
    u32b flags1 = 0;
    u32b flags2 = 0;
    u32b flags3 = 0;

    // `has_all` relies on this comparing all three words.
    bool operator==(const ObjectFlags&) const = default;
};

constexpr ObjectFlags operator|(ObjectFlags a, ObjectFlags b) {
    // The values are matched to the fields by position, so they must stay in the order of
    // declaration.
    return {a.flags1 | b.flags1, a.flags2 | b.flags2, a.flags3 | b.flags3};
}

// One shared bit in one word is enough. An empty `wanted` gives false.
constexpr bool has_any(ObjectFlags flags, ObjectFlags wanted) {
    return (flags.flags1 & wanted.flags1) || (flags.flags2 & wanted.flags2) || (flags.flags3 & wanted.flags3);
}

constexpr bool has_all(ObjectFlags flags, ObjectFlags wanted) {
    // Adding `wanted` leaves `flags` unchanged only if each of its bits was there already. With
    // `flags1` at 0x11, a wanted 0x01 gives 0x11 and true, while 0x03 gives 0x13 and false, though
    // `has_any` would accept it. An empty `wanted` gives true.
    return (flags | wanted) == flags;
}

}  // namespace tolvern
