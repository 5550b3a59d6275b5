// Healing, restoring and strengthening the player, as spells, potions, devices and artifacts all do.
// Those with a result return whether the player noticed anything.
#pragma once

#include <initializer_list>

namespace tolvern {

// The setter of a timed effect.
using TimedSetter = bool (*)(int turns);

// Ends timed effects in the order given: `cure({set_blind, set_confused})`.
bool cure(std::initializer_list<TimedSetter> ailments);

// Gives back hit points, and then cures.
bool heal(int amount, std::initializer_list<TimedSetter> ailments);

// Heals, and cures blindness, confusion, poison, stunning, cuts and hallucination.
bool heal_thoroughly(int amount);

// Heals, cures blindness and closes a scratch.
bool heal_light_wounds(int amount);

// Heals, cures blindness and confusion, and staunches cuts.
bool heal_medium_wounds(int amount);

// Takes away half of the player's cuts, and 50 more.
bool staunch_cuts();

bool restore_all_stats();
bool restore_mana();
bool satisfy_hunger();

// Hastens for `base` + 1d`sides` turns. Haste that is already running only grows by `extension`, unnoticed.
bool haste_self(int base, int sides, int extension = 5);

// Adds `base` + 1d`sides` turns, rolled for each, of resistance to acid, lightning, fire, cold and poison.
void resist_elements(int base, int sides);

// For twice the player's level and 1d25 turns more.
bool protect_from_evil();

}  // namespace tolvern
