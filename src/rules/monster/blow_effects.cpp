/*
 * Applies one landed blow to the player, and lets the player's body strike back. `strike_player`
 * sends the elemental effects through a table of their own; for the others it deals the damage
 * first and then runs the side effect, which may add a timed condition, drain stats or experience,
 * steal, or start an earthquake. Many side effects also tell the attacker what the player resists.
 * The answers to touches and cuts hurt the attacker and can kill it in the middle of a round, so
 * they check that it still exists before each strike. `Assault` carries the state of the round
 * between these steps, such as fear and theft.
 */
#include "rules/monster/blow_effects.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/random.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/player_tables.hpp"
#include "rules/effect/upheaval.hpp"
#include "rules/monster/blow_table.hpp"
#include "rules/monster/damage.hpp"
#include "rules/monster/learning.hpp"
#include "rules/monster/theft.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/item_damage.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// `harm` deals the damage itself, so a blow handled by this table must not go through `take_hit`
// as well.
struct ElementalBlow {
    std::string_view text;
    void (*harm)(int damage, std::string_view cause) = nullptr;
    SmartLearn lesson = SMART_LEARN_NONE;
};

// From `BLOW_EFFECT_ACID` on.
constexpr ElementalBlow elemental_blows[] = {
    {"You are covered in acid!", acid_dam, SMART_LEARN_ACID},
    {"You are struck by electricity!", elec_dam, SMART_LEARN_ELEC},
    {"You are enveloped in flames!", fire_dam, SMART_LEARN_FIRE},
    {"You are covered with frost!", cold_dam, SMART_LEARN_COLD},
};

// A timed effect that lasts `least_turns` and up to the attacker's level more.
struct Affliction {
    // Member pointers let one routine serve all the conditions: this one names the player's
    // protection, and `counter` the turns still to run.
    PlayerAbility resistance = nullptr;
    std::string_view resisted_text = {};
    // The saving throw succeeds when a roll below this number is under the player's skill. With a
    // skill of 50, 100 gives one chance in two and 200 one in four.
    int save_out_of = 100;
    std::string_view saved_text;
    PlayerNumber counter = nullptr;
    bool (*set)(int turns) = nullptr;
    int least_turns = 4;
};

// There is no `resisted_text`, so a player who resists blindness sees no message.
constexpr Affliction blindness{.resistance = &player_type::resist_blind,
                               .save_out_of = 200,
                               .saved_text = "Your eyes water for a moment!",
                               .counter = &player_type::blind,
                               .set = set_blind,
                               .least_turns = 11};
constexpr Affliction confusion{.resistance = &player_type::resist_conf,
                               .save_out_of = 200,
                               .saved_text = "You feel dazed for a moment!",
                               .counter = &player_type::confused,
                               .set = set_confused};
constexpr Affliction terror{.resistance = &player_type::resist_fear,
                            .resisted_text = "You stand your ground!",
                            .saved_text = "You stand your ground!",
                            .counter = &player_type::afraid,
                            .set = set_afraid};
constexpr Affliction paralysis{.resistance = &player_type::free_act,
                               .resisted_text = "You are unaffected!",
                               .saved_text = "You resist the effects!",
                               .counter = &player_type::paralyzed,
                               .set = set_paralyzed};
constexpr Affliction hallucination{.resistance = &player_type::resist_chaos,
                                   .resisted_text = "Your eyes water a bit.",
                                   .saved_text = "Your vision blurs for a second.",
                                   .counter = &player_type::image,
                                   .set = set_image,
                                   .least_turns = 26};

void learn(const Assault& assault, SmartLearn what) {
    update_smart_learn(assault.attacker, what);
}

void afflict(const Assault& assault, const Affliction& affliction, SmartLearn lesson) {
    // Resistance is tested first and makes the saving throw unnecessary. Only when both fail does
    // the condition take hold.
    if (p_ptr->*affliction.resistance) {
        if (!affliction.resisted_text.empty()) msg_print(affliction.resisted_text);
    } else if (Rand_div(affliction.save_out_of) < p_ptr->skill_sav) {
        msg_print(affliction.saved_text);
    } else {
        // The setter takes the new total, so another blow prolongs what is already running.
        // Blindness from an attacker of level 20 adds 11 to 30 turns.
        affliction.set(p_ptr->*affliction.counter + affliction.least_turns + Rand_div(assault.level));
    }
    // Reached on all three paths, so the attacker is told whether the blow took hold or not.
    learn(assault, lesson);
}

void poison(const Assault& assault) {
    if (!shrugs_off_poison()) {
        // An attacker of level 20 against a player of level 30 adds 71 to 90 turns: 60 for the
        // player's level, 11 fixed, and 0 to 19 from the roll.
        set_poisoned(p_ptr->poisoned + Rand_div(assault.level) + 2 * p_ptr->lev + 11);
    }
    learn(assault, SMART_LEARN_POIS);
}

void disenchant(const Assault& assault) {
    if (!p_ptr->resist_disen) apply_disenchant();
    learn(assault, SMART_LEARN_DISEN);
}

void drain_all_stats() {
    for (const int stat : {STAT_STR, STAT_DEX, STAT_CON, STAT_INT, STAT_WIS, STAT_CHR}) do_dec_stat(stat);
}

void shatter(const Assault& assault, int damage) {
    // `damage` is what came through the armour. The quake is centred on the attacker's grid, which
    // is itself never among those that collapse.
    if (damage > SHATTER_QUAKE_DAMAGE)
        earthquake(assault.attacker->fy, assault.attacker->fx, SHATTER_QUAKE_RADIUS);
}

// Returns the experience lost; nothing when the player held on to all of it.
std::optional<int> drain_experience(int dice, int hold_chance) {
    // A successful hold returns no value instead of 0, which lets `feed_on_life` tell a full
    // defence from a small loss.
    if (p_ptr->hold_life && percent_chance(hold_chance)) {
        msg_print("You keep hold of your life force!");
        return std::nullopt;
    }

    // The division comes first, so only whole hundreds of experience count: 5,050 adds 100 to the
    // dice, and less than 100 adds nothing. Holding on to life, even when the roll above failed,
    // cuts the sum to a tenth.
    int drain = damroll(dice, 6) + p_ptr->exp / 100 * 2;
    if (p_ptr->hold_life) drain /= 10;
    msg_print(p_ptr->hold_life ? "You feel your life slipping away!" : "You feel your life draining away!");
    lose_exp(drain);
    return drain;
}

void feed_on_life(const Assault& assault, int damage) {
    const std::optional<int> drained = drain_experience(60, 60);
    const int race = p_ptr->prace;
    // These races still lose the experience, but the attacker gains no hit points from them.
    if (race == RACE_GOLEM || race == RACE_VAMPIRE || race == RACE_HALFLING) return;

    // A loss of 300 experience with 40 damage heals (300 + 40) / 20 = 17. When nothing was
    // drained, the damage alone counts.
    restore_hit_points(*assault.attacker, (drained.value_or(0) + damage) / 20);
    if (!drained) {
        msg_format("%^s seems only slightly revitalized.", assault.name);
    } else {
        msg_format(p_ptr->hold_life ? "%^s seems slightly revitalized!" : "%^s seems revitalized!",
                   assault.name);
    }
}

// The setter finds the counter raised already, and so has no change to announce.
void raise_in_silence(s16b& counter, int amount, bool (*set)(int)) {
    counter += amount;
    set(counter);
    // Requested here because the setter, finding no change, cannot be relied on to do it. The
    // callers ask for their own redraw for the same reason.
    p_ptr->update |= UPDATE_BONUSES;
}

void slice(Assault& assault) {
    if (p_ptr->resist_shard) learn(assault, SMART_LEARN_SHARD);
    if (p_ptr->reflect) learn(assault, SMART_LEARN_REFLECT);
    // Either protection stops the wound and the splash of blood alike, but only after the attacker
    // has been told of each one the player has.
    if (p_ptr->resist_shard || p_ptr->reflect) return;

    const int wounds = (p_ptr->muta4 & MUTA4_THIN_BLOOD) ? 2 : 1;
    if (can_be_cut()) raise_in_silence(p_ptr->cut, wounds * assault.race.level, set_cut);
    p_ptr->redraw |= REDRAW_CUT;
    // Comes last because the blood can kill the attacker.
    answer_cut(assault);
}

void concuss(const Assault& assault) {
    if (can_be_stunned() && !(p_ptr->muta4 & MUTA4_THICK_SKULL)) {
        raise_in_silence(p_ptr->stun, assault.race.level, set_stun);
    }
    p_ptr->redraw |= REDRAW_STUN;
}

// What follows the plain damage.
void side_effect(Assault& assault, int effect, int damage) {
    switch (effect) {
        case BLOW_EFFECT_POISON: poison(assault); break;
        case BLOW_EFFECT_UN_BONUS: disenchant(assault); break;
        case BLOW_EFFECT_UN_POWER: drain_charges(*assault.attacker); break;
        // Joined with `|=` so that a later failed theft does not erase an earlier success in the
        // same round.
        case BLOW_EFFECT_EAT_GOLD: assault.blinked |= steal_gold(); break;
        case BLOW_EFFECT_EAT_ITEM: assault.blinked |= steal_item(*assault.attacker); break;
        case BLOW_EFFECT_EAT_FOOD: eat_food(); break;
        case BLOW_EFFECT_EAT_LITE: eat_light(); break;
        case BLOW_EFFECT_BLIND: afflict(assault, blindness, SMART_LEARN_BLIND); break;
        case BLOW_EFFECT_CONFUSE: afflict(assault, confusion, SMART_LEARN_CONF); break;
        case BLOW_EFFECT_TERRIFY: afflict(assault, terror, SMART_LEARN_FEAR); break;
        case BLOW_EFFECT_PARALYZE: afflict(assault, paralysis, SMART_LEARN_FREE_ACT); break;
        case BLOW_EFFECT_LOSE_STR: do_dec_stat(STAT_STR); break;
        case BLOW_EFFECT_LOSE_INT: do_dec_stat(STAT_INT); break;
        case BLOW_EFFECT_LOSE_WIS: do_dec_stat(STAT_WIS); break;
        case BLOW_EFFECT_LOSE_DEX: do_dec_stat(STAT_DEX); break;
        case BLOW_EFFECT_LOSE_CON: do_dec_stat(STAT_CON); break;
        case BLOW_EFFECT_LOSE_CHR: do_dec_stat(STAT_CHR); break;
        case BLOW_EFFECT_LOSE_ALL: drain_all_stats(); break;
        case BLOW_EFFECT_SHATTER: shatter(assault, damage); break;
        // The more dice an effect rolls, the less likely the player is to hold on: from 95 in 100
        // at 10d6 down to 50 in 100 at 80d6.
        case BLOW_EFFECT_EXP_10: drain_experience(10, 95); break;
        case BLOW_EFFECT_EXP_20: drain_experience(20, 90); break;
        case BLOW_EFFECT_EXP_40: drain_experience(40, 75); break;
        case BLOW_EFFECT_EXP_80: drain_experience(80, 50); break;
        case BLOW_EFFECT_VAMP: feed_on_life(assault, damage); break;
        case BLOW_EFFECT_HALLU:
            // The attacker learns something only when the player does resist chaos.
            afflict(assault, hallucination, p_ptr->resist_chaos ? SMART_LEARN_CHAOS : SMART_LEARN_NONE);
            break;
        case BLOW_EFFECT_VORPAL: slice(assault); break;
        case BLOW_EFFECT_STUN: concuss(assault); break;
        default: break;
    }
}

// Whether the attacker is there to be hurt and lacks the `protection`, which the player otherwise
// learns that it has.
bool is_exposed(const Assault& assault, u32b flags, u32b& known_flags, u32b protection) {
    // An earlier answer to the same blow may have killed the attacker, so this comes before
    // anything else.
    if (!assault.attacker.exists()) return false;
    // Only a protection that the race really has is recorded, and only if the player saw the
    // attacker.
    if (assault.seen) known_flags |= flags & protection;
    return !(flags & protection);
}

void counter_attack(Assault& assault, std::string_view text, int dice, int sides, std::string_view note) {
    msg_format(text, assault.name);
    // The earlier fear is passed in, so that the result takes account of a fright from a previous
    // answer.
    assault.fear =
        mon_take_hit(assault.attacker.index(), damroll(dice, sides), note).fear_after(assault.fear);
}

void scorch(Assault& assault) {
    if (!(assault.race.flags3 & MON_F3_HURT_FIRE)) {
        return counter_attack(assault, "%^s is suddenly very hot!", 4, 5, " turns into a pile of ash.");
    }
    counter_attack(assault, "%^s is suddenly extremely hot!", 6, 5, " turns into a tiny pile of ash.");
    // The hit may have killed it, and then the weakness is not recorded.
    if (assault.attacker.exists() && assault.seen) assault.race.r_flags3 |= MON_F3_HURT_FIRE;
}

}  // namespace

int strike_player(Assault& assault, int effect, int damage) {
    if (effect == BLOW_EFFECT_NONE || effect >= MAX_BLOW_EFFECTS) return 0;

    // The table is indexed by the distance from acid, so its rows must keep the order of these
    // four consecutive effects.
    if (effect >= BLOW_EFFECT_ACID && effect <= BLOW_EFFECT_COLD) {
        const ElementalBlow& element = elemental_blows[effect - BLOW_EFFECT_ACID];
        msg_print(element.text);
        element.harm(damage, assault.killer);
        learn(assault, element.lesson);
        return damage;
    }

    // Only these three effects are softened by armour. The reduced figure is also what decides on
    // a quake and how much life is fed on.
    if (effect == BLOW_EFFECT_HURT || effect == BLOW_EFFECT_SHATTER || effect == BLOW_EFFECT_VAMP) {
        damage = damage_through_armour(damage, assault.ac);
    }
    // Paralysis that did no harm could go on for ever.
    if (effect == BLOW_EFFECT_PARALYZE && p_ptr->paralyzed) damage = std::max(damage, 1);

    // The damage lands before the side effect, so whatever the latter does comes on top of it.
    take_hit(damage, assault.killer);
    side_effect(assault, effect, damage);
    return damage;
}

void answer_touch(Assault& assault) {
    monster_race& race = assault.race;
    // Each aura makes its own check, since the one before may have been fatal.
    if (p_ptr->sh_fire && is_exposed(assault, race.flags3, race.r_flags3, MON_F3_IM_FIRE)) scorch(assault);
    if (p_ptr->sh_elec && is_exposed(assault, race.flags3, race.r_flags3, MON_F3_IM_ELEC)) {
        counter_attack(assault, "%^s gets zapped!", 4, 5, " turns into a pile of cinder.");
    }
    if (p_ptr->sh_spine && is_exposed(assault, race.flags2, race.r_flags2, MON_F2_REFLECTING)) {
        counter_attack(assault, "%^s is pierced!", 4, 5, " crumples lifelessly to the ground.");
    }
}

void answer_cut(Assault& assault) {
    monster_race& race = assault.race;
    if ((p_ptr->muta4 & MUTA4_ACIDIC_BLOOD) &&
        is_exposed(assault, race.flags3, race.r_flags3, MON_F3_IM_ACID)) {
        // The dice grow with the player: 4d3 below level 10 and 4d6 at level 30.
        counter_attack(assault, "%^s gets splashed with acidic blood!", 4, p_ptr->lev / 10 + 3,
                       " is dissolved in acidic blood.");
    }
}

}  // namespace tolvern
