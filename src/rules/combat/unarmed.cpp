/*
 * Chooses a Monk's blow, rolls its damage and applies its side effects to a victim already hit.
 * Several random picks are made from the table and the most advanced one wins; the damage then
 * passes through the blessing and the critical roll. Laming and stunning are tried only on a
 * victim that will survive, and the damage goes back to the caller, who must deal it.
 */
#include "rules/combat/unarmed.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/martial_arts.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/combat/hit.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int LEVELS_PER_PICK = 7;

int stun_resistance(const monster_race& race) {
    int resistance = 0;
    if (is_unique(race)) resistance += 88;
    if (race.flags3 & MON_F3_NO_CONF) resistance += 44;
    if (race.flags3 & MON_F3_NO_SLEEP) resistance += 44;
    if (is_lifeless(race)) resistance += 88;
    return resistance;
}

// Draws until a blow passes both tests, so the table must hold one that the player's level can
// reach. At level 20, a blow with chance 15 passes on rolls of 15 to 20, three times in ten.
const martial_arts& draw_mastered_blow() {
    while (true) {
        const martial_arts& blow = random_element(ma_blows);
        if (blow.min_level <= p_ptr->lev && randint1(p_ptr->lev) >= blow.chance) return blow;
    }
}

// The best of several picks. A dazed Monk can only punch.
const martial_arts& choose_blow() {
    const martial_arts* best = &ma_blows.front();
    // One pick up to level 13, two from 14, four at level 30.
    for (int picks = std::max(1, p_ptr->lev / LEVELS_PER_PICK); picks > 0; --picks) {
        const martial_arts& blow = draw_mastered_blow();
        // A higher min_level counts as better. When the player is stunned or confused every pick
        // is discarded, leaving the first table entry.
        if (blow.min_level <= best->min_level || p_ptr->stun || p_ptr->confused) continue;
        best = &blow;
        if (wizard && cheat_xtra) msg_print("Attack re-selected.");
    }
    return *best;
}

bool has_ankles(const monster_race& race) {
    return !(race.flags1 & MON_F1_NEVER_MOVE) && !race_symbol_in(race, "UjmeEv$,DdsbBFIJQSXclnw!=?");
}

void try_to_lame(monster_type& monster, std::string_view name) {
    const monster_race& race = race_of(monster);
    // At level 30 against a level 10 race, rolls of 11 to 30 pass. A race of the player's level or
    // above cannot be lamed.
    if (is_unique(race) || randint1(p_ptr->lev) <= race.level || monster.mspeed <= MONSTER_SLOW_FLOOR) return;
    msg_format("%^s starts limping slower.", name);
    monster.mspeed -= 10;
}

void try_to_stun(monster_type& monster, std::string_view name, int stun, int resistance) {
    // A level 30 Monk against a level 20 race without resistance stuns on 29 rolls of 30; a
    // unique's 88 makes that 29 of 118.
    if (p_ptr->lev <= randint1(race_of(monster).level + resistance + 10)) return;
    // The wording depends on the old value, so it comes before daze.
    msg_format(monster.stunned ? "%^s is more stunned." : "%^s is stunned.", name);
    daze(monster.stunned, stun);
}

}  // namespace

int martial_arts_blow(monster_type& monster, std::string_view name) {
    monster_race& race = race_of(monster);
    const martial_arts& blow = choose_blow();

    int damage = damroll(blow.dd, blow.ds);
    if (p_ptr->blessed && (race.flags3 & MON_F3_EVIL)) {
        if (monster.ml) race.r_flags3 |= MON_F3_EVIL;
        damage *= 2;
    }

    const bool groin = blow.effect == MA_KNEE && (race.flags1 & MON_F1_MALE);
    const bool ankle = blow.effect == MA_ANKLE_KICK && has_ankles(race);
    // The effect number doubles as the strength: an effect of 10 would stun for 6 to 10.
    const int stun = blow.effect > MA_ANKLE_KICK ? blow.effect / 2 + randint1(blow.effect / 2) : 0;
    if (groin) {
        msg_format("You knee %s in the groin!", name);
    } else if (ankle) {
        msg_format("You kick %s in the ankle.", name);
    } else {
        msg_format(blow.desc, name);
    }

    damage = critical_norm(p_ptr->lev * randint1(10), blow.min_level, damage);
    // A victim about to die gets no side effects. The player's to_d counts in this test but is not
    // part of the returned damage.
    if (damage + p_ptr->to_d >= monster.hp) return damage;

    if (groin) {
        msg_format("%^s moans in agony!", name);
        try_to_stun(monster, name, 7 + randint1(13), stun_resistance(race) / 3);
    } else if (ankle) {
        try_to_lame(monster, name);
    } else if (stun > 0) {
        try_to_stun(monster, name, stun, stun_resistance(race));
    }
    return damage;
}

}  // namespace tolvern
