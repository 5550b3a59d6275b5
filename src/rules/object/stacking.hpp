// When two objects make one stack, and the order in which stacks are kept.
#pragma once

#include <initializer_list>

#include "model/object.hpp"

namespace tolvern {

bool object_similar(const object_type& a, const object_type& b);

// Merges `other` into `stack`; the caller discards `other`.
void object_absorb(object_type& stack, const object_type& other);

// Adds to the count of a stack, keeping it within 0..255. Returns the change.
int change_number(object_type& stack, int num);

// Whether two objects have the same magic and dice, and nothing that makes either one of a kind.
bool same_enchantment(const object_type& a, const object_type& b);

// The order of the player's own things, in which the classes of `first_tvals` come before all others.
bool sorts_before(const object_type& a, const object_type& b, std::initializer_list<int> first_tvals);

}  // namespace tolvern
