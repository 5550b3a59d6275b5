// What the player carries: a pack kept sorted and without gaps, one slot for what overflows it, and
// the equipment.
#pragma once

#include <array>
#include <span>

#include "model/object.hpp"

namespace tolvern {

enum {
    INVEN_PACK = 23,  // The number of pack slots, and so the slot of the overflow.
    INVEN_WIELD = 24,
    INVEN_BOW,
    INVEN_LEFT,
    INVEN_RIGHT,
    INVEN_NECK,
    INVEN_LITE,
    INVEN_BODY,
    INVEN_CLOAK,
    INVEN_ARM,
    INVEN_HEAD,
    INVEN_HANDS,
    INVEN_FEET,
    INVEN_TOTAL,
};

inline std::array<object_type, INVEN_TOTAL> inventory{};
inline s16b inven_cnt = 0;
inline s16b equip_cnt = 0;
inline s32b total_weight = 0;  // In tenths of a pound.

// The 23 slots of the pack, empty ones included.
inline std::span<object_type> pack_slots() {
    return std::span{inventory}.first(INVEN_PACK);
}

// The 12 slots of the equipment, empty ones included.
inline std::span<object_type> equipment_slots() {
    return std::span{inventory}.subspan(INVEN_WIELD);
}

// The slot of a record of `inventory`.
inline int slot_of(const object_type& object) {
    return static_cast<int>(&object - inventory.data());
}

// The stacks in the pack, less any overflow.
inline OccupiedRecords pack_items() {
    return OccupiedRecords{pack_slots()};
}

inline OccupiedRecords equipped_items() {
    return OccupiedRecords{equipment_slots()};
}

// Pack, overflow and equipment.
inline OccupiedRecords carried_items() {
    return OccupiedRecords{inventory};
}

}  // namespace tolvern
