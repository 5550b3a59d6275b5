// The side panel, left of the map. Each printer draws one item and serves one REDRAW_ bit.
#pragma once

namespace tolvern {

// All the items of this header, and the depth.
void prt_frame_basic();

void prt_race_and_class();
void prt_title();
void prt_level();
void prt_exp();
void prt_gold();
void prt_stats();
void prt_ac();
void prt_hp();
void prt_sp();

// The health bar of the tracked monster.
void health_redraw();

// The colour of a pool of hit points or mana: full, lowered, or dangerously low.
int pool_color(int current, int maximum);

}  // namespace tolvern
