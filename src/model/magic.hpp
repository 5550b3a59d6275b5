// What each class can do with magic, and which spells the character has learned.
#pragma once

#include <array>
#include <string_view>

#include "base/types.hpp"
#include "model/player_tables.hpp"

namespace tolvern {

inline constexpr int SPELLS_PER_REALM = 32;
inline constexpr int SPELLS_PER_BOOK = 8;
inline constexpr int BOOKS_PER_REALM = SPELLS_PER_REALM / SPELLS_PER_BOOK;

// The level of a spell that the class can never learn.
inline constexpr int SPELL_LEVEL_NEVER = 99;

// Values of `spell_book`: the tval of the first book of either manner of casting, or 0 for none.
inline constexpr int SPELL_BOOK_PRAYERS = 90;
inline constexpr int SPELL_BOOK_SPELLS = 91;

// One spell as one class casts it.
struct magic_type {
    byte_hack slevel = SPELL_LEVEL_NEVER;
    byte_hack smana = 0;
    byte_hack sfail = 0;  // base failure, percent
    byte_hack sexp = 0;   // experience factor of the first successful cast
};

using RealmSpells = std::array<magic_type, SPELLS_PER_REALM>;

struct player_magic {
    s16b spell_book = 0;
    s16b spell_stat = 0;
    s16b spell_first = SPELL_LEVEL_NEVER;       // the first level with spells
    s16b spell_weight = 0;                      // armour borne without hindrance, in tenths of a pound
    std::array<RealmSpells, MAX_REALM> info{};  // by realm - 1
};

extern const std::array<player_magic, MAX_CLASS> magic_info;
inline const player_magic* mp_ptr = magic_info.data();

// Spell 0..31 of a realm (REALM_LIFE ...) as the character's class casts it.
inline const magic_type& spell_terms(int spell, int realm) {
    return mp_ptr->info[realm - 1][spell];
}

// What the character's class calls one piece of its magic.
inline std::string_view spell_noun() {
    return mp_ptr->spell_book == SPELL_BOOK_SPELLS ? "spell" : "prayer";
}

// Bit s stands for spell s of the character's first or second realm.
inline u32b spell_learned1 = 0;
inline u32b spell_learned2 = 0;
inline u32b spell_worked1 = 0;  // cast successfully at least once
inline u32b spell_worked2 = 0;
inline u32b spell_forgotten1 = 0;
inline u32b spell_forgotten2 = 0;

// Where those bits are for one spell.
class SpellKnowledge {
public:
    SpellKnowledge(int spell, bool second_realm) : bit_{u32b{1} << spell}, second_{second_realm} {}

    bool learned() const { return learned_word() & bit_; }
    bool worked() const { return worked_word() & bit_; }
    bool forgotten() const { return forgotten_word() & bit_; }

    void mark_worked() const { worked_word() |= bit_; }

    void mark_learned() const {
        learned_word() |= bit_;
        forgotten_word() &= ~bit_;
    }

    void mark_forgotten() const {
        forgotten_word() |= bit_;
        learned_word() &= ~bit_;
    }

private:
    u32b& learned_word() const { return second_ ? spell_learned2 : spell_learned1; }
    u32b& worked_word() const { return second_ ? spell_worked2 : spell_worked1; }
    u32b& forgotten_word() const { return second_ ? spell_forgotten2 : spell_forgotten1; }

    u32b bit_;
    bool second_;
};

// The spells in the order learned, those of the second realm as SPELLS_PER_REALM + s.
using SpellOrder = std::array<byte_hack, 2 * SPELLS_PER_REALM>;
inline constexpr int SPELL_ORDER_EMPTY = 99;
inline constexpr SpellOrder empty_spell_order = [] {
    SpellOrder order{};
    order.fill(SPELL_ORDER_EMPTY);
    return order;
}();
inline SpellOrder spell_order = empty_spell_order;

}  // namespace tolvern
