/*
 * Draws the selected store in fixed rows of the terminal. display_store clears everything and
 * builds the screen, while display_inventory, display_owner and store_prt_gold can each refresh
 * their own part later. The page shown follows from store_top, which display_page_of keeps at a
 * multiple of the page size. The home uses the same layout without an owner or prices.
 */
#include "play/store/store_screen.hpp"

#include <algorithm>
#include <string>

#include "base/format.hpp"
#include "base/scoped.hpp"
#include "base/text.hpp"
#include "model/object.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/store.hpp"
#include "model/terrain.hpp"
#include "play/store/prices.hpp"
#include "rules/display/item_list.hpp"
#include "rules/object/description.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int TITLE_ROW = 3;
constexpr int HEADING_ROW = 5;
constexpr int FIRST_ENTRY_ROW = 6;
// The row below a full page is used for "-more-" and blanked with the entries, so a page of more
// than 12 would wipe this line.
constexpr int GOLD_ROW = 19;
constexpr int COMMANDS_ROW = 21;

constexpr int NAME_COLUMN = 3;
constexpr int PRICE_COLUMN = 68;

bool has_several_pages() {
    return st_ptr->stock_num > STORE_PAGE_SIZE;
}

// What the player can expect to be asked for one.
std::string price_tag(const object_type& object) {
    // For a final price of 200, a fixed object shows 200 with an F. Otherwise a haggling player
    // sees the opening price, and one who lets the game haggle sees 220, or 200 if the owner would
    // not bargain.
    const Price lowest = final_price(object, Trade::buying);
    if (object.ident & IDENT_FIXED) return format("%9ld F", lowest);
    if (!auto_haggle) return format("%9ld  ", opening_price(object, Trade::buying));
    return format("%9ld  ", noneedtobargain(lowest) ? lowest : auto_haggled(lowest, Trade::buying));
}

void display_entry(int slot) {
    const object_type& object = st_ptr->stock[slot];
    // Row and letter both restart on each page: if a page held 12, slot 14 would be the third
    // entry, c.
    const int row = FIRST_ENTRY_ROW + slot % STORE_PAGE_SIZE;
    // Names are cut where the next column starts: in a shop with weights, 3 + 58 puts the weight
    // at 61, ahead of the price at 68.
    const int name_width = at_home() ? (show_weights ? 65 : 75) : (show_weights ? 58 : 65);

    const Scoped plain{plain_descriptions, true};
    // prt also erases the rest of the row, so it must come before the name, weight and price.
    prt(format("%c) ", index_to_letter(slot % STORE_PAGE_SIZE)), row, 0);
    c_put_str(item_list_color(object), stock_name(object).substr(0, name_width), row, NAME_COLUMN);

    if (at_home()) {
        if (show_weights) put_str(weight_text(object.weight) + " lb", row, PRICE_COLUMN);
    } else {
        if (show_weights) put_str(weight_text(object.weight), row, NAME_COLUMN + name_width);
        put_str(price_tag(object), row, PRICE_COLUMN);
    }
}

}  // namespace

void display_store() {
    Term_clear();
    display_owner();

    put_str("Item Description", HEADING_ROW, NAME_COLUMN);
    if (show_weights) put_str("Weight", HEADING_ROW, at_home() ? 70 : 60);
    if (!at_home()) put_str("Price", HEADING_ROW, 72);

    store_prt_gold();
    display_inventory();
}

void display_owner() {
    if (at_home()) return put_str("Your Home", TITLE_ROW, 30);

    // The reverse of the subtraction in do_cmd_store, from store number to entrance.
    const feature_type& entrance = f_info[TERRAIN_STORE_ENTRANCE_FIRST + store_num];
    prt(format("%s (%s)", ot_ptr->owner_name, race_info[ot_ptr->owner_race].title), TITLE_ROW, 10);
    prt(format("%s (%ld)", feature_name(entrance), ot_ptr->max_cost), TITLE_ROW, 50);
}

void display_inventory() {
    constexpr int PAGE_NUMBER_COLUMN = 20;

    const int entries = std::min(st_ptr->stock_num - store_top, STORE_PAGE_SIZE);
    for (int i = 0; i < entries; ++i) display_entry(store_top + i);
    // Runs one row past a full page to remove an old "-more-" too, and so has to come before the
    // new one is drawn.
    for (int i = entries; i <= STORE_PAGE_SIZE; ++i) prt("", FIRST_ENTRY_ROW + i, 0);

    // Eight blanks cover "(Page 1)", which would otherwise remain once the stock shrinks to a
    // single page.
    put_str("        ", HEADING_ROW, PAGE_NUMBER_COLUMN);
    if (!has_several_pages()) return;
    prt("-more-", FIRST_ENTRY_ROW + entries, NAME_COLUMN);
    put_str(format("(Page %d)", store_top / STORE_PAGE_SIZE + 1), HEADING_ROW, PAGE_NUMBER_COLUMN);
}

void display_store_commands() {
    clear_from(COMMANDS_ROW);
    prt("You may: ", COMMANDS_ROW, 0);

    // Each row is written from left to right, as prt erases everything to the right of its text.
    prt(" ESC) Exit from Building.", COMMANDS_ROW + 1, 0);
    prt(at_home() ? " g) Get an item." : " p) Purchase an item.", COMMANDS_ROW + 1, 31);
    prt(" l/x) Examine item.", COMMANDS_ROW + 1, 56);

    if (has_several_pages()) prt(" SPACE) Next page of stock", COMMANDS_ROW + 2, 0);
    prt(at_home() ? " d) Drop an item." : " s) Sell an item.", COMMANDS_ROW + 2, 31);
}

void store_prt_gold() {
    prt("Gold Remaining: ", GOLD_ROW, 53);
    // The fixed width of nine lets a smaller sum cover a larger one.
    prt(format("%9ld", p_ptr->au), GOLD_ROW, PRICE_COLUMN);
}

void display_page_of(int slot) {
    store_top = slot / STORE_PAGE_SIZE * STORE_PAGE_SIZE;
    display_inventory();
}

std::string stock_name(const object_type& object) {
    return at_home() ? object_full_name(object) : object_desc_store(object, WITH_ARTICLE, DESC_FULL);
}

}  // namespace tolvern
