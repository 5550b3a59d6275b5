#include "rules/monster/polymorph.hpp"

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/monster_race.hpp"
#include "rules/monster/race_choice.hpp"

namespace tolvern {
namespace {

int roll_level_margin() {
    const int span = randint1(20);
    return span / randint1(9) + 1;
}

}  // namespace

int poly_r_idx(int r_idx) {
    const monster_race& race = r_info[r_idx];
    if (is_irreplaceable(race)) return r_idx;
    const int lowest = race.level - roll_level_margin();
    const int highest = race.level + roll_level_margin();

    // Each draw is made for the level of the one before, so the search wanders.
    int level = race.level;
    for (int tries = 0; tries < 1000; ++tries) {
        const int drawn = get_mon_num((dun_level + level) / 2 + 5);
        if (drawn == 0) break;
        level = r_info[drawn].level;
        if (!is_irreplaceable(r_info[drawn]) && level >= lowest && level <= highest) return drawn;
    }
    return r_idx;
}

}  // namespace tolvern
