/*
 * Turns a plain object into its final form. `apply_magic` rolls a power, tries for a fixed
 * artifact, and only failing that runs the step for the object's class, which may leave an ego
 * type or a random artifact's name for it to finish. The steps talk through the object: `name1`
 * marks a fixed artifact, `name2` an ego type and `art_name` a random artifact. Fixed artifacts
 * are kept unique through `cur_num`, set here and tested by `artifact_turns_up`. Remarkable finds
 * add to the shared `rating`.
 */
#include "rules/object/magic.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "rules/object/description.hpp"
#include "rules/object/gear_magic.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/random_artifact.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// The range of charges, both ends included, for one `sval` of wand or staff.
struct Charges {
    int sval;
    int least;
    int most;
};

constexpr Charges wand_charges[] = {
    {SVAL_WAND_HEAL_MONSTER, 9, 28},    {SVAL_WAND_SPEED_MONSTER, 9, 28},
    {SVAL_WAND_CLONE_MONSTER, 4, 8},    {SVAL_WAND_TELEPORT_MONSTER, 7, 11},
    {SVAL_WAND_DISARM_TRAP, 5, 9},      {SVAL_WAND_DESTROY_DOOR, 7, 14},
    {SVAL_WAND_WALL_TO_MUD, 4, 11},     {SVAL_WAND_LITE_LINE, 7, 16},
    {SVAL_WAND_SLEEP_MONSTER, 9, 23},   {SVAL_WAND_SLOW_MONSTER, 7, 16},
    {SVAL_WAND_CONFUSE_MONSTER, 7, 18}, {SVAL_WAND_FEAR_MONSTER, 4, 8},
    {SVAL_WAND_DRAIN_LIFE, 4, 6},       {SVAL_WAND_POLY_MONSTER, 7, 14},
    {SVAL_WAND_STINKING_CLOUD, 7, 14},  {SVAL_WAND_MAGIC_MISSILE, 7, 16},
    {SVAL_WAND_ACID_BOLT, 7, 14},       {SVAL_WAND_CHARM_MONSTER, 3, 8},
    {SVAL_WAND_FIRE_BOLT, 7, 14},       {SVAL_WAND_FROST_BOLT, 7, 11},
    {SVAL_WAND_ACID_BALL, 3, 7},        {SVAL_WAND_ELEC_BALL, 5, 12},
    {SVAL_WAND_FIRE_BALL, 3, 6},        {SVAL_WAND_COLD_BALL, 3, 8},
    {SVAL_WAND_WONDER, 9, 23},          {SVAL_WAND_DEATH_RAY, 2, 3},
    {SVAL_WAND_GREAT_FIRE_BALL, 2, 4},  {SVAL_WAND_GREAT_COLD_BALL, 2, 4},
    {SVAL_WAND_ELEMENT_BALL, 2, 4},     {SVAL_WAND_ROCKET, 2, 3},
    {SVAL_WAND_FORCE_BOLT, 7, 14},      {SVAL_WAND_FETCH, 3, 6},
};

constexpr Charges staff_charges[] = {
    {SVAL_STAFF_DARKNESS, 9, 16},
    {SVAL_STAFF_SLOW, 9, 16},
    {SVAL_STAFF_SPEED_MONSTERS, 9, 16},
    {SVAL_STAFF_SUMMONING, 2, 4},
    {SVAL_STAFF_TELEPORT, 6, 9},
    {SVAL_STAFF_IDENTIFY, 6, 20},
    {SVAL_STAFF_REMOVE_CURSE, 5, 7},
    {SVAL_STAFF_LITE_LINE, 7, 11},
    {SVAL_STAFF_LITE_AREA, 9, 28},
    {SVAL_STAFF_MAP_AREA, 6, 10},
    {SVAL_STAFF_DETECT_TREASURE, 9, 28},
    {SVAL_STAFF_DETECT_OBJECTS, 7, 21},
    {SVAL_STAFF_DETECT_TRAPS, 7, 11},
    {SVAL_STAFF_DETECT_DOORS, 7, 14},
    {SVAL_STAFF_DETECT_INVISIBLE, 9, 23},
    {SVAL_STAFF_DETECT_MONSTERS, 9, 23},
    {SVAL_STAFF_HEAL_2D8, 7, 11},
    {SVAL_STAFF_HEAL_16D8, 5, 7},
    {SVAL_STAFF_HEAL_300, 2, 3},
    {SVAL_STAFF_RESTORE_MANA, 3, 4},
    {SVAL_STAFF_SLEEP_MONSTERS, 7, 11},
    {SVAL_STAFF_SLOW_MONSTERS, 7, 11},
    {SVAL_STAFF_SPEED, 5, 7},
    {SVAL_STAFF_PROBING, 3, 8},
    {SVAL_STAFF_DISPEL_EVIL, 5, 7},
    {SVAL_STAFF_DISPEL_MONSTERS, 2, 4},
    {SVAL_STAFF_DISPEL_EVIL_HEAL, 3, 4},
    {SVAL_STAFF_GENOCIDE, 2, 3},
    {SVAL_STAFF_EARTHQUAKE, 4, 8},
    {SVAL_STAFF_DESTROY_AREA, 2, 4},
    {SVAL_STAFF_POLY_SELF, 2, 4},
};

void charge_device(object_type& device, std::span<const Charges> table) {
    const auto charges = std::ranges::find(table, device.sval, &Charges::sval);
    // An `sval` that the table lacks keeps the `pval` it came with.
    if (charges != table.end()) device.pval = rand_between(charges->least, charges->most);
}

// The deeper the kind of chest, the worse its traps can be.
void trap_chest(object_type& chest) {
    constexpr int WORST_TRAPS = 55;
    // A chest of a kind at level 0 keeps its `pval`, and the die below needs at least one side.
    if (kind_of(chest).level == 0) return;

    chest.pval = randint1(kind_of(chest).level);
    // Past the cap the roll is spread over 55 to 59: a 60 from a level 70 kind may become 57.
    if (chest.pval > WORST_TRAPS) chest.pval = WORST_TRAPS + Rand_div(5);
}

void burn_some_fuel(object_type& light) {
    const bool burns = light.sval == SVAL_LITE_TORCH || light.sval == SVAL_LITE_LANTERN;
    if (burns && light.pval > 0) light.pval = randint1(light.pval);
}

// The step of `apply_magic` for the classes that are neither good nor bad.
void a_m_aux_4(object_type& object) {
    switch (object.tval) {
        case TVAL_CHEST: return trap_chest(object);
        case TVAL_LITE: return burn_some_fuel(object);
        case TVAL_WAND: return charge_device(object, wand_charges);
        case TVAL_STAFF: return charge_device(object, staff_charges);
    }
}

void apply_class_magic(object_type& object, int level, MagicPower power) {
    if (is_weapon(object.tval)) return a_m_aux_1(object, level, power);
    if (is_armor(object.tval)) return a_m_aux_2(object, level, power);
    if (is_jewel(object.tval)) return a_m_aux_3(object, level, power);
    a_m_aux_4(object);
}

// At level 20 the chances are 30 and 15. Without promises that makes 30 in 100 good or great, 21
// bad or very bad, and 49 plain; 15 in 100 of either magic group is extreme. A promise of `good`
// skips the first roll, so the object can't come out bad.
MagicPower roll_power(int level, Quality quality) {
    // Level 85 reaches the cap of 95; the cap of 25 below is reached at level 40.
    const int magic_chance = std::min(level + 10, 95);
    const int extreme_chance = std::min(magic_chance / 2, 25);

    if (quality.good || percent_chance(magic_chance)) {
        return quality.great || percent_chance(extreme_chance) ? POWER_GREAT : POWER_GOOD;
    }
    if (percent_chance(magic_chance)) return percent_chance(extreme_chance) ? POWER_VERY_BAD : POWER_BAD;
    return POWER_PLAIN;
}

// One try at turning an object into a fixed artifact of its kind.
void make_artifact(object_type& object) {
    // A fixed artifact is a single thing, so a stack can't become one.
    if (object.number != 1) return;

    for (int a_idx = ART_FIRST_NORMAL; a_idx < MAX_A_IDX; ++a_idx) {
        const artifact_type& artifact = a_info[a_idx];
        // Table order matters when several artifacts share a kind: the first that turns up is
        // taken.
        if (artifact.tval != object.tval || artifact.sval != object.sval || !artifact_turns_up(artifact))
            continue;

        object.name1 = a_idx;
        random_artifact_resistance(object);
        return;
    }
}

void finish_fixed_artifact(object_type& object) {
    artifact_type& artifact = a_info[object.name1];
    // Bars a second copy, since `artifact_turns_up` refuses an artifact whose `cur_num` is set.
    artifact.cur_num = 1;
    copy_artifact_stats(object);
    inherit_flaws(object, artifact);

    // A cost of 60000 adds 15, and one of exactly 50000 adds 10.
    rating += artifact.cost > 99999 ? 25 : artifact.cost > 50000 ? 15 : 10;
    good_item_flag = true;
    object_mention(object);
}

void finish_ego_item(object_type& object) {
    const ego_item_type& ego = e_info[object.name2];
    roll_ego_power(object);
    // Must come before `flawed` is worked out, so that a cursed ego type counts.
    inherit_flaws(object, ego);

    const bool flawed = is_cursed(object) || is_broken(object);
    // With a maximum of 10 this adds 1 to 10, or takes that much off a flawed object; a maximum of
    // 0 adds nothing and rolls nothing.
    const auto roll_up_to = [&](int max) { return max == 0 ? 0 : randint1(max) * (flawed ? -1 : 1); };
    object.to_h += roll_up_to(ego.max_to_h);
    object.to_d += roll_up_to(ego.max_to_d);
    object.to_a += roll_up_to(ego.max_to_a);
    object.pval += roll_up_to(ego.max_pval);

    // This kind's own point of tunnelling must not raise the ego's bonus.
    if (!flawed && ego.max_pval != 0 && object.tval == TVAL_HAFTED && object.sval == SVAL_HAFTED_TOOL)
        --object.pval;

    rating += ego.rating;
    object_mention(object);
}

// `dividend` / `divisor`, rounded up or down by chance so as to be right on average.
int divide_by_chance(int dividend, int divisor) {
    // 7 by 4 gives 1, and 3 times in 4 one more, for an average of 1.75.
    return dividend / divisor + (Rand_div(divisor) < dividend % divisor ? 1 : 0);
}

}  // namespace

void apply_magic(object_type& object, int lev, FixedArtifacts artifacts, Quality quality) {
    lev = std::min(lev, DUN_LEVEL_MAX);
    const MagicPower power = roll_power(lev, quality);

    if (artifacts == FixedArtifacts::allowed) {
        // A great promise gives four tries whatever the power; otherwise a great power gives one.
        const int tries = quality.great ? 4 : power == POWER_GREAT ? 1 : 0;
        for (int i = 0; i < tries && !is_artifact(object); ++i) make_artifact(object);
    }
    // Returns before the class step, whose bonuses would otherwise land on the artifact's fixed
    // ones.
    if (object.name1 != 0) return finish_fixed_artifact(object);

    apply_class_magic(object, lev, power);

    if (object.art_name != 0) {
        rating += 40;
    } else if (object.name2 != EGO_NONE) {
        return finish_ego_item(object);
    }
    inherit_flaws(object, kind_of(object));
}

int m_bonus(int max, int level) {
    // A maximum of 10 halfway down gives a mean near 5, and a spread of 2 or 3 with even odds.
    // Clamping keeps the normal roll's tails within 0 to the maximum.
    const int mean = divide_by_chance(max * std::min(level, DUN_LEVEL_MAX), DUN_LEVEL_MAX + 1);
    const int spread = divide_by_chance(max, 4);
    return std::clamp(randnor(mean, spread), 0, max);
}

bool artifact_turns_up(const artifact_type& artifact) {
    if (artifact.name == 0 || artifact.cur_num != 0) return false;
    // An artifact of level 30 on dungeon level 25 passes one time in 10, and must still pass the
    // rarity roll.
    if (artifact.level > dun_level && !one_in(2 * (artifact.level - dun_level))) return false;
    return one_in(artifact.rarity);
}

void copy_artifact_stats(object_type& object) {
    const artifact_type& artifact = a_info[object.name1];
    // Overwrites what the kind gave rather than adding to it, so `name1` must be set first.
    object.pval = artifact.pval;
    object.ac = artifact.ac;
    object.dd = artifact.dd;
    object.ds = artifact.ds;
    object.to_a = artifact.to_a;
    object.to_h = artifact.to_h;
    object.to_d = artifact.to_d;
    object.weight = artifact.weight;
}

void roll_ego_power(object_type& object) {
    const u32b flags2 = e_info[object.name2].flags2;
    // If a type has several of these flags, the last test wins.
    if (flags2 & OBJ_F2_RAND_SUSTAIN) object.xtra1 = XTRA1_SUSTAIN;
    if (flags2 & OBJ_F2_RAND_ABILITY) object.xtra1 = XTRA1_ABILITY;
    if (flags2 & OBJ_F2_RAND_RESIST) object.xtra1 = XTRA1_RESIST;
    if (object.xtra1 != XTRA1_NONE) object.xtra2 = static_cast<byte_hack>(randint1(256));
}

void object_mention(const object_type& object) {
    if (!cheat_peek) return;

    const std::string name = object_desc_store(object, NO_ARTICLE, DESC_NAME);
    if (object.name1 != 0) {
        msg_format("Artifact (%s)", name);
    } else if (object.art_name != 0) {
        msg_print("Random artifact");
    } else {
        msg_format(object.name2 != EGO_NONE ? "Ego-item (%s)" : "Object (%s)", name);
    }
}

}  // namespace tolvern
