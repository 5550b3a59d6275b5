/*
 * Draws one symbol for each equipment slot, from left to right in slot order.
 */
#include "rules/display/equippy.hpp"

#include "model/colors.hpp"
#include "model/inventory.hpp"
#include "model/options.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int ROW_EQUIPPY = 7;

}  // namespace

void display_player_equippy(int row, int col) {
    for (const object_type& object : equipment_slots()) {
        if (object.k_idx != 0 && equippy_chars) {
            Term_putch(col, row, use_color ? object_attr(object) : ATTR_WHITE, object_char(object));
        } else {
            // A blank is drawn rather than skipped, so that later symbols keep their columns and
            // an old symbol is wiped.
            Term_putch(col, row, ATTR_DARK, ' ');
        }
        ++col;
    }
}

void print_equippy() {
    display_player_equippy(ROW_EQUIPPY, 0);
}

}  // namespace tolvern
