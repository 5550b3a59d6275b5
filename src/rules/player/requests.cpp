/*
 * Turns pending bits in the player's flag words into calls, driven by tables that pair a bit with
 * its handler. One pass over a table serves its requests in table order, so the order of rows is
 * the order of dependence. Character updates run at any time, but map updates and redraws wait
 * until the main screen is up. Sub-windows follow their own loop, since their displays come from a
 * list supplied at run time.
 */
#include "rules/player/requests.hpp"

#include <span>

#include "model/game_state.hpp"
#include "model/player.hpp"
#include "rules/display/equippy.hpp"
#include "rules/display/map.hpp"
#include "rules/display/side_panel.hpp"
#include "rules/display/status_line.hpp"
#include "rules/display/sub_windows.hpp"
#include "rules/dungeon/flow.hpp"
#include "rules/dungeon/view.hpp"
#include "rules/monster/visibility.hpp"
#include "rules/object/pack.hpp"
#include "rules/player/bonuses.hpp"
#include "rules/player/capacities.hpp"
#include "term/messages.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

struct Request {
    u32b bit;
    void (*handler)();
    u32b covers = 0;  // other requests that this one makes needless
};

void wipe_screen() {
    msg_flush();
    Term_clear();
}

// Every table is in the order of service.

constexpr Request pack_requests[] = {
    {NOTICE_COMBINE, combine_pack},
    {NOTICE_REORDER, reorder_pack},
};

// Bonuses come first, so a request for hit points, mana or spells raised by `calc_bonuses` is
// still served in the same pass.
constexpr Request character_updates[] = {
    {UPDATE_BONUSES, calc_bonuses}, {UPDATE_TORCH, calc_torch},   {UPDATE_HITPOINTS, calc_hitpoints},
    {UPDATE_MANA, calc_mana},       {UPDATE_SPELLS, calc_spells},
};

// Forgetting precedes recalculating, and monsters come after light and view. The full monster
// update also clears the plain one, which would only repeat part of its work.
constexpr Request map_updates[] = {
    {UPDATE_FORGET_LITE, forget_lite},
    {UPDATE_FORGET_VIEW, forget_view},
    {UPDATE_VIEW, update_view},
    {UPDATE_LITE, update_lite},
    {UPDATE_FLOW, update_flow},
    {UPDATE_MONSTERS_FULL, [] { update_monsters(true); }, UPDATE_MONSTERS},
    {UPDATE_MONSTERS, [] { update_monsters(false); }},
};

// Cleared when the whole basic frame is drawn: with REDRAW_BASIC and REDRAW_HP both set, `prt_hp`
// is not called separately. REDRAW_EQUIPPY is not among them and keeps its own turn.
constexpr u32b BASIC_ITEMS = REDRAW_RACE_CLASS | REDRAW_TITLE | REDRAW_LEVEL | REDRAW_EXP | REDRAW_STATS |
                             REDRAW_AC | REDRAW_HP | REDRAW_SP | REDRAW_GOLD | REDRAW_DEPTH | REDRAW_HEALTH;
constexpr u32b EXTRA_ITEMS = REDRAW_CUT | REDRAW_STUN | REDRAW_HUNGER | REDRAW_BLIND | REDRAW_CONFUSED |
                             REDRAW_AFRAID | REDRAW_POISONED | REDRAW_STATE | REDRAW_SPEED | REDRAW_STUDY;

// The wipe must stay first, or it would erase what other rows had drawn. It covers no other bit,
// so whatever should reappear has to be requested too.
constexpr Request redraws[] = {
    {REDRAW_WIPE, wipe_screen},
    {REDRAW_MAP, prt_map},
    {REDRAW_BASIC, prt_frame_basic, BASIC_ITEMS},
    {REDRAW_EQUIPPY, print_equippy},
    {REDRAW_RACE_CLASS, prt_race_and_class},
    {REDRAW_TITLE, prt_title},
    {REDRAW_LEVEL, prt_level},
    {REDRAW_EXP, prt_exp},
    {REDRAW_STATS, prt_stats},
    {REDRAW_AC, prt_ac},
    {REDRAW_HP, prt_hp},
    {REDRAW_SP, prt_sp},
    {REDRAW_GOLD, prt_gold},
    {REDRAW_DEPTH, prt_depth},
    {REDRAW_HEALTH, health_redraw},
    {REDRAW_EXTRA, prt_frame_extra, EXTRA_ITEMS},
    {REDRAW_CUT, prt_cut},
    {REDRAW_STUN, prt_stun},
    {REDRAW_HUNGER, prt_hunger},
    {REDRAW_BLIND, prt_blind},
    {REDRAW_CONFUSED, prt_confused},
    {REDRAW_AFRAID, prt_afraid},
    {REDRAW_POISONED, prt_poisoned},
    {REDRAW_STATE, prt_state},
    {REDRAW_SPEED, prt_speed},
    {REDRAW_STUDY, prt_study},
};

// The word is read anew for each request, since a handler may have added to it.
void serve(u32b& word, std::span<const Request> requests) {
    for (const Request& request : requests) {
        if (word == 0) return;
        if (!(word & request.bit)) continue;
        // A bit set again by its own handler, or by a later one for an earlier row, waits for the
        // next call.
        word &= ~(request.bit | request.covers);
        request.handler();
    }
}

bool main_screen_is_up() {
    return character_generated && !character_icky;
}

}  // namespace

void notice_stuff() {
    serve(p_ptr->notice, pack_requests);
}

void update_stuff() {
    serve(p_ptr->update, character_updates);
    if (main_screen_is_up()) serve(p_ptr->update, map_updates);
}

void redraw_stuff() {
    if (main_screen_is_up()) serve(p_ptr->redraw, redraws);
}

void window_stuff() {
    if (p_ptr->window == 0) return;
    // Bits without a display on show are lost here, not postponed.
    p_ptr->window &= displays_shown();
    for (const SubWindowDisplay& display : sub_window_displays()) {
        if (!(p_ptr->window & display.bit)) continue;
        p_ptr->window &= ~display.bit;
        refresh_sub_windows(display);
    }
}

// Updates go first so that the redraws and window refreshes they ask for are served in the same
// call.
void handle_stuff() {
    update_stuff();
    redraw_stuff();
    window_stuff();
}

}  // namespace tolvern
