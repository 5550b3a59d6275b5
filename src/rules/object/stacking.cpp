/*
 * Decides when two stacks may become one, merges them, and gives the order for sorting.
 * `object_similar` should hold before `object_absorb` is called, since the latter tests nothing
 * and simply caps the count. Knowledge matters throughout: gear that the player has not judged is
 * kept apart, and unknown things sort after known ones of their class.
 */
#include "rules/object/stacking.hpp"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "model/options.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/value.hpp"

namespace tolvern {
namespace {

bool known_or_average(const object_type& object) {
    // The inscription must be exactly "average", the word the heavy feeling writes; an
    // unidentified item with any other note does not pass.
    return is_known(object) || ((object.ident & IDENT_SENSE) && inscription_of(object) == "average");
}

// Whether two objects of one kind are alike in what their class can hide, and are known to be.
bool alike_for_class(const object_type& a, const object_type& b) {
    const int tval = a.tval;
    const bool both_known = is_known(a) && is_known(b);

    if (tval == TVAL_CHEST) return false;
    if (tval == TVAL_FOOD || tval == TVAL_POTION || tval == TVAL_SCROLL) return true;
    if (tval == TVAL_ROD || has_charges(tval)) {
        // Things with charges must both be known, since a merge would otherwise betray that their
        // charges agree; rods need not be.
        return stack_allow_wands && a.pval == b.pval && (tval == TVAL_ROD || both_known);
    }

    const bool gear = is_weapon(tval) || is_armor(tval);
    if (!gear && tval != TVAL_LITE && !is_jewel(tval)) return both_known;

    // Ammunition skips these tests, but still has to match in knowledge and enchantment below.
    if (!is_ammo(tval)) {
        if (gear && !stack_allow_items) return false;
        if (!known_or_average(a) || !known_or_average(b)) return false;
    }
    return is_known(a) == is_known(b) && same_enchantment(a, b);
}

bool notes_can_merge(const object_type& a, const object_type& b) {
    return a.note == b.note || (stack_force_notes && (a.note == 0 || b.note == 0));
}

}  // namespace

bool same_enchantment(const object_type& a, const object_type& b) {
    const auto stands_alone = [](const object_type& object) {
        return object.art_name != 0 || object.xtra1 != XTRA1_NONE || object.timeout != 0;
    };
    return a.to_h == b.to_h && a.to_d == b.to_d && a.to_a == b.to_a && a.pval == b.pval &&
           a.name1 == b.name1 && a.name2 == b.name2 && a.ac == b.ac && a.dd == b.dd && a.ds == b.ds &&
           !stands_alone(a) && !stands_alone(b);
}

bool object_similar(const object_type& a, const object_type& b) {
    if (a.k_idx != b.k_idx || !alike_for_class(a, b)) return false;
    if (own_flags(a) != own_flags(b) || is_cursed(a) != is_cursed(b) || is_broken(a) != is_broken(b))
        return false;
    if (!notes_can_merge(a, b) || (!stack_force_costs && a.discount != b.discount)) return false;
    // The sum must stay below the limit, which agrees with the cap in `object_absorb`, so no
    // object is lost in the merge.
    return a.number + b.number < MAX_STACK_SIZE;
}

void object_absorb(object_type& stack, const object_type& other) {
    stack.number = std::min(stack.number + other.number, MAX_STACK_SIZE - 1);

    if (is_known(other)) object_known(stack);
    // The store mark survives only when both have it, while full knowledge passes over from
    // either.
    if (!(other.ident & IDENT_STORE)) stack.ident &= ~IDENT_STORE;
    stack.ident |= other.ident & IDENT_FULLY;

    if (other.note != 0) stack.note = other.note;
    stack.discount = std::max(stack.discount, other.discount);
    stack.trackers |= other.trackers;
}

int change_number(object_type& stack, int num) {
    // A stack of 250 asked to gain 10 gains 5, and one of 3 asked to lose 5 loses 3.
    const int change =
        std::clamp(num, -int{stack.number}, std::numeric_limits<byte_hack>::max() - stack.number);
    stack.number += change;
    return change;
}

bool sorts_before(const object_type& a, const object_type& b, std::initializer_list<int> first_tvals) {
    for (const int tval : first_tvals) {
        // The first listed class that just one of the two belongs to settles the order.
        if ((a.tval == tval) != (b.tval == tval)) return a.tval == tval;
    }
    if (a.tval != b.tval) return a.tval > b.tval;

    // What the player does not know goes last, so that its place gives nothing away.
    if (!is_aware(a) || !is_aware(b)) return is_aware(a);
    if (a.sval != b.sval) return a.sval < b.sval;
    // Two unknown items give false both ways, so they tie, as a sort needs.
    if (!is_known(a) || !is_known(b)) return is_known(a);

    if (a.tval == TVAL_ROD && a.pval != b.pval) return a.pval < b.pval;
    return object_value(a) > object_value(b);
}

}  // namespace tolvern
