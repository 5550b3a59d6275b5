// The character's conditions: the bottom row of the screen, and cuts and stun just above its left end.
// Each printer draws one item and serves one REDRAW_ bit.
#pragma once

namespace tolvern {

// All the items of this header but the depth.
void prt_frame_extra();

void prt_cut();
void prt_stun();
void prt_hunger();
void prt_blind();
void prt_confused();
void prt_afraid();
void prt_poisoned();

// The most pressing of the other timed effects, or else what the character is busy with.
void prt_state();

void prt_speed();
void prt_study();
void prt_depth();

}  // namespace tolvern
