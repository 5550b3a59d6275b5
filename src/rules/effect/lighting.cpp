/*
 * Changes the lasting light of the map grid by grid, and tops up the wielded light. lite_room and
 * unlite_room both walk the list that room_grids builds by flood fill, with GRID_TEMP in the cave
 * as its visited mark; that mark must be clear before a fill starts. The area effects first
 * project light or dark around the player and then treat the room the player stands in. phlogiston
 * stands apart and works on the fuel in the light slot.
 */
#include "rules/effect/lighting.hpp"

#include <cstddef>
#include <vector>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/display/map.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/visibility.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr std::size_t MAX_ROOM_GRIDS = 1536;

// Adds a room grid to the list, once.
void cave_temp_room_aux(std::vector<Grid>& room, Grid grid) {
    byte_hack& info = cave_at(grid).info;
    // Refuses a grid that is already marked or lies outside a room, and stops the list at
    // MAX_ROOM_GRIDS. A start outside a room therefore gives an empty list, and the callers change
    // nothing.
    if ((info & GRID_TEMP) || !(info & GRID_ROOM) || room.size() == MAX_ROOM_GRIDS) return;
    info |= GRID_TEMP;
    room.push_back(grid);
}

// The grids of the room that holds `start`, walls included, nearest first. The scratch marks are gone
// again before the caller acts, because whatever it shows the player may recompute the view.
std::vector<Grid> room_grids(Grid start) {
    constexpr Grid spread[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
    std::vector<Grid> room;
    cave_temp_room_aux(room, start);
    // Indexed, because the calls below append to `room` during the walk. Growth can invalidate
    // iterators and references, hence also the copy of the grid.
    for (std::size_t i = 0; i < room.size(); ++i) {
        const Grid grid = room[i];
        // Walls enter the list but do not spread, which keeps the fill from crossing them.
        if (!is_floor_like_grid(grid.y, grid.x)) continue;
        for (const Grid step : spread) cave_temp_room_aux(room, grid + step);
    }
    for (const Grid grid : room) cave_at(grid).info &= ~GRID_TEMP;
    return room;
}

int chance_of_waking(const monster_race& race) {
    if (race.flags2 & MON_F2_SMART) return 100;
    return (race.flags2 & MON_F2_STUPID) ? 10 : 25;
}

void shine_on(monster_type& monster) {
    update_mon(monster_index(monster), false);
    if (!monster.csleep || !percent_chance(chance_of_waking(race_of(monster)))) return;
    monster.csleep = 0;
    if (monster.ml) msg_format("%^s wakes up.", monster_desc(monster, 0));
}

// 0 for a light that burns no fuel.
int fuel_capacity(const object_type& light) {
    if (light.tval != TVAL_LITE) return 0;
    if (light.sval == SVAL_LITE_LANTERN) return FUEL_LANTERN;
    return light.sval == SVAL_LITE_TORCH ? FUEL_TORCH : 0;
}

}  // namespace

void darken_grid(int y, int x) {
    cave_type& grid = cave[y][x];
    grid.info &= ~GRID_PERMA_LIT;
    if (is_plain_ground(grid.feat)) {
        grid.info &= ~GRID_REMEMBERED;
        note_spot(y, x);
    }
    if (grid.m_idx) update_mon(grid.m_idx, false);
    lite_spot(y, x);
}

void lite_room(int y1, int x1) {
    for (const auto [y, x] : room_grids({y1, x1})) {
        // The light must be on before shine_on and the redraw calls look at the grid.
        cave[y][x].info |= GRID_PERMA_LIT;
        if (cave[y][x].m_idx) shine_on(m_list[cave[y][x].m_idx]);
        note_spot(y, x);
        lite_spot(y, x);
    }
}

void unlite_room(int y1, int x1) {
    for (const auto [y, x] : room_grids({y1, x1})) darken_grid(y, x);
}

bool lite_area(int dam, int rad) {
    if (!p_ptr->blind) msg_print("You are surrounded by a white light.");
    project_around_player(PT_LITE_WEAK, rad, dam, PROJECT_GRID | PROJECT_KILL);
    lite_room(py, px);
    return true;
}

bool unlite_area(int dam, int rad) {
    if (!p_ptr->blind) msg_print("Darkness surrounds you.");
    project_around_player(PT_DARK_WEAK, rad, dam, PROJECT_GRID | PROJECT_KILL);
    unlite_room(py, px);
    return true;
}

void phlogiston() {
    object_type& light = inventory[INVEN_LITE];
    const int capacity = fuel_capacity(light);
    if (capacity == 0) return msg_print("You are not wielding anything which uses phlogiston.");
    if (light.pval >= capacity) return msg_print("No more phlogiston can be put in this item.");

    // Adds half the capacity and then clamps. With a capacity of 5000, a light at 3000 reaches
    // 5500 and is cut to 5000, while one at 1000 stops at 3500.
    light.pval = static_cast<s16b>(light.pval + capacity / 2);
    msg_print("You add phlogiston to your light item.");
    if (light.pval >= capacity) {
        light.pval = static_cast<s16b>(capacity);
        msg_print("Your light item is full.");
    }
    p_ptr->update |= UPDATE_TORCH;
}

}  // namespace tolvern
