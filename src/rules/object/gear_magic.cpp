/*
 * Rolls the bonuses, curses and special powers of weapons and ammunition (`a_m_aux_1`), armour
 * (`a_m_aux_2`) and jewellery (`a_m_aux_3`). The power sets the sign and size of most bonuses, and
 * the level raises them. Great weapons and most great armour go on to `choose_ego`, while great
 * jewellery may become a random artifact. All three clear the shared `artifact_bias` before they
 * roll for powers, so that nothing lingers from an earlier object, and remarkable finds add to the
 * shared `rating`.
 */
#include "rules/object/gear_magic.hpp"

#include <algorithm>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/object.hpp"
#include "rules/object/artifact_powers.hpp"
#include "rules/object/ego_choice.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/random_artifact.hpp"

namespace tolvern {
namespace {

constexpr int WEAPON_DICE_MAX = 15;
constexpr int AMMO_DICE_MAX = 9;

// `base`, plus 1d`sides`, plus up to `by_depth` more.
int roll_bonus(int base, int sides, int by_depth, int level) {
    // Two statements fix the order of the draws, which C++ leaves open within one sum. With 5, 8
    // and 10 the result lies between 6 and 23.
    const int roll = base + randint1(sides);
    return roll + m_bonus(by_depth, level);
}

// What a power makes of a first bonus, and of a second that only the extremes get.
int signed_bonus(MagicPower power, int first, int second) {
    // With 4 and 6, `POWER_GREAT` gives +10, `POWER_BAD` -4 and `POWER_VERY_BAD` -10. The caller
    // has rolled the second bonus in any case, even if it is dropped here.
    const bool extreme = power == POWER_GREAT || power == POWER_VERY_BAD;
    return sign(power) * (first + (extreme ? second : 0));
}

// `die` is the object's `dd` or `ds`. Only the lucky step can pass `max`.
void grow_die(object_type& object, byte_hack& die, int lucky_odds, int max) {
    // Without dice the odds below would be zero. They lengthen as the die grows: the sides of 2d5
    // grow 1 time in 100, and those of 2d6 then 1 in 120.
    if (!has_dice(object)) return;

    if (one_in(lucky_odds)) {
        ++die;
        return;
    }
    while (one_in(10 * object.dd * object.ds) && die < max) ++die;
    // Also cuts back a die that came in above the limit, such as one that `finish_butchery` has
    // doubled from 10 to 20.
    die = std::min<int>(die, max);
}

void make_remarkable(const object_type& object, int added_rating) {
    rating += added_rating;
    object_mention(object);
}

// An `sval` has a meaning only within its `tval`, so both must match.
bool is_dragon_hide(const object_type& object) {
    return (object.tval == TVAL_HELM && object.sval == SVAL_HELM_DRAGON) ||
           (object.tval == TVAL_SHIELD && object.sval == SVAL_SHIELD_DRAGON);
}

bool is_enchanted_cloak(const object_type& object) {
    return object.tval == TVAL_CLOAK && object.sval == SVAL_CLOAK_ENCHANTED;
}

// Gives at least one resistance and two draws on average. The bias is cleared each round so that
// one draw does not steer the next.
void dragon_resist(object_type& object) {
    do {
        artifact_bias = ARTIFACT_BIAS_NONE;
        random_resistance(object, one_in(4) ? RESIST_ELEMENTS_OR_POISON : RESIST_HIGH);
    } while (one_in(2));
}

// A bad jewel is cursed, and its bonus is a penalty.
int cursed_if_bad(object_type& jewel, MagicPower power, int bonus) {
    // A jewel that is not bad keeps its bonus and its flags as they are.
    if (power >= POWER_PLAIN) return bonus;

    jewel.ident |= IDENT_BROKEN | IDENT_CURSED;
    return -bonus;
}

void apply_speed_ring_magic(object_type& ring, int level, MagicPower power) {
    // To 1d5 and up to 5 for depth comes another point for each 50 in 100 roll won in a row,
    // without an upper limit.
    int speed = roll_bonus(0, 5, 5, level);
    while (percent_chance(50)) ++speed;

    ring.pval = cursed_if_bad(ring, power, speed);
    if (power >= POWER_PLAIN) make_remarkable(ring, 25);
}

// The power is not asked for, so this ring is never cursed here. Its armour bonus lies between 11
// and 25.
void apply_resistance_ring_magic(object_type& ring, int level) {
    do {
        random_resistance(ring, RESIST_HIGH_BUT_POISON);
    } while (one_in(4));
    ring.to_a = roll_bonus(10, 5, 10, level);
    rating += 5;
}

void apply_ring_magic(object_type& ring, int level, MagicPower power) {
    // Each call rolls anew, so a ring with both bonuses gets two separate numbers. They share
    // their sign, since the power is the same.
    const auto combat_bonus = [&] { return cursed_if_bad(ring, power, roll_bonus(5, 8, 10, level)); };

    switch (ring.sval) {
        case SVAL_RING_SICKLINESS:
        // These two are passed as bad whatever the power, so `pval` is a penalty of 1 to 6 even on
        // a great ring.
        case SVAL_RING_DUNCE: ring.pval = cursed_if_bad(ring, POWER_BAD, 1 + m_bonus(5, level)); break;
        case SVAL_RING_SCHOLAR:
        case SVAL_RING_OX:
        case SVAL_RING_JUGGLER:
        case SVAL_RING_OAK: ring.pval = cursed_if_bad(ring, power, 1 + m_bonus(5, level)); break;
        case SVAL_RING_ELEC:
        case SVAL_RING_ACID:
        case SVAL_RING_FIRE:
        // The power plays no part, so the bonus stays positive, from 6 to 20.
        case SVAL_RING_COLD: ring.to_a = roll_bonus(5, 5, 10, level); break;
        case SVAL_RING_ARMOR: ring.to_a = combat_bonus(); break;
        case SVAL_RING_TO_HIT: ring.to_h = combat_bonus(); break;
        case SVAL_RING_TO_DAM: ring.to_d = combat_bonus(); break;
        case SVAL_RING_TO_HIT_AND_DAM:
            ring.to_d = combat_bonus();
            ring.to_h = combat_bonus();
            break;
        case SVAL_RING_WRAITH_FORM: ring.pval = 1 + m_bonus(2, level); break;
        case SVAL_RING_FLURRIES:
            // `m_bonus` alone may give 0, which would leave the ring without effect, so 1 is the
            // least.
            ring.pval = cursed_if_bad(ring, power, std::max(1, m_bonus(3, level)));
            break;
        case SVAL_RING_SPEED: apply_speed_ring_magic(ring, level, power); break;
        case SVAL_RING_RESISTANCES: apply_resistance_ring_magic(ring, level); break;
    }
}

void apply_amulet_magic(object_type& amulet, int level, MagicPower power) {
    switch (amulet.sval) {
        case SVAL_AMULET_RUDE_HEALTH:
            if (one_in(5)) amulet.art_flags2 |= OBJ_F2_HOLD_LIFE;
            break;
        case SVAL_AMULET_QUICK_WITS: amulet.pval = cursed_if_bad(amulet, power, 1 + m_bonus(2, level)); break;
        case SVAL_AMULET_PRYING:
            amulet.pval = cursed_if_bad(amulet, power, roll_bonus(0, 5, 5, level));
            break;
        case SVAL_AMULET_HERMIT:
        case SVAL_AMULET_COURTIER: amulet.pval = cursed_if_bad(amulet, power, 1 + m_bonus(5, level)); break;
        // Both bonuses are rolled without regard to power, and each lies between 1 and 10.
        case SVAL_AMULET_SLEEPLESS_EYE:
            amulet.pval = roll_bonus(0, 5, 5, level);
            amulet.to_a = roll_bonus(0, 5, 5, level);
            make_remarkable(amulet, 25);
            break;
        case SVAL_AMULET_ANTI_MAGIC:
        case SVAL_AMULET_ANCHOR:
            // There is no bonus to turn round, so the curse is set directly.
            if (power < POWER_PLAIN) amulet.ident |= IDENT_CURSED;
            break;
        case SVAL_AMULET_MANY_WARDS:
            random_resistance(amulet, RESIST_ANY);
            if (one_in(5)) amulet.art_flags2 |= OBJ_F2_RES_POIS;
            break;
    }
}

}  // namespace

void a_m_aux_1(object_type& object, int level, MagicPower power) {
    if (power == POWER_PLAIN) return;
    artifact_bias = ARTIFACT_BIAS_NONE;

    // Both first rolls are made before either second one, whatever the power, which keeps the
    // order of the draws the same.
    const int to_hit = roll_bonus(0, 5, 5, level);
    const int to_dam = roll_bonus(0, 5, 5, level);
    object.to_h += signed_bonus(power, to_hit, m_bonus(10, level));
    object.to_d += signed_bonus(power, to_dam, m_bonus(10, level));
    // The sum decides: a weapon of (+8,+0) that loses 4 and 3 ends at (+4,-3), still above zero,
    // and is not cursed.
    if (power < POWER_PLAIN && object.to_h + object.to_d < 0) object.ident |= IDENT_CURSED;

    // A very bad digger gets a new penalty of 6 to 10, while a merely bad one has the `pval` it
    // came with turned round.
    if (object.tval == TVAL_DIGGER && power == POWER_VERY_BAD) object.pval = -rand_between(6, 10);
    if (object.tval == TVAL_DIGGER && power == POWER_BAD) object.pval = -object.pval;
    if (power != POWER_GREAT) return;

    // Comes before the dice grow, because an ego type may itself change the dice that the next
    // steps work on and limit.
    choose_ego(object, level);
    if (is_melee_weapon(object.tval)) grow_dice(object);
    if (is_ammo(object.tval)) grow_die(object, object.dd, 50, AMMO_DICE_MAX);
}

void a_m_aux_2(object_type& object, int level, MagicPower power) {
    // Dragon hide and enchanted cloaks go on even when plain, since they get their resistances or
    // `pval` further down.
    if (power == POWER_PLAIN && !is_dragon_hide(object) && !is_enchanted_cloak(object)) return;
    artifact_bias = ARTIFACT_BIAS_NONE;

    const int to_ac = roll_bonus(0, 5, 5, level);
    object.to_a += signed_bonus(power, to_ac, m_bonus(10, level));
    if (power < POWER_PLAIN && object.to_a < 0) object.ident |= IDENT_CURSED;

    if (is_enchanted_cloak(object)) object.pval = randint1(4);

    // The first match wins, so dragon mail and dragon hide get no ego type here, even when great.
    if (object.tval == TVAL_DRAGON_SCALE_MAIL) {
        make_remarkable(object, object.sval < SVAL_DRAGON_POISON ? 10 : 30);
    } else if (is_dragon_hide(object)) {
        make_remarkable(object, 5);
        dragon_resist(object);
    } else if (power == POWER_GREAT) {
        choose_ego(object, level);
    }
}

void a_m_aux_3(object_type& object, int level, MagicPower power) {
    // Half of the plain jewels turn bad. This must come before the bonuses, which take their sign
    // from `power`.
    if (power == POWER_PLAIN && percent_chance(50)) power = POWER_BAD;
    artifact_bias = ARTIFACT_BIAS_NONE;

    if (object.tval == TVAL_RING) {
        apply_ring_magic(object, level, power);
    } else {
        apply_amulet_magic(object, level, power);
    }
    if (power == POWER_GREAT && percent_chance(4)) create_artifact(object, false);
}

// The sides go first, and if they grow, the ordinary chance for the number of dice shrinks, since
// its odds are built from both.
void grow_dice(object_type& object) {
    grow_die(object, object.ds, 25, WEAPON_DICE_MAX);
    grow_die(object, object.dd, 50, WEAPON_DICE_MAX);
}

}  // namespace tolvern
