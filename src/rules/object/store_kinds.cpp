/*
 * Holds a fixed table of kinds for each of seven stores, and hands out the right one by store
 * number. A row gives an object class, a kind within it and a number. The tables are independent,
 * so a kind sold in two stores has a row in each, and one store can change without touching
 * another. `store_table` is the single way in, and takes the length from the array itself, so a
 * new row needs no count.
 */
#include "rules/object/store_kinds.hpp"

#include <span>

#include "model/store.hpp"

namespace tolvern {
namespace {

// Some kinds are given by bare number, and the remark after the row is all that tells which they
// are, so the two must change together. A kind of 0, as in the flask row, is a real kind and not
// an end mark. The numbers add up to 48, of which rations have 8.
constexpr StockedKind general_kinds[] = {
    {TVAL_FOOD, SVAL_FOOD_RATION, 8},
    {TVAL_FOOD, 32, 1},  // Oatcake
    {TVAL_FOOD, SVAL_FOOD_SMOKED_EEL, 1},
    {TVAL_FOOD, SVAL_FOOD_WINE, 1},
    {TVAL_FOOD, SVAL_FOOD_BEER, 1},
    {TVAL_LITE, SVAL_LITE_TORCH, 6},
    {TVAL_LITE, SVAL_LITE_LANTERN, 2},
    {TVAL_FLASK, 0, 6},   // Flask of Oil
    {TVAL_SPIKE, 0, 2},   // Door Spike
    {TVAL_CLOAK, 1, 4},   // Cloak
    {TVAL_DIGGER, 1, 6},  // Spade
    {TVAL_DIGGER, 4, 1},  // Pickaxe
    {TVAL_HAFTED, SVAL_HAFTED_TOOL, 1},
    {TVAL_AXE, SVAL_AXE_SMALL_TOOL, 1},
    {TVAL_AXE, SVAL_AXE_LARGE_TOOL, 1},
    {TVAL_ARROW, 0, 2},  // Arrow
    {TVAL_BOLT, 0, 2},   // Bolt
    {TVAL_SHOT, 1, 2},   // Lead Bullet
};

// The numbers add up to 48, as in the general table, and the robe and the quilted jacket lead with
// 6 each. Leather gloves have 3 here and another row, of 1, in the alchemy table.
constexpr StockedKind armory_kinds[] = {
    {TVAL_BOOTS, 1, 4},  // Pair of Walking Boots
    {TVAL_BOOTS, 2, 2},  // Pair of Hobnailed Boots
    {TVAL_HELM, 3, 2},   // Kettle Hat
    {TVAL_HELM, 2, 3},   // Arming Cap
    {TVAL_HELM, 5, 1},   // Sallet
    {TVAL_GLOVES, SVAL_GLOVES_LEATHER, 3},
    {TVAL_GLOVES, 2, 1},  // Pair of Gauntlets
    {TVAL_SHIELD, 2, 3},  // Buckler
    {TVAL_SHIELD, SVAL_SHIELD_WOODEN, 1},
    {TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE, 6},
    {TVAL_SOFT_ARMOR, 4, 6},   // Quilted Jacket
    {TVAL_SOFT_ARMOR, 5, 1},   // Buff Coat
    {TVAL_SOFT_ARMOR, 6, 2},   // Gambeson
    {TVAL_SOFT_ARMOR, 7, 1},   // Boiled Leather Cuirass
    {TVAL_HARD_ARMOR, 1, 3},   // Jack of Plates
    {TVAL_HARD_ARMOR, 3, 2},   // Mail Shirt
    {TVAL_HARD_ARMOR, 4, 2},   // Brigandine
    {TVAL_HARD_ARMOR, 9, 2},   // Hauberk
    {TVAL_HARD_ARMOR, 12, 1},  // Lamellar Coat
    {TVAL_HARD_ARMOR, 13, 1},  // Breastplate
    {TVAL_HARD_ARMOR, 15, 1},  // Field Harness
};

// The two axe tools are also in the general table, at 1 each against 5 and 4 here. The ammunition
// rows are the same in both tables, so a change meant for both has to be made twice.
constexpr StockedKind weaponsmith_kinds[] = {
    {TVAL_SWORD, SVAL_SWORD_DAGGER, 4},
    {TVAL_SWORD, 5, 2},     // Dirk
    {TVAL_SWORD, 7, 1},     // Smallsword
    {TVAL_SWORD, 12, 2},    // Hanger
    {TVAL_SWORD, 16, 2},    // Arming Sword
    {TVAL_SWORD, 18, 1},    // Backsword
    {TVAL_POLEARM, 1, 4},   // Short Spear
    {TVAL_POLEARM, 2, 2},   // Boar Spear
    {TVAL_POLEARM, 15, 1},  // Glaive
    {TVAL_POLEARM, 4, 1},   // Billhook
    {TVAL_POLEARM, 5, 2},   // Trident
    {TVAL_POLEARM, 8, 1},   // Pike
    {TVAL_POLEARM, 20, 1},  // Halberd
    {TVAL_AXE, SVAL_AXE_SMALL_TOOL, 5},
    {TVAL_AXE, SVAL_AXE_LARGE_TOOL, 4},
    {TVAL_AXE, 8, 2},   // Bearded Axe
    {TVAL_AXE, 10, 1},  // Battle Axe
    {TVAL_BOW, SVAL_BOW_SHOTS_X2, 3},
    {TVAL_BOW, SVAL_BOW_ARROWS_X2, 2},
    {TVAL_BOW, SVAL_BOW_BOLTS_X3, 1},
    {TVAL_ARROW, 0, 2},  // Arrow
    {TVAL_SHOT, 1, 2},   // Lead Bullet
    {TVAL_BOLT, 0, 2},   // Bolt
};

// Six kinds have two rows each, and their numbers add up. Word of Recall has 3 and 3, or 6 of the
// table's 40, so dropping one row as a duplicate would halve its number.
constexpr StockedKind temple_kinds[] = {
    {TVAL_HAFTED, 2, 4},   // Whip
    {TVAL_HAFTED, 3, 2},   // Quarterstaff
    {TVAL_HAFTED, 5, 2},   // Mace
    {TVAL_HAFTED, 6, 2},   // Flail
    {TVAL_HAFTED, 8, 1},   // War Hammer
    {TVAL_HAFTED, 13, 1},  // Morning Star
    {TVAL_POTION, SVAL_POTION_HEAL_2D8, 1},
    {TVAL_SCROLL, SVAL_SCROLL_REMOVE_CURSE, 1},
    {TVAL_SCROLL, SVAL_SCROLL_BLESS_SHORT, 1},
    {TVAL_SCROLL, SVAL_SCROLL_BLESS_MEDIUM, 1},
    {TVAL_POTION, SVAL_POTION_HEROISM, 1},
    {TVAL_SCROLL, SVAL_SCROLL_WORD_OF_RECALL, 3},
    {TVAL_POTION, SVAL_POTION_HEAL_2D8, 1},
    {TVAL_POTION, SVAL_POTION_HEAL_4D8, 2},
    {TVAL_POTION, SVAL_POTION_HEAL_8D8, 2},
    {TVAL_POTION, SVAL_POTION_RESTORE_LEVEL, 3},
    {TVAL_SCROLL, SVAL_SCROLL_WORD_OF_RECALL, 3},
    {TVAL_POTION, SVAL_POTION_HEAL_8D8, 2},
    {TVAL_POTION, SVAL_POTION_RESTORE_LEVEL, 3},
    {TVAL_POTION, SVAL_POTION_HEROISM, 1},
    {TVAL_SCROLL, SVAL_SCROLL_REMOVE_CURSE, 1},
    {TVAL_SCROLL, SVAL_SCROLL_PROTECTION_FROM_EVIL, 1},
    {TVAL_POTION, SVAL_POTION_RESTORE_WIS, 1},
};

// Leather gloves are the one entry that is neither scroll nor potion. Identify has the largest
// number, 6 of 48. The restoring potions stand at 2 each; wisdom is also in the temple table and
// intelligence in the magic table, at 1.
constexpr StockedKind alchemy_kinds[] = {
    {TVAL_SCROLL, SVAL_SCROLL_PHASE_DOOR, 4},      {TVAL_SCROLL, SVAL_SCROLL_WORD_OF_RECALL, 4},
    {TVAL_SCROLL, SVAL_SCROLL_IDENTIFY, 6},        {TVAL_SCROLL, SVAL_SCROLL_IDENTIFY_FULLY, 2},
    {TVAL_SCROLL, SVAL_SCROLL_ENCHANT_ARMOR, 1},   {TVAL_SCROLL, SVAL_SCROLL_ENCHANT_TO_HIT, 1},
    {TVAL_SCROLL, SVAL_SCROLL_ENCHANT_TO_DAM, 1},  {TVAL_POTION, SVAL_POTION_INFRAVISION, 1},
    {TVAL_GLOVES, SVAL_GLOVES_LEATHER, 1},         {TVAL_SCROLL, SVAL_SCROLL_RECHARGING, 2},
    {TVAL_SCROLL, SVAL_SCROLL_LITE_AREA, 4},       {TVAL_SCROLL, SVAL_SCROLL_MAP_AREA, 1},
    {TVAL_SCROLL, SVAL_SCROLL_DETECT_TREASURE, 1}, {TVAL_SCROLL, SVAL_SCROLL_DETECT_OBJECTS, 1},
    {TVAL_SCROLL, SVAL_SCROLL_DETECT_DOORS, 1},    {TVAL_SCROLL, SVAL_SCROLL_DETECT_INVISIBLE, 1},
    {TVAL_SCROLL, SVAL_SCROLL_SATISFY_HUNGER, 4},  {TVAL_POTION, SVAL_POTION_RESTORE_STR, 2},
    {TVAL_POTION, SVAL_POTION_RESTORE_INT, 2},     {TVAL_POTION, SVAL_POTION_RESTORE_WIS, 2},
    {TVAL_POTION, SVAL_POTION_RESTORE_DEX, 2},     {TVAL_POTION, SVAL_POTION_RESTORE_CON, 2},
    {TVAL_POTION, SVAL_POTION_RESTORE_CHR, 2},
};

// Teleport with 4 and Identify with 5 are the only rows above 1, and together make up 9 of 36, a
// quarter of the table. Rows are not grouped by class: amulets, for one, turn up in three places.
constexpr StockedKind magic_kinds[] = {
    {TVAL_RING, SVAL_RING_ARMOR, 1},
    {TVAL_RING, 7, 1},  // Soft Landings
    {TVAL_POTION, SVAL_POTION_RESTORE_INT, 1},
    {TVAL_RING, 8, 1},  // Resist Fire
    {TVAL_RING, 9, 1},  // Resist Cold
    {TVAL_AMULET, SVAL_AMULET_COURTIER, 1},
    {TVAL_AMULET, 3, 1},  // Fasting
    {TVAL_AMULET, 4, 1},  // Resist Acid
    {TVAL_AMULET, SVAL_AMULET_PRYING, 1},
    {TVAL_WAND, SVAL_WAND_SLOW_MONSTER, 1},
    {TVAL_WAND, SVAL_WAND_CONFUSE_MONSTER, 1},
    {TVAL_WAND, SVAL_WAND_SLEEP_MONSTER, 1},
    {TVAL_WAND, SVAL_WAND_MAGIC_MISSILE, 1},
    {TVAL_WAND, SVAL_WAND_STINKING_CLOUD, 1},
    {TVAL_WAND, SVAL_WAND_WONDER, 1},
    {TVAL_WAND, SVAL_WAND_DESTROY_DOOR, 1},
    {TVAL_STAFF, SVAL_STAFF_LITE_AREA, 1},
    {TVAL_STAFF, SVAL_STAFF_MAP_AREA, 1},
    {TVAL_STAFF, SVAL_STAFF_DETECT_TRAPS, 1},
    {TVAL_STAFF, SVAL_STAFF_DETECT_DOORS, 1},
    {TVAL_STAFF, SVAL_STAFF_DETECT_TREASURE, 1},
    {TVAL_STAFF, SVAL_STAFF_DETECT_OBJECTS, 1},
    {TVAL_STAFF, SVAL_STAFF_DETECT_INVISIBLE, 1},
    {TVAL_AMULET, 18, 1},  // Resist Lightning
    {TVAL_STAFF, SVAL_STAFF_TELEPORT, 4},
    {TVAL_STAFF, SVAL_STAFF_IDENTIFY, 5},
    {TVAL_AMULET, SVAL_AMULET_QUICK_WITS, 1},
    {TVAL_STAFF, SVAL_STAFF_HEAL_2D8, 1},
    {TVAL_STAFF, SVAL_STAFF_PROBING, 1},
};

// The last four rows repeat the first sorcery, chaos, death and nature books, which brings each
// from 2 to 3, level with the first life book. The first trump and arcane books stay at 2.
constexpr StockedKind book_kinds[] = {
    {TVAL_SORCERY_BOOK, 0, 2}, {TVAL_SORCERY_BOOK, 1, 2}, {TVAL_NATURE_BOOK, 0, 2}, {TVAL_NATURE_BOOK, 1, 2},
    {TVAL_CHAOS_BOOK, 0, 2},   {TVAL_CHAOS_BOOK, 1, 2},   {TVAL_DEATH_BOOK, 0, 2},  {TVAL_DEATH_BOOK, 1, 2},
    {TVAL_TRUMP_BOOK, 0, 2},   {TVAL_TRUMP_BOOK, 1, 2},   {TVAL_ARCANE_BOOK, 0, 2}, {TVAL_ARCANE_BOOK, 1, 2},
    {TVAL_ARCANE_BOOK, 2, 2},  {TVAL_ARCANE_BOOK, 3, 1},  {TVAL_LIFE_BOOK, 0, 3},   {TVAL_LIFE_BOOK, 1, 2},
    {TVAL_SORCERY_BOOK, 0, 1}, {TVAL_CHAOS_BOOK, 0, 1},   {TVAL_DEATH_BOOK, 0, 1},  {TVAL_NATURE_BOOK, 0, 1},
};

}  // namespace

// The span refers to a constant array that lasts for the whole run, so the caller may keep it and
// has nothing to free.
std::span<const StockedKind> store_table(int which) {
    switch (which) {
        case STORE_GENERAL: return general_kinds;
        case STORE_ARMORY: return armory_kinds;
        case STORE_WEAPONSMITH: return weaponsmith_kinds;
        case STORE_TEMPLE: return temple_kinds;
        case STORE_ALCHEMY: return alchemy_kinds;
        case STORE_MAGIC: return magic_kinds;
        case STORE_BOOK: return book_kinds;
        // Any other store number gives an empty span, so a caller that picks a row must check the
        // size first.
        default: return {};
    }
}

}  // namespace tolvern
