/*
 * Writes the character's record to a text file, section by section. The sheet and the resistances
 * are not formatted anew: the display code draws them on the terminal, and their glyphs are copied
 * from the screen into the file. The rest is written straight from the player, race, message and
 * item data. The opening and closing of the file decide whether the player is told of success.
 */
#include "rules/display/character_dump.hpp"

#include <algorithm>
#include <string>

#include "base/files.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/library.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/store.hpp"
#include "rules/display/character_sheet.hpp"
#include "rules/display/item_details.hpp"
#include "rules/display/sheet_flags.hpp"
#include "rules/object/description.hpp"
#include "rules/object/pack.hpp"
#include "rules/player/mutations.hpp"
#include "term/message_log.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr int DUMP_WIDTH = 79;
constexpr int LAST_MESSAGES = 10;

// Copies both end rows too, each at the full 79 columns with its trailing blanks. The page wanted
// must be on the screen at the time of the call.
void write_screen_rows(const File& file, int first, int last) {
    for (int row = first; row <= last; ++row) {
        std::string line;
        for (int col = 0; col < DUMP_WIDTH; ++col) line += Term->scr.at(col, row).glyph;
        my_fputs(file, line);
    }
}

// The two pages share their upper part, so the second contributes only rows 15 to 19, from the
// background heading down.
void write_sheet(const File& file) {
    display_player(SHEET_SKILLS);
    write_screen_rows(file, 2, 21);
    display_player(SHEET_BACKGROUND);
    write_screen_rows(file, 15, 19);
}

// The line break comes first, so whatever follows the last setting must begin with its own.
void write_setting(const File& file, std::string_view label, bool on) {
    file_format(file, "\n %-20s%s", label, on ? "ON" : "OFF");
}

int enemies_defeated() {
    int total = 0;
    for (int r_idx = 1; r_idx < GHOST_R_IDX; ++r_idx) {
        const monster_race& race = r_info[r_idx];
        // Uniques are counted as dead when max_num has reached 0, each adding one. Other races add
        // their r_pkills, with a negative count taken as 0.
        if (race.flags1 & MON_F1_UNIQUE) {
            if (race.max_num == 0) ++total;
        } else {
            total += std::max<int>(race.r_pkills, 0);
        }
    }
    return total;
}

void write_victories(const File& file) {
    const int defeated = enemies_defeated();
    if (defeated == 0) {
        file_write(file, "\n You have defeated no enemies yet.\n");
    } else if (defeated == 1) {
        file_write(file, "\n You have defeated one enemy.\n");
    } else {
        file_format(file, "\n You have defeated %lu enemies.\n", defeated);
    }
}

void write_circumstances(const File& file) {
    // Being astral now hides the note about having begun that way; the other notes are independent
    // of each other.
    if (p_ptr->astral) {
        file_write(file, death ? "\n You were an astral being." : "\n You are an astral being.");
    } else if (p_ptr->was_astral) {
        file_write(file, "\n You began the game as an astral being.");
    }
    if (quick_start) file_write(file, "\n You got off to a quick start.");
    if (stupid_monsters) file_write(file, "\n Your opponents are behaving stupidly.");
    if (noscore) file_write(file, "\n You have done something illegal.");
    if (total_winner)
        file_write(file, "\n You defeated Mabelrode the Faceless!  Congratulations, your Majesty!");
}

void write_miscellany(const File& file) {
    file_write(file, "\n[Miscellaneous information]\n");
    write_setting(file, "Maximize Mode:", p_ptr->maximize);
    write_setting(file, "Preserve Mode:", p_ptr->preserve);
    write_setting(file, "Autoscum:", auto_scum);
    write_setting(file, "Small Levels:", small_levels);
    write_setting(file, "Arena Levels:", empty_levels);
    file_format(file, "\n Recall Depth:       Level %d (%d')\n", p_ptr->max_dlv,
                p_ptr->max_dlv * FEET_PER_LEVEL);
    write_victories(file);
    write_circumstances(file);
    file_write(file, "\n");
}

void write_last_moments(const File& file) {
    file_write(file, "\n[Last Messages]\n\n");
    // Counts the age down so that the log reads forwards: with 25 messages stored it goes from 9
    // to 0, and with none the loop does not run.
    for (int age = std::min(message_num(), LAST_MESSAGES) - 1; age >= 0; --age) {
        file_format(file, "> %s\n", message_str(age));
    }
    file_format(file, "\n You were killed by %s.\n\n", died_from);
}

void write_resistances(const File& file) {
    file_write(file, "\n[Known Resistances and Abilities]\n\n");
    // The flag display is drawn alone on an empty screen, so nothing left from the sheet gets into
    // the copied rows.
    clear_from(0);
    display_player_flag_info();
    write_screen_rows(file, 11, 22);
    file_write(file, "\n\n");
}

void write_item(const File& file, char label, const object_type& object) {
    file_format(file, "%c) %s\n", label, object_full_name(object));
    for (const std::string_view power : identify_random_gen(object)) file_format(file, "     %s\n", power);
}

void write_carried(const File& file, std::string_view heading, OccupiedRecords items) {
    file_write(file, heading);
    // The label comes from the item's slot, not from its place in the list, so gaps between
    // occupied slots do not shift the letters.
    for (const object_type& object : items) write_item(file, index_to_label(slot_of(object)), object);
    file_write(file, "\n\n");
}

void write_home(const File& file) {
    const auto stock = stock_of(store[STORE_HOME]);
    if (stock.empty()) return;
    file_write(file, "[Home Inventory]\n\n");
    int index = 0;
    for (const object_type& object : stock)
        write_item(file, index_to_letter(index++ % STORE_PAGE_SIZE), object);
    file_write(file, "\n");
}

void write_dump(const File& file) {
    file_format(file, "[Tolvern %d.%d.%d Character Dump]\n\n", VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH);
    write_sheet(file);
    write_miscellany(file);
    if (has_any_mutation()) {
        file_write(file, "\n\n[Mutations]\n\n");
        dump_mutations(file);
    }
    file_write(file, "\n");
    // A living character has no killer to name, so this section is for the dead only.
    if (death) write_last_moments(file);
    write_resistances(file);
    // Empty equipment is left out with its heading, while the inventory heading appears even for
    // an empty pack.
    if (equip_cnt != 0) write_carried(file, "[Character Equipment]\n\n", equipped_items());
    write_carried(file, "[Character Inventory]\n\n", pack_items());
    write_home(file);
}

bool dump_to(const std::string& path) {
    const bool exists = my_fopen(path, "r") != nullptr;
    // Declining counts as not written, so file_character reports a failure and returns -1. The old
    // file is not opened for writing.
    if (exists && !get_check(format("Replace existing file %s? ", path))) return false;

    File file = my_fopen(path, "w");
    if (!file) return false;
    write_dump(file);
    // Closing is part of the result: a dump that was written but failed to close is reported as
    // failed.
    return my_fclose(file) == 0;
}

}  // namespace

errr file_character(std::string_view name) {
    const bool written = dump_to(path_build(KESSRIN_DIR_USER, name));
    msg_print(written ? "Character dump successful." : "Character dump failed!");
    msg_flush();
    return written ? 0 : -1;
}

}  // namespace tolvern
