// The score, as the character sheet and the high-score list show it.
#pragma once

namespace tolvern {

int total_points();

}  // namespace tolvern
