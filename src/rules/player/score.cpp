/*
 * Adds 100 per `max_dlv` to `max_exp` and halves the sum for a quick start.
 */
#include "rules/player/score.hpp"

#include "model/game_state.hpp"
#include "model/player.hpp"

namespace tolvern {

int total_points() {
    const int points = p_ptr->max_exp + 100 * p_ptr->max_dlv;
    return quick_start ? points / 2 : points;
}

}  // namespace tolvern
