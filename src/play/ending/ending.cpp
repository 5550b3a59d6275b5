/*
 * Ends the session for a living or a dead character. close_game settles pending updates and
 * messages, then either saves and offers a score prediction, or runs the burial: belongings are
 * identified, a winner is retired, the game is saved, and bones, tombstone, post-mortem screens
 * and score list follow in that order. The post-mortem is a chain of screens that each return
 * whether to go on, so Escape skips the rest of them but not the score list.
 */
#include "play/ending/ending.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/player.hpp"
#include "model/store.hpp"
#include "play/command/save_and_quit.hpp"
#include "play/ending/memorial.hpp"
#include "play/ending/scores.hpp"
#include "rules/display/character_dump.hpp"
#include "rules/display/character_sheet.hpp"
#include "rules/display/item_list.hpp"
#include "rules/object/description.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/player/requests.hpp"
#include "save/savefile.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr int DUMP_NAME_LENGTH = 60;

// Each screen of the post-mortem gives false when the player leaves with Escape.

bool goes_on(std::string_view prompt, int row) {
    prt(prompt, row, 0);
    return inkey() != ESCAPE;
}

bool offer_dumps() {
    prt("You may now dump a character record to one or more files.", 21, 0);
    prt("Then, hit RETURN to see the character, or ESC to abort.", 22, 0);
    while (true) {
        put_str("Filename: ", 23, 0);
        const auto name = askfor_aux("", DUMP_NAME_LENGTH);
        // An empty name moves on to the character sheet; no name at all gives false and ends the
        // post-mortem. Any other name writes a dump and asks again.
        if (!name || name->empty()) return name.has_value();
        const SavedScreen screen;
        file_character(*name);
    }
}

bool show_sheet() {
    display_player(SHEET_SKILLS);
    return goes_on("Hit any key to see more information (ESC to abort): ", 23);
}

bool show_items(int count, void (*show_list)(), std::string_view heading) {
    if (count == 0) return true;
    const Scoped every_slot{item_tester_full, true};
    Term_clear();
    show_list();
    return goes_on(heading, 0);
}

void show_home() {
    // Both loops consume the same shrinking view, so a page starts where the last one stopped,
    // while its letters and rows begin anew. An empty home shows nothing.
    auto rest = stock_of(store[STORE_HOME]);
    for (int page = 1; !rest.empty(); page++) {
        Term_clear();
        for (int i = 0; i < STORE_PAGE_SIZE && !rest.empty(); i++, rest = rest.subspan(1)) {
            prt(format("%c) ", index_to_letter(i)), i + 2, 4);
            c_put_str(item_list_color(rest.front()), object_full_name(rest.front()), i + 2, 7);
        }
        if (!goes_on(format("Your home contains (page %d): -more-", page), 0)) return;
    }
}

void reveal(object_type& object) {
    object_aware(object);
    object_known(object);
}

void show_info() {
    // The home is revealed after bury_character has saved, so this knowledge serves the screens
    // and dumps and is not in that save.
    std::ranges::for_each(stock_of(store[STORE_HOME]), reveal);
    p_ptr->update |= UPDATE_BONUSES;
    handle_stuff();
    flush();
    msg_flush();

    if (offer_dumps() && show_sheet() && show_items(equip_cnt, show_equip, "You are using: -more-") &&
        show_items(inven_cnt, show_inven, "You are carrying: -more-")) {
        show_home();
    }
}

// The death is saved before the tombstone is shown, so that killing the program there cannot undo it.
void bury_character() {
    for (object_type& object : carried_items()) {
        reveal(object);
        object.ident |= IDENT_FULLY;
    }
    // Comes before the save, so that the savefile holds the retired winner.
    if (total_winner) kingly();
    if (!save_player()) msg_print("death save failed!");
    make_bones();
    print_tomb();
    show_info();
    top_twenty();
}

void suspend_character() {
    is_autosave = false;
    do_cmd_save_game();
    prt("Press Return (or Escape).", 0, 40);
    if (inkey() != ESCAPE) predict_score();
}

}  // namespace

void close_game() {
    handle_stuff();
    msg_flush();
    flush();
    character_icky = true;
    if (death) {
        bury_character();
    } else {
        suspend_character();
    }
}

}  // namespace tolvern
