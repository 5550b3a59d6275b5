// Where a monster wants to go: at the player by sight, sound or scent, away from him, into ambush, or,
// for a pet, at an enemy.
#pragma once

#include <array>
#include <optional>

#include "model/monster.hpp"

namespace tolvern {

// Keypad directions to try, the best first; a 0 ends the list early.
using Directions = std::array<int, 5>;

// An entry that stands for a direction drawn when it is tried.
inline constexpr int RANDOM_DIRECTION = 5;

inline constexpr Directions RANDOM_DIRECTIONS{RANDOM_DIRECTION, RANDOM_DIRECTION, RANDOM_DIRECTION,
                                              RANDOM_DIRECTION};

// Towards the player or away from him. Nothing when the monster is where it wants to be.
std::optional<Directions> get_moves(const monster_type& monster);

// Towards the first enemy that a pet can reach. Nothing when there is none.
std::optional<Directions> get_enemy_dir(const monster_type& pet);

// Whether the monster flees: out of fear, or, while it is still at a distance, from a stronger player.
bool mon_will_run(const monster_type& monster);

}  // namespace tolvern
