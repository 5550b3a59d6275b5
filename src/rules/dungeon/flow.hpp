// The sound map by which monsters find the player: `cost` is a grid's number of steps from him, and
// `when` the stamp of the last rebuild that reached it. His own grid holds the newest stamp.
#pragma once

namespace tolvern {

void forget_flow();

// Does nothing unless `flow_by_sound` is on.
void update_flow();

}  // namespace tolvern
