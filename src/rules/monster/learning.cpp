/*
 * Translates the player's current defences into `SMART_` bits. The `lessons` table ties each kind
 * of attack to the player fields that counter it, and `defences_shown` reads one row.
 * `update_smart_learn` adds the bits of a single row to a monster's memory, subject to its wits
 * and luck, while `player_defences` joins all rows without any chance involved.
 */
#include "rules/monster/learning.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "model/options.hpp"
#include "model/player.hpp"

namespace tolvern {
namespace {

// The `SMART_` bits that an attack can teach.
struct Lesson {
    SmartLearn what = SMART_LEARN_NONE;
    PlayerAbility resistance = nullptr;
    u32b resists = 0;
    // Null, like `immunity`, when the attack has no such defence.
    PlayerNumber opposition = nullptr;
    u32b opposes = 0;
    PlayerAbility immunity = nullptr;
    u32b immune = 0;
};

// Every `SmartLearn` value except `SMART_LEARN_NONE` needs a row here, because
// `update_smart_learn` uses the result of its search without a test.
constexpr Lesson lessons[] = {
    {SMART_LEARN_ACID, &player_type::resist_acid, SMART_RES_ACID, &player_type::oppose_acid, SMART_OPP_ACID,
     &player_type::immune_acid, SMART_IMM_ACID},
    {SMART_LEARN_ELEC, &player_type::resist_elec, SMART_RES_ELEC, &player_type::oppose_elec, SMART_OPP_ELEC,
     &player_type::immune_elec, SMART_IMM_ELEC},
    {SMART_LEARN_FIRE, &player_type::resist_fire, SMART_RES_FIRE, &player_type::oppose_fire, SMART_OPP_FIRE,
     &player_type::immune_fire, SMART_IMM_FIRE},
    {SMART_LEARN_COLD, &player_type::resist_cold, SMART_RES_COLD, &player_type::oppose_cold, SMART_OPP_COLD,
     &player_type::immune_cold, SMART_IMM_COLD},
    {SMART_LEARN_POIS, &player_type::resist_pois, SMART_RES_POIS, &player_type::oppose_pois, SMART_OPP_POIS},
    {SMART_LEARN_NETH, &player_type::resist_neth, SMART_RES_NETH},
    {SMART_LEARN_LITE, &player_type::resist_lite, SMART_RES_LITE},
    {SMART_LEARN_DARK, &player_type::resist_dark, SMART_RES_DARK},
    {SMART_LEARN_FEAR, &player_type::resist_fear, SMART_RES_FEAR},
    {SMART_LEARN_CONF, &player_type::resist_conf, SMART_RES_CONF},
    {SMART_LEARN_CHAOS, &player_type::resist_chaos, SMART_RES_CHAOS},
    {SMART_LEARN_DISEN, &player_type::resist_disen, SMART_RES_DISEN},
    {SMART_LEARN_BLIND, &player_type::resist_blind, SMART_RES_BLIND},
    {SMART_LEARN_NEXUS, &player_type::resist_nexus, SMART_RES_NEXUS},
    {SMART_LEARN_SOUND, &player_type::resist_sound, SMART_RES_SOUND},
    {SMART_LEARN_SHARD, &player_type::resist_shard, SMART_RES_SHARD},
    {SMART_LEARN_FREE_ACT, &player_type::free_act, SMART_FREE_ACT},
    {SMART_LEARN_MANA, nullptr, SMART_NO_MANA},
    {SMART_LEARN_REFLECT, &player_type::reflect, SMART_REFLECT},
};

u32b defences_shown(const Lesson& lesson) {
    // Mana has no resistance pointer, so it must be handled before the line below that follows
    // one. Its bit is shown when `msp` is zero.
    if (lesson.what == SMART_LEARN_MANA) return p_ptr->msp == 0 ? lesson.resists : 0;

    u32b shown = 0;
    if (p_ptr->*lesson.resistance) shown |= lesson.resists;
    if (lesson.opposition && p_ptr->*lesson.opposition) shown |= lesson.opposes;
    if (lesson.immunity && p_ptr->*lesson.immunity) shown |= lesson.immune;
    // A player with `resist_fire` and `oppose_fire` but no immunity shows `SMART_RES_FIRE |
    // SMART_OPP_FIRE`.
    return shown;
}

}  // namespace

void update_smart_learn(MonsterRef monster, SmartLearn what) {
    if (!smart_learn || what == SMART_LEARN_NONE || !monster.exists()) return;

    const monster_race& race = race_of(*monster);
    if (race.flags2 & MON_F2_STUPID) return;
    // A race without `MON_F2_SMART` misses the lesson half of the time.
    if (!(race.flags2 & MON_F2_SMART) && percent_chance(50)) return;

    // Bits are only added here, so the monster goes on believing in a defence that the player has
    // since lost.
    monster->smart |= defences_shown(*std::ranges::find(lessons, what, &Lesson::what));
}

u32b player_defences() {
    u32b defences = 0;
    for (const Lesson& lesson : lessons) defences |= defences_shown(lesson);
    return defences;
}

}  // namespace tolvern
