// What all the player's attacks share: the to-hit roll, critical hits, and how the victim takes it.
#pragma once

#include <optional>
#include <string_view>

#include "model/monster.hpp"
#include "model/monster_race.hpp"

namespace tolvern {

// What one point of a to-hit bonus is worth in points of skill.
inline constexpr int BONUS_TO_SKILL = 3;

// The undead and the unliving have no life to drain, and are hard to stun.
bool is_lifeless(const monster_race& race);

// One attack in twenty hits and one misses whatever the odds. Empty for the other eighteen.
std::optional<bool> roll_fluke();

// The to-hit roll of blows and missiles alike. An unseen target halves the chance.
bool test_hit_norm(int chance, int ac, bool vis);

// The damage after a possible critical hit, which is announced.
int critical_norm(int weight, int plus, int dam);
int critical_shot(int weight, int plus, int dam);

// A twisted body strikes twice as hard on odd game turns and half as hard on even ones.
int twisted_damage(int dam);

// Raises a monster's `stunned` or `confused` as far as the counter can hold, which is beyond where
// `raise_counter` stops.
void daze(byte_hack& counter, int amount);

// Points the health bar and the recall window at the monster, if the player sees it.
void track_if_visible(const monster_type& monster);

// Says that a monster in sight flees.
void announce_flight(const monster_type& monster, std::string_view name);

// Turns a pet that was struck in melee against the player. Other monsters are left as they are.
void anger_if_pet(monster_type& monster, std::string_view name);

}  // namespace tolvern
