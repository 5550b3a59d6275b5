// The props that tests of many files hand to a scene or find on it again, each under one name with one
// meaning:
//
//     dagger(2)                a stack of two plain daggers, which the player has not identified
//     known(object)            the object, with its bonuses, charges and name known to the player
//     known_and_aware(object)  that, and its kind's flavour is known too, for every object of the kind
//     monster_at(grid)         the monster that stands on a grid; a grid with none fails the test
//
// The dagger is made by its kind, so a test that needs its name gives it one (`Scene::name_kind`).
#pragma once

#include <stdexcept>
#include <string>

#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "rules/object/knowledge.hpp"
#include "support/scene.hpp"

namespace tolvern {

inline object_type dagger(int number = 1) {
    return Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER, number);
}

inline object_type known(object_type object) {
    object_known(object);
    return object;
}

// Awareness belongs to the kind, so it lasts beyond the object that is returned.
inline object_type known_and_aware(object_type object) {
    object_aware(object);
    object_known(object);
    return object;
}

inline monster_type& monster_at(Grid grid) {
    const int m_idx = cave_at(grid).m_idx;
    if (m_idx == 0) {
        throw std::logic_error{"no monster stands at (" + std::to_string(grid.y) + ", " +
                               std::to_string(grid.x) + ")"};
    }
    return m_list[m_idx];
}

}  // namespace tolvern
