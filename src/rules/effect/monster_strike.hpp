// A projection meeting one monster, for the monster pass alone. The type's effect first fills in a
// `MonsterStrike` (how much damage, which conditions, what to say), and `project_m` then carries it out.
#pragma once

#include <string>
#include <string_view>

#include "base/random.hpp"
#include "model/monster.hpp"
#include "model/projection.hpp"

namespace tolvern {

struct MonsterStrike {
    monster_type& monster;
    monster_race& race;
    std::string name{};
    bool seen = false;  // before the strike
    bool by_player = false;
    int r = 0;  // distance from the centre of the burst
    int dam = 0;

    bool obvious = false;
    std::string_view note{};  // follows the name, if the monster survives
    std::string_view note_dies{};

    bool do_poly = false;
    bool do_move = false;  // knock-back
    int do_dist = 0;       // teleport
    int do_stun = 0;
    int do_conf = 0;
    int do_fear = 0;
    int do_sleep = 0;

    // Whether the race has any of these MON_F3_ flags.
    bool is(u32b flags3) const { return (race.flags3 & flags3) != 0; }

    // The same, and a player who is watching learns those that it has.
    bool shows(u32b flags3) {
        if (seen) race.r_flags3 |= race.flags3 & flags3;
        return is(flags3);
    }

    bool breathes(u32b flags4) const { return (race.flags4 & flags4) != 0; }

    bool saves() const { return Rand_div(race.level + 10) > dam; }

    void resist(std::string_view how = " resists.", int divisor = 3) {
        note = how;
        dam /= divisor;
    }

    // Nothing happens, and the player cannot tell what was tried.
    void shrug_off(std::string_view how = " is unaffected!") {
        note = how;
        obvious = false;
    }
};

// Whether the player's projection of this type turns a pet of this race hostile.
bool angers_pet(const monster_race& race, projection_type typ);

// Works out the effect. False when the type means nothing to this monster.
bool apply_effect(MonsterStrike& strike, projection_type typ);

// The attacks on the mind, which a corrupted mind can turn against the player.
void blast_mind(MonsterStrike& strike);
void drain_psyche(MonsterStrike& strike);
void dominate(MonsterStrike& strike);

}  // namespace tolvern
