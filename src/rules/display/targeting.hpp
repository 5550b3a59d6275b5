// Choosing a target or a grid on the map with the cursor, and asking whether the target is still good.
#pragma once

#include <optional>

#include "model/geometry.hpp"
#include "model/target.hpp"

namespace tolvern {

enum TargetMode {
    TARGET_KILL,  // Visits only the monsters that can be shot at.
    TARGET_LOOK,  // Visits everything of interest; the space key walks through all that is on a grid.
};

// Whether the monster in this slot is visible and in the line of fire.
bool target_able(int m_idx);

// Whether a usable target is set. Brings `target_row` and `target_col` up to date.
bool target_okay();

// The interactive look and target mode. Drops the old target; true when a new one was chosen.
bool target_set(TargetMode mode);

// Lets the player pick any grid of the panel.
std::optional<Grid> tgt_pt();

}  // namespace tolvern
