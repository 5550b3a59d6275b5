/*
 * Reads one key, looks it up in a table and runs the function found there. The table's functions
 * take no parameters: a number typed beforehand reaches them through the global command_arg, which
 * some commands raise to at least 1 and the level jump may replace with the answer to a prompt.
 * The commands work directly on the global state of the player, the level and the monsters, so
 * there is no step that takes a change back.
 */
#include "wizard/debug.hpp"

#include <algorithm>
#include <climits>

#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/monster_summon.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/target.hpp"
#include "play/menu/information.hpp"
#include "rules/dungeon/level_change.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/effect/curses.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/genocide.hpp"
#include "rules/effect/identify.hpp"
#include "rules/effect/self_knowledge.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/summoning.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/make.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/mutations.hpp"
#include "rules/player/patron.hpp"
#include "rules/player/physique.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/viewer.hpp"
#include "wizard/ask_number.hpp"
#include "wizard/create_item.hpp"
#include "wizard/item_editor.hpp"

namespace tolvern {
namespace {

// The count typed before the command, which for some keys is at least 1.
int count_or_one() {
    // The raised count is also stored, so command_arg itself changes: 0 becomes 1, while 5 stays
    // 5.
    return command_arg = std::max<s16b>(command_arg, 1);
}

// The character

void do_cmd_wiz_change_aux() {
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        const auto value = ask_number(format("%s (3-118): ", stat_names[stat]), p_ptr->stat_max[stat], 3,
                                      STAT_MIN, STAT_CUR_MAX);
        // Answers take effect one by one. Escape at the third stat keeps the first two changes and
        // skips everything after them, gold and experience included.
        if (!value) return;
        p_ptr->stat_max[stat] = p_ptr->stat_cur[stat] = *value;
    }

    // Nine characters hold at most 999999999, which is below INT_MAX, so in practice the clamp
    // matters for negative answers, which become 0.
    const auto gold = ask_number("Gold: ", p_ptr->au, 9, 0, INT_MAX);
    if (!gold) return;
    p_ptr->au = *gold;

    const auto experience = ask_number("Experience: ", p_ptr->max_exp, 9, 0, INT_MAX);
    if (!experience) return;
    p_ptr->max_exp = *experience;
    check_experience();
}

void do_cmd_wiz_change() {
    // The questions sit in a function of their own so that the redraw happens however early they
    // are broken off.
    do_cmd_wiz_change_aux();
    do_cmd_redraw();
}

void do_cmd_wiz_cure_all() {
    remove_all_curse();
    for (const int stat : {STAT_STR, STAT_INT, STAT_WIS, STAT_CON, STAT_DEX, STAT_CHR}) res_stat(stat);
    restore_level();
    p_ptr->chp = p_ptr->mhp;
    p_ptr->csp = p_ptr->msp;
    // The fractions are cleared too, since full points plus a fraction would be more than the
    // maximum.
    p_ptr->chp_frac = p_ptr->csp_frac = 0;
    for (const auto set : {set_blind, set_confused, set_poisoned, set_afraid, set_paralyzed, set_image,
                           set_stun, set_cut, set_slow})
        set(0);
    // One less than FOOD_GORGED is the highest value that stays below that threshold.
    set_food(FOOD_GORGED - 1);
    do_cmd_redraw();
}

void do_cmd_wiz_learn() {
    for (int k_idx = 1; k_idx < MAX_K_IDX; k_idx++) {
        // object_aware wants an object, so a temporary one is prepared for each kind. Without a
        // count command_arg is 0, and just the kinds of level 0 or less are learned.
        if (k_info[k_idx].level <= command_arg) object_aware(object_prep(k_idx));
    }
}

// Travel

void do_cmd_wiz_jump() {
    // A count of 0 cannot be told from no count, so level 0 is reached through the prompt.
    if (command_arg <= 0) {
        const auto level =
            ask_number(format("Jump to level (0-%d): ", DUN_LEVEL_MAX), dun_level, 10, 0, DUN_LEVEL_MAX);
        if (!level) return;
        command_arg = *level;
    }
    // The prompt's answer is already in range, but a count typed before the command is not and has
    // to be capped here.
    const int level = std::min<int>(command_arg, DUN_LEVEL_MAX);
    msg_format("You jump to dungeon level %d.", level);
    // This has to run before dun_level changes, while the game still describes the level being
    // left.
    autosave_before_level_change();
    dun_level = level;
    new_level_flag = true;
}

void do_cmd_wiz_bamf() {
    if (target_who != 0) teleport_player_to(target_row, target_col);
}

// Monsters

void do_cmd_wiz_summon(int num) {
    for (int i = 0; i < num; i++) summon_specific(py, px, dun_level, SUMMON_MONSTER);
}

void place_named(int r_idx, bool slp, bool charm) {
    if (r_idx >= GHOST_R_IDX) return;
    // Each try draws a new grid next to the player and stops at the first monster placed. After
    // ten failures the function returns without a message.
    for (int tries = 0; tries < 10; tries++) {
        const auto [y, x] = scatter(py, px, 1);
        if (is_empty_grid(y, x) && place_monster_aux(y, x, r_idx, slp, true, charm)) return;
    }
}

void do_cmd_wiz_named(int r_idx, bool slp) {
    place_named(r_idx, slp, false);
}

void do_cmd_wiz_named_friendly(int r_idx, bool slp) {
    place_named(r_idx, slp, true);
}

void do_cmd_summon_horde() {
    Grid grid = player_grid();
    // The search begins at the player's own grid and draws up to 999 others within distance 3. If
    // none is bare floor, the last one drawn is used.
    for (int tries = 0; tries < 999 && !is_bare_floor(grid.y, grid.x); tries++) grid = scatter(py, px, 3);
    alloc_horde(grid.y, grid.x);
}

void do_cmd_wiz_zap() {
    for (const monster_type& monster : live_monsters()) {
        // Distance alone decides here; whether the monster can be seen plays no part.
        if (monster.cdis <= VIEW_RADIUS) delete_monster_idx(monster_index(monster));
    }
}

// Probes every monster in view.
void do_cmd_wiz_hack_vesk() {
    probing();
}

struct DebugCommand {
    char key;
    // A plain function pointer: a command that needs arguments is wrapped in a lambda without
    // captures, which converts to this type and reads command_arg when it runs.
    void (*run)();
};

// The lookup takes the first match, so a key must not appear twice. Upper and lower case are
// different keys: 'n' places a monster and 'N' a friendly one. For 'x' without a count the gain is
// the current experience plus 1, so 100 points bring a gain of 101.
constexpr DebugCommand debug_commands[] = {
    {'?', [] { do_cmd_help("wizcmd.txt"); }},
    {'C', [] { wiz_create_named_art(command_arg); }},
    {'H', do_cmd_summon_horde},
    {'L', [] { lose_mutation(command_arg); }},
    {'M', [] { gain_random_mutation(command_arg); }},
    {'N', [] { do_cmd_wiz_named_friendly(command_arg, true); }},
    {'_', do_cmd_wiz_hack_vesk},
    {'a', do_cmd_wiz_cure_all},
    {'b', do_cmd_wiz_bamf},
    {'c', wiz_create_item},
    {'d', [] { detect_all(); }},
    {'e', do_cmd_wiz_change},
    {'f', [] { identify_fully(); }},
    {'g', [] { acquirement(py, px, count_or_one(), false); }},
    {'h', do_cmd_rerate},
    {'i', [] { ident_spell(); }},
    {'j', do_cmd_wiz_jump},
    {'k', self_knowledge},
    {'l', do_cmd_wiz_learn},
    {'m', map_area},
    {'n', [] { do_cmd_wiz_named(command_arg, true); }},
    {'o', do_cmd_wiz_play},
    {'p', [] { teleport_player(10); }},
    {'r', [] { gain_level_reward(command_arg); }},
    {'s', [] { do_cmd_wiz_summon(count_or_one()); }},
    {'t', [] { teleport_player(100); }},
    {'v', [] { acquirement(py, px, count_or_one(), true); }},
    {'w', wiz_lite},
    {'x', [] { gain_exp(command_arg != 0 ? command_arg : p_ptr->exp + 1); }},
    {'z', do_cmd_wiz_zap},
};

}  // namespace

void do_cmd_debug() {
    const auto key = get_com("Debug Command: ");
    // Space and Return leave quietly, as a cancelled prompt does; other unknown keys get a
    // message.
    if (!key || key == ' ' || is_return(*key)) return;
    const auto* command = std::ranges::find(debug_commands, *key, &DebugCommand::key);
    if (command == std::end(debug_commands)) {
        msg_print("That is not a valid debug command.");
    } else {
        command->run();
    }
}

}  // namespace tolvern
