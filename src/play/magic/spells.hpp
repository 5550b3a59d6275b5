// What the spells are called and what they do. What they cost each class is in model/magic.hpp.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/magic.hpp"
#include "play/magic/magic_effect.hpp"

namespace tolvern {

struct Spell {
    std::string_view name;
    MagicEffect effect;
    std::string info{};  // What the lists say of it, which is not always the whole truth.
};

// Spell 0..31 of a realm (REALM_LIFE ...), at the strength with which the character now casts it.
Spell spell_of(int realm, int spell);

std::string_view spell_name(int realm, int spell);

struct Caster {
    int plev;
    int beam;  // the chance, in per cent, that a bolt becomes a beam
};

using SpellTable = std::array<Spell, SPELLS_PER_REALM>;

SpellTable life_spells(Caster caster);
SpellTable sorcery_spells(Caster caster);
SpellTable nature_spells(Caster caster);
SpellTable chaos_spells(Caster caster);
SpellTable death_spells(Caster caster);
SpellTable trump_spells(Caster caster);
SpellTable arcane_spells(Caster caster);

// The curse that may follow the first of a Malediction: fear, confusion or a stun, and one time in a
// thousand a death ray.
projection_type random_malediction();

// The Death card of the Trump deck: the host of the ancient curse, called one to three times.
void draw_death();

}  // namespace tolvern
