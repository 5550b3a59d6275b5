/*
 * Lets the player choose a target or a point with the keyboard. target_set drops the old target
 * and runs a TargetCursor, which switches between touring a sorted list of interesting grids and
 * roaming freely until a choice or a quit sets done_. The result is left in the globals
 * target_who, target_row and target_col, which target_okay checks again before use. tgt_pt is a
 * simpler loop that returns a grid and leaves the target alone.
 */
#include "rules/display/targeting.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "base/scoped.hpp"
#include "base/sort.hpp"
#include "base/types.hpp"
#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/target.hpp"
#include "model/terrain.hpp"
#include "model/viewport.hpp"
#include "rules/display/grid_description.hpp"
#include "rules/display/map.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/queries.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

// Twice the longer side plus the shorter: `distance` without its rounding.
int double_distance(Grid offset) {
    const int rows = std::abs(offset.y);
    const int columns = std::abs(offset.x);
    // An offset of 3 rows and 4 columns gives 3 + 4 + 4 = 11, and one of 2 and 4 gives 10. Halved
    // and rounded down both would be 5, and the nearer one could not be told.
    return rows + columns + std::max(rows, columns);
}

bool is_landmark(int feat) {
    return feat == TERRAIN_GLYPH || feat == TERRAIN_EXPLOSIVE_RUNE || is_open_door(feat) || is_stairs(feat) ||
           is_store_entrance(feat) || is_visible_trap(feat) || is_closed_door(feat) ||
           feat == TERRAIN_RUBBLE || feat == TERRAIN_MAGMA_TREASURE || feat == TERRAIN_QUARTZ_TREASURE;
}

// Whether the grid is of interest.
bool target_set_accept(int y, int x) {
    // Comes before the test for hallucination, which hides everything else, so the player's own
    // grid is still accepted.
    if (is_player_grid(y, x)) return true;
    if (p_ptr->image) return false;
    const cave_type& grid = cave[y][x];
    if (m_list[grid.m_idx].ml || has_seen_object(y, x)) return true;
    return (grid.info & GRID_REMEMBERED) && is_landmark(grid.feat);
}

// The grids of interest on the panel, nearest first.
std::vector<Grid> target_set_prepare(TargetMode mode) {
    std::vector<Grid> grids;
    for (const auto [y, x] : panel_grids().clipped_to(level_grids())) {
        // Without expand_look only grids in the player's view are listed.
        if (!expand_look && !in_view(y, x)) continue;
        if (!target_set_accept(y, x)) continue;
        // This can leave the list empty; the cursor then roams from the start.
        if (mode == TARGET_KILL && !target_able(cave[y][x].m_idx)) continue;
        grids.push_back({y, x});
    }
    kes_sort(grids, [](Grid a, Grid b) {
        return double_distance(a - player_grid()) <= double_distance(b - player_grid());
    });
    return grids;
}

// Whether `offset` lies in the quarter of the map that `step` points to.
bool lies_toward(Grid offset, Grid step) {
    // A product above 0 means that both point the same way. An offset of 0 on an axis of the step
    // fails, so the grid the cursor is on is never picked.
    if (step.x != 0 && offset.x * step.x <= 0) return false;
    if (step.y != 0 && offset.y * step.y <= 0) return false;
    // A straight step takes a quarter bounded by the diagonals, edges included. For a step to the
    // right, 5 columns and 3 rows away passes, but 2 columns and 3 rows does not.
    if (step.y != 0 && step.x == 0) return std::abs(offset.x) <= std::abs(offset.y);
    if (step.x != 0 && step.y == 0) return std::abs(offset.y) <= std::abs(offset.x);
    return true;
}

// The index of the grid nearest to `from` in the direction of `step`.
std::optional<int> target_pick(const std::vector<Grid>& grids, Grid from, Grid step) {
    std::optional<int> best;
    for (int i = 0; i < std::ssize(grids); ++i) {
        if (!lies_toward(grids[i] - from, step)) continue;
        // On equal distances the earlier grid stays, which is the one sorted nearer to the player.
        if (!best || double_distance(grids[i] - from) < double_distance(grids[*best] - from)) best = i;
    }
    return best;
}

// Moves a cursor by one grid, and back by one along each axis on which that leaves `limits`.
Grid step_within(Grid from, int dir, const Rectangle& limits) {
    // Each axis is corrected by itself, so a diagonal step against an edge slides along it. With a
    // right limit of 65, a step to 66 returns to 65 while the row still changes. A cursor that
    // starts one grid outside is drawn in.
    const auto nudged = [](int at, int low, int high) { return at > high ? at - 1 : at < low ? at + 1 : at; };
    const Grid to = from + direction_step(dir);
    return {nudged(to.y, limits.top, limits.bottom), nudged(to.x, limits.left, limits.right)};
}

enum class Action { quit, choose, next, previous, to_player, roam, tour, move };

// Both modes share this mapping. A key not listed counts as a move, and the caller then finds out
// whether it is a direction at all.
Action action_of(int key) {
    switch (key) {
        case ESCAPE:
        case 'q': return Action::quit;
        case '.':
        case '0':
        case '5':
        case 't': return Action::choose;
        case ' ':
        case '*':
        case '+': return Action::next;
        case '-': return Action::previous;
        case 'p': return Action::to_player;
        case 'o': return Action::roam;
        case 'm': return Action::tour;
        default: return Action::move;
    }
}

// The cursor either tours the grids of interest or roams freely over the panel.
class TargetCursor {
public:
    // The list is built once and stays the same while the cursor runs.
    explicit TargetCursor(TargetMode mode) : mode_{mode}, stops_{target_set_prepare(mode)} {}

    void run() {
        while (!done_) {
            // tour() indexes stops_ without a check, so an empty list must go to roam() even while
            // touring_ is set.
            if (touring_ && !stops_.empty()) {
                tour();
            } else {
                roam();
            }
        }
    }

private:
    void tour() {
        // Keeps at_ on the current stop, so that roaming starts there. Going back to the tour
        // returns to the same stop, wherever the cursor has roamed.
        at_ = stops_[stop_];
        const int m_idx = cave_at(at_).m_idx;
        const int key =
            target_set_aux(at_.y, at_.x, mode_, target_able(m_idx) ? "q,t,p,o,+,-,<dir>" : "q,p,o,+,-,<dir>");
        switch (action_of(key)) {
            case Action::quit: done_ = true; break;
            case Action::choose: choose_monster(m_idx); break;
            case Action::next: advance(1); break;
            case Action::previous: advance(-1); break;
            // Falls through, because the player's grid need not be a stop: the cursor jumps there
            // and starts to roam.
            case Action::to_player: at_ = player_grid(); [[fallthrough]];
            case Action::roam: touring_ = false; break;
            case Action::tour: break;
            case Action::move:
                if (const int dir = direction_or_bell(key)) {
                    // With no stop in that direction, the cursor stays where it is.
                    stop_ = target_pick(stops_, at_, direction_step(dir)).value_or(stop_);
                }
                break;
        }
    }

    void roam() {
        const int key = target_set_aux(at_.y, at_.x, TARGET_LOOK, "q,t,p,m,+,-,<dir>");
        switch (action_of(key)) {
            case Action::quit: done_ = true; break;
            // A bare location needs no visible monster and no clear line of fire.
            case Action::choose: choose(TARGET_LOCATION); break;
            case Action::to_player: at_ = player_grid(); break;
            case Action::tour: touring_ = true; break;
            case Action::next:
            case Action::previous:
            case Action::roam: break;
            case Action::move:
                // Here a key that is no direction is quietly ignored.
                if (const int dir = get_keymap_dir(key)) {
                    at_ = step_within(at_, dir, panel_grids().clipped_to(interior_grids()));
                }
                break;
        }
    }

    static int direction_or_bell(int key) {
        const int dir = get_keymap_dir(key);
        if (dir == 0) bell();
        return dir;
    }

    // Leaving either end wraps around, and unless expand_list is on it also ends the session with
    // nothing chosen. Adding the count keeps the remainder from going negative: with 5 stops, -1
    // becomes 4 and 5 becomes 0.
    void advance(int step) {
        const int count = static_cast<int>(stops_.size());
        stop_ += step;
        if (stop_ >= 0 && stop_ < count) return;
        stop_ = (stop_ + count) % count;
        done_ = !expand_list;
    }

    // A monster that cannot be targeted only rings the bell, and the tour goes on. A good one is
    // also put on the health bar.
    void choose_monster(int m_idx) {
        if (!target_able(m_idx)) {
            bell();
            return;
        }
        health_track(m_idx);
        choose(m_idx);
    }

    // `who` is a monster's slot or TARGET_LOCATION. For a location the coordinates stored here are
    // final, as target_okay refreshes them only for monsters.
    void choose(int who) {
        target_who = static_cast<s16b>(who);
        target_row = static_cast<s16b>(at_.y);
        target_col = static_cast<s16b>(at_.x);
        done_ = true;
    }

    TargetMode mode_;
    std::vector<Grid> stops_;
    int stop_ = 0;
    Grid at_ = player_grid();
    bool touring_ = true;
    bool done_ = false;
};

std::optional<Grid> steer_to_point() {
    // The panel's first row and column are out of reach.
    const Rectangle reach =
        Rectangle{panel_row_min + 1, panel_col_min + 1, panel_row_max, panel_col_max}.clipped_to(
            interior_grids());
    Grid at = player_grid();
    while (true) {
        // The cursor has to be placed again before each key is awaited, or the player would not
        // see where it went.
        move_cursor_relative(at.y, at.x);
        const int key = inkey();
        if (key == ESCAPE) return std::nullopt;
        if (key == ' ') return at;
        if (const int dir = get_keymap_dir(key)) at = step_within(at, dir, reach);
    }
}

}  // namespace

bool target_able(int m_idx) {
    const monster_type& monster = m_list[m_idx];
    // An empty slot has r_idx 0 and is turned down. Hallucination rules out every monster.
    return monster.r_idx != 0 && monster.ml && !p_ptr->image && projectable(py, px, monster.fy, monster.fx);
}

bool target_okay() {
    if (target_who == TARGET_LOCATION) return true;
    if (target_who == TARGET_NONE || !target_able(target_who)) return false;
    // The monster may have moved since it was chosen, so its present position is copied.
    target_row = m_list[target_who].fy;
    target_col = m_list[target_who].fx;
    return true;
}

bool target_set(TargetMode mode) {
    // Cleared first, so that quitting leaves no target and the function returns false.
    target_who = TARGET_NONE;
    TargetCursor{mode}.run();
    prt("", 0, 0);
    return target_who != TARGET_NONE;
}

std::optional<Grid> tgt_pt() {
    // Declared first and therefore destroyed last: the screen is refreshed after the two cursor
    // settings below have gone out of scope.
    const OnExit refresh{[] { Term_fresh(); }};
    const Scoped usable{Term->scr.cu, false};
    const Scoped visible{Term->scr.cv, true};
    msg_print("Select a point and press space.");
    return steer_to_point();
}

}  // namespace tolvern
