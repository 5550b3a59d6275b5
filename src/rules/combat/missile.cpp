/*
 * Sends a fired or thrown object across the map and settles what becomes of it. `launch_missile`
 * turns the direction into an aim, `fly` moves the object grid by grid and reports in a `Flight`
 * where and why it stopped, and `attack` resolves the hit if a monster stopped it. After that, a
 * potion that met an obstacle shatters, and anything else is dropped where the flight ended. The
 * monster is found again through the end grid, so the `Flight` does not name it.
 */
#include "rules/combat/missile.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/mutations.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "model/projection.hpp"
#include "model/target.hpp"
#include "model/viewport.hpp"
#include "rules/combat/hit.hpp"
#include "rules/combat/slays.hpp"
#include "rules/display/look.hpp"
#include "rules/display/map.hpp"
#include "rules/display/targeting.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/effect/potion_smash.hpp"
#include "rules/monster/damage.hpp"
#include "rules/monster/description.hpp"
#include "rules/object/description.hpp"
#include "rules/object/drop.hpp"
#include "rules/player/requests.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

// Farther than any missile flies.
constexpr int AIM_DISTANCE = 99;

enum class Obstacle { none, wall, monster };

struct Flight {
    // The last open grid entered, never the wall itself, so that the object can land or shatter
    // there.
    Grid end{};
    int length = 0;
    Obstacle obstacle = Obstacle::none;
};

// Without a valid target the aim is a point far off along the direction, which leaves range and
// obstacles to end the flight.
Grid aim_grid(int dir) {
    if (dir == DIR_TARGET && target_okay()) return {target_row, target_col};
    return player_grid() + direction_step(dir) * AIM_DISTANCE;
}

// Unseen steps take as long as seen ones, so that the pace gives nothing away.
void show_in_flight(Look look, Grid grid) {
    const bool seen = panel_contains(grid.y, grid.x) && player_can_see_bold(grid.y, grid.x);
    if (seen) {
        print_rel(look.symbol, look.attr, grid.y, grid.x);
        move_cursor_relative(grid.y, grid.x);
        Term_fresh();
    }
    animation_delay();
    if (seen) {
        lite_spot(grid.y, grid.x);
        Term_fresh();
    }
}

Flight fly(const Missile& missile, Grid aim) {
    const Look look{object_attr(missile.object), object_char(missile.object)};
    Flight flight{.end = player_grid()};
    while (flight.length <= missile.range && flight.end != aim && flight.obstacle == Obstacle::none) {
        const Grid next = mmove2(flight.end, player_grid(), aim);
        // Tested before the grid is entered and before looking for a monster, so one inside a wall
        // is not struck.
        if (!is_floor_like_grid(next.y, next.x)) {
            flight.obstacle = Obstacle::wall;
            break;
        }
        flight.end = next;
        ++flight.length;
        show_in_flight(look, next);
        if (cave_at(next).m_idx != 0) flight.obstacle = Obstacle::monster;
    }
    return flight;
}

// Unlike melee, this leaves out the races that are merely not alive.
std::string_view death_note(const monster_race& race) {
    const bool destroyed = (race.flags3 & (MON_F3_DEMON | MON_F3_UNDEAD)) || (race.flags2 & MON_F2_STUPID) ||
                           race_symbol_in(race, "Evg");
    return destroyed ? " is destroyed." : " dies.";
}

// Does not check that the monster is a pet; callers do so first.
void turn_hostile(monster_type& pet) {
    msg_format("%s gets angry!", monster_desc(pet, 0));
    pet.smart &= ~SMART_PET;
}

void announce_hit(const Missile& missile, monster_type& monster) {
    const std::string name = object_desc(missile.object, NO_ARTICLE, DESC_FULL);
    if (!monster.ml) {
        msg_format("The %s finds a mark.", name);
        return;
    }
    msg_format("The %s hits %s.", name, monster_desc(monster, 0));
    track_if_visible(monster);
    // A shot angers a pet as soon as it hits, while for a throw `attack` waits until the pet has
    // survived the damage.
    if (!missile.thrown && is_pet(monster)) turn_hostile(monster);
}

int missile_damage(const Missile& missile, const monster_type& monster) {
    int damage = tot_dam_aux(missile.object, missile.damage, monster);
    // At level 40 this multiplies by 5, and a critical hit then multiplies the result again.
    if (missile.thrown && has_mutation(MUTA4_HUGE_ARMS)) damage *= p_ptr->lev / 20 + 3;
    return std::max(critical_shot(missile.object.weight, missile.object.to_h, damage), 0);
}

void attack(const Missile& missile, const Flight& flight) {
    const int m_idx = cave_at(flight.end).m_idx;
    monster_type& monster = m_list[m_idx];
    const monster_race& race = race_of(monster);
    // Each grid flown costs a point of skill: a chance of 60 at 8 grids is rolled as 52.
    if (!test_hit_norm(missile.chance - flight.length, race.ac, monster.ml)) return;

    announce_hit(missile, monster);
    const int damage = missile_damage(missile, monster);
    const HitResult result = mon_take_hit(m_idx, damage, death_note(race));
    // The lines below still use the monster, so they are only for one that lives.
    if (result.died) return;

    message_pain(m_idx, damage);
    // A potion may be meant kindly; what it does decides.
    if (missile.thrown && is_pet(monster) && missile.object.tval != TVAL_POTION) turn_hostile(monster);
    if (result.frightened && monster.ml) announce_flight(monster, monster_desc(monster, 0));
}

void shatter(const object_type& potion, Grid grid) {
    msg_format("The %s shatters!", object_desc(potion, NO_ARTICLE, DESC_FULL));
    // A pet is angered only if the potion's effect reports that it gives cause.
    if (!potion_smash_effect(SOURCE_PLAYER, grid.y, grid.x, potion.sval)) return;
    monster_type& monster = m_list[cave_at(grid).m_idx];
    if (is_pet(monster)) turn_hostile(monster);
}

}  // namespace

// `launch_missile` uses this only when a monster stopped the flight, whether or not the attack
// then hit; an object that met a wall or ran out of range is dropped with a chance of 0.
int breakage_chance(const object_type& object) {
    switch (object.tval) {
        case TVAL_POTION:
        case TVAL_FLASK:
        case TVAL_FOOD: return 100;
        case TVAL_ARROW:
        case TVAL_LITE:
        case TVAL_SCROLL: return 50;
        case TVAL_SPIKE:
        case TVAL_SHOT:
        case TVAL_BOLT:
        case TVAL_WAND: return 25;
        default: return 10;
    }
}

void launch_missile(const Missile& missile, int dir) {
    const Grid aim = aim_grid(dir);
    handle_stuff();

    const Flight flight = fly(missile, aim);
    const bool hit_body = flight.obstacle == Obstacle::monster;
    if (hit_body) attack(missile, flight);

    // A potion that simply reaches its aim or the end of its range meets no obstacle and is
    // dropped whole.
    if (missile.object.tval == TVAL_POTION && flight.obstacle != Obstacle::none) {
        shatter(missile.object, flight.end);
    } else {
        drop_near(missile.object, hit_body ? breakage_chance(missile.object) : 0, flight.end.y, flight.end.x);
    }
}

}  // namespace tolvern
