/*
 * Changes experience and makes the character level follow. Gaining, draining and restoring each
 * adjust the totals and then call `check_experience`, which bounds them and moves the level one
 * step at a time. Each step has the derived values rebuilt at once.
 */
#include "rules/player/experience.hpp"

#include <algorithm>
#include <cstdint>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/display/map.hpp"
#include "rules/player/mutations.hpp"
#include "rules/player/patron.hpp"
#include "rules/player/requests.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Serves the requests now, so that a reward or mutation that follows a new level sees bonuses and
// hit points that match it.
void serve_level_change() {
    p_ptr->update |= UPDATE_BONUSES | UPDATE_HITPOINTS | UPDATE_MANA | UPDATE_SPELLS;
    p_ptr->redraw |= REDRAW_TITLE | REDRAW_LEVEL;
    p_ptr->window |= WINDOW_PLAYER;
    handle_stuff();
}

void lose_level() {
    --p_ptr->lev;
    lite_spot(py, px);
    serve_level_change();
}

// A character without mutations gains one; otherwise the odds are three in four to gain and one in
// four to lose.
void change_as_beastman() {
    msg_print("You feel different...");
    if (!has_any_mutation() || !one_in(4)) {
        gain_random_mutation(0);
    } else {
        lose_mutation(0);
    }
}

// Regaining a drained level brings neither reward nor mutation, since `max_plv` already covers it.
void gain_level() {
    ++p_ptr->lev;
    lite_spot(py, px);

    // Settled before the reward, which can change the character's race.
    const bool new_height = p_ptr->lev > p_ptr->max_plv;
    const bool mutates = new_height && p_ptr->prace == RACE_BEASTMAN;
    if (new_height) p_ptr->max_plv = p_ptr->lev;

    sound(SOUND_LEVEL);
    msg_format("Welcome to level %d.", p_ptr->lev);
    p_ptr->window |= WINDOW_SPELL;
    serve_level_change();

    if (new_height && p_ptr->pclass == CLASS_CHAOS_WARRIOR) gain_level_reward(0);
    if (mutates) change_as_beastman();
}

}  // namespace

void gain_exp(int amount) {
    p_ptr->exp += amount;
    // While drained, a fifth of the gain also raises the maximum: 100 points add 20.
    if (p_ptr->exp < p_ptr->max_exp) p_ptr->max_exp += amount / 5;
    check_experience();
}

void lose_exp(int amount) {
    // `max_exp` stays as it was, which is what `restore_level` relies on.
    p_ptr->exp -= std::min(amount, p_ptr->exp);
    check_experience();
}

bool restore_level() {
    if (p_ptr->exp >= p_ptr->max_exp) return false;
    msg_print("You feel your life energies returning.");
    p_ptr->exp = p_ptr->max_exp;
    check_experience();
    return true;
}

void check_experience() {
    p_ptr->exp = std::clamp(p_ptr->exp, 0, PLAYER_EXP_MAX);
    // Experience is bounded first because it is the lower bound here.
    p_ptr->max_exp = std::clamp(p_ptr->max_exp, p_ptr->exp, PLAYER_EXP_MAX);
    p_ptr->redraw |= REDRAW_EXP;
    handle_stuff();

    while (p_ptr->lev > 1 && p_ptr->exp < exp_to_advance(p_ptr->lev - 1)) lose_level();
    while (p_ptr->lev < PLAYER_LEVEL_MAX && p_ptr->exp >= exp_to_advance(p_ptr->lev)) gain_level();
}

// `level` starts at 1. The product is taken in 64 bits to avoid overflow: a table value of 100
// with `expfact` 150 gives 150.
int exp_to_advance(int level) {
    return static_cast<int>(std::int64_t{player_exp[level - 1]} * p_ptr->expfact / 100);
}

}  // namespace tolvern
