// Hurting and healing a monster: waking, fear, and the kill with its message and experience.
#pragma once

#include <string_view>

#include "model/monster.hpp"

namespace tolvern {

struct HitResult {
    bool died = false;
    bool frightened = false;  // it has just panicked; the caller says "flees in terror"
    bool calmed = false;      // the pain ended the fear it had before

    // For a series of hits: whether the monster flees, given whether an earlier hit frightened it.
    bool fear_after(bool fear) const { return frightened || (fear && !died && !calmed); }
};

// Damage dealt by the player. `note` (" is destroyed.") follows the name in place of the usual kill
// message.
HitResult mon_take_hit(int m_idx, int dam, std::string_view note = {});

// Damage dealt by another monster, which cannot kill a unique, quest or exploding monster.
HitResult mon_take_hit_mon(int m_idx, bool pet_attack, int dam, std::string_view note = {});

// The death and removal of a monster that was not killed by the player. With `earns_exp` he gets his
// share for a pet's kill.
void finish_monsters_kill(MonsterRef victim, bool earns_exp);

// Adds hit points, up to the maximum.
void restore_hit_points(monster_type& monster, int amount);

// Raises a monster's `stunned`, `confused` or `monfear`, up to `MONSTER_COUNTER_MAX`.
void raise_counter(byte_hack& counter, int amount);

// Asks for the health bar to be redrawn if it shows this monster.
void redraw_health_of(const monster_type& monster);

}  // namespace tolvern
