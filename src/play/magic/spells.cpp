/*
 * Builds spells on demand: spell_of makes the realm's whole table afresh, so effects and
 * information match the character's present level and class.
 */
#include "play/magic/spells.hpp"

#include <utility>

#include "model/player.hpp"

namespace tolvern {
namespace {

// Must stay in realm order, since spell_of looks up realm - 1; at() throws for realm 0.
constexpr std::array<SpellTable (*)(Caster), MAX_REALM> realm_tables{
    life_spells, sorcery_spells, nature_spells, chaos_spells, death_spells, trump_spells, arcane_spells};

int beam_chance() {
    switch (p_ptr->pclass) {
        case CLASS_MAGE: return p_ptr->lev;
        case CLASS_HIGH_MAGE: return p_ptr->lev + 20;
        default: return p_ptr->lev / 2;
    }
}

}  // namespace

Spell spell_of(int realm, int spell) {
    return std::move(realm_tables.at(realm - 1)({p_ptr->lev, beam_chance()}).at(spell));
}

std::string_view spell_name(int realm, int spell) {
    return spell_of(realm, spell).name;
}

}  // namespace tolvern
