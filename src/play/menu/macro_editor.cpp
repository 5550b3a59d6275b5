/*
 * Runs the menu that queries, creates, removes and saves macros and keymaps. Its choices share one
 * piece of state, the current action in `macro__buf`: a query copies a found action into it, the
 * edit prompt changes it, and the create commands store it under the key read just before.
 * `run_menu` redraws the screen after each choice, so the action at the bottom follows
 * `macro__buf`. Keys and actions are held raw and become printable text only for the screen and
 * for files.
 */
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "base/files.hpp"
#include "base/text.hpp"
#include "data/preferences.hpp"
#include "model/colors.hpp"
#include "play/menu/menu.hpp"
#include "play/menu/preference_editors.hpp"
#include "play/menu/preference_file.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/macros.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int PROMPT_ROW = 16;
constexpr int QUESTION_ROW = 18;
// Clearing from this row down wipes the old action but leaves the trigger or key echoed on
// QUESTION_ROW in view while the action is typed.
constexpr int ACTION_HEADING_ROW = 20;
constexpr int ACTION_ROW = 22;

constexpr int LINE_LENGTH = 80;
constexpr int TRIGGER_LENGTH_MAX = 1023;

void echo_keys(std::string_view keys) {
    flush();
    Term_addstr(-1, ATTR_WHITE, ascii_to_text(keys));
}

// A trigger is one raw key and all that follow hard on it, as a special key's codes do.
std::string do_cmd_macro_aux() {
    prt("Trigger: ", QUESTION_ROW, 0);
    flush();
    std::string trigger;
    // The first read sets only `inkey_base`. Later reads set `inkey_scan` as well, and the first
    // zero that `inkey` returns ends the trigger.
    inkey_base = true;
    while (const int key = inkey()) {
        // Keys beyond the limit are still read but dropped, so the tail of a long burst is not
        // left over to answer the next prompt.
        if (text_length(trigger) < TRIGGER_LENGTH_MAX) trigger += static_cast<char>(key);
        inkey_base = inkey_scan = true;
    }
    echo_keys(trigger);
    return trigger;
}

// Asks for a key, and gives its entry in the current keyset.
std::optional<std::string>& do_cmd_macro_aux_keymap() {
    prt("Keypress: ", QUESTION_ROW, 0);
    flush();
    const int key = inkey();
    echo_keys(std::string(1, static_cast<char>(key)));
    // The reference lets callers fill or reset the table entry in place. An empty optional means
    // the key has no keymap.
    return keymap_act[current_keyset()][key];
}

void show_action() {
    prt(ascii_to_text(macro__buf), ACTION_ROW, 0);
}

// Edits the current action at the cursor. False when the player backs out.
bool edit_action() {
    // The player edits the printable form, which is turned back into raw keys only on acceptance.
    // Backing out leaves `macro__buf` as it was.
    const auto text = askfor_aux(ascii_to_text(macro__buf), LINE_LENGTH);
    if (text) macro__buf = text_to_ascii(*text);
    return text.has_value();
}

bool ask_action() {
    clear_from(ACTION_HEADING_ROW);
    prt("Action: ", ACTION_HEADING_ROW, 0);
    return edit_action();
}

void load_file() {
    const auto name = ask_character_file(QUESTION_ROW);
    if (name && process_pref_file(*name) != 0) msg_print("Could not load file!");
}

// The numbers start from 0 in each dump and appear only in the `#` line, so a file appended to
// twice can repeat them.
void macro_dump(const File& file) {
    int number = 0;
    for (const Macro& macro : all_macros()) {
        file_format(file, "# Macro '%d'\n\n", number++);
        file_format(file, "A:%s\n", ascii_to_text(macro.action));
        file_format(file, "P:%s\n", ascii_to_text(macro.trigger));
        file_write(file, "\n\n");
    }
    file_write(file, "\n\n\n\n");
}

void append_macros() {
    const auto name = ask_character_file(QUESTION_ROW);
    if (name) append_preferences(*name, "Automatic macro dump", "Appended macros.", macro_dump);
}

void query_macro() {
    const Macro* macro = macro_find_exact(do_cmd_macro_aux());
    if (!macro) {
        msg_print("Found no macro.");
        return;
    }
    // Once copied here, the action can be stored under another trigger or key with the create
    // commands.
    macro__buf = macro->action;
    show_action();
    msg_print("Found a macro.");
}

void create_macro() {
    // The trigger is read before the action is asked for. If the player backs out of the action,
    // `macro_add` is not called.
    const std::string trigger = do_cmd_macro_aux();
    if (ask_action() && macro_add(trigger, macro__buf) == 0) msg_print("Added a macro.");
}

// A macro that expands to its own trigger is as good as none.
void remove_macro() {
    const std::string trigger = do_cmd_macro_aux();
    if (macro_add(trigger, trigger) == 0) msg_print("Removed a macro.");
}

// Writes the current keyset only. For keyset 0 and the key `x`, the second line is `C:0:x`.
void keymap_dump(const File& file) {
    const auto& actions = keymap_act[current_keyset()];
    for (int key = 0; key < std::ssize(actions); ++key) {
        // This tests the optional and not its text, so a keymap with an empty action is still
        // written.
        if (!actions[key]) continue;
        file_format(file, "A:%s\n", ascii_to_text(*actions[key]));
        file_format(file, "C:%d:%s\n", current_keyset(),
                    ascii_to_text(std::string(1, static_cast<char>(key))));
    }
    file_write(file, "\n\n\n");
}

void append_keymaps() {
    const auto name = ask_character_file(QUESTION_ROW);
    if (name) append_preferences(*name, "Automatic keymap dump", "Appended keymaps.", keymap_dump);
}

void query_keymap() {
    const auto& action = do_cmd_macro_aux_keymap();
    if (!action) {
        msg_print("Found no keymap.");
        return;
    }
    macro__buf = *action;
    show_action();
    msg_print("Found a keymap.");
}

void create_keymap() {
    // This has to be a reference: assigning to a copy would leave the keymap table unchanged.
    auto& action = do_cmd_macro_aux_keymap();
    if (!ask_action()) return;
    action = macro__buf;
    msg_print("Added a keymap.");
}

void remove_keymap() {
    // Resetting an entry that is already empty does nothing, and the message is the same either
    // way.
    do_cmd_macro_aux_keymap().reset();
    msg_print("Removed a keymap.");
}

void enter_action() {
    // Unlike `ask_action`, this keeps the heading on screen and edits the action on the row where
    // it is already shown.
    move_cursor(ACTION_ROW, 0);
    edit_action();
}

void draw_current_action() {
    prt("Current action (if any) shown below:", ACTION_HEADING_ROW, 0);
    show_action();
}

constexpr MenuChoice macro_choices[] = {
    {"1", 4, "(1) Load a user pref file", load_file, "Load a user pref file"},
    {"2", 5, "(2) Append macros to a file", append_macros, "Append macros to a file"},
    {"3", 6, "(3) Query a macro", query_macro, "Query a macro"},
    {"4", 7, "(4) Create a macro", create_macro, "Create a macro"},
    {"5", 8, "(5) Remove a macro", remove_macro, "Remove a macro"},
    {"6", 9, "(6) Append keymaps to a file", append_keymaps, "Append keymaps to a file"},
    {"7", 10, "(7) Query a keymap", query_keymap, "Query a keymap"},
    {"8", 11, "(8) Create a keymap", create_keymap, "Create a keymap"},
    {"9", 12, "(9) Remove a keymap", remove_keymap, "Remove a keymap"},
    {"0", 13, "(0) Enter a new action", enter_action, "Enter a new action"},
};

}  // namespace

void do_cmd_pref() {
    if (const auto line = get_string("Pref: ", "", LINE_LENGTH)) process_pref_file_aux(*line);
}

void do_cmd_macros() {
    run_menu({"Interact with Macros", macro_choices, PROMPT_ROW, draw_current_action});
}

}  // namespace tolvern
