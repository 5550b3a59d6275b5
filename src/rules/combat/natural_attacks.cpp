/*
 * Gives the player one extra attack for each mutated body part, in table order, as long as the
 * victim still exists. Each attack rolls to hit, works out its damage from the part's dice, the
 * player's level and a few special cases, then deals it either directly or as a projection on the
 * victim's grid. The fear state goes into each attack's result and on to the next, and the last
 * value returns to the caller.
 */
#include "rules/combat/natural_attacks.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/projection.hpp"
#include "rules/combat/auras.hpp"
#include "rules/combat/hit.hpp"
#include "rules/effect/project.hpp"
#include "rules/effect/upheaval.hpp"
#include "rules/monster/damage.hpp"
#include "rules/monster/description.hpp"
#include "rules/player/bonuses.hpp"
#include "rules/player/damage.hpp"
#include "rules/player/timed.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int HOOF_QUAKE_RADIUS = 10;
constexpr int BITE_FOOD_MAX = 500;

struct BodyPart {
    Muta4 mutation{};
    std::string_view name{};
    int dd = 0;
    int ds = 0;
    int weight = 0;                    // for critical hits
    projection_type effect = PT_NONE;  // plain damage without one
};

constexpr BodyPart body_parts[] = {
    {MUTA4_SCORPION_TAIL, "tail", 7, 3, 5, PT_POIS},
    {MUTA4_HORNS, "horns", 6, 2, 15},
    {MUTA4_BEAK, "beak", 4, 2, 5},
    {MUTA4_TUSKS, "tusks", 6, 2, 30},
    {MUTA4_CLAWS, "claws", 3, 2, 5},
    {MUTA4_TENTACLES, "tentacles", 3, 3, 20, PT_INERTIA},
    {MUTA4_SPURS, "spurs", 2, 3, 3},
    {MUTA4_ANTLERS, "antlers", 6, 2, 20},
    {MUTA4_HOOVES, "hooves", 5, 2, 12},
    {MUTA4_IRON_HOOVES, "iron hooves", 5, 3, 40},
    {MUTA4_VAMPIRIC_FANGS, "fangs", 2, 2, 8, PT_DRAIN_LIFE},  // the dice grow with the level
    {MUTA4_VENOMOUS_TONGUE, "tongue", 4, 2, 10, PT_POIS},
    {MUTA4_STICKY_MUCOUS, "mucous", 1, 1, 1, PT_INERTIA},
    {MUTA4_PALM_MOUTHS, "hand-mouths", 3, 3, 10},
    {MUTA4_WINGS, "wings", 3, 2, 30},
    {MUTA4_TRUNK, "trunk", 5, 2, 15},
    {MUTA4_ICE_TALONS, "ice talons", 6, 4, 14},
    {MUTA4_WEEP_BLOOD, "bloody tears", 2, 3, 1, PT_TURN_MONSTERS},
    {MUTA4_RAZORS, "razors", 2, 6, 7},
};

// Vampires count as having fangs without the mutation. The attacks and natural_attack_count share
// this test, so they agree.
bool player_has(const BodyPart& part) {
    return has_mutation(part.mutation) ||
           (part.mutation == MUTA4_VAMPIRIC_FANGS && p_ptr->prace == RACE_VAMPIRE);
}

int roll_damage(const BodyPart& part, const monster_race& race) {
    int damage = critical_norm(part.weight, p_ptr->to_h, damroll(part.dd, part.ds));
    // The division drops the remainder, so the factor grows by one every 12 levels: a roll of 10
    // stays 10 at level 11, becomes 20 at level 12 and 50 at level 50, before twisted_damage.
    damage = twisted_damage(damage * (p_ptr->lev / 12 + 1));
    if (part.mutation == MUTA4_ICE_TALONS && !(race.flags3 & MON_F3_IM_COLD)) damage *= 3;
    if (monk_empty_hands()) damage = damage * 3 / 2;
    return damage;
}

void feed_on(const monster_race& race, int damage) {
    if (is_lifeless(race)) {
        msg_print("Yechh. That tastes foul.");
        return;
    }
    // Only a player below FOOD_FULL is healed, but the bite still feeds one who is above that and
    // not yet gorged.
    if (p_ptr->food < FOOD_FULL) {
        hp_player(damage);
    } else {
        msg_print("You were not hungry.");
    }
    if (p_ptr->food < FOOD_GORGED) {
        // Each point of damage gives 10 food, up to the limit of 500 at 50 points. The total stops
        // one short of FOOD_GORGED, so a bite alone never gorges the player.
        set_food(std::min(p_ptr->food + std::min(damage * 10, BITE_FOOD_MAX), FOOD_GORGED - 1));
    }
}

HitResult natural_attack(MonsterRef victim, BodyPart part) {
    // The part is passed by value, so the larger dice last for this bite only and the table keeps
    // its own.
    if (part.mutation == MUTA4_VAMPIRIC_FANGS) {
        part.dd += Rand_div(p_ptr->lev / 6);
        part.ds += Rand_div(p_ptr->lev / 6);
    }
    // Fetched before any damage, because feed_on reads the race even when the bite has killed the
    // victim.
    const monster_race& race = race_of(*victim);
    const std::string name = monster_desc(*victim, 0);

    if (!test_hit_norm(p_ptr->skill_thn + p_ptr->to_h * BONUS_TO_SKILL, race.ac, victim->ml)) {
        sound(SOUND_MISS);
        msg_format("You miss %s.", name);
        return {};
    }
    sound(SOUND_HIT);
    msg_format("You hit %s with your %s.", name, part.name);
    const int damage = roll_damage(part, race);
    anger_if_pet(*victim, name);

    if (part.mutation == MUTA4_IRON_HOOVES && Rand_div(8) == 1) {
        earthquake(py, px, HOOF_QUAKE_RADIUS);
        // The quake may have removed the victim, and everything below needs it.
        if (!victim.exists()) return {.died = true};
    }

    HitResult result;
    if (part.effect == PT_NONE) {
        result = mon_take_hit(victim.index(), damage);
    } else {
        project(SOURCE_PLAYER, false, 0, victim->fy, victim->fx, damage, part.effect, PROJECT_KILL, false);
        // The projection's outcome is read from the victim itself: if it is gone, it died.
        result.died = !victim.exists();
    }
    if (part.mutation == MUTA4_VAMPIRIC_FANGS) feed_on(race, damage);
    // Only a survivor can hurt the player back for the touch.
    if (victim.exists()) touch_zap_player(*victim);
    return result;
}

}  // namespace

bool natural_attacks(MonsterRef victim, bool fear) {
    for (const BodyPart& part : body_parts) {
        if (victim.exists() && player_has(part)) fear = natural_attack(victim, part).fear_after(fear);
    }
    return fear;
}

int natural_attack_count() {
    return static_cast<int>(std::ranges::count_if(body_parts, player_has));
}

}  // namespace tolvern
