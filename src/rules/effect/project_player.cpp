// What a projection does to the player.

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "base/random.hpp"
#include "model/monster.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/player_tables.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/effect/project.hpp"
#include "rules/effect/project_passes.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/monster/description.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/experience.hpp"
#include "rules/player/item_damage.hpp"
#include "rules/player/mutations.hpp"
#include "rules/player/polymorph.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/timed.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Applied to the damage at the centre, before distance thins it out.
constexpr int MAX_DAMAGE = 1600;

// One blow on its way through an effect. The effects change `dam` in place, so whatever reads it
// later, be it a stun, a cut or take(), sees the reduced or doubled value.
struct Hit {
    int dam = 0;
    std::string killer{};
    const monster_type* attacker = nullptr;

    // Takes a third off when `resistant`, and returns whether it did.
    bool softened_by(bool resistant) {
        // Rounds down: 100 becomes 66.
        if (resistant) dam = 2 * dam / 3;
        return resistant;
    }

    void take() const { take_hit(dam, killer); }
};

// Side effects that several types share

void stun_unless_resistant(int most) {
    if (!p_ptr->resist_sound) set_stun(p_ptr->stun + randint1(most));
}

// The two branches meet at 90, where 90 / 3 + 5 is 35, so the bound for the stun rises steadily
// and then stays level.
int concussion(int dam) {
    return dam > 90 ? 35 : dam / 3 + 5;
}

void confuse_unless_resistant(int least, int most) {
    if (!p_ptr->resist_conf) set_confused(p_ptr->confused + rand_between(least, most));
}

// A player who is already blind is left as is, so repeated flashes do not lengthen the blindness.
void dazzle() {
    if (!p_ptr->blind && !p_ptr->resist_blind) set_blind(p_ptr->blind + randint1(5) + 2);
}

void slow_briefly() {
    set_slow(p_ptr->slow + Rand_div(4) + 4);
}

void envenom(int dam) {
    set_poisoned(p_ptr->poisoned + Rand_div(dam) + 2 * p_ptr->lev + 10);
}

// A resistance keeps the pack safe too, all but one time in `odds`.
bool reaches_pack(bool resistant, int odds) {
    return !resistant || one_in(odds);
}

// The division comes before the doubling, so small experience totals lose just the fixed part.
// With 50000 experience, nether costs 200 + 1000 = 1200, or 200 + 100 = 300 if life is held and
// the 75 percent roll fails; chaos costs 6000 or 600.
void drain_life_force(int least_when_held, int least) {
    if (!p_ptr->hold_life) {
        msg_print("You feel your life draining away!");
        lose_exp(least + p_ptr->exp / 100 * 2);
    } else if (percent_chance(75)) {
        msg_print("You keep hold of your life force!");
    } else {
        msg_print("You feel your life slipping away!");
        lose_exp(least_when_held + p_ptr->exp / 1000 * 2);
    }
}

bool studies(int realm) {
    return p_ptr->realm1 == realm || p_ptr->realm2 == realm;
}

// The favoured realm is tested first, so a player who studies both takes half damage.
void judge_by_realm(Hit& hit, int favoured, int abhorred) {
    if (studies(favoured)) {
        hit.dam /= 2;
    } else if (studies(abhorred)) {
        hit.dam *= 2;
    }
    hit.take();
}

// The types

void plain(Hit& hit) {
    hit.take();
}

// Each protection cuts the damage to a third, rounded up: 100 becomes 34, and with both 12. The
// poisoning at the end is rolled from that reduced figure.
void poison(Hit& hit) {
    const bool unprotected = !shrugs_off_poison();
    if (p_ptr->resist_pois) hit.dam = (hit.dam + 2) / 3;
    if (p_ptr->oppose_pois) hit.dam = (hit.dam + 2) / 3;
    if (unprotected && one_in(16)) do_dec_stat(STAT_CON);
    hit.take();
    if (unprotected) envenom(hit.dam);
}

// Unlike in poison(), each protection takes off only a third here, so 90 becomes 60 and then 40. A
// player who shrugs off poison still takes the damage, but none of what follows it.
void radiation(Hit& hit) {
    hit.softened_by(p_ptr->resist_pois);
    hit.softened_by(p_ptr->oppose_pois);
    hit.take();
    if (shrugs_off_poison()) return;

    envenom(hit.dam);
    if (one_in(5)) {
        msg_print("You undergo a freakish metamorphosis!");
        one_in(4) ? do_poly_self() : mutate_player();
    }
    if (one_in(6)) inven_damage(set_acid_destroy, 2);
}

// Plasma spoils what acid does, though it is fire resistance that keeps it off.
void plasma(Hit& hit) {
    hit.take();
    // The bound climbs to 35 at 40 damage, as 40 * 3 / 4 + 5 is 35, and stays there.
    stun_unless_resistant(hit.dam > 40 ? 35 : hit.dam * 3 / 4 + 5);
    if (!p_ptr->resist_fire && !p_ptr->oppose_fire && !p_ptr->immune_fire) inven_damage(set_acid_destroy, 3);
}

void nether(Hit& hit) {
    // softened_by both cuts the damage and answers the test, so a resistant player gets the
    // reduction in place of the drain. Several effects below use the same pattern.
    if (!hit.softened_by(p_ptr->resist_neth)) drain_life_force(200, 200);
    hit.take();
}

void water(Hit& hit) {
    if (!hit.softened_by(has_mutation(MUTA4_GILLS))) {
        stun_unless_resistant(40);
        confuse_unless_resistant(6, 10);
        if (one_in(5)) inven_damage(set_cold_destroy, 3);
    }
    hit.take();
}

void chaos(Hit& hit) {
    if (!hit.softened_by(p_ptr->resist_chaos)) {
        set_image(p_ptr->image + randint1(10));
        if (one_in(3)) {
            msg_print("Your body is twisted by chaos!");
            gain_random_mutation(0);
        }
        confuse_unless_resistant(10, 29);
        // Resisting nether prevents this drain even for a player with no resistance to chaos.
        if (!p_ptr->resist_neth) drain_life_force(500, 5000);
    }
    // Outside the branch above, because a player who resists chaos still has one chance in 9 of
    // losing items.
    if (reaches_pack(p_ptr->resist_chaos, 9)) {
        inven_damage(set_elec_destroy, 2);
        inven_damage(set_fire_destroy, 2);
    }
    hit.take();
}

void shards(Hit& hit) {
    // The cut is as deep as the whole damage, since this branch is reached only when nothing was
    // taken off.
    if (!hit.softened_by(p_ptr->resist_shard)) set_cut(p_ptr->cut + hit.dam);
    if (reaches_pack(p_ptr->resist_shard, 13)) inven_damage(set_cold_destroy, 2);
    hit.take();
}

void noise(Hit& hit) {
    hit.softened_by(p_ptr->resist_sound);
    stun_unless_resistant(concussion(hit.dam));
    if (reaches_pack(p_ptr->resist_sound, 13)) inven_damage(set_cold_destroy, 2);
    hit.take();
}

void confusion(Hit& hit) {
    hit.softened_by(p_ptr->resist_conf);
    confuse_unless_resistant(11, 30);
    hit.take();
}

void disenchantment(Hit& hit) {
    if (!hit.softened_by(p_ptr->resist_disen)) apply_disenchant();
    hit.take();
}

void nexus(Hit& hit) {
    // The damage is softened before the attacker is looked at, so a resistance counts whatever the
    // source. Without a living monster behind the projection there is nobody to hand to
    // apply_nexus, and only the damage remains.
    if (!hit.softened_by(p_ptr->resist_nexus) && hit.attacker) apply_nexus(*hit.attacker);
    hit.take();
}

void force(Hit& hit) {
    stun_unless_resistant(20);
    hit.take();
}

// Resisting shards takes off a quarter here, not a third: 100 becomes 75. Without it the player is
// also cut for half the damage.
void rocket(Hit& hit) {
    stun_unless_resistant(20);
    if (p_ptr->resist_shard) {
        hit.dam -= hit.dam / 4;
    } else {
        set_cut(p_ptr->cut + hit.dam / 2);
    }
    if (reaches_pack(p_ptr->resist_shard, 12)) inven_damage(set_cold_destroy, 3);
    hit.take();
}

void inertia(Hit& hit) {
    slow_briefly();
    hit.take();
}

void light(Hit& hit) {
    if (!hit.softened_by(p_ptr->resist_lite)) dazzle();
    if (p_ptr->prace == RACE_VAMPIRE) {
        msg_print("The light scorches your flesh!");
        // Doubled after the resistance, so for a resistant vampire 90 becomes 60 and then 120.
        hit.dam *= 2;
    }
    hit.take();

    if (!p_ptr->wraith_form) return;
    // The timer is cleared directly, so the redraw, update and window requests have to be raised
    // here as well.
    p_ptr->wraith_form = 0;
    msg_print("The light forces you out of your incorporeal shadow form.");
    p_ptr->redraw |= REDRAW_MAP;
    p_ptr->update |= UPDATE_MONSTERS;
    p_ptr->window |= WINDOW_OVERHEAD;
}

// Three cases meet here. Resistance takes off a third and prevents the blindness, a vampire with
// that resistance has the rest set to zero, and in wraith form whatever is left heals instead of
// hurting.
void darkness(Hit& hit) {
    if (!hit.softened_by(p_ptr->resist_dark)) {
        dazzle();
    } else if (p_ptr->prace == RACE_VAMPIRE) {
        hit.dam = 0;
    }
    if (p_ptr->wraith_form) {
        hp_player(hit.dam);
    } else {
        hit.take();
    }
}

// Cuts the current value to three quarters, but never below STAT_MIN. The bonuses depend on the
// stats, hence the update request.
void wither_stat(int stat) {
    p_ptr->stat_cur[stat] = static_cast<s16b>(std::max(STAT_MIN, p_ptr->stat_cur[stat] * 3 / 4));
    p_ptr->update |= UPDATE_BONUSES;
}

void turn_back_the_clock() {
    constexpr std::string_view qualities[STAT_COUNT] = {"strong", "bright", "wise",
                                                        "agile",  "hale",   "beautiful"};
    // Half the rolls cost experience, four in ten wither a single stat, and one in ten withers
    // them all.
    const int roll = randint1(10);
    if (roll <= 5) {
        msg_print("You feel life has clocked back.");
        lose_exp(100 + p_ptr->exp / 100 * 2);
    } else if (roll <= 9) {
        const int stat = Rand_div(STAT_COUNT);
        msg_format("You're not as %s as you used to be...", qualities[stat]);
        wither_stat(stat);
    } else {
        msg_print("You're not as powerful as you used to be...");
        for (int stat = 0; stat < STAT_COUNT; ++stat) wither_stat(stat);
    }
}

void time_blast(Hit& hit) {
    if (p_ptr->prace == RACE_ELDREN) {
        msg_print("Time means little to your race.");
        hit.dam /= 3;
    } else {
        turn_back_the_clock();
    }
    hit.take();
}

// The teleport comes first, so the player may have left the struck grid before the damage lands.
// Nothing after this may assume that the player still stands where the projection hit.
void gravity(Hit& hit) {
    msg_print("Gravity warps around you.");
    teleport_player(5);
    if (p_ptr->ffall) {
        hit.dam -= hit.dam / 4;
    } else {
        slow_briefly();
        stun_unless_resistant(concussion(hit.dam));
    }
    if (reaches_pack(p_ptr->ffall, 13)) inven_damage(set_cold_destroy, 2);
    hit.take();
}

// Resisting shards normally keeps the whole pack out of harm. When the pack is reached, immunity
// to fire spares it the burning but not the cold.
void meteor(Hit& hit) {
    hit.take();
    if (!reaches_pack(p_ptr->resist_shard, 13)) return;
    if (!p_ptr->immune_fire) inven_damage(set_fire_destroy, 2);
    inven_damage(set_cold_destroy, 2);
}

// cold_dam deals the damage and takes the killer's name itself, so there is no take() here. The
// cut of 5 to 40 and the stun come on top.
void ice(Hit& hit) {
    cold_dam(hit.dam, hit.killer);
    if (!p_ptr->resist_shard) set_cut(p_ptr->cut + damroll(5, 8));
    stun_unless_resistant(15);
    if (reaches_pack(p_ptr->resist_cold || p_ptr->oppose_cold, 12) && !p_ptr->immune_cold) {
        inven_damage(set_cold_destroy, 3);
    }
}

void slowness(Hit&) {
    if (!p_ptr->free_act) slow_briefly();
}

// Deals no damage: `dam` is the length of the paralysis, already reduced by distance. The message
// for the blind is given here and not through `felt`, so that a player with free action is not
// told of falling asleep.
void slumber(Hit& hit) {
    if (p_ptr->free_act) return;
    if (p_ptr->blind) msg_print("You fall asleep!");
    set_paralyzed(p_ptr->paralyzed + hit.dam);
}

// Ties a type to its handler. The lambdas in the table capture nothing, which is what lets them
// convert to this plain function pointer.
struct Effect {
    projection_type type = PT_NONE;
    std::string_view felt{};  // what a blind player is told
    void (*apply)(Hit&) = nullptr;
};

constexpr Effect effects[] = {
    {PT_ACID, "You are hit by acid!", [](Hit& hit) { acid_dam(hit.dam, hit.killer); }},
    {PT_FIRE, "You are hit by fire!", [](Hit& hit) { fire_dam(hit.dam, hit.killer); }},
    {PT_COLD, "You are hit by cold!", [](Hit& hit) { cold_dam(hit.dam, hit.killer); }},
    {PT_ELEC, "You are hit by lightning!", [](Hit& hit) { elec_dam(hit.dam, hit.killer); }},
    {PT_POIS, "You are hit by poison!", poison},
    {PT_NUKE, "You are hit by radiation!", radiation},
    {PT_MISSILE, "You are hit by something!", plain},
    {PT_HOLY, "You are hit by something!", [](Hit& hit) { judge_by_realm(hit, REALM_LIFE, REALM_DEATH); }},
    {PT_HELLFIRE, "You are hit by something!",
     [](Hit& hit) { judge_by_realm(hit, REALM_DEATH, REALM_LIFE); }},
    {PT_ARROW, "You are hit by something sharp!", plain},
    {PT_PLASMA, "You are hit by something *HOT*!", plasma},
    {PT_NETHER, "You are hit by nether forces!", nether},
    {PT_WATER, "You are hit by something wet!", water},
    {PT_CHAOS, "You are hit by a wave of anarchy!", chaos},
    {PT_SHARDS, "You are hit by something sharp!", shards},
    {PT_SOUND, "You are hit by a loud noise!", noise},
    {PT_CONFUSION, "You are hit by something puzzling!", confusion},
    {PT_DISENCHANT, "You are hit by something static!", disenchantment},
    {PT_NEXUS, "You are hit by something strange!", nexus},
    {PT_FORCE, "You are hit by kinetic force!", force},
    {PT_ROCKET, "There is an explosion!", rocket},
    {PT_INERTIA, "You are hit by something slow!", inertia},
    {PT_LITE, "You are hit by something!", light},
    {PT_DARK, "You are hit by something!", darkness},
    {PT_TIME, "You are hit by a blast from the past!", time_blast},
    {PT_GRAVITY, "You are hit by something heavy!", gravity},
    {PT_DISINTEGRATE, "You are hit by pure energy!", plain},
    {PT_MANA, "You are hit by an aura of magic!", plain},
    {PT_METEOR, "Something falls from the sky on you!", meteor},
    {PT_ICE, "You are hit by something sharp and cold!", ice},
    {PT_HEAL, "You are hit by something invigorating!", [](Hit& hit) { hp_player(hit.dam); }},
    {PT_SPEED, "You are hit by something!", [](Hit&) { set_fast(p_ptr->fast + randint1(5)); }},
    {PT_SLOW, "You are hit by something slow!", slowness},
    {PT_SLEEP, {}, slumber},
};

// None for a source that is nobody, or a caster that has died since the projection left it.
const monster_type* attacker_of(int who) {
    // The index is tested before m_list is read, so negative sources never reach the array.
    return who > 0 && m_list[who].r_idx != 0 ? &m_list[who] : nullptr;
}

std::string cause_of_death(int who) {
    if (who == SOURCE_SHATTERED_POTION) return "a shattered potion";
    if (who == SOURCE_MIND_STORM) return "a mind storm";
    const monster_type* attacker = attacker_of(who);
    return attacker ? monster_desc(*attacker, MDESC_KILLER) : "something";
}

// Whether the player sent the projection back.
bool is_reflected(const Projection& projection) {
    const monster_type* attacker = attacker_of(projection.who);
    // The one-in-10 failure is rolled last, only for a bolt that could be reflected. Balls get
    // through, as their radius is above zero.
    if (!attacker || !p_ptr->reflect || projection.rad > 0 || !projection.bolt || one_in(10)) return false;

    msg_print(p_ptr->blind ? "Something bounces!" : "The attack bounces!");
    const Grid target = bounce_target(grid_of(*attacker), in_view);
    // Sent out again as the player's own, at full strength and with no radius. That source makes
    // project_p return at once, so the bolt cannot bounce off the player a second time.
    project(SOURCE_PLAYER, projection.pet_attack, 0, target.y, target.x, projection.dam, projection.typ,
            PROJECT_STOP | PROJECT_KILL, projection.bolt);
    return true;
}

// A type that is not in the table does nothing to the player. Otherwise the cap comes before the
// thinning: 2000 damage at distance 2 counts as 1600 and arrives as (1600 + 2) / 3 = 534.
void suffer(const Projection& projection, int r) {
    const auto* effect = std::ranges::find(effects, projection.typ, &Effect::type);
    if (effect == std::end(effects)) return;

    Hit hit{damage_at_distance(std::min(projection.dam, MAX_DAMAGE), r), cause_of_death(projection.who),
            attacker_of(projection.who)};
    if (p_ptr->blind && !effect->felt.empty()) msg_print(effect->felt);
    effect->apply(hit);
}

}  // namespace

// The player's own projections pass without effect. Any other that reaches this grid disturbs the
// player and counts as noticed, even if it was reflected or its type has no entry in the table.
bool project_p(const Projection& projection, int r, int y, int x) {
    if (!is_player_grid(y, x) || projection.who == SOURCE_PLAYER) return false;
    if (!is_reflected(projection)) suffer(projection, r);
    disturb(true);
    return true;
}

}  // namespace tolvern
