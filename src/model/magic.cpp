#include "model/magic.hpp"

#include <algorithm>
#include <initializer_list>

#include "model/player.hpp"

namespace tolvern {
namespace {

// The terms on which a High-Mage casts: level, mana, failure, experience. Those of every other class are
// derived from them.

constexpr RealmSpells life_terms{{
    {1, 1, 10, 4},      // Detect Evil
    {1, 2, 15, 4},      // Cure Light Wounds
    {1, 2, 20, 4},      // Bless
    {3, 2, 25, 2},      // Spiritual Hammer
    {3, 3, 27, 2},      // Call Light
    {4, 4, 28, 2},      // Detect Doors/Traps
    {5, 4, 32, 4},      // Cure Medium Wounds
    {7, 5, 38, 4},      // Satisfy Hunger
    {7, 6, 38, 5},      // Remove Curse
    {9, 6, 38, 4},      // Turn Undead
    {9, 7, 40, 4},      // Cure Critical Wounds
    {10, 8, 38, 4},     // Sense Unseen
    {10, 8, 40, 4},     // Holy Orb
    {11, 8, 42, 4},     // Protection from Evil
    {20, 16, 60, 7},    // Healing
    {33, 55, 90, 15},   // Rune of Protection
    {15, 14, 50, 50},   // Exorcise Demons
    {16, 14, 80, 60},   // Dispel Curse
    {17, 14, 55, 70},   // Destroy Undead
    {22, 20, 55, 70},   // Day of the Dove
    {24, 20, 70, 150},  // Banish Evil
    {26, 25, 80, 200},  // Dispel Evil
    {39, 32, 95, 200},  // Holy Word
    {44, 44, 80, 250},  // Sea of Runes
    {5, 5, 50, 80},     // Heroism
    {15, 14, 50, 100},  // Prayer
    {20, 50, 80, 130},  // Summon Angel
    {25, 70, 90, 250},  // Restoration
    {30, 50, 80, 130},  // Greater Healing
    {35, 40, 65, 200},  // Holy Vision
    {40, 90, 85, 200},  // Divine Intervention
    {45, 70, 85, 250},  // Holy Resistance
}};

constexpr RealmSpells sorcery_terms{{
    {1, 1, 15, 4},      // Detect Monsters
    {1, 1, 15, 4},      // Phase Door
    {2, 2, 15, 3},      // Detect Objects/Treasure
    {2, 2, 15, 3},      // Detect Doors/Traps
    {2, 2, 20, 3},      // Light Area
    {3, 3, 20, 3},      // Confuse Monster
    {4, 3, 25, 5},      // Teleport
    {5, 4, 20, 4},      // Sleep Monster
    {6, 5, 65, 9},      // Recharging
    {7, 5, 65, 8},      // Magic Mapping
    {8, 5, 55, 8},      // Identify
    {9, 7, 60, 7},      // Detect Enchantment
    {10, 5, 65, 7},     // Slow Monster
    {12, 5, 40, 6},     // Mass Sleep
    {14, 8, 50, 8},     // Teleport Away
    {20, 10, 50, 8},    // Haste Self
    {8, 8, 70, 40},     // Charm Monster
    {9, 9, 70, 40},     // Dimension Door
    {12, 9, 50, 25},    // Apport Arcane
    {15, 12, 65, 50},   // Self Knowledge
    {17, 12, 50, 25},   // Teleport Level
    {20, 20, 65, 19},   // Word of Recall
    {24, 15, 60, 25},   // Detection
    {28, 20, 65, 25},   // Insight
    {8, 8, 30, 20},     // Stasis
    {15, 20, 65, 70},   // Slow Monsters
    {20, 25, 85, 160},  // Explosive Rune
    {25, 30, 70, 120},  // Clairvoyance
    {30, 70, 85, 200},  // Enchant Weapon
    {30, 70, 85, 200},  // Enchant Armour
    {35, 40, 80, 175},  // Alchemy
    {42, 65, 65, 250},  // Globe of Resilience
}};

constexpr RealmSpells nature_terms{{
    {1, 1, 15, 4},      // Animal Detection
    {2, 1, 15, 3},      // Pesticide
    {2, 2, 15, 1},      // Detect Doors/Traps
    {3, 2, 25, 4},      // Foraging
    {3, 3, 40, 5},      // Daylight
    {4, 3, 40, 5},      // Animal Taming
    {4, 4, 40, 5},      // Resist Environment
    {5, 4, 25, 4},      // Magical Poultice
    {5, 4, 30, 6},      // Stone to Mud
    {5, 4, 20, 6},      // Lightning Bolt
    {6, 5, 35, 6},      // Nature Awareness
    {6, 5, 30, 6},      // Frost Bolt
    {8, 5, 30, 5},      // Ray of Sunlight
    {10, 10, 75, 15},   // Elemental Branding
    {20, 20, 80, 50},   // Summon Animal
    {30, 65, 80, 50},   // Rustproof
    {5, 5, 10, 28},     // Door Building
    {7, 7, 20, 44},     // Stair Building
    {8, 8, 65, 120},    // Stone Skin
    {12, 15, 75, 60},   // Resistance
    {25, 25, 80, 100},  // Animal Friendship
    {28, 35, 65, 200},  // Stone Tell
    {32, 40, 65, 200},  // Wall of Stone
    {35, 80, 85, 250},  // Herbal Healing
    {13, 13, 35, 20},   // Venomous Thorns
    {15, 15, 50, 25},   // Earthquake
    {20, 20, 70, 50},   // Whirlwind Attack
    {23, 22, 65, 29},   // Blizzard
    {25, 25, 65, 35},   // Lightning Storm
    {30, 28, 75, 65},   // Whirlpool
    {35, 30, 80, 100},  // Call Sunlight
    {39, 65, 55, 150},  // Nature's Wrath
}};

constexpr RealmSpells chaos_terms{{
    {1, 1, 15, 4},      // Magic Missile
    {2, 1, 15, 4},      // Trap/Door Destruction
    {3, 2, 15, 4},      // Flash of Light
    {4, 3, 25, 1},      // Chaotic Sensing
    {6, 5, 40, 1},      // Mana Burst
    {7, 6, 35, 6},      // Fire Bolt
    {9, 7, 35, 6},      // Fist of Force
    {10, 8, 25, 5},     // Teleport Self
    {11, 11, 70, 5},    // Chaos Branding
    {12, 10, 20, 5},    // Polymorph Other
    {14, 10, 35, 9},    // Chaos Bolt
    {16, 11, 35, 10},   // Sonic Boom
    {18, 12, 40, 11},   // Mana Bolt
    {20, 13, 40, 12},   // Fire Ball
    {25, 17, 70, 15},   // Word of Destruction
    {30, 35, 75, 40},   // Invoke Chaos
    {12, 12, 70, 35},   // Confusion Bolt
    {14, 12, 70, 35},   // Arcane Binding
    {20, 20, 75, 100},  // Disintegrate
    {23, 30, 65, 100},  // Demonic Consultation
    {26, 22, 75, 150},  // Alter Reality
    {30, 35, 75, 250},  // Polymorph Self
    {35, 38, 75, 250},  // Mass Polymorph
    {40, 70, 80, 250},  // Summon Demon
    {16, 16, 55, 8},    // Beam of Gravity
    {20, 30, 75, 35},   // Meteor Swarm
    {25, 32, 65, 40},   // Flame Strike
    {30, 36, 75, 100},  // Call Chaos
    {35, 38, 70, 150},  // Magic Rocket
    {40, 45, 75, 200},  // Mana Storm
    {43, 55, 70, 200},  // Breathe Chaos
    {46, 90, 75, 250},  // Call the Void
}};

constexpr RealmSpells death_terms{{
    {1, 1, 20, 4},       // Detect Unlife
    {1, 1, 20, 4},       // Malediction
    {2, 1, 20, 4},       // Detect Evil
    {2, 2, 20, 3},       // Stinking Cloud
    {3, 3, 20, 4},       // Black Sleep
    {5, 9, 55, 6},       // Resist Poison
    {7, 7, 20, 4},       // Horrify
    {8, 8, 20, 4},       // Enslave Undead
    {10, 10, 30, 5},     // Infernal Orb
    {11, 10, 20, 4},     // Nether Bolt
    {13, 12, 70, 8},     // Poison Branding
    {14, 12, 40, 10},    // Terror
    {20, 16, 50, 16},    // Vampiric Drain
    {26, 30, 50, 16},    // Cloud Kill
    {33, 30, 85, 25},    // Genocide
    {40, 40, 85, 150},   // Restore Life
    {8, 15, 70, 180},    // Berserk
    {10, 10, 70, 30},    // Punish Undead
    {15, 9, 20, 15},     // Dark Bolt
    {20, 20, 65, 50},    // Battle Frenzy
    {25, 30, 50, 125},   // Drain Life
    {30, 80, 60, 90},    // Vampiric Branding
    {35, 35, 60, 200},   // Darkness Storm
    {38, 66, 70, 100},   // Mass Genocide
    {15, 16, 65, 50},    // Death Ray
    {20, 60, 85, 250},   // Raise the Dead
    {25, 35, 65, 250},   // Esoteria
    {28, 30, 60, 40},    // Word of Death
    {32, 30, 70, 70},    // Evocation
    {35, 100, 85, 250},  // Hellfire
    {40, 100, 85, 250},  // Summon Death
    {45, 75, 80, 250},   // Wraithform
}};

constexpr RealmSpells trump_terms{{
    {1, 1, 20, 3},      // Phase Door
    {1, 1, 25, 4},      // Mind Blast
    {2, 3, 30, 8},      // Shuffle
    {3, 3, 30, 8},      // Detect Minds
    {4, 4, 30, 4},      // Teleport
    {6, 6, 35, 6},      // Dimension Door
    {9, 9, 50, 6},      // Minor Trump
    {13, 12, 50, 5},    // Teleport Away
    {14, 16, 60, 7},    // Trump Branding
    {15, 14, 60, 8},    // Teleport Level
    {18, 18, 50, 8},    // Nexus Bolt
    {22, 22, 50, 8},    // Phantasmal Servant
    {24, 24, 60, 9},    // Word of Recall
    {27, 26, 70, 12},   // Trump Animal
    {29, 35, 70, 20},   // Trump Monster
    {30, 28, 60, 10},   // Conjure Elemental
    {10, 11, 70, 20},   // Apportation
    {15, 21, 60, 25},   // Trump Spiders
    {20, 23, 60, 30},   // Trump Reptiles
    {25, 25, 60, 35},   // Trump Hounds
    {30, 30, 60, 40},   // Banish
    {35, 90, 80, 250},  // Living Trump
    {38, 45, 40, 75},   // Death Dealing
    {40, 90, 80, 200},  // Trump Cyberdemon
    {20, 25, 50, 50},   // Trump Divination
    {25, 45, 60, 100},  // Trump Lore
    {30, 75, 70, 150},  // Trump Undead
    {35, 75, 70, 150},  // Trump Dragon
    {38, 90, 70, 200},  // Mass Trump
    {40, 90, 70, 150},  // Trump Demon
    {43, 90, 70, 200},  // Trump Ancient Dragon
    {46, 90, 70, 220},  // Trump Greater Undead
}};

constexpr RealmSpells arcane_terms{{
    {1, 1, 20, 3},      // Static Bolt
    {2, 1, 23, 3},      // Detect Monsters
    {2, 2, 35, 3},      // Cure Light Wounds
    {3, 2, 24, 4},      // Phase Door
    {3, 3, 25, 4},      // Detect Doors/Traps
    {4, 4, 30, 4},      // Phlogiston
    {5, 5, 27, 5},      // Stinking Cloud
    {6, 5, 30, 5},      // Confuse Monster
    {7, 7, 50, 5},      // Resist Environment
    {8, 7, 30, 6},      // Sleep Monster
    {9, 7, 80, 6},      // Stone to Mud
    {10, 7, 40, 6},     // Lightning Bolt
    {11, 10, 75, 7},    // Recharging
    {12, 11, 75, 7},    // Magic Mapping
    {12, 12, 40, 7},    // Cure Medium Wounds
    {13, 12, 60, 8},    // Identify
    {14, 10, 55, 10},   // Ray of Light
    {15, 12, 45, 12},   // Satisfy Hunger
    {16, 13, 35, 14},   // Teleport Self
    {17, 14, 45, 16},   // Remove Curse
    {18, 16, 50, 18},   // Cure Critical Wounds
    {19, 17, 70, 19},   // Brand Weapon
    {20, 18, 60, 20},   // Teleport Other
    {25, 22, 65, 25},   // Haste Self
    {27, 25, 60, 30},   // Vampiric Drain
    {30, 30, 50, 40},   // Ball Lightning
    {32, 30, 55, 50},   // Healing
    {34, 45, 70, 70},   // Summon Monster
    {35, 50, 60, 80},   // Poison Gas
    {37, 55, 70, 90},   // Teleport Level
    {39, 60, 80, 100},  // Word of Recall
    {40, 70, 95, 150},  // Restoration
}};

using ClassSpells = std::array<RealmSpells, MAX_REALM>;

constexpr ClassSpells high_mage_spells{life_terms,  sorcery_terms, nature_terms, chaos_terms,
                                       death_terms, trump_terms,   arcane_terms};

constexpr magic_type UNLEARNABLE{SPELL_LEVEL_NEVER, 0, 0, 0};

// How a class falls short of the High-Mage.
struct Aptitude {
    int first_level;
    int lag;  // levels lost by the middle of the career, and made up by its end
    int mana_percent;
    int extra_failure;
    int exp_percent;
};

// The High-Mage's career is stretched to run from the class's first level to the last level of all.
constexpr int level_for(const Aptitude& aptitude, int high_mage_level) {
    constexpr int career = 45;  // The High-Mage learns the last spell this many levels after the first.
    const int done = high_mage_level - 1;
    const int stretched = done * (PLAYER_LEVEL_MAX - aptitude.first_level) / career;
    const int lag = 4 * aptitude.lag * done * (career - done) / (career * career);
    return std::min(aptitude.first_level + stretched + lag, PLAYER_LEVEL_MAX);
}

constexpr magic_type terms_for(const Aptitude& aptitude, const magic_type& best) {
    return {static_cast<byte_hack>(level_for(aptitude, best.slevel)),
            static_cast<byte_hack>(best.smana * aptitude.mana_percent / 100),
            static_cast<byte_hack>(std::min(best.sfail + aptitude.extra_failure, 95)),
            static_cast<byte_hack>(std::max(best.sexp * aptitude.exp_percent / 100, 1))};
}

constexpr ClassSpells derive(const Aptitude& aptitude, std::initializer_list<int> realms) {
    ClassSpells spells{};
    // Set by hand: g++ 12 zeroes the defaults of the elements after the last one written.
    for (RealmSpells& realm : spells) realm.fill(UNLEARNABLE);
    for (const int realm : realms) {
        std::ranges::transform(high_mage_spells[realm - 1], spells[realm - 1].begin(),
                               [&](const magic_type& best) { return terms_for(aptitude, best); });
    }
    return spells;
}

constexpr ClassSpells full_caster_spells() {
    return derive({1, 1, 120, 8, 100},
                  {REALM_LIFE, REALM_SORCERY, REALM_NATURE, REALM_CHAOS, REALM_DEATH, REALM_TRUMP});
}

constexpr void set_first_book(RealmSpells& realm, const std::array<magic_type, SPELLS_PER_BOOK>& book) {
    std::ranges::copy(book, realm.begin());
}

constexpr void forbid(RealmSpells& realm, std::initializer_list<int> spells) {
    for (const int spell : spells) realm[spell] = UNLEARNABLE;
}

constexpr ClassSpells mage_spells() {
    ClassSpells spells = full_caster_spells();
    set_first_book(spells[REALM_SORCERY - 1], {{{1, 1, 23, 4},
                                                {1, 2, 24, 4},
                                                {3, 3, 25, 4},
                                                {3, 3, 25, 4},
                                                {3, 3, 30, 4},
                                                {4, 4, 30, 4},
                                                {5, 5, 35, 5},
                                                {6, 5, 30, 4}}});
    return spells;
}

// In the realm of Life a Priest is the High-Mage's equal.
constexpr ClassSpells priest_spells() {
    ClassSpells spells = full_caster_spells();
    spells[REALM_LIFE - 1] = life_terms;
    return spells;
}

// The mightiest spells are beyond a Rogue.
constexpr ClassSpells rogue_spells() {
    ClassSpells spells = derive({5, 10, 140, 25, 30}, {REALM_SORCERY, REALM_DEATH, REALM_TRUMP});
    set_first_book(spells[REALM_SORCERY - 1], {{{5, 1, 50, 1},
                                                {7, 2, 55, 1},
                                                {8, 3, 65, 1},
                                                {9, 3, 65, 1},
                                                {10, 3, 65, 1},
                                                {11, 4, 65, 1},
                                                {12, 5, 65, 1},
                                                {13, 6, 65, 1}}});
    forbid(spells[REALM_SORCERY - 1], {31});
    forbid(spells[REALM_DEATH - 1], {14, 22, 23, 25, 29, 30});
    forbid(spells[REALM_TRUMP - 1], {23, 29, 30, 31});
    return spells;
}

constexpr ClassSpells ranger_spells = derive({3, 7, 135, 15, 50}, {REALM_NATURE});
constexpr ClassSpells paladin_spells = derive({1, 7, 135, 15, 60}, {REALM_LIFE, REALM_DEATH});
constexpr ClassSpells warrior_mage_spells = derive({1, 3, 125, 10, 80}, {REALM_ARCANE});
constexpr ClassSpells chaos_warrior_spells = derive({2, 5, 130, 12, 60}, {REALM_CHAOS});
constexpr ClassSpells monk_spells = derive({1, 6, 130, 12, 60}, {REALM_LIFE, REALM_NATURE, REALM_DEATH});

}  // namespace

constexpr std::array<player_magic, MAX_CLASS> magic_info{{
    {},  // Warrior
    {SPELL_BOOK_SPELLS, STAT_INT, 1, 300, mage_spells()},
    {SPELL_BOOK_PRAYERS, STAT_WIS, 1, 300, priest_spells()},
    {SPELL_BOOK_SPELLS, STAT_INT, 5, 300, rogue_spells()},
    {SPELL_BOOK_SPELLS, STAT_INT, 3, 300, ranger_spells},
    {SPELL_BOOK_PRAYERS, STAT_WIS, 1, 350, paladin_spells},
    {SPELL_BOOK_SPELLS, STAT_INT, 1, 350, warrior_mage_spells},
    {SPELL_BOOK_PRAYERS, STAT_WIS, 2, 350, chaos_warrior_spells},
    {SPELL_BOOK_PRAYERS, STAT_WIS, 1, 300, monk_spells},
    {SPELL_BOOK_PRAYERS, STAT_WIS, SPELL_LEVEL_NEVER, 300},  // Mindcrafter
    {SPELL_BOOK_SPELLS, STAT_INT, 1, 300, high_mage_spells},
    {},                        // Weaponmaster
    {},                        // Archer
    {.spell_stat = STAT_CHR},  // Beastmaster
}};

}  // namespace tolvern
