/*
 * Shakes the terrain around a centre, either wiping it out or making part of it collapse. Both
 * effects first collect the disc of grids in range, then deal with whoever stands there, then
 * change objects and terrain, and finally request a new view. The earthquake draws its list of
 * collapsing grids before anything moves, and the search for an escape consults that list so that
 * nobody flees into another falling grid.
 */
#include "rules/effect/upheaval.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/relocate.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pool.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int MAX_QUAKE_RADIUS = 12;

// The grids within `r` of the centre, in reading order. What is shaken is a room or a vault no longer.
std::vector<Grid> unsettle(Grid centre, int r) {
    std::vector<Grid> grids;
    for (const Grid grid : interior_grids_around(centre.y, centre.x, r)) {
        // The block around the centre is cut down to a disc. The flags are cleared on every grid
        // that stays, the centre and those that an earthquake then leaves standing included.
        if (distance(centre, grid) > r) continue;
        cave_at(grid).info &= ~(GRID_ROOM | GRID_VAULT);
        grids.push_back(grid);
    }
    return grids;
}

void request_new_view() {
    p_ptr->update |= UPDATE_FORGET_VIEW | UPDATE_FORGET_LITE | UPDATE_VIEW | UPDATE_LITE | UPDATE_FLOW;
    p_ptr->redraw |= REDRAW_MAP;
    p_ptr->window |= WINDOW_OVERHEAD;
}

// The grids that an earthquake hits, in reading order.
using Collapse = std::vector<Grid>;

bool is_hit(const Collapse& collapse, Grid grid) {
    return std::ranges::find(collapse, grid) != collapse.end();
}

// A random neighbour of `from` that is open to the one fleeing and is not about to collapse itself.
std::optional<Grid> find_escape(const Collapse& collapse, Grid from, bool (*is_open)(int y, int x)) {
    std::optional<Grid> escape;
    int choices = 0;
    for (const Grid grid : adjacent_grids(from.y, from.x)) {
        // Picks evenly in one pass: the first open grid is taken for certain, the second replaces
        // it one time in two, the third one time in three, so each of three ends up with a third.
        // The order of the tests matters, as `choices` may count only grids that qualify.
        if (is_open(grid.y, grid.x) && !is_hit(collapse, grid) && one_in(++choices)) escape = grid;
    }
    return escape;
}

// Returns the damage taken on the way.
int scramble_to(Grid escape) {
    int damage = 0;
    const int luck = randint1(3);
    if (luck == 1) {
        msg_print("You nimbly dodge the blast!");
    } else {
        // Two of the three outcomes hurt, and they differ in their text alone: both deal 10d4,
        // which is 10 to 40, and add 1 to 50 to the stun.
        msg_print(luck == 2 ? "You are bashed by rubble!" : "You are crushed between the floor and ceiling!");
        damage = damroll(10, 4);
        set_stun(p_ptr->stun + randint1(50));
    }
    relocate_player(escape);
    return damage;
}

void crush_player(const Collapse& collapse) {
    constexpr std::string_view omens[] = {
        "The cave ceiling collapses!",
        "The cave floor twists in an unnatural way!",
        "The cave quakes!  You are pummeled with debris!",
    };
    const std::optional<Grid> escape = find_escape(collapse, player_grid(), is_empty_grid);
    msg_print(random_element(omens));
    if (!escape) msg_print("You are severely crushed!");

    // With nowhere to go the damage is a flat 300 and the player stays put. A clean dodge gives 0
    // and skips `take_hit`.
    const int damage = escape ? scramble_to(*escape) : 300;
    if (damage > 0) take_hit(damage, "an earthquake");
}

void crush_monster(const Collapse& collapse, Grid grid) {
    monster_type& monster = m_list[cave_at(grid).m_idx];
    const monster_race& race = race_of(monster);
    // Monsters at home in rock are neither hurt nor woken.
    if (race.flags2 & (MON_F2_KILL_WALL | MON_F2_PASS_WALL)) return;

    std::optional<Grid> escape;
    // A race that never moves gets no escape, and so takes the full 200 below even beside open
    // floor.
    if (!(race.flags1 & MON_F1_NEVER_MOVE)) escape = find_escape(collapse, grid, monster_can_appear);

    // Fetched now, because the name is still needed when the monster may be about to be deleted.
    const std::string name = monster_desc(monster, 0);
    msg_format("%^s wails out in pain!", name);
    monster.csleep = 0;
    monster.hp = static_cast<s16b>(monster.hp - (escape ? damroll(4, 8) : 200));

    if (monster.hp < 0) {
        msg_format("%^s is embedded in the rock!", name);
        delete_monster(grid.y, grid.x);
    } else if (escape) {
        monster_swap(grid.y, grid.x, escape->y, escape->x);
    }
}

}  // namespace

void destroy_area(int y1, int x1, int r) {
    const Grid centre{y1, x1};
    bool player_hit = false;
    for (const Grid grid : unsettle(centre, r)) {
        player_hit |= grid == player_grid();
        if (grid == player_grid() || grid == centre) continue;

        // Comes before the test of the grid, so a monster standing on terrain that cannot be
        // changed is deleted too.
        delete_monster(grid.y, grid.x);
        if (!cave_valid_bold(grid.y, grid.x)) continue;
        delete_object(grid.y, grid.x);
        cave_at(grid).feat = debris(Rand_div(200));
    }

    if (player_hit) {
        msg_print("There is a searing blast of light!");
        if (!p_ptr->resist_lite && !p_ptr->resist_blind) set_blind(p_ptr->blind + rand_between(11, 20));
    }
    request_new_view();
    p_ptr->update |= UPDATE_MONSTERS;
}

void earthquake(int cy, int cx, int r) {
    const Grid centre{cy, cx};
    Collapse collapse;
    for (const Grid grid : unsettle(centre, std::min(r, MAX_QUAKE_RADIUS))) {
        // Each grid but the centre has a chance of 15 in 100.
        if (grid != centre && Rand_div(100) >= 85) collapse.push_back(grid);
    }

    if (is_hit(collapse, player_grid())) {
        crush_player(collapse);
        // A player who got away now stands outside the list, so nothing is erased and the old grid
        // collapses. One who found no escape is still here, and the ground beneath is left alone.
        std::erase(collapse, player_grid());
    }
    for (const Grid grid : collapse) {
        // Escapes lie outside the list, so a monster that has moved is not crushed a second time.
        if (cave_at(grid).m_idx) crush_monster(collapse, grid);
    }
    for (const auto [y, x] : collapse) {
        if (!cave_valid_bold(y, x)) continue;
        delete_object(y, x);
        // Open ground is filled and anything else is opened.
        cave[y][x].feat = is_floor_like_grid(y, x) ? debris(Rand_div(100)) : byte_hack{TERRAIN_FLOOR};
    }

    request_new_view();
    p_ptr->update |= UPDATE_MONSTERS_FULL;
    p_ptr->redraw |= REDRAW_HEALTH;
}

}  // namespace tolvern
