/*
 * Starts the player's moves, rests, searches and level changes. Walking, staying and searching
 * charge a full turn and can be repeated by count, whereas running and resting store a length in
 * running or resting for later turns. Stairs go through leave_level, which changes dun_level and
 * raises new_level_flag; the new level itself is not built here.
 */
#include "play/command/movement.hpp"

#include <algorithm>
#include <string_view>

#include "base/random.hpp"
#include "base/text.hpp"
#include "base/types.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/terrain.hpp"
#include "play/command/repetition.hpp"
#include "play/command/running.hpp"
#include "play/command/step.hpp"
#include "rules/display/direction.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/level_change.hpp"
#include "rules/player/requests.hpp"
#include "term/command.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int RUN_STEPS_DEFAULT = 1000;
constexpr int REST_TURNS_MAX = 9999;

// 0 when the player thinks better of it.
int ask_rest_length() {
    const auto answer = get_string("Rest (0-9999, '*' for HP/SP, '&' as needed): ", "&", 4);
    if (!answer) return 0;
    // Just the first character is tested, and accepting the default means resting as needed. A
    // negative number comes out as 0, which do_cmd_rest takes as backing out.
    if (answer->starts_with('&')) return REST_AS_NEEDED;
    if (answer->starts_with('*')) return REST_HP_SP;
    return std::max(read_decimal(*answer), 0);
}

bool confirm_leaving() {
    return dun_level == 0 || !confirm_stairs || get_check("Really leave the level? ");
}

// `descent` is 1 for down and -1 for up. Stairs take no time.
void leave_level(std::string_view message, int descent) {
    energy_use = 0;
    msg_print(message);
    autosave_before_level_change();

    // Half the time the mutation turns the trip round: going down from level 5 leads to 4 in place
    // of 6. Level 0 and the levels from ASTRAL_DEEPEST_LEVEL on are exempt.
    const bool may_distort =
        has_mutation(MUTA4_DISTORT_SPACE) && dun_level > 0 && dun_level < ASTRAL_DEEPEST_LEVEL;
    if (may_distort && !one_in(2)) {
        msg_print("You distort space!");
        descent = -descent;
    }
    dun_level = static_cast<s16b>(dun_level + descent);
    new_level_flag = true;
}

}  // namespace

void do_cmd_walk(bool pickup) {
    repeat_by_count();
    if (const auto dir = get_rep_dir()) {
        energy_use = FULL_TURN;
        move_player(*dir, pickup);
    } else {
        disturb(false);
    }
}

void do_cmd_run() {
    if (p_ptr->confused) {
        msg_print("You are too confused!");
        return;
    }
    if (const auto dir = get_rep_dir()) {
        // A count typed before the command limits the steps of the run. It must be set before the
        // first step is taken.
        running = command_arg != 0 ? command_arg : s16b{RUN_STEPS_DEFAULT};
        run_step(*dir);
    }
}

void do_cmd_stay(bool pickup) {
    repeat_by_count();
    energy_use = FULL_TURN;
    notice_surroundings(pickup);
    enter_store_underfoot();
}

void do_cmd_rest() {
    const int length = command_arg > 0 ? command_arg : ask_rest_length();
    if (length == 0) return;

    energy_use = FULL_TURN;
    resting = static_cast<s16b>(std::min(length, REST_TURNS_MAX));
    // Resting ends search mode, so the bonuses and the state display are renewed, and at once, to
    // let the player see the change before the rest begins.
    p_ptr->searching = false;
    p_ptr->update |= UPDATE_BONUSES;
    p_ptr->redraw |= REDRAW_STATE;
    handle_stuff();
    Term_fresh();
}

void do_cmd_search() {
    repeat_by_count();
    energy_use = FULL_TURN;
    search();
}

void do_cmd_toggle_search() {
    p_ptr->searching = !p_ptr->searching;
    p_ptr->update |= UPDATE_BONUSES;
    p_ptr->redraw |= REDRAW_STATE;
    if (p_ptr->searching) p_ptr->redraw |= REDRAW_SPEED;
}

void do_cmd_go_up() {
    if (cave[py][px].feat != TERRAIN_UP_STAIRS) {
        msg_print("I see no up staircase here.");
        return;
    }
    if (!confirm_leaving()) return;
    leave_level("You enter a maze of up staircases.", -1);
    create_down_stair = true;
}

void do_cmd_go_down() {
    // Jumping in on purpose does not go through hit_trap, so the fall does no damage. Unlike the
    // stairs, it leaves create_up_stair alone.
    const bool trap_door = cave[py][px].feat == TERRAIN_TRAP_DOOR;
    if (cave[py][px].feat != TERRAIN_DOWN_STAIRS && !trap_door) {
        msg_print("I see no down staircase here.");
        return;
    }
    if (!confirm_leaving()) return;
    if (trap_door) {
        leave_level("You deliberately jump through the trap door.", 1);
    } else {
        leave_level("You enter a maze of down staircases.", 1);
        create_up_stair = true;
    }
}

}  // namespace tolvern
