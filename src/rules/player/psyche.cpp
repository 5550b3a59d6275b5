/*
 * The maximum is 100 plus 5 per five full levels, doubled for beastmen: level 23 gives 120 or 240.
 */
#include "rules/player/psyche.hpp"

#include "model/player.hpp"
#include "model/player_tables.hpp"

namespace tolvern {

void player_psyche(bool birth) {
    p_ptr->mpsyche = 100 + 5 * (p_ptr->lev / 5);
    if (p_ptr->prace == RACE_BEASTMAN) p_ptr->mpsyche *= 2;
    if (birth || p_ptr->cpsyche > p_ptr->mpsyche) p_ptr->cpsyche = p_ptr->mpsyche;
}

}  // namespace tolvern
