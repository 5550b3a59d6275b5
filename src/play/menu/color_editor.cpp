/*
 * Runs a menu for loading, dumping and editing the entries of kessrin_color_table. The editor
 * loops over drawing the chosen color, reading a key and stepping one value through the pointer
 * from dial_of. The choice of color lives in editor_places, so it outlasts a visit to the editor.
 * After a load or an edit, apply_colors makes the terminal react and then redraw.
 */
#include <iterator>
#include <string_view>

#include "base/files.hpp"
#include "base/format.hpp"
#include "base/text.hpp"
#include "base/types.hpp"
#include "data/preferences.hpp"
#include "model/colors.hpp"
#include "play/menu/menu.hpp"
#include "play/menu/preference_editors.hpp"
#include "play/menu/preference_file.hpp"
#include "term/keys.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int PROMPT_ROW = 8;
constexpr int QUESTION_ROW = 10;

void apply_colors() {
    Term_xtra(XTRA_REACT, 0);
    Term_redraw();
}

void load_file() {
    const auto name = ask_display_file(QUESTION_ROW);
    if (!name) return;
    process_pref_file(*name);
    apply_colors();
}

void write_colors(const File& file) {
    for (int i = 0; i < std::ssize(kessrin_color_table); ++i) {
        const ColorDefinition& color = kessrin_color_table[i];
        // Entries equal to a default definition are left out of the dump.
        if (color == ColorDefinition{}) continue;
        // The table can be longer than the list of names, so the index is checked before a name is
        // looked up.
        file_format(file, "# Color '%s'\n", i < MAX_COLORS ? color_names[i] : "unknown");
        file_format(file, "V:%d:0x%02X:0x%02X:0x%02X:0x%02X\n\n", i, color.code, color.red, color.green,
                    color.blue);
    }
    file_write(file, "\n\n\n\n");
}

void dump_colors() {
    const auto name = ask_display_file(QUESTION_ROW);
    if (name) append_preferences(*name, "Color redefinitions", "Dumped color redefinitions.", write_colors);
}

void draw_shown_color() {
    const byte_hack shown = editor_places.color;
    clear_from(QUESTION_ROW);
    for (int i = 0; i < MAX_COLORS; ++i) {
        // The upper row repeats the chosen color; the row below prints each number in its own
        // color. Cells are three wide on a step of four, so color 3 starts at column 12.
        Term_putstr(4 * i, 20, -1, shown, "###");
        Term_putstr(4 * i, 22, -1, i, format("%3d", i));
    }
    const ColorDefinition& color = kessrin_color_table[shown];
    const std::string_view name = shown < MAX_COLORS ? color_names[shown] : "undefined";
    put_str(format("Color = %d, Name = %s", shown, name), QUESTION_ROW, 5);
    put_str(
        format("K = 0x%02x / R,G,B = 0x%02x,0x%02x,0x%02x", color.code, color.red, color.green, color.blue),
        12, 5);
    put_str("Command (n/N/k/K/r/R/g/G/b/B): ", 14, 0);
}

// What a letter raises and its capital lowers; null for other keys.
byte_hack* dial_of(int key) {
    ColorDefinition& color = kessrin_color_table[editor_places.color];
    switch (to_lower(key)) {
        // This dial selects the color, so later letters act on another entry.
        case 'n': return &editor_places.color;
        case 'k': return &color.code;
        case 'r': return &color.red;
        case 'g': return &color.green;
        case 'b': return &color.blue;
        default: return nullptr;
    }
}

void modify_colors() {
    while (true) {
        draw_shown_color();
        const int key = inkey();
        if (key == ESCAPE) return;
        // The addition is done in int and then narrowed to byte_hack, so a step past the top wraps
        // around instead of stopping.
        if (byte_hack* dial = dial_of(key)) *dial = static_cast<byte_hack>(*dial + (is_upper(key) ? -1 : 1));
        apply_colors();
    }
}

constexpr MenuChoice color_choices[] = {
    {"1", 4, "(1) Load a user pref file", load_file, "Load a user pref file"},
    {"2", 5, "(2) Dump colors", dump_colors, "Dump colors"},
    {"3", 6, "(3) Modify colors", modify_colors, "Modify colors"},
};

}  // namespace

void do_cmd_colors() {
    run_menu({"Interact with Colors", color_choices, PROMPT_ROW});
}

}  // namespace tolvern
