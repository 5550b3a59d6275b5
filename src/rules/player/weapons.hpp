// How well the character handles the weapon and launcher in hand: the last steps of `calc_bonuses`.
#pragma once

namespace tolvern {

// What the equipment adds to the attacks of a turn.
struct ExtraAttacks {
    int blows = 0;
    int shots = 0;
};

// Sets blows, shots and ammunition, and applies the bonuses and penalties that hang on what is wielded.
// The stat indices must be current.
void calc_weapon_handling(ExtraAttacks extra);

// Tells the player what has become too heavy or unsuitable, or has ceased to be.
void announce_weapon_handling();

// Whether a Weaponmaster holds a weapon of the chosen sort; false for every other class.
bool wields_preferred_weapon();

// `to_h` as it counts for a shot: without what the melee weapon did to it, and with an Archer's training.
int shooting_to_hit();

}  // namespace tolvern
