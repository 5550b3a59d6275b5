/*
 * Writes terrain into the grid and finds places for what stocks a level. Several placers share one
 * search: `draw_grid` draws random grids of an area until one passes a test or a budget of draws
 * is spent. The budget is passed by reference, so a caller can share it among several things or
 * start a new one for each. When it runs out, a placer gives up or loosens its demands, so callers
 * can't count on getting all they asked for.
 */
#include "play/generate/placing.hpp"

#include <algorithm>
#include <optional>

#include "base/random.hpp"
#include "base/scoped.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/dungeon/traps.hpp"
#include "rules/monster/placement.hpp"
#include "rules/object/make.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int PLAYER_SPOT_DRAWS = 5000;  // the last is made but never taken
constexpr int STAIRS_DRAWS = 3001;
constexpr int STOCKING_DRAWS = 1000;

// Draws grids of `area` until one `suits`, spending one of `draws_left` on each.
template <typename Test>
std::optional<Grid> draw_grid(const Rectangle& area, int& draws_left, Test suits) {
    while (draws_left > 0) {
        // Spent before the test, so a test that reads the budget sees what is left after this
        // draw; `new_player_spot` relies on it.
        --draws_left;
        const Grid grid = random_grid_in(area);
        if (suits(grid.y, grid.x)) return grid;
    }
    return std::nullopt;
}

int next_to_walls(int y, int x) {
    const auto is_wall = [](Grid grid) { return cave_at(grid).feat >= TERRAIN_GRANITE; };
    return static_cast<int>(std::ranges::count_if(orthogonal_grids(y, x), is_wall));
}

// Looks at each interior grid in turn, so a no is certain, which failed random draws alone can't
// show.
bool has_bare_floor() {
    for (const auto [y, x] : interior_grids()) {
        if (is_bare_floor(y, x)) return true;
    }
    return false;
}

// The only kind of staircase this level may have, if it may not have both. An astral character is
// not held up by quests.
std::optional<int> forced_stairs() {
    if (dun_level == 0) return TERRAIN_DOWN_STAIRS;
    if (is_deepest_level() || (is_quest(dun_level, false) && !p_ptr->astral)) return TERRAIN_UP_STAIRS;
    return std::nullopt;
}

void place_rubble(Grid grid) {
    place_feature(grid, TERRAIN_RUBBLE);
}

// A draw outside the border is repeated without counting as a try.
std::optional<Grid> draw_interior_grid(const Rectangle& area, int& draws_left, std::string_view warning) {
    // Draws outside the border still come off `draws_left`, which ends the search when the whole
    // area lies outside.
    const auto grid = draw_grid(area, draws_left, in_bounds);
    if (!grid) builder_note(warning);
    return grid;
}

void vault_trap_aux(const Rectangle& area) {
    int draws_left = STOCKING_DRAWS;
    for (int tries = 0; tries < 6; ++tries) {
        const auto grid = draw_interior_grid(area, draws_left, "Warning! Could not place vault trap!");
        if (!grid) return;
        // An unfit grid costs one of the six tries, and using them all up leaves no note.
        if (!is_bare_floor(grid->y, grid->x)) continue;
        place_trap(grid->y, grid->x);
        return;
    }
}

}  // namespace

void builder_note(std::string_view text) {
    if (cheat_room) msg_print(text);
}

void place_feature(Grid grid, int feat) {
    // Only the terrain changes. Flags such as GRID_ROOM stay as they were, so callers set those
    // themselves.
    cave_at(grid).feat = static_cast<byte_hack>(feat);
}

void fill_with(const Rectangle& area, int feat) {
    for (const Grid grid : area) place_feature(grid, feat);
}

void outline_with(const Rectangle& area, int feat) {
    for (const int y : {area.top, area.bottom}) fill_with({y, area.left, y, area.right}, feat);
    for (const int x : {area.left, area.right}) fill_with({area.top, x, area.bottom, x}, feat);
}

Grid random_grid_in(const Rectangle& area) {
    // The town's stairs are drawn through here from a seed, so swapping these two draws would move
    // them.
    const int y = rand_between(area.top, area.bottom);
    const int x = rand_between(area.left, area.right);
    return {y, x};
}

void place_secret_door(Grid grid) {
    place_feature(grid, TERRAIN_SECRET_DOOR);
}

void place_locked_door(Grid grid) {
    place_feature(grid, rand_between(TERRAIN_LOCKED_DOOR_FIRST, TERRAIN_LOCKED_DOOR_LAST));
}

void place_random_door(Grid grid) {
    struct DoorKind {
        int below;  // of 1000
        int first;
        int last;
    };
    static constexpr DoorKind kinds[] = {
        {300, TERRAIN_OPEN_DOOR, TERRAIN_OPEN_DOOR},
        {350, TERRAIN_BROKEN_DOOR, TERRAIN_BROKEN_DOOR},
        {500, TERRAIN_SECRET_DOOR, TERRAIN_SECRET_DOOR},
        {800, TERRAIN_CLOSED_DOOR, TERRAIN_CLOSED_DOOR},
        {999, TERRAIN_LOCKED_DOOR_FIRST, TERRAIN_LOCKED_DOOR_LAST},
        {1000, TERRAIN_JAMMED_DOOR_FIRST, TERRAIN_JAMMED_DOOR_LAST},
    };
    // Picks the first row whose `below` exceeds the roll of 0 to 999: 349 gives a broken door, 350
    // a secret one. Only 999 gives a jammed door, and the last row must be 1000 so that it is
    // found.
    const DoorKind& kind = *std::ranges::upper_bound(kinds, Rand_div(1000), {}, &DoorKind::below);
    place_feature(grid, rand_between(kind.first, kind.last));
}

void place_random_stairs(Grid grid) {
    if (!is_clean_floor(grid.y, grid.x)) return;
    if (const auto forced = forced_stairs()) {
        place_feature(grid, *forced);
    } else {
        place_feature(grid, percent_chance(50) ? TERRAIN_DOWN_STAIRS : TERRAIN_UP_STAIRS);
    }
}

void alloc_stairs(int feat, int num, int walls) {
    const auto suits = [&walls](int y, int x) { return is_bare_floor(y, x) && next_to_walls(y, x) >= walls; };
    while (num > 0) {
        int draws_left = STAIRS_DRAWS;
        if (const auto grid = draw_grid(level_grids(), draws_left, suits)) {
            place_feature(*grid, forced_stairs().value_or(feat));
            --num;
        } else if (walls > 0) {
            // The test holds `walls` by reference, so this loosens it for the remaining staircases
            // too. Asking for 3 walls, the search may fall to 2, 1 and then 0, with a full set of
            // draws at each.
            --walls;
        } else if (!has_bare_floor()) {
            return;  // there is no room for the player either, so the level will be thrown away
        }
    }
}

bool new_player_spot() {
    int draws_left = PLAYER_SPOT_DRAWS;
    const auto suits = [&draws_left](int y, int x) {
        // On the last draw the budget is already 0, so that grid is refused and 4999 draws count.
        return draws_left > 0 && is_bare_floor(y, x) && !(cave[y][x].info & GRID_VAULT);
    };
    const auto grid = draw_grid(interior_grids(), draws_left, suits);
    if (!grid) return false;
    py = static_cast<s16b>(grid->y);
    px = static_cast<s16b>(grid->x);
    return true;
}

void alloc_object(AllocSet set, AllocType typ, int num) {
    const auto suits = [set](int y, int x) {
        // A grid belongs to exactly one set. ALLOC_SET_BOTH is 3, which shares a bit with either
        // of them.
        const AllocSet own_set = cave[y][x].info & GRID_ROOM ? ALLOC_SET_ROOM : ALLOC_SET_CORRIDOR;
        return is_bare_floor(y, x) && (set & own_set) != 0;
    };
    // One budget serves all `num` things, so a crowded level may get fewer.
    int draws_left = STOCKING_DRAWS;
    for (int placed = 0; placed < num; ++placed) {
        const auto grid = draw_grid(level_grids(), draws_left, suits);
        if (!grid) return builder_note("Warning! Could not place object!");
        switch (typ) {
            case ALLOC_TYP_RUBBLE: place_rubble(*grid); break;
            case ALLOC_TYP_TRAP: place_trap(grid->y, grid->x); break;
            case ALLOC_TYP_GOLD: place_gold(grid->y, grid->x); break;
            case ALLOC_TYP_OBJECT: place_plain_object(*grid); break;
        }
    }
}

void place_plain_object(Grid grid) {
    place_object(grid.y, grid.x, QUALITY_ANY);
}

void place_guard(Grid grid, int extra_depth) {
    // This must be a named object: a temporary would end before `place_monster` runs.
    const Scoped depth{monster_level, dun_level + extra_depth};
    place_monster(grid.y, grid.x, /*slp=*/true, /*grp=*/true);
}

void vault_objects(Grid centre, int num) {
    const Rectangle area = rectangle_around(centre, 2, 3);
    // The budget covers all the objects together, while each object has eleven tries of its own.
    // One that uses them up is skipped without a note.
    int draws_left = STOCKING_DRAWS;
    for (int object = 0; object < num; ++object) {
        for (int tries = 0; tries < 11; ++tries) {
            const auto grid = draw_interior_grid(area, draws_left, "Warning! Could not place vault object!");
            if (!grid) return;
            if (!is_clean_floor(grid->y, grid->x)) continue;
            if (percent_chance(75)) {
                place_plain_object(*grid);
            } else {
                place_gold(grid->y, grid->x);
            }
            break;
        }
    }
}

void vault_traps(Grid centre, int yd, int xd, int num) {
    // Each trap starts with its own budget, so one failure doesn't stop the rest.
    for (int trap = 0; trap < num; ++trap) vault_trap_aux(rectangle_around(centre, yd, xd));
}

void vault_monsters(Grid centre, int num) {
    constexpr int tries_per_pass = 9;
    for (int tries = 0; tries < num * tries_per_pass; ++tries) {
        // The same grid may come up again, and is passed over if it is no longer empty. A `num` of
        // 3 makes 27 tries.
        const Grid grid = scatter(centre.y, centre.x, 1);
        if (is_empty_grid(grid.y, grid.x)) place_guard(grid, 2);
    }
}

}  // namespace tolvern
