// The words by which messages name a monster and tell how badly it is hurt.
#pragma once

#include <string>

#include "model/monster.hpp"

namespace tolvern {

// Mode bits of `monster_desc`.
inline constexpr int MDESC_OBJECTIVE = 0x01;      // "him"; with the possessive, "himself"
inline constexpr int MDESC_POSSESSIVE = 0x02;     // "his", "the orc's"
inline constexpr int MDESC_INDEF_HIDDEN = 0x04;   // "something" for "it"
inline constexpr int MDESC_INDEF_VISIBLE = 0x08;  // "an orc" for "the orc"
inline constexpr int MDESC_PRO_HIDDEN = 0x10;     // a pronoun by sex when it is unseen
inline constexpr int MDESC_PRO_VISIBLE = 0x20;    // a pronoun even when it is seen
inline constexpr int MDESC_ASSUME_HIDDEN = 0x40;
inline constexpr int MDESC_ASSUME_VISIBLE = 0x80;

// "his", "her" or "its".
inline constexpr int MDESC_POSSESSIVE_PRONOUN = MDESC_PRO_VISIBLE | MDESC_POSSESSIVE;

// The name of a killer on the tombstone.
inline constexpr int MDESC_KILLER = MDESC_ASSUME_VISIBLE | MDESC_INDEF_VISIBLE;

// Names a live monster, in lower case. While the player hallucinates this draws random numbers.
std::string monster_desc(const monster_type& monster, int mode);

// Tells how a monster that survived `dam` points of damage takes it.
void message_pain(int m_idx, int dam);

// Whether the race is "destroyed" rather than killed.
bool is_destroyed_on_death(const monster_race& race);

}  // namespace tolvern
