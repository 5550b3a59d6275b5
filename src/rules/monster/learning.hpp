// What monsters learn of the player's defences, so that they can stop wasting spells on them.
#pragma once

#include "model/monster.hpp"

namespace tolvern {

enum SmartLearn {
    SMART_LEARN_NONE = 0,
    SMART_LEARN_ACID,
    SMART_LEARN_ELEC,
    SMART_LEARN_FIRE,
    SMART_LEARN_COLD,
    SMART_LEARN_POIS,
    SMART_LEARN_NETH,
    SMART_LEARN_LITE,
    SMART_LEARN_DARK,
    SMART_LEARN_FEAR,
    SMART_LEARN_CONF,
    SMART_LEARN_CHAOS,
    SMART_LEARN_DISEN,
    SMART_LEARN_BLIND,
    SMART_LEARN_NEXUS,
    SMART_LEARN_SOUND,
    SMART_LEARN_SHARD,
    SMART_LEARN_FREE_ACT = 30,
    SMART_LEARN_MANA,
    SMART_LEARN_REFLECT,
};

// The monster has just tried the player's defence against `what`, and may remember what it saw.
// One that did not survive its own attack learns nothing.
void update_smart_learn(MonsterRef monster, SmartLearn what);

// The `SMART_` bits of every defence the player has now.
u32b player_defences();

}  // namespace tolvern
