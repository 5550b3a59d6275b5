// One object, or one stack of like objects, wherever it is: on the floor, with a monster, in the
// pack or in a store.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>

#include "base/types.hpp"
#include "model/artifact.hpp"
#include "model/colors.hpp"
#include "model/ego_item.hpp"
#include "model/object_kind.hpp"

namespace tolvern {

// The first count that a stack may not reach.
inline constexpr int MAX_STACK_SIZE = 100;

inline constexpr byte_hack IDENT_SENSE = 0x01;  // `note` holds the player's feeling about it.
inline constexpr byte_hack IDENT_FIXED = 0x02;  // Its price in the store is settled.
inline constexpr byte_hack IDENT_EMPTY = 0x04;  // It was seen to have no charges.
inline constexpr byte_hack IDENT_KNOWN = 0x08;
inline constexpr byte_hack IDENT_STORE = 0x10;  // It came from a store or the starting kit.
inline constexpr byte_hack IDENT_FULLY = 0x20;  // Every power of it is known.
inline constexpr byte_hack IDENT_CURSED = 0x40;
inline constexpr byte_hack IDENT_BROKEN = 0x80;

// The family of an ego item's extra power.
enum {
    XTRA1_NONE = 0,
    XTRA1_SUSTAIN = 1,
    XTRA1_RESIST = 2,
    XTRA1_ABILITY = 3,
};

struct object_type {
    s16b k_idx = 0;    // 0 marks an empty record.
    byte_hack iy = 0;  // The grid of an object on the floor.
    byte_hack ix = 0;
    byte_hack tval = 0;
    byte_hack sval = 0;
    s16b pval = 0;  // By class: a bonus, charges, a rod's recharge, fuel, a chest's traps, gold.
    byte_hack discount = 0;
    byte_hack number = 0;
    s16b weight = 0;      // Of one, in tenths of a pound.
    byte_hack name1 = 0;  // The fixed artifact it is.
    byte_hack name2 = 0;  // Its ego type.
    byte_hack xtra1 = 0;
    byte_hack xtra2 = 0;  // Which power of the `xtra1` family, or a random artifact's activation.
    s16b to_h = 0;
    s16b to_d = 0;
    s16b to_a = 0;
    s16b ac = 0;
    byte_hack dd = 0;
    byte_hack ds = 0;
    s16b timeout = 0;  // Until it can be activated again.
    byte_hack ident = 0;
    byte_hack marked = 0;  // The player has seen it on the map.
    byte_hack branded = 0;
    u16b note = 0;      // Quark of the inscription.
    u16b art_name = 0;  // Quark of the name of a random artifact.
    u32b art_flags1 = 0;
    u32b art_flags2 = 0;
    u32b art_flags3 = 0;
    s16b next_o_idx = 0;
    s16b held_m_idx = 0;
    byte_hack trackers = 0;  // One bit for each `TrackedItem` that follows it. Never saved.

    bool operator==(const object_type&) const = default;
};

inline void object_wipe(object_type& object) {
    object = {};
}

inline object_kind& kind_of(const object_type& object) {
    return k_info[object.k_idx];
}

// Whether the player knows its bonuses, charges and name.
inline bool is_known(const object_type& object) {
    const object_kind& kind = kind_of(object);
    return (object.ident & IDENT_KNOWN) || (kind.easy_know && kind.aware);
}

// How it is drawn: by its flavour if it has one.
inline byte_hack object_attr(const object_type& object) {
    const object_kind& kind = kind_of(object);
    return kind.flavor ? misc_to_attr[kind.flavor] : kind.x_attr;
}

inline char object_char(const object_type& object) {
    const object_kind& kind = kind_of(object);
    return kind.flavor ? misc_to_char[kind.flavor] : kind.x_char;
}

inline bool is_aware(const object_type& object) {
    return kind_of(object).aware;
}

// Fixed or random.
inline bool is_artifact(const object_type& object) {
    return object.name1 != 0 || object.art_name != 0;
}

inline bool is_cursed(const object_type& object) {
    return object.ident & IDENT_CURSED;
}

inline bool is_broken(const object_type& object) {
    return object.ident & IDENT_BROKEN;
}

inline bool has_dice(const object_type& object) {
    return object.dd != 0 && object.ds != 0;
}

// Dragon scale mail and some rings activate by their kind, even as random artifacts.
inline bool activates_by_kind(const object_type& object) {
    if (object.tval != TVAL_RING) return object.tval == TVAL_DRAGON_SCALE_MAIL;

    const int sval = object.sval;
    return sval == SVAL_RING_TELEPORTATION || sval == SVAL_RING_ELEC || sval == SVAL_RING_ACID ||
           sval == SVAL_RING_FIRE || sval == SVAL_RING_COLD || sval == SVAL_RING_WRAITH_FORM;
}

inline int stack_weight(const object_type& object) {
    return object.number * object.weight;
}

// Clears what ties a copy to the pile or the load that its original is in.
inline void forget_place(object_type& object) {
    object.iy = object.ix = 0;
    object.next_o_idx = object.held_m_idx = 0;
}

// A copy that stands for `number` of the stack.
inline object_type part_of(object_type stack, int number) {
    stack.number = static_cast<byte_hack>(number);
    return stack;
}

// A range over the records of an array that are not empty.
class OccupiedRecords {
public:
    class iterator {
    public:
        using value_type = object_type;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(std::span<object_type> records) : rest_{records} { skip_empty(); }

        object_type& operator*() const { return rest_.front(); }
        iterator& operator++() {
            rest_ = rest_.subspan(1);
            skip_empty();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return rest_.empty(); }

    private:
        void skip_empty() {
            while (!rest_.empty() && rest_.front().k_idx == 0) rest_ = rest_.subspan(1);
        }

        std::span<object_type> rest_;
    };

    explicit OccupiedRecords(std::span<object_type> records) : records_{records} {}

    iterator begin() const { return iterator{records_}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::span<object_type> records_;
};

}  // namespace tolvern
