/*
 * Adds each affliction's turns to the player's running timer unless the matching resistance stops
 * it, and drains mental stats by repeated saving throws.
 */
#include "rules/monster/mind_attacks.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "model/player.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"

namespace tolvern {

int short_duration() {
    return rand_between(4, 7);
}

void confuse_player_briefly() {
    if (!p_ptr->resist_conf) set_confused(p_ptr->confused + short_duration());
}

void paralyze_player_briefly() {
    if (!p_ptr->free_act) set_paralyzed(p_ptr->paralyzed + short_duration());
}

void make_player_hallucinate() {
    if (!p_ptr->resist_chaos) set_image(p_ptr->image + Rand_div(250) + 150);
}

void rattle_player() {
    confuse_player_briefly();
    if (!p_ptr->resist_chaos && one_in(3)) make_player_hallucinate();
}

// With a saving skill of 40, rolls of 41 to 99 fail, so 59 times in 100 the stat is drained and
// the loop rolls again.
void erode_player_mind() {
    for (const int stat : {STAT_INT, STAT_WIS}) {
        // A saving throw below zero could never be made.
        while (Rand_div(100) > std::max<int>(p_ptr->skill_sav, 0)) do_dec_stat(stat);
    }
}

}  // namespace tolvern
