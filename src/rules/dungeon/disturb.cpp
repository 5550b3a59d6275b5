/*
 * Stops automatic actions and records what is tracked, setting request bits in the player record
 * instead of drawing at once.
 */
#include "rules/dungeon/disturb.hpp"

#include "model/game_state.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/viewport.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"

namespace tolvern {

void disturb(bool stop_search) {
    // Requests are made only when something really stops, so frequent calls cost little.
    if (command_rep) {
        command_rep = 0;
        p_ptr->redraw |= REDRAW_STATE;
    }
    if (resting) {
        resting = 0;
        p_ptr->redraw |= REDRAW_STATE;
    }
    if (running) {
        running = 0;
        p_ptr->update |= UPDATE_TORCH;  // a runner's light may have been dimmed
    }
    if (stop_search && p_ptr->searching) {
        p_ptr->searching = false;
        // Searching affects the player's speed, so the bonuses must be worked out again.
        p_ptr->update |= UPDATE_BONUSES;
        p_ptr->redraw |= REDRAW_STATE;
    }
    if (flush_disturb) flush();
}

void health_track(int m_idx) {
    // Only the slot is stored; the bar reads the monster when it is drawn.
    health_who = static_cast<s16b>(m_idx);
    p_ptr->redraw |= REDRAW_HEALTH;
}

void monster_race_track(int r_idx) {
    monster_race_idx = static_cast<s16b>(r_idx);
    p_ptr->window |= WINDOW_MONSTER;
}

void object_kind_track(int k_idx) {
    object_kind_idx = static_cast<s16b>(k_idx);
    p_ptr->window |= WINDOW_OBJECT;
}

}  // namespace tolvern
