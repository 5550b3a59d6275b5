/*
 * Carves rooms around a given centre, then furnishes some of them. In rooms made of rectangles,
 * outer walls and floor go down first through `build_walled_floor`. Later steps overwrite grids,
 * so the order of calls matters: a door placed before its wall would be lost. The cross and the
 * room within a room pick their contents from tables of functions, which work by offsets from the
 * centre and so depend on the sizes laid down before.
 */
#include "play/generate/rooms.hpp"

#include <initializer_list>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "play/generate/placing.hpp"

namespace tolvern {
namespace {

// North, south, west, east.
constexpr Grid sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

bool roll_for_light() {
    // Always lit at depth 1, 21 times in 25 at depth 5, once in 25 at depth 25, and never deeper.
    return dun_level <= randint1(25);
}

void mark_as_room(Grid grid, bool lit) {
    cave_at(grid).info |= lit ? GRID_ROOM | GRID_PERMA_LIT : GRID_ROOM;
}

// A room whose floor is the union of the rectangles, with an outer wall around it.
void build_walled_floor(std::initializer_list<Rectangle> floors, bool lit) {
    for (const Rectangle& floor : floors) {
        for (const Grid grid : floor.grown(1)) mark_as_room(grid, lit);
        outline_with(floor.grown(1), TERRAIN_GRANITE_OUTER);
    }
    // Floors wait until all walls stand, so that where rectangles overlap, the floor of one wipes
    // out the wall of the other and the room is open throughout.
    for (const Rectangle& floor : floors) fill_with(floor, TERRAIN_FLOOR);
}

// Reaches 1 to so many grids from the centre on each side.
Rectangle random_floor(Grid centre, int up, int down, int left, int right) {
    Rectangle floor;
    floor.top = centre.y - randint1(up);
    floor.bottom = centre.y + randint1(down);
    floor.left = centre.x - randint1(left);
    floor.right = centre.x + randint1(right);
    return floor;
}

void place_inner_wall(Grid grid) {
    place_feature(grid, TERRAIN_GRANITE_INNER);
}

// Sets the grid at `offset` from the centre, and its mirror images in both axes.
void place_mirrored(Grid centre, Grid offset, int feat) {
    for (const int y : {-offset.y, offset.y}) {
        for (const int x : {-offset.x, offset.x}) place_feature(centre + Grid{y, x}, feat);
    }
}

void build_large_pillar(Grid centre) {
    fill_with(rectangle_around(centre, 1, 1), TERRAIN_GRANITE_INNER);
}

// Walls the centre in, and returns the grid of the wall that is to be the door.
Grid build_closet(Grid centre) {
    outline_with(rectangle_around(centre, 1, 1), TERRAIN_GRANITE_INNER);
    // The four sides leave out the corners, so the door shares an edge with the centre. The grid
    // stays wall until the caller places the door.
    return centre + random_element(sides);
}

void add_pillars(const Rectangle& floor) {
    for (int y = floor.top; y <= floor.bottom; y += 2) {
        for (int x = floor.left; x <= floor.right; x += 2) place_inner_wall({y, x});
    }
}

void add_ragged_edges(const Rectangle& floor) {
    // Starting and stopping two short of the ends keeps the corners clear. Rows 10 to 15 get a
    // stub at 12 only, and a floor of fewer than five rows gets none.
    for (int y = floor.top + 2; y <= floor.bottom - 2; y += 2) {
        place_inner_wall({y, floor.left});
        place_inner_wall({y, floor.right});
    }
    for (int x = floor.left + 2; x <= floor.right - 2; x += 2) {
        place_inner_wall({floor.top, x});
        place_inner_wall({floor.bottom, x});
    }
}

// What may stand where the arms of a cross meet.

void add_treasure_closet(Grid centre) {
    place_secret_door(build_closet(centre));
    place_plain_object(centre);
    vault_monsters(centre, rand_between(3, 4));
    vault_traps(centre, 4, 4, rand_between(2, 4));
}

void pinch_the_arms(Grid centre) {
    // These eight grids narrow each three-wide arm to its middle grid, two steps from the centre,
    // which is where the secret doors go.
    place_mirrored(centre, {1, 2}, TERRAIN_GRANITE_INNER);
    place_mirrored(centre, {2, 1}, TERRAIN_GRANITE_INNER);
    if (!one_in(3)) return;
    for (const Grid side : sides) place_secret_door(centre + side * 2);
}

void add_ornament(Grid centre) {
    // The chained rolls come to 9 in 27 for the pinch, 6 for the plus, 4 for the single pillar and
    // 8 for nothing.
    if (one_in(3)) {
        pinch_the_arms(centre);
    } else if (one_in(3)) {
        place_inner_wall(centre);
        for (const Grid side : sides) place_inner_wall(centre + side);
    } else if (one_in(3)) {
        place_inner_wall(centre);
    }
}

// What may fill an inner room.

void furnish_with_guards(Grid centre) {
    place_inner_door(centre);
    vault_monsters(centre, 1);
}

void furnish_with_locked_closet(Grid centre) {
    place_inner_door(centre);
    place_locked_door(build_closet(centre));
    vault_monsters(centre, rand_between(3, 5));
    if (percent_chance(80)) {
        place_plain_object(centre);
    } else {
        place_random_stairs(centre);
    }
    vault_traps(centre, 4, 10, rand_between(3, 5));
}

// A cell on either side of the central pillar.
void add_twin_cells(Grid centre) {
    // With the central pillar in its middle, this 3 by 11 box leaves a cell in columns 2 to 4 on
    // each side. A side pillar may take column 4, but the door at 3 and the object at 2 stay clear
    // of it.
    outline_with(rectangle_around(centre, 1, 5), TERRAIN_GRANITE_INNER);
    for (const int x : {-3, 3}) place_secret_door(centre + Grid{one_in(2) ? -1 : 1, x});
    for (const int x : {-2, 2}) vault_monsters(centre + Grid{0, x}, randint1(2));
    for (const int x : {-2, 2}) {
        if (one_in(3)) place_plain_object(centre + Grid{0, x});
    }
}

void furnish_with_pillars(Grid centre) {
    place_inner_door(centre);
    build_large_pillar(centre);
    if (one_in(2)) {
        const Grid offset{0, 4 + randint1(2)};
        build_large_pillar(centre - offset);
        build_large_pillar(centre + offset);
    }
    if (one_in(3)) add_twin_cells(centre);
}

void furnish_with_maze(Grid centre) {
    place_inner_door(centre);
    for (const Grid grid : inner_room(centre)) {
        // Makes a chequerboard whose floor grids meet only at corners, so the way through is
        // diagonal. The parity is that of the map, so the centre may be wall or floor.
        if ((grid.y + grid.x) % 2 != 0) place_inner_wall(grid);
    }
    for (const int x : {-5, 5}) vault_monsters(centre + Grid{0, x}, randint1(3));
    for (const int x : {-3, 3}) vault_traps(centre + Grid{0, x}, 2, 8, randint1(3));
    vault_objects(centre, 3);
}

void furnish_with_compartments(Grid centre) {
    const Rectangle floor = inner_room(centre);
    fill_with({floor.top, centre.x, floor.bottom, centre.x}, TERRAIN_GRANITE_INNER);
    fill_with({centre.y, floor.left, centre.y, floor.right}, TERRAIN_GRANITE_INNER);

    // The inner wall runs 3 rows and 10 columns from the centre. Mirroring one door in it gives
    // each of the four compartments its own, so `place_inner_door` isn't called. A 3 with a 10
    // puts the doors at the corners, which the compartments touch diagonally.
    const Grid door = percent_chance(50) ? Grid{3, randint1(10)} : Grid{randint1(3), 10};
    place_mirrored(centre, door, TERRAIN_SECRET_DOOR);

    vault_objects(centre, rand_between(3, 4));
    for (const int y : {1, -1}) {
        for (const int x : {-4, 4}) vault_monsters(centre + Grid{y, x}, randint1(4));
    }
}

using Furnishing = void (*)(Grid centre);

constexpr Furnishing cross_furnishings[] = {[](Grid) {}, build_large_pillar, add_treasure_closet,
                                            add_ornament};

constexpr Furnishing inner_room_furnishings[] = {furnish_with_guards, furnish_with_locked_closet,
                                                 furnish_with_pillars, furnish_with_maze,
                                                 furnish_with_compartments};

}  // namespace

void build_double_room(Grid centre, bool lit) {
    // Counted from the centre, the inner floor reaches 2 rows and 9 columns, its wall 3 and 10,
    // the passage 4 and 11, and the outer wall 5 and 12.
    build_walled_floor({inner_room(centre).grown(2)}, lit);
    outline_with(inner_room(centre).grown(1), TERRAIN_GRANITE_INNER);
}

void place_inner_door(Grid centre) {
    const Grid side = random_element(sides);
    place_secret_door(centre + Grid{side.y * 3, side.x * 10});
}

void build_type1(Grid centre) {
    const bool lit = roll_for_light();
    const Rectangle floor = random_floor(centre, 4, 3, 11, 11);
    build_walled_floor({floor}, lit);
    if (one_in(20)) {
        add_pillars(floor);
    } else if (one_in(50)) {
        add_ragged_edges(floor);
    }
}

void build_type2(Grid centre) {
    const bool lit = roll_for_light();
    // Both rectangles contain the centre, so they always overlap.
    const Rectangle upper_left = random_floor(centre, 4, 3, 11, 10);
    const Rectangle lower_right = random_floor(centre, 3, 4, 10, 11);
    build_walled_floor({upper_left, lower_right}, lit);
}

void build_type3(Grid centre) {
    const bool lit = roll_for_light();
    const Rectangle tall = rectangle_around(centre, rand_between(3, 4), 1);
    const Rectangle wide = rectangle_around(centre, 1, rand_between(3, 11));
    build_walled_floor({tall, wide}, lit);
    random_element(cross_furnishings)(centre);
}

void build_type4(Grid centre) {
    build_double_room(centre, roll_for_light());
    random_element(inner_room_furnishings)(centre);
}

void build_type9(Grid centre) {
    const bool lit = randint1(dun_level) <= 5;
    // A radius of 0 gives a single grid of outer wall, as the centre is then also the rim.
    const int radius = Rand_div(10);
    for (const Grid grid : rectangle_around(centre, radius, radius)) {
        const int from_centre = distance(centre, grid);
        if (from_centre > radius) continue;
        mark_as_room(grid, lit);
        place_feature(grid, from_centre == radius ? TERRAIN_GRANITE_OUTER : TERRAIN_FLOOR);
    }
}

}  // namespace tolvern
