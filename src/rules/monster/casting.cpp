/*
 * Supplies the steps that monsters' spells share whatever their target: deciding whether to cast,
 * narrowing the choice, then carrying out breaths, missiles, summons, haste and healing. The
 * functions that act for a monster take a `Caster`, which fixes its level, side, visibility and
 * names at the start, so later messages agree with how the spell began. Breaths and missiles pass
 * through `ball` or `bolt` and end in `project`. `note_cast` belongs after the spell's effects,
 * since it looks at whether the player has died.
 */
#include "rules/monster/casting.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "model/projection.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/effect/project.hpp"
#include "rules/monster/damage.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/lore.hpp"
#include "rules/monster/summoning.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr u32b MON_F5_DESPERATE_MASK = MON_F5_MIND_BLAST | MON_F5_BRAIN_SMASH | MON_F5_CAUSE_1 |
                                       MON_F5_CAUSE_2 | MON_F5_CAUSE_3 | MON_F5_CAUSE_4 | MON_F5_SCARE |
                                       MON_F5_BLIND | MON_F5_CONF | MON_F5_SLOW | MON_F5_HOLD;
// Works the other way round from the f5 mask: an f6 spell counts as a last resort unless it is
// named here, while an f5 spell has to be listed above.
constexpr u32b MON_F6_DESPERATE_MASK = ~(MON_F6_HAND_DOOM | MON_F6_TELE_TO | MON_F6_DARKNESS | MON_F6_FORGET);

// A bolt stops at the first monster in its way.
void bolt(const Caster& caster, Grid target, projection_type type, int damage) {
    project(caster.self.index(), caster.pet, 0, target.y, target.x, damage, type, PROJECT_STOP | PROJECT_KILL,
            /*bolt=*/true);
}

// Unlike a bolt it carries no stop flag, and its flags add the grids and the objects on them to
// what it strikes.
void ball(const Caster& caster, Grid target, projection_type type, int damage, int radius) {
    project(caster.self.index(), caster.pet, radius, target.y, target.x, damage, type,
            PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL, /*bolt=*/false);
}

// Returns whether anything came.
bool call_for(const Caster& caster, SummonType type, int calls, Grid centre) {
    bool came = false;
    for (int call = 0; call < calls; ++call) {
        // `|=` makes every call even after one has succeeded; a short-circuiting `||` would end
        // the summoning at the first arrival.
        came |= caster.pet
                    ? summon_specific_friendly(centre.y, centre.x, caster.level, type, /*group_ok=*/true)
                    : summon_specific(centre.y, centre.x, caster.level, type);
    }
    return came;
}

}  // namespace

// Members are initialised in the order the struct declares them. `self` must stay first and `race`
// ahead of `level`, as each is worked out from the one before.
Caster::Caster(int m_idx)
    : self{m_idx},
      race{race_of(*self)},
      level{fighting_level(race)},
      pet{is_pet(*self)},
      seen{self->ml && !p_ptr->blind},
      name{monster_desc(*self, 0)},
      possessive{monster_desc(*self, MDESC_POSSESSIVE_PRONOUN)} {}

bool tries_to_cast(const monster_type& monster) {
    const int chance = casting_chance(race_of(monster));
    return !monster.confused && chance > 0 && percent_chance(chance);
}

std::optional<SpellSet> narrow_in_desperation(const monster_type& monster, SpellSet spells) {
    // The tenth is a whole number: with 55 maximum hit points it is 5, so desperation needs 4 or
    // fewer. Below a maximum of 10 it is 0, and a monster with 0 or more is not desperate.
    const bool desperate =
        (race_of(monster).flags2 & MON_F2_SMART) && monster.hp < monster.maxhp / 10 && percent_chance(50);
    if (!desperate) return spells;

    // No f4 mask is given, so breaths and other spells kept in f4 drop out altogether.
    const SpellSet last_resorts = spells.within({.f5 = MON_F5_DESPERATE_MASK, .f6 = MON_F6_DESPERATE_MASK});
    return last_resorts.empty() ? std::nullopt : std::optional{last_resorts};
}

bool clean_shot(Grid from, Grid to) {
    Grid at = from;
    // The starting grid is not tested but the target grid is, so a monster standing there that is
    // no pet spoils the shot too.
    for (int steps = 0; steps < MAX_RANGE && at != to; ++steps) {
        at = mmove2(at, from, to);
        const int m_idx = cave_at(at).m_idx;
        if (!is_floor_like_grid(at.y, at.x) || (m_idx != 0 && !is_pet(m_list[m_idx]))) return false;
    }
    return at == to;
}

void breathe(const Caster& caster, const Breath& what, int hp_divisor, Grid target) {
    const int radius = (caster.race.flags2 & MON_F2_POWERFUL) ? 3 : 2;
    // A wounded monster breathes more weakly: 300 hit points with a divisor of 3 give 100 damage,
    // cut down to `max_damage` if that is lower. The divisor must not be zero.
    ball(caster, target, what.type, std::min(caster.self->hp / hp_divisor, what.max_damage), radius);
}

void launch(const Caster& caster, const Projectile& projectile, Grid target) {
    const int damage = projectile.damage({caster.level, caster.self->hp});
    // `BOLT_RADIUS` is a marker that selects the bolt, not a size to hand to `ball`.
    if (projectile.radius == BOLT_RADIUS) {
        bolt(caster, target, projectile.type, damage);
    } else {
        ball(caster, target, projectile.type, damage, projectile.radius);
    }
}

bool is_whirlpool(const Projectile& projectile) {
    return projectile.type == PT_WATER && projectile.radius != BOLT_RADIUS;
}

void summon_around(const Caster& caster, const Summons& summons, int calls, Grid centre, bool watches) {
    // Only the call for kin uses the last two words.
    msg_format(watches ? summons.text : MUMBLE, caster.name, caster.possessive,
               is_unique(caster.race) ? "minions" : "kin");

    const SummonType type = caster.pet ? summons.pet_type : summons.type;
    // This summons by its own rules: `calls`, `centre` and the arrival message play no part. A pet
    // goes on to the ordinary calls below.
    if (type == SUMMON_CYBER && !caster.pet) return summon_cyber();
    // The summon type does not say which kin is meant, so the symbol has to be in this global
    // before the first call.
    if (type == SUMMON_KIN) summon_kin_type = caster.race.d_char;

    bool came = call_for(caster, type, calls, centre);
    // The second series comes on top of the first, so 8 calls become 16. The test is on the type
    // chosen above, which for a pet is `pet_type`.
    if (type == SUMMON_UNIQUE) came |= call_for(caster, SUMMON_HI_UNDEAD, calls, centre);
    if (came && p_ptr->blind && !summons.arrival.empty()) msg_print(summons.arrival);
}

void haste_self(const Caster& caster, bool tell) {
    monster_type& monster = *caster.self;
    const int haste = monster.mspeed - caster.race.speed;
    if (haste >= 20) return;

    if (tell) msg_format("%^s starts moving faster.", caster.name);
    // The first casting adds 10 and later ones 2: a monster of speed 110 goes to 120, 122 and so
    // on up to 130, where the check above stops it.
    monster.mspeed = std::min(monster.mspeed + (haste < 10 ? 10 : 2), MONSTER_SPEED_MAX);
}

void heal_self(const Caster& caster, bool tell) {
    monster_type& monster = *caster.self;
    // Level 30 restores up to 180. The message is chosen from the hit points after healing.
    restore_hit_points(monster, caster.level * 6);
    if (monster.hp < monster.maxhp) {
        msg_format(caster.seen ? "%^s looks healthier." : "%^s sounds healthier.", caster.name);
    } else {
        msg_format(caster.seen ? "%^s looks completely healed!" : "%^s sounds completely healed!",
                   caster.name);
    }

    if (monster.monfear && tell) msg_format("%^s recovers %s courage.", caster.name, caster.possessive);
    // Fear ends even when `tell` is false; only the line about courage is held back.
    monster.monfear = 0;
}

int roll_mana_drain(const Caster& caster) {
    // Level 40 gives 1 to 21, and the added 1 keeps the drain from being zero.
    return randint1(caster.level) / 2 + 1;
}

void feed_on_mana(const Caster& caster, int mana) {
    if (caster.self->hp >= caster.self->maxhp) return;
    restore_hit_points(*caster.self, 6 * mana);
    if (caster.seen) msg_format("%^s appears healthier.", caster.name);
}

int roll_doom(int hp) {
    // With 200 hit points this is 132 to 180. It stays below `hp` for any positive value, so the
    // doom alone does not kill.
    return rand_between(66, 90) * hp / 100;
}

void note_cast(const Caster& caster, int spell) {
    monster_race& race = caster.race;
    if (caster.seen) {
        const SpellSet cast = SpellSet::of(spell);
        race.r_flags4 |= cast.f4;
        race.r_flags5 |= cast.f5;
        race.r_flags6 |= cast.f6;
        count_lore(is_innate(spell) ? race.r_cast_inate : race.r_cast_spell);
    }
    // Stands outside the test of `seen`, so a killer the player never saw is still counted.
    if (death) count_lore(race.r_deaths);
}

}  // namespace tolvern
