/*
 * Charges the mana and the turn for a casting, and applies the penalties when the mana falls
 * short.
 */
#include "play/magic/mana.hpp"

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/player.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {

void pay_for_casting(int mana, const Overdraft& overdraft) {
    energy_use = FULL_TURN;
    const int shortfall = mana - p_ptr->csp;
    // Spending the very last point is not an overdraft.
    if (shortfall <= 0) {
        p_ptr->csp -= mana;
    } else {
        p_ptr->csp = 0;
        p_ptr->csp_frac = 0;
        msg_print("You faint from the effort!");
        // Added to any paralysis already running: a shortfall of 3 adds 1 to 16.
        set_paralyzed(p_ptr->paralyzed + randint1(5 * shortfall + 1));
        if (overdraft.harms()) {
            msg_print(overdraft.damage_message);
            // A loss of 16 to 25, drawn only once `harms` has said yes.
            const int amount = 15 + randint1(10);
            dec_stat(overdraft.stat, amount, overdraft.lasts());
        }
    }
    p_ptr->redraw |= REDRAW_SP;
    p_ptr->window |= WINDOW_PLAYER | WINDOW_SPELL;
}

}  // namespace tolvern
