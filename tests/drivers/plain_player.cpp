/*
 * Chooses the next keys for a game played by a program, deciding anew from the game's state at
 * each request. next_keys first sorts out what the game is waiting for: birth, a store, a question
 * or a command on the map. On the map, look_around must run first, because the path search, the
 * patience test and the door search rely on the seen_ and visits_ it updates. Then fighting,
 * self-care and travel are tried in turn. An empty Keys means that a step has nothing to offer and
 * the next one may try.
 */
#include "drivers/plain_player.hpp"

#include <algorithm>
#include <deque>
#include <utility>

#include "base/format.hpp"
#include "base/text.hpp"
#include "drivers/sitting.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/object_class.hpp"
#include "model/object_consumables.hpp"
#include "model/object_list.hpp"
#include "model/player.hpp"
#include "model/store.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/object/pack.hpp"

namespace tolvern {
namespace {

using Keys = std::optional<std::string>;

// Male Human Warrior, maximize, preserve, plain dice, the usual quests, no quick or astral start.
constexpr std::string_view BIRTH = "baayyn\rnn\x1B\r\x1B";

constexpr int SEARCHES_AT_A_DEAD_END = 15;
constexpr int PATIENCE = 5;
constexpr int WANTED_MEALS = 4;
constexpr int WANTED_TORCHES = 2;
constexpr int GUTTERING = 100;

bool is_meal(const object_type& object) {
    return object.tval == TVAL_FOOD && object.sval >= SVAL_FOOD_FIRST_PLAIN && object.pval >= FOOD_HUNGRY;
}

// One test serves the pack, the store's stock and the torch in use. A torch with exactly 100 left
// already fails it.
bool is_good_torch(const object_type& object) {
    return object.tval == TVAL_LITE && object.sval == SVAL_LITE_TORCH && object.pval > GUTTERING;
}

int in_pack(bool (*is_wanted)(const object_type&)) {
    int count = 0;
    // Counts pieces and not stacks: one stack of three meals adds 3.
    for (const object_type& object : pack_items()) count += is_wanted(object) ? object.number : 0;
    return count;
}

Keys use_first(char command, bool (*is_wanted)(const object_type&)) {
    for (const object_type& object : pack_items()) {
        // The braces make a string of these two characters; parentheses would take the first as a
        // repeat count.
        if (is_wanted(object)) return std::string{command, index_to_letter(slot_of(object))};
    }
    return std::nullopt;
}

// What the map shows there, which for a secret door is a wall.
int apparent_feature(Grid grid) {
    return f_info[cave_at(grid).feat].mimic;
}

// Doors and rubble count as passable because step_to has commands for them. A secret door still
// looks like a wall here, so no path is planned through it.
bool looks_passable(Grid grid) {
    const int feat = apparent_feature(grid);
    return !is_wall_like(feat) || is_closed_door(feat) || feat == TERRAIN_RUBBLE;
}

// Gives null for a monster that is there but not visible, so hidden monsters do not sway the
// choices.
const monster_type* seen_monster_at(Grid grid) {
    const monster_type& monster = m_list[cave_at(grid).m_idx];
    return monster.ml ? &monster : nullptr;
}

bool is_rooted(const monster_type& monster) {
    return (race_of(monster).flags1 & MON_F1_NEVER_MOVE) != 0;
}

bool is_next_to_rooted(Grid grid) {
    return std::ranges::any_of(adjacent_grids(grid.y, grid.x), [](Grid next) {
        const monster_type* monster = seen_monster_at(next);
        return monster && is_rooted(*monster);
    });
}

std::string step_to(Grid grid) {
    const Grid step = grid - player_grid();
    const int feat = apparent_feature(grid);
    const bool obstacle = !seen_monster_at(grid) && (is_wall_like(feat) || is_visible_trap(feat));
    const bool stuck_door = cave_at(grid).feat >= TERRAIN_JAMMED_DOOR_FIRST && is_closed_door(feat);
    // The digit follows the keypad and `grid` must be adjacent: up and left (-1, -1) gives 5 - 1 +
    // 3 = 7, straight down (0, 1) gives 5 - 3 = 2. A visible monster takes precedence over an
    // obstacle, so the plain step is used against it.
    return format("%c%d", !obstacle ? ';' : stuck_door ? 'B' : '+', 5 + step.x - 3 * step.y);
}

// What cannot move is left alone, unless it has turned the player back again and again.
Keys fight(bool out_of_patience) {
    if (p_ptr->afraid) return std::nullopt;
    for (const Grid grid : adjacent_grids(py, px)) {
        const monster_type* monster = seen_monster_at(grid);
        // In town it strikes only when it has lost hit points; in the dungeon it strikes at once.
        if (monster && (out_of_patience || !is_rooted(*monster)) &&
            (dun_level > 0 || p_ptr->chp < p_ptr->mhp))
            return step_to(grid);
    }
    return std::nullopt;
}

Keys look_after_self() {
    const auto has_free_slot = [](const object_type& object) {
        // NO_SLOT has to be ruled out before the slot is used as an index.
        return wield_slot(object) != NO_SLOT && inventory[wield_slot(object)].k_idx == 0;
    };
    if (Keys keys = use_first('w', has_free_slot)) return keys;
    if (Keys keys = use_first('w', is_good_torch); keys && !is_good_torch(inventory[INVEN_LITE])) return keys;
    if (Keys keys = use_first('E', is_meal); keys && p_ptr->food < FOOD_NORMAL) return keys;

    const bool unwell = p_ptr->chp < p_ptr->mhp * 3 / 4 || p_ptr->afraid || p_ptr->blind || p_ptr->confused;
    // Resting is skipped when food is low, and beside a rooted monster, which could go on
    // attacking. With 50 hit points at most, 50 * 3 / 4 is 37, so 36 counts as unwell.
    if (unwell && p_ptr->food >= FOOD_HUNGRY && !is_next_to_rooted(player_grid())) return "R20\r";
    return std::nullopt;
}

}  // namespace

std::string PlainPlayer::next_keys() {
    if (turn == 0) return std::string{BIRTH};
    if (at_store_prompt()) return shop();
    if (!at_command_prompt()) {
        const std::string question = terminal_.row(0);
        // Return accepts the quantity or offer the game proposes; Escape leaves whatever else is
        // on the screen.
        return contains(question, "Quantity") || contains(question, "offer") ? "\r" : "\x1B";
    }

    look_around();
    const bool in_danger = p_ptr->chp < p_ptr->mhp / 3;
    if (in_danger && dun_level > 0 && cave[py][px].feat == TERRAIN_UP_STAIRS) return "<";
    Keys keys;
    // Steps away from a rooted monster at below half health, three steps at most. Once clear of
    // it, look_after_self may rest; if there is nowhere to go, the fight goes on.
    if (p_ptr->chp < p_ptr->mhp / 2 && is_next_to_rooted(player_grid())) {
        keys = walk_to([](Grid grid) { return !is_next_to_rooted(grid) && !seen_monster_at(grid); }, 3);
    }
    if (!keys) keys = fight(is_out_of_patience());
    if (!keys) keys = look_after_self();
    if (!keys) keys = dun_level == 0 ? in_town() : in_dungeon();
    // With no idea what to do, any step may show something new.
    return keys.value_or(format(";%d", ddd[(turn / 10 + visits_[py][px]) % 8]));
}

void PlainPlayer::look_around() {
    // old_turn serves as the mark of a level: when it differs from the stored value, the maps of
    // the old level are dropped and shopping is allowed again.
    if (std::exchange(level_made_, old_turn) != old_turn) {
        seen_ = {};
        visits_ = {};
        has_shopped_ = false;
    }
    for (const auto [y, x] : level_grids()) {
        // Everybody knows the way about the town.
        seen_[y][x] |= dun_level == 0 || (cave[y][x].info & GRID_REMEMBERED) ||
                       (in_view(y, x) && player_can_see_bold(y, x));
    }
    seen_[py][px] = true;
    // Counts decisions taken on a grid, not arrivals, so resting or searching on one spot raises
    // it too. Patience and the door search both depend on this.
    visits_[py][px]++;
}

// A monster that slips in and out of sight can make it step to and fro.
bool PlainPlayer::is_out_of_patience() const {
    return dun_level > 0 && visits_[py][px] > PATIENCE;
}

// Grids already stood on are left out, or a neighbour that can't be seen would draw the player
// back again and again.
bool PlainPlayer::is_frontier(Grid grid) const {
    return visits_[grid.y][grid.x] == 0 &&
           std::ranges::any_of(adjacent_grids(grid.y, grid.x),
                               [&](Grid next) { return !seen_[next.y][next.x]; });
}

bool PlainPlayer::is_dead_end(Grid grid) const {
    return std::ranges::count_if(orthogonal_grids(grid.y, grid.x), looks_passable) <= 1;
}

// The first step of a shortest known way; nothing when there is none. It goes round what cannot move.
Keys PlainPlayer::walk_to(const std::function<bool(Grid)>& is_goal, int max_steps) const {
    struct Way {
        Grid end;
        Grid first_step;
        int steps;
    };
    // The first pass avoids rooted monsters, and in town all visible ones; the second accepts a
    // way through them. When patience has run out, the first pass does so already.
    for (const bool fight_through : {is_out_of_patience(), true}) {
        LevelMap<bool> reached{};
        reached[py][px] = true;
        // Ways are taken in order of length, so the first goal met is a nearest one. Each carries
        // its first step, so no path has to be traced back.
        for (std::deque<Way> ways{{player_grid(), {}, 0}}; !ways.empty(); ways.pop_front()) {
            const Way way = ways.front();
            // The starting grid is never a goal; callers test it themselves where it matters.
            if (way.steps > 0 && is_goal(way.end)) return step_to(way.first_step);
            // A store entrance can end a way but not lie in the middle of one, as stepping on it
            // would lead into the store. A way of max_steps is still tested as a goal above, just
            // not extended.
            if (way.steps == max_steps || (way.steps > 0 && is_store_entrance(cave_at(way.end).feat)))
                continue;
            for (const Grid next : adjacent_grids(way.end.y, way.end.x)) {
                // The exchange comes last, so a grid is marked as reached only once it is known to
                // be seen and passable.
                if (!seen_[next.y][next.x] || !looks_passable(next) ||
                    std::exchange(reached[next.y][next.x], true))
                    continue;
                const monster_type* monster = seen_monster_at(next);
                if (monster && !fight_through && (dun_level == 0 || is_rooted(*monster))) continue;
                ways.push_back({next, way.steps == 0 ? next : way.first_step, way.steps + 1});
            }
        }
    }
    return std::nullopt;
}

Keys PlainPlayer::take_stairs(int feat) const {
    if (cave[py][px].feat == feat) return feat == TERRAIN_UP_STAIRS ? "<" : ">";
    return walk_to([&](Grid grid) { return cave_at(grid).feat == feat; });
}

std::string PlainPlayer::shop() {
    constexpr int PAGE_SIZE = 12;
    const auto stock = stock_of(store[STORE_GENERAL]);
    // Meals come before torches; null means that nothing more is needed.
    const auto is_wanted = in_pack(is_meal) < WANTED_MEALS           ? is_meal
                           : in_pack(is_good_torch) < WANTED_TORCHES ? is_good_torch
                                                                     : nullptr;
    const auto found = is_wanted ? std::ranges::find_if(stock, is_wanted) : stock.end();
    if (is_wanted == is_meal && found == stock.end()) empty_shelves_++;
    // Leaving sets has_shopped_ even if nothing was bought, or in_town would walk straight back to
    // the store.
    if (found == stock.end() || p_ptr->au < 20) {
        has_shopped_ = true;
        store_page_ = 0;
        return "\x1B";
    }
    const int slot = static_cast<int>(found - stock.begin());
    // Turning the page and buying take separate calls. Slot 14 is on page 14 / 12 = 1 at position
    // 2: from page 0 this call sends a space, and the next one buys.
    if (std::exchange(store_page_, slot / PAGE_SIZE) != slot / PAGE_SIZE) return " ";
    return {'p', index_to_letter(slot % PAGE_SIZE)};
}

Keys PlainPlayer::in_town() {
    if (!has_shopped_ && (in_pack(is_meal) < WANTED_MEALS || in_pack(is_good_torch) < WANTED_TORCHES)) {
        return walk_to([](Grid grid) { return cave_at(grid).feat == TERRAIN_STORE_ENTRANCE_FIRST; });
    }
    return take_stairs(TERRAIN_DOWN_STAIRS);
}

Keys PlainPlayer::in_dungeon() {
    const auto has_prey_or_gold = [](Grid grid) {
        const monster_type* monster = seen_monster_at(grid);
        const object_type& object = o_list[cave_at(grid).o_idx];
        return monster ? !is_rooted(*monster) : object.marked && object.tval == TVAL_GOLD;
    };
    const bool needs_town = in_pack(is_meal) == 0 || in_pack(is_good_torch) == 0;
    // Levels 1 and 2 give depth 1, levels 3 and 4 give depth 2.
    const int proper_depth = (p_ptr->lev + 1) / 2;

    Keys keys;
    if (needs_town || dun_level > proper_depth) keys = take_stairs(TERRAIN_UP_STAIRS);
    // Skipped once patience is gone, so prey that keeps vanishing can't hold the player on one
    // spot.
    if (!keys && !is_out_of_patience()) keys = walk_to(has_prey_or_gold, 6);
    if (!keys && !needs_town && dun_level < proper_depth) keys = take_stairs(TERRAIN_DOWN_STAIRS);
    if (!keys) keys = walk_to([&](Grid grid) { return is_frontier(grid); });
    // This level has no more to show; going up and down again makes a new one.
    if (!keys) keys = take_stairs(TERRAIN_UP_STAIRS);
    if (!keys) keys = search_for_doors();
    // The last resort, taken even when supplies are short or the level is deep enough.
    if (!keys) keys = take_stairs(TERRAIN_DOWN_STAIRS);
    return keys;
}

// First at the dead ends, then along every wall.
Keys PlainPlayer::search_for_doors() {
    for (const bool anywhere : {false, true}) {
        const auto is_worth_searching = [&](Grid grid) {
            const bool by_a_wall = !std::ranges::all_of(orthogonal_grids(grid.y, grid.x), looks_passable);
            return visits_[grid.y][grid.x] < SEARCHES_AT_A_DEAD_END &&
                   (anywhere ? by_a_wall : is_dead_end(grid));
        };
        // The present grid is tested here because walk_to never reports it. Each search raises its
        // visit count, and at 15 the grid stops being worth searching, so the player moves on.
        if (is_worth_searching(player_grid())) return "s";
        if (Keys keys = walk_to(is_worth_searching)) return keys;
    }
    return std::nullopt;
}

}  // namespace tolvern
