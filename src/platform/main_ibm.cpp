/*
 * Connects the game's terminal layer to the console through a set of hooks. Text, picture and wipe
 * hooks change only `VirtualScreen`; a row reaches the painter when XTRA_FROSH names it, and the
 * window when the console shows a frame. In the other direction, keystrokes from the console are
 * queued as characters, special keys as short spelt-out sequences. `init_ibm` must succeed in
 * opening the console first, since the hooks use its screen.
 */
#include "platform/main_ibm.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "base/files.hpp"
#include "base/format.hpp"
#include "base/quit.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/library.hpp"
#include "platform/console.hpp"
#include "term/keys.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

// Coordinates and colours pass unconverted between the terminal layer and the console's arrays, so
// the sizes must agree.
static_assert(PC_COLS == TERM_WIDTH && PC_ROWS == TERM_HEIGHT && PC_COLORS == MAX_COLORS);

constexpr errr handled = 0;
constexpr errr not_handled = 1;

// Needs static storage, because `kessrin_term` keeps a pointer to it.
term term_screen_body;

// Drawing goes here, and reaches the console a finished row at a time.
std::array<PcRow, PC_ROWS> VirtualScreen{};

// With a palette a colour is its own attribute; without, it is mapped to one of the PC's fixed sixteen.
bool use_color_complex = false;
// The palette last sent, so that an unchanged one is not sent again; empty until the first.
std::optional<Palette> ibm_color_complex;
std::array<byte_hack, MAX_COLORS> ibm_color_simple{0, 7, 3, 12, 4, 2, 1, 6, 8, 11, 5, 14, 13, 10, 9, 6};

// Takes up the current colour table. Without a palette only the codes are copied, and they affect
// cells drawn from then on.
void Term_xtra_ibm_react() {
    Palette palette;
    for (int attr = 0; attr < MAX_COLORS; ++attr) {
        const ColorDefinition& color = kessrin_color_table[attr];
        palette[attr] = {color.red, color.green, color.blue};
        if (!use_color_complex) ibm_color_simple[attr] = color.code;
    }
    if (use_color_complex && ibm_color_complex != palette) {
        ibm_color_complex = palette;
        console::screen().set_palette(palette);
    }
}

// A terminal cannot load a font, so `use_graphics` stays clear; but a damaged one is still an error.
void check_font() {
    const File file = my_fopen(path_build(KESSRIN_DIR_XTRA, "kessrin.fnt"), "rb");
    std::array<std::byte, 4096> font{};
    // A missing file passes; one that opens but yields fewer than 4096 bytes ends the program.
    if (file && std::fread(font.data(), 1, font.size(), file.get()) != font.size()) {
        quit("Corrupt 'kessrin.fnt' file");
    }
}

// A special key is spelt out, for a macro to give it a meaning.
void queue_key(const Keystroke& key) {
    // SCAN_GREY lies above the special keys' codes and needs its own test: keypad Enter and slash
    // count as their characters. Modifiers are dropped here.
    if (key.scan_code <= SCAN_LAST_TYPEWRITER || key.scan_code == SCAN_GREY) {
        Term_keypress(key.character);
        return;
    }
    const auto mark = [&key](Modifier modifier, const char* letter) {
        return key.modifiers & modifier ? letter : "";
    };
    // Control and Up (scan code 72) become the start character, "Cx48" and a return; Shift and F1
    // (59) give "Sx3B". The letters come in the fixed order C, S, A, which a macro's trigger has
    // to match.
    const std::string sequence = format("%c%s%s%sx%02X\r", SPECIAL_KEY_START, mark(HELD_CONTROL, "C"),
                                        mark(HELD_SHIFT, "S"), mark(HELD_ALT, "A"), key.scan_code);
    for (const char ch : sequence) Term_keypress(ch);
}

errr Term_xtra_ibm_event(bool wait) {
    const std::optional<Keystroke> key = console::read_key(wait);
    if (!key) return not_handled;
    queue_key(*key);
    return handled;
}

// Polls without waiting for a new key, and stops at the first empty answer.
void discard_input() {
    while (console::read_key(false)) continue;
}

void clear_screen() {
    // Both copies are cleared; otherwise the next row put would bring its old cells back.
    VirtualScreen = {};
    console::screen().clear();
}

errr Term_xtra_ibm(int request, int value) {
    switch (request) {
        case XTRA_EVENT: return Term_xtra_ibm_event(value != 0);
        case XTRA_FLUSH: discard_input(); break;
        case XTRA_CLEAR: clear_screen(); break;
        case XTRA_SHAPE: console::screen().show_cursor(value != 0); break;
        case XTRA_FROSH: console::screen().put_row(value, VirtualScreen[value]); break;
        case XTRA_FRESH: console::end_frame(); break;
        case XTRA_NOISE: console::screen().ring_bell(); break;
        case XTRA_REACT: Term_xtra_ibm_react(); break;
        case XTRA_DELAY:
            // Zero or less also skips the frame that `console::delay` shows before sleeping.
            if (value > 0) console::delay(value);
            break;
        default: return not_handled;
    }
    return handled;
}

PcCell pc_cell(byte_hack attr, char glyph) {
    // The remainder keeps any attribute inside the colour table.
    const byte_hack color = attr % MAX_COLORS;
    return {glyph, use_color_complex ? color : ibm_color_simple[color]};
}

errr Term_pict_ibm(int x, int y, int n, const byte_hack* attrs, const char* glyphs) {
    // The caller must keep the run inside the row: x + n may not exceed PC_COLS.
    for (int i = 0; i < n; ++i) VirtualScreen[y][x + i] = pc_cell(attrs[i], glyphs[i]);
    return handled;
}

errr Term_text_ibm(int x, int y, int n, byte_hack attr, const char* text) {
    for (int i = 0; i < n; ++i) VirtualScreen[y][x + i] = pc_cell(attr, text[i]);
    return handled;
}

errr Term_wipe_ibm(int x, int y, int n) {
    std::fill_n(VirtualScreen[y].begin() + x, n, PcCell{});
    return handled;
}

errr Term_curs_ibm(int x, int y) {
    // The cursor bypasses `VirtualScreen` and goes straight to the painter.
    console::screen().move_cursor(x, y);
    return handled;
}

void Term_nuke_ibm(term& /*self*/) {
    console::close();
}

void create_main_terminal() {
    term& screen = term_screen_body;
    term_init(screen, TERM_WIDTH, TERM_HEIGHT, TERM_KEY_QUEUE_SIZE);
    screen.always_pict = true;
    screen.attr_blank = ATTR_WHITE;
    screen.char_blank = ' ';
    screen.nuke_hook = Term_nuke_ibm;
    screen.xtra_hook = Term_xtra_ibm;
    screen.curs_hook = Term_curs_ibm;
    screen.wipe_hook = Term_wipe_ibm;
    screen.text_hook = Term_text_ibm;
    screen.pict_hook = Term_pict_ibm;

    kessrin_term[0] = &screen;
    Term_activate(&screen);
}

}  // namespace

errr init_ibm() {
    if (!console::open()) return 1;
    create_main_terminal();

    // Seeds the table with the starting codes before the call below, which without a palette
    // copies them back from it.
    for (int attr = 0; attr < MAX_COLORS; ++attr) kessrin_color_table[attr].code = ibm_color_simple[attr];
    use_color_complex = console::screen().has_palette();
    ibm_color_complex.reset();  // what an earlier console was sent, this one has not
    Term_xtra_ibm_react();

    if (arg_graphics && use_color_complex) check_font();
    return 0;
}

}  // namespace tolvern
