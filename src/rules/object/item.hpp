// An item is a stack within the player's reach: in the pack, in the equipment or on the floor.
#pragma once

#include <optional>

#include "model/inventory.hpp"
#include "model/object_list.hpp"

namespace tolvern {

// Names a place, not an object: it goes stale when the pack or the pile changes. See `TrackedItem`.
class ItemRef {
public:
    static ItemRef in_slot(int slot) { return ItemRef{slot}; }
    static ItemRef on_floor(int o_idx) { return ItemRef{-o_idx}; }

    object_type& object() const { return is_carried() ? inventory[slot()] : o_list[o_idx()]; }

    // In the pack or the equipment.
    bool is_carried() const { return index_ >= 0; }
    bool is_equipped() const { return index_ >= INVEN_WIELD; }

    int slot() const { return index_; }    // Of a carried item.
    int o_idx() const { return -index_; }  // Of an item on the floor.

    bool operator==(const ItemRef&) const = default;

private:
    explicit ItemRef(int index) : index_{index} {}

    int index_;
};

// Follows an item through an effect that may destroy it, move it, merge it or sort the pack:
//
//     const TrackedItem scroll{item};
//     read(scroll_kind);
//     if (const auto left = scroll.find()) use_up(*left, 1);
class [[nodiscard]] TrackedItem {
public:
    explicit TrackedItem(ItemRef item);
    ~TrackedItem();

    TrackedItem(const TrackedItem&) = delete;
    TrackedItem& operator=(const TrackedItem&) = delete;

    // Where it is now; nothing when it was destroyed or a monster has it.
    std::optional<ItemRef> find() const;

private:
    byte_hack bit_;
};

// Takes `amount` off the stack, says what is left, and removes the stack if nothing is.
void use_up(ItemRef item, int amount);

// The three steps of `use_up`, for those who need only some of them.
void item_increase(ItemRef item, int num);
void item_describe(ItemRef item);
void item_optimize(ItemRef item);

// Says how many charges a known staff or wand has left.
void item_charges(ItemRef item);

}  // namespace tolvern
