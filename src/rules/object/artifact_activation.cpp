/*
 * Chooses what a random artifact does when activated and writes the choice into the object. A
 * table of activations for each bias is tried first, then a percentage roll keeps or refuses that
 * pick, and a refusal leads to blind draws until one is accepted. The bias comes from the shared
 * artifact_bias and is only read here, so it must be settled before the activation is chosen.
 */
#include "rules/object/artifact_activation.hpp"

#include "base/random.hpp"
#include "model/activation.hpp"
#include "model/object.hpp"
#include "rules/object/artifact_powers.hpp"
#include "rules/object/odds.hpp"

namespace tolvern {
namespace {

// A bias takes the first of its rows that comes up.
struct BiasedActivation {
    ArtifactBias bias;
    Odds odds;
    activation_type type;
};

// The order of the rows is part of the odds, since a row is reached only when those above it for
// the same bias have failed. For LAW, banishing comes up 1 time in 8, dispelling 7/8 x 1/4 = 7/32,
// and protection the remaining 21/32. The ALWAYS row must stay the last of its bias, as nothing
// after it could be reached.
constexpr BiasedActivation biased_activations[] = {
    {ARTIFACT_BIAS_ELEC, all_but_once_in(3), ACTIVATION_LIGHTNING_BOLT},
    {ARTIFACT_BIAS_ELEC, all_but_once_in(5), ACTIVATION_LIGHTNING_BALL_150},
    {ARTIFACT_BIAS_ELEC, ALWAYS, ACTIVATION_LIGHTNING_BALL_375},

    {ARTIFACT_BIAS_POIS, ALWAYS, ACTIVATION_STINKING_CLOUD},

    {ARTIFACT_BIAS_FIRE, all_but_once_in(3), ACTIVATION_FIRE_BOLT},
    {ARTIFACT_BIAS_FIRE, all_but_once_in(5), ACTIVATION_FIRE_BALL_108},
    {ARTIFACT_BIAS_FIRE, ALWAYS, ACTIVATION_FIRE_BALL_180},

    {ARTIFACT_BIAS_COLD, all_but_once_in(3), ACTIVATION_FROST_BOLT},
    {ARTIFACT_BIAS_COLD, all_but_once_in(3), ACTIVATION_COLD_BALL_72},
    {ARTIFACT_BIAS_COLD, all_but_once_in(3), ACTIVATION_COLD_BALL_150},
    {ARTIFACT_BIAS_COLD, ALWAYS, ACTIVATION_COLD_BALL_300},

    {ARTIFACT_BIAS_CHAOS, once_in(6), ACTIVATION_SUMMON_DEMON},
    {ARTIFACT_BIAS_CHAOS, ALWAYS, ACTIVATION_CALL_CHAOS},

    {ARTIFACT_BIAS_PRIESTLY, once_in(13), ACTIVATION_ENSLAVE_UNDEAD},
    {ARTIFACT_BIAS_PRIESTLY, once_in(12), ACTIVATION_BANISH_EVIL},
    {ARTIFACT_BIAS_PRIESTLY, once_in(11), ACTIVATION_DISPEL_EVIL},
    {ARTIFACT_BIAS_PRIESTLY, once_in(10), ACTIVATION_PROTECT_EVIL},
    {ARTIFACT_BIAS_PRIESTLY, once_in(9), ACTIVATION_HEAL_1000},
    {ARTIFACT_BIAS_PRIESTLY, once_in(8), ACTIVATION_HEAL_700},
    {ARTIFACT_BIAS_PRIESTLY, once_in(7), ACTIVATION_RESTORE_STATS_LIFE_LEVELS},
    {ARTIFACT_BIAS_PRIESTLY, once_in(6), ACTIVATION_RESTORE_LIFE_LEVELS},
    {ARTIFACT_BIAS_PRIESTLY, ALWAYS, ACTIVATION_HEAL_4D8},

    {ARTIFACT_BIAS_NECROMANTIC, once_in(66), ACTIVATION_WRAITH_FORM},
    {ARTIFACT_BIAS_NECROMANTIC, once_in(13), ACTIVATION_DISPEL_GOOD},
    {ARTIFACT_BIAS_NECROMANTIC, once_in(9), ACTIVATION_MASS_GENOCIDE},
    {ARTIFACT_BIAS_NECROMANTIC, once_in(8), ACTIVATION_GENOCIDE},
    {ARTIFACT_BIAS_NECROMANTIC, once_in(13), ACTIVATION_SUMMON_UNDEAD},
    {ARTIFACT_BIAS_NECROMANTIC, once_in(9), ACTIVATION_VAMPIRIC_DRAIN_150},
    {ARTIFACT_BIAS_NECROMANTIC, once_in(6), ACTIVATION_ENSLAVE_UNDEAD},
    {ARTIFACT_BIAS_NECROMANTIC, ALWAYS, ACTIVATION_VAMPIRIC_DRAIN_75},

    {ARTIFACT_BIAS_LAW, once_in(8), ACTIVATION_BANISH_EVIL},
    {ARTIFACT_BIAS_LAW, once_in(4), ACTIVATION_DISPEL_EVIL},
    {ARTIFACT_BIAS_LAW, ALWAYS, ACTIVATION_PROTECT_EVIL},

    {ARTIFACT_BIAS_ROGUE, once_in(50), ACTIVATION_SPEED_20},
    {ARTIFACT_BIAS_ROGUE, once_in(4), ACTIVATION_SLEEP},
    {ARTIFACT_BIAS_ROGUE, once_in(3), ACTIVATION_DETECTION},
    {ARTIFACT_BIAS_ROGUE, once_in(8), ACTIVATION_IDENTIFY_TRUE},
    {ARTIFACT_BIAS_ROGUE, ALWAYS, ACTIVATION_IDENTIFY_SPELL},

    {ARTIFACT_BIAS_MAGE, once_in(20), ACTIVATION_SUMMON_ELEMENTAL},
    {ARTIFACT_BIAS_MAGE, once_in(10), ACTIVATION_SUMMON_PHANTASMAL_SERVANT},
    {ARTIFACT_BIAS_MAGE, once_in(5), ACTIVATION_EXPLOSIVE_RUNE},
    {ARTIFACT_BIAS_MAGE, ALWAYS, ACTIVATION_ESP},

    {ARTIFACT_BIAS_WARRIOR, once_in(100), ACTIVATION_INVULNERABILITY},
    {ARTIFACT_BIAS_WARRIOR, ALWAYS, ACTIVATION_HEROISM_BERSERK},

    {ARTIFACT_BIAS_RANGER, once_in(20), ACTIVATION_ANIMAL_FRIENDSHIP},
    {ARTIFACT_BIAS_RANGER, once_in(7), ACTIVATION_SUMMON_ANIMAL},
    {ARTIFACT_BIAS_RANGER, once_in(6), ACTIVATION_CHARM_ANIMAL},
    {ARTIFACT_BIAS_RANGER, once_in(4), ACTIVATION_RESIST_ELEMENTS},
    {ARTIFACT_BIAS_RANGER, once_in(3), ACTIVATION_SATISFY_HUNGER},
    {ARTIFACT_BIAS_RANGER, ALWAYS, ACTIVATION_REMOVE_FEAR_CURE_POISON},
};

// A bias without rows, such as acid, a stat or none at all, falls through to ACTIVATION_NONE.
activation_type activation_for_bias() {
    for (const BiasedActivation& row : biased_activations) {
        if (row.bias == artifact_bias && comes_up(row.odds)) return row.type;
    }
    return ACTIVATION_NONE;
}

// The bias's choice is kept when 1d100 is below this.
int chance_for_bias() {
    switch (artifact_bias) {
        case ARTIFACT_BIAS_CHAOS: return 50;
        case ARTIFACT_BIAS_MAGE: return 66;
        case ARTIFACT_BIAS_WARRIOR: return 80;
        // 1d100 cannot reach 101, so these biases keep every choice, while the 50 of CHAOS keeps
        // it on 1 to 49.
        default: return 101;
    }
}

}  // namespace

void give_activation_power(object_type& object) {
    int type = activation_for_bias();
    int chance = chance_for_bias();
    // ACTIVATION_NONE is tested first, because a bias without rows has the chance 101 and would
    // otherwise be kept with no activation.
    while (type == ACTIVATION_NONE || randint1(100) >= chance) {
        type = randint1(255);
        // From the first refusal on, the drawn number brings its own chance and the bias no longer
        // counts. A number whose chance is 1 or less can never be accepted, because 1d100 is at
        // least 1.
        chance = activation_worth(type).chance;
    }

    object.xtra2 = type;
    // The flag is added to those the object already has, and the zero timeout leaves no turns to
    // wait.
    object.art_flags3 |= OBJ_F3_ACTIVATE;
    object.timeout = 0;
}

}  // namespace tolvern
