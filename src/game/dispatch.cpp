/*
 * Carries out the command whose key is in command_cmd by searching a table that pairs keys with
 * functions. These take no arguments and return nothing, so a command that needs a parameter or a
 * choice is wrapped in a lambda or a small function. Wizard and debug commands share one consent
 * routine, which records in noscore that the game has given up its score. A key without an entry
 * gets a remark or a hint.
 */
#include "game/dispatch.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/magic.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/stat_tables.hpp"
#include "play/command/features.hpp"
#include "play/command/items.hpp"
#include "play/command/looking.hpp"
#include "play/command/movement.hpp"
#include "play/command/pets.hpp"
#include "play/command/ranged.hpp"
#include "play/command/reports.hpp"
#include "play/command/save_and_quit.hpp"
#include "play/command/symbol_query.hpp"
#include "play/magic/activation.hpp"
#include "play/magic/casting.hpp"
#include "play/magic/items.hpp"
#include "play/magic/mind_powers.hpp"
#include "play/magic/powers.hpp"
#include "play/menu/information.hpp"
#include "play/menu/knowledge.hpp"
#include "play/menu/message_history.hpp"
#include "play/menu/options_editor.hpp"
#include "play/menu/preference_editors.hpp"
#include "play/store/store_command.hpp"
#include "rules/display/item_list.hpp"
#include "rules/display/map.hpp"
#include "rules/monster/summoning.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/random_line.hpp"
#include "term/screen.hpp"
#include "term/screen_dump.hpp"
#include "term/term.hpp"
#include "term/viewer.hpp"
#include "wizard/debug.hpp"
#include "wizard/spoilers.hpp"

namespace tolvern {
namespace {

// Returns whether the player may go on. Any bit already in noscore is enough, whatever its reason:
// a game marked for debug commands enters wizard mode unasked, and the wizard bit is then not
// added. A refusal leaves noscore as it was, so the next attempt asks again.
bool give_up_score(u16b reason, std::string_view purpose, std::string_view warning,
                   std::string_view question) {
    if (noscore != 0) return true;
    msg_print(purpose);
    msg_print(warning);
    msg_flush();
    if (!get_check(question)) return false;
    noscore |= reason;
    return true;
}

// Leaving wizard mode does not restore scoring, since noscore keeps its bit. The monsters and the
// title are refreshed even when the player declines.
void toggle_wizard_mode() {
    if (wizard) {
        wizard = false;
        msg_print("Wizard mode off.");
    } else if (enter_wizard_mode()) {
        wizard = true;
        msg_print("Wizard mode on.");
    }
    p_ptr->update |= UPDATE_MONSTERS;
    p_ptr->redraw |= REDRAW_TITLE;
}

void use_debug_command() {
    if (enter_debug_mode()) do_cmd_debug();
}

void save_on_request() {
    // do_cmd_save_game also serves as the autosave hook, so the flag must be cleared to mark this
    // save as the player's own.
    is_autosave = false;
    do_cmd_save_game();
}

void edit_options() {
    do_cmd_options();
    p_ptr->redraw |= REDRAW_EQUIPPY;
}

// `number_pets` counts the calls answered on this level, whatever has become of those pets since.
void call_for_help() {
    // The turn is spent whether or not anyone comes.
    energy_use = FULL_TURN;
    // The limit is inclusive: a table value of 2 lets calls succeed at counts 0, 1 and 2, three in
    // all. Beyond it no summoning is even tried.
    if (p_ptr->number_pets <= adj_chr_pet_summon[p_ptr->stat_ind[STAT_CHR]] &&
        summon_specific_friendly(py, px, dun_level, SUMMON_NO_UNIQUE, /*group_ok=*/false)) {
        msg_print("You summon some help.");
        ++p_ptr->number_pets;
    } else {
        msg_print("You called, but no help came.");
    }
}

// Supplies the word for the anti-magic message. The mindcrafter is tested first, so the answer for
// that class does not depend on its spell book.
std::string_view name_of_class_magic() {
    if (p_ptr->pclass == CLASS_MINDCRAFTER) return "psionic powers";
    return mp_ptr->spell_book == SPELL_BOOK_PRAYERS ? "prayer" : "magic";
}

void use_class_magic() {
    // This comes before the anti-magic test, so a beastmaster can call for help inside a shell
    // that would stop the other classes.
    if (p_ptr->pclass == CLASS_BEASTMASTER) {
        call_for_help();
    } else if (p_ptr->anti_magic) {
        msg_format("An anti-magic shell disrupts your %s!", name_of_class_magic());
        // A disrupted attempt costs no game time.
        energy_use = 0;
    } else if (p_ptr->pclass == CLASS_MINDCRAFTER) {
        do_cmd_mindcraft();
    } else {
        do_cmd_cast();
    }
}

void reject_command() {
    // An empty string stands for two cases, a lost coin toss and a file that yielded no line, and
    // both fall back to the hint.
    const std::string remark = one_in(2) ? get_rnd_line("error.txt") : "";
    if (remark.empty()) {
        prt("Type '?' for help.", 0, 0);
    } else {
        msg_print(remark);
    }
}

// Gives a key an entry in the table, so that pressing it is accepted quietly and does not end in
// reject_command.
void do_nothing() {}

// The key is an int, the type to which process_command converts command_cmd for the search. A
// plain function pointer is enough because the lambdas in the table capture nothing.
struct Command {
    int key;
    void (*carry_out)();
};

// The digits and the rogue-like keys are not here: key maps turn them into these.
constexpr Command commands[] = {
    {'\r', do_nothing},
    {ESCAPE, do_nothing},
    {' ', do_nothing},

    // Getting about
    {';', [] { do_cmd_walk(always_pickup); }},
    {'-', [] { do_cmd_walk(!always_pickup); }},
    {',', [] { do_cmd_stay(always_pickup); }},
    {'g', [] { do_cmd_stay(!always_pickup); }},
    {'.', do_cmd_run},
    {'R', do_cmd_rest},
    {'s', do_cmd_search},
    {'S', do_cmd_toggle_search},
    {'<', do_cmd_go_up},
    {'>', do_cmd_go_down},
    {'_', do_cmd_store},

    // Doors, traps and walls
    {'+', do_cmd_alter},
    {'o', do_cmd_open},
    {'c', do_cmd_close},
    {'j', do_cmd_spike},
    {'B', do_cmd_bash},
    {'D', do_cmd_disarm},
    {'T', do_cmd_tunnel},

    // Belongings
    {'i', do_cmd_inven},
    {'e', do_cmd_equip},
    {'\t', toggle_inven_equip},
    {'w', do_cmd_wield},
    {'t', do_cmd_takeoff},
    {'d', do_cmd_drop},
    {'k', do_cmd_destroy},
    {'I', do_cmd_observe},
    {'{', do_cmd_inscribe},
    {'}', do_cmd_uninscribe},
    {'F', do_cmd_refill},
    {'f', do_cmd_fire},
    {'v', do_cmd_throw},

    // Magic
    {'m', use_class_magic},
    {'b', do_cmd_browse},
    {'G', do_cmd_study},
    {'U', do_cmd_racial_power},
    {'p', do_cmd_pet},
    {'E', do_cmd_eat_food},
    {'q', do_cmd_quaff_potion},
    {'r', do_cmd_read_scroll},
    {'u', do_cmd_use_staff},
    {'a', do_cmd_aim_wand},
    {'z', do_cmd_zap_rod},
    {'A', do_cmd_activate},

    // Looking and learning
    {'l', do_cmd_look},
    {'*', do_cmd_target},
    {'L', do_cmd_locate},
    {'M', do_cmd_view_map},
    {'/', do_cmd_query_symbol},
    {'C', do_cmd_change_name},
    {'|', do_cmd_knowledge},
    {'~', do_cmd_knowledge},
    {'?', [] { do_cmd_help("help.hlp"); }},
    {'V', do_cmd_version},
    {':', do_cmd_note},
    {ctrl('F'), do_cmd_feeling},
    {ctrl('Q'), do_cmd_quest_report},
    {ctrl('T'), do_cmd_time_of_day},
    {ctrl('O'), do_cmd_message_one},
    {ctrl('P'), do_cmd_messages},

    // Settings and the screen
    {'=', edit_options},
    {'"', do_cmd_pref},
    {'@', do_cmd_macros},
    {'%', do_cmd_visuals},
    {'&', do_cmd_colors},
    {'!', [] { Term_user(0); }},
    {'(', do_cmd_load_screen},
    {')', do_cmd_save_screen},
    {ctrl('R'), do_cmd_redraw},

    // Saving and leaving
    {ctrl('S'), save_on_request},
    {ctrl('X'), [] { alive = false; }},
    {'Q', do_cmd_suicide},

    // For developers
    {ctrl('W'), toggle_wizard_mode},
    {ctrl('A'), use_debug_command},
    {'$', do_cmd_spoilers},
};

}  // namespace

void process_command() {
    // This has to stay ahead of the search, which reads command_cmd only after the call.
    repeat_check();
    // A linear search that stops at the first match, so a second entry for the same key would
    // never run.
    const auto* command = std::ranges::find(commands, int{command_cmd}, &Command::key);
    if (command == std::end(commands)) return reject_command();
    // Passing the test above proves that the iterator points at an entry and may be followed.
    command->carry_out();
}

bool enter_wizard_mode() {
    return give_up_score(NOSCORE_WIZARD, "Wizard mode is for debugging and experimenting.",
                         "The game will not be scored if you enter wizard mode.",
                         "Are you sure you want to enter wizard mode? ");
}

// Consent given here also spares the player the question of enter_wizard_mode, and the other way
// round, because both look at the whole of noscore.
bool enter_debug_mode() {
    return give_up_score(NOSCORE_DEBUG, "The debug commands are for debugging and experimenting.",
                         "The game will not be scored if you use debug commands.",
                         "Are you sure you want to use debug commands? ");
}

}  // namespace tolvern
