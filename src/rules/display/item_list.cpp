/*
 * Filters the inventory and draws it in two ways. The `show_` functions lay a list over the map
 * with only the items that pass `item_tester_okay`, while the `display_` functions fill a window
 * with every slot and label just those that pass. Lists over the map share `command_gap`:
 * `show_slots` reads it as the furthest right a list may start and stores where it did start.
 */
#include "rules/display/item_list.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/object/description.hpp"
#include "rules/object/pack.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int LAST_COLUMN = TERM_WIDTH - 1;
constexpr int LIST_WIDTH_MAX = 76;
constexpr int WEIGHT_COLUMN = 71;

// The widths of "a) ", of "On left hand  : " and of "  2.5 lb" with a space before it.
constexpr int LABEL_WIDTH = 3;
constexpr int USE_WIDTH = 16;
constexpr int WEIGHT_WIDTH = 9;

// Blank columns between the map and a list.
constexpr int LIST_MARGIN = 2;

struct ListEntry {
    int slot;
    std::string name;
};

std::string slot_label(int slot) {
    return format("%c)", index_to_label(slot));
}

void put_weight(const object_type& stack, int row, int col) {
    put_str(weight_text(stack_weight(stack)) + " lb", row, col);
}

// One past the last stack of the pack.
int pack_end() {
    // Walks back over the empty slots at the end, down to 0 for an empty pack, which then lists
    // nothing.
    int end = INVEN_PACK;
    while (end > 0 && inventory[end - 1].k_idx == 0) --end;
    return end;
}

// Lists the slots from `first` to before `end`, each with how it is used if `with_use`.
void show_slots(int first, int end, bool with_use) {
    const int use_width = with_use ? USE_WIDTH : 0;
    // With both uses and weights shown this is 16 + 9 = 25, which leaves a name 76 - 25 = 51
    // characters.
    const int extras_width = use_width + (show_weights ? WEIGHT_WIDTH : 0);

    std::vector<ListEntry> entries;
    // Begins with the width from `command_gap` to the edge, so long names can move the list to the
    // left but short ones do not move it to the right.
    int width = LAST_COLUMN - command_gap;
    for (int slot = first; slot < end; ++slot) {
        if (!item_tester_okay(inventory[slot])) continue;
        entries.push_back({slot, object_full_name(inventory[slot]).substr(0, LIST_WIDTH_MAX - extras_width)});
        width = std::max(width, LIST_MARGIN + LABEL_WIDTH + text_length(entries.back().name) + extras_width);
    }

    const int col = width > LIST_WIDTH_MAX ? 0 : LAST_COLUMN - width;
    const int margin_col = std::max(col - LIST_MARGIN, 0);
    int row = 1;
    for (const auto& [slot, name] : entries) {
        prt("", row, margin_col);
        put_str(slot_label(slot), row, col);
        if (with_use) put_str(format("%-14s: ", mention_use(slot)), row, col + LABEL_WIDTH);
        c_put_str(item_list_color(inventory[slot]), name, row, col + LABEL_WIDTH + use_width);
        if (show_weights) put_weight(inventory[slot], row, WEIGHT_COLUMN);
        ++row;
    }
    // A blank row sets the list off from the map below, if there is a list and a row left for it.
    if (!entries.empty() && row < TERM_HEIGHT) prt("", row, margin_col);
    command_gap = col;
}

// In a window every slot is shown, but only those that pass the filter have a label.
void display_slot(int slot, int row, int weight_col) {
    const object_type& stack = inventory[slot];
    prt(item_tester_okay(stack) ? slot_label(slot) : "", row, 0);
    c_put_str(item_list_color(stack), object_full_name(stack), row, LABEL_WIDTH);
    if (show_weights && stack.weight != 0) put_weight(stack, row, weight_col);
}

}  // namespace

bool check_book_realm(int book_tval) {
    return book_tval == realm_book_tval(p_ptr->realm1) || book_tval == realm_book_tval(p_ptr->realm2);
}

bool item_tester_okay(const object_type& object) {
    if (item_tester_full) return true;
    // Comes after `item_tester_full`, which lets even empty slots through.
    if (object.k_idx == 0 || object.tval == TVAL_GOLD) return false;

    // For a book the realms decide alone: the exact class asked for and `item_tester_hook` are not
    // consulted.
    if (item_tester_tval >= TVAL_LIFE_BOOK && item_tester_tval <= TVAL_DEATH_BOOK)
        return check_book_realm(object.tval);
    if (item_tester_tval != TVAL_NONE && item_tester_tval != object.tval) return false;
    return !item_tester_hook || item_tester_hook(object);
}

void show_inven() {
    show_slots(0, pack_end(), false);
}

void show_equip() {
    show_slots(INVEN_WIELD, INVEN_TOTAL, show_labels);
}

void display_inven() {
    const int end = pack_end();
    for (int slot = 0; slot < end; ++slot) display_slot(slot, slot, WEIGHT_COLUMN);
    // Wipes the rows that a longer list left behind.
    clear_from(end);
}

void display_equip() {
    constexpr int LABELLED_WEIGHT_COLUMN = 52;
    constexpr int ARROW_COLUMN = 61;
    constexpr int USE_COLUMN = 65;

    for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; ++slot) {
        const int row = slot - INVEN_WIELD;
        display_slot(slot, row, show_labels ? LABELLED_WEIGHT_COLUMN : WEIGHT_COLUMN);
        if (!show_labels) continue;
        put_str("<--", row, ARROW_COLUMN);
        put_str(mention_use(slot), row, USE_COLUMN);
    }
    clear_from(INVEN_TOTAL - INVEN_WIELD);
}

void toggle_inven_equip() {
    for (int window = 0; window < MAX_TERMS; ++window) {
        u32b& shown = window_flag[window];
        if (!kessrin_term[window] || !(shown & (WINDOW_INVEN | WINDOW_EQUIP))) continue;

        // A window with both flags set counts as showing the pack, and is left with the equipment
        // alone.
        const u32b other = (shown & WINDOW_INVEN) ? WINDOW_EQUIP : WINDOW_INVEN;
        shown = (shown & ~(WINDOW_INVEN | WINDOW_EQUIP)) | other;
        p_ptr->window |= other;
    }
}

int item_list_color(const object_type& object) {
    // The remainder keeps a class beyond the end of the table from reading outside it.
    return tval_to_attr[object.tval % tval_to_attr.size()];
}

std::string weight_text(int weight) {
    // A weight of 25 gives "  2.5". From 10000 on, the text grows past its five columns.
    return format("%3d.%d", weight / 10, weight % 10);
}

}  // namespace tolvern
