// What one step of the world does to the player's body (body_upkeep.cpp) and to objects
// (item_upkeep.cpp). `process_world` gives the order.
#pragma once

namespace tolvern {

// Poison, light on a vampire, a weapon that hates its wielder, solid rock and open wounds.
void suffer_harm();

// Hunger, with its starving and fainting.
void digest_food();

// Mana, hit points and psyche.
void regenerate_player();

void count_down_timed_effects();
void suffer_experience_drain();

void burn_fuel();

// Growing curses, random teleports and recharging.
void let_equipment_act();

void recharge_pack_rods();

// The rods on the floor and with monsters.
void recharge_level_rods();

}  // namespace tolvern
