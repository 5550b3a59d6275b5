// The live monsters of the level. They sit in a pool whose slot 0 is never used and whose free slots
// are all zeroes. Slot numbers change when the pool is packed, between game turns.
#pragma once

#include <array>

#include "base/types.hpp"
#include "model/geometry.hpp"
#include "model/monster_race.hpp"

namespace tolvern {

inline constexpr int MAX_M_IDX = 768;

// Bits of `mflag`.
inline constexpr byte_hack MFLAG_VIEW = 0x01;         // seen directly, not by telepathy or detection
inline constexpr byte_hack MFLAG_SKIP_ONCE = 0x10;    // born during the monster pass, which skips it
inline constexpr byte_hack MFLAG_HOLD_SPELLS = 0x20;  // casts nothing until the player has had a turn
inline constexpr byte_hack MFLAG_DETECT_KEEP = 0x40;  // stays detected for one more player turn
inline constexpr byte_hack MFLAG_DETECTED = 0x80;

// Bits of `smart`: the defences the monster has seen the player use, and two of its own states.
inline constexpr u32b SMART_RES_ACID = 0x00000001;
inline constexpr u32b SMART_RES_ELEC = 0x00000002;
inline constexpr u32b SMART_RES_FIRE = 0x00000004;
inline constexpr u32b SMART_RES_COLD = 0x00000008;
inline constexpr u32b SMART_RES_POIS = 0x00000010;
inline constexpr u32b SMART_RES_NETH = 0x00000020;
inline constexpr u32b SMART_RES_LITE = 0x00000040;
inline constexpr u32b SMART_RES_DARK = 0x00000080;
inline constexpr u32b SMART_RES_FEAR = 0x00000100;
inline constexpr u32b SMART_RES_CONF = 0x00000200;
inline constexpr u32b SMART_RES_CHAOS = 0x00000400;
inline constexpr u32b SMART_RES_DISEN = 0x00000800;
inline constexpr u32b SMART_RES_BLIND = 0x00001000;
inline constexpr u32b SMART_RES_NEXUS = 0x00002000;
inline constexpr u32b SMART_RES_SOUND = 0x00004000;
inline constexpr u32b SMART_RES_SHARD = 0x00008000;
inline constexpr u32b SMART_OPP_ACID = 0x00010000;
inline constexpr u32b SMART_OPP_ELEC = 0x00020000;
inline constexpr u32b SMART_OPP_FIRE = 0x00040000;
inline constexpr u32b SMART_OPP_COLD = 0x00080000;
inline constexpr u32b SMART_OPP_POIS = 0x00100000;
inline constexpr u32b SMART_CLONE = 0x00400000;  // drops nothing
inline constexpr u32b SMART_PET = 0x00800000;
inline constexpr u32b SMART_IMM_ACID = 0x01000000;
inline constexpr u32b SMART_IMM_ELEC = 0x02000000;
inline constexpr u32b SMART_IMM_FIRE = 0x04000000;
inline constexpr u32b SMART_IMM_COLD = 0x08000000;
inline constexpr u32b SMART_REFLECT = 0x20000000;
inline constexpr u32b SMART_FREE_ACT = 0x40000000;
inline constexpr u32b SMART_NO_MANA = 0x80000000;

// Effects raise the stun, confusion and fear counters no higher than this.
inline constexpr int MONSTER_COUNTER_MAX = 200;

// Effects slow a monster only while it is faster than this.
inline constexpr int MONSTER_SLOW_FLOOR = 60;

// The most that `mspeed` can hold.
inline constexpr int MONSTER_SPEED_MAX = 255;

struct monster_type {
    s16b r_idx = 0;  // 0 in a free slot
    byte_hack fy = 0;
    byte_hack fx = 0;
    s16b hp = 0;  // it dies below 0
    s16b maxhp = 0;
    s16b csleep = 0;  // 0 is awake
    byte_hack mspeed = 0;
    byte_hack energy = 0;
    byte_hack stunned = 0;
    byte_hack confused = 0;
    byte_hack monfear = 0;
    byte_hack cdis = 0;  // distance to the player, at most 255
    byte_hack mflag = 0;
    bool_hack ml = false;  // the player sees it
    s16b hold_o_idx = 0;   // the first object it carries
    u32b smart = 0;
};

inline std::array<monster_type, MAX_M_IDX> m_list{};
inline s16b m_max = 1;  // one past the highest slot in use
inline s16b m_cnt = 0;

// How often each slot has been vacated, by which a `MonsterRef` tells its monster from a later one.
inline std::array<u32b, MAX_M_IDX> m_vacated{};

inline s16b num_repro = 0;      // live monsters of races that breed
inline s16b hack_m_idx = 0;     // the slot the monster pass is at; 0 outside the pass
inline s16b hack_m_idx_ii = 0;  // the slot filled by the latest placement

inline monster_race& race_of(const monster_type& monster) {
    return r_info[monster.r_idx];
}

// The slot of a monster of the pool.
inline int monster_index(const monster_type& monster) {
    return static_cast<int>(&monster - m_list.data());
}

inline Grid grid_of(const monster_type& monster) {
    return {monster.fy, monster.fx};
}

inline bool is_pet(const monster_type& monster) {
    return (monster.smart & SMART_PET) != 0;
}

// A monster held across an effect. Almost any effect can kill any monster, and a summons can fill its
// slot again at once, so `r_idx` cannot tell whether it is still there; `exists` can.
//
//     const MonsterRef victim{m_idx};
//     project(...);
//     if (!victim.exists()) return;
class MonsterRef {
public:
    explicit MonsterRef(int m_idx) : index_{m_idx}, vacated_{m_vacated[m_idx]} {}
    explicit MonsterRef(const monster_type& monster) : MonsterRef{monster_index(monster)} {}

    bool exists() const { return m_vacated[index_] == vacated_ && m_list[index_].r_idx != 0; }
    int index() const { return index_; }

    monster_type& operator*() const { return m_list[index_]; }
    monster_type* operator->() const { return &m_list[index_]; }

private:
    int index_;
    u32b vacated_;
};

// The range behind `live_monsters`.
class LiveMonsters {
public:
    struct End {};

    class Iterator {
    public:
        Iterator() { ++*this; }

        monster_type& operator*() const { return m_list[index_]; }
        bool operator!=(End) const { return index_ < m_max; }

        Iterator& operator++() {
            do {
                ++index_;
            } while (index_ < m_max && m_list[index_].r_idx == 0);
            return *this;
        }

    private:
        int index_ = 0;
    };

    Iterator begin() const { return {}; }
    End end() const { return {}; }
};

// Every monster in slot order. The loop may delete and place monsters; one that is placed in a later
// slot is visited too.
inline LiveMonsters live_monsters() {
    return {};
}

}  // namespace tolvern
