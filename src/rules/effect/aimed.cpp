/*
 * Turns a direction given by the player into one or more projections with him as their source. The
 * simple effects choose a type, a strength and flags, and pass through fire_bolt, fire_beam or
 * project_hook to project_at. DIR_TARGET with a valid target aims at that target, and other cases
 * aim along the direction. A single projection hands back the result of project, while a volley
 * returns true only if each of its shots did.
 */
#include "rules/effect/aimed.hpp"

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "rules/display/targeting.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/effect/project.hpp"
#include "rules/effect/random_ring.hpp"
#include "rules/player/damage.hpp"

namespace tolvern {
namespace {

constexpr int BURST = PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL;
constexpr int TERRAIN_BEAM = PROJECT_BEAM | PROJECT_GRID | PROJECT_ITEM;

// How far along a direction the volleys are aimed.
constexpr int VOLLEY_REACH = 20;

bool at_target(int dir) {
    return dir == DIR_TARGET && target_okay();
}

Grid target_grid() {
    return {target_row, target_col};
}

Grid along(int dir, int steps) {
    return player_grid() + direction_step(dir) * steps;
}

bool project_at(Grid grid, projection_type typ, int dam, int rad, int flg, bool bolt) {
    return project(SOURCE_PLAYER, false, rad, grid.y, grid.x, dam, typ, flg, bolt);
}

// The first wall or monster along the direction, or as far as a shower reaches.
Grid first_obstacle(int dir) {
    const Grid far = along(dir, VOLLEY_REACH);
    Grid at = player_grid();
    // The walk returns the obstacle's own grid, not the one before it. The player's grid is not
    // tested, or the walk could end where it starts.
    for (int steps = 0; steps <= MAX_RANGE && at != far; ++steps) {
        if (steps > 0 && !is_empty_grid(at.y, at.x)) break;
        at = mmove2(at, player_grid(), far);
    }
    return at;
}

}  // namespace

bool project_hook(projection_type typ, int dir, int dam, int flg, bool bolt) {
    // One step is enough to set the direction, because PROJECT_THROUGH carries the projection on
    // past the grid it is aimed at.
    const Grid aim = at_target(dir) ? target_grid() : along(dir, 1);
    return project_at(aim, typ, dam, 0, flg | PROJECT_THROUGH, bolt);
}

bool fire_bolt(projection_type typ, int dir, int dam) {
    // PROJECT_STOP ends a bolt at the first monster in its way. A beam goes without it and so
    // affects those behind as well.
    return project_hook(typ, dir, dam, PROJECT_STOP | PROJECT_KILL, true);
}

bool fire_beam(projection_type typ, int dir, int dam) {
    return project_hook(typ, dir, dam, PROJECT_BEAM | PROJECT_KILL, false);
}

bool fire_bolt_or_beam(int prob, projection_type typ, int dir, int dam) {
    return percent_chance(prob) ? fire_beam(typ, dir, dam) : fire_bolt(typ, dir, dam);
}

bool fire_ball(projection_type typ, int dir, int dam, int rad) {
    // A ball thrown at a target has no PROJECT_STOP, so monsters on the way do not set it off
    // early. Along a bare direction there is no chosen grid to burst on, and the first monster met
    // stops it.
    if (at_target(dir)) return project_at(target_grid(), typ, dam, rad, BURST, false);
    return project_at(along(dir, 99), typ, dam, rad, PROJECT_STOP | BURST, false);
}

bool fire_shower(projection_type typ, int dir, int dam, int rad, int num) {
    const Grid centre = at_target(dir) ? target_grid() : first_obstacle(dir);
    bool all_noticed = true;
    for (int ball = 0; ball < num; ++ball) {
        // PROJECT_JUMP lets each ball start at its own grid instead of flying from the player. The
        // &= does not cut evaluation short, so the remaining balls still fall after one that
        // returned false. With no balls at all the answer is true.
        all_noticed &= project_at(scatter(centre.y, centre.x, 3), typ, dam, rad, PROJECT_JUMP | BURST, false);
    }
    return all_noticed;
}

bool fire_blast(projection_type typ, int dir, int dd, int ds, int num, int dev) {
    // Aiming far beyond the target makes the scatter an angle, however near the target is.
    Grid aim = along(dir, VOLLEY_REACH);
    int spread = dev;
    if (at_target(dir)) {
        aim = player_grid() + (target_grid() - player_grid()) * VOLLEY_REACH;
        // The spread grows with the distance so that the angle matches that of an untargeted
        // blast. With `dev` at 4 and a target 5 grids east, the aim lies 100 grids off and the
        // spread is 4 * 100 / 20 = 20, the same ratio as 4 in 20.
        spread = dev * distance(player_grid(), aim) / VOLLEY_REACH;
    }

    bool all_noticed = true;
    for (int shot = 0; shot < num; ++shot) {
        // The stray and the damage are drawn anew for each shot, so the shots of one blast differ
        // in both.
        const Grid stray = random_grid_in_ring(aim, 0, spread);
        all_noticed &=
            project_at(stray, typ, damroll(dd, ds), 0, PROJECT_THROUGH | PROJECT_STOP | PROJECT_KILL, true);
    }
    return all_noticed;
}

bool lite_line(int dir) {
    return project_hook(PT_LITE_WEAK, dir, damroll(6, 8), PROJECT_BEAM | PROJECT_GRID | PROJECT_KILL, false);
}

bool wall_to_mud(int dir) {
    return project_hook(PT_WALL_TO_MUD, dir, rand_between(21, 50), TERRAIN_BEAM | PROJECT_KILL, false);
}

bool wizard_lock(int dir) {
    return project_hook(PT_WIZARD_LOCK, dir, rand_between(21, 50), TERRAIN_BEAM | PROJECT_KILL, false);
}

bool destroy_door(int dir) {
    // Without PROJECT_KILL the beam acts on grids and objects but not on monsters, so the damage
    // can be 0. The same holds for disarm_trap.
    return project_hook(PT_DESTROY_DOOR, dir, 0, TERRAIN_BEAM, false);
}

bool disarm_trap(int dir) {
    return project_hook(PT_DISARM_TRAP, dir, 0, TERRAIN_BEAM, false);
}

bool teleport_monster(int dir) {
    return fire_beam(PT_TELEPORT_AWAY, dir, 100);
}

bool drain_life(int dir, int dam) {
    return fire_bolt(PT_DRAIN_LIFE, dir, dam);
}

bool heal_monster(int dir) {
    return fire_bolt(PT_HEAL, dir, damroll(4, 6));
}

bool speed_monster(int dir) {
    // The damage argument carries the player's level here, as the strength of the effect. Helpers
    // with a `plev` parameter leave that strength to the caller.
    return fire_bolt(PT_SPEED, dir, p_ptr->lev);
}

bool slow_monster(int dir) {
    return fire_bolt(PT_SLOW, dir, p_ptr->lev);
}

bool sleep_monster(int dir) {
    return fire_bolt(PT_SLEEP, dir, p_ptr->lev);
}

bool stasis_monster(int dir) {
    return fire_bolt(PT_STASIS, dir, p_ptr->lev);
}

bool confuse_monster(int dir, int plev) {
    return fire_bolt(PT_CONFUSE, dir, plev);
}

bool stun_monster(int dir, int plev) {
    return fire_bolt(PT_STUN, dir, plev);
}

bool poly_monster(int dir) {
    return fire_bolt(PT_POLYMORPH, dir, p_ptr->lev);
}

bool clone_monster(int dir) {
    return fire_bolt(PT_CLONE, dir, 0);
}

bool fear_monster(int dir, int plev) {
    return fire_bolt(PT_TURN_MONSTERS, dir, plev);
}

bool death_ray(int dir, int plev) {
    // The product is taken before the division, so level 25 gives 75 / 2 = 37.
    return fire_bolt(PT_DEATH_RAY, dir, plev * 3 / 2);
}

bool charm_monster(int dir, int plev) {
    return fire_bolt(PT_CHARM, dir, plev);
}

bool control_one_undead(int dir, int plev) {
    return fire_bolt(PT_CONTROL_UNDEAD, dir, plev);
}

bool charm_animal(int dir, int plev) {
    return fire_bolt(PT_CHARM_ANIMAL, dir, plev);
}

void vampiric_drain(int dir, int dam) {
    for (int i = 0; i < 3; i++) {
        // Each of the three bolts heals by itself, and by the full `dam` whatever the monster had
        // left to lose. With `dam` at 50 and two bolts that return true, the player is healed
        // twice by 50. The aim is worked out again for each bolt, so a later one can strike
        // something else once the first victim is gone.
        if (drain_life(dir, dam)) hp_player(dam);
    }
}

}  // namespace tolvern
