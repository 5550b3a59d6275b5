/*
 * Hurts the player for touching a monster that has an aura or spines. `touch_zap_player` walks the
 * table and passes to `suffer` each aura that the race has and the player is not immune to.
 * `suffer` rolls the damage, lessens it by the player's defences, deals it and notes the aura's
 * flag in the race's `r_flags2`. One touch can therefore hurt several times, once for each row
 * that applies.
 */
#include "rules/combat/auras.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/random.hpp"
#include "base/types.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/monster/description.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/requests.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

struct Aura {
    u32b flag = 0;
    std::string_view message{};
    // A null pointer here or below means that no such defence exists against the aura, so each is
    // tested before it is applied to `p_ptr`.
    PlayerAbility immunity = nullptr;
    PlayerNumber opposition = nullptr;
    PlayerAbility resistance = nullptr;
};

constexpr Aura auras[] = {
    {MON_F2_AURA_FIRE, "You are suddenly very hot!", &player_type::immune_fire, &player_type::oppose_fire,
     &player_type::resist_fire},
    {MON_F2_AURA_ELEC, "You get zapped!", &player_type::immune_elec, &player_type::oppose_elec,
     &player_type::resist_elec},
    {MON_F2_AURA_COLD, "You are suddenly very cold!", &player_type::immune_cold, &player_type::oppose_cold,
     &player_type::resist_cold},
    {MON_F2_AURA_POIS, "You feel deathly ill!", nullptr, &player_type::oppose_pois,
     &player_type::resist_pois},
    {MON_F2_SPINES, "You get pierced!", &player_type::reflect},
};

void suffer(const Aura& aura, const monster_type& monster) {
    monster_race& race = race_of(monster);
    // Level 52 rolls 3 dice of 4 sides; the added ones leave level 0 with one die of one side.
    int damage = damroll(race.level / 26 + 1, race.level / 17 + 1);
    const std::string killer = monster_desc(monster, MDESC_KILLER);

    msg_print(aura.message);
    // Adding 2 rounds the third up, and the two defences stack: 10 becomes 4 and then 2, while 1
    // stays 1.
    if (aura.opposition && p_ptr->*aura.opposition) damage = (damage + 2) / 3;
    if (aura.resistance && p_ptr->*aura.resistance) damage = (damage + 2) / 3;
    if (aura.flag == MON_F2_AURA_POIS) {
        // Not `set_poisoned`: the aura's own message stands for it.
        p_ptr->poisoned = static_cast<s16b>(std::min(p_ptr->poisoned + 2 * damage, TIMED_MAX));
        p_ptr->redraw |= REDRAW_POISONED;
    }
    take_hit(damage, killer);
    race.r_flags2 |= aura.flag;
    handle_stuff();
}

}  // namespace

void touch_zap_player(const monster_type& monster) {
    for (const Aura& aura : auras) {
        const bool immune = aura.immunity && p_ptr->*aura.immunity;
        if ((race_of(monster).flags2 & aura.flag) && !immune) suffer(aura, monster);
    }
}

}  // namespace tolvern
