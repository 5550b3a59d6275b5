/*
 * Puts the listed globals, the environment and the quark table back as they stood at the first
 * `fresh_game`. That call copies each listed variable into a `Snapshot` and the environment into
 * strings, and both copies live in statics until the program ends. Every call, the first included,
 * then writes them back. Nothing finds globals by itself: one that is absent from the list in
 * `take_snapshot` keeps whatever a test left in it. The flow and the quarks are not in that list
 * and are dropped by calls of their own.
 */
#include "support/fresh_game.hpp"

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/format.hpp"
#include "base/quark.hpp"
#include "base/quit.hpp"
#include "base/random.hpp"
#include "model/allocation.hpp"
#include "model/artifact.hpp"
#include "model/colors.hpp"
#include "model/ego_item.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/library.hpp"
#include "model/magic.hpp"
#include "model/monster.hpp"
#include "model/monster_race.hpp"
#include "model/monster_summon.hpp"
#include "model/object_kind.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/quest.hpp"
#include "model/store.hpp"
#include "model/target.hpp"
#include "model/terrain.hpp"
#include "model/vault.hpp"
#include "model/viewport.hpp"
#include "play/ending/memorial.hpp"
#include "play/ending/scores.hpp"
#include "play/menu/preference_editors.hpp"
#include "play/store/store_screen.hpp"
#include "rules/display/item_list.hpp"
#include "rules/dungeon/flow.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/effect/project_passes.hpp"
#include "rules/hooks.hpp"
#include "rules/object/artifact_powers.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/make.hpp"
#include "save/records.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/macros.hpp"
#include "term/message_log.hpp"
#include "term/messages.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

// Variables with the values that they had when it was made, which `restore` gives them back.
class Snapshot {
public:
    // Turns each variable into a closure that holds a reference to it and a copy of its value: if
    // `turn` is 1 here and a test makes it 500, `restore` assigns 1 again. The reference must stay
    // valid as long as the snapshot, as it does for a global. The type must be copyable and
    // assignable; a built-in array would decay to a pointer in the capture and not compile. Of a
    // pointer only the address is kept, so what it points to needs its own place in the list.
    template <typename... Variables>
    void keep(Variables&... variables) {
        (restorers_.emplace_back([&variable = variables, initial = variables] { variable = initial; }), ...);
    }

    // Runs the closures in the order of the `keep` calls. The copies are assigned from and not
    // moved, so the same snapshot serves before any number of tests.
    void restore() const {
        for (const std::function<void()>& restore : restorers_) restore();
    }

private:
    // `std::function` hides the type of each variable, so that one vector can hold restorers for
    // numbers, tables and hooks alike.
    std::vector<std::function<void()>> restorers_;
};

// Copies what the globals hold at the moment of the call, so a change made before the first
// `fresh_game` counts as part of the start. The result refers to globals and to nothing local, so
// it can be returned. The grouping is for the reader: each closure writes only its own variable.
Snapshot take_snapshot() {
    Snapshot kept;
    // base/
    kept.keep(vstrnfmt_aux, argv0, plog_aux, quit_aux, core_aux, Rand_quick, Rand_value, Rand_state,
              Rand_place);

    // model/: the tables that the world files fill
    kept.keep(a_info, a_name, a_text, e_info, e_name, e_text, f_info, f_name, f_text, k_info, k_name, k_text,
              r_info, r_name, r_text, v_info, v_name, v_text, alloc_kind_table, alloc_race_table);
    kept.keep(kessrin_color_table, misc_to_attr, misc_to_char, tval_to_attr);
    kept.keep(KESSRIN_DIR, KESSRIN_DIR_APEX, KESSRIN_DIR_BONE, KESSRIN_DIR_DATA, KESSRIN_DIR_EDIT,
              KESSRIN_DIR_FILE, KESSRIN_DIR_HELP, KESSRIN_DIR_INFO, KESSRIN_DIR_SAVE, KESSRIN_DIR_USER,
              KESSRIN_DIR_XTRA, KESSRIN_SYS);

    // model/: the game, the character and the level
    kept.keep(arg_fiddle, arg_wizard, arg_sound, arg_graphics, arg_force_original, arg_force_roguelike,
              use_graphics, use_sound, character_loaded, character_dungeon, character_generated,
              character_saved, character_icky, character_xtra, alive, death, wizard, is_autosave,
              hack_mutation, quick_start, signal_count, turn, energy_use, running, resting, player_name,
              player_base, savefile, died_from, player_uid, seed_flavor, seed_town, panic_save, total_winner,
              noscore);
    kept.keep(p_body, curse_turn, multi_rew, player_hp, history, sp_ptr, rp_ptr, cp_ptr, mp_ptr);
    kept.keep(spell_learned1, spell_learned2, spell_worked1, spell_worked2, spell_forgotten1,
              spell_forgotten2, spell_order);
    kept.keep(inventory, inven_cnt, equip_cnt, total_weight);
    kept.keep(cave, cur_hgt, cur_wid, py, px, dun_level, monster_level, object_level, rating, good_item_flag,
              feeling, old_turn, number_of_thefts_on_level, new_level_flag, create_up_stair,
              create_down_stair, hack_mind, shimmer_monsters, repair_monsters);
    kept.keep(m_list, m_max, m_cnt, m_vacated, num_repro, hack_m_idx, hack_m_idx_ii, summon_kin_type);
    // A list goes back together with the numbers kept beside it. Restoring one without the other
    // would pair this test's numbers with the last test's entries.
    kept.keep(o_list, o_max, o_cnt);
    kept.keep(q_list, MAX_Q_IDX);
    kept.keep(store, store_num, st_ptr, ot_ptr);
    kept.keep(target_who, target_row, target_col);
    kept.keep(panel_row, panel_col, max_panel_rows, max_panel_cols, panel_row_min, panel_row_max,
              panel_col_min, panel_col_max, panel_row_prt, panel_col_prt, health_who, monster_race_idx,
              object_kind_idx);

    // model/: the options
    kept.keep(rogue_like_commands, quick_messages, other_query_flag, carry_query_flag, use_old_target,
              always_pickup, always_repeat, depth_in_feet, stack_force_notes, stack_force_costs, show_labels,
              show_weights, show_choices, show_details, ring_bell, use_color, show_choices_main);
    kept.keep(find_ignore_stairs, find_ignore_doors, find_cut, find_examine, disturb_move, disturb_near,
              disturb_panel, disturb_state, disturb_minor, disturb_other, alert_hitpoint, alert_failure,
              easy_open);
    kept.keep(auto_haggle, auto_scum, stack_allow_items, stack_allow_wands, expand_look, expand_list,
              view_perma_grids, view_torch_grids, dungeon_align, dungeon_stair, flow_by_sound, flow_by_smell,
              smart_learn, smart_cheat);
    kept.keep(view_reduce_lite, view_reduce_view, avoid_abort, avoid_other, flush_failure, flush_disturb,
              flush_command, fresh_before, fresh_after, fresh_message, compress_savefile, hilite_player,
              view_yellow_lite, view_bright_lite, view_granite_lite, view_special_lite);
    kept.keep(last_words, speak_unique, small_levels, show_damage, empty_levels, player_symbols,
              equippy_chars, skip_mutations, plain_descriptions, stupid_monsters, stupid_groups, auto_destroy,
              wear_confirm, confirm_stairs, disturb_pets, filter_identify, heavy_pseudo, shuffle_songs,
              mute_songs, mute_sounds);
    kept.keep(testing_stack, testing_carry, cheat_peek, cheat_hear, cheat_room, cheat_xtra, cheat_know,
              cheat_live, autosave_l, autosave_t, autosave_freq, delay_factor, hitpoint_warn);
    kept.keep(option_flag, option_mask, window_flag, window_mask);

    // term/
    kept.keep(Term, kessrin_term, pending_signal_hook, inkey_next, inkey_base, inkey_scan, inkey_flag,
              inkey_xtra, parse_macro, parse_under, msg_flag, msg_unattended, message_log, macro_table,
              macro__buf);
    kept.keep(command_cmd, command_arg, command_dir, command_rep, command_new, keymap_act, repeat__key,
              repeat__idx);

    // rules/, save/ and play/
    kept.keep(autosave_hook, spell_name_hook, display_spell_list_hook, display_koff_hook,
              item_activation_hook);
    // A hook is state like any other: one left set by a test would still be there to be called in
    // the next.
    kept.keep(item_tester_full, item_tester_tval, item_tester_hook, command_see, command_wrk, command_gap);
    kept.keep(marked_race, project_m_n, project_m_y, project_m_x, artifact_bias, get_obj_num_hook,
              opening_chest, coin_type);
    kept.keep(sf_xtra, sf_when, sf_lives, sf_saves);
    kept.keep(store_top, winner_paid, entered_place, editor_places);
    return kept;
}

// The environment, which tests set for the game and for the programs that they start.
std::vector<std::string> environment() {
    // The text is copied, since the pointers in `environ` need not outlive the changes that
    // `clearenv` and `setenv` make. This runs once, before the first `clearenv`, which leaves
    // `environ` null until something is set again.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
    return variables;
}

// Makes the environment exactly the given list, each entry in the form "NAME=value".
void restore_environment(const std::vector<std::string>& variables) {
    // Setting the old variables again would undo changes and removals, but a variable that a test
    // added would stay. Clearing first removes those too.
    clearenv();
    for (const std::string& variable : variables) {
        // The first equals sign ends the name, and later ones belong to the value: "OPTS=a=b"
        // gives the name "OPTS" and the value "a=b".
        const std::size_t equals = variable.find('=');
        // `setenv` copies both strings, so the temporaries may end with the statement.
        setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
    }
}

}  // namespace

// Call it between tests, while no object of a test still relies on the globals: a
// `MemoryTerminal`, for one, is found through `Term` and `kessrin_term`, which are put back here.
void fresh_game() {
    // Both statics are filled during the first call only, before anything below changes the state
    // that they record.
    static const Snapshot initial = take_snapshot();
    static const std::vector<std::string> initial_environment = environment();
    // The quarks added since the last call. Made after the table, it goes before it at the exit.
    static std::optional<TemporaryQuarks> added_quarks;
    // On the first call this writes back the values just copied and so changes nothing.
    initial.restore();
    forget_flow();  // the count of the sound's rebuilds
    restore_environment(initial_environment);
    // The last test's quarks go only after the globals are back. The restored values were copied
    // before any of these quarks were added, so they cannot refer to them.
    added_quarks.reset();
    added_quarks.emplace();
}

}  // namespace tolvern
