// The effects that need no aim: those that touch the grids around the player and those that reach
// every monster in view. Each returns whether the player noticed anything.
#pragma once

#include "model/projection.hpp"

namespace tolvern {

struct monster_type;

// A ball that bursts where the player stands. `flg` says what it touches.
bool project_around_player(projection_type typ, int rad, int dam, int flg);

// Around the player.
bool door_creation();
bool trap_creation();
bool glyph_creation();
bool wall_stone();
bool destroy_doors_touch();
bool sleep_monsters_touch();

// Strikes every monster on a grid in view, whether the player can see the monster or not.
bool project_hack(projection_type typ, int dam);

bool speed_monsters();
bool slow_monsters();
bool sleep_monsters();
bool scare_monsters();
bool turn_undead();
bool poly_all();
bool deathray_monsters();
bool dispel_undead(int dam);
bool dispel_evil(int dam);
bool dispel_good(int dam);
bool dispel_monsters(int dam);
bool dispel_living(int dam);
bool dispel_demons(int dam);
bool dispel_animals(int dam);
bool confuse_monsters(int dam);
bool charm_monsters(int dam);
bool charm_animals(int dam);
bool stun_monsters(int dam);
bool stasis_monsters(int dam);
bool mindblast_monsters(int dam);
bool turn_evil(int dam);
bool turn_monsters(int dam);
bool banish_evil(int dist);
bool banish_monsters(int dist);

// Wakes the monsters nearby and hastens those in view, or does both to the whole level. Pets may turn
// hostile. The monster in slot `who` is left alone.
void aggravate_monsters(int who, bool the_entire_level);

// Wakes and hastens one monster. Either it is no pet any more, or all pets go roaming.
void madden_monster(monster_type& monster);

}  // namespace tolvern
