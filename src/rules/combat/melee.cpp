/*
 * Carries out the player's melee attack on one monster. `py_attack` sets up an `Attack`, lets
 * `holds_back` call it off, and runs `strike` for each blow until the victim is gone or out of
 * reach; mutated body parts then get their turn. Within a blow the order matters: the weapon's
 * powers are rolled first, then damage is worked out and dealt, and only a surviving victim is
 * drained, confused, teleported or polymorphed. The `Attack` carries fear, the sneak bonus, the
 * healing left and a pending earthquake from blow to blow.
 */
#include "rules/combat/melee.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "base/quark.hpp"
#include "base/random.hpp"
#include "base/types.hpp"
#include "model/artifact.hpp"
#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/mutations.hpp"
#include "model/object.hpp"
#include "model/object_flags.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/combat/auras.hpp"
#include "rules/combat/hit.hpp"
#include "rules/combat/natural_attacks.hpp"
#include "rules/combat/slays.hpp"
#include "rules/combat/unarmed.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/effect/upheaval.hpp"
#include "rules/monster/damage.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/polymorph.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/flags.hpp"
#include "rules/player/bonuses.hpp"
#include "rules/player/damage.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/random_line.hpp"

namespace tolvern {
namespace {

constexpr int SNEAK_WEAPON_WEIGHT_MAX = 50;
constexpr int DRAIN_PER_ATTACK_MAX = 100;
constexpr int CHAOS_TELEPORT_DISTANCE = 50;
constexpr int IMPACT_QUAKE_RADIUS = 10;

enum class Sneak { none, backstab, stab_fleeing };

// What lasts from one blow of an attack to the next.
struct Attack {
    Grid grid;
    MonsterRef victim;
    Sneak sneak = Sneak::none;
    std::string name{};
    bool fear = false;
    bool chaos_effect = false;  // the current blow has a chaotic effect yet to be spent
    bool do_quake = false;
    bool no_extra = false;  // the victim has been teleported out of reach
    int drain_result = 0;   // the victim's hit points before a vampiric blow, then what the blow took
    int drain_left = DRAIN_PER_ATTACK_MAX;
    bool drain_msg = true;

    bool goes_on() const { return victim.exists() && !no_extra; }
};

const object_type& weapon() {
    return inventory[INVEN_WIELD];
}

// Must run while `csleep` still holds its old value, as a sleeping victim is what earns a
// backstab. The stealth roll succeeds when it does not exceed `skill_stl`: against level 20, a
// skill of 6 succeeds 6 times in 30.
Sneak roll_sneak(const monster_type& monster) {
    const monster_race& race = race_of(monster);
    if (p_ptr->pclass != CLASS_ROGUE || !is_humanoid(race) || weapon().weight > SNEAK_WEAPON_WEIGHT_MAX) {
        return Sneak::none;
    }
    if (randint1(race.level + 10) > p_ptr->skill_stl || !monster.ml) return Sneak::none;
    if (monster.csleep) return Sneak::backstab;
    return monster.monfear || monster.confused || monster.stunned ? Sneak::stab_fleeing : Sneak::none;
}

// Whether love or fear stays the player's hand.
bool holds_back(const Attack& attack) {
    const monster_type& monster = *attack.victim;
    if (is_pet(monster) && monster.ml && player_knows_friends()) {
        if (!wields_black_blade()) {
            msg_format("You stop to avoid hitting %s.", attack.name);
            return true;
        }
        msg_format("Your black blade greedily attacks %s!", attack.name);
    }
    // Reached by the wielder of the black blade too, so fear can still stop an attack that the
    // blade has just announced.
    if (!p_ptr->afraid) return false;
    if (monster.ml) {
        msg_format("You are too afraid to attack %s!", attack.name);
    } else {
        msg_print("There is something scary in your way!");
    }
    return true;
}

std::string_view sneak_message(Sneak sneak, const monster_type& monster) {
    if (sneak == Sneak::backstab) return "You cruelly stab the sleeping %s!";
    if (monster.confused) return "You cruelly stab the confused %s!";
    if (monster.stunned) return "You cruelly stab the stunned %s!";
    return "You backstab the fleeing %s!";
}

void announce_hit(const Attack& attack) {
    sound(SOUND_HIT);
    if (attack.sneak != Sneak::none) {
        // The sneak messages already hold "the", so they are given the bare race name instead of
        // `attack.name`.
        msg_format(sneak_message(attack.sneak, *attack.victim), race_name(race_of(*attack.victim)));
    } else if (!monk_empty_hands()) {
        msg_format("You hit %s.", attack.name);
    }
}

// A chaotic weapon acts on every second blow, and some of those drain life like a vampiric one.
void roll_chaos_and_drain(Attack& attack, u32b powers) {
    attack.chaos_effect = (powers & OBJ_F1_CHAOTIC) && one_in(2);
    // A drain uses up the chaotic effect. A weapon that is chaotic but not vampiric thus drains on
    // 1 blow in 5 and keeps its effect for later on 3 in 10.
    if ((powers & OBJ_F1_VAMPIRIC) || (attack.chaos_effect && randint1(5) < 3)) {
        attack.chaos_effect = false;
        attack.drain_result = is_lifeless(race_of(*attack.victim)) ? 0 : attack.victim->hp;
    }
}

int cut_deep(const Attack& attack, int damage) {
    if (weapon().name1 == ART_SPEAKING_BLADE && !one_in(2)) msg_print(get_rnd_line("chainswd.txt"));

    const bool vorpal_blade = weapon().name1 == ART_VORPAL_BLADE;
    if (vorpal_blade) {
        msg_print("Your Vorpal Blade goes snicker-snack!");
    } else {
        msg_format("Your weapon cuts deep into %s!", attack.name);
    }

    // An ordinary weapon doubles the damage and has 1 chance in 4 of each further cut, so two
    // lucky rolls turn 20 into 80.
    int cuts = 2;
    while (one_in(vorpal_blade ? 2 : 4)) ++cuts;
    return damage * cuts;
}

// The multipliers build on each other, and the weapon's `to_d` is added last so that none of them
// enlarges it. At level 20 a backstab for 10 becomes 70, a critical hit of grade 2 makes it 140, a
// double cut 280, and a `to_d` of 5 ends it at 285.
int weapon_damage(Attack& attack, u32b powers) {
    const bool vorpal_cut = (powers & OBJ_F1_VORPAL) && one_in(weapon().name1 == ART_VORPAL_BLADE ? 3 : 5);

    int damage = tot_dam_aux(weapon(), damroll(weapon().dd, weapon().ds), *attack.victim);
    if (attack.sneak == Sneak::backstab) damage *= 5 + p_ptr->lev / 10;
    if (attack.sneak == Sneak::stab_fleeing) damage *= 3;
    // The bonus is spent by the first weapon blow that lands.
    attack.sneak = Sneak::none;

    damage = critical_norm(weapon().weight, weapon().to_h, damage);
    if (vorpal_cut) damage = cut_deep(attack, damage);

    const bool impact = p_ptr->impact && ((damage > 50 && one_in(2)) || one_in(10));
    if (impact || (attack.chaos_effect && one_in(300))) {
        // Only noted here; `py_attack` sets off a single earthquake once the blows are over,
        // however many of them asked for it.
        attack.do_quake = true;
        attack.chaos_effect = false;
    }
    return damage + weapon().to_d;
}

int blow_damage(Attack& attack) {
    const u32b powers = object_flags(weapon()).flags1;
    // Must precede both `weapon_damage`, which reads `chaos_effect`, and the dealing of damage,
    // since draining needs the victim's hit points from before the blow.
    roll_chaos_and_drain(attack, powers);

    int damage = 1;
    if (monk_empty_hands()) {
        damage = martial_arts_blow(*attack.victim, attack.name);
    } else if (weapon().k_idx != 0) {
        damage = weapon_damage(attack, powers);
    }
    // The floor of zero keeps a heavy penalty to damage from turning the blow into negative
    // damage.
    return twisted_damage(std::max(damage + p_ptr->to_d, 0));
}

void drain_life(Attack& attack) {
    if (attack.drain_result == 0) return;
    attack.drain_result -= attack.victim->hp;
    if (attack.drain_result <= 0) return;

    // A blow that took 60 hit points heals 4 dice of 10 sides, cut to what is left of the
    // allowance for the whole attack.
    const int healing = std::min(damroll(4, attack.drain_result / 6), attack.drain_left);
    if (cheat_xtra) msg_format("Draining left: %d", attack.drain_left);
    if (attack.drain_left == 0) return;

    attack.drain_left -= healing;
    if (std::exchange(attack.drain_msg, false)) msg_format("Your weapon drains life from %s!", attack.name);
    hp_player(healing);
}

void confusing_touch(const Attack& attack) {
    // The glow is spent even if the monster proves to be unaffected.
    if (std::exchange(p_ptr->confusing, false)) msg_print("Your hands stop glowing.");

    monster_race& race = race_of(*attack.victim);
    const bool immune = race.flags3 & MON_F3_NO_CONF;
    if (immune && attack.victim->ml) race.r_flags3 |= MON_F3_NO_CONF;
    if (immune || percent_chance(race.level)) {
        msg_format("%^s is unaffected.", attack.name);
        return;
    }
    msg_format("%^s appears confused.", attack.name);
    // At level 30 this adds 10 to 15.
    daze(attack.victim->confused, 10 + Rand_div(p_ptr->lev) / 5);
}

// The attack goes on against the new monster, if one could be placed.
void chaos_polymorph(Attack& attack) {
    const monster_race& race = race_of(*attack.victim);
    if (is_irreplaceable(race) || (race.flags3 & MON_F3_RES_CHAO) || (race.flags4 & MON_F4_BR_CHAO)) {
        msg_format("%^s is unaffected.", attack.name);
        return;
    }
    const int new_race = poly_r_idx(attack.victim->r_idx);
    if (new_race == attack.victim->r_idx) return;

    msg_format("%^s changes!", attack.name);
    delete_monster_idx(attack.victim.index());
    place_monster_aux(attack.grid.y, attack.grid.x, new_race, false, false, false);

    // The old reference stands for the deleted monster, so the new one is looked up on the grid.
    // Fear belonged to the old monster and is dropped with it.
    attack.victim = MonsterRef{cave_at(attack.grid).m_idx};
    attack.fear = false;
    if (attack.victim.exists()) attack.name = monster_desc(*attack.victim, 0);
}

// A glowing touch takes precedence over chaos. Otherwise, of 60 chaotic effects about 54 confuse,
// 1 teleports and 5 try to polymorph, which also takes open floor and a roll above the victim's
// level; from level 90 on that roll cannot succeed.
void confuse_or_warp(Attack& attack) {
    if (p_ptr->confusing || (attack.chaos_effect && !one_in(10))) {
        confusing_touch(attack);
        return;
    }
    if (!attack.chaos_effect) return;

    if (one_in(6)) {
        msg_format("%^s disappears!", attack.name);
        teleport_away(attack.victim.index(), CHAOS_TELEPORT_DISTANCE);
        attack.no_extra = true;
    } else if (is_floor_like_grid(attack.grid.y, attack.grid.x) &&
               randint1(90) > race_of(*attack.victim).level) {
        chaos_polymorph(attack);
    }
}

void strike(Attack& attack, int chance) {
    if (!test_hit_norm(chance, race_of(*attack.victim).ac, attack.victim->ml)) {
        sound(SOUND_MISS);
        // A miss loses the backstab, since the victim is awake by now, but a stab at a fleeing
        // monster stays available for the next blow.
        if (attack.sneak == Sneak::backstab) attack.sneak = Sneak::none;
        msg_format("You miss %s.", attack.name);
        return;
    }
    announce_hit(attack);
    // `announce_hit` has to come before this, because `blow_damage` may clear the sneak bonus that
    // picks the message.
    attack.fear = mon_take_hit(attack.victim.index(), blow_damage(attack)).fear_after(attack.fear);
    if (!attack.victim.exists()) return;

    anger_if_pet(*attack.victim, attack.name);
    touch_zap_player(*attack.victim);
    // Asked again after the auras, as the steps below read the victim.
    if (!attack.victim.exists()) return;

    drain_life(attack);
    confuse_or_warp(attack);
}

}  // namespace

bool player_knows_friends() {
    // Rage clouds judgement only with the mutation; `shero` alone does not.
    const bool raging = has_mutation(MUTA2_BERSERK_RAGE) && p_ptr->shero;
    return !p_ptr->confused && !p_ptr->image && !p_ptr->stun && !raging;
}

bool wields_black_blade() {
    return weapon().art_name != 0 && quark_str(weapon().art_name) == "'Stormbringer'";
}

void py_attack(int y, int x) {
    disturb(false);

    Attack attack{.grid = {y, x}, .victim = MonsterRef{cave[y][x].m_idx}};
    attack.sneak = roll_sneak(*attack.victim);
    // The victim wakes even if the player then holds back.
    attack.victim->csleep = 0;
    attack.name = monster_desc(*attack.victim, 0);
    track_if_visible(*attack.victim);
    if (holds_back(attack)) return;

    // A skill of 50 with bonuses of 5 and 3 gives 50 + 8 * 3 = 74.
    const int chance = p_ptr->skill_thn + (p_ptr->to_h + weapon().to_h) * BONUS_TO_SKILL;
    for (int blow = 0; blow < p_ptr->num_blow && attack.goes_on(); ++blow) strike(attack, chance);
    if (attack.goes_on()) attack.fear = natural_attacks(attack.victim, attack.fear);

    if (attack.fear && attack.victim.exists()) announce_flight(*attack.victim, attack.name);
    if (attack.do_quake) earthquake(py, px, IMPACT_QUAKE_RADIUS);
}

void whirlwind_attack() {
    for (int dir = 1; dir <= 9; dir++) {
        // The player's grid and the monster are looked up afresh each time, since an earlier
        // attack may have changed the surroundings.
        const auto [y, x] = player_grid() + direction_step(dir);
        const int m_idx = cave[y][x].m_idx;
        if (m_idx != 0 && (m_list[m_idx].ml || is_floor_like_grid(y, x))) py_attack(y, x);
    }
}

}  // namespace tolvern
