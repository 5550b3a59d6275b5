// What each type of projection means to a monster.

#include <string_view>

#include "base/random.hpp"
#include "model/player.hpp"
#include "model/stat_tables.hpp"
#include "rules/effect/monster_strike.hpp"
#include "rules/monster/damage.hpp"
#include "rules/monster/summoning.hpp"

namespace tolvern {
namespace {

constexpr u32b LIFELESS = MON_F3_UNDEAD | MON_F3_NONLIVING;
constexpr int MAGICAL_SLEEP = 500;
constexpr int SPEED_STEP = 10;
// Compared before the step is added, so it bounds who may still be hastened and not the result: a
// speed of 149 becomes 159, while 150 stays.
constexpr int HASTE_CEILING = 150;

// The MON_F3_ flag of the only monsters that a type is meant for; 0 when it is not choosy.
u32b quarry_flag(projection_type typ) {
    switch (typ) {
        case PT_TELEPORT_UNDEAD:
        case PT_TURN_UNDEAD:
        case PT_DISPEL_UNDEAD: return MON_F3_UNDEAD;
        case PT_TELEPORT_EVIL:
        case PT_TURN_EVIL:
        case PT_DISPEL_EVIL: return MON_F3_EVIL;
        case PT_DISPEL_DEMONS: return MON_F3_DEMON;
        case PT_DISPEL_GOOD: return MON_F3_GOOD;
        case PT_DISPEL_ANIMALS: return MON_F3_ANIMAL;
        default: return 0;
    }
}

bool passes_over(const monster_race& race, projection_type typ) {
    // The one type defined by whom it spares, so it cannot be put as a quarry flag: either bit of
    // LIFELESS exempts the monster.
    if (typ == PT_DISPEL_LIVING) return (race.flags3 & LIFELESS) != 0;
    const u32b quarry = quarry_flag(typ);
    // A quarry of 0 means that the type takes all comers, so it must not reach the flag test,
    // which would then exempt every race.
    return quarry != 0 && !(race.flags3 & quarry);
}

// Shared steps

void resist_if(MonsterStrike& strike, bool resistant) {
    if (resistant) strike.resist();
}

void hit_hard(MonsterStrike& strike) {
    strike.note = " is hit hard.";
    strike.dam *= 2;
}

void cringe(MonsterStrike& strike) {
    strike.note = " cringes from the light!";
    strike.note_dies = " shrivels away in the light!";
}

void erode(MonsterStrike& strike, std::string_view death) {
    strike.note = " loses some skin!";
    strike.note_dies = death;
}

// For types that work only on a weakness, when the monster lacks it: no damage, and nothing for
// the player to notice.
void pass_harmlessly(MonsterStrike& strike) {
    strike.dam = 0;
    strike.obvious = false;
}

// A duration of `base` and up to `spread` - 1 more, which fades with distance.
int fading(const MonsterStrike& strike, int base, int spread) {
    // The + 1 avoids dividing by zero at the centre. Noise at r = 2 passes a base of 13, so 13 to
    // 27 is divided by 3 and gives 4 to 9; at r = 0 it gives 11 to 25.
    return (base + Rand_div(spread)) / (strike.r + 1);
}

int roll_heavy_stun(const MonsterStrike& strike) {
    // At player level 25 with `dam` 6 this rolls five six-sided dice and adds 1, for 6 to 31.
    return damroll(p_ptr->lev / 10 + 3, strike.dam) + 1;
}

// Returns whether the monster gave way.
bool try_to_slow(MonsterStrike& strike) {
    // MON_F3_NO_SLEEP also protects against slowing. Callers treat a failure differently:
    // slow_down shrugs the whole effect off, while inertia and gravity ignore the result and go on
    // with their damage.
    if (strike.saves() || strike.is(MON_F3_NO_SLEEP)) {
        strike.obvious = false;
        return false;
    }
    // A monster at or below the floor keeps its speed, yet still counts as having given way and
    // gets the note.
    if (strike.monster.mspeed > MONSTER_SLOW_FLOOR) strike.monster.mspeed -= SPEED_STEP;
    strike.note = " starts moving slower.";
    return true;
}

void try_to_stun(MonsterStrike& strike) {
    // Rolled first and taken back on a save or an immunity, so do_stun ends at 0 whatever it held
    // before.
    strike.do_stun = roll_heavy_stun(strike);
    if (strike.saves() || strike.is(MON_F3_NO_STUN)) {
        strike.do_stun = 0;
        strike.shrug_off();
    }
}

void hasten(monster_type& monster) {
    if (monster.mspeed < HASTE_CEILING) monster.mspeed += SPEED_STEP;
}

bool resists_teleport(MonsterStrike& strike) {
    // The level roll stands between the two flag tests, so `shows` is reached only when the
    // resistance really works. A level 40 race resists on rolls of 1 to 39, or 39 times in 100;
    // above level 100 it cannot fail.
    return strike.is(MON_F3_RES_TELE) && strike.race.level > randint1(100) && strike.shows(MON_F3_RES_TELE);
}

// Types that do damage

void heat_or_cold(MonsterStrike& strike, u32b immunity, u32b weakness, std::string_view death) {
    resist_if(strike, strike.shows(immunity));
    // Tested independently of the immunity and after it, so a monster with both has the extra half
    // worked out on what resist left, and the agony note replaces the earlier one. With the
    // weakness alone, 80 becomes 120.
    if (strike.shows(weakness)) {
        strike.note = " screams in agony!";
        strike.note_dies = death;
        strike.dam += strike.dam / 2;
    }
}

void water(MonsterStrike& strike) {
    // Water creatures are recognised by race name, not by a flag, so renaming a race can change
    // how it takes water.
    if (race_name_has(strike.race, "Water") || race_name_has(strike.race, "water")) {
        strike.resist(" is barely affected.", 9);
    } else {
        resist_if(strike, strike.shows(MON_F3_RES_WATE) || strike.breathes(MON_F4_BR_WATE));
    }
}

void light(MonsterStrike& strike) {
    // The breath is tested first, so a monster that breathes light is never doubled, even if it
    // also has MON_F3_HURT_LITE.
    if (strike.breathes(MON_F4_BR_LITE)) {
        strike.resist();
    } else if (strike.shows(MON_F3_HURT_LITE)) {
        cringe(strike);
        strike.dam *= 2;
    }
}

void weak_light(MonsterStrike& strike) {
    if (!strike.shows(MON_F3_HURT_LITE)) return pass_harmlessly(strike);
    cringe(strike);
}

void darkness(MonsterStrike& strike) {
    if (strike.breathes(MON_F4_BR_DARK) || strike.is(MON_F3_ORC | MON_F3_HURT_LITE)) {
        strike.resist(" resists.", 2);
    }
}

void noise(MonsterStrike& strike) {
    strike.do_stun = fading(strike, strike.r + 11, 15);
    resist_if(strike, strike.breathes(MON_F4_BR_SOUN));
}

void confusion(MonsterStrike& strike) {
    strike.do_conf = fading(strike, strike.r + 11, 15);
    if (strike.breathes(MON_F4_BR_CONF)) {
        strike.resist();
    } else if (strike.is(MON_F3_NO_CONF)) {
        strike.resist(" resists somewhat.", 2);
    }
}

void force(MonsterStrike& strike) {
    // The two results exclude each other: a player's force pushes the monster, while force from
    // another source stuns it.
    if (strike.by_player) {
        strike.do_move = true;
        strike.note = " is blasted back.";
    } else {
        strike.do_stun = fading(strike, strike.r + 1, 15);
    }
    if (strike.breathes(MON_F4_BR_WALL)) {
        strike.resist();
        // Has to follow the branch above, which may have just set the push.
        strike.do_move = false;
    }
}

void inertia(MonsterStrike& strike) {
    if (strike.breathes(MON_F4_BR_INER)) return strike.resist();
    try_to_slow(strike);
}

void ice(MonsterStrike& strike) {
    // The base is not raised by the distance as it is for noise, so the stun can fade to nothing:
    // 2 to 16 at r = 0, but 0 to 4 at r = 3.
    strike.do_stun = fading(strike, 2, 15);
    if (strike.shows(MON_F3_IM_COLD)) strike.resist(" resists a lot.");
}

void chaos(MonsterStrike& strike) {
    strike.do_conf = fading(strike, strike.r + 6, 11);
    // The last test lets a demon without the breath or the resistance resist one time in three.
    // Whoever fails all three tests is marked for polymorph as well as taking the damage.
    if (strike.breathes(MON_F4_BR_CHAO) || strike.is(MON_F3_RES_CHAO) ||
        (strike.is(MON_F3_DEMON) && one_in(3))) {
        strike.shows(MON_F3_RES_CHAO | MON_F3_DEMON);
        strike.resist();
    } else {
        strike.do_poly = true;
    }
}

void nether(MonsterStrike& strike) {
    // The first match wins, so an evil undead is immune and does not merely resist somewhat.
    if (strike.shows(MON_F3_UNDEAD)) {
        strike.note = " is immune.";
        strike.dam = 0;
    } else if (strike.shows(MON_F3_RES_NETH)) {
        strike.resist();
    } else if (strike.shows(MON_F3_EVIL)) {
        strike.resist(" resists somewhat.", 2);
    }
}

void nexus(MonsterStrike& strike) {
    if (strike.shows(MON_F3_RES_NEXU)) return strike.resist();
    // Rolled before the flag test, so that neither call is skipped by the short circuit below. A
    // monster that neither saves nor resists is still moved only one time in three.
    const bool saved = strike.saves();
    if (strike.shows(MON_F3_RES_TELE) || saved) {
        strike.obvious = false;
    } else if (one_in(3)) {
        strike.do_dist = rand_between(10, 20);
    }
}

void gravity(MonsterStrike& strike) {
    // Settled before the breath test, so a monster that breathes gravity goes through the teleport
    // roll too. For the others, the push, the slowing and the stun are decided separately, and one
    // can fail while another works.
    const bool stays = resists_teleport(strike);
    if (strike.breathes(MON_F4_BR_GRAV)) return strike.resist();
    if (!stays) strike.do_dist = 10;
    try_to_slow(strike);
    try_to_stun(strike);
}

void stone_to_mud(MonsterStrike& strike) {
    if (!strike.shows(MON_F3_HURT_ROCK)) return pass_harmlessly(strike);
    erode(strike, " dissolves!");
}

void disintegration(MonsterStrike& strike) {
    if (strike.shows(MON_F3_HURT_ROCK)) {
        erode(strike, " evaporates!");
        strike.dam *= 2;
    }
    if (is_unique(strike.race)) {
        // Both sides are rolled. A level 50 unique draws 0 to 59, and so does the bound for a
        // level 30 player; a tie goes to the player. Any doubling for MON_F3_HURT_ROCK has already
        // happened.
        const int will = Rand_div(strike.race.level + 10);
        resist_if(strike, will > Rand_div(2 * p_ptr->lev));
    }
}

void rocket(MonsterStrike& strike) {
    if (strike.breathes(MON_F4_BR_SHAR)) strike.resist(" resists somewhat.", 2);
}

void radiation(MonsterStrike& strike) {
    if (strike.shows(MON_F3_IM_POIS)) return strike.resist();
    strike.do_poly = one_in(3);
}

void holy_fire(MonsterStrike& strike) {
    if (strike.shows(MON_F3_GOOD)) return strike.resist();
    if (strike.shows(MON_F3_EVIL)) hit_hard(strike);
}

void hellfire(MonsterStrike& strike) {
    if (strike.shows(MON_F3_GOOD)) return hit_hard(strike);
    resist_if(strike, strike.shows(MON_F3_DEMON));
}

void drain_life(MonsterStrike& strike) {
    if (!strike.shows(LIFELESS)) return;
    strike.shrug_off();
    // Damage types keep `dam` as the harm to deal, so an immune monster needs it cleared here.
    strike.dam = 0;
}

bool resists_death(const MonsterStrike& strike) {
    // A unique gets past this line on one roll in a thousand, and even then still has the level
    // test below to help it.
    if (is_unique(strike.race) && Rand_div(1000) != 665) return true;
    const int will = strike.race.level + randint1(20);
    // `dam` is the strength of the ray here, not its harm. At level 30 the will is 31 to 50; a
    // will of 40 against a `dam` of 200 resists on rolls of 1 to 39, just under one in five.
    return will > randint1(strike.dam);
}

void death_ray(MonsterStrike& strike) {
    const bool immune = strike.shows(LIFELESS);
    if (immune || resists_death(strike)) {
        strike.shrug_off(immune ? " is immune." : " resists!");
        strike.dam = 0;
    } else {
        // Replaces the strength with the real damage, 6000 for a level 30 player, so it must come
        // after resists_death has read `dam`.
        strike.dam = p_ptr->lev * 200;
    }
}

void dispel(MonsterStrike& strike, projection_type typ) {
    // Called for its side effect, as the result is dropped; passes_over has already turned away
    // monsters outside the quarry.
    strike.shows(quarry_flag(typ));
    strike.note = " shudders.";
    strike.note_dies = " dissolves!";
}

void telekinesis(MonsterStrike& strike) {
    strike.do_dist = 7;
    strike.do_stun = roll_heavy_stun(strike);
    // With a `dam` of 20 the bound is 6 to 25, so levels up to 6 never escape the stun this way
    // and levels from 26 always do. The push in do_dist stays in either case.
    if (strike.is(MON_F3_NO_STUN) || strike.race.level > Rand_div(strike.dam) + 6) {
        strike.do_stun = 0;
        strike.obvious = false;
    }
}

bool apply_attack(MonsterStrike& strike, projection_type typ) {
    switch (typ) {
        // Plain damage with no special case. These still need listing, because the default would
        // report the type as not handled here.
        case PT_MISSILE:
        case PT_ARROW:
        case PT_MANA:
        case PT_METEOR: break;
        case PT_ELEC: resist_if(strike, strike.shows(MON_F3_IM_ELEC)); break;
        case PT_POIS: resist_if(strike, strike.shows(MON_F3_IM_POIS)); break;
        case PT_ACID: resist_if(strike, strike.shows(MON_F3_IM_ACID)); break;
        case PT_PLASMA: resist_if(strike, strike.shows(MON_F3_RES_PLAS)); break;
        case PT_DISENCHANT: resist_if(strike, strike.shows(MON_F3_RES_DISE)); break;
        case PT_SHARDS: resist_if(strike, strike.breathes(MON_F4_BR_SHAR)); break;
        case PT_TIME: resist_if(strike, strike.breathes(MON_F4_BR_TIME)); break;
        case PT_COLD:
            heat_or_cold(strike, MON_F3_IM_COLD, MON_F3_HURT_COLD, " freezes solid, then shatters!");
            break;
        case PT_FIRE:
            heat_or_cold(strike, MON_F3_IM_FIRE, MON_F3_HURT_FIRE, " collapses into a pile of ash.");
            break;
        case PT_WATER: water(strike); break;
        case PT_LITE: light(strike); break;
        case PT_LITE_WEAK: weak_light(strike); break;
        case PT_DARK: darkness(strike); break;
        case PT_SOUND: noise(strike); break;
        case PT_CONFUSION: confusion(strike); break;
        case PT_FORCE: force(strike); break;
        case PT_INERTIA: inertia(strike); break;
        case PT_ICE: ice(strike); break;
        case PT_CHAOS: chaos(strike); break;
        case PT_NETHER: nether(strike); break;
        case PT_NEXUS: nexus(strike); break;
        case PT_GRAVITY: gravity(strike); break;
        case PT_WALL_TO_MUD: stone_to_mud(strike); break;
        case PT_DISINTEGRATE: disintegration(strike); break;
        case PT_ROCKET: rocket(strike); break;
        case PT_NUKE: radiation(strike); break;
        case PT_HOLY: holy_fire(strike); break;
        case PT_HELLFIRE: hellfire(strike); break;
        case PT_DRAIN_LIFE: drain_life(strike); break;
        case PT_DEATH_RAY: death_ray(strike); break;
        case PT_TELEKINETIC: telekinesis(strike); break;
        case PT_MIND_BLAST: blast_mind(strike); break;
        case PT_PSYCHIC_DRAIN: drain_psyche(strike); break;
        case PT_DOMINATION: dominate(strike); break;
        case PT_DISPEL_UNDEAD:
        case PT_DISPEL_EVIL:
        case PT_DISPEL_DEMONS:
        case PT_DISPEL_GOOD:
        case PT_DISPEL_ANIMALS:
        case PT_DISPEL_LIVING:
        case PT_DISPEL_MONSTERS: dispel(strike, typ); break;
        // Leaves the strike untouched, so apply_effect can offer the type to apply_enchantment.
        default: return false;
    }
    return true;
}

// Types for which `dam` is a power, not damage

void clone(MonsterStrike& strike) {
    // The copy of a pet is friendly two times in three, and that of any other monster never. The
    // healing and the haste below go to the original even if no copy appears.
    const bool friendly = is_pet(strike.monster) && !one_in(3);
    strike.monster.hp = strike.monster.maxhp;
    hasten(strike.monster);
    if (multiply_monster(monster_index(strike.monster), friendly, true)) strike.note = " spawns!";
}

void polymorph(MonsterStrike& strike) {
    if (is_irreplaceable(strike.race) || strike.saves()) return strike.shrug_off();
    strike.do_poly = true;
}

void heal(MonsterStrike& strike) {
    strike.monster.csleep = 0;
    restore_hit_points(strike.monster, strike.dam);
    strike.note = " looks healthier.";
}

void speed_up(MonsterStrike& strike) {
    hasten(strike.monster);
    strike.note = " starts moving faster.";
}

void slow_down(MonsterStrike& strike) {
    if (!try_to_slow(strike)) strike.shrug_off();
}

// Whether the monster saves or has the `immunity`; if so it is unaffected.
bool withstands(MonsterStrike& strike, u32b immunity) {
    // Rolled up front so that the `shows` call below is made whether or not the monster saves.
    const bool saved = strike.saves();
    if (!strike.shows(immunity) && !saved) return false;
    strike.shrug_off();
    return true;
}

// The length of a confusion or a fright; 0 when the monster withstands it.
int roll_affliction(MonsterStrike& strike, u32b immunity) {
    // A `dam` of 20 rolls three ten-sided dice and adds 1, for 4 to 31 turns. The 0 returned on a
    // failure overwrites the caller's field, so no condition is left behind.
    const int turns = damroll(3, strike.dam / 2) + 1;
    return withstands(strike, immunity) ? 0 : turns;
}

void put_to_sleep(MonsterStrike& strike, u32b immunity, std::string_view note) {
    if (withstands(strike, immunity)) return;
    strike.note = note;
    strike.do_sleep = MAGICAL_SLEEP;
}

void banish(MonsterStrike& strike, projection_type typ) {
    if (resists_teleport(strike)) return strike.shrug_off(" resists!");
    strike.shows(quarry_flag(typ));
    // `dam` serves as the distance, and is copied here before apply_enchantment clears it.
    strike.do_dist = strike.dam;
}

void frighten(MonsterStrike& strike, projection_type typ) {
    strike.shows(quarry_flag(typ));
    strike.do_fear = roll_affliction(strike, MON_F3_NO_FEAR);
}

void befriend(MonsterStrike& strike, bool willing, std::string_view note) {
    // The save is rolled only for a willing, replaceable monster. One that fails it can still be
    // lost to an aggravating player, who gets a different note and no pet.
    if (is_irreplaceable(strike.race) || !willing || strike.saves()) {
        strike.shrug_off();
    } else if (p_ptr->aggravate) {
        strike.note = " hates you too much!";
    } else {
        strike.note = note;
        strike.monster.smart |= SMART_PET;
    }
}

void charm(MonsterStrike& strike) {
    // Charisma changes the power before befriend rolls the save. A table entry of 1 leaves it as
    // it was, and higher entries add to it.
    strike.dam += adj_con_fix[p_ptr->stat_ind[STAT_CHR]] - 1;
    befriend(strike, !strike.shows(MON_F3_NO_CONF), " suddenly seems friendly!");
}

bool apply_enchantment(MonsterStrike& strike, projection_type typ) {
    switch (typ) {
        case PT_CLONE: clone(strike); break;
        case PT_POLYMORPH: polymorph(strike); break;
        case PT_HEAL: heal(strike); break;
        case PT_SPEED: speed_up(strike); break;
        case PT_SLOW: slow_down(strike); break;
        case PT_CONFUSE: strike.do_conf = roll_affliction(strike, MON_F3_NO_CONF); break;
        case PT_SLEEP: put_to_sleep(strike, MON_F3_NO_SLEEP, " falls asleep!"); break;
        // No immunity flag is named, which leaves the saving throw as the monster's defence.
        case PT_STASIS: put_to_sleep(strike, 0, " is suspended!"); break;
        case PT_STUN: try_to_stun(strike); break;
        case PT_TELEPORT_UNDEAD:
        case PT_TELEPORT_EVIL:
        case PT_TELEPORT_AWAY: banish(strike, typ); break;
        case PT_TURN_UNDEAD:
        case PT_TURN_EVIL:
        case PT_TURN_MONSTERS: frighten(strike, typ); break;
        case PT_CHARM: charm(strike); break;
        case PT_CONTROL_UNDEAD: befriend(strike, strike.is(MON_F3_UNDEAD), " is in your thrall!"); break;
        case PT_CHARM_ANIMAL: befriend(strike, strike.is(MON_F3_ANIMAL), " is tamed!"); break;
        default: return false;
    }
    // The power must not be dealt as damage. Each helper above therefore has to read `dam` before
    // it returns, as heal does for hit points and banish for distance.
    strike.dam = 0;
    return true;
}

}  // namespace

bool angers_pet(const monster_race& race, projection_type typ) {
    switch (typ) {
        case PT_DARK_WEAK:
        case PT_HEAL:
        case PT_SPEED:
        case PT_TELEPORT_UNDEAD:
        case PT_TELEPORT_EVIL:
        case PT_TELEPORT_AWAY:
        case PT_CHARM:
        case PT_CONTROL_UNDEAD:
        case PT_CHARM_ANIMAL:
        case PT_WIZARD_LOCK: return false;
        case PT_LITE:
        case PT_LITE_WEAK: return race.flags3 & MON_F3_HURT_LITE;
        case PT_WALL_TO_MUD: return race.flags3 & MON_F3_HURT_ROCK;
        case PT_CLONE:
        // Rolled afresh on each call, so two calls for the same pet and type can disagree; a
        // caller that needs one answer must keep it.
        case PT_POLYMORPH: return one_in(8);
        case PT_HELLFIRE: return !(race.flags3 & MON_F3_GOOD);
        case PT_MIND_BLAST:
        case PT_PSYCHIC_DRAIN: return !(race.flags2 & MON_F2_EMPTY_MIND);
        case PT_DOMINATION: return !(race.flags3 & MON_F3_NO_CONF);
        // Types not named above anger any pet they can touch, so a new harmless type needs its own
        // case. A pet outside the quarry, such as a living one under PT_DISPEL_UNDEAD, takes no
        // offence.
        default: return !passes_over(race, typ);
    }
}

bool apply_effect(MonsterStrike& strike, projection_type typ) {
    if (passes_over(strike.race, typ)) return false;
    // Set before the handlers run, because several of them clear it when nothing visible happens;
    // setting it afterwards would undo that.
    strike.obvious = strike.seen;
    // The enchantments are tried only when no attack claims the type, so a type belongs in one of
    // the two switches. False means that neither knew it.
    return apply_attack(strike, typ) || apply_enchantment(strike, typ);
}

}  // namespace tolvern
