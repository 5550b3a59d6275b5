// The effects that the player aims. `dir` is a keypad direction; 5 is the current target, and 0 (or 5
// without a target) the grid the player stands on. Each returns whether the player noticed anything.
#pragma once

#include "model/projection.hpp"

namespace tolvern {

// As a direction: the player's own grid.
inline constexpr int NO_DIRECTION = 0;

// The base of bolts and beams: a projection that flies on past the grid aimed at.
bool project_hook(projection_type typ, int dir, int dam, int flg, bool bolt);

bool fire_bolt(projection_type typ, int dir, int dam);
bool fire_beam(projection_type typ, int dir, int dam);

// A beam with a chance of `prob` per cent, otherwise a bolt.
bool fire_bolt_or_beam(int prob, projection_type typ, int dir, int dam);

// Bursts at the first obstacle, or, aimed at a target, passes over monsters to reach it.
bool fire_ball(projection_type typ, int dir, int dam, int rad);

// `num` balls that fall around one point. True only when every one was noticed.
bool fire_shower(projection_type typ, int dir, int dam, int rad, int num);

// `num` bolts of `dd`d`ds`, straying by up to `dev` grids in twenty. True only when every one was noticed.
bool fire_blast(projection_type typ, int dir, int dd, int ds, int num, int dev);

// Beams.
bool lite_line(int dir);
bool wall_to_mud(int dir);
bool wizard_lock(int dir);
bool destroy_door(int dir);
bool disarm_trap(int dir);
bool teleport_monster(int dir);

// Three bolts that drain life; each that is seen to strike heals the player by as much.
void vampiric_drain(int dir, int dam);

// Bolts. `plev` is the power that the monster saves against; where there is none, the player's level is.
bool drain_life(int dir, int dam);
bool heal_monster(int dir);
bool speed_monster(int dir);
bool slow_monster(int dir);
bool sleep_monster(int dir);
bool stasis_monster(int dir);
bool confuse_monster(int dir, int plev);
bool stun_monster(int dir, int plev);
bool poly_monster(int dir);
bool clone_monster(int dir);
bool fear_monster(int dir, int plev);
bool death_ray(int dir, int plev);
bool charm_monster(int dir, int plev);
bool control_one_undead(int dir, int plev);
bool charm_animal(int dir, int plev);

}  // namespace tolvern
