// Experience and character levels.
#pragma once

namespace tolvern {

// A new level can bring a patron's reward, which may kill monsters, destroy items or move the player:
// hold no monster or item across this call.
void gain_exp(int amount);

// Drains experience; `restore_level` brings it back.
void lose_exp(int amount);

// Returns whether any experience had been drained.
bool restore_level();

// Keeps experience in range and moves the level to match it.
void check_experience();

// The total experience that takes this character from `level` to the next.
int exp_to_advance(int level);

}  // namespace tolvern
