/*
 * Works out what a grid looks like to the player and draws it, on the panel or in a reduced
 * overview of the level. `map_info` builds the look in layers: terrain, then the first marked
 * object, then a visible monster, then the player. The drawing functions subtract the panel
 * offsets and pass colours through `shown_attr`; the overview calls `map_info` for the whole level
 * and keeps the weightiest look of each block. `note_spot` sets the marks and the memory that
 * `map_info` reads, so it has to run before `lite_spot` for newly noticed things to appear.
 */
#include "rules/display/map.hpp"

#include <array>

#include "base/random.hpp"
#include "base/scoped.hpp"
#include "model/colors.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/viewport.hpp"
#include "rules/dungeon/queries.hpp"
#include "term/keys.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr byte_hack shimmer_colors[] = {ATTR_RED,  ATTR_LIGHT_RED,  ATTR_WHITE, ATTR_LIGHT_GREEN,
                                        ATTR_BLUE, ATTR_LIGHT_DARK, ATTR_GREEN};

// An attribute or a symbol with its high bit set is a picture of the graphic font.
bool is_picture(int code) {
    return (code & 0x80) != 0;
}

// This is applied only when drawing, so `map_info` and the comparisons in `priority` still work
// with the real colours.
int shown_attr(int attr) {
    return use_color ? attr : int{ATTR_WHITE};
}

Look feature_look(int feat) {
    return {f_info[feat].x_attr, f_info[feat].x_char};
}

bool is_lit_and_in_view(const cave_type& grid) {
    return (grid.info & GRID_PERMA_LIT) && (grid.info & GRID_VIEW);
}

bool is_seen(const cave_type& grid) {
    return !p_ptr->blind && ((grid.info & GRID_TORCH_LIT) || is_lit_and_in_view(grid));
}

// The first case that applies wins, so torch light takes precedence over permanent light. A
// remembered floor with neither light is dark whatever the options say.
byte_hack shaded_floor(const cave_type& grid, byte_hack attr) {
    if (p_ptr->blind) return ATTR_LIGHT_DARK;
    if (grid.info & GRID_TORCH_LIT) return view_yellow_lite ? byte_hack{ATTR_YELLOW} : attr;
    if (!(grid.info & GRID_PERMA_LIT)) return ATTR_LIGHT_DARK;
    if (!(grid.info & GRID_VIEW) && view_bright_lite) return ATTR_SLATE;
    return attr;
}

// Unlike a floor, a wall without any light turns grey only under `view_bright_lite`, and otherwise
// stays white. The position is needed because a wall lit on its far side does not count as bright.
byte_hack shaded_wall(int y, int x) {
    if (p_ptr->blind) return ATTR_LIGHT_DARK;
    if (cave[y][x].info & GRID_TORCH_LIT) return view_yellow_lite ? ATTR_YELLOW : ATTR_WHITE;
    const bool bright = is_lit_and_in_view(cave[y][x]) && is_lit_on_players_side(y, x);
    return view_bright_lite && !bright ? ATTR_SLATE : ATTR_WHITE;
}

// The range test depends on the numbering of the terrain features: whatever is numbered between
// the two ends is shaded too.
bool is_shaded_like_a_wall(int feat) {
    return (feat >= TERRAIN_SECRET_DOOR && feat <= TERRAIN_PERMANENT_SOLID) || feat == TERRAIN_GLYPH ||
           is_stairs(feat) || is_visible_trap(feat);
}

Look terrain_look(int y, int x) {
    const cave_type& grid = cave[y][x];
    const bool remembered = (grid.info & GRID_REMEMBERED) != 0;

    // Plain ground is drawn while it is seen, even if it is not remembered. As
    // `is_worth_remembering` takes it in only under certain options, it can disappear again once
    // light or view is gone.
    if (is_plain_ground(grid.feat)) {
        if (!remembered && !is_seen(grid)) return feature_look(TERRAIN_NOTHING);
        Look look = feature_look(TERRAIN_FLOOR);
        // Only a white or light slate floor is shaded; other colours are left as the feature data
        // gives them.
        if (view_special_lite && (look.attr == ATTR_WHITE || look.attr == ATTR_LIGHT_SLATE)) {
            look.attr = shaded_floor(grid, look.attr);
        }
        return look;
    }

    // Being seen is not enough for other terrain: it stays blank until `note_spot` has set the
    // remembered bit.
    if (!remembered) return feature_look(TERRAIN_NOTHING);
    // From here on the mimicked feature stands in for the real one, in shading as well, so that
    // the colour does not betray a disguise.
    const int mimic = f_info[grid.feat].mimic;
    Look look = feature_look(mimic);
    if (view_granite_lite && look.attr == ATTR_WHITE && is_shaded_like_a_wall(mimic)) {
        look.attr = shaded_wall(y, x);
    }
    return look;
}

// A clear monster lets the colour or the symbol of what lies `beneath` it show through.
Look monster_look(const monster_race& race, Look beneath) {
    Look look{race.x_attr, race.x_char};
    // With `avoid_other`, or when both halves of the look are pictures, the race keeps its own
    // look: no shimmer and no transparency.
    if (avoid_other || (is_picture(look.attr) && is_picture(look.symbol))) return look;

    if (race.flags1 & MON_F1_ATTR_MULTI) {
        if (race.flags2 & MON_F2_SHAPECHANGER) look.symbol = shapechanger_symbol();
        look.attr = race.flags2 & MON_F2_ATTR_ANY ? random_visible_attr() : random_element(shimmer_colors);
    } else if (!is_picture(beneath.attr) && !is_picture(beneath.symbol)) {
        // With both clear flags the monster looks exactly like the object or terrain beneath it. A
        // shimmering race does not get here, so its clear flags have no effect.
        if (race.flags1 & MON_F1_ATTR_CLEAR) look.attr = beneath.attr;
        if (race.flags1 & MON_F1_CHAR_CLEAR) look.symbol = beneath.symbol;
    }
    return look;
}

bool is_worth_remembering(int y, int x) {
    const cave_type& grid = cave[y][x];
    if (!is_plain_ground(grid.feat)) return player_can_see_bold(y, x);
    return (view_torch_grids && (grid.info & GRID_TORCH_LIT)) ||
           (view_perma_grids && (grid.info & GRID_PERMA_LIT));
}

// Each cell of the overview stands for a square of this many grids a side, and there is a frame.
constexpr int OVERVIEW_SCALE = 3;
// The two extra cells are the frame. The level's sides must be multiples of the scale: with a side
// of 67, grid 66 would fall in cell 66 / 3 + 1 = 23, which is the last of 67 / 3 + 2 = 24 and so
// belongs to the frame.
constexpr int OVERVIEW_HGT = CAVE_HGT / OVERVIEW_SCALE + 2;
constexpr int OVERVIEW_WID = CAVE_WID / OVERVIEW_SCALE + 2;

struct FeaturePriority {
    int feat;
    int priority;
};

// The rows are searched in order, so if two features share a look, the earlier row decides its
// priority.
constexpr FeaturePriority priority_table[] = {
    {TERRAIN_NOTHING, 2},          {TERRAIN_FLOOR, 5},           {TERRAIN_SECRET_DOOR, 10},
    {TERRAIN_QUARTZ_VEIN, 11},     {TERRAIN_MAGMA_VEIN, 12},     {TERRAIN_RUBBLE, 13},
    {TERRAIN_OPEN_DOOR, 15},       {TERRAIN_BROKEN_DOOR, 15},    {TERRAIN_CLOSED_DOOR, 17},
    {TERRAIN_QUARTZ_TREASURE, 19}, {TERRAIN_MAGMA_TREASURE, 19}, {TERRAIN_UP_STAIRS, 25},
    {TERRAIN_DOWN_STAIRS, 25},
};
// Objects, monsters and the player usually match no row. At 20 they outweigh doors and veins but
// yield to stairs at 25.
constexpr int PRIORITY_OF_OTHER_LOOKS = 20;

// It goes by the look, so that the overview gives away nothing that the map does not.
int priority(Look look) {
    for (const FeaturePriority& entry : priority_table) {
        if (feature_look(entry.feat) == look) return entry.priority;
    }
    return PRIORITY_OF_OTHER_LOOKS;
}

// The starting priority of 0 is below every weight that `priority` returns, so the first grid of a
// block always replaces the blank.
struct OverviewCell {
    Look look{ATTR_WHITE, ' '};
    int priority = 0;
};

using Overview = std::array<std::array<OverviewCell, OVERVIEW_WID>, OVERVIEW_HGT>;

// The added 1 steps over the frame: grid (7, 10) falls in cell (3, 4).
Grid overview_cell_of(int y, int x) {
    return {y / OVERVIEW_SCALE + 1, x / OVERVIEW_SCALE + 1};
}

Overview reduce_level() {
    // `priority` compares looks with the unshaded ones of the features. A floor shaded yellow
    // could match no row, count as 20 instead of 5 and hide a door in the same block.
    const Scoped plain_floors{view_special_lite, false};
    const Scoped plain_walls{view_granite_lite, false};
    Overview overview;
    // Column by column, as the first of two equal looks wins.
    for (int x = 0; x < cur_wid; ++x) {
        for (int y = 0; y < cur_hgt; ++y) {
            const Grid at = overview_cell_of(y, x);
            const Look look = map_info(y, x);
            const int weight = priority(look);
            if (weight > overview[at.y][at.x].priority) overview[at.y][at.x] = {look, weight};
        }
    }
    return overview;
}

// The order matters: the top and bottom rows overwrite the ends of the sides, and the corners
// overwrite both. Only symbols are set, so the frame keeps the white of an untouched cell.
void add_frame(Overview& overview) {
    for (auto& row : overview) row.front().look.symbol = row.back().look.symbol = '|';
    for (auto* row : {&overview.front(), &overview.back()}) {
        for (OverviewCell& cell : *row) cell.look.symbol = '-';
        row->front().look.symbol = row->back().look.symbol = '+';
    }
}

}  // namespace

Look map_info(int y, int x) {
    const cave_type& grid = cave[y][x];
    Look look = terrain_look(y, x);
    // Hallucination changes about one grid in 256 here, and spares the features numbered from
    // TERRAIN_PERMANENT_SOLID up. Marked objects and visible monsters, in contrast, are replaced
    // every time below.
    if (p_ptr->image && one_in(256) && grid.feat < TERRAIN_PERMANENT_SOLID) look = image_random();

    // Objects that are not marked are passed over, and the first marked one hides the rest of the
    // pile.
    for (const object_type& object : objects_at(y, x)) {
        if (!object.marked) continue;
        look = p_ptr->image ? image_object() : Look{object_attr(object), object_char(object)};
        break;
    }
    if (grid.m_idx != 0 && m_list[grid.m_idx].ml) {
        // The look so far goes in as what lies beneath, so a clear monster on an object takes on
        // the object's look rather than the terrain's.
        look = monster_look(race_of(m_list[grid.m_idx]), look);
        if (p_ptr->image) look = image_monster();
    }
    return is_player_grid(y, x) ? player_look() : look;
}

void note_spot(int y, int x) {
    cave_type& grid = cave[y][x];
    if (!is_seen(grid)) return;
    // Objects are marked as soon as the grid is seen, even where the ground itself is not worth
    // remembering.
    for (object_type& object : objects_at(y, x)) object.marked = true;
    if (!(grid.info & GRID_REMEMBERED) && is_worth_remembering(y, x)) grid.info |= GRID_REMEMBERED;
}

void lite_spot(int y, int x) {
    if (!panel_contains(y, x)) return;
    const Look look = map_info(y, x);
    Term_queue_char(x - panel_col_prt, y - panel_row_prt, shown_attr(look.attr), look.symbol);
}

void prt_map() {
    const bool cursor_was_visible = Term_get_cursor();
    // The cursor is hidden while the panel is drawn, and its former state comes back at the end.
    Term_set_cursor(false);
    for (const auto [y, x] : Rectangle{panel_row_min, panel_col_min, panel_row_max, panel_col_max}) {
        lite_spot(y, x);
    }
    lite_spot(py, px);
    Term_set_cursor(cursor_was_visible);
}

void print_rel(char c, int a, int y, int x) {
    if (panel_contains(y, x)) Term_draw(x - panel_col_prt, y - panel_row_prt, shown_attr(a), c);
}

// There is no check against the panel here, unlike in the functions that draw; a grid outside it
// gives a position outside the map area.
void move_cursor_relative(int y, int x) {
    Term_gotoxy(x - panel_col_prt, y - panel_row_prt);
}

Grid display_map() {
    Overview overview = reduce_level();
    add_frame(overview);
    for (int row = 0; row < OVERVIEW_HGT; ++row) {
        Term_gotoxy(0, row);
        for (const OverviewCell& cell : overview[row])
            Term_addch(shown_attr(cell.look.attr), cell.look.symbol);
    }
    // The cell need not show the player, as other stairs in his block outweigh him. Its position
    // lets the caller point him out with the cursor.
    return overview_cell_of(py, px);
}

void do_cmd_view_map() {
    const FullScreen screen;
    prt("Please wait...", 0, 0);
    // The message has to be flushed now, because reducing the level comes next and the screen is
    // cleared straight after.
    Term_fresh();
    Term_clear();

    const Grid player = display_map();
    put_str("Hit any key to continue", 23, 23);
    // This comes after the prompt, since writing text moves the cursor, and it must rest on the
    // player while the key is awaited.
    move_cursor(player.y, player.x);
    inkey();
}

}  // namespace tolvern
