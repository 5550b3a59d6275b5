/*
 * Sends each change to a stack either to the pack routines or to the floor's object list, by where
 * its `ItemRef` points. Because a place goes stale, a tracker marks the record itself with a bit.
 * `find` then looks for that bit among carried items and on the floor, and yields a fresh place.
 */
#include "rules/object/item.hpp"

#include <optional>

#include "rules/object/description.hpp"
#include "rules/object/pack.hpp"
#include "rules/object/pool.hpp"
#include "rules/object/stacking.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Trackers are scoped, so each takes the bit after that of the one around it.
int live_trackers = 0;

void clear_tracker_bit(byte_hack bit) {
    for (object_type& object : carried_items()) object.trackers &= ~bit;
    for (object_type& object : live_objects()) object.trackers &= ~bit;
}

}  // namespace

// The mark lies in the record itself, so it goes wherever the record is moved or merged.
TrackedItem::TrackedItem(ItemRef item) : bit_{static_cast<byte_hack>(1U << live_trackers++)} {
    // Leaves no other record with this bit, which `find` would otherwise take for the item.
    clear_tracker_bit(bit_);
    item.object().trackers |= bit_;
}

TrackedItem::~TrackedItem() {
    clear_tracker_bit(bit_);
    --live_trackers;
}

std::optional<ItemRef> TrackedItem::find() const {
    const auto is_it = [&](const object_type& object) {
        // A stack at zero may still await removal, and counts as gone.
        return (object.trackers & bit_) && object.number > 0;
    };

    for (const object_type& object : carried_items()) {
        if (is_it(object)) return ItemRef::in_slot(slot_of(object));
    }
    for (const object_type& object : live_objects()) {
        // Objects held by monsters share this list but have no place on the floor.
        if (is_it(object) && object.held_m_idx == 0) return ItemRef::on_floor(o_idx_of(object));
    }
    return std::nullopt;
}

void use_up(ItemRef item, int amount) {
    // The order matters: `item_optimize` may remove the stack, after which the slot can hold the
    // next one and the description would be of that.
    item_increase(item, -amount);
    item_describe(item);
    item_optimize(item);
}

void item_increase(ItemRef item, int num) {
    if (item.is_carried()) {
        inven_item_increase(item.slot(), num);
    } else {
        change_number(item.object(), num);
    }
}

void item_describe(ItemRef item) {
    if (item.is_carried()) {
        inven_item_describe(item.slot());
    } else {
        msg_format("You see %s.", object_full_name(item.object()));
    }
}

void item_optimize(ItemRef item) {
    if (item.is_carried()) {
        inven_item_optimize(item.slot());
    } else if (item.object().number == 0) {
        delete_object_idx(item.o_idx());
    }
}

void item_charges(ItemRef item) {
    const object_type& device = item.object();
    // An unknown device stays silent, so its charges are not given away.
    if (!has_charges(device.tval) || !is_known(device)) return;

    const bool one = device.pval == 1;
    if (item.is_carried()) {
        msg_format(one ? "You have %d charge remaining." : "You have %d charges remaining.", device.pval);
    } else {
        msg_format(one ? "There is %d charge remaining." : "There are %d charges remaining.", device.pval);
    }
}

}  // namespace tolvern
