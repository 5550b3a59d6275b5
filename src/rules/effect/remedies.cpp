/*
 * Builds the cures and boosts out of the timed-effect setters and hp_player, reporting whether the
 * player noticed. The healing functions pass their ailments down through heal to cure, and each
 * step runs even when an earlier one was noticed.
 */
#include "rules/effect/remedies.hpp"

#include "base/random.hpp"
#include "model/player.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {

bool cure(std::initializer_list<TimedSetter> ailments) {
    bool noticed = false;
    // `|=` does not short-circuit, so every ailment is cured.
    for (const TimedSetter set : ailments) noticed |= set(0);
    return noticed;
}

bool heal(int amount, std::initializer_list<TimedSetter> ailments) {
    const bool healed = hp_player(amount);
    // The cure stands on the left of `||`; the other way round, regained hit points would skip it.
    return cure(ailments) || healed;
}

bool heal_thoroughly(int amount) {
    return heal(amount, {set_blind, set_confused, set_poisoned, set_stun, set_cut, set_image});
}

bool heal_light_wounds(int amount) {
    const bool healed = heal(amount, {set_blind});
    return set_cut(p_ptr->cut - CUT_SCRATCH) || healed;
}

bool heal_medium_wounds(int amount) {
    const bool healed = heal(amount, {set_blind, set_confused});
    return staunch_cuts() || healed;
}

bool staunch_cuts() {
    // A cut of 200 drops to 50 and one of 100 to 0; anything shallower passes a negative number.
    return set_cut(p_ptr->cut / 2 - 50);
}

bool restore_all_stats() {
    bool noticed = false;
    for (int stat = 0; stat < STAT_COUNT; stat++) noticed |= do_res_stat(stat);
    return noticed;
}

bool restore_mana() {
    if (p_ptr->csp >= p_ptr->msp) return false;
    p_ptr->csp = p_ptr->msp;
    p_ptr->csp_frac = 0;
    msg_print("Your feel your head clear.");
    p_ptr->redraw |= REDRAW_SP;
    p_ptr->window |= WINDOW_PLAYER | WINDOW_SPELL;
    return true;
}

bool satisfy_hunger() {
    return set_food(FOOD_GORGED - 1);
}

bool haste_self(int base, int sides, int extension) {
    // Further haste adds only the fixed extension, with no new roll.
    return set_fast(p_ptr->fast ? p_ptr->fast + extension : base + randint1(sides));
}

void resist_elements(int base, int sides) {
    // Each element gets its own roll on top of the time left, so the protections can end at
    // different moments.
    set_oppose_acid(p_ptr->oppose_acid + base + randint1(sides));
    set_oppose_elec(p_ptr->oppose_elec + base + randint1(sides));
    set_oppose_fire(p_ptr->oppose_fire + base + randint1(sides));
    set_oppose_cold(p_ptr->oppose_cold + base + randint1(sides));
    set_oppose_pois(p_ptr->oppose_pois + base + randint1(sides));
}

bool protect_from_evil() {
    return set_protevil(p_ptr->protevil + 2 * p_ptr->lev + randint1(25));
}

}  // namespace tolvern
