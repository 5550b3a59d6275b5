#include "play/command/running.hpp"

#include <array>
#include <vector>

#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/terrain.hpp"
#include "play/command/step.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/queries.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// The eight directions counter-clockwise, twice over, and where each stands in the middle of that.
constexpr std::array<int, 17> cycle = {1, 2, 3, 6, 9, 8, 7, 4, 1, 2, 3, 6, 9, 8, 7, 4, 1};
constexpr std::array<int, 10> chome = {0, 8, 9, 10, 7, 0, 11, 6, 5, 4};

constexpr int LEFT = 1;
constexpr int RIGHT = -1;

int find_current = 0;         // the direction of the next step
int find_prevdir = 0;         // the direction on which the scan is centred
bool find_openarea = false;   // the run did not start between two walls
bool find_breakleft = false;  // a wall has been seen on the left
bool find_breakright = false;

// `dir` turned by eighths of a circle, to the left when positive.
int turned(int dir, int eighths) {
    return cycle[chome[dir] + eighths];
}

bool is_diagonal(int dir) {
    return dir % 2 != 0;
}

// How far to either side a step brings new grids into reach.
int scan_width() {
    return is_diagonal(find_prevdir) ? 2 : 1;
}

Grid ahead(int dir) {
    return player_grid() + direction_step(dir);
}

bool is_remembered(Grid grid) {
    return cave_at(grid).info & GRID_REMEMBERED;
}

// Whether the player knows the grid next to `from` to be blocked.
bool see_wall(int dir, Grid from) {
    const Grid grid = from + direction_step(dir);
    return on_level(grid.y, grid.x) && is_wall_like(cave_at(grid).feat) && is_remembered(grid);
}

// Whether the player knows nothing of the grid next to `from`.
bool see_nothing(int dir, Grid from) {
    const Grid grid = from + direction_step(dir);
    if (!on_level(grid.y, grid.x)) return true;
    if (is_remembered(grid)) return false;
    return is_wall_like(cave_at(grid).feat) || !player_can_see_bold(grid.y, grid.x);
}

// Where a wall begins on one side of a run: beside its first step, or beside its second.
enum class Flank { open, near, deep };

Flank flank_of(int dir, int side) {
    if (see_wall(turned(dir, side), player_grid())) return Flank::near;
    return see_wall(turned(dir, side), ahead(dir)) ? Flank::deep : Flank::open;
}

void run_init(int dir) {
    const Flank left = flank_of(dir, LEFT);
    const Flank right = flank_of(dir, RIGHT);
    find_current = find_prevdir = dir;
    find_breakleft = left != Flank::open;
    find_breakright = right != Flank::open;
    find_openarea = !find_breakleft || !find_breakright;
    if (find_openarea || left == right) return;

    // Uneven walls: the run enters a corridor at an angle, or just before a bend.
    if (is_diagonal(dir)) {
        find_prevdir = turned(dir, left == Flank::deep ? RIGHT : LEFT);
    } else if (see_wall(dir, ahead(dir))) {
        find_prevdir = turned(dir, 2 * (left == Flank::near ? RIGHT : LEFT));
    }
}

bool is_dull(int feat) {
    if (is_open_door(feat)) return find_ignore_doors;
    if (is_stairs(feat)) return find_ignore_stairs;
    return feat == TERRAIN_FLOOR || feat == TERRAIN_HIDDEN_TRAP || feat == TERRAIN_SECRET_DOOR ||
           (feat >= TERRAIN_MAGMA_VEIN && feat <= TERRAIN_QUARTZ_HIDDEN_TREASURE) || is_granite(feat) ||
           is_permanent_wall(feat);
}

bool is_worth_a_look(Grid grid) {
    const cave_type& place = cave_at(grid);
    return m_list[place.m_idx].ml || has_seen_object(grid.y, grid.x) ||
           (is_remembered(grid) && !is_dull(place.feat));
}

int known_walls_beside(int side) {
    int walls = 0;
    for (int i = 1; i <= scan_width(); ++i) {
        if (see_wall(turned(find_prevdir, i * side), player_grid())) ++walls;
    }
    return walls;
}

// In the open the run goes straight on, until the wall that it follows ends or a second one begins.
bool keep_to_the_walls() {
    const int left = known_walls_beside(LEFT);
    const int right = known_walls_beside(RIGHT);
    if (left > 0) find_breakleft = true;
    if (right > 0) find_breakright = true;

    if (find_breakleft) return !find_breakright && left == scan_width();
    return !find_breakright || right == scan_width();
}

// Two ways on that touch each other make a corner. `beyond` points to the side away from the diagonal.
bool take_corner(int straight, int diagonal, int beyond) {
    find_current = straight;
    find_prevdir = diagonal;
    if (find_examine && !find_cut) return true;

    const Grid corner = ahead(straight);
    if (see_wall(straight, corner) && see_wall(beyond, corner)) {
        if (find_cut) find_current = diagonal;
        return true;
    }
    // Otherwise it is a junction or a room, unless it is too dark to tell.
    return find_examine && see_nothing(straight, corner) && see_nothing(diagonal, corner);
}

bool follow_corridor() {
    const int centre = find_prevdir;
    std::vector<int> ways;  // as turns from the centre, right to left
    for (int i = -scan_width(); i <= scan_width(); ++i) {
        if (!see_wall(turned(centre, i), player_grid())) ways.push_back(i);
    }
    if (ways.size() == 1) {
        find_current = find_prevdir = turned(centre, ways[0]);
        return true;
    }
    if (ways.size() != 2 || ways[1] != ways[0] + 1) return false;

    const int right = turned(centre, ways[0]);
    const int left = turned(centre, ways[1]);
    return is_diagonal(left) ? take_corner(right, left, turned(right, RIGHT))
                             : take_corner(left, right, turned(left, LEFT));
}

// Steers the next step. True when the run should stop instead.
bool run_test() {
    for (int i = -scan_width(); i <= scan_width(); ++i) {
        if (is_worth_a_look(ahead(turned(find_prevdir, i)))) return true;
    }
    const bool goes_on = find_openarea ? keep_to_the_walls() : follow_corridor();
    return !goes_on || see_wall(find_current, player_grid());
}

}  // namespace

void run_step(int dir) {
    if (dir != 0) {
        if (see_wall(dir, player_grid())) {
            msg_print("You cannot run in that direction.");
            disturb(false);
            return;
        }
        p_ptr->update |= UPDATE_TORCH;
        run_init(dir);
    } else if (run_test()) {
        disturb(false);
        return;
    }

    if (--running <= 0) return;
    energy_use = FULL_TURN;
    move_player(find_current, always_pickup);
}

}  // namespace tolvern
