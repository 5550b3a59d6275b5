/*
 * Resolves a step onto a neighbouring grid and what follows on arrival. move_player deals first
 * with a monster there, then with terrain that bars the way, and only then relocates the player.
 * Searching, picking up, queuing a store visit and springing a trap read the player's position, so
 * they must come after relocate_player. Branches that cost no time set energy_use back to 0.
 */
#include "play/command/step.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "base/random.hpp"
#include "base/types.hpp"
#include "model/chest.hpp"
#include "model/game_state.hpp"
#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/player_tables.hpp"
#include "model/terrain.hpp"
#include "play/command/floor_traps.hpp"
#include "rules/combat/hit.hpp"
#include "rules/combat/melee.hpp"
#include "rules/display/map.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/relocate.hpp"
#include "rules/dungeon/traps.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/visibility.hpp"
#include "rules/object/description.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/pack.hpp"
#include "rules/object/pool.hpp"
#include "rules/player/experience.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"

namespace tolvern {
namespace {

void reward_discovery() {
    disturb(false);
    if (p_ptr->pclass == CLASS_ROGUE) gain_exp(1);
}

// The finds are independent, so one call can reward more than once. A secret door becomes a closed
// one and a chest becomes known, so neither is found again.
void search_grid(int y, int x) {
    if (cave[y][x].feat == TERRAIN_HIDDEN_TRAP) {
        pick_trap(y, x);
        msg_print("You have found a trap.");
        reward_discovery();
    }
    if (cave[y][x].feat == TERRAIN_SECRET_DOOR) {
        msg_print("You have found a secret door.");
        cave_set_feat(y, x, TERRAIN_CLOSED_DOOR);
        reward_discovery();
    }
    for (object_type& object : objects_at(y, x)) {
        if (object.tval != TVAL_CHEST || chest_trap_set(object.pval) == 0 || is_known(object)) continue;
        msg_print("You have discovered a trap on the chest!");
        object_known(object);
        reward_discovery();
    }
}

void collect_gold(const object_type& gold, std::string_view name) {
    msg_format("You collect %ld gold pieces worth of %s.", gold.pval, name);
    p_ptr->au += gold.pval;
    p_ptr->redraw |= REDRAW_GOLD;
    p_ptr->window |= WINDOW_PLAYER;
    // Deletion comes last, as gold refers to the very object being deleted.
    delete_object_idx(o_idx_of(gold));
}

// The caller must have checked inven_carry_okay. The message describes the pack slot, not the
// floor object, so it shows the item as it stands after joining the pack.
void pick_up(const object_type& object) {
    const int slot = inven_carry(object);
    msg_format("You have %s (%c).", object_full_name(inventory[slot]), index_to_label(slot));
    delete_object_idx(o_idx_of(object));
}

// Gold is taken even without `pickup`.
void carry(bool pickup) {
    for (const object_type& object : objects_at(py, px)) {
        const std::string name = object_full_name(object);
        disturb(false);
        if (object.tval == TVAL_GOLD) {
            collect_gold(object, name);
        } else if (!pickup) {
            msg_format("You see %s.", name);
        } else if (!inven_carry_okay(object)) {
            msg_format("You have no room for %s.", name);
        } else if (!carry_query_flag || get_check(format("Pick up %s? ", name))) {
            pick_up(object);
        }
    }
}

bool can_enter(int feat) {
    if (!is_wall_like(feat)) return true;
    const bool pass_walls = p_ptr->wraith_form || p_ptr->prace == RACE_HALFLING || p_ptr->astral;
    // Permanent walls stop even a player who can pass through other walls.
    return pass_walls && !is_permanent_wall(feat);
}

// Moves a pet from `grid` to where the player stands. Returns whether it made room.
bool push_past(monster_type& pet, Grid grid) {
    pet.csleep = 0;
    const std::string name = monster_desc(pet, 0);
    track_if_visible(pet);

    // A roll above 666 leaves 334 chances in 1000 that the pet is attacked instead of making room.
    if (wields_black_blade() && randint1(1000) > 666) {
        py_attack(grid.y, grid.x);
        return false;
    }
    // The pet must be able to stand where the player is now, which inside a wall takes
    // MON_F2_PASS_WALL. Refusal costs no time.
    if (!is_floor_like_grid(py, px) && !(race_of(pet).flags2 & MON_F2_PASS_WALL)) {
        msg_format("%^s is in your way!", name);
        energy_use = 0;
        return false;
    }
    msg_format("You push past %s.", name);
    pet.fy = static_cast<byte_hack>(py);
    pet.fx = static_cast<byte_hack>(px);
    // The pet's coordinates and the grid indices must agree before update_mon runs. The player is
    // still on the old grid here and leaves it when move_player goes on.
    std::swap(cave[py][px].m_idx, cave_at(grid).m_idx);
    update_mon(monster_index(pet), true);
    return true;
}

// Returns whether the step goes on. An unseen monster inside a wall goes unnoticed.
bool deal_with_monster(Grid grid) {
    const cave_type& place = cave_at(grid);
    if (place.m_idx == 0) return true;
    monster_type& monster = m_list[place.m_idx];
    const bool open = can_enter(place.feat);
    // Returning true lets move_player go on to bump_into, so the player meets just the wall and
    // gets no hint of the monster.
    if (!monster.ml && !open) return true;

    if (is_pet(monster) && monster.ml && open && player_knows_friends()) return push_past(monster, grid);
    py_attack(grid.y, grid.x);
    return false;
}

struct BlockedTexts {
    std::string_view felt{};
    std::string_view seen{};
};

BlockedTexts blocked_texts(int feat) {
    if (feat == TERRAIN_RUBBLE) {
        return {"You feel some rubble blocking your way.", "There is rubble blocking your way."};
    }
    if (is_closed_door(feat)) {
        return {"You feel a closed door blocking your way.", "There is a closed door blocking your way."};
    }
    return {"You feel a wall blocking your way.", "There is a wall blocking your way."};
}

void bump_into(Grid grid) {
    cave_type& place = cave_at(grid);
    disturb(false);
    // Walking into an unknown, unlit wall costs the turn but marks it remembered, so a second try
    // takes the other branch and is free, unless the player is confused, stunned or has image set.
    if (!(place.info & GRID_REMEMBERED) && (p_ptr->blind || !(place.info & GRID_TORCH_LIT))) {
        msg_print(blocked_texts(place.feat).felt);
        place.info |= GRID_REMEMBERED;
        lite_spot(grid.y, grid.x);
    } else {
        msg_print(blocked_texts(place.feat).seen);
        if (!p_ptr->confused && !p_ptr->stun && !p_ptr->image) energy_use = 0;
    }
    sound(SOUND_HITWALL);
}

void spring_trap_underfoot() {
    if (cave[py][px].feat == TERRAIN_HIDDEN_TRAP) {
        disturb(false);
        msg_print("You found a trap!");
        pick_trap(py, px);
    }
    // Reads the terrain again after pick_trap, so a trap found this instant still goes off.
    if (is_visible_trap(cave[py][px].feat)) hit_trap();
}

}  // namespace

void move_player(int dir, bool do_pickup) {
    const Grid grid = player_grid() + direction_step(dir);
    if (!deal_with_monster(grid)) return;
    if (!can_enter(cave_at(grid).feat)) {
        bump_into(grid);
        return;
    }
    relocate_player(grid);
    notice_surroundings(do_pickup);
    enter_store_underfoot();
    // Comes last, so objects underfoot are dealt with before a trap goes off. A trap that the
    // search has just revealed still springs.
    spring_trap_underfoot();
}

int hampered_skill(int skill) {
    // Integer division, applied in turn: 45 becomes 4 in the dark and 0 when confused as well.
    // Blindness and lack of light together cut just once.
    if (p_ptr->blind || no_lite()) skill /= 10;
    if (p_ptr->confused || p_ptr->image) skill /= 10;
    return skill;
}

void search() {
    const int chance = hampered_skill(p_ptr->skill_srh);
    for (const auto [y, x] : rectangle_around(player_grid(), 1, 1)) {
        // Each grid gets its own roll, the player's own included.
        if (percent_chance(chance)) search_grid(y, x);
    }
}

void notice_surroundings(bool pickup) {
    // With searching on, the search is certain; otherwise it hangs on a fresh roll against
    // skill_fos.
    if (Rand_div(100) <= p_ptr->skill_fos || p_ptr->searching) search();
    carry(pickup);
}

void enter_store_underfoot() {
    if (!is_store_entrance(cave[py][px].feat)) return;
    disturb(false);
    // Queues the command rather than entering at once, so the rest of the step finishes first.
    command_new = '_';
}

}  // namespace tolvern
