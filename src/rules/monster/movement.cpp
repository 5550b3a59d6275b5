#include "rules/monster/movement.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>

#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/monster/casting.hpp"
#include "rules/monster/enemies.hpp"

namespace tolvern {
namespace {

constexpr int FLEE_RANGE = 25;
constexpr int REFUGE_SEARCH_RANGE = 9;

bool ignores_walls(const monster_race& race) {
    return race.flags2 & (MON_F2_PASS_WALL | MON_F2_KILL_WALL);
}

// The grid was not reached when the sound map was last spread.
bool is_stale(Grid grid) {
    return cave_at(grid).when < cave_at(player_grid()).when;
}

bool within_earshot(const monster_type& monster) {
    const int cost = cave_at(grid_of(monster)).cost;
    return cost <= FLOW_DEPTH_MAX && cost <= race_of(monster).aaf;
}

// The steps to a grid's neighbours, the straight ones last so that they win ties.
constexpr std::array<Grid, 8> steps_worst_first = [] {
    std::array<Grid, 8> steps = adjacent_grids(0, 0);
    std::ranges::reverse(steps);
    return steps;
}();

// A goal that leads along the sound or scent of a player who is out of sight.
std::optional<Grid> get_moves_aux(const monster_type& monster) {
    const Grid here = grid_of(monster);
    if (!flow_by_sound || ignores_walls(race_of(monster))) return std::nullopt;
    if (is_stale(here) && (cave_at(here).when == 0 || !flow_by_smell)) return std::nullopt;
    if (!within_earshot(monster) || in_view(here.y, here.x)) return std::nullopt;

    std::optional<Grid> goal;
    int best_when = 1;
    int best_cost = std::numeric_limits<int>::max();
    for (const Grid step : steps_worst_first) {
        const cave_type& next = cave_at(here + step);
        if (next.when < best_when || next.cost > best_cost) continue;
        best_when = next.when;
        best_cost = next.cost;
        goal = player_grid() + step * 16;
    }
    return goal;
}

// The neighbour that leads to `refuge` while keeping farthest from the player's sound.
std::optional<Grid> get_fear_moves_aux(const monster_type& monster, Grid refuge) {
    const Grid here = grid_of(monster);
    if (!flow_by_sound || is_stale(here) || !within_earshot(monster)) return std::nullopt;

    std::optional<Grid> goal;
    int best_when = 1;
    int best_score = 0;
    for (const Grid step : steps_worst_first) {
        const cave_type& next = cave_at(here + step);
        const int score = std::max(5000 / (distance(here + step, refuge) + 3) - 500 / (next.cost + 1), 0);
        if (next.when < best_when || score < best_score) continue;
        best_when = next.when;
        best_score = score;
        goal = here + step;
    }
    return goal;
}

// The best open grid of the nearest ring around `centre` that holds a suitable one. `suits` is the
// costly test, and is asked only about a grid of more `merit` than the best so far.
template <typename Merit, typename Suits>
std::optional<Grid> best_in_nearest_ring(Grid centre, const Merit& merit, const Suits& suits) {
    for (int radius = 1; radius <= REFUGE_SEARCH_RANGE; ++radius) {
        std::optional<Grid> best;
        for (const Grid grid : interior_grids_around(centre.y, centre.x, radius)) {
            if (distance(centre, grid) != radius || !is_floor_like_grid(grid.y, grid.x)) continue;
            if ((!best || merit(grid) > merit(*best)) && suits(grid, radius)) best = grid;
        }
        if (best) return best;
    }
    return std::nullopt;
}

int distance_to_player(Grid grid) {
    return distance(grid, player_grid());
}

// A grid out of the player's line of fire, and not a long way round.
std::optional<Grid> find_safety(Grid here) {
    return best_in_nearest_ring(here, distance_to_player, [&](Grid grid, int radius) {
        if (flow_by_sound && (is_stale(grid) || cave_at(grid).cost > cave_at(here).cost + 2 * radius)) {
            return false;
        }
        return grid != player_grid() && !projectable(grid.y, grid.x, py, px);
    });
}

// A grid out of the player's sight, as near to him as is prudent.
std::optional<Grid> find_hiding(Grid here) {
    const int nearest = distance_to_player(here) * 3 / 4 + 2;
    const auto closeness = [](Grid grid) { return -distance_to_player(grid); };
    return best_in_nearest_ring(here, closeness, [&](Grid grid, int) {
        return distance_to_player(grid) >= nearest && !player_can_see_bold(grid.y, grid.x) &&
               clean_shot(here, grid);
    });
}

// A pack of animals waits for a healthy player to come out into the open.
bool wants_ambush(const monster_race& race) {
    if (!(race.flags3 & MON_F3_ANIMAL) || stupid_groups || ignores_walls(race)) return false;

    const auto in_room = [](Grid grid) { return (cave_at(grid).info & GRID_ROOM) != 0; };
    return !std::ranges::all_of(adjacent_grids(py, px), in_room) && p_ptr->chp > p_ptr->mhp / 2;
}

// A free side of the prey, or the prey itself for a hunter that holds one. Each slot starts looking at
// another side, so that a pack spreads around.
Grid flank(const monster_type& hunter, Grid prey) {
    const std::array<Grid, 8> sides = adjacent_grids(prey.y, prey.x);
    Grid side;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        side = sides[(monster_index(hunter) + i) % sides.size()];
        if (side == grid_of(hunter)) return prey;
        if (is_empty_grid(side.y, side.x)) break;
    }
    return side;
}

Grid choose_goal(const monster_type& monster) {
    const monster_race& race = race_of(monster);
    const Grid here = grid_of(monster);
    const bool cunning = !stupid_monsters && !is_pet(monster);

    if (cunning && (race.flags1 & MON_F1_FRIENDS)) {
        const std::optional<Grid> lair = wants_ambush(race) ? find_hiding(here) : std::nullopt;
        return lair ? *lair : flank(monster, player_grid());
    }

    const Grid quarry = get_moves_aux(monster).value_or(player_grid());
    if (!mon_will_run(monster)) return quarry;

    const std::optional<Grid> refuge = cunning ? find_safety(here) : std::nullopt;
    if (refuge) return get_fear_moves_aux(monster, *refuge).value_or(*refuge);
    return here - (quarry - here);
}

// The direction nearest to `way`, then those ever farther to its sides.
Directions directions_along(Grid way) {
    const bool south = way.y > 0;
    const bool east = way.x > 0;
    const bool west = way.x < 0;
    const int rows = std::abs(way.y);
    const int columns = std::abs(way.x);

    if (rows > 2 * columns) {
        if (south) return east ? Directions{2, 3, 1, 6, 4} : Directions{2, 1, 3, 4, 6};
        return east ? Directions{8, 9, 7, 6, 4} : Directions{8, 7, 9, 4, 6};
    }
    if (columns > 2 * rows) {
        if (west) return south ? Directions{4, 1, 7, 2, 8} : Directions{4, 7, 1, 8, 2};
        return south ? Directions{6, 3, 9, 2, 8} : Directions{6, 9, 3, 8, 2};
    }

    const bool steep = rows > columns;
    if (south && west) return steep ? Directions{1, 2, 4, 3, 7} : Directions{1, 4, 2, 7, 3};
    if (south) return steep ? Directions{3, 2, 6, 1, 9} : Directions{3, 6, 2, 9, 1};
    if (west) return steep ? Directions{7, 8, 4, 9, 1} : Directions{7, 4, 8, 1, 9};
    return steep ? Directions{9, 8, 6, 7, 3} : Directions{9, 6, 8, 3, 7};
}

// A hunting pet's three tries, laid out as on the map around it.
constexpr int hunting_directions[3][3][3] = {
    {{7, 4, 8}, {8, 7, 9}, {9, 6, 8}},
    {{4, 7, 1}, {5, 5, 5}, {6, 9, 3}},
    {{1, 4, 2}, {2, 1, 3}, {3, 6, 2}},
};

}  // namespace

std::optional<Directions> get_moves(const monster_type& monster) {
    const Grid way = choose_goal(monster) - grid_of(monster);
    if (!stupid_monsters && way == Grid{}) return std::nullopt;
    return directions_along(way);
}

std::optional<Directions> get_enemy_dir(const monster_type& pet) {
    const monster_type* enemy = first_enemy(pet, ignores_walls(race_of(pet)));
    if (!enemy) return std::nullopt;

    const Grid way = flank(pet, grid_of(*enemy)) - grid_of(pet);
    Directions directions = RANDOM_DIRECTIONS;
    std::ranges::copy(hunting_directions[sign(way.y) + 1][sign(way.x) + 1], directions.begin());
    return directions;
}

bool mon_will_run(const monster_type& monster) {
    if (monster.cdis > FLEE_RANGE || is_pet(monster)) return false;
    if (monster.monfear) return true;
    if (monster.cdis <= 5) return false;

    // The slot number makes half of the monsters bolder than their fellows.
    const int courage = race_of(monster).level + (monster_index(monster) & 8) + 25;
    if (courage > p_ptr->lev + 4) return false;
    if (courage + 4 <= p_ptr->lev) return true;

    const u32b player_might = p_ptr->lev * p_ptr->mhp + 4 * p_ptr->chp;
    const u32b own_might = courage * monster.maxhp + 4 * monster.hp;
    return player_might * monster.maxhp > own_might * p_ptr->mhp;
}

}  // namespace tolvern
