// The steps that the commands for using an item share. An effect can destroy or move the very item
// that causes it, so what is learnt goes by a copy taken beforehand, and the item itself is tracked.
#pragma once

#include <algorithm>
#include <iterator>
#include <span>

#include "play/magic/magic_effect.hpp"
#include "rules/object/item.hpp"

namespace tolvern {

// The effect of one kind of a class. A kind without a row does nothing.
struct KindEffect {
    int key = 0;  // Its `sval`.
    MagicEffect effect;
};

// The row of a table that has this `key`; null when there is none.
template <typename Table>
auto find_row(const Table& table, int key) {
    const auto row = std::ranges::find_if(table, [key](const auto& each) { return each.key == key; });
    return row == std::end(table) ? nullptr : &*row;
}

// The kind of `sample` has been tried. If the player noticed what it does, it is known from now on.
void learn_by_use(const object_type& sample, Outcome outcome);

// Takes a turn to use up one of a stack. `nourish` is given its food value after the effect.
void consume(ItemRef item, std::span<const KindEffect> effects, void (*nourish)(int value) = nullptr);

// The roll to work a staff, a wand, a rod or an activation of this level.
bool masters_device(int level);

}  // namespace tolvern
