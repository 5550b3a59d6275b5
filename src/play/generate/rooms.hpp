// The ordinary rooms. Each builder is given a centre around which its largest form fits on the level.
#pragma once

#include "model/geometry.hpp"

namespace tolvern {

void build_type1(Grid centre);  // a rectangle
void build_type2(Grid centre);  // two overlapping rectangles
void build_type3(Grid centre);  // a cross
void build_type4(Grid centre);  // a room within a room
void build_type9(Grid centre);  // a circle

// The floor of the inner room of a room within a room.
constexpr Rectangle inner_room(Grid centre) {
    return rectangle_around(centre, 2, 9);
}

// A room within a room, still empty and with no way into the inner one.
void build_double_room(Grid centre, bool lit);

// A secret door in the middle of one side of the inner room.
void place_inner_door(Grid centre);

}  // namespace tolvern
