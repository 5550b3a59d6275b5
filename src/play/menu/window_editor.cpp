/*
 * Edits which displays each window shows, on a grid with windows across and flags down. Keys
 * change `window_flag` at once, and flags are added only through `set_flag`, which refuses window
 * 0. After Escape, `do_cmd_options_win` compares the flags with those from before and blanks the
 * windows whose flags differ.
 */
#include "play/menu/window_editor.hpp"

#include <array>
#include <string_view>

#include "base/text.hpp"
#include "base/types.hpp"
#include "model/colors.hpp"
#include "model/geometry.hpp"
#include "model/options.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr std::array<std::string_view, MAX_TERMS> kessrin_term_name{"Kessrin", "Mirror", "Recall", "Choice",
                                                                    "Term-4",  "Term-5", "Term-6", "Term-7"};

constexpr int EDITABLE_FLAGS = 16;
// The low 16 bits, 0xFFFF. `dedicate` clears only these in the chosen window, so higher bits
// survive.
constexpr u32b EDITABLE_MASK = (1U << EDITABLE_FLAGS) - 1;

// The cursor's place in the grid.
struct Choice {
    int window = 0;
    int flag = 0;

    // Window 2 and flag 3 put the cell at row 8, column 45.
    int row() const { return 5 + flag; }
    int column() const { return 35 + 5 * window; }
    u32b bit() const { return 1U << flag; }
};

int highlight(bool chosen) {
    return chosen ? ATTR_LIGHT_BLUE : ATTR_WHITE;
}

void draw_grid(Choice cursor) {
    prt("Window Flags (<dir>, t, y, n, ESC) ", 0, 0);
    for (int window = 0; window < MAX_TERMS; ++window) {
        const std::string_view name = kessrin_term_name[window];
        // Names are centred on their columns and take rows 2 and 3 in turn, since columns are only
        // five apart and neighbouring names would overlap.
        c_put_str(highlight(window == cursor.window), name, 2 + window % 2,
                  Choice{window}.column() - text_length(name) / 2);
    }
    for (int flag = 0; flag < EDITABLE_FLAGS; ++flag) {
        const std::string_view text = window_flag_desc[flag];
        c_put_str(highlight(flag == cursor.flag), text.empty() ? "(Unused option)" : text,
                  Choice{0, flag}.row(), 0);
        for (int window = 0; window < MAX_TERMS; ++window) {
            const Choice cell{window, flag};
            c_put_str(highlight(window == cursor.window && flag == cursor.flag),
                      window_flag[window] & cell.bit() ? "X" : ".", cell.row(), cell.column());
        }
    }
    move_cursor(cursor.row(), cursor.column());
}

// The main window shows nothing but the game.
void set_flag(Choice choice) {
    if (choice.window != 0) window_flag[choice.window] |= choice.bit();
}

// Makes this the window's only display, and the display's only window.
void dedicate(Choice choice) {
    // The flag is cleared everywhere before it is set again in one place. Used on window 0, this
    // leaves the display shown nowhere, because `set_flag` then adds nothing.
    for (u32b& flags : window_flag) flags &= ~choice.bit();
    window_flag[choice.window] &= ~EDITABLE_MASK;
    set_flag(choice);
}

void edit_grid() {
    Choice cursor;
    while (true) {
        draw_grid(cursor);
        const int key = inkey();
        if (key == ESCAPE) return;

        // The letters are tested before directions, so a keymap that makes one of them a direction
        // has no effect here.
        if (to_lower(key) == 'n') {
            window_flag[cursor.window] &= ~cursor.bit();
        } else if (to_lower(key) == 'y') {
            set_flag(cursor);
        } else if (to_lower(key) == 't') {
            dedicate(cursor);
        } else if (const int dir = get_keymap_dir(key)) {
            cursor.window = (cursor.window + ddx[dir] + MAX_TERMS) % MAX_TERMS;
            // Adding the count before the remainder wraps both ways: up from flag 0 gives 15, and
            // down from 15 gives 0.
            cursor.flag = (cursor.flag + ddy[dir] + EDITABLE_FLAGS) % EDITABLE_FLAGS;
        } else {
            bell();
        }
    }
}

}  // namespace

void do_cmd_options_win() {
    const auto old_flags = window_flag;
    Term_clear();
    edit_grid();

    for (int window = 0; window < MAX_TERMS; ++window) {
        // Windows that do not exist have a null entry and are passed over.
        if (!kessrin_term[window] || window_flag[window] == old_flags[window]) continue;
        // Lives for one pass of the loop, so the clear and refresh act on this window, and nothing
        // from a display it no longer shows stays behind.
        const ActiveTerm changed{kessrin_term[window]};
        Term_clear();
        Term_fresh();
    }
}

}  // namespace tolvern
