// The afflictions that horrors and psionic spells share. Each respects the resistance that guards
// against it.
#pragma once

namespace tolvern {

// The four to seven turns that most monster magic lasts.
int short_duration();

void confuse_player_briefly();
void paralyze_player_briefly();
void make_player_hallucinate();

// Confusion, and one time in three hallucination.
void rattle_player();

// Drains intelligence, then wisdom, each until the player makes a saving throw.
void erode_player_mind();

}  // namespace tolvern
