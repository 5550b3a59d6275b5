// What a projection looks like. Colours are drawn afresh at every call, so that bolts and balls flicker.
#pragma once

#include "model/geometry.hpp"
#include "model/projection.hpp"
#include "rules/display/look.hpp"

namespace tolvern {

int spell_color(projection_type typ);

// The picture of a projection on its way between two grids; from a grid to itself, that of a burst.
Look bolt_pict(Grid from, Grid to, projection_type typ);

}  // namespace tolvern
