// Effects that change what the player knows of the level.
#pragma once

namespace tolvern {

// Magic mapping of the part of the level on screen and a little beyond.
void map_area();

// Lights and maps the whole level and shows its objects.
void wiz_lite();

// Forgets the whole level and its objects.
void wiz_dark();

}  // namespace tolvern
