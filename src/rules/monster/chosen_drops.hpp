// The particular things that a few named monsters leave behind.
#pragma once

#include "model/geometry.hpp"
#include "model/monster_race.hpp"

namespace tolvern {

// For a race with `MON_F1_DROP_CHOSEN`.
void drop_chosen_objects(const monster_race& race, Grid at);

}  // namespace tolvern
