/*
 * Moves the player, monsters and piles of objects about the level, takes the player to another
 * level, and starts or stops a recall. Landing places are found by rolling random grids until one
 * suits, and the search may give up; the callers then leave everything where it is, without a
 * message. The basic moves of the player first ask is_anchored, and controlled_jump relies on them
 * for that. A random teleport of the player can also set off teleports of the monsters next to the
 * grid he left.
 */
#include "rules/effect/teleport.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/random.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/object_list.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/projection.hpp"
#include "rules/display/map.hpp"
#include "rules/display/targeting.hpp"
#include "rules/dungeon/level_change.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/dungeon/relocate.hpp"
#include "rules/effect/random_ring.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/description.hpp"
#include "rules/player/requests.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"

namespace tolvern {
namespace {

constexpr int MAX_TELEPORT_DISTANCE = 200;
constexpr int TRIES_PER_PASS = 500;
// Together with TRIES_PER_PASS this bounds both searches at 499 * 500 = 249500 rolls, so a level
// with no suitable grid cannot hang the game.
constexpr int MAX_PASSES = 499;

// A grid inside the border that `suits`, from `dis` / 2 to `dis` away from the centre. The ring widens
// after every pass that finds none.
std::optional<Grid> find_landing(Grid centre, int dis, bool (*suits)(int y, int x)) {
    // A distance of 0 or less becomes 1, so the ring is never empty or turned inside out.
    int farthest = std::clamp(dis, 1, MAX_TELEPORT_DISTANCE);
    int nearest = farthest / 2;
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        for (int tries = 0; tries < TRIES_PER_PASS; ++tries) {
            // The ring may reach past the edge of the level, so the bounds are tested before
            // `suits`, which may look the grid up in the cave.
            const Grid grid = random_grid_in_ring(centre, nearest, farthest);
            if (in_bounds(grid.y, grid.x) && suits(grid.y, grid.x)) return grid;
        }
        // Starting from 10, the outer edge goes 20, 40, 80, 160 and then stays at 200, while the
        // inner edge falls from 5 to 2, 1 and 0.
        farthest = std::min(2 * farthest, MAX_TELEPORT_DISTANCE);
        nearest /= 2;
    }
    return std::nullopt;
}

// Bare floor in a square around the centre that widens only after enough failures for its size.
std::optional<Grid> find_landing_near(Grid centre) {
    const Rectangle interior = interior_grids();
    // Brings a centre on or beyond the border inside, so that the first, smallest squares hold
    // grids that can be used.
    centre = {std::clamp(centre.y, interior.top, interior.bottom),
              std::clamp(centre.x, interior.left, interior.right)};

    int reach = 0;
    int failures = 0;
    for (int tries = 0; tries < MAX_PASSES * TRIES_PER_PASS; ++tries) {
        const int y = rand_between(centre.y - reach, centre.y + reach);
        const int x = rand_between(centre.x - reach, centre.x + reach);
        // Uses up a try but does not count as a failure, so only grids inside the level make the
        // square grow.
        if (!in_bounds(y, x)) continue;
        if (is_bare_floor(y, x)) return Grid{y, x};
        // The allowance grows with the square: the centre alone is given up at the 2nd failure, a
        // reach of 1 at the 10th (4 * 2 + 1 = 9 are allowed), and a reach of 2 at the 26th.
        if (++failures > 4 * (reach + reach * reach) + 1) {
            failures = 0;
            ++reach;
        }
    }
    return std::nullopt;
}

bool is_in_vault(int y, int x) {
    return cave[y][x].info & GRID_VAULT;
}

// Prints the refusal itself, so a caller only has to return, and should ask just once.
bool is_anchored() {
    if (p_ptr->anti_tele) msg_print("A mysterious force prevents you from teleporting!");
    return p_ptr->anti_tele;
}

// Monsters that can teleport chase the player from the grid that was left.
void draw_followers(Grid left) {
    for (int x = left.x - 1; x <= left.x + 1; ++x) {
        for (int y = left.y - 1; y <= left.y + 1; ++y) {
            const int m_idx = cave[y][x].m_idx;
            if (m_idx == 0 || m_list[m_idx].csleep) continue;
            const monster_race& race = race_of(m_list[m_idx]);
            if ((race.flags6 & MON_F6_TPORT) && !(race.flags3 & MON_F3_RES_TELE)) teleport_to_player(m_idx);
        }
    }
}

void teleport_monster_around(const monster_type& monster, Grid centre, int dis) {
    const std::optional<Grid> landing = find_landing(centre, dis, monster_can_appear);
    if (!landing) return;
    sound(SOUND_TPOTHER);
    monster_swap(monster.fy, monster.fx, landing->y, landing->x);
}

// The surface can only be left downward, so it is tested first. Quest levels and the deepest level
// can only be left upward; elsewhere the odds are even.
bool is_thrown_upward() {
    if (dun_level == 0) return false;
    return is_quest(dun_level, false) || is_deepest_level() || percent_chance(50);
}

bool jump_holds(int y, int x) {
    const int level = p_ptr->lev;
    // At level 30 the goal may be 32 grids away, and an otherwise good jump still fails one time
    // in 450.
    return is_empty_grid(y, x) && !is_in_vault(y, x) && distance(y, x, py, px) <= level + 2 &&
           !one_in(level * level / 2);
}

std::optional<Grid> refuse(std::string_view reason) {
    msg_print(reason);
    return std::nullopt;
}

// The tests run in a fixed order and the first that fails gives the message.
std::optional<Grid> pile_at_target(bool require_los) {
    const int y = target_row;
    const int x = target_col;
    if (distance(py, px, y, x) > MAX_RANGE) return refuse("You can't fetch something that far away!");
    if (cave[y][x].o_idx == 0) return refuse("There's nothing there to fetch!");
    if (require_los && !in_view(y, x)) return refuse("You have no direct line of sight to that location.");
    if (is_in_vault(y, x)) return refuse("The object refuses to budge!");
    return Grid{y, x};
}

std::optional<Grid> first_pile_along(Grid step) {
    // Without a direction the loop below would stay on the player's own grid and never get farther
    // away.
    if (step == Grid{}) return std::nullopt;
    for (Grid grid = player_grid() + step; distance(player_grid(), grid) <= MAX_RANGE; grid = grid + step) {
        // Tested before the pile, so an object lying in a wall-like grid is not found.
        if (is_wall_like(cave_at(grid).feat)) break;
        if (cave_at(grid).o_idx) return grid;
    }
    return std::nullopt;
}

}  // namespace

void teleport_player(int dis) {
    if (is_anchored()) return;
    const Grid origin = player_grid();
    const auto suits = [](int y, int x) { return is_bare_floor(y, x) && !is_in_vault(y, x); };
    const std::optional<Grid> landing = find_landing(origin, dis, suits);
    if (!landing) return;

    sound(SOUND_TELEPORT);
    relocate_player(*landing);
    // Has to follow the move: the followers are placed around the player's present grid, while the
    // search for them is made around the old one.
    draw_followers(origin);
    handle_stuff();
}

// Unlike teleport_player, this does not rule out vaults and draws no followers. Callers that care
// about vaults test the goal themselves, as jump_holds does.
void teleport_player_to(int ny, int nx) {
    if (is_anchored()) return;
    const std::optional<Grid> landing = find_landing_near({ny, nx});
    if (!landing) return;

    sound(SOUND_TELEPORT);
    relocate_player(*landing);
    handle_stuff();
}

void teleport_player_level() {
    if (is_anchored()) return;
    const bool up = is_thrown_upward();
    msg_print(up ? "You rise up through the ceiling." : "You sink through the floor.");
    // Comes before dun_level changes, so the save is made while the player still belongs to the
    // old level.
    autosave_before_level_change();
    dun_level += up ? -1 : 1;
    new_level_flag = true;
    sound(SOUND_TPLEVEL);
}

// Returns false only when no goal was chosen, and then nothing has been spent.
bool controlled_jump(std::string_view mishap, int stray) {
    const auto goal = tgt_pt();
    if (!goal) return false;

    // The cost shrinks as the player grows: 40 energy at level 20, 10 at level 50. It is paid
    // whether or not the jump holds; a mishap costs a full turn more.
    p_ptr->energy = static_cast<s16b>(p_ptr->energy + p_ptr->lev - 60);
    if (jump_holds(goal->y, goal->x)) {
        teleport_player_to(goal->y, goal->x);
    } else {
        msg_print(mishap);
        p_ptr->energy -= FULL_TURN;
        teleport_player(stray);
    }
    return true;
}

bool dimension_door() {
    msg_print("You open a dimensional gate. Choose a destination.");
    return controlled_jump("You fail to exit the astral plane correctly!", 10);
}

void teleport_away(int m_idx, int dis) {
    const monster_type& monster = m_list[m_idx];
    if (monster.r_idx != 0) teleport_monster_around(monster, grid_of(monster), dis);
}

void teleport_to_player(int m_idx) {
    const monster_type& monster = m_list[m_idx];
    // The monster's level is its chance in percent, so one of level 30 follows about three times
    // in ten.
    if (monster.r_idx != 0 && percent_chance(race_of(monster).level)) {
        teleport_monster_around(monster, player_grid(), 2);
    }
}

void fetch(int dir, int wgt, bool require_los) {
    // The player's grid must be free of objects, because its pile index is overwritten below.
    if (!is_clean_floor(py, px)) return msg_print("You need an empty space on the floor to fetch something.");

    const std::optional<Grid> source = dir == DIR_TARGET && target_okay()
                                           ? pile_at_target(require_los)
                                           : first_pile_along(direction_step(dir));
    if (!source) return;
    const object_type& top = o_list[cave_at(*source).o_idx];
    if (top.weight > wgt) return msg_print("The object is too heavy.");

    // Moving the index of the first object moves the pile that hangs from it, and leaves the
    // source grid empty.
    cave[py][px].o_idx = std::exchange(cave_at(*source).o_idx, 0);
    // Objects also record their own position, which must agree with the grid that now holds them.
    for (object_type& object : objects_at(py, px)) {
        object.iy = static_cast<byte_hack>(py);
        object.ix = static_cast<byte_hack>(px);
    }
    msg_format("%^s appears at your feet.", object_desc(top, WITH_ARTICLE, DESC_NAME));
    note_spot(py, px);
    p_ptr->redraw |= REDRAW_MAP;
}

bool word_of_recall() {
    if (p_ptr->astral) {
        msg_print("You feel a terrible sense of loss.");
        return false;
    }
    // Asked before the recall is switched on or off, so the depth can be reset even by a use that
    // cancels a recall.
    if (dun_level > 0 && dun_level < p_ptr->max_dlv && get_check("Reset recall depth? "))
        p_ptr->max_dlv = dun_level;

    // A recall that is already under way is called off, so using this twice leaves the player
    // where he is.
    if (p_ptr->word_recall) {
        p_ptr->word_recall = 0;
        msg_print("A tension leaves the air around you...");
    } else {
        p_ptr->word_recall = static_cast<s16b>(rand_between(16, 35));
        msg_print("The air about you becomes charged...");
    }
    return true;
}

}  // namespace tolvern
