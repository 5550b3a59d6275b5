// What happens to a level's rock once its rooms and tunnels stand: mineral veins, and devastation.
#pragma once

namespace tolvern {

// Runs a vein of magma or quartz from near the middle of the level to its edge. One grid in `chance`
// holds treasure.
void build_streamer(int feat, int chance);

// Devastates one to five round areas.
void destroy_level();

}  // namespace tolvern
