// What the builders of levels, rooms and vaults put on the map: terrain, doors, stairs, objects, traps and
// monsters. Features are written straight into the grid, as nothing of the level is on screen yet.
#pragma once

#include <string_view>

#include "model/geometry.hpp"

namespace tolvern {

// A message for the developer who watches levels being built (`cheat_room`).
void builder_note(std::string_view text);

void place_feature(Grid grid, int feat);
void fill_with(const Rectangle& area, int feat);
void outline_with(const Rectangle& area, int feat);

// Any grid of the area; the row is drawn first.
Grid random_grid_in(const Rectangle& area);

void place_secret_door(Grid grid);
void place_locked_door(Grid grid);
void place_random_door(Grid grid);

// A staircase in a direction that this level allows, if the grid is floor without an object.
void place_random_stairs(Grid grid);

// `num` staircases, each beside `walls` walls if such a place can be found.
void alloc_stairs(int feat, int num, int walls);

// Puts the player on bare floor outside any vault; false when none was found.
bool new_player_spot();

enum AllocSet { ALLOC_SET_CORRIDOR = 1, ALLOC_SET_ROOM = 2, ALLOC_SET_BOTH = 3 };
enum AllocType { ALLOC_TYP_RUBBLE = 1, ALLOC_TYP_TRAP = 3, ALLOC_TYP_GOLD = 4, ALLOC_TYP_OBJECT = 5 };

// Up to `num` things of one type, on bare floor anywhere on the level.
void alloc_object(AllocSet set, AllocType typ, int num);

// An object that is neither good nor great, except by luck.
void place_plain_object(Grid grid);

// A sleeping monster with its company, drawn for `extra_depth` levels below this one.
void place_guard(Grid grid, int extra_depth);

// Up to `num` objects or piles of gold near the centre.
void vault_objects(Grid centre, int num);

// Up to `num` traps within `yd` rows and `xd` columns of the centre.
void vault_traps(Grid centre, int yd, int xd, int num);

// `num` passes, each of which puts up to nine monsters on and around the centre.
void vault_monsters(Grid centre, int num);

}  // namespace tolvern
