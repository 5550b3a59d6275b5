// Effects that change what the player knows of the level.
#pragma once

namespace tolvern {

// Asks for the map, the overview and the monsters on them to be looked at afresh.
void request_whole_map();

// Magic mapping of the part of the level on screen and a little beyond.
void map_area();

// Lights and maps the whole level and shows its objects.
void wiz_lite();

// Forgets the whole level and its objects.
void wiz_dark();

}  // namespace tolvern
