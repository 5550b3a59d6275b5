/*
 * Matches each WINDOW_ bit with a function that draws into the active terminal. The small fix_
 * functions give displays that need an argument or a check the plain signature of the table. To
 * refresh one, refresh_sub_windows activates in turn each terminal whose flags hold the bit, draws
 * and flushes.
 */
#include "rules/display/sub_windows.hpp"

#include "model/colors.hpp"
#include "model/options.hpp"
#include "model/player_requests.hpp"
#include "model/viewport.hpp"
#include "rules/display/character_sheet.hpp"
#include "rules/display/item_list.hpp"
#include "rules/display/map.hpp"
#include "rules/display/monster_list.hpp"
#include "rules/display/recall.hpp"
#include "rules/hooks.hpp"
#include "term/message_log.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

void fix_spell() {
    display_spell_list_hook();
}

void fix_player() {
    display_player(SHEET_SKILLS);
}

// The newest message is on the bottom row.
void fix_message() {
    const int height = Term_get_size().height;
    for (int age = 0; age < height; ++age) {
        // In a window 8 rows high, message 0 goes to row 7 and message 7 to row 0.
        const int row = height - 1 - age;
        Term_erase(0, row);
        Term_putstr(0, row, -1, ATTR_WHITE, message_str(age));
    }
}

void fix_overhead() {
    display_map();
}

void fix_monster() {
    // 0 means that no race is tracked; the window then keeps what it showed.
    if (monster_race_idx != 0) display_roff(monster_race_idx);
}

void fix_object() {
    if (object_kind_idx != 0) display_koff_hook(object_kind_idx);
}

constexpr SubWindowDisplay displays[] = {
    {WINDOW_INVEN, display_inven},   {WINDOW_EQUIP, display_equip},     {WINDOW_SPELL, fix_spell},
    {WINDOW_PLAYER, fix_player},     {WINDOW_VISIBLE, display_visible}, {WINDOW_MESSAGE, fix_message},
    {WINDOW_OVERHEAD, fix_overhead}, {WINDOW_MONSTER, fix_monster},     {WINDOW_OBJECT, fix_object},
};

}  // namespace

std::span<const SubWindowDisplay> sub_window_displays() {
    return displays;
}

u32b displays_shown() {
    u32b shown = 0;
    for (int index = 0; index < MAX_TERMS; ++index) {
        // A slot may have no terminal, and its flags then must not count.
        if (kessrin_term[index]) shown |= window_flag[index];
    }
    return shown;
}

void refresh_sub_windows(const SubWindowDisplay& display) {
    for (int index = 0; index < MAX_TERMS; ++index) {
        if (!kessrin_term[index] || !(window_flag[index] & display.bit)) continue;
        // Must come before draw(), which writes to whichever terminal is active, and lasts until
        // after the flush.
        const ActiveTerm active{kessrin_term[index]};
        display.draw();
        Term_fresh();
    }
}

}  // namespace tolvern
