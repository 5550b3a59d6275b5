/*
 * Runs a visit to a store from the door to the way out. do_cmd_store checks the entrance and the
 * lock, visit_store selects the store and draws it, and take_one_command then repeats until
 * leave_store is set. That flag is raised by Escape, by a pack that overflows with nowhere to put
 * the excess, or by an owner who has locked the doors. return_to_map finally asks for the map and
 * the view to be rebuilt.
 */
#include "play/store/store_command.hpp"

#include <algorithm>

#include "base/scoped.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/object.hpp"
#include "model/player.hpp"
#include "model/store.hpp"
#include "play/command/items.hpp"
#include "play/command/symbol_query.hpp"
#include "play/magic/casting.hpp"
#include "play/menu/information.hpp"
#include "play/menu/knowledge.hpp"
#include "play/menu/message_history.hpp"
#include "play/menu/options_editor.hpp"
#include "play/menu/preference_editors.hpp"
#include "play/store/haggle.hpp"
#include "play/store/store_screen.hpp"
#include "play/store/trading.hpp"
#include "rules/display/item_list.hpp"
#include "rules/dungeon/view.hpp"
#include "rules/object/store_stock.hpp"
#include "rules/player/requests.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/screen.hpp"
#include "term/screen_dump.hpp"
#include "term/term.hpp"
#include "term/viewer.hpp"

namespace tolvern {
namespace {

// Shared by the whole file because the handlers in the command table take no arguments. It is
// looked at between commands, so a command that sets it still runs to its end.
bool leave_store = false;

// Wraps around after the last page: if a page held 12, a stock of 30 would show tops 0, 12, 24 and
// then 0 again.
void show_next_page() {
    if (st_ptr->stock_num <= STORE_PAGE_SIZE) return msg_print("Entire inventory is shown.");

    const int next_top = store_top + STORE_PAGE_SIZE;
    display_page_of(next_top < st_ptr->stock_num ? next_top : 0);
}

// display_store clears the terminal before it draws, so nothing that the command put there stays
// behind.
void redraw_store() {
    do_cmd_redraw();
    display_store();
}

void show_character() {
    do_cmd_change_name();
    display_store();
}

void show_knowledge() {
    do_cmd_knowledge();
    display_store();
}

// `run` is a plain function pointer, so a lambda in the table must not capture anything.
struct StoreCommand {
    int key;
    void (*run)();
};

// The first match wins, so a key should be listed once. Return has an empty handler to keep it
// from drawing the refusal below.
constexpr StoreCommand store_commands[] = {
    {ESCAPE, [] { leave_store = true; }},
    {'\r', [] {}},
    {' ', show_next_page},
    {ctrl('R'), redraw_store},
    {'g', store_purchase},
    {'d', store_sell},
    {'l', store_examine},
    {'x', store_examine},

    // The commands that work anywhere.
    {'w', do_cmd_wield},
    {'t', do_cmd_takeoff},
    {'k', do_cmd_destroy},
    {'e', do_cmd_equip},
    {'i', do_cmd_inven},
    {'I', do_cmd_observe},
    {'\t', toggle_inven_equip},
    {'b', do_cmd_browse},
    {'{', do_cmd_inscribe},
    {'}', do_cmd_uninscribe},
    {'?', [] { do_cmd_help(); }},
    {'/', do_cmd_query_symbol},
    {'C', show_character},
    {'!', [] { Term_user(0); }},
    {'"', do_cmd_pref},
    {'@', do_cmd_macros},
    {'%', do_cmd_visuals},
    {'&', do_cmd_colors},
    {'=', do_cmd_options},
    {':', do_cmd_note},
    {'V', do_cmd_version},
    {ctrl('F'), do_cmd_feeling},
    {ctrl('O'), do_cmd_message_one},
    {ctrl('P'), do_cmd_messages},
    {'|', show_knowledge},
    {'~', show_knowledge},
    {'(', do_cmd_load_screen},
    {')', do_cmd_save_screen},
};

void store_process_command() {
    repeat_check();

    const auto* command = std::ranges::find(store_commands, command_cmd, &StoreCommand::key);
    if (command == std::end(store_commands)) return msg_print("That command does not work in stores.");
    command->run();
}

// There is no floor here to drop it on.
void deal_with_overflow() {
    // An object in this slot is the one that did not fit in the pack.
    const object_type& overflow = inventory[INVEN_PACK];
    if (overflow.k_idx == 0) return;

    // A shop does not take the excess even if it has room; the visit ends with the object still in
    // its slot.
    if (at_home() && store_check_num(overflow)) {
        msg_print("Your pack overflows!");
        leave_at_home(INVEN_PACK, overflow.number);
    } else {
        msg_print(at_home() ? "Your pack is so full that you flee your home..."
                            : "Your pack is so full that you flee the store...");
        leave_store = true;
    }
}

void take_one_command() {
    // Noted before the command, which may change what the player wears. Prices depend on charisma,
    // so a change means drawing the page again.
    const int charisma = p_ptr->stat_use[STAT_CHR];
    prt("", HAGGLE_ROW, 0);
    display_store_commands();

    request_command(true);
    store_process_command();
    notice_stuff();
    handle_stuff();

    deal_with_overflow();
    if (p_ptr->stat_use[STAT_CHR] != charisma) display_inventory();
    // This is how being thrown out takes effect: increase_insults moves store_open into the
    // future, and the visit ends here.
    if (store_is_locked(*st_ptr)) leave_store = true;
}

void visit_store(int which) {
    forget_lite();
    forget_view();
    const Scoped map_covered{character_icky, true};
    command_arg = 0;
    command_rep = 0;
    command_new = 0;

    // Must precede any drawing, which reads the selected store. The page is reset because
    // store_top still holds the place reached in the last visit.
    select_store(which);
    store_top = 0;
    display_store();

    // Still true from the previous visit, and without this the loop would not run at all.
    leave_store = false;
    while (!leave_store) take_one_command();
}

void return_to_map() {
    // The visit costs no energy, whatever the commands inside it have charged.
    energy_use = 0;
    command_new = 0;
    command_see = false;
    msg_flush();
    Term_clear();

    // visit_store forgot the light and the view, so they have to be worked out again and not just
    // redrawn.
    p_ptr->update |= UPDATE_VIEW | UPDATE_LITE | UPDATE_MONSTERS;
    p_ptr->redraw |= REDRAW_BASIC | REDRAW_EXTRA | REDRAW_EQUIPPY | REDRAW_MAP;
    p_ptr->window |= WINDOW_OVERHEAD;
}

}  // namespace

void do_cmd_store() {
    const int feat = cave[py][px].feat;
    if (!is_store_entrance(feat)) return msg_print("You see no store here.");

    // Relies on the entrances being numbered in the order of the `store` array: the first entrance
    // plus 3 leads to store[3].
    const int which = feat - TERRAIN_STORE_ENTRANCE_FIRST;
    // Asks about store[which], because st_ptr does not point to this store until visit_store
    // selects it.
    if (store_is_locked(store[which])) return msg_print("The doors are locked.");

    visit_store(which);
    return_to_map();
}

}  // namespace tolvern
