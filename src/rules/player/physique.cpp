/*
 * Rolls hit point totals for the levels, and height and weight, from the player's hit die, race
 * and sex. A run of totals is redrawn as a whole until its last entry falls inside a middle band.
 * A re-roll in play then flags the change and has it served before reporting.
 */
#include "rules/player/physique.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/player/requests.hpp"
#include "term/messages.hpp"

namespace tolvern {

void roll_hit_points() {
    const int die = p_ptr->hitdie;
    // With 50 levels and a die of 10, for example, the last total must lie in 218..331.
    const auto total_at_eighths = [&](int eighths) {
        return PLAYER_LEVEL_MAX * eighths * (die - 1) / 8 + PLAYER_LEVEL_MAX;
    };
    player_hp[0] = die;
    do {
        for (int i = 1; i < PLAYER_LEVEL_MAX; i++) player_hp[i] = player_hp[i - 1] + randint1(die);
    } while (player_hp.back() < total_at_eighths(3) || player_hp.back() > total_at_eighths(5));
}

void do_cmd_rerate() {
    roll_hit_points();
    p_ptr->update |= UPDATE_HITPOINTS;
    p_ptr->redraw |= REDRAW_HP;
    p_ptr->window |= WINDOW_PLAYER;
    handle_stuff();
    if (wizard) {
        msg_format("Current Life Rating is %d/100.",
                   player_hp.back() * 200 / (PLAYER_LEVEL_MAX * p_ptr->hitdie));
    } else {
        msg_print("Re-rating hit points...");
    }
}

void roll_height_and_weight() {
    const player_race& race = *rp_ptr;
    const bool male = p_ptr->psex == SEX_MALE;
    // The floor of 1 holds however low the normal roll falls.
    p_ptr->ht = std::max(male ? randnor(race.m_b_ht, race.m_m_ht) : randnor(race.f_b_ht, race.f_m_ht), 1);
    p_ptr->wt = std::max(male ? randnor(race.m_b_wt, race.m_m_wt) : randnor(race.f_b_wt, race.f_m_wt), 1);
}

}  // namespace tolvern
