/*
 * Turns blocked grids into floor that the player no longer remembers.
 */
#include "rules/dungeon/dig.hpp"

#include "model/grid.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/terrain.hpp"
#include "rules/dungeon/queries.hpp"

namespace tolvern {

bool twall(int y, int x) {
    if (is_floor_like_grid(y, x)) return false;
    clear_to_floor(y, x);
    // Opening a grid changes sight, light, visible monsters and the paths of sound.
    p_ptr->update |= UPDATE_VIEW | UPDATE_LITE | UPDATE_MONSTERS | UPDATE_FLOW;
    return true;
}

void clear_to_floor(int y, int x) {
    cave[y][x].info &= ~GRID_REMEMBERED;
    cave_set_feat(y, x, TERRAIN_FLOOR);
}

}  // namespace tolvern
