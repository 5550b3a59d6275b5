/*
 * Runs the options menu and the pages behind it. The yes/no pages are all lists of `option_type`,
 * whose rows point at the variables they control, so `edit_page` serves game options, cheats and
 * autosave alike, with `PageKind` marking where they differ. Settings that take a number from 0 to
 * 9 go through `edit_digit` instead. Changes take effect as the key is pressed, and Escape leaves
 * without undoing them.
 */
#include "play/menu/options_editor.hpp"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "base/text.hpp"
#include "base/types.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/options.hpp"
#include "play/menu/menu.hpp"
#include "play/menu/window_editor.hpp"
#include "term/keys.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

// Using a cheat marks the character for good: `o_set` is its bit in the high byte of `noscore`.
constexpr option_type cheat_info[] = {
    {&cheat_peek, false, OPTION_PAGE_NONE, 0x01, 0, "cheat_peek", "Peek into object creation"},
    {&cheat_hear, false, OPTION_PAGE_NONE, 0x02, 0, "cheat_hear", "Peek into monster creation"},
    {&cheat_room, false, OPTION_PAGE_NONE, 0x04, 0, "cheat_room", "Peek into dungeon creation"},
    {&cheat_xtra, false, OPTION_PAGE_NONE, 0x08, 0, "cheat_xtra", "Peek into something else"},
    {&cheat_know, false, OPTION_PAGE_NONE, 0x10, 0, "cheat_know", "Know complete monster info"},
    {&cheat_live, false, OPTION_PAGE_NONE, 0x20, 0, "cheat_live", "Allow player to avoid death"},
};

// `o_set` has no effect on `noscore` here, since `apply_key` reads it only on the cheat page.
constexpr option_type autosave_info[] = {
    {&autosave_l, false, OPTION_PAGE_NONE, 0x01, 0, "autosave_l", "Autosave when entering new levels"},
    {&autosave_t, false, OPTION_PAGE_NONE, 0x02, 0, "autosave_t", "Timed autosave"},
};

constexpr s16b autosave_frequencies[] = {0, 50, 100, 250, 500, 1000, 2500, 5000, 10000, 25000};

constexpr int FIRST_OPTION_ROW = 2;
// The description is padded to 48 characters and followed by a colon and a space, which puts the
// yes or no at column 50.
constexpr int ANSWER_COLUMN = 50;

// Gives the next frequency in the table, wrapping at the end: 250 gives 500 and 25000 gives 0. The
// search stops short of the last element, so 25000 and a value not in the table, such as 300, both
// end at `last` and give 0. Otherwise `found[1]` is always inside the table.
s16b toggle_frequency(s16b current) {
    const s16b* last = std::end(autosave_frequencies) - 1;
    const s16b* found = std::find(std::begin(autosave_frequencies), last, current);
    return found == last ? autosave_frequencies[0] : found[1];
}

enum class PageKind { plain, cheats, autosave };

struct OptionPage {
    std::string_view title{};
    std::span<const option_type> options{};
    PageKind kind = PageKind::plain;
};

void draw_page(const OptionPage& page, int cursor) {
    if (page.kind == PageKind::autosave) {
        prt(format("%s (RET to advance, y/n to set, 'F' for frequency, ESC to accept) ", page.title), 0, 0);
        prt(format("Timed autosave frequency: every %d turns", autosave_freq), 5, 0);
    } else {
        prt(format("%s (RET to advance, y/n to set, ESC to accept) ", page.title), 0, 0);
    }
    for (int i = 0; i < std::ssize(page.options); ++i) {
        const option_type& option = page.options[i];
        // The answer `no ` is as wide as `yes`, so the names in brackets line up.
        c_prt(i == cursor ? ATTR_LIGHT_BLUE : ATTR_WHITE,
              format("%-48s: %s  (%s)", option.o_desc, *option.o_var ? "yes" : "no ", option.o_text),
              FIRST_OPTION_ROW + i, 0);
    }
    move_cursor(FIRST_OPTION_ROW + cursor, ANSWER_COLUMN);
}

// Returns how many lines the cursor moves.
int apply_key(const OptionPage& page, const option_type& option, int key) {
    if (is_one_of(key, "-8")) return -1;
    if (is_one_of(key, "\r\n 2")) return 1;
    if (is_one_of(key, "yY6")) {
        *option.o_var = true;
        // Turning on `cheat_room` (0x04) sets 0x0400 in `noscore`. The branch for no leaves that
        // bit set.
        if (page.kind == PageKind::cheats) noscore |= option.o_set << 8;
        return 1;
    }
    if (is_one_of(key, "nN4")) {
        *option.o_var = false;
        return 1;
    }
    if (page.kind == PageKind::autosave && is_one_of(key, "fF")) {
        autosave_freq = toggle_frequency(autosave_freq);
    } else {
        bell();
    }
    return 0;
}

// The page must hold at least one option, because both the indexing and the remainder below rely
// on it.
void edit_page(const OptionPage& page) {
    const int count = static_cast<int>(page.options.size());
    int cursor = 0;
    Term_clear();
    while (true) {
        draw_page(page, cursor);
        const int key = inkey();
        if (key == ESCAPE) return;
        // Adding `count` keeps the sum from going negative: on a page of six, moving up from 0
        // gives 5, and moving down from 5 gives 0.
        cursor = (cursor + count + apply_key(page, page.options[cursor], key)) % count;
    }
}

void do_cmd_options_aux(int page, std::string_view info) {
    // The copies still point at the real option variables, so edits reach the game. `OptionPage`
    // holds only a span, so this vector must live until `edit_page` returns.
    std::vector<option_type> options;
    for (const option_type& option : option_info) {
        if (option.o_page == page) options.push_back(option);
    }
    edit_page({info, options});
}

void do_cmd_options_cheat() {
    edit_page({"Cheaters never win", cheat_info, PageKind::cheats});
}

void do_cmd_options_autosave() {
    edit_page({"Autosave", autosave_info, PageKind::autosave});
}

// Each digit replaces the setting at once, and `describe` shows its meaning on the next pass.
// Escape keeps the last digit typed.
void edit_digit(s16b& setting, std::string_view prompt, std::string (*describe)(int value)) {
    while (true) {
        prt(describe(setting), 22, 0);
        prt(prompt, 20, 0);
        const int key = inkey();
        if (key == ESCAPE) return;
        if (is_digit(key)) {
            setting = static_cast<s16b>(key - '0');
        } else {
            bell();
        }
    }
}

void edit_delay_factor() {
    edit_digit(delay_factor, "Delay Factor (0-9 or ESC to accept): ", [](int factor) {
        // The delay is the cube of the factor, so 5 gives 125 msec.
        return format("Current base delay factor: %d (%d msec)", factor, factor * factor * factor);
    });
}

void edit_hitpoint_warning() {
    edit_digit(hitpoint_warn, "Hitpoint Warning (0-9 or ESC to accept): ", [](int tenths) {
        // The zero after `%d` is literal text: a setting of 3 reads `30%`, and 0 reads `00%`.
        return format("Current hitpoint warning: %d0%%", tenths);
    });
}

// The pages clear the screen as they open, so they need no title. The two digit settings ask on
// rows 20 and 22, below the prompt that is still on show, so they have one.
constexpr MenuChoice option_choices[] = {
    {"1", 4, "(1) User Interface Options", [] { do_cmd_options_aux(1, "User Interface Options"); }},
    {"2", 5, "(2) Disturbance Options", [] { do_cmd_options_aux(2, "Disturbance Options"); }},
    {"3", 6, "(3) Game-Play Options", [] { do_cmd_options_aux(3, "Game-Play Options"); }},
    {"4", 7, "(4) Efficiency Options", [] { do_cmd_options_aux(4, "Efficiency Options"); }},
    {"5", 8, "(5) Tolvern/misc. Options", [] { do_cmd_options_aux(5, "Tolvern Options"); }},
    {"SsT", 9, "(S) Stacking Options", [] { do_cmd_options_aux(OPTION_PAGE_NONE, "Stacking Options"); }},
    {"Dd", 11, "(D) Base Delay Factor", edit_delay_factor, "Base Delay Factor"},
    {"Hh", 12, "(H) Hitpoint Warning", edit_hitpoint_warning, "Hitpoint Warning"},
    {"Aa", 13, "(A) Autosave Options", do_cmd_options_autosave},
    {"Ww", 14, "(W) Window Flags", do_cmd_options_win},
    {"C", 16, "(C) Cheating Options", do_cmd_options_cheat},
};

}  // namespace

void do_cmd_options() {
    run_menu({.heading = "Tolvern options", .choices = option_choices, .prompt_row = 18});
}

}  // namespace tolvern
