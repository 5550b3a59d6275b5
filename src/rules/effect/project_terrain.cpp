// What a projection does to the terrain of one grid.

#include <string_view>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/display/map.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/traps.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/project_passes.hpp"
#include "rules/monster/visibility.hpp"
#include "rules/object/make.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr u32b UPDATE_SIGHT = UPDATE_VIEW | UPDATE_LITE | UPDATE_MONSTERS;

bool is_any_trap(int feat) {
    return feat == TERRAIN_HIDDEN_TRAP || is_visible_trap(feat);
}

bool is_remembered(int y, int x) {
    return cave[y][x].info & GRID_REMEMBERED;
}

// Passes `noticed` straight back, so that callers can speak and report in one expression.
bool tell_if(bool noticed, std::string_view message) {
    if (noticed) msg_print(message);
    return noticed;
}

// Also drops the player's memory of the grid, so a caller that needs is_remembered must ask before
// this.
void clear_to_floor(int y, int x) {
    cave[y][x].info &= ~GRID_REMEMBERED;
    cave_set_feat(y, x, TERRAIN_FLOOR);
}

// Visibility is asked for last, so the answer reflects the new light. A monster on the grid is
// updated because the light can change whether it is seen.
bool light_grid(int y, int x) {
    cave[y][x].info |= GRID_PERMA_LIT;
    note_spot(y, x);
    lite_spot(y, x);
    if (cave[y][x].m_idx) update_mon(cave[y][x].m_idx, false);
    return player_can_see_bold(y, x);
}

bool put_out_light(int y, int x) {
    // Read before the grid goes dark, since afterwards the player may no longer see it.
    const bool obvious = player_can_see_bold(y, x);
    darken_grid(y, x);
    return obvious;
}

bool vanish_in_a_flash(int y, int x) {
    const bool seen = tell_if(in_view(y, x), "There is a bright flash of light!");
    clear_to_floor(y, x);
    return seen;
}

// Traps vanish, while a locked or secret door becomes an ordinary closed one and still blocks the
// way. `feat` is a copy, so the tests rest on what stood here before any change.
bool disarm_or_unlock(int y, int x) {
    const int feat = cave[y][x].feat;
    if (is_any_trap(feat)) return vanish_in_a_flash(y, x);

    const bool locked = feat >= TERRAIN_LOCKED_DOOR_FIRST && feat <= TERRAIN_LOCKED_DOOR_LAST;
    if (!locked && feat != TERRAIN_SECRET_DOOR) return false;
    cave_set_feat(y, x, TERRAIN_CLOSED_DOOR);
    return tell_if(in_view(y, x), "Click!");
}

bool destroy_door_or_trap(int y, int x) {
    const int feat = cave[y][x].feat;
    const bool shut = is_closed_door(feat) || feat == TERRAIN_SECRET_DOOR;
    if (!shut && !is_any_trap(feat) && feat != TERRAIN_OPEN_DOOR && feat != TERRAIN_BROKEN_DOOR) return false;

    const bool seen = vanish_in_a_flash(y, x);
    // Only a shut door blocked the view; removing a trap or an open door opens no new line of
    // sight.
    if (seen && shut) p_ptr->update |= UPDATE_SIGHT;
    return seen;
}

// A lock's power carries over into the jam, and every casting adds one.
bool jam_door(int y, int x) {
    // A reference, so the sums below change the grid itself. A door numbered TERRAIN_CLOSED_DOOR +
    // 3 becomes TERRAIN_JAMMED_DOOR_FIRST + 3 and then one more; at TERRAIN_JAMMED_DOOR_LAST it
    // stays put. The shift relies on locked and jammed doors being numbered in the same order of
    // power.
    byte_hack& feat = cave[y][x].feat;
    if (!is_closed_door(feat)) return false;
    if (feat < TERRAIN_JAMMED_DOOR_FIRST) feat += TERRAIN_JAMMED_DOOR_FIRST - TERRAIN_CLOSED_DOOR;
    if (feat < TERRAIN_JAMMED_DOOR_LAST) ++feat;
    return tell_if(in_view(y, x), "The door seems stuck.");
}

// Granite comes first because the vein test accepts every feature numbered from TERRAIN_MAGMA_VEIN
// up. Doors are what is left over.
std::string_view melting_message(int feat) {
    if (is_granite(feat)) return "The wall turns into mud!";
    if (feat >= TERRAIN_MAGMA_VEIN) return "The vein turns into mud!";
    if (feat == TERRAIN_RUBBLE) return "The rubble turns into mud!";
    return "The door turns into mud!";
}

bool turn_to_mud(int y, int x) {
    const int feat = cave[y][x].feat;
    if (!is_wall_like(feat) || is_permanent_wall(feat)) return false;

    const bool treasure = feat >= TERRAIN_MAGMA_HIDDEN_TREASURE && feat <= TERRAIN_QUARTZ_TREASURE;
    // Has to precede clear_to_floor, which wipes the memory that this asks about.
    bool obvious = tell_if(is_remembered(y, x), melting_message(feat));
    if (obvious && treasure) msg_print("You have found something!");
    clear_to_floor(y, x);

    if (treasure) place_gold(y, x);
    // A find in the rubble counts as noticed if the player sees the grid, even when the rubble
    // itself was not remembered.
    if (feat == TERRAIN_RUBBLE && percent_chance(10)) {
        obvious |= tell_if(player_can_see_bold(y, x), "There was something buried in the rubble!");
        place_object(y, x, QUALITY_ANY);
    }
    p_ptr->update |= UPDATE_SIGHT | UPDATE_FLOW;
    return obvious;
}

bool create_door(int y, int x) {
    if (!is_bare_floor(y, x)) return false;
    cave_set_feat(y, x, TERRAIN_CLOSED_DOOR);
    p_ptr->update |= UPDATE_SIGHT;
    return is_remembered(y, x);
}

void create_on_bare_floor(int y, int x, int feat) {
    if (is_bare_floor(y, x)) cave_set_feat(y, x, feat);
}

}  // namespace

// The result means noticed, not changed. Traps, glyphs and walls are made without being reported,
// and types with no effect on terrain fall through to false.
bool project_f(const Projection& projection, int y, int x) {
    switch (projection.typ) {
        case PT_LITE:
        case PT_LITE_WEAK: return light_grid(y, x);
        case PT_DARK:
        case PT_DARK_WEAK: return put_out_light(y, x);
        case PT_DISARM_TRAP: return disarm_or_unlock(y, x);
        case PT_DESTROY_DOOR: return destroy_door_or_trap(y, x);
        case PT_WIZARD_LOCK: return jam_door(y, x);
        case PT_WALL_TO_MUD: return turn_to_mud(y, x);
        case PT_DOOR_CREATION: return create_door(y, x);
        case PT_TRAP_CREATION: place_trap(y, x); return false;
        case PT_GLYPH_CREATION: create_on_bare_floor(y, x, TERRAIN_GLYPH); return false;
        case PT_WALL_STONE: create_on_bare_floor(y, x, TERRAIN_GRANITE); return false;
        default: return false;
    }
}

}  // namespace tolvern
