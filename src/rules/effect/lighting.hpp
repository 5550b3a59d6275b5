// Light and darkness: whole rooms, the surroundings of the player, and fuel for the wielded light.
#pragma once

namespace tolvern {

// Takes the lasting light from a grid. Bare ground is forgotten with it.
void darken_grid(int y, int x);

// Lights or darkens the room that holds (y1, x1), walls included. Light may wake sleepers.
void lite_room(int y1, int x1);
void unlite_room(int y1, int x1);

// Lights or darkens the grids within `rad` of the player, and the player's room. Always noticed.
bool lite_area(int dam, int rad);
bool unlite_area(int dam, int rad);

// Half fills the wielded torch or lantern.
void phlogiston();

}  // namespace tolvern
