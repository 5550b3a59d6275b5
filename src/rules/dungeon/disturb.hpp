// The player's attention: interrupting whatever he is doing automatically, and choosing what the
// health bar and the recall windows follow.
#pragma once

namespace tolvern {

// Ends a repeated command, a rest and a run; with `stop_search` also the searching mode.
void disturb(bool stop_search);

// 0 clears the bar.
void health_track(int m_idx);
void monster_race_track(int r_idx);
void object_kind_track(int k_idx);

}  // namespace tolvern
