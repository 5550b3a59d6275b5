// Drawing a race that suits a depth, from all races or from those that a filter accepts.
#pragma once

#include <functional>

#include "model/monster_race.hpp"

namespace tolvern {

// False for a unique that is alive or dead already, and for a race bound to a greater depth.
bool race_is_available(const monster_race& race);

// A race of at most `level`, now and then a little deeper; 0 when none fits.
int get_mon_num(int level);

// Until the end of the scope, `get_mon_num` draws only races that `accepts`. Filters do not nest, and
// placing a group may install one: draw inside the scope, place outside it.
class [[nodiscard]] RaceFilter {
public:
    using Test = std::function<bool(const monster_race&)>;

    explicit RaceFilter(Test accepts);
    ~RaceFilter();

    RaceFilter(const RaceFilter&) = delete;
    RaceFilter& operator=(const RaceFilter&) = delete;
};

// Weighs the allocation table anew under the filter in force.
void get_mon_num_prep();

}  // namespace tolvern
