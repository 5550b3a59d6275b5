/*
 * Edits the attr and char that monsters, objects and terrain are drawn with, and dumps them as
 * preference lines. Each of the three tables is described by a `Gallery`, whose `entry` function
 * wraps a record as an `Entry`, so one editor and one dump serve them all. An `Entry` refers to
 * the live record, so a key pressed in `change` alters the table at once and Escape merely leaves.
 */
#include <string_view>

#include "base/files.hpp"
#include "base/format.hpp"
#include "base/text.hpp"
#include "base/types.hpp"
#include "data/preferences.hpp"
#include "model/monster_race.hpp"
#include "model/object_kind.hpp"
#include "model/terrain.hpp"
#include "play/menu/menu.hpp"
#include "play/menu/preference_editors.hpp"
#include "play/menu/preference_file.hpp"
#include "rules/display/look.hpp"
#include "rules/display/visuals.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int PROMPT_ROW = 15;
constexpr int QUESTION_ROW = 17;

// The looks of one race, kind of object or feature.
struct Entry {
    bool defined;
    std::string_view name;
    Look standard;
    // These two refer to the record's own fields, so even a `const Entry` can change the look.
    // `standard` is a copy, kept for comparison.
    byte_hack& attr;
    char& symbol;
};

template <typename Record>
Entry entry_of(Record& record, std::string_view (*name_of)(const Record&)) {
    // A `name` of 0 marks an unused record. Dumps skip such records, while `change` still steps
    // through them.
    return {record.name != 0, name_of(record), {record.d_attr, record.d_char}, record.x_attr, record.x_char};
}

// One of the three tables whose looks can be edited.
struct Gallery {
    // Refers to a field of `editor_places`, so stepping through the entries also moves the place
    // where the editor next opens.
    int& shown;  // the entry on show
    std::string_view noun{};
    std::string_view entry_label{};
    char line_letter = ' ';  // in preference files
    int size = 0;
    Entry (*entry)(int index) = nullptr;
};

Entry race_entry(int i) {
    return entry_of(r_info[i], race_name);
}

Entry kind_entry(int i) {
    return entry_of(k_info[i], kind_name);
}

Entry feature_entry(int i) {
    return entry_of(f_info[i], feature_name);
}

Gallery races{editor_places.race, "monster", "Monster", 'R', MAX_R_IDX, race_entry};
Gallery kinds{editor_places.kind, "object", "Object", 'K', MAX_K_IDX, kind_entry};
Gallery features{editor_places.feature, "feature", "Terrain", 'F', MAX_F_IDX, feature_entry};

void write_looks(const File& file, const Gallery& gallery) {
    for (int i = 0; i < gallery.size; ++i) {
        const Entry entry = gallery.entry(i);
        if (!entry.defined) continue;
        file_format(file, "# %s\n", entry.name);
        // Object 12 with attr 4 and symbol `!` gives `K:12:0x04:0x21`. The cast matters where
        // `char` is signed: a symbol above 127 would otherwise be passed as a negative number and
        // print with extra digits.
        file_format(file, "%c:%d:0x%02X:0x%02X\n\n", gallery.line_letter, i, entry.attr,
                    static_cast<byte_hack>(entry.symbol));
    }
    file_write(file, "\n\n\n\n");
}

void dump(const Gallery& gallery) {
    const auto name = ask_display_file(QUESTION_ROW);
    if (!name) return;
    // The formatted strings are temporaries passed as views. They last until the call returns, and
    // `write_looks` runs within it.
    append_preferences(*name, format("%^s attr/char definitions", gallery.noun),
                       format("Dumped %s attr/chars.", gallery.noun),
                       [&](const File& file) { write_looks(file, gallery); });
}

void show_look(std::string_view label, Look look, int row) {
    put_str(format("%s attr/char = %3d / %3d", label, look.attr, static_cast<byte_hack>(look.symbol)), row,
            10);
    put_str("<< ? >>", row, 40);
    // Column 43 is where the question mark of `<< ? >>` stands, so the symbol replaces it between
    // the brackets.
    Term_putch(43, row, look.attr, look.symbol);
}

void change(Gallery& gallery) {
    while (true) {
        // Fetched anew on each pass, because stepping to another entry changes which record the
        // references must point at.
        const Entry entry = gallery.entry(gallery.shown);
        prt(format("%s = %d, Name = %-40.40s", gallery.entry_label, gallery.shown, entry.name), QUESTION_ROW,
            5);
        show_look("Default", entry.standard, 19);
        show_look("Current", {entry.attr, entry.symbol}, 20);
        put_str("Command (n/N/a/A/c/C): ", 22, 0);

        const int key = inkey();
        // A capital steps backwards: `n` shows the next entry and `N` the one before, and likewise
        // for `a` and `c`.
        const int step = is_upper(key) ? -1 : 1;
        switch (to_lower(key)) {
            case ESCAPE: return;
            // Adding the size first lets a step back from entry 0 wrap to the last one.
            case 'n': gallery.shown = (gallery.shown + step + gallery.size) % gallery.size; break;
            // The cast makes the value wrap as a byte does, so 255 steps up to 0.
            case 'a': entry.attr = static_cast<byte_hack>(entry.attr + step); break;
            case 'c': entry.symbol = static_cast<char>(entry.symbol + step); break;
            default: break;
        }
    }
}

void load_file() {
    if (const auto name = ask_display_file(QUESTION_ROW)) process_pref_file(*name);
}

void reset() {
    reset_visuals();
    msg_print("Visual attr/char tables reset.");
}

// The unused lines have no keys and no function: they are drawn but cannot be chosen.
constexpr MenuChoice visual_choices[] = {
    {"1", 4, "(1) Load a user pref file", load_file, "Load a user pref file"},
    {"2", 5, "(2) Dump monster attr/chars", [] { dump(races); }, "Dump monster attr/chars"},
    {"3", 6, "(3) Dump object attr/chars", [] { dump(kinds); }, "Dump object attr/chars"},
    {"4", 7, "(4) Dump feature attr/chars", [] { dump(features); }, "Dump feature attr/chars"},
    {"", 8, "(5) (unused)"},
    {"6", 9, "(6) Change monster attr/chars", [] { change(races); }, "Change monster attr/chars"},
    {"7", 10, "(7) Change object attr/chars", [] { change(kinds); }, "Change object attr/chars"},
    {"8", 11, "(8) Change feature attr/chars", [] { change(features); }, "Change feature attr/chars"},
    {"", 12, "(9) (unused)"},
    {"0", 13, "(0) Reset visuals", reset},
};

}  // namespace

void do_cmd_visuals() {
    run_menu({"Interact with Visuals", visual_choices, PROMPT_ROW});
}

}  // namespace tolvern
