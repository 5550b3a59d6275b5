/*
 * Paints the column of character facts left of the map from the global player record, one fixed
 * row for each item. A printer reads the current values and overwrites its own rows, so it can run
 * alone and in any order. The numeric rows are not blanked first and rely on padding to cover
 * older text. Colour tells the state: light green is normal, yellow drained or lowered, red
 * dangerously low.
 */
#include "rules/display/side_panel.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/magic.hpp"
#include "model/monster.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/viewport.hpp"
#include "rules/display/status_line.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/stats.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr int ROW_RACE = 1;
constexpr int ROW_CLASS = 2;
constexpr int ROW_TITLE = 3;
constexpr int ROW_LEVEL = 4;
constexpr int ROW_EXP = 5;
constexpr int ROW_GOLD = 6;
// The first of STAT_COUNT consecutive rows. Rows 8 to 14 are free before ROW_AC, so at most seven
// stats fit.
constexpr int ROW_STATS = 8;
constexpr int ROW_AC = 15;
constexpr int ROW_MAX_HP = 16;
constexpr int ROW_CUR_HP = 17;
constexpr int ROW_MAX_SP = 18;
constexpr int ROW_CUR_SP = 19;
constexpr int ROW_HEALTH = 20;

constexpr std::string_view EMPTY_BAR = "[----------]";
// Ten stars for the ten dashes of EMPTY_BAR: laid from column 1, they stop short of the closing
// bracket.
constexpr std::string_view BAR_FILLING = "**********";

// Blanks the full width of the panel first, because a shorter text would leave the tail of a
// longer one behind.
void prt_field(std::string_view text, int row) {
    put_str(std::string(PANEL_SCREEN_COL, ' '), row, 0);
    c_put_str(ATTR_LIGHT_BLUE, text, row, 0);
}

// The value starts right behind the label, so the two labels of a drainable row must be equally
// long. Label and number together fill 12 columns, as in "EXP " (4) and %8ld (8).
void prt_labelled(int row, std::string_view label, std::string_view value, int color = ATTR_LIGHT_GREEN) {
    put_str(label, row, 0);
    c_put_str(color, value, row, text_length(label));
}

int color_if_drained(bool drained) {
    return drained ? ATTR_YELLOW : ATTR_LIGHT_GREEN;
}

void prt_stat(int stat) {
    const int row = ROW_STATS + stat;
    const bool drained = p_ptr->stat_cur[stat] < p_ptr->stat_max[stat];
    put_str(drained ? stat_names_reduced[stat] : stat_names[stat], row, 0);
    c_put_str(color_if_drained(drained), cnv_stat(p_ptr->stat_use[stat]), row, 6);
    // Drawn after the name, which starts at column 0 and might otherwise cover the mark at column
    // 3.
    if (p_ptr->stat_max[stat] == STAT_CUR_MAX) put_str("!", row, 3);
}

std::string_view character_title() {
    if (wizard) return "[=-WIZARD-=]";
    if (total_winner || p_ptr->lev > PLAYER_LEVEL_MAX) return "***WINNER***";
    // Levels 1 to LEVELS_PER_TITLE share entry 0. Levels above the maximum have returned already
    // and never index the table.
    return player_title[p_ptr->pclass][(p_ptr->lev - 1) / LEVELS_PER_TITLE];
}

// A condition outranks the wounds: a sleeping monster at 5 percent is blue, not red.
int health_color(const monster_type& monster, int percent) {
    if (monster.csleep) return ATTR_BLUE;
    if (monster.stunned) return ATTR_LIGHT_UMBER;
    if (monster.confused) return ATTR_UMBER;
    if (monster.monfear) return ATTR_VIOLET;
    if (percent >= 100) return ATTR_LIGHT_GREEN;
    if (percent >= 60) return ATTR_YELLOW;
    if (percent >= 25) return ATTR_ORANGE;
    if (percent >= 10) return ATTR_LIGHT_RED;
    return ATTR_RED;
}

}  // namespace

void prt_frame_basic() {
    prt_race_and_class();
    prt_title();
    prt_level();
    prt_exp();
    prt_stats();
    prt_ac();
    prt_hp();
    prt_sp();
    prt_gold();
    prt_depth();
    health_redraw();
}

void prt_race_and_class() {
    prt_field(rp_ptr->title, ROW_RACE);
    prt_field(cp_ptr->title, ROW_CLASS);
}

void prt_title() {
    prt_field(character_title(), ROW_TITLE);
}

void prt_level() {
    const bool drained = p_ptr->lev < p_ptr->max_plv;
    prt_labelled(ROW_LEVEL, drained ? "Level " : "LEVEL ", format("%6d", p_ptr->lev),
                 color_if_drained(drained));
}

void prt_exp() {
    const bool drained = p_ptr->exp < p_ptr->max_exp;
    prt_labelled(ROW_EXP, drained ? "Exp " : "EXP ", format("%8ld", p_ptr->exp), color_if_drained(drained));
}

void prt_gold() {
    prt_labelled(ROW_GOLD, "AU ", format("%9ld", p_ptr->au));
}

void prt_stats() {
    for (int stat = 0; stat < STAT_COUNT; ++stat) prt_stat(stat);
}

void prt_ac() {
    prt_labelled(ROW_AC, "Cur AC ", format("%5d", p_ptr->dis_ac + p_ptr->dis_to_a));
}

void prt_hp() {
    prt_labelled(ROW_MAX_HP, "Max HP ", format("%5d", p_ptr->mhp));
    prt_labelled(ROW_CUR_HP, "Cur HP ", format("%5d", p_ptr->chp), pool_color(p_ptr->chp, p_ptr->mhp));
}

void prt_sp() {
    if (mp_ptr->spell_book == 0) return;
    prt_labelled(ROW_MAX_SP, "Max SP ", format("%5d", p_ptr->msp));
    prt_labelled(ROW_CUR_SP, "Cur SP ", format("%5d", p_ptr->csp), pool_color(p_ptr->csp, p_ptr->msp));
}

void health_redraw() {
    if (health_who == 0) {
        Term_erase(0, ROW_HEALTH, text_length(EMPTY_BAR));
        return;
    }
    Term_putstr(0, ROW_HEALTH, -1, ATTR_WHITE, EMPTY_BAR);

    const monster_type& monster = m_list[health_who];
    // An unseen monster, or any while the player hallucinates, keeps the bar of dashes, which
    // gives nothing away.
    if (!monster.ml || p_ptr->image) return;
    const int percent = monster.hp * 100 / std::max<int>(monster.maxhp, 1);
    // 45 of 60 hit points are 75 percent and give 8 stars. Full health would give 11 and is cut to
    // 10; even 0 percent keeps one star.
    const int length = std::clamp(percent / 10 + 1, 1, text_length(BAR_FILLING));
    Term_putstr(1, ROW_HEALTH, length, health_color(monster, percent), BAR_FILLING);
}

int pool_color(int current, int maximum) {
    // An empty pool with a maximum of 0 counts as full.
    if (current >= maximum) return ATTR_LIGHT_GREEN;
    return current > warning_level(maximum) ? ATTR_YELLOW : ATTR_RED;
}

}  // namespace tolvern
