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

// What a Priest loses to hit and to damage with an edged weapon that is not blessed.
inline constexpr int PRIEST_EDGED_PENALTY = 15;

}  // namespace tolvern
