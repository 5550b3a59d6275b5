/*
 * Lays hidden traps on bare floor and settles the kind when one is picked, so the limits on kinds
 * are judged at that moment.
 */
#include "rules/dungeon/traps.hpp"

#include "base/random.hpp"
#include "model/grid.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/quests.hpp"

namespace tolvern {
namespace {

constexpr int POLYMORPH_TRAP_LEVEL = 5;

bool is_allowed_here(int trap) {
    switch (trap) {
        // A trap door would let the player drop past an open quest.
        case TERRAIN_TRAP_DOOR: return !is_quest(dun_level, false) && !is_deepest_level();
        case TERRAIN_TRAP_POLYMORPH_GAS: return dun_level >= POLYMORPH_TRAP_LEVEL;
        default: return true;
    }
}

}  // namespace

void place_trap(int y, int x) {
    if (in_bounds(y, x) && is_bare_floor(y, x)) cave_set_feat(y, x, TERRAIN_HIDDEN_TRAP);
}

void pick_trap(int y, int x) {
    if (cave[y][x].feat != TERRAIN_HIDDEN_TRAP) return;
    int trap = 0;
    // Refused kinds are drawn again, which relies on the range holding some kind that is allowed
    // on every level.
    do {
        trap = rand_between(TERRAIN_TRAP_FIRST, TERRAIN_TRAP_LAST);
    } while (!is_allowed_here(trap));
    cave_set_feat(y, x, trap);
}

}  // namespace tolvern
