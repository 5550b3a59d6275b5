// What each blow method and blow effect is: its words against the player, against a monster and in the
// recall, and the numbers that go with it.
#pragma once

#include <string>
#include <string_view>

#include "model/monster_race.hpp"
#include "model/projection.hpp"

namespace tolvern {

enum BlowTrait {
    BLOW_TOUCHES = 0x01,       // the victim's auras strike back
    BLOW_SEEN_TO_MISS = 0x02,  // a miss is announced
    BLOW_CUTS = 0x04,
    BLOW_STUNS = 0x08,
    BLOW_WAKES = 0x10,  // it wakes a sleeping monster even when it does no harm
};

struct BlowMethodRow {
    std::string_view recall;
    std::string_view at_player;  // empty where the words are drawn at random
    std::string_view at_monster;
    int traits = 0;
};

struct BlowEffectRow {
    std::string_view recall;
    int power = 0;                         // its bonus to hit
    projection_type at_monster = PT_NONE;  // what it becomes between monsters
};

// A number outside the tables gives a row that does nothing.
const BlowMethodRow& blow_method(int method);
const BlowEffectRow& blow_effect(int effect);

// "claws you.", "claws the orc." and "claw", to follow the attacker's name or, in the recall, "can".
// The first two are empty for an unknown method.
std::string blow_words_at_player(const monster_race& race, int method);
std::string blow_words_at_monster(const monster_race& race, int method, std::string_view victim);
std::string blow_words_in_recall(const monster_race& race, int method);

// The blow as it is struck this time: a chaotic method or effect becomes a random ordinary one.
monster_blow settle_blow(monster_blow blow);

// Whether a blow of `power` from a monster of `level` gets past armour class `ac`.
bool check_hit2(int power, int level, int ac);

// What is left of a battering blow's damage behind armour class `ac`.
int damage_through_armour(int damage, int ac);

// A shattering blow that does more damage than this shakes the ground around the attacker.
inline constexpr int SHATTER_QUAKE_DAMAGE = 23;
inline constexpr int SHATTER_QUAKE_RADIUS = 8;

// How far a monster teleports to get away.
inline constexpr int MONSTER_ESCAPE_RANGE = 45;

// Counts a blow that the player has watched. Misses teach nothing until the blow is well known.
void note_blow(monster_race& race, int slot, bool landed);

}  // namespace tolvern
