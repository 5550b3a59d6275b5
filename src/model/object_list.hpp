// The objects of the current level. Each is in one chain: the pile on a grid, or a monster's load.
// Index 0 means "no object".
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/object.hpp"

namespace tolvern {

inline constexpr int MAX_O_IDX = 512;

inline std::array<object_type, MAX_O_IDX> o_list{};
inline s16b o_max = 1;  // One past the highest slot in use.
inline s16b o_cnt = 0;

// The index of a record of `o_list`.
inline int o_idx_of(const object_type& object) {
    return static_cast<int>(&object - o_list.data());
}

inline OccupiedRecords live_objects() {
    return OccupiedRecords{std::span{o_list}.first(o_max)};
}

// A range over a chain. The loop's body may delete the object it is given, or move it to another
// chain; if it deletes a later one as well, the walk ends there.
class ObjectChain {
public:
    class iterator {
    public:
        using value_type = object_type;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(int o_idx) : current_{o_idx}, next_{o_list[o_idx].next_o_idx} {}

        object_type& operator*() const { return o_list[current_]; }
        iterator& operator++() { return *this = iterator{o_list[next_].k_idx != 0 ? next_ : 0}; }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return current_ == 0; }

    private:
        int current_ = 0;
        int next_ = 0;
    };

    explicit ObjectChain(int first_o_idx) : first_{first_o_idx} {}

    iterator begin() const { return iterator{first_}; }
    std::default_sentinel_t end() const { return {}; }

private:
    int first_;
};

// The pile on a grid, from the top down.
inline ObjectChain objects_at(int y, int x) {
    return ObjectChain{cave[y][x].o_idx};
}

// Whether the player has seen any object of the pile.
inline bool has_seen_object(int y, int x) {
    for (const object_type& object : objects_at(y, x)) {
        if (object.marked) return true;
    }
    return false;
}

inline ObjectChain objects_held_by(const monster_type& monster) {
    return ObjectChain{monster.hold_o_idx};
}

}  // namespace tolvern
