/*
 * Digs corridors by walking at random from one room centre to another and carving the way only
 * afterwards. connect_rooms shuffles the centres and has build_tunnel link each to the one before
 * it; find_course plans the walk, reading the map and hardening room walls as it goes. A tunnel is
 * dug before the next is planned, which is how later ones meet earlier ones. Those meetings gather
 * in one junction list for the whole level, and doors are tried beside them once the last tunnel
 * is dug.
 */
#include "play/generate/tunnels.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "play/generate/placing.hpp"

namespace tolvern {
namespace {

constexpr int TUNNEL_STEPS_MAX = 2001;

// Whatever comes after so many is not recorded.
constexpr std::size_t JUNCTIONS_MAX = 200;
constexpr std::size_t PIERCINGS_MAX = 500;
constexpr std::size_t DUG_GRIDS_MAX = 900;

// Chances in percent.
constexpr int CHANCE_TO_TURN = 30;
constexpr int CHANCE_TO_STRAY = 10;
constexpr int CHANCE_TO_CROSS_CORRIDOR = 15;
constexpr int CHANCE_OF_ROOM_DOOR = 25;
constexpr int CHANCE_OF_JUNCTION_DOOR = 90;

// A tunnel that meets a corridor within this many rows and columns of its start always goes on.
constexpr int SHORTEST_TUNNEL = 10;

void record(std::vector<Grid>& list, std::size_t limit, Grid grid) {
    if (list.size() < limit) list.push_back(grid);
}

// A straight step toward the goal.
Grid correct_dir(Grid from, Grid to) {
    Grid step = step_toward(from, to) - from;
    // A coin toss drops one half of a diagonal, so a step of (1, 1) becomes (0, 1) or (1, 0).
    if (step.y != 0 && step.x != 0) (percent_chance(50) ? step.y : step.x) = 0;
    return step;
}

Grid rand_dir() {
    static constexpr auto steps = orthogonal_grids(0, 0);
    return random_element(steps);
}

Grid turn(Grid from, Grid to) {
    const Grid step = correct_dir(from, to);
    return percent_chance(CHANCE_TO_STRAY) ? rand_dir() : step;
}

bool stops_tunnels(int feat) {
    return feat == TERRAIN_PERMANENT_SOLID || feat == TERRAIN_PERMANENT_OUTER ||
           feat == TERRAIN_GRANITE_SOLID;
}

// A tunnel goes through a room's wall, never along it.
bool can_pierce(Grid wall, Grid step) {
    // The grid behind the wall, in the same direction, decides. Walking along a wall finds more
    // outer wall there and is refused.
    const int beyond = cave_at(wall + step).feat;
    return !stops_tunnels(beyond) && beyond != TERRAIN_GRANITE_OUTER;
}

// Keeps other tunnels from piercing the wall right next to an opening.
void harden_walls_around(Grid opening) {
    for (const Grid grid : rectangle_around(opening, 1, 1)) {
        if (cave_at(grid).feat == TERRAIN_GRANITE_OUTER) place_feature(grid, TERRAIN_GRANITE_SOLID);
    }
}

// The way a tunnel takes. It is dug only afterwards, so that it does not mistake itself for a corridor.
struct Course {
    std::vector<Grid> rock;
    std::vector<Grid> piercings;
};

Course find_course(Grid start, Grid goal, std::vector<Grid>& junctions) {
    Course course;
    Grid at = start;
    Grid step = correct_dir(at, goal);
    bool in_corridor = false;

    // Refused steps count too: a blocked tunnel stays where it is and keeps its direction until a
    // turn is rolled, so this limit is what ends a walk that cannot get through.
    for (int steps = 0; at != goal && steps < TUNNEL_STEPS_MAX; ++steps) {
        if (percent_chance(CHANCE_TO_TURN)) step = turn(at, goal);
        while (!interior_grids().contains(at + step)) step = turn(at, goal);

        const cave_type& next = cave_at(at + step);
        if (stops_tunnels(next.feat)) continue;
        if (next.feat == TERRAIN_GRANITE_OUTER && !can_pierce(at + step, step)) continue;

        at = at + step;
        if (next.feat == TERRAIN_GRANITE_OUTER) {
            record(course.piercings, PIERCINGS_MAX, at);
            harden_walls_around(at);
        } else if (next.info & GRID_ROOM) {
            continue;
        } else if (next.feat >= TERRAIN_GRANITE) {
            record(course.rock, DUG_GRIDS_MAX, at);
            in_corridor = false;
        } else {
            // Only rock clears in_corridor, so a run of five corridor grids adds one junction, its
            // first grid.
            if (!std::exchange(in_corridor, true)) record(junctions, JUNCTIONS_MAX, at);
            const bool near_start = rectangle_around(start, SHORTEST_TUNNEL, SHORTEST_TUNNEL).contains(at);
            // Rolled anew on each corridor grid: away from the start, passing two in a row
            // succeeds in 0.15 * 0.15, about 2 percent of cases.
            if (!percent_chance(CHANCE_TO_CROSS_CORRIDOR) && !near_start) break;
        }
    }
    return course;
}

void build_tunnel(Grid start, Grid goal, std::vector<Grid>& junctions) {
    const Course course = find_course(start, goal, junctions);
    for (const Grid grid : course.rock) place_feature(grid, TERRAIN_FLOOR);
    for (const Grid grid : course.piercings) {
        place_feature(grid, TERRAIN_FLOOR);
        if (percent_chance(CHANCE_OF_ROOM_DOOR)) place_random_door(grid);
    }
}

bool is_rock(Grid grid) {
    return cave_at(grid).feat >= TERRAIN_MAGMA_VEIN;
}

int next_to_corr(Grid grid) {
    const auto is_corridor = [](Grid beside) {
        return cave_at(beside).feat == TERRAIN_FLOOR && !(cave_at(beside).info & GRID_ROOM);
    };
    return static_cast<int>(std::ranges::count_if(orthogonal_grids(grid.y, grid.x), is_corridor));
}

bool possible_doorway(Grid grid) {
    const auto between_rock = [grid](Grid step) { return is_rock(grid - step) && is_rock(grid + step); };
    // A straight east-west corridor has rock above and below and passes. A bend open to the west
    // and south also has two corridor grids beside it, but no opposite pair of rock, and fails.
    return next_to_corr(grid) >= 2 && (between_rock({1, 0}) || between_rock({0, 1}));
}

void try_door(Grid grid) {
    // The bounds test must come first, as the other two read the map at this grid.
    if (!in_bounds(grid.y, grid.x) || is_rock(grid) || (cave_at(grid).info & GRID_ROOM)) return;
    if (percent_chance(CHANCE_OF_JUNCTION_DOOR) && possible_doorway(grid)) place_random_door(grid);
}

}  // namespace

void connect_rooms(std::vector<Grid> centres) {
    if (centres.empty()) return;

    const int count = static_cast<int>(centres.size());
    for (int swaps = 0; swaps < count; ++swaps) {
        const int first = Rand_div(count);
        const int second = Rand_div(count);
        std::swap(centres[first], centres[second]);
    }

    std::vector<Grid> junctions;
    Grid previous = centres.back();
    // Starting from the last centre closes the ring. A single centre is its own goal, so its walk
    // ends before the first step.
    for (const Grid centre : centres) build_tunnel(centre, std::exchange(previous, centre), junctions);

    for (const Grid junction : junctions) {
        for (const Grid step : {Grid{0, -1}, Grid{0, 1}, Grid{-1, 0}, Grid{1, 0}}) try_door(junction + step);
    }
}

}  // namespace tolvern
