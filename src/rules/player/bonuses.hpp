// The derived state: abilities, stats in use, armour, speed and skills, rebuilt from race, class, level,
// mutations, equipment and timed effects. Ask for it with UPDATE_BONUSES.
#pragma once

namespace tolvern {

void calc_bonuses();

struct CombatBonus {
    int to_h = 0;
    int to_d = 0;
    int to_a = 0;
    int ac = 0;
};

// For the steps of `calc_bonuses`: adds to the real combat numbers and to those that the player is shown.
void add_known_bonus(const CombatBonus& bonus);

// What the character can carry, in tenths of a pound. Half of it is carried at full speed.
int weight_limit();

// The weight of the six pieces of armour worn, in tenths of a pound.
int worn_armor_weight();

// Both are false for every class but the Monk.
bool monk_empty_hands();
bool monk_heavy_armor();

}  // namespace tolvern
