// The three ways of making a new character's stats: one roll of the dice, rolling until minimums are
// met, and buying them with points. Each leaves them in `stat_max` and `stat_cur`.
#pragma once

#include <array>

#include "model/player.hpp"

namespace tolvern {

// Rolls the stats, and gives them as race and class adjust them.
StatArray get_stats();

// Moves a stat by `amount` points the way birth does. With `auto_roll` every random step takes its best.
int adjust_stat(int value, int amount, bool auto_roll);

class AutoRoller {
public:
    // Asks the player for the least that each stat may be.
    void ask_minimums();

    // Rolls until the minimums are met, a key is pressed or the rounds are used up.
    StatArray roll();

private:
    bool count_matches(const StatArray& stats);
    void birth_put_stats(const StatArray& stats) const;

    StatArray stat_limit{};
    std::array<int, STAT_COUNT> stat_match{};  // the rounds that met each minimum
    int auto_round = 0;
};

// The point-buying screen. Gives the stats as race and class adjust them.
StatArray point_mod_player();

// Recalculates the character, heals him, and shows a page of his sheet.
void show_newborn(int page);

}  // namespace tolvern
