/*
 * Records what the player has learned of a race and judges whether that is enough to know its
 * armour or the damage of a blow.
 */
#include "rules/monster/lore.hpp"

#include <algorithm>

#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/viewport.hpp"

namespace tolvern {
namespace {

void refresh_recall_of(int r_idx) {
    if (r_idx == monster_race_idx) p_ptr->window |= WINDOW_MONSTER;
}

}  // namespace

void learn_all_flags(monster_race& race) {
    race.r_flags1 = race.flags1;
    race.r_flags2 = race.flags2;
    race.r_flags3 = race.flags3;
    race.r_flags4 = race.flags4;
    race.r_flags5 = race.flags5;
    race.r_flags6 = race.flags6;
}

void lore_do_probe(int m_idx) {
    learn_all_flags(race_of(m_list[m_idx]));
    refresh_recall_of(m_list[m_idx].r_idx);
}

void lore_treasure(int r_idx, int num_item, int num_gold) {
    monster_race& race = r_info[r_idx];
    // The largest drop seen so far is kept, so a poorer one takes nothing away.
    race.r_drop_item = std::max<int>(race.r_drop_item, num_item);
    race.r_drop_gold = std::max<int>(race.r_drop_gold, num_gold);
    race.r_flags1 |= race.flags1 & (MON_F1_DROP_GOOD | MON_F1_DROP_GREAT);
    refresh_recall_of(r_idx);
}

bool know_armour(const monster_race& race) {
    if (race.r_tkills > 304 / (race.level + 4)) return true;
    // At level 40 an ordinary race needs 7 kills, as 304 / 44 is 6, but a unique needs only 4, as
    // 304 / 88 is 3.
    return is_unique(race) && race.r_tkills > 304 / (38 + 5 * race.level / 4);
}

bool know_damage(const monster_race& race, int slot) {
    const monster_blow& blow = race.blow[slot];
    const int experience = (race.level + 4) * race.r_blows[slot] * (is_unique(race) ? 2 : 1);
    // A 2d8 blow at level 30 must pass 1280, which takes 38 blows at 34 each, or 19 from a unique.
    return experience > 80 * blow.d_dice * blow.d_side;
}

}  // namespace tolvern
