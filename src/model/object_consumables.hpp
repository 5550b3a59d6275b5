// The kinds of food, scroll, staff, wand and rod, each named for what it does and followed by the name
// that `lib/edit/object.txt` gives it.
#pragma once

namespace tolvern {

enum {
    SVAL_FOOD_POISON = 0,              // Poison
    SVAL_FOOD_BLINDNESS = 1,           // Blindness
    SVAL_FOOD_FEAR = 2,                // Dread
    SVAL_FOOD_CONFUSION = 3,           // Befuddlement
    SVAL_FOOD_HALLUCINATION = 4,       // Visions
    SVAL_FOOD_PARALYSIS = 5,           // Paralysis
    SVAL_FOOD_DEC_STR_6D6 = 6,         // Limp Sinews
    SVAL_FOOD_DEC_CON_6D6 = 7,         // the Gripes
    SVAL_FOOD_DEC_INT_8D8 = 8,         // Dull Wits
    SVAL_FOOD_DEC_WIS_8D8 = 9,         // Folly
    SVAL_FOOD_DEC_CON_10D10 = 10,      // Consumption
    SVAL_FOOD_DEC_STR_10D10 = 11,      // Withering
    SVAL_FOOD_CURE_POISON = 12,        // Cure Poison
    SVAL_FOOD_CURE_BLINDNESS = 13,     // Clear Sight
    SVAL_FOOD_CURE_FEAR = 14,          // Courage
    SVAL_FOOD_CURE_CONFUSION = 15,     // Sobriety
    SVAL_FOOD_HEAL_4D8 = 16,           // Mending
    SVAL_FOOD_RESTORE_STR = 17,        // Restore Strength
    SVAL_FOOD_RESTORE_CON = 18,        // Restore Constitution
    SVAL_FOOD_RESTORE_ALL_STATS = 19,  // Full Recovery
    SVAL_FOOD_FIRST_PLAIN = 32,        // Oatcake. Food below this is a mushroom.
    SVAL_FOOD_SMOKED_EEL = 33,         // Smoked Eel
    SVAL_FOOD_RATION = 35,             // Ration of Food
    SVAL_FOOD_PLAIN_SWEET = 36,        // Candied Quince
    SVAL_FOOD_PLAIN_HEAL = 37,         // Pilgrim's Healing Cake
    SVAL_FOOD_BEER = 38,               // Jug of Small Beer
    SVAL_FOOD_WINE = 39,               // Bottle of the Last Good Vintage
};

enum {
    SVAL_SCROLL_DARKNESS = 0,                 // Darkness
    SVAL_SCROLL_AGGRAVATE_MONSTER = 1,        // Aggravation
    SVAL_SCROLL_CURSE_ARMOR = 2,              // Blast Armour
    SVAL_SCROLL_CURSE_WEAPON = 3,             // Shatter Weapon
    SVAL_SCROLL_SUMMON_MONSTER = 4,           // Summon Monsters
    SVAL_SCROLL_SUMMON_UNDEAD = 5,            // Summon Undead
    SVAL_SCROLL_SUMMON_FRIENDLY = 6,          // Summon Ally
    SVAL_SCROLL_TRAP_CREATION = 7,            // Lay Traps
    SVAL_SCROLL_PHASE_DOOR = 8,               // Phase Door
    SVAL_SCROLL_TELEPORT = 9,                 // Teleport
    SVAL_SCROLL_TELEPORT_LEVEL = 10,          // Teleport Level
    SVAL_SCROLL_WORD_OF_RECALL = 11,          // Word of Recall
    SVAL_SCROLL_IDENTIFY = 12,                // Identify
    SVAL_SCROLL_IDENTIFY_FULLY = 13,          // Identify Fully
    SVAL_SCROLL_REMOVE_CURSE = 14,            // Remove Curse
    SVAL_SCROLL_REMOVE_ALL_CURSE = 15,        // Dispel Curse
    SVAL_SCROLL_ENCHANT_ARMOR = 16,           // Enchant Armour
    SVAL_SCROLL_ENCHANT_TO_HIT = 17,          // Enchant Accuracy
    SVAL_SCROLL_ENCHANT_TO_DAM = 18,          // Enchant Damage
    SVAL_SCROLL_RUSTPROOF = 19,               // Rustproofing
    SVAL_SCROLL_GREATER_ENCHANT_ARMOR = 20,   // Greater Enchant Armour
    SVAL_SCROLL_GREATER_ENCHANT_WEAPON = 21,  // Greater Enchant Weapon
    SVAL_SCROLL_RECHARGING = 22,              // Recharging
    SVAL_SCROLL_LITE_AREA = 24,               // Light
    SVAL_SCROLL_MAP_AREA = 25,                // Mapping
    SVAL_SCROLL_DETECT_TREASURE = 26,         // Detect Treasure
    SVAL_SCROLL_DETECT_OBJECTS = 27,          // Detect Objects
    SVAL_SCROLL_DETECT_TRAPS = 28,            // Detect Traps
    SVAL_SCROLL_DETECT_DOORS = 29,            // Detect Doors and Stairs
    SVAL_SCROLL_DETECT_INVISIBLE = 30,        // Detect Invisible
    SVAL_SCROLL_SET_RECALL = 31,              // Set Recall Depth
    SVAL_SCROLL_SATISFY_HUNGER = 32,          // Satisfy Hunger
    SVAL_SCROLL_BLESS_SHORT = 33,             // Brief Blessing
    SVAL_SCROLL_BLESS_MEDIUM = 34,            // Blessing
    SVAL_SCROLL_BLESS_LONG = 35,              // Lasting Blessing
    SVAL_SCROLL_CONFUSING = 36,               // Confusing Touch
    SVAL_SCROLL_PROTECTION_FROM_EVIL = 37,    // Protection from Evil
    SVAL_SCROLL_GLYPH_OF_WARDING = 38,        // Warding Glyphs
    SVAL_SCROLL_DESTROY_DOORS = 39,           // Destroy Doors and Traps
    SVAL_SCROLL_DISPEL_ANIMALS = 40,          // Dispel Animals
    SVAL_SCROLL_DESTROY_AREA = 41,            // Devastation
    SVAL_SCROLL_DISPEL_UNDEAD = 42,           // Dispel Undead
    SVAL_SCROLL_BLESS_WEAPON = 43,            // Bless Weapon
    SVAL_SCROLL_GENOCIDE = 44,                // Genocide
    SVAL_SCROLL_MASS_GENOCIDE = 45,           // Mass Genocide
    SVAL_SCROLL_ACQUIREMENT = 46,             // Acquirement
    SVAL_SCROLL_GREATER_ACQUIREMENT = 47,     // Greater Acquirement
    SVAL_SCROLL_FIRE_BALL = 48,               // Conflagration
    SVAL_SCROLL_ICE_BALL = 49,                // Blizzard
    SVAL_SCROLL_CHAOS_BALL = 50,              // Raw Chaos
    SVAL_SCROLL_RUMOR = 51,                   // Rumour
    SVAL_SCROLL_ARTIFACT = 52,                // Artifact Making
    SVAL_SCROLL_BRAND_WEAPON = 53,            // Brand Weapon
};

enum {
    SVAL_STAFF_DARKNESS = 0,           // Darkness
    SVAL_STAFF_SLOW = 1,               // Sloth
    SVAL_STAFF_SPEED_MONSTERS = 2,     // Haste Monsters
    SVAL_STAFF_SUMMONING = 3,          // Unwanted Company
    SVAL_STAFF_TELEPORT = 4,           // Teleport
    SVAL_STAFF_IDENTIFY = 5,           // Identify
    SVAL_STAFF_REMOVE_CURSE = 6,       // Remove Curse
    SVAL_STAFF_LITE_LINE = 7,          // Sunbeams
    SVAL_STAFF_LITE_AREA = 8,          // Light
    SVAL_STAFF_MAP_AREA = 9,           // Mapping
    SVAL_STAFF_DETECT_TREASURE = 10,   // Detect Treasure
    SVAL_STAFF_DETECT_OBJECTS = 11,    // Detect Objects
    SVAL_STAFF_DETECT_TRAPS = 12,      // Detect Traps
    SVAL_STAFF_DETECT_DOORS = 13,      // Detect Doors and Stairs
    SVAL_STAFF_DETECT_INVISIBLE = 14,  // Detect Invisible
    SVAL_STAFF_DETECT_MONSTERS = 15,   // Detect Monsters
    SVAL_STAFF_HEAL_2D8 = 16,          // Cure Light Wounds
    SVAL_STAFF_HEAL_16D8 = 17,         // Cure Grievous Wounds
    SVAL_STAFF_HEAL_300 = 18,          // Healing
    SVAL_STAFF_RESTORE_MANA = 19,      // Restore Mana
    SVAL_STAFF_SLEEP_MONSTERS = 20,    // Mass Sleep
    SVAL_STAFF_SLOW_MONSTERS = 21,     // Slow Monsters
    SVAL_STAFF_SPEED = 22,             // Speed
    SVAL_STAFF_PROBING = 23,           // Probing
    SVAL_STAFF_DISPEL_EVIL = 24,       // Dispel Evil
    SVAL_STAFF_DISPEL_MONSTERS = 25,   // Dispel Monsters
    SVAL_STAFF_DISPEL_EVIL_HEAL = 26,  // Sanctity
    SVAL_STAFF_GENOCIDE = 27,          // Genocide
    SVAL_STAFF_EARTHQUAKE = 28,        // Earthquake
    SVAL_STAFF_DESTROY_AREA = 29,      // Devastation
    SVAL_STAFF_POLY_SELF = 30,         // Polymorph Self
};

enum {
    SVAL_WAND_HEAL_MONSTER = 0,      // Heal Monster
    SVAL_WAND_SPEED_MONSTER = 1,     // Haste Monster
    SVAL_WAND_CLONE_MONSTER = 2,     // Clone Monster
    SVAL_WAND_TELEPORT_MONSTER = 3,  // Teleport Away
    SVAL_WAND_DISARM_TRAP = 4,       // Disarm Traps
    SVAL_WAND_DESTROY_DOOR = 5,      // Destroy Doors and Traps
    SVAL_WAND_WALL_TO_MUD = 6,       // Stone to Mud
    SVAL_WAND_LITE_LINE = 7,         // Light Beams
    SVAL_WAND_SLEEP_MONSTER = 8,     // Sleep Monster
    SVAL_WAND_SLOW_MONSTER = 9,      // Slow Monster
    SVAL_WAND_CONFUSE_MONSTER = 10,  // Confuse Monster
    SVAL_WAND_FEAR_MONSTER = 11,     // Frighten Monster
    SVAL_WAND_DRAIN_LIFE = 12,       // Drain Life
    SVAL_WAND_POLY_MONSTER = 13,     // Polymorph Monster
    SVAL_WAND_STINKING_CLOUD = 14,   // Stinking Cloud
    SVAL_WAND_MAGIC_MISSILE = 15,    // Magic Missile
    SVAL_WAND_ACID_BOLT = 16,        // Acid Bolts
    SVAL_WAND_CHARM_MONSTER = 17,    // Charm Monster
    SVAL_WAND_FIRE_BOLT = 18,        // Fire Bolts
    SVAL_WAND_FROST_BOLT = 19,       // Frost Bolts
    SVAL_WAND_ACID_BALL = 20,        // Acid Balls
    SVAL_WAND_ELEC_BALL = 21,        // Lightning Balls
    SVAL_WAND_FIRE_BALL = 22,        // Fire Balls
    SVAL_WAND_COLD_BALL = 23,        // Frost Balls
    SVAL_WAND_WONDER = 24,           // Wonder
    SVAL_WAND_DEATH_RAY = 25,        // Death Rays
    SVAL_WAND_GREAT_FIRE_BALL = 26,  // Firestorms
    SVAL_WAND_GREAT_COLD_BALL = 27,  // Ice Storms
    SVAL_WAND_ELEMENT_BALL = 28,     // Elemental Storms
    SVAL_WAND_ROCKET = 29,           // Rockets
    SVAL_WAND_FORCE_BOLT = 30,       // Force Bolts
    SVAL_WAND_FETCH = 31,            // Fetching
};

enum {
    SVAL_ROD_DETECT_TRAPS = 0,       // Detect Traps
    SVAL_ROD_DETECT_DOORS = 1,       // Detect Doors and Stairs
    SVAL_ROD_IDENTIFY = 2,           // Identify
    SVAL_ROD_WORD_OF_RECALL = 3,     // Word of Recall
    SVAL_ROD_LITE_AREA = 4,          // Light
    SVAL_ROD_MAP_AREA = 5,           // Mapping
    SVAL_ROD_DETECT_ALL = 6,         // Detection
    SVAL_ROD_PROBING = 7,            // Probing
    SVAL_ROD_HEAL_16D8 = 8,          // Cure Grievous Wounds
    SVAL_ROD_HEAL_300 = 9,           // Healing
    SVAL_ROD_RESTORATION = 10,       // Restoration
    SVAL_ROD_SPEED = 11,             // Speed
    SVAL_ROD_PESTICIDE = 12,         // Pesticide
    SVAL_ROD_TELEPORT_MONSTER = 13,  // Teleport Away
    SVAL_ROD_DISARM_TRAP = 14,       // Disarm Traps
    SVAL_ROD_LITE_LINE = 15,         // Light Beams
    SVAL_ROD_SLEEP_MONSTER = 16,     // Sleep Monster
    SVAL_ROD_SLOW_MONSTER = 17,      // Slow Monster
    SVAL_ROD_DRAIN_LIFE = 18,        // Drain Life
    SVAL_ROD_POLY_MONSTER = 19,      // Polymorph Monster
    SVAL_ROD_ACID_BOLT = 20,         // Acid Bolts
    SVAL_ROD_ELEC_BOLT = 21,         // Lightning Bolts
    SVAL_ROD_FIRE_BOLT = 22,         // Fire Bolts
    SVAL_ROD_FROST_BOLT = 23,        // Frost Bolts
    SVAL_ROD_ACID_BALL = 24,         // Acid Balls
    SVAL_ROD_ELEC_BALL = 25,         // Lightning Balls
    SVAL_ROD_FIRE_BALL = 26,         // Fire Balls
    SVAL_ROD_COLD_BALL = 27,         // Frost Balls
    SVAL_ROD_CALL_CHAOS = 28,        // Call Chaos
    SVAL_ROD_STINKING_CLOUD = 29,    // Stinking Cloud
};

}  // namespace tolvern
