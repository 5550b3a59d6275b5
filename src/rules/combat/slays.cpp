/*
 * Works out how far a weapon's powers multiply its damage against one monster. The object's flags
 * are matched against the race's flags in a fixed order, each match raising a shared multiplier
 * that starts at 1. Along the way the flags that mattered are written into the race's lore, if the
 * monster is visible.
 */
#include "rules/combat/slays.hpp"

#include "base/types.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "model/player.hpp"
#include "rules/object/flags.hpp"

namespace tolvern {
namespace {

// A rule raises the multiplier to its strength or, if it is that high already, adds to it.
constexpr int WEAK_SLAY = 2;
constexpr int SLAY = 3;
constexpr int KILL = 5;

struct Brand {
    u32b power = 0;
    u32b immune = 0;
    // Left at 0 where no vulnerability is listed; testing it then fails and the brand counts as a
    // plain SLAY.
    u32b vulnerable = 0;
};

constexpr Brand brands[] = {
    {OBJ_F1_BRAND_FIRE, MON_F3_IM_FIRE, MON_F3_HURT_FIRE},
    {OBJ_F1_BRAND_COLD, MON_F3_IM_COLD, MON_F3_HURT_COLD},
    {OBJ_F1_BRAND_ACID, MON_F3_IM_ACID},
    {OBJ_F1_BRAND_ELEC, MON_F3_IM_ELEC},
    {OBJ_F1_BRAND_POIS, MON_F3_IM_POIS},
};

struct Slay {
    u32b power = 0;
    u32b victim = 0;
};

constexpr Slay slays[] = {
    {OBJ_F1_SLAY_ELEMENTAL, MON_F3_ELEMENTAL}, {OBJ_F1_SLAY_UNDEAD, MON_F3_UNDEAD},
    {OBJ_F1_SLAY_DEMON, MON_F3_DEMON},         {OBJ_F1_SLAY_ORC, MON_F3_ORC},
    {OBJ_F1_SLAY_TROLL, MON_F3_TROLL},         {OBJ_F1_SLAY_GIANT, MON_F3_GIANT},
    {OBJ_F1_SLAY_DRAGON, MON_F3_DRAGON},
};

// The rules stack, so their order matters: the strongest come first.
int damage_multiplier(const object_type& object, const monster_type& monster) {
    const u32b powers = object_flags(object).flags1;
    monster_race& race = race_of(monster);
    int multiplier = 1;

    // From 1, a fire brand gives 3 and a slay after it 4. Against a dragon, KILL_DRAGON gives 5
    // and SLAY_DRAGON on the same weapon makes it 6; a second rule of KILL strength adds 2
    // instead.
    const auto raise_to = [&](int strength) {
        multiplier = multiplier < strength ? strength : multiplier + (strength == KILL ? 2 : 1);
    };
    // Has a side effect, so callers test the weapon's power first: a flag is learned only if this
    // weapon has a power that concerns it. Only flags the race has are recorded, not their
    // absence.
    const auto proves = [&](u32b flag3) {
        if (monster.ml) race.r_flags3 |= race.flags3 & flag3;
        return (race.flags3 & flag3) != 0;
    };

    if ((powers & OBJ_F1_KILL_DRAGON) && proves(MON_F3_DRAGON)) raise_to(KILL);
    for (const Brand& brand : brands) {
        // An immune monster gains nothing from the brand, but the immunity is still learned.
        if ((powers & brand.power) && !proves(brand.immune)) raise_to(proves(brand.vulnerable) ? KILL : SLAY);
    }
    if ((powers & OBJ_F1_SLAY_HUMANOID) && is_humanoid(race)) raise_to(SLAY);
    for (const Slay& slay : slays) {
        if ((powers & slay.power) && proves(slay.victim)) raise_to(SLAY);
    }
    // This flag lies in flags2, which proves does not read, so the lore is updated by hand.
    if ((powers & OBJ_F1_CHAOTIC) && (race.flags2 & MON_F2_CHAOTIC)) {
        if (monster.ml) race.r_flags2 |= MON_F2_CHAOTIC;
        raise_to(SLAY);
    }
    if ((powers & OBJ_F1_SLAY_ANIMAL) && proves(MON_F3_ANIMAL)) raise_to(WEAK_SLAY);

    // Both sources merge into one condition, so a blessed player with an evil-slaying weapon gets
    // the bonus once.
    const bool holy = (powers & OBJ_F1_SLAY_EVIL) || (p_ptr->blessed && !is_ammo(object.tval));
    if (holy && proves(MON_F3_EVIL)) raise_to(WEAK_SLAY);
    return multiplier;
}

}  // namespace

bool is_humanoid(const monster_race& race) {
    return race_symbol_in(race, "AhkLNoOpPstTyYVWz");
}

int tot_dam_aux(const object_type& object, int tdam, const monster_type& monster) {
    // Other objects and bows keep their damage and teach the player nothing.
    if (!is_weapon(object.tval) || object.tval == TVAL_BOW) return tdam;
    return tdam * damage_multiplier(object, monster);
}

}  // namespace tolvern
