// The current level: its grids, its size and depth, where the player stands, and the rest of the
// state that lasts for one level. The outermost rows and columns are always permanent wall.
#pragma once

#include <array>

#include "base/types.hpp"
#include "model/geometry.hpp"
#include "model/terrain.hpp"

namespace tolvern {

enum {
    GRID_REMEMBERED = 0x01,   // shown on the map even when out of sight
    GRID_PERMA_LIT = 0x02,    // lit by a lasting light
    GRID_VAULT = 0x04,        // belongs to a vault
    GRID_ROOM = 0x08,         // belongs to a room
    GRID_TORCH_LIT = 0x10,    // lit by the player's own light
    GRID_VIEW = 0x20,         // in the player's view, lit or not
    GRID_TEMP = 0x40,         // scratch mark, clear between operations
    GRID_VIEW_DIRECT = 0x80,  // scratch mark of the view computation
};

struct cave_type {
    byte_hack info = 0;  // GRID_ bits
    byte_hack feat = TERRAIN_NOTHING;
    s16b o_idx = 0;      // first object of the pile
    s16b m_idx = 0;      // the monster standing here
    byte_hack cost = 0;  // steps that sound takes from the player
    byte_hack when = 0;  // stamp of the sound map that last reached the grid
};

inline constexpr int CAVE_HGT = 66;
inline constexpr int CAVE_WID = 198;

inline constexpr int DUN_LEVEL_MAX = 127;
inline constexpr int FEET_PER_LEVEL = 50;

// An astral character starts here, and finds no way down from the level below.
inline constexpr int ASTRAL_START_LEVEL = 96;
inline constexpr int ASTRAL_DEEPEST_LEVEL = 97;

// How far the player sees and sound carries.
inline constexpr int VIEW_RADIUS = 20;
inline constexpr int FLOW_DEPTH_MAX = 32;

enum {
    FEELING_NONE,
    FEELING_SPECIAL,
    FEELING_DEATH,
    FEELING_EXTREMELY_DANGEROUS,
    FEELING_VERY_DANGEROUS,
    FEELING_DANGEROUS,
    FEELING_VERY_BAD,
    FEELING_BAD,
    FEELING_VERY_NERVOUS,
    FEELING_NERVOUS,
    FEELING_LUCK_TURNING,
    FEELING_DONT_LIKE,
    FEELING_REASONABLY_SAFE,
    FEELING_BORING,
};

// A smaller level uses the top left corner and leaves the rest zero.
inline std::array<std::array<cave_type, CAVE_WID>, CAVE_HGT> cave{};
inline s16b cur_hgt = 0;
inline s16b cur_wid = 0;

inline s16b py = 0;
inline s16b px = 0;

inline s16b dun_level = 0;      // 0 is the town
inline s16b monster_level = 0;  // the depth for which monsters are made
inline s16b object_level = 0;   // the depth for which objects are made

inline s16b rating = 0;                   // raised by whatever is out of the ordinary
inline bool_hack good_item_flag = false;  // the level holds something special
inline s16b feeling = FEELING_NONE;
inline s32b old_turn = 0;  // when the level was made
inline byte_hack number_of_thefts_on_level = 0;

inline bool_hack new_level_flag = false;   // leave the level at the end of the current step
inline bool_hack create_up_stair = false;  // put a staircase under the player on arrival
inline bool_hack create_down_stair = false;

inline bool_hack hack_mind = false;  // the level is set up, so horrors may shake the player's mind

// Some monster needs its picture changed, or its detection aged, after the player's next action.
inline bool_hack shimmer_monsters = false;
inline bool_hack repair_monsters = false;

inline cave_type& cave_at(Grid grid) {
    return cave[grid.y][grid.x];
}

inline Grid player_grid() {
    return {py, px};
}

inline bool is_player_grid(int y, int x) {
    return y == py && x == px;
}

// Every grid of the level, border included.
inline Rectangle level_grids() {
    return {0, 0, cur_hgt - 1, cur_wid - 1};
}

// Every grid inside the border.
inline Rectangle interior_grids() {
    return {1, 1, cur_hgt - 2, cur_wid - 2};
}

// The square reaching `radius` grids from (y, x), as far as it lies inside the border.
inline Rectangle interior_grids_around(int y, int x, int radius) {
    return rectangle_around({y, x}, radius, radius).clipped_to(interior_grids());
}

// On the level, border included.
inline bool on_level(int y, int x) {
    return level_grids().contains({y, x});
}

// Inside the border.
inline bool in_bounds(int y, int x) {
    return interior_grids().contains({y, x});
}

// Not wall-like: sight, light and projections pass.
inline bool is_floor_like_grid(int y, int x) {
    return !is_wall_like(cave[y][x].feat);
}

// Floor-like, with neither a monster nor the player on it.
inline bool is_empty_grid(int y, int x) {
    return is_floor_like_grid(y, x) && cave[y][x].m_idx == 0 && !is_player_grid(y, x);
}

// Plain floor without an object; someone may stand on it.
inline bool is_clean_floor(int y, int x) {
    return cave[y][x].feat == TERRAIN_FLOOR && cave[y][x].o_idx == 0;
}

// Plain floor with no object, no monster and not the player.
inline bool is_bare_floor(int y, int x) {
    return is_clean_floor(y, x) && cave[y][x].m_idx == 0 && !is_player_grid(y, x);
}

inline bool in_view(int y, int x) {
    return (cave[y][x].info & GRID_VIEW) != 0;
}

}  // namespace tolvern
