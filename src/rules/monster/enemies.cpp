/*
 * Searches in slot order for a monster whose pet status differs from the searcher's. A pet scans
 * the live monsters, while a hostile monster scans a roster of pets that is reused only while
 * `hack_m_idx` is nonzero; otherwise each call builds it anew.
 */
#include "rules/monster/enemies.hpp"

#include <vector>

#include "model/grid.hpp"
#include "model/projection.hpp"
#include "rules/dungeon/queries.hpp"

namespace tolvern {
namespace {

std::vector<int> pet_roster;
bool pet_roster_valid = false;

// The slots that held a pet when they were listed, in rising order.
const std::vector<int>& pet_slots() {
    const bool in_pass = hack_m_idx != 0;
    if (in_pass && pet_roster_valid) return pet_roster;

    pet_roster.clear();
    for (const monster_type& monster : live_monsters()) {
        if (is_pet(monster)) pet_roster.push_back(monster_index(monster));
    }
    pet_roster_valid = in_pass;
    return pet_roster;
}

// The range test comes first, so `projectable` is not asked about pairs that are too far apart.
bool in_line_of_fire(const monster_type& from, const monster_type& to) {
    return rectangle_around(grid_of(from), MAX_RANGE, MAX_RANGE).contains(grid_of(to)) &&
           projectable(from.fy, from.fx, to.fy, to.fx);
}

}  // namespace

monster_type* first_enemy(const monster_type& monster, bool through_walls) {
    const auto qualifies = [&](const monster_type& other) {
        // Pet status is tested again because a roster kept from earlier in the pass may list a
        // monster that has since changed sides.
        return is_pet(other) != is_pet(monster) && (through_walls || in_line_of_fire(monster, other));
    };
    if (is_pet(monster)) {
        for (monster_type& other : live_monsters()) {
            if (qualifies(other)) return &other;
        }
    } else {
        for (const int m_idx : pet_slots()) {
            if (qualifies(m_list[m_idx])) return &m_list[m_idx];
        }
    }
    return nullptr;
}

void forget_pet_roster() {
    pet_roster_valid = false;
}

}  // namespace tolvern
