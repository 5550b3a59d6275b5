// The editors of what preference files set. Each can append its settings to a file of the user
// directory, in the form that reads back as the same settings.
#pragma once

#include "base/types.hpp"

namespace tolvern {

// Where each editor opens: on what it showed last, remembered from one visit to the next.
struct EditorPlaces {
    byte_hack color = 0;  // wraps round the table as a byte does
    int race = 0;
    int kind = 0;
    int feature = 0;
};
inline EditorPlaces editor_places;

// Applies one preference line typed by the player.
void do_cmd_pref();

void do_cmd_macros();
void do_cmd_visuals();
void do_cmd_colors();

}  // namespace tolvern
