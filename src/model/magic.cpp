#include "model/magic.hpp"

namespace tolvern {

constexpr std::array<player_magic, MAX_CLASS> magic_info{{
    {},                                                      // Warrior
    {SPELL_BOOK_SPELLS, STAT_INT, 1, 300},                   // Mage
    {SPELL_BOOK_PRAYERS, STAT_WIS, 1, 300},                  // Priest
    {SPELL_BOOK_SPELLS, STAT_INT, 5, 300},                   // Rogue
    {SPELL_BOOK_SPELLS, STAT_INT, 3, 300},                   // Ranger
    {SPELL_BOOK_PRAYERS, STAT_WIS, 1, 350},                  // Paladin
    {SPELL_BOOK_SPELLS, STAT_INT, 1, 350},                   // Warrior-Mage
    {SPELL_BOOK_PRAYERS, STAT_WIS, 2, 350},                  // Chaos-Warrior
    {SPELL_BOOK_PRAYERS, STAT_WIS, 1, 300},                  // Monk
    {SPELL_BOOK_PRAYERS, STAT_WIS, SPELL_LEVEL_NEVER, 300},  // Mindcrafter
    {SPELL_BOOK_SPELLS, STAT_INT, 1, 300},                   // High-Mage
    {},                                                      // Weaponmaster
    {},                                                      // Archer
    {.spell_stat = STAT_CHR},                                // Beastmaster
}};

}  // namespace tolvern
