/*
 * Marks grids as lit or remembered, or takes the memory away, and then raises bits in the player's
 * update, redraw and window fields so that the display catches up later. Mapping and lighting both
 * walk the passages and reach walls as neighbours of these, so solid rock with no passage beside
 * it stays unknown.
 */
#include "rules/dungeon/mapping.hpp"

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/viewport.hpp"

namespace tolvern {
namespace {

// Floors, traps, stairs and the doors that look like doors.
bool is_passage(const cave_type& grid) {
    return grid.feat < TERRAIN_SECRET_DOOR;
}

void set_floor_objects_seen(bool seen) {
    for (object_type& object : live_objects()) {
        // An object that a monster holds does not lie on the floor, so its mark is left as it was.
        if (object.held_m_idx == 0) object.marked = seen;
    }
}

}  // namespace

void request_whole_map() {
    p_ptr->update |= UPDATE_MONSTERS;
    p_ptr->redraw |= REDRAW_MAP;
    p_ptr->window |= WINDOW_OVERHEAD;
}

void map_area() {
    Rectangle area;
    area.top = panel_row_min - randint1(10);
    area.bottom = panel_row_max + randint1(10);
    area.left = panel_col_min - randint1(20);
    area.right = panel_col_max + randint1(20);

    // The random margins can run past the level. Clipping to the interior also keeps the
    // neighbours visited below on the level.
    for (const auto [y, x] : area.clipped_to(interior_grids())) {
        if (!is_passage(cave[y][x])) continue;
        if (!is_plain_ground(cave[y][x].feat)) cave[y][x].info |= GRID_REMEMBERED;
        for (const Grid beside : adjacent_grids(y, x)) {
            if (!is_passage(cave_at(beside))) cave_at(beside).info |= GRID_REMEMBERED;
        }
    }
    p_ptr->redraw |= REDRAW_MAP;
}

void wiz_lite() {
    set_floor_objects_seen(true);
    const bool remember_ground = view_perma_grids && !view_torch_grids;
    for (const auto [y, x] : interior_grids()) {
        if (!is_passage(cave[y][x])) continue;
        for (const Grid near : adjacent_grids_and_centre(y, x)) {
            cave_type& grid = cave_at(near);
            grid.info |= GRID_PERMA_LIT;
            if (remember_ground || !is_plain_ground(grid.feat)) grid.info |= GRID_REMEMBERED;
        }
    }
    request_whole_map();
}

void wiz_dark() {
    // Only the memory goes. GRID_PERMA_LIT stays, so a lit room is still lit when the player looks
    // at it again.
    for (const Grid grid : level_grids()) cave_at(grid).info &= ~GRID_REMEMBERED;
    set_floor_objects_seen(false);
    p_ptr->update |= UPDATE_FORGET_VIEW | UPDATE_FORGET_LITE | UPDATE_VIEW | UPDATE_LITE;
    request_whole_map();
}

}  // namespace tolvern
