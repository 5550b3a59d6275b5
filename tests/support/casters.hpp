// Races of one spell, for tests of monsters' magic. Their spell never fails, and they cast it whenever
// they cast at all, at the spell frequency of `TestRace`.
#pragma once

#include "model/monster_flags.hpp"
#include "rules/monster/spell_table.hpp"
#include "support/scene.hpp"

namespace tolvern {

// A stupid caster, which never weighs what it has learned of the player: its one spell is always chosen.
inline TestRace caster_of(int spell, int level = 30) {
    const SpellSet spells = SpellSet::of(spell);
    return {.name = "Witch",
            .level = level,
            .hit_points = 600,
            .flags2 = MON_F2_STUPID,
            .flags4 = spells.f4,
            .flags5 = spells.f5,
            .flags6 = spells.f6};
}

// A smart caster, which leaves aside a spell that it knows to be of no use against the player.
inline TestRace clever_caster_of(int spell, int level = 30) {
    TestRace race = caster_of(spell, level);
    race.flags2 = MON_F2_SMART;
    return race;
}

}  // namespace tolvern
