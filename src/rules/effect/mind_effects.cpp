// The attacks on a monster's mind.

#include <algorithm>
#include <string_view>

#include "base/random.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/effect/monster_strike.hpp"
#include "rules/monster/description.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// An unseen monster is "it", whose possessive has no apostrophe.
std::string_view possessive(const MonsterStrike& strike) {
    return strike.seen ? "'s" : "s";
}

// Gives a powerful undead or demon that has resisted its chance to strike back, with `harm` unless the
// player saves. Returns whether it did, in which case it takes no damage itself.
bool backlash(MonsterStrike& strike, void (*harm)(MonsterStrike&)) {
    const bool corrupted = strike.is(MON_F3_UNDEAD | MON_F3_DEMON) && strike.race.level > 3 * p_ptr->lev / 2;
    if (!corrupted || !one_in(2)) return false;

    strike.note = {};
    msg_format("%^s%s corrupted mind backlashes your attack!", strike.name, possessive(strike));
    if (percent_chance(p_ptr->skill_sav)) {
        msg_print("You resist the effects!");
    } else {
        harm(strike);
    }
    strike.dam = 0;
    return true;
}

// The opening that blasting and draining share. Returns whether the attack got through in full.
bool pierce_mind(MonsterStrike& strike, void (*backlash_harm)(MonsterStrike&)) {
    strike.note_dies = " collapses, a mindless husk.";
    if (strike.race.flags2 & MON_F2_EMPTY_MIND) {
        strike.note = " is immune!";
        strike.dam = 0;
        return false;
    }

    const bool alien = (strike.race.flags2 & (MON_F2_STUPID | MON_F2_WEIRD_MIND)) || strike.is(MON_F3_ANIMAL);
    if (!alien && strike.race.level <= randint1(3 * strike.dam)) return true;
    strike.resist();
    backlash(strike, backlash_harm);
    return false;
}

void hurt_player(const MonsterStrike& strike) {
    take_hit(strike.dam, monster_desc(strike.monster, MDESC_KILLER));
}

// A monster that knows no fear has none to pass on.
bool can_pass_on_fear(MonsterStrike& strike) {
    if (strike.is(MON_F3_NO_FEAR)) strike.note = " is unaffected.";
    return !strike.is(MON_F3_NO_FEAR);
}

void set_mana(int amount) {
    p_ptr->csp = static_cast<s16b>(amount);
    p_ptr->redraw |= REDRAW_SP;
    p_ptr->window |= WINDOW_SPELL;
}

void blast_player(MonsterStrike& strike) {
    hurt_player(strike);
    if (!one_in(4)) return;

    switch (randint1(4)) {
        case 1: set_confused(p_ptr->confused + Rand_div(strike.dam) + 4); break;
        case 2: set_stun(p_ptr->stun + randint1(strike.dam)); break;
        case 3:
            if (can_pass_on_fear(strike)) set_afraid(p_ptr->afraid + Rand_div(strike.dam) + 4);
            break;
        default:
            if (!p_ptr->free_act) set_paralyzed(p_ptr->paralyzed + randint1(strike.dam));
    }
}

void drain_player(MonsterStrike& strike) {
    msg_print("Your psychic energy is drained!");
    set_mana(std::max(0, p_ptr->csp - damroll(5, strike.dam) / 2));
    hurt_player(strike);
}

void dominate_player(MonsterStrike& strike) {
    switch (randint1(4)) {
        case 1: set_stun(p_ptr->stun + strike.dam / 2); break;
        case 2: set_confused(p_ptr->confused + strike.dam / 2); break;
        default:
            if (can_pass_on_fear(strike)) set_afraid(p_ptr->afraid + strike.dam);
    }
}

void overpower(MonsterStrike& strike) {
    if (strike.dam > 29 && randint1(100) < strike.dam) {
        strike.note = " is in your thrall!";
        strike.monster.smart |= SMART_PET;
        return;
    }
    switch (randint1(4)) {
        case 1: strike.do_stun = strike.dam / 2; break;
        case 2: strike.do_conf = strike.dam / 2; break;
        default: strike.do_fear = strike.dam;
    }
}

}  // namespace

void blast_mind(MonsterStrike& strike) {
    pierce_mind(strike, blast_player);
    if (strike.dam <= 0 || !one_in(4)) return;

    constexpr int MonsterStrike::*conditions[] = {&MonsterStrike::do_conf, &MonsterStrike::do_stun,
                                                  &MonsterStrike::do_fear, &MonsterStrike::do_sleep};
    int& condition = strike.*random_element(conditions);
    condition = Rand_div(strike.dam) + 4;
}

void drain_psyche(MonsterStrike& strike) {
    if (!pierce_mind(strike, drain_player) || strike.dam <= 0) return;

    const int gain = damroll(5, strike.dam) / 4;
    msg_format("You convert %s%s pain into psychic energy!", strike.name, possessive(strike));
    set_mana(std::min<int>(p_ptr->msp, p_ptr->csp + gain));
}

void dominate(MonsterStrike& strike) {
    // A pet that has not taken offence is merely hurt.
    if (is_pet(strike.monster)) return;

    if (strike.shows(MON_F3_NO_CONF) || is_unique(strike.race) || strike.saves()) {
        if (!backlash(strike, dominate_player)) strike.shrug_off();
    } else {
        overpower(strike);
    }
    strike.dam = 0;
}

}  // namespace tolvern
