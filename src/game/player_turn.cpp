/*
 * Turns speed into energy and energy into actions. `process_player` adds the energy and, while
 * enough is held, has `take_player_action` bring state and screen up to date, run `act` and charge
 * for it. The branch that `act` takes reports its price through the shared `energy_use`, and a
 * price of zero means that no game time has passed.
 */
#include "game/player_turn.hpp"

#include "game/dispatch.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "play/command/running.hpp"
#include "rules/display/item_list.hpp"
#include "rules/display/map.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/monster/visibility.hpp"
#include "rules/object/description.hpp"
#include "rules/object/drop.hpp"
#include "rules/object/item.hpp"
#include "rules/object/pack.hpp"
#include "rules/player/mutations.hpp"
#include "rules/player/requests.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

// From this much stun on the player cannot act.
constexpr int STUN_HELPLESS = 100;

// A counted rest looks at the keyboard once in so many turns; the other rests never do.
constexpr int REST_POLL_INTERVAL = 16;

// A pending recall counts too, so an as-needed rest at full health goes on until the recall takes
// effect.
bool has_ailment_or_recall() {
    return p_ptr->blind || p_ptr->confused || p_ptr->poisoned || p_ptr->afraid || p_ptr->stun || p_ptr->cut ||
           p_ptr->slow || p_ptr->paralyzed || p_ptr->image || p_ptr->word_recall;
}

// A counted rest matches neither mode, so full health does not end it; its own count does.
bool has_rested_enough() {
    if (p_ptr->chp != p_ptr->mhp) return false;
    if (resting == REST_HP_SP) return p_ptr->csp >= p_ptr->msp;
    return resting == REST_AS_NEEDED && p_ptr->csp == p_ptr->msp && !has_ailment_or_recall();
}

void cancel_on_keypress() {
    // A counted rest with 48 turns left looks at the keyboard, with 47 to 33 left it does not, and
    // with 32 left it looks again.
    const bool polls = running || command_rep || (resting > 0 && resting % REST_POLL_INTERVAL == 0);
    if (avoid_abort || !polls) return;

    inkey_scan = true;
    if (inkey() == 0) return;
    flush();
    disturb(false);
    msg_print("Cancelled.");
}

// An object in slot `INVEN_PACK` is one more than the pack may hold.
void drop_pack_overflow() {
    const object_type& surplus = inventory[INVEN_PACK];
    if (surplus.k_idx == 0) return;

    disturb(false);
    msg_print("Your pack overflows!");
    msg_format("You drop %s (%c).", object_full_name(surplus), index_to_label(INVEN_PACK));
    // `surplus` refers to the slot itself, so the message and the drop must both read it before
    // `use_up` takes the whole stack away.
    drop_near(surplus, 0, py, px);
    use_up(ItemRef::in_slot(INVEN_PACK), surplus.number);
    // The caller served the flag words before the drop, so what the drop asks for needs a second
    // serving before the next command.
    serve_flag_words();
}

void rest_one_turn() {
    if (resting > 0) {
        --resting;
        p_ptr->redraw |= REDRAW_STATE;
    }
    energy_use = FULL_TURN;
}

// No new request is made, so `process_command` runs again on what the last request left behind.
void repeat_command() {
    --command_rep;
    p_ptr->redraw |= REDRAW_STATE;
    redraw_stuff();
    msg_flag = false;  // the last repetition's message needs no "-more-"
    prt("", 0, 0);
    process_command();
}

void act() {
    if (p_ptr->paralyzed || p_ptr->stun >= STUN_HELPLESS) {
        // The lost turn must cost energy: at no cost, the loop in `process_player` would come back
        // here without end.
        energy_use = FULL_TURN;
    } else if (resting) {
        rest_one_turn();
    } else if (running) {
        run_step(0);
    } else if (command_rep) {
        repeat_command();
    } else {
        move_cursor_relative(py, px);
        request_command(/*shopping=*/false);
        process_command();
    }
}

void shimmer() {
    // The flag is raised again only if a living monster still shimmers, so the sweeps stop after
    // the last one is gone.
    shimmer_monsters = false;
    for (const monster_type& monster : live_monsters()) {
        if (!(race_of(monster).flags1 & MON_F1_ATTR_MULTI)) continue;
        shimmer_monsters = true;
        lite_spot(monster.fy, monster.fx);
    }
}

// A detection outlasts the action that made it, and ends with the next.
void age_monster_marks() {
    repair_monsters = false;
    for (monster_type& monster : live_monsters()) {
        monster.mflag &= ~MFLAG_HOLD_SPELLS;
        if (!(monster.mflag & MFLAG_DETECTED)) continue;
        // A fresh mark loses only its keep flag here and asks for another pass; that next pass
        // ends the detection.
        if (monster.mflag & MFLAG_DETECT_KEEP) {
            monster.mflag &= ~MFLAG_DETECT_KEEP;
            repair_monsters = true;
        } else {
            monster.mflag &= ~MFLAG_DETECTED;
            monster.ml = false;
            update_mon(monster_index(monster), false);
            lite_spot(monster.fy, monster.fx);
        }
    }
}

}  // namespace

// Each word is tested when its stage comes, so a redraw that `update_stuff` asks for is served in
// the same call.
void serve_flag_words() {
    if (p_ptr->notice) notice_stuff();
    if (p_ptr->update) update_stuff();
    if (p_ptr->redraw) redraw_stuff();
    if (p_ptr->window) window_stuff();
}

void take_player_action() {
    serve_flag_words();
    move_cursor_relative(py, px);
    if (fresh_before) Term_fresh();
    drop_pack_overflow();
    if (command_new == 0) command_see = false;

    energy_use = 0;
    act();
    // A free action ends here: it costs nothing and does not age the monsters' detection marks.
    if (energy_use == 0) return;

    p_ptr->energy -= energy_use;
    if (p_ptr->image) p_ptr->redraw |= REDRAW_MAP;
    if (shimmer_monsters && !avoid_other) shimmer();
    if (repair_monsters) age_monster_marks();
}

void process_player() {
    if (hack_mutation) {
        msg_print("You feel different!");
        gain_random_mutation(0);
        hack_mutation = false;
    }

    // Speed 110 gains 10 energy in a game turn and speed 120 gains 20, so the latter acts twice as
    // often.
    p_ptr->energy += energy_for_speed(p_ptr->pspeed);
    if (p_ptr->energy < ENERGY_TO_ACT) return;

    if (has_rested_enough()) disturb(false);
    cancel_on_keypress();
    do {
        take_player_action();
    } while (p_ptr->energy >= ENERGY_TO_ACT && !is_leaving_level());
}

}  // namespace tolvern
