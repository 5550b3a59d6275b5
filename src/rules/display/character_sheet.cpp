/*
 * Draws the character sheet one page at a time. display_player clears the screen, reduces the
 * requested mode to an existing page and hands over to the code for that page. The first two pages
 * share the same upper part, built from small blocks at fixed rows and columns, and differ only
 * from row 15 down. The blocks read the player's state and change none of it, but they rely on the
 * cleared screen, because unused fields are simply not drawn.
 */
#include "rules/display/character_sheet.hpp"

#include <string_view>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/display/sheet_flags.hpp"
#include "rules/display/sheet_skills.hpp"
#include "rules/display/side_panel.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/mutations.hpp"
#include "rules/player/score.hpp"
#include "rules/player/stats.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr int ROW_HEADING = 15;
constexpr int COL_HEADING = 25;

// Places a six-character number after three blanks, so it ends nine columns past the label.
// prt_lnum reaches the same column with a nine-character number, which lets both kinds line up in
// one block if their labels are equally long.
void prt_num(std::string_view header, int num, int row, int col, int color) {
    put_str(format("%s   ", header), row, col);
    c_put_str(color, format("%6ld", num), row, col + text_length(header) + 3);
}

void prt_lnum(std::string_view header, int num, int row, int col, int color) {
    put_str(header, row, col);
    c_put_str(color, format("%9ld", num), row, col + text_length(header));
}

void put_choice(int row, std::string_view label, std::string_view choice) {
    put_str(label, row, 1);
    c_put_str(ATTR_LIGHT_BLUE, choice, row, 15);
}

std::string_view specialty_name() {
    switch (p_ptr->wm_choice) {
        case TVAL_HAFTED: return "Blunt";
        case TVAL_POLEARM: return "Polearms";
        case TVAL_AXE: return "Axes";
        case TVAL_SWORD: return "Swords";
        default: return "";
    }
}

// REALM_NONE gives blank text instead of an entry from the name table.
std::string_view realm_title(int realm) {
    return realm == REALM_NONE ? "" : realm_names[realm];
}

// Row 6 holds the specialty or the first realm and stays empty for a character with neither. Row 7
// holds the Chaos Warrior's patron, or else the second realm without a label of its own.
void display_calling() {
    if (p_ptr->pclass == CLASS_WEAPONMASTER) {
        put_choice(6, "Specialty   :", specialty_name());
    } else if (p_ptr->realm1 != REALM_NONE || p_ptr->realm2 != REALM_NONE) {
        put_choice(6, "Magic       :", realm_title(p_ptr->realm1));
    }
    if (p_ptr->pclass == CLASS_CHAOS_WARRIOR) {
        put_choice(7, "Patron      :", chaos_patrons[p_ptr->chaos_patron]);
    } else {
        put_choice(7, "", realm_title(p_ptr->realm2));
    }
}

void display_body() {
    constexpr int col = 32;
    prt_num("Age          ", p_ptr->age, 2, col, ATTR_LIGHT_BLUE);
    prt_num("Height       ", p_ptr->ht, 3, col, ATTR_LIGHT_BLUE);
    prt_num("Weight       ", p_ptr->wt, 4, col, ATTR_LIGHT_BLUE);
    prt_num("Social Class ", p_ptr->sc, 5, col, ATTR_LIGHT_BLUE);
    prt_num("Score        ", total_points(), 6, col, ATTR_LIGHT_BLUE);
}

void display_stats() {
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        const int row = 2 + stat;
        // A drained stat gets its other label and a yellow value, and the value of stat_top
        // appears beside it in green. An undrained one shows a single green number.
        const bool drained = p_ptr->stat_cur[stat] < p_ptr->stat_max[stat];
        put_str(drained ? stat_names_reduced[stat] : stat_names[stat], row, 61);
        c_put_str(drained ? ATTR_YELLOW : ATTR_LIGHT_GREEN, cnv_stat(p_ptr->stat_use[stat]), row, 66);
        if (drained) c_put_str(ATTR_LIGHT_GREEN, cnv_stat(p_ptr->stat_top[stat]), row, 73);
    }
}

void display_combat_numbers() {
    constexpr int col = 1;
    const object_type& weapon = inventory[INVEN_WIELD];
    // The weapon's bonuses are added only once it is known; otherwise the sheet would give them
    // away. With 5 from the player and a +7 weapon, the sheet shows 12 when the weapon is known
    // and 5 before that.
    const bool known = is_known(weapon);
    prt_num("+ To Hit    ", p_ptr->dis_to_h + (known ? weapon.to_h : 0), 9, col, ATTR_LIGHT_BLUE);
    prt_num("+ To Damage ", p_ptr->dis_to_d + (known ? weapon.to_d : 0), 10, col, ATTR_LIGHT_BLUE);
    prt_num("+ To AC     ", p_ptr->dis_to_a, 11, col, ATTR_LIGHT_BLUE);
    prt_num("  Base AC   ", p_ptr->dis_ac, 12, col, ATTR_LIGHT_BLUE);

    // Shown as the difference from normal speed, so 0 is neither fast nor slow.
    const int speed = p_ptr->pspeed - NORMAL_SPEED;
    prt_num("  Speed     ", speed, 13, col,
            speed > 0   ? ATTR_LIGHT_GREEN
            : speed < 0 ? ATTR_RED
                        : ATTR_LIGHT_BLUE);
}

void display_progress() {
    constexpr int col = 28;
    prt_num("Level      ", p_ptr->lev, 9, col, ATTR_LIGHT_GREEN);
    // Yellow marks experience that has been lost and could be restored up to the maximum below.
    prt_lnum("Experience ", p_ptr->exp, 10, col,
             p_ptr->exp < p_ptr->max_exp ? ATTR_YELLOW : ATTR_LIGHT_GREEN);
    prt_lnum("Max Exp    ", p_ptr->max_exp, 11, col, ATTR_LIGHT_GREEN);

    constexpr std::string_view next_level = "Exp to Adv.";
    // No further level exists at the maximum, so exp_to_advance is not asked there. The stars are
    // padded to nine characters to line up with the numbers of prt_lnum.
    if (p_ptr->lev < PLAYER_LEVEL_MAX) {
        prt_lnum(next_level, exp_to_advance(p_ptr->lev), 12, col, ATTR_LIGHT_GREEN);
    } else {
        put_str(next_level, 12, col);
        c_put_str(ATTR_LIGHT_GREEN, "    *****", 12, col + text_length(next_level));
    }
    prt_lnum("Gold       ", p_ptr->au, 13, col, ATTR_YELLOW);
}

void display_pools() {
    constexpr int col = 52;
    prt_num("Max HP ", p_ptr->mhp, 9, col, ATTR_LIGHT_GREEN);
    prt_num("Cur HP ", p_ptr->chp, 10, col, pool_color(p_ptr->chp, p_ptr->mhp));
    prt_num("Max SP ", p_ptr->msp, 11, col, ATTR_LIGHT_GREEN);
    prt_num("Cur SP ", p_ptr->csp, 12, col, pool_color(p_ptr->csp, p_ptr->msp));
    // The label is the same for both units; the color tells them apart, green for feet and light
    // blue for levels.
    if (depth_in_feet) {
        prt_num("Max Dlv", p_ptr->max_dlv * FEET_PER_LEVEL, 13, col, ATTR_LIGHT_GREEN);
    } else {
        prt_num("Max Dlv", p_ptr->max_dlv, 13, col, ATTR_LIGHT_BLUE);
    }
}

// The three blocks share rows 9 to 13 side by side. They end at columns 21, 47 and 67, so a longer
// label in one could run into the next.
void display_player_middle() {
    display_combat_numbers();
    display_progress();
    display_pools();
}

// What the first two pages have in common.
void display_main_sheet() {
    display_player_identity();
    display_calling();
    display_body();
    display_stats();
    display_player_middle();
}

void display_background() {
    put_str("(Character Background)", ROW_HEADING, COL_HEADING);
    // The history starts on row 16. The character dump copies rows 15 to 19 of this page, so
    // moving the text means changing those numbers too.
    for (int line = 0; line < HISTORY_LINES; ++line) put_str(history[line], ROW_HEADING + 1 + line, 10);
}

// The mutation page is the last one and counts only if there are mutations to show and the option
// does not skip them.
int page_count() {
    return has_any_mutation() && !skip_mutations ? SHEET_MUTATIONS + 1 : SHEET_MUTATIONS;
}

}  // namespace

void display_player_identity() {
    put_choice(2, "Name        :", player_name);
    put_choice(3, "Sex         :", sp_ptr->title);
    put_choice(4, "Race        :", rp_ptr->title);
    put_choice(5, "Class       :", cp_ptr->title);
}

void display_player(int mode) {
    clear_from(0);
    // The remainder makes paging wrap round. Without a mutation page, asking for SHEET_MUTATIONS
    // gives 0, so that case is reached only when the page exists.
    switch (mode % page_count()) {
        case SHEET_SKILLS:
            display_main_sheet();
            put_str("(Miscellaneous Abilities)", ROW_HEADING, COL_HEADING);
            display_player_various();
            break;
        case SHEET_BACKGROUND:
            display_main_sheet();
            display_background();
            break;
        case SHEET_RESISTANCES:
            display_player_misc_info();
            display_player_stat_info();
            display_player_flag_info();
            break;
        case SHEET_ALL_FLAGS: display_player_vesk(); break;
        case SHEET_FLAG_SOURCES_1: display_player_vesk_one(0); break;
        case SHEET_FLAG_SOURCES_2: display_player_vesk_one(1); break;
        case SHEET_MUTATIONS: do_cmd_knowledge_mutations(); break;
    }
}

}  // namespace tolvern
