// The town: ten stores, the stairs down, and a few residents.
#pragma once

namespace tolvern {

// Builds on the cleared map, whose size is set, and puts the player on the stairs.
void town_gen();

// Daylight on every grid of the town.
void light_town_by_day();

}  // namespace tolvern
