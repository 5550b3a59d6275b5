// The questions of birth, from the sex to the astral start, and the keys that all of them know.
#pragma once

namespace tolvern {

// Thrown when the player asks to begin the dialogue again.
struct StartOver {};

// Acts on a key that answers nothing: 'Q' quits, 'S' starts over, '?' helps, the rest ring the bell.
void obey_birth_key(int key);

// Sex, race, class and realms.
void choose_identity();

// Maximize and preserve.
void choose_modes();

enum class StatMethod { dice, auto_roller, points };

StatMethod choose_stat_method();

// Extra quests, quick start and astral start.
void choose_challenge();

}  // namespace tolvern
