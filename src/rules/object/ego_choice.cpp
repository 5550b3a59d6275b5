/*
 * Turns an object into an ego item or a random artifact with one weighted draw from the table for
 * its class. `draw_choice` picks the row, and `choose_ego` applies it in a fixed order: the ego
 * number, then the row's chance of an added power, then its `finish` function. That function comes
 * last because it may replace the ego number already written, or change dice, `pval` and flags.
 */
#include "rules/object/ego_choice.hpp"

#include <span>

#include "base/random.hpp"
#include "model/object.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/object/artifact_powers.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/odds.hpp"
#include "rules/object/random_artifact.hpp"

namespace tolvern {
namespace {

// A power that an ego item has one time in `odds`.
struct Perhaps {
    // The defaults make a row without a `perhaps` harmless: the roll is still made, but it adds no
    // flags.
    int odds = 1;
    ObjectFlags flags{};
};

// `rolls` is the row's weight against the total of its table. In `melee_egos`, whose total is 45,
// a row with 2 comes up 2 times in 45.
struct EgoChoice {
    int rolls;
    int ego;
    Perhaps perhaps{};
    void (*finish)(object_type& object, int level) = nullptr;  // What the table cannot say.
};

void roll_for(object_type& object, Perhaps perhaps) {
    if (one_in(perhaps.odds)) add_own_flags(object, perhaps.flags);
}

// The level goes unused; it is there to fit the signature of `finish`.
void make_random_artifact(object_type& object, int) {
    create_artifact(object, false);
}

// `EGO_NONE` makes `choose_ego` leave `name2` alone before the artifact is made. Its weight of 1
// means 1 in 45 for melee weapons, 1 in 21 for launchers, 1 in 23 for shields and 1 in 24 for body
// armour.
constexpr EgoChoice RANDOM_ARTIFACT{1, EGO_NONE, {}, make_random_artifact};

// The smaller it is, the likelier it is to grow.
void grow_while_small(byte_hack& die) {
    while (one_in(die)) ++die;
}

// The player's first realm counts here: `REALM_LIFE` doubles the chance of the extra flag from 1
// in 4 to 1 in 2.
void finish_white_lords(object_type& object, int) {
    roll_for(object, {p_ptr->realm1 == REALM_LIFE ? 2 : 4, {.flags1 = OBJ_F1_BLOWS}});
}

// One time in ten this overwrites the ego number from the table. The poison roll follows in both
// cases.
void finish_rearguard(object_type& object, int) {
    if (one_in(10)) object.name2 = EGO_LAST_STAND;
    roll_for(object, {3, {.flags2 = OBJ_F2_RES_POIS}});
}

// Serves both as the `finish` of a row and as a step of `finish_slay_dragon`, hence the unused
// level.
void add_two_resistances(object_type& object, int) {
    random_resistance(object, RESIST_ELEMENTS);
    random_resistance(object, RESIST_ELEMENTS);
}

void finish_slay_dragon(object_type& object, int level) {
    add_two_resistances(object, level);
    roll_for(object, {10, {.flags2 = OBJ_F2_RES_POIS}});
}

// Each slay is rolled on its own, so a weapon may gain several. About 1 weapon in 89 gains none at
// all.
void finish_butchery(object_type& object, int) {
    constexpr Perhaps slays[] = {
        {20, {.flags1 = OBJ_F1_SLAY_HUMANOID}}, {2, {.flags1 = OBJ_F1_SLAY_ELEMENTAL}},
        {4, {.flags1 = OBJ_F1_SLAY_ANIMAL}},    {5, {.flags1 = OBJ_F1_SLAY_EVIL}},
        {3, {.flags1 = OBJ_F1_SLAY_UNDEAD}},    {3, {.flags1 = OBJ_F1_SLAY_DEMON}},
        {2, {.flags1 = OBJ_F1_SLAY_ORC}},       {2, {.flags1 = OBJ_F1_SLAY_TROLL}},
        {2, {.flags1 = OBJ_F1_SLAY_GIANT}},     {4, {.flags1 = OBJ_F1_SLAY_DRAGON}},
        {20, {.flags1 = OBJ_F1_KILL_DRAGON}},
    };

    // Doubling needs no check, since no dice doubled are still none.
    if (one_in(3)) {
        object.dd *= 2;
    } else if (has_dice(object)) {
        // The die itself is the odds, so `has_dice` must come first to keep zero out. For 2d5,
        // `dd` grows to 3 half the time, and then to 4 one time in 3.
        grow_while_small(object.dd);
        grow_while_small(object.ds);
    }
    for (const Perhaps slay : slays) roll_for(object, slay);
}

// Three separate rolls: all of them fail in 16 of 45 cases, and any mix of the three flags can
// result.
void finish_old_empire(object_type& object, int) {
    roll_for(object, {5, {.flags2 = OBJ_F2_HOLD_LIFE}});
    roll_for(object, {3, {.flags1 = OBJ_F1_DEX}});
    roll_for(object, {3, {.flags2 = OBJ_F2_RES_FEAR}});
}

// A blunt weapon has an ego type of its own in place of this one.
void finish_razor(object_type& object, int level) {
    if (object.tval == TVAL_HAFTED) {
        // Replaces the number that `choose_ego` has just stored. `pval` then reaches at most 4,
        // against 6 for the other weapons.
        object.name2 = EGO_SUBSIDENCE;
        roll_for(object, {3, {.flags1 = OBJ_F1_BLOWS}});
        object.pval = 1 + m_bonus(3, level);
    } else {
        object.pval = 1 + m_bonus(5, level);
    }
}

// Grows the number of dice but not their sides. `a_m_aux_1` calls `grow_die` on `dd` afterwards,
// which normally cuts it back to the limit for ammunition.
void finish_ammo_butchery(object_type& object, int) {
    if (has_dice(object)) grow_while_small(object.dd);
}

void finish_thistledown(object_type& object, int) {
    if (one_in(2)) random_resistance(object, RESIST_HIGH);
}

constexpr EgoChoice melee_egos[] = {
    {1, EGO_WHITE_LORDS, {}, finish_white_lords},
    {1, EGO_REARGUARD, {}, finish_rearguard},
    {1, EGO_BRAND_ACID},
    {1, EGO_BRAND_ELEC},
    {1, EGO_BRAND_FIRE},
    {1, EGO_BRAND_COLD},
    {2, EGO_SLAY_ANIMAL},
    {2, EGO_SLAY_DRAGON, {}, finish_slay_dragon},
    {2, EGO_SLAY_EVIL},
    {2, EGO_SLAY_UNDEAD},
    {3, EGO_SLAY_ORC},
    {3, EGO_SLAY_TROLL},
    {3, EGO_SLAY_GIANT},
    {3, EGO_SLAY_DEMON},
    {1, EGO_ORC_BANE, {3, {.flags2 = OBJ_F2_RES_FEAR}}},
    {1, EGO_PILGRIM, {4, {.flags1 = OBJ_F1_SLAY_EVIL}}},
    {2, EGO_MURDER},
    {2, EGO_VAMPIRIC},
    {2, EGO_BRAND_POIS},
    {1, EGO_CHAOTIC},
    RANDOM_ARTIFACT,
    {1, EGO_BUTCHERY, {}, finish_butchery},
    {2, EGO_UNSTABLE, {5, {.flags1 = OBJ_F1_SLAY_DEMON}}},
    {1, EGO_OLD_EMPIRE, {}, finish_old_empire},
    {2, EGO_SLAY_ELEMENTAL, {}, add_two_resistances},
    {1, EGO_IMPATIENCE},
    {2, EGO_RAZOR, {}, finish_razor},
};
// Guards the odds of the whole table: changing one weight shifts the chance of every row, and this
// total must then change with it.
static_assert(total_rolls(melee_egos) == 45);

// With a single row, every digger that gets here becomes `EGO_UNDERMINING`.
constexpr EgoChoice digger_egos[] = {{1, EGO_UNDERMINING}};

// Four ego types stand here twice and their weights add up: `EGO_HEAVY_DRAW` has 8 chances in 21,
// `EGO_SIEGE` 2.
constexpr EgoChoice launcher_egos[] = {
    {1, EGO_SIEGE},   {1, EGO_VOLLEYS},    {4, EGO_HEAVY_DRAW}, {4, EGO_MARKSMAN}, {1, EGO_SIEGE},
    {1, EGO_VOLLEYS}, {4, EGO_HEAVY_DRAW}, {4, EGO_MARKSMAN},   RANDOM_ARTIFACT,
};
static_assert(total_rolls(launcher_egos) == 21);

constexpr EgoChoice ammo_egos[] = {
    {2, EGO_AMMO_SPITE}, {1, EGO_AMMO_FIRE},
    {1, EGO_AMMO_COLD},  {2, EGO_AMMO_ANIMAL},
    {2, EGO_AMMO_EVIL},  {2, EGO_AMMO_DRAGON},
    {1, EGO_AMMO_ELEC},  {1, EGO_AMMO_BUTCHERY, {}, finish_ammo_butchery},
    {1, EGO_AMMO_ACID},  {2, EGO_AMMO_UNDEAD},
    {2, EGO_AMMO_DEMON}, {2, EGO_AMMO_BORDER_WARS},
    {2, EGO_AMMO_POIS},
};
static_assert(total_rolls(ammo_egos) == 21);

// The weights add up to 24. Since `artifact_or_row` first takes away 1 time in 20,
// `EGO_THISTLEDOWN` comes to 19/20 of 11/24, about 44 in 100.
constexpr EgoChoice boots_egos[] = {
    {1, EGO_DESERTER},
    {4, EGO_POACHER},
    {8, EGO_UNFETTERED},
    {11, EGO_THISTLEDOWN, {}, finish_thistledown},
};

constexpr EgoChoice gloves_egos[] = {
    {5, EGO_ESCAPIST},
    {2, EGO_DUELLIST},
    {2, EGO_LIGHT_FINGERS, {3, {.flags2 = OBJ_F2_SUST_DEX}}},
    {1, EGO_STRANGLER, {3, {.flags2 = OBJ_F2_SUST_STR}}},
};

constexpr EgoChoice helm_egos[] = {
    {2, EGO_LEARNING},  {2, EGO_SECOND_THOUGHTS},
    {2, EGO_COMPOSURE}, {3, EGO_VIGILANCE, {6, {.flags3 = OBJ_F3_TELEPATHY}}},
    {3, EGO_BEACON},    {3, EGO_OWL},
};

// `EGO_VIGILANCE` is likelier here than on a helm, 3 in 10 against 3 in 15, and brings telepathy 1
// time in 3 instead of 1 in 6.
constexpr EgoChoice crown_egos[] = {
    {1, EGO_PHILOSOPHER_KING}, {1, EGO_USURPER},   {1, EGO_LONG_REIGN},
    {3, EGO_PRETENDER},        {1, EGO_SPYMASTER}, {3, EGO_VIGILANCE, {3, {.flags3 = OBJ_F3_TELEPATHY}}},
};

constexpr EgoChoice shield_egos[] = {
    {3, EGO_SHIELD_RES_ACID},
    {5, EGO_SHIELD_RES_ELEC},
    {5, EGO_SHIELD_RES_FIRE},
    {5, EGO_SHIELD_RES_COLD},
    {2, EGO_FOUR_QUARTERS, {4, {.flags2 = OBJ_F2_RES_POIS}}},
    {2, EGO_RETORT},
    RANDOM_ARTIFACT,
};

constexpr EgoChoice cloak_egos[] = {
    {8, EGO_OILED_CANVAS}, {8, EGO_SKULKING}, {1, EGO_EXILE}, {1, EGO_CRACKLING}, {1, EGO_CINDERS},
};

constexpr EgoChoice body_egos[] = {
    {4, EGO_BODY_RES_ACID},
    {4, EGO_BODY_RES_ELEC},
    {4, EGO_BODY_RES_FIRE},
    {4, EGO_BODY_RES_COLD},
    {2, EGO_ALL_WEATHERS, {4, {.flags2 = OBJ_F2_RES_POIS}}},
    {2, EGO_PLANE_WALKER},
    {2, EGO_SPINES, {6, {.flags2 = OBJ_F2_RES_POIS}}},
    {1, EGO_OLD_CAMPAIGNER, {3, {.flags2 = OBJ_F2_SUST_CON}}},
    RANDOM_ARTIFACT,
};

// These single rows stand at namespace scope because `draw_choice` returns a reference, which must
// outlive the call.
constexpr EgoChoice ROBE_EGO{1, EGO_UNCHANGING};
constexpr EgoChoice NO_EGO{1, EGO_NONE};

// For the classes whose table has no row for a random artifact.
const EgoChoice& artifact_or_row(std::span<const EgoChoice> egos) {
    return one_in(20) ? RANDOM_ARTIFACT : random_row(egos);
}

const EgoChoice& draw_choice(const object_type& object) {
    if (is_ammo(object.tval)) return random_row(ammo_egos);
    if (is_melee_weapon(object.tval)) return random_row(melee_egos);

    switch (object.tval) {
        case TVAL_BOW: return random_row(launcher_egos);
        case TVAL_DIGGER: return random_row(digger_egos);
        case TVAL_BOOTS: return artifact_or_row(boots_egos);
        case TVAL_GLOVES: return artifact_or_row(gloves_egos);
        case TVAL_HELM: return artifact_or_row(helm_egos);
        case TVAL_CROWN: return artifact_or_row(crown_egos);
        case TVAL_CLOAK: return artifact_or_row(cloak_egos);
        // A deflecting shield draws no row, so it gets neither an ego type nor a random artifact
        // here.
        case TVAL_SHIELD: return object.sval == SVAL_SHIELD_DEFLECTING ? NO_EGO : random_row(shield_egos);
        case TVAL_SOFT_ARMOR:
            // The 10 in 100 is rolled for robes alone. A robe that misses it draws from the same
            // table as other body armour.
            return object.sval == SVAL_SOFT_ARMOR_ROBE && percent_chance(10) ? ROBE_EGO
                                                                             : random_row(body_egos);
        case TVAL_HARD_ARMOR: return random_row(body_egos);
        default: return NO_EGO;
    }
}

}  // namespace

// A class without a table gets `NO_EGO`, which passes through all three steps without changing the
// object.
void choose_ego(object_type& object, int level) {
    const EgoChoice& choice = draw_choice(object);
    if (choice.ego != EGO_NONE) object.name2 = choice.ego;
    roll_for(object, choice.perhaps);
    if (choice.finish) choice.finish(object, level);
}

}  // namespace tolvern
