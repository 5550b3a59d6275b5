// What an object is: its class (`tval`) and its kind within the class (`sval`). Only the kinds that
// a rule singles out have a name here; the rest are known to the data file alone.
#pragma once

#include "model/object_consumables.hpp"
#include "model/potions.hpp"

namespace tolvern {

enum {
    TVAL_NONE = 0,
    TVAL_SPIKE = 5,
    TVAL_CHEST = 7,
    TVAL_SHOT = 16,
    TVAL_ARROW = 17,
    TVAL_BOLT = 18,
    TVAL_BOW = 19,
    TVAL_DIGGER = 20,
    TVAL_HAFTED = 21,
    TVAL_POLEARM = 22,
    TVAL_AXE = 23,
    TVAL_SWORD = 24,
    TVAL_BOOTS = 30,
    TVAL_GLOVES = 31,
    TVAL_HELM = 32,
    TVAL_CROWN = 33,
    TVAL_SHIELD = 34,
    TVAL_CLOAK = 35,
    TVAL_SOFT_ARMOR = 36,
    TVAL_HARD_ARMOR = 37,
    TVAL_DRAGON_SCALE_MAIL = 38,
    TVAL_LITE = 39,
    TVAL_AMULET = 40,
    TVAL_RING = 45,
    TVAL_STAFF = 55,
    TVAL_WAND = 65,
    TVAL_ROD = 66,
    TVAL_SCROLL = 70,
    TVAL_POTION = 75,
    TVAL_FLASK = 77,
    TVAL_FOOD = 80,
    TVAL_LIFE_BOOK = 90,
    TVAL_SORCERY_BOOK = 91,
    TVAL_NATURE_BOOK = 92,
    TVAL_CHAOS_BOOK = 93,
    TVAL_DEATH_BOOK = 94,
    TVAL_TRUMP_BOOK = 95,
    TVAL_ARCANE_BOOK = 96,
    TVAL_GOLD = 100,
};

constexpr bool is_ammo(int tval) {
    return tval >= TVAL_SHOT && tval <= TVAL_BOLT;
}

// Hafted weapons, polearms, axes and swords.
constexpr bool is_melee_weapon(int tval) {
    return tval >= TVAL_HAFTED && tval <= TVAL_SWORD;
}

constexpr bool is_edged_weapon(int tval) {
    return is_melee_weapon(tval) && tval != TVAL_HAFTED;
}

// Ammunition, launchers, diggers and melee weapons.
constexpr bool is_weapon(int tval) {
    return tval >= TVAL_SHOT && tval <= TVAL_SWORD;
}

constexpr bool is_armor(int tval) {
    return tval >= TVAL_BOOTS && tval <= TVAL_DRAGON_SCALE_MAIL;
}

constexpr bool is_jewel(int tval) {
    return tval == TVAL_AMULET || tval == TVAL_RING;
}

constexpr bool has_charges(int tval) {
    return tval == TVAL_STAFF || tval == TVAL_WAND;
}

constexpr bool is_book(int tval) {
    return tval >= TVAL_LIFE_BOOK && tval <= TVAL_ARCANE_BOOK;
}

// The class of a realm's books. No object has the class that "no realm" gives.
constexpr int realm_book_tval(int realm) {
    return TVAL_LIFE_BOOK - 1 + realm;
}

constexpr int book_realm(int tval) {
    return tval - TVAL_LIFE_BOOK + 1;
}

// Books before this one are sold in the town.
inline constexpr int SVAL_BOOK_FIRST_RARE = 2;

// The last digit of a launcher's number is its damage multiplier.
enum {
    SVAL_BOW_SHOTS_X2 = 2,
    SVAL_BOW_ARROWS_X2 = 12,
    SVAL_BOW_ARROWS_X3 = 13,
    SVAL_BOW_BOLTS_X3 = 23,
    SVAL_BOW_BOLTS_X4 = 24,
};

// Tools that serve as weapons, which the general store deals in.
inline constexpr int SVAL_HAFTED_TOOL = 10;
inline constexpr int SVAL_AXE_SMALL_TOOL = 2;
inline constexpr int SVAL_AXE_LARGE_TOOL = 6;

enum {
    SVAL_SWORD_DAGGER = 4,
    SVAL_SWORD_DIRK = 5,
    SVAL_SWORD_SMALLSWORD = 7,
    SVAL_SWORD_GLADIUS = 10,
    SVAL_SWORD_RAPIER = 11,
    SVAL_SWORD_HANGER = 12,
    SVAL_SWORD_SABRE = 15,
    SVAL_SWORD_ARMING_SWORD = 16,
    SVAL_SWORD_FALCHION = 17,
    SVAL_SWORD_BACKSWORD = 18,
    SVAL_SWORD_ESTOC = 20,
    SVAL_SWORD_LONGSWORD = 21,
    SVAL_SWORD_CLAYMORE = 25,
    SVAL_SWORD_FLAMBERGE = 28,
    SVAL_SWORD_OF_CHAOS_LORD = 29,
    SVAL_SWORD_CHAOS_BLADE = 30,
    SVAL_SWORD_BLACK_BLADE = 31,
};

// The heaviest gloves through which a hostile weapon still burns.
inline constexpr int SVAL_GLOVES_LEATHER = 1;
inline constexpr int SVAL_HELM_DRAGON = 7;
inline constexpr int SVAL_CROWN_OF_CHAOS_LORD = 50;
inline constexpr int SVAL_SHIELD_WOODEN = 3;
inline constexpr int SVAL_SHIELD_DRAGON = 6;
inline constexpr int SVAL_SHIELD_DEFLECTING = 10;
inline constexpr int SVAL_CLOAK_ENCHANTED = 2;
inline constexpr int SVAL_SOFT_ARMOR_ROBE = 2;
inline constexpr int SVAL_HARD_ARMOR_GLOWING = 23;

// Dragon scale mail, by what it breathes.
enum {
    SVAL_DRAGON_ACID = 1,
    SVAL_DRAGON_ELEC = 2,
    SVAL_DRAGON_COLD = 3,
    SVAL_DRAGON_FIRE = 4,
    SVAL_DRAGON_POISON = 5,
    SVAL_DRAGON_MULTI_HUED = 6,
    SVAL_DRAGON_LIGHT_AND_DARK = 10,
    SVAL_DRAGON_SOUND_AND_SHARDS = 12,
    SVAL_DRAGON_CONFUSION = 14,
    SVAL_DRAGON_SOUND = 16,
    SVAL_DRAGON_CHAOS = 18,
    SVAL_DRAGON_BALANCE = 20,
    SVAL_DRAGON_ELEMENTS = 30,
};

enum {
    SVAL_LITE_TORCH = 0,
    SVAL_LITE_LANTERN = 1,
    SVAL_LITE_ETERNAL = 2,
};

// The most turns of fuel that each light holds.
inline constexpr int FUEL_TORCH = 5000;
inline constexpr int FUEL_LANTERN = 15000;

enum {
    SVAL_RING_SICKLINESS = 2,
    SVAL_RING_DUNCE = 3,
    SVAL_RING_TELEPORTATION = 4,
    SVAL_RING_ELEC = 5,
    SVAL_RING_ARMOR = 16,
    SVAL_RING_ACID = 17,
    SVAL_RING_FIRE = 18,
    SVAL_RING_COLD = 19,
    SVAL_RING_SCHOLAR = 23,
    SVAL_RING_OX = 24,
    SVAL_RING_WRAITH_FORM = 25,
    SVAL_RING_JUGGLER = 26,
    SVAL_RING_OAK = 27,
    SVAL_RING_TO_HIT = 28,
    SVAL_RING_TO_DAM = 29,
    SVAL_RING_TO_HIT_AND_DAM = 30,
    SVAL_RING_SPEED = 31,
    SVAL_RING_PLAIN_GOLD = 37,
    SVAL_RING_RESISTANCES = 48,
    SVAL_RING_FLURRIES = 49,
};

enum {
    SVAL_AMULET_RUDE_HEALTH = 1,
    SVAL_AMULET_QUICK_WITS = 2,
    SVAL_AMULET_PRYING = 5,
    SVAL_AMULET_HERMIT = 6,
    SVAL_AMULET_COURTIER = 7,
    SVAL_AMULET_SLEEPLESS_EYE = 8,
    SVAL_AMULET_MIRROR = 9,
    SVAL_AMULET_ANTI_MAGIC = 13,
    SVAL_AMULET_ANCHOR = 14,
    SVAL_AMULET_MANY_WARDS = 15,
};

// Money is the kinds from `GOLD_KIND_FIRST` on, in rising value; a coin is an offset from there.
inline constexpr int GOLD_KIND_FIRST = 480;
inline constexpr int GOLD_KIND_COUNT = 18;

enum {
    COIN_ANY = 0,
    COIN_COPPER = 2,
    COIN_SILVER = 5,
    COIN_GOLD = 10,
    COIN_MITHRIL = 16,
    COIN_RUBY = 17,
};

}  // namespace tolvern
