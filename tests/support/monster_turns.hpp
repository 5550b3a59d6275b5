// The monsters' turns alone, and a monster set back at the start, for tests of what monsters do.
#pragma once

#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/monster.hpp"
#include "model/monster_blow.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/turn.hpp"

namespace tolvern {

// A blow that does its damage and nothing else, so that a monster's strike shows in no other way.
inline constexpr monster_blow BITE{BLOW_METHOD_BITE, BLOW_EFFECT_HURT, 1, 4};

// Every monster of normal speed acts so many times, and nothing else happens.
inline void let_monsters_act(int times = 1) {
    for (int i = 0; i < times; ++i) {
        for (monster_type& monster : live_monsters()) monster.energy = FULL_TURN - 1;
        process_monsters();
    }
}

// Puts a monster back where a case of a table starts it.
inline void put_back(monster_type& monster, Grid start) {
    if (grid_of(monster) != start) monster_swap(start.y, start.x, monster.fy, monster.fx);
}

}  // namespace tolvern
