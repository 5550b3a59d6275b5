/*
 * Holds the constant tables for sexes, races, classes, realm choices, level titles and experience,
 * and the three setters that choose a character's rows. Each setter stores an index in the player
 * record and points a global at the matching row, so that rules can read the current sex, race or
 * class without indexing. The index is the identity: reordering rows changes what a stored `psex`,
 * `prace` or `pclass` means. `class_info`, `realm_choices`, `player_title` and `magic_info` are
 * parallel tables, so a class must have the same position in each. The setters use tables defined
 * further down, which works because the header declares them.
 */
#include "model/player_tables.hpp"

#include "model/magic.hpp"

namespace tolvern {
namespace {

// Sets one bit for each class, from bit 0 up. The 14 classes listed below give (1 << 14) - 1 =
// 0x3FFF. The type has room for 16 classes; a seventeenth would lose its bit unless the type and
// the race field that holds the mask were widened.
constexpr u16b ANY_CLASS = (1 << MAX_CLASS) - 1;
// The same for the realms, in a byte, which has room for eight. With seven realms it is (1 << 7) -
// 1 = 0x7F.
constexpr byte_hack ANY_REALM = (1 << MAX_REALM) - 1;

// Builds a set of realms from any number of arguments and runs at compile time, so the table below
// can name realms where it would otherwise need raw bit values.
constexpr byte_hack realms(auto... realm) {
    // The trailing 0 is what lets `realms()` compile: a fold over `|` with no operands and no
    // starting value is an error. With it the empty set is 0, and two realms give the two bits
    // ORed together.
    return (realm_bit(realm) | ... | 0);
}

}  // namespace

// The index and the pointer must change together, so a change of sex belongs here. Writing `psex`
// alone would leave `sp_ptr` on the row of the former one.
void set_player_sex(int sex) {
    p_ptr->psex = sex;
    // The caller must pass 0..MAX_SEXES - 1, as `operator[]` does no range check. The pointer
    // refers to a constant table that lives as long as the program, so there is nothing to free.
    sp_ptr = &sex_info[sex];
}

// Changes the index and the row pointer and nothing else. `hitdie`, `expfact` and the derived
// fields keep their values, and no request bit is set, so a caller that changes the race in play
// has to see to those itself.
void set_player_race(int race) {
    p_ptr->prace = race;
    // Needs 0..MAX_RACES - 1. A character loaded from stored data needs this call too, since the
    // stored index does not set the pointer.
    rp_ptr = &race_info[race];
}

// Works like the race setter but moves two pointers, because a class has a row in `class_info` and
// another in `magic_info`. Inside the function the parameter hides the type `player_class`.
void set_player_class(int player_class) {
    p_ptr->pclass = player_class;
    cp_ptr = &class_info[player_class];
    // Uses the same index as the line above, so both tables must list the classes in the same
    // order. Without this line the character would keep the spell data of the former class.
    mp_ptr = &magic_info[player_class];
}

// Female is 0 and Male is 1, the values that `psex` holds. The extra pair of braces belongs to the
// array inside `std::array`.
constexpr std::array<player_sex, MAX_SEXES> sex_info{{{"Female", "Queen"}, {"Male", "King"}}};

// One set of realms for each class, in the order of `class_info`; an empty set means that the
// class has no realm to choose. In the Mage row `~` works on an int and also sets the high bits,
// and the `&` with ANY_REALM clears them, so the result fits the byte again. With seven realms
// that leaves a Mage six choices, while the High-Mage row keeps all seven.
constexpr std::array<byte_hack, MAX_CLASS> realm_choices{
    realms(),                                                       // Warrior
    ANY_REALM & ~realms(REALM_ARCANE),                              // Mage
    realms(REALM_SORCERY, REALM_NATURE, REALM_CHAOS, REALM_TRUMP),  // Priest (the second realm)
    realms(REALM_SORCERY, REALM_DEATH, REALM_TRUMP),                // Rogue
    realms(REALM_NATURE),                                           // Ranger
    realms(REALM_LIFE, REALM_DEATH),                                // Paladin
    realms(REALM_ARCANE),                                           // Warrior-Mage
    realms(REALM_CHAOS),                                            // Chaos-Warrior
    realms(REALM_LIFE, REALM_NATURE, REALM_DEATH),                  // Monk
    realms(),                                                       // Mindcrafter
    ANY_REALM,                                                      // High-Mage
    realms(),                                                       // Weaponmaster
    realms(),                                                       // Archer
    realms(),                                                       // Beastmaster
};

// clang-format off

// Title, stat adjustments, skills;
// hit die and experience, age, male build, female build, infravision, classes.
constexpr std::array<player_race, MAX_RACES> race_info{{
    {"Human",       { 0,  0,  0,  0,  0,  0},    0,   0,   0,   0,   0,  10,   5,   5,
      10, 100,   14,   6,   72,   6, 180,  25,   66,   4, 150,  20,  0, ANY_CLASS},
    {"Eldren",      { 0,  1,  2,  1, -1,  0},    5,   5,   0,   1,   0,   5,   0,   0,
       8, 110,  100, 100,   60,   4, 100,   6,   54,   4,  80,   6,  0, ANY_CLASS},
    {"Oager Uv",    { 3,  0,  0, -2,  4,  1},   10,   0,   0,  -1,  20,  25, -10, -10,
      12, 125,   21,  12,   77,   7, 250,  50,   75,   5, 240,  45,  4, ANY_CLASS},
    {"Gnome",       {-1,  2,  0,  2,  1, -2},   10,  12,  12,   3,   6,  13,  -8,  12,
       8, 130,   50,  40,   42,   3,  90,   6,   39,   3,  75,   3,  4, ANY_CLASS},
    {"Dwarf",       { 2, -2,  2, -2,  2, -3},    2,   9,  10,  -1,   7,  10,  15,   0,
      11, 130,   35,  15,   48,   3, 150,  10,   46,   3, 120,  10,  5, ANY_CLASS},
    {"Nhadragh",    { 3,  1, -1, -1,  3, -2},   10,  10,   0,   1,  20,  10,  10,  -5,
      10, 120,  100,  30,   66,   1, 180,  10,   62,   1, 150,  10,  0, ANY_CLASS},
    {"Half-Troll",  { 4, -4, -2, -4,  3, -6},   -5,  -8,  -8,  -2,  -1,   5,  20, -10,
      12, 135,   20,  10,   96,  10, 250,  50,   84,   8, 225,  40,  3, ANY_CLASS},
    {"Gambolt",     {-1,  0,  0,  5, -1,  5},    0,   0,  20,   5,  20,  30,  10,   0,
       8, 130,   14,   6,   90,  10, 170,  15,   82,  10, 160,  10,  6, ANY_CLASS},
    {"High-Elf",    { 1,  3,  2,  3,  1,  5},    5,  20,  20,   4,  10,  15,  10,  25,
      10, 200,  100,  30,   90,  10, 190,  20,   82,  10, 180,  15,  4, ANY_CLASS},
    {"Barbarian",   { 3, -2, -1,  1,  2, -2},   -2, -10,   2,  -1,   1,   7,  12,  10,
      11, 120,   14,   8,   82,   5, 200,  20,   78,   6, 190,  15,  0, ANY_CLASS},
    {"Half-Giant",  { 4, -2, -2, -2,  3, -3},   -6,  -8,  -6,  -2,  -1,   5,  25,   5,
      13, 125,   40,  10,   80,  25, 200,  85,   75,  25, 150,  72,  3, ANY_CLASS},
    {"Sidhi",       { 5,  1,  1,  3,  3,  1},   -5,   5,   5,   0,   0,   0,  25,   0,
      14, 225,  100,  30,  111,  11, 255,  86,   99,  11, 250,  86,  0, ANY_CLASS},
    {"Klackon",     { 2, -1, -1,  1,  2, -2},   10,   5,   5,   0,  -1,  10,   5,   5,
      12, 135,   20,   3,   60,   3,  80,   4,   54,   3,  70,   4,  2, ANY_CLASS},
    {"Kobold",      {-1, -1,  0,  2,  1, -4},   -2,  -3,  -2,  -1,   1,   8,  10,  -8,
       9, 125,   11,   3,   55,   1, 110,   5,   50,   1,  90,   5,  3, ANY_CLASS},
    {"Draconian",   { 2,  1,  1,  1,  2, -3},   -2,   5,   3,   0,   1,  10,   5,   5,
      11, 225,   75,  33,   76,   1, 160,   5,   72,   1, 130,   5,  2, ANY_CLASS},
    {"Mindflayer",  {-3,  4,  4,  0, -2, -5},   10,  25,  15,   2,   5,  12, -10,  -5,
       9, 140,  100,  25,   68,   6, 142,  15,   63,   6, 112,  10,  4, ANY_CLASS},
    {"Golem",       { 4, -5, -5,  0,  4, -4},   -5,   5,  10,  -1,  -1,   8,  20,   0,
      13, 225,    1, 100,   68,   1, 255,   6,   68,   1, 255,   6,  4, ANY_CLASS},
    {"Vampire",     { 3,  3, -1, -1,  1,  2},    4,  10,  10,   4,   1,   8,   5,   0,
      11, 200,  100,  30,   72,   6, 180,  25,   66,   4, 150,  20,  5, ANY_CLASS},
    {"Halfling",    { 0,  2,  2,  2, -2,  0},   10,  15,  20,   6,   5,  14,   0, -10,
       8, 180,  100,  30,   72,   6, 100,  25,   66,   4, 100,  20,  5, ANY_CLASS},
    {"Beastman",    { 2, -2, -1, -1,  2, -4},   -5,  -2,  -1,  -1,  -1,   5,  12,   5,
      11, 140,   14,   6,   65,   6, 150,  20,   61,   6, 120,  15,  0, ANY_CLASS},
    {"Yeek",        {-5, -5, -5, -5, -5, -5},   -5,  -5, -10,   0,  -5,   0, -10, -10,
       6,  25,   10,   4,   40,   5,  50,  10,   35,   4,  45,  10,  2, ANY_CLASS},
    {"Melnibonean", { 1,  2,  2,  1,  1, -3},    8,  15,  10,   1,   5,   5,  10,  10,
      10, 140,   14,   6,   72,   6, 180,  25,   66,   4, 150,  20,  2, ANY_CLASS},
    {"Vadhagh",     {-1,  3,  3,  4, -2,  5},   10,  20,  15,   3,  10,  20,   5,  10,
       9, 140,  100,  30,   90,  10, 190,  20,   82,  10, 180,  15,  4, ANY_CLASS},
}};

// Title, stat adjustments;
// skills, skill gains, hit die and experience.
constexpr std::array<player_class, MAX_CLASS> class_info{{
    {"Warrior",       { 5, -2, -2,  2,  2, -1},
     25, 18, 18,  1, 14,  2, 70, 55,   12,  7, 10,  0,  0,  0, 45, 45,   9,  0},
    {"Mage",          {-5,  3,  0,  1, -2,  1},
     30, 36, 30,  2, 16, 20, 34, 20,    7, 13,  9,  0,  0,  0, 15, 15,   0, 30},
    {"Priest",        {-1, -3,  3, -1,  0,  2},
     25, 30, 32,  2, 16,  8, 48, 35,    7, 10, 12,  0,  0,  0, 20, 20,   2, 20},
    {"Rogue",         { 2,  1, -2,  3,  1, -1},
     45, 32, 28,  5, 32, 30, 60, 66,   15, 10, 10,  1,  1,  0, 40, 30,   6, 25},
    {"Ranger",        { 2,  2,  0,  1,  1,  1},
     30, 32, 28,  3, 24, 16, 56, 72,    8, 10, 10,  0,  0,  0, 30, 45,   4, 30},
    {"Paladin",       { 3, -3,  1,  0,  2,  2},
     20, 24, 26,  1, 12,  2, 68, 40,    7, 10, 11,  0,  0,  0, 35, 30,   6, 35},
    {"Warrior-Mage",  { 2,  2,  0,  1,  0,  1},
     30, 30, 28,  2, 18, 16, 50, 25,    7, 10,  9,  0,  0,  0, 20, 20,   6, 35},
    {"Chaos-Warrior", { 2,  0,  1,  1,  2, -2},
     20, 25, 25,  1, 14, 12, 65, 40,    7, 11, 10,  0,  0,  0, 34, 29,   6, 35},
    {"Monk",          { 2, -1,  1,  3,  2,  1},
     35, 32, 28,  4, 32, 24, 64, 60,   13, 11, 10,  0,  0,  0, 40, 30,   5, 40},
    {"Mindcrafter",   {-1,  0,  3, -1, -1,  2},
     30, 30, 30,  3, 22, 16, 50, 40,   10, 10, 10,  0,  0,  0, 20, 30,   2, 30},
    {"High-Mage",     {-5,  4,  0,  0, -2,  1},
     30, 36, 30,  2, 16, 20, 34, 20,    7, 13,  9,  0,  0,  0, 15, 15,   0, 25},
    {"Weaponmaster",  { 4, -2, -2,  2,  2, -1},
     23, 20, 16,  1, 14,  2, 70, 20,   10,  8,  8,  0,  0,  0, 45, 15,   9, 30},
    {"Archer",        { 0, -2, -2,  3,  0,  0},
     25, 22, 20,  1, 14, 10, 45, 80,   12, 10, 10,  0,  0,  0, 20, 55,   9, 30},
    {"Beastmaster",   { 1, -2,  0,  2,  1,  3},
     25, 25, 25,  2, 20, 25, 55, 55,   12, 10, 10,  0,  0,  0, 30, 45,   9, 25},
}};

// The side panel has room for 13 characters.
constexpr std::array<ClassTitles, MAX_CLASS> player_title{{
    // Warrior
    {"Recruit", "Footslogger", "Pikebearer", "Shieldbearer", "Campaigner",
     "Sergeant", "Bannerguard", "Captain", "Marshal", "Warlord"},
    // Mage
    {"Inkfinger", "Page Turner", "Charmwright", "Runereader", "Spellbinder",
     "Glyphwarden", "Loremaster", "Stormcaller", "Starweaver", "Worldshaper"},
    // Priest
    {"Candlebearer", "Bellringer", "Almsgiver", "Cantor", "Preacher",
     "Confessor", "Shrinekeeper", "Prelate", "Oracle", "Living Saint"},
    // Rogue
    {"Urchin", "Lookout", "Pickpocket", "Latchlifter", "Prowler",
     "Smuggler", "Roofrunner", "Nightblade", "Guildmaster", "Mere Rumour"},
    // Ranger
    {"Wanderer", "Forager", "Trapper", "Woodwise", "Trailblazer",
     "Outrider", "Marchwarden", "Farseeker", "Deepwalker", "Wildwarden"},
    // Paladin
    {"Page", "Vigilant", "Oathtaker", "Errant", "Crusader",
     "Templar", "Justiciar", "Oathkeeper", "Paragon", "Hand of Fate"},
    // Warrior-Mage
    {"Dabbler", "Sparkblade", "Hedge Knight", "Runecutter", "Spellsword",
     "Hexguard", "Battlecaster", "Stormblade", "Rune Captain", "Twice-Master"},
    // Chaos-Warrior
    {"Thrall", "Branded", "Marauder", "Reaver", "Despoiler",
     "Ruinbringer", "Scourge", "Dread Herald", "Lawbreaker", "Worldrender"},
    // Monk
    {"Sweeper", "Water Bearer", "Pupil", "Pilgrim", "Ascetic",
     "Open Hand", "Iron Palm", "Wind Dancer", "Still Water", "Enlightened"},
    // Mindcrafter
    {"Daydreamer", "Listener", "Empath", "Thoughtseer", "Mesmerist",
     "Dreamwalker", "Willbender", "Mindwarden", "Third Eye", "Overmind"},
    // High-Mage
    {"Copyist", "Scholar", "Theorist", "Lecturer", "Savant",
     "Doctor", "Sage", "Realmkeeper", "Tower Lord", "Realm Master"},
    // Weaponmaster
    {"Bladewiper", "Sparrer", "Drillhand", "Duellist", "Pit Fighter",
     "Blade for Pay", "Drillmaster", "Virtuoso", "Unbeaten", "Living Weapon"},
    // Archer
    {"Arrow Fetcher", "Fletcher", "Bowhand", "Skirmisher", "Fowler",
     "Sharpshooter", "Hawkeye", "Deadshot", "Wandsplitter", "Sky Piercer"},
    // Beastmaster
    {"Stablehand", "Goatherd", "Drover", "Houndkeeper", "Falconer",
     "Wolf Friend", "Bear Tamer", "Pack Leader", "Drake Tamer", "Wildheart"},
}};

// Experience thresholds before any scaling by race and class. They rise strictly, which a search
// for the level reached depends on, so a changed entry must stay between its neighbours. The size
// of the products matters as well: the highest race and class percentages above are 225 and 40,
// and 5000000 x 265 = 1325000000 still fits a signed 32-bit number. A total above 429 percent
// would overflow it if the multiplication came before the division by 100.
constexpr std::array<s32b, PLAYER_LEVEL_MAX> player_exp{
         10,      25,      45,      70,     100,     140,     200,     280,     380,     500,
        650,     850,    1100,    1400,    1800,    2300,    2900,    3600,    4400,    5400,
       6800,    8400,   10200,   12500,   17500,   25000,   35000,   50000,   75000,  100000,
     150000,  200000,  275000,  350000,  450000,  550000,  700000,  850000, 1000000, 1250000,
    1500000, 1800000, 2100000, 2400000, 2700000, 3000000, 3500000, 4000000, 4500000, 5000000,
};

// clang-format on

}  // namespace tolvern
