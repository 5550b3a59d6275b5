/*
 * Turns a direction into a Site and hands it to one of the try_to_ functions, which refuse
 * unsuitable terrain, deal with a monster in the way and otherwise pass the work to an _aux or
 * chest function. The boolean that comes back ends in work_on_neighbour, where false cancels the
 * remaining repeats. Open, close and disarm first run aim_at_only_choice, which may set
 * command_dir and so must come before the direction is asked for. Spiking is a single action
 * outside that frame.
 */
#include "play/command/features.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/types.hpp"
#include "model/chest.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/terrain.hpp"
#include "play/command/attempts.hpp"
#include "play/command/chests.hpp"
#include "play/command/repetition.hpp"
#include "rules/combat/melee.hpp"
#include "rules/combat/steal.hpp"
#include "rules/display/direction.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/object/item.hpp"
#include "term/command.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// The grid that a command works on.
struct Site {
    int y = 0;
    int x = 0;
    int dir = 0;

    int feat() const { return cave[y][x].feat; }
    bool has_monster() const { return cave[y][x].m_idx != 0; }
};

// Empty when no direction was given. The direction stays in the Site because disarming and bashing
// need it as well as the grid.
std::optional<Site> ask_for_site() {
    const auto dir = get_rep_dir();
    if (!dir) return std::nullopt;
    return Site{py + ddy[*dir], px + ddx[*dir], *dir};
}

// The frame of a repeatable command. `attempt` returns whether another try could help.
void work_on_neighbour(bool (*attempt)(Site)) {
    repeat_by_count();
    const auto site = ask_for_site();
    // Disturbing drops the remaining repeats, both when no direction came back and when the
    // attempt says that trying again is pointless.
    if (!site || !attempt(*site)) disturb(false);
}

// Its false goes straight back as the result of an attempt. It leaves energy_use alone, so a
// refusal costs a turn only where the caller has already charged one, as try_to_alter does.
bool refuse(std::string_view message) {
    msg_print(message);
    return false;
}

void attack(Site site) {
    energy_use = FULL_TURN;
    py_attack(site.y, site.x);
}

// Returns false because the blow replaces the command: a repeat count must not turn into a series
// of attacks.
bool attack_blocker(Site site) {
    msg_print("There is a monster in the way!");
    attack(site);
    return false;
}

// With `easy_open`, a command that has just one thing to work on needs no direction. `count_at` tells
// how many the grid offers.
void aim_at_only_choice(int (*count_at)(int y, int x)) {
    if (!easy_open) return;
    int total = 0;
    int last_dir = 0;
    for (const int dir : ddd) {
        const int count = count_at(py + ddy[dir], px + ddx[dir]);
        total += count;
        if (count > 0) last_dir = dir;
    }
    // Two doors give a total of 2 and leave command_dir alone, so the choice stays with the
    // player. The same goes for one grid that offers two things.
    if (total == 1) command_dir = static_cast<s16b>(last_dir);
}

// The bounds test must stay first, since it guards the cave lookup. Asking for remembered grids
// keeps the automatic aim from giving away a door or trap that the player has not seen.
bool knows_feature(int y, int x, bool (*test)(int feat)) {
    return in_bounds(y, x) && (cave[y][x].info & GRID_REMEMBERED) && test(cave[y][x].feat);
}

int count_openable(int y, int x) {
    const object_type* chest = chest_check(y, x);
    return (!is_player_grid(y, x) && knows_feature(y, x, is_closed_door)) + (chest && chest->pval != 0);
}

int count_closable(int y, int x) {
    return !is_player_grid(y, x) && knows_feature(y, x, is_open_door);
}

// A chest has to be identified to count, or the automatic aim would reveal its trap.
int count_disarmable(int y, int x) {
    const object_type* chest = chest_check(y, x);
    return knows_feature(y, x, is_visible_trap) +
           (chest && is_known(*chest) && chest_trap_set(chest->pval) != 0);
}

bool try_to_open(Site site) {
    object_type* chest = chest_check(site.y, site.x);
    if (!chest && !is_closed_door(site.feat())) return refuse("You see nothing there to open.");
    if (site.has_monster()) return attack_blocker(site);
    return chest ? do_cmd_open_chest(*chest) : do_cmd_open_aux(site.y, site.x);
}

bool try_to_close(Site site) {
    if (!is_open_door(site.feat())) return refuse("You see nothing there to close.");
    if (site.has_monster()) return attack_blocker(site);
    return do_cmd_close_aux(site.y, site.x);
}

bool try_to_tunnel(Site site) {
    if (!is_wall_like(site.feat())) return refuse("You cannot tunnel through air.");
    if (is_closed_door(site.feat())) return refuse("You cannot tunnel through doors.");
    if (site.has_monster()) return attack_blocker(site);
    return do_cmd_tunnel_aux(site.y, site.x);
}

bool try_to_disarm(Site site) {
    object_type* chest = chest_check(site.y, site.x);
    if (!chest && !is_visible_trap(site.feat())) return refuse("You see nothing there to disarm.");
    if (site.has_monster()) return attack_blocker(site);
    return chest ? do_cmd_disarm_chest(*chest) : do_cmd_disarm_aux(site.y, site.x, site.dir);
}

bool try_to_bash(Site site) {
    if (!is_closed_door(site.feat())) return refuse("You see nothing there to bash.");
    if (site.has_monster()) return attack_blocker(site);
    return do_cmd_bash_aux(site.y, site.x, site.dir);
}

// Even thin air takes a turn, or this would be a free way to feel for unseen monsters.
bool try_to_alter(Site site) {
    const auto [y, x, dir] = site;
    energy_use = FULL_TURN;
    if (site.has_monster()) {
        // A Rogue steals from a monster in view. Anyone else, or a Rogue facing an unseen monster,
        // fights it.
        if (p_ptr->pclass != CLASS_ROGUE || !m_list[cave[y][x].m_idx].ml) return attack_blocker(site);
        py_steal(y, x);
        return false;
    }
    const int feat = site.feat();
    // Doors are tested before walls because a door can also count as wall-like. Jammed doors are
    // bashed, other closed ones opened.
    if (is_closed_door(feat)) {
        return feat >= TERRAIN_JAMMED_DOOR_FIRST ? do_cmd_bash_aux(y, x, dir) : do_cmd_open_aux(y, x);
    }
    if (is_wall_like(feat)) return do_cmd_tunnel_aux(y, x);
    if (is_visible_trap(feat)) return do_cmd_disarm_aux(y, x, dir);
    return refuse("You attack the empty air.");
}

std::optional<ItemRef> get_spike() {
    for (const object_type& object : pack_items()) {
        if (object.tval == TVAL_SPIKE) return ItemRef::in_slot(slot_of(object));
    }
    return std::nullopt;
}

// A lock's power carries over to the jam, and every spike adds one.
int spiked(int door) {
    // A door at TERRAIN_CLOSED_DOOR + 2 moves to TERRAIN_JAMMED_DOOR_FIRST + 2, and the spike
    // makes that + 3. The cap keeps further spikes from running on into the next terrain number.
    if (door < TERRAIN_JAMMED_DOOR_FIRST) door += TERRAIN_JAMMED_DOOR_FIRST - TERRAIN_CLOSED_DOOR;
    return std::min<int>(door + 1, TERRAIN_JAMMED_DOOR_LAST);
}

}  // namespace

void do_cmd_open() {
    aim_at_only_choice(count_openable);
    work_on_neighbour(try_to_open);
}

void do_cmd_close() {
    aim_at_only_choice(count_closable);
    work_on_neighbour(try_to_close);
}

void do_cmd_tunnel() {
    work_on_neighbour(try_to_tunnel);
}

void do_cmd_disarm() {
    aim_at_only_choice(count_disarmable);
    work_on_neighbour(try_to_disarm);
}

void do_cmd_bash() {
    work_on_neighbour(try_to_bash);
}

void do_cmd_alter() {
    work_on_neighbour(try_to_alter);
}

void do_cmd_spike() {
    const auto site = ask_for_site();
    if (!site) return;

    const auto spike = get_spike();
    // Neither of the first two refusals costs a turn or a spike.
    if (!is_closed_door(site->feat())) {
        msg_print("You see nothing there to spike.");
    } else if (!spike) {
        msg_print("You have no spikes!");
    } else if (site->has_monster()) {
        attack(*site);  // without the warning of the other commands
    } else {
        energy_use = FULL_TURN;
        msg_print("You jam the door with a spike.");
        cave[site->y][site->x].feat = static_cast<byte_hack>(spiked(site->feat()));
        use_up(*spike, 1);
    }
}

}  // namespace tolvern
