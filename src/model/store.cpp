/*
 * Holds the fixed roster of shopkeepers as constant data, with no code that runs. The first index
 * is a store number and the second picks one of that store's four candidate owners, so a store's
 * record needs to keep only the small `owner` index. The home takes part in the same grid, filled
 * with a neutral placeholder, so that lookups by store number need no gap.
 */
#include "model/store.hpp"

#include <array>

#include "model/player_tables.hpp"

namespace tolvern {
namespace {

// Lies outside the race numbers, which run from 0 to 22, so it equals no character's race. Zero
// would not do, since that is RACE_HUMAN.
constexpr int NO_RACE = 99;
// Both price percentages are 100, so neither marks a value up.
constexpr owner_type home_owner{"Your home", 0, 100, 100, 0, 99, NO_RACE};

}  // namespace

// Rows are matched by position alone, so they must follow the STORE_ enumeration, and each entry
// the field order of `owner_type`. A row left short still compiles, its remaining owners getting
// empty names and zeros. As an example, Golnix's 170 and 108 turn a value of 100 into an opening
// price of 170 and a final one of 108, going by these percentages alone.
const std::array<std::array<owner_type, STORE_OWNERS>, MAX_STORES> owners{{
    // General store
    {{
        {"Golnix the Stupid", 200, 170, 108, 5, 15, RACE_YEEK},
        {"Pyahr of Narleen", 250, 175, 108, 4, 12, RACE_HUMAN},
        {"Rura Vidovido", 300, 170, 107, 5, 15, RACE_HUMAN},
        {"Shmata", 350, 165, 107, 6, 18, RACE_GOLEM},
    }},
    // Armoury
    {{
        {"Ladhil Swordmaker", 5000, 210, 115, 5, 7, RACE_NHADRAGH},
        {"Goffanon the Smith", 10000, 190, 111, 4, 9, RACE_SIDHI},
        {"Prince Losent Garhan", 25000, 200, 112, 4, 10, RACE_OAGER_UV},
        {"Lars Skulldrinker", 30000, 200, 112, 4, 5, RACE_DWARF},
    }},
    // Weaponsmith
    {{
        {"Ithly-mak the Beastly", 5000, 210, 115, 6, 6, RACE_HALF_TROLL},
        {"Milgish Dogbreath", 10000, 185, 110, 5, 9, RACE_KOBOLD},
        {"Dexxinok", 25000, 190, 115, 5, 7, RACE_KLACKON},
        {"Hisak Sunthief", 30000, 195, 112, 4, 8, RACE_HUMAN},
    }},
    // Temple
    {{
        {"Malfastinofnilberpan", 5000, 175, 109, 6, 15, RACE_DRACONIAN},
        {"Gunnar the Paladin", 10000, 185, 110, 5, 23, RACE_BARBARIAN},
        {"Torin the Chosen", 25000, 180, 107, 6, 20, RACE_SIDHI},
        {"Sarastro the Wise", 30000, 185, 109, 5, 15, RACE_VAMPIRE},
    }},
    // Alchemist
    {{
        {"Garbo the Chemist", 10000, 190, 111, 5, 8, RACE_GAMBOLT},
        {"Ximzinix the Mixer", 10000, 190, 110, 6, 8, RACE_MINDFLAYER},
        {"Midas the Greedy", 15000, 200, 116, 6, 9, RACE_GNOME},
        {"Helmswoman Danifel", 15000, 220, 111, 4, 9, RACE_ELDREN},
    }},
    // Magic shop
    {{
        {"Lassifel Charmseller", 20000, 205, 112, 7, 8, RACE_ELDREN},
        {"Xomfanox the Great", 20000, 215, 114, 6, 10, RACE_MINDFLAYER},
        {"Mygan of Llandar", 30000, 210, 115, 7, 10, RACE_HUMAN},
        {"Nolwe the Shining", 30000, 200, 113, 5, 11, RACE_HIGH_ELF},
    }},
    // Black market
    {{
        {"Graaagh the Mighty", 20000, 250, 150, 10, 5, RACE_HALF_TROLL},
        {"Dagor the Tight", 25000, 250, 150, 10, 5, RACE_HALF_GIANT},
        {"Gharihil the Short", 30000, 250, 150, 10, 5, RACE_NHADRAGH},
        {"Pellow the Godly", 30000, 250, 150, 10, 5, RACE_BEASTMAN},
    }},
    // Home
    {{
        home_owner,
        home_owner,
        home_owner,
        home_owner,
    }},
    // Book store
    {{
        {"Dolaf the Greedy", 15000, 200, 114, 4, 12, RACE_HUMAN},
        {"Aziraphale", 20000, 180, 111, 6, 16, RACE_HIGH_ELF},
        {"Dragon King of Arms", 25000, 195, 115, 7, 19, RACE_VAMPIRE},
        {"Prince Roffholm", 30000, 185, 112, 6, 12, RACE_OAGER_UV},
    }},
    // Antiques store
    {{
        {"The Old Bear", 30000, 170, 107, 5, 15, RACE_OAGER_UV},
        {"Mr. Jeffries", 30000, 210, 115, 7, 10, RACE_HUMAN},
        {"Alwe the Historian", 30000, 200, 113, 5, 11, RACE_HIGH_ELF},
        {"Glod Glodsunclesnephew", 30000, 200, 112, 4, 5, RACE_DWARF},
    }},
}};

}  // namespace tolvern
