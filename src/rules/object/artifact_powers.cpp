/*
 * Gives an object one more random power, drawn by a die from a table of weighted rows. Before the
 * draw, the current bias may add powers of its own from a second table, and one of these may
 * replace the draw altogether. A granted row can in turn set the bias while there is none, so the
 * powers given earlier steer the later ones through the shared artifact_bias. That variable
 * outlives the call, so whoever starts a new object has to begin with the bias meant for it.
 */
#include "rules/object/artifact_powers.hpp"

#include <array>
#include <span>

#include "base/random.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/odds.hpp"

namespace tolvern {
namespace {

using ObjectTest = bool (*)(const object_type& object);

// A power that a bias gives before any is drawn.
struct Preference {
    ArtifactBias bias;
    ObjectFlags flags;
    // Rolled afresh each time the row is considered, and only after the bias and the object have
    // been found to fit.
    Odds odds = ALWAYS;
    // Null means that the row suits every object.
    ObjectTest suits = nullptr;
    bool free = false;  // It never takes the place of the power to be drawn.
};

// The default is a leaning to no bias that always comes up. It fills the unused places of a row
// harmlessly, since it only replaces ARTIFACT_BIAS_NONE with itself.
struct Leaning {
    Odds odds = ALWAYS;
    ArtifactBias bias = ARTIFACT_BIAS_NONE;
};

// A row of a table for a die.
struct Power {
    // How many faces of the die belong to this row, so it is the row's weight in the draw.
    int rolls;
    ObjectFlags flags;
    std::array<Leaning, 3> leanings{};  // Without a bias, the first of these that comes up becomes it.
    ObjectTest suits = nullptr;         // When it does not, all starts again.
    // Sets what flags cannot express, such as the size of a bonus; null when the flags are enough.
    void (*finish)(object_type& object) = nullptr;
    // Lets a refused row still set the bias, though only after the power that replaces it has been
    // given.
    bool leans_even_if_unsuited = false;
};

constexpr std::array<Leaning, 3> leans(Leaning first, Leaning second = {}, Leaning third = {}) {
    return {first, second, third};
}

constexpr std::array<Leaning, 3> leans(ArtifactBias bias) {
    return leans({ALWAYS, bias});
}

// A stat nearly always sets its own bias, and else perhaps that of a class that lives by it.
constexpr std::array<Leaning, 3> leans_to_stat(ArtifactBias stat, Leaning otherwise = {}) {
    // The second leaning is tried only when the first fails. For STR the warrior bias thus needs 1
    // chance in 13 and then 1 in 7, which is 1 in 91.
    return leans({all_but_once_in(13), stat}, otherwise);
}

// Relies on the numeric order of the tval constants: every kind from TVAL_CLOAK to TVAL_HARD_ARMOR
// counts, both ends included.
bool covers_body(const object_type& object) {
    return object.tval >= TVAL_CLOAK && object.tval <= TVAL_HARD_ARMOR;
}

bool can_reflect(const object_type& object) {
    return object.tval == TVAL_HELM || object.tval == TVAL_SHIELD || object.tval == TVAL_CLOAK ||
           object.tval == TVAL_HARD_ARMOR;
}

bool is_edged(const object_type& object) {
    return is_edged_weapon(object.tval);
}

bool is_not_hafted(const object_type& object) {
    return object.tval != TVAL_HAFTED;
}

bool is_not_launcher(const object_type& object) {
    return object.tval != TVAL_BOW;
}

// Not a test of the object but a roll, made in the place of one so that an immunity is refused 11
// times in 12 and the draw begins again.
bool immunity_takes(const object_type&) {
    return one_in(12);
}

// Replaces the bonus the object had, unlike the attack bonuses below, which are added to the old
// values.
void give_armor_bonus(object_type& object) {
    object.to_a = rand_between(5, 15);
}

void give_attack_bonuses(object_type& object) {
    object.to_h += rand_between(5, 15);
    object.to_d += rand_between(5, 15);
}

// The order matters, as each power added has an even chance of ending the search. A warrior object
// with none of the three stats gains STR at once, CON half the time and DEX a quarter of the time,
// and goes on to the ordinary draw 1 time in 8.
constexpr Preference preferred_plusses[] = {
    {ARTIFACT_BIAS_WARRIOR, {.flags1 = OBJ_F1_STR}},   {ARTIFACT_BIAS_WARRIOR, {.flags1 = OBJ_F1_CON}},
    {ARTIFACT_BIAS_WARRIOR, {.flags1 = OBJ_F1_DEX}},   {ARTIFACT_BIAS_MAGE, {.flags1 = OBJ_F1_INT}},
    {ARTIFACT_BIAS_PRIESTLY, {.flags1 = OBJ_F1_WIS}},  {ARTIFACT_BIAS_RANGER, {.flags1 = OBJ_F1_CON}},
    {ARTIFACT_BIAS_RANGER, {.flags1 = OBJ_F1_DEX}},    {ARTIFACT_BIAS_RANGER, {.flags1 = OBJ_F1_STR}},
    {ARTIFACT_BIAS_ROGUE, {.flags1 = OBJ_F1_STEALTH}}, {ARTIFACT_BIAS_ROGUE, {.flags1 = OBJ_F1_SEARCH}},
    {ARTIFACT_BIAS_STR, {.flags1 = OBJ_F1_STR}},       {ARTIFACT_BIAS_INT, {.flags1 = OBJ_F1_INT}},
    {ARTIFACT_BIAS_WIS, {.flags1 = OBJ_F1_WIS}},       {ARTIFACT_BIAS_DEX, {.flags1 = OBJ_F1_DEX}},
    {ARTIFACT_BIAS_CON, {.flags1 = OBJ_F1_CON}},       {ARTIFACT_BIAS_CHR, {.flags1 = OBJ_F1_CHR}},
};

// The last two rows are for weapons only.
constexpr int ARMOR_PLUS_ROLLS = 19;
// Armour rolls only 1 to 19, and 19 is the single roll for speed. A row put in above that point
// shifts the limit, so ARMOR_PLUS_ROLLS must move with it.
constexpr Power plusses[] = {
    {2, {.flags1 = OBJ_F1_STR}, leans_to_stat(ARTIFACT_BIAS_STR, {once_in(7), ARTIFACT_BIAS_WARRIOR})},
    {2, {.flags1 = OBJ_F1_INT}, leans_to_stat(ARTIFACT_BIAS_INT, {once_in(7), ARTIFACT_BIAS_MAGE})},
    {2, {.flags1 = OBJ_F1_WIS}, leans_to_stat(ARTIFACT_BIAS_WIS, {once_in(7), ARTIFACT_BIAS_PRIESTLY})},
    {2, {.flags1 = OBJ_F1_DEX}, leans_to_stat(ARTIFACT_BIAS_DEX, {once_in(7), ARTIFACT_BIAS_ROGUE})},
    {2, {.flags1 = OBJ_F1_CON}, leans_to_stat(ARTIFACT_BIAS_CON, {once_in(9), ARTIFACT_BIAS_RANGER})},
    {2, {.flags1 = OBJ_F1_CHR}, leans_to_stat(ARTIFACT_BIAS_CHR)},
    {2, {.flags1 = OBJ_F1_STEALTH}, leans({once_in(3), ARTIFACT_BIAS_ROGUE})},
    {2, {.flags1 = OBJ_F1_SEARCH}, leans({once_in(9), ARTIFACT_BIAS_RANGER})},
    {2, {.flags1 = OBJ_F1_INFRA}},
    {1, {.flags1 = OBJ_F1_SPEED}, leans({once_in(11), ARTIFACT_BIAS_ROGUE})},
    {2, {.flags1 = OBJ_F1_TUNNEL}},
    {2, {.flags1 = OBJ_F1_BLOWS}, leans({once_in(11), ARTIFACT_BIAS_WARRIOR}), is_not_launcher},
};
// Stops the build when a weight changes unnoticed.
static_assert(total_rolls(plusses) == 23);

// The plain resistance stands before the immunity of the same element, so the rare immunity is
// tried only if the resistance did not end the search or was already there.
constexpr Preference preferred_resistances[] = {
    {ARTIFACT_BIAS_ACID, {.flags2 = OBJ_F2_RES_ACID}},
    {ARTIFACT_BIAS_ACID, {.flags2 = OBJ_F2_IM_ACID}, once_in(20)},
    {ARTIFACT_BIAS_ELEC, {.flags2 = OBJ_F2_RES_ELEC}},
    {ARTIFACT_BIAS_ELEC, {.flags3 = OBJ_F3_SH_ELEC}, ALWAYS, covers_body},
    {ARTIFACT_BIAS_ELEC, {.flags2 = OBJ_F2_IM_ELEC}, once_in(20)},
    {ARTIFACT_BIAS_FIRE, {.flags2 = OBJ_F2_RES_FIRE}},
    {ARTIFACT_BIAS_FIRE, {.flags3 = OBJ_F3_SH_FIRE}, ALWAYS, covers_body},
    {ARTIFACT_BIAS_FIRE, {.flags2 = OBJ_F2_IM_FIRE}, once_in(20)},
    {ARTIFACT_BIAS_COLD, {.flags2 = OBJ_F2_RES_COLD}},
    {ARTIFACT_BIAS_COLD, {.flags2 = OBJ_F2_IM_COLD}, once_in(20)},
    {ARTIFACT_BIAS_POIS, {.flags2 = OBJ_F2_RES_POIS}},
    {ARTIFACT_BIAS_POIS, {.flags3 = OBJ_F3_SPINES}, ALWAYS, covers_body},
    {ARTIFACT_BIAS_WARRIOR, {.flags2 = OBJ_F2_RES_FEAR}, all_but_once_in(3)},
    {ARTIFACT_BIAS_WARRIOR, {.flags3 = OBJ_F3_NO_MAGIC}, once_in(3)},
    {ARTIFACT_BIAS_NECROMANTIC, {.flags2 = OBJ_F2_RES_NETHER}},
    {ARTIFACT_BIAS_NECROMANTIC, {.flags2 = OBJ_F2_RES_POIS}},
    {ARTIFACT_BIAS_NECROMANTIC, {.flags2 = OBJ_F2_RES_DARK}},
    {ARTIFACT_BIAS_CHAOS, {.flags2 = OBJ_F2_RES_CHAOS}},
    {ARTIFACT_BIAS_CHAOS, {.flags2 = OBJ_F2_RES_CONF}},
    {ARTIFACT_BIAS_CHAOS, {.flags2 = OBJ_F2_RES_DISEN}},
};

// An aura needs something worn on the body, but its element becomes the theme even when the object
// cannot carry it.
constexpr Power aura(ObjectFlags flags, ArtifactBias bias) {
    return {.rolls = 1,
            .flags = flags,
            .leanings = leans(bias),
            .suits = covers_body,
            .leans_even_if_unsuited = true};
}

// Each `ResistanceRolls` names a run of these rolls.
constexpr Power resistances[] = {
    {1, {.flags2 = OBJ_F2_IM_ACID}, leans(ARTIFACT_BIAS_ACID), immunity_takes},
    {1, {.flags2 = OBJ_F2_IM_ELEC}, leans(ARTIFACT_BIAS_ELEC), immunity_takes},
    {1, {.flags2 = OBJ_F2_IM_COLD}, leans(ARTIFACT_BIAS_COLD), immunity_takes},
    {1, {.flags2 = OBJ_F2_IM_FIRE}, leans(ARTIFACT_BIAS_FIRE), immunity_takes},
    {2, {.flags2 = OBJ_F2_RES_ACID}, leans(ARTIFACT_BIAS_ACID)},
    {2, {.flags2 = OBJ_F2_RES_ELEC}, leans(ARTIFACT_BIAS_ELEC)},
    {2, {.flags2 = OBJ_F2_RES_FIRE}, leans(ARTIFACT_BIAS_FIRE)},
    {2, {.flags2 = OBJ_F2_RES_COLD}, leans(ARTIFACT_BIAS_COLD)},
    {1, {.flags2 = OBJ_F2_RES_ACID}, leans(ARTIFACT_BIAS_ACID)},
    {1, {.flags2 = OBJ_F2_RES_ELEC}, leans(ARTIFACT_BIAS_ELEC)},
    {1, {.flags2 = OBJ_F2_RES_FIRE}, leans(ARTIFACT_BIAS_FIRE)},
    {1, {.flags2 = OBJ_F2_RES_COLD}, leans(ARTIFACT_BIAS_COLD)},
    {2,
     {.flags2 = OBJ_F2_RES_POIS},
     leans({all_but_once_in(4), ARTIFACT_BIAS_POIS}, {once_in(2), ARTIFACT_BIAS_NECROMANTIC},
           {once_in(2), ARTIFACT_BIAS_ROGUE})},
    {2, {.flags2 = OBJ_F2_RES_FEAR}, leans({once_in(3), ARTIFACT_BIAS_WARRIOR})},
    {1, {.flags2 = OBJ_F2_RES_LITE}},
    {1, {.flags2 = OBJ_F2_RES_DARK}},
    {2, {.flags2 = OBJ_F2_RES_BLIND}},
    {2, {.flags2 = OBJ_F2_RES_CONF}, leans({once_in(6), ARTIFACT_BIAS_CHAOS})},
    {2, {.flags2 = OBJ_F2_RES_SOUND}},
    {2, {.flags2 = OBJ_F2_RES_SHARDS}},
    {2, {.flags2 = OBJ_F2_RES_NETHER}, leans({once_in(3), ARTIFACT_BIAS_NECROMANTIC})},
    {2, {.flags2 = OBJ_F2_RES_NEXUS}},
    {2, {.flags2 = OBJ_F2_RES_CHAOS}, leans({once_in(2), ARTIFACT_BIAS_CHAOS})},
    {2, {.flags2 = OBJ_F2_RES_DISEN}},
    aura({.flags3 = OBJ_F3_SH_ELEC}, ARTIFACT_BIAS_ELEC),
    aura({.flags3 = OBJ_F3_SH_FIRE}, ARTIFACT_BIAS_FIRE),
    aura({.flags3 = OBJ_F3_SPINES}, ARTIFACT_BIAS_POIS),
    {1, {.flags2 = OBJ_F2_REFLECT}, {}, can_reflect},
};
// The rows fill the rolls in order: immunities 1 to 4, the elements 5 to 16, the higher
// resistances 17 to 38, auras 39 to 41 and reflection 42.
static_assert(total_rolls(resistances) == 42);
// Ties both ends of RESIST_HIGH to their rows, because the ranges in the header are bare numbers
// that a moved row would silently turn into other resistances.
static_assert(row_for_roll(resistances, RESIST_HIGH.first).flags.flags2 == OBJ_F2_RES_POIS);
static_assert(row_for_roll(resistances, RESIST_HIGH.last).flags.flags2 == OBJ_F2_RES_DISEN);

// The row for light is free, so a fire object gains it and still draws an ability.
constexpr Preference preferred_abilities[] = {
    {ARTIFACT_BIAS_RANGER, {.flags2 = OBJ_F2_SUST_CON}},
    {ARTIFACT_BIAS_STR, {.flags2 = OBJ_F2_SUST_STR}},
    {ARTIFACT_BIAS_INT, {.flags2 = OBJ_F2_SUST_INT}},
    {ARTIFACT_BIAS_WIS, {.flags2 = OBJ_F2_SUST_WIS}},
    {ARTIFACT_BIAS_DEX, {.flags2 = OBJ_F2_SUST_DEX}},
    {ARTIFACT_BIAS_CON, {.flags2 = OBJ_F2_SUST_CON}},
    {ARTIFACT_BIAS_CHR, {.flags2 = OBJ_F2_SUST_CHR}},
    {ARTIFACT_BIAS_CHAOS, {.flags3 = OBJ_F3_TELEPORT}},
    {.bias = ARTIFACT_BIAS_FIRE, .flags = {.flags3 = OBJ_F3_LITE}, .free = true},
};

// Two rows may carry the same flag, and their rolls then add up: FREE_ACT has 2 + 1 = 3 chances in
// 32. The two SHOW_MODS rows differ in the bonus they set, and the first is refused for armour.
constexpr Power abilities[] = {
    {1, {.flags2 = OBJ_F2_SUST_STR}, leans(ARTIFACT_BIAS_STR)},
    {1, {.flags2 = OBJ_F2_SUST_INT}, leans(ARTIFACT_BIAS_INT)},
    {1, {.flags2 = OBJ_F2_SUST_WIS}, leans(ARTIFACT_BIAS_WIS)},
    {1, {.flags2 = OBJ_F2_SUST_DEX}, leans(ARTIFACT_BIAS_DEX)},
    {1, {.flags2 = OBJ_F2_SUST_CON}, leans(ARTIFACT_BIAS_CON)},
    {1, {.flags2 = OBJ_F2_SUST_CHR}, leans(ARTIFACT_BIAS_CHR)},
    {2, {.flags2 = OBJ_F2_FREE_ACT}},
    {1,
     {.flags2 = OBJ_F2_HOLD_LIFE},
     leans({once_in(5), ARTIFACT_BIAS_PRIESTLY}, {once_in(6), ARTIFACT_BIAS_NECROMANTIC})},
    {2, {.flags3 = OBJ_F3_LITE}},
    {2, {.flags3 = OBJ_F3_FEATHER}},
    {1, {.flags2 = OBJ_F2_FREE_ACT}},
    {3, {.flags3 = OBJ_F3_SEE_INVIS}},
    {1, {.flags3 = OBJ_F3_TELEPATHY}, leans({once_in(9), ARTIFACT_BIAS_MAGE})},
    {2, {.flags3 = OBJ_F3_SLOW_DIGEST}},
    {2, {.flags3 = OBJ_F3_REGEN}},
    {1, {.flags3 = OBJ_F3_TELEPORT}},
    {3, {.flags3 = OBJ_F3_SHOW_MODS}, {}, counts_as_weapon, give_armor_bonus},
    {3, {.flags3 = OBJ_F3_SHOW_MODS}, {}, nullptr, give_attack_bonuses},
    {1, {.flags3 = OBJ_F3_NO_MAGIC}},
    {1, {.flags3 = OBJ_F3_NO_TELE}},
    {1, {.flags3 = OBJ_F3_DEVICES}, leans({once_in(2), ARTIFACT_BIAS_MAGE}, {ALWAYS, ARTIFACT_BIAS_INT})},
};
static_assert(total_rolls(abilities) == 32);

// The blessing is free and is kept for edged weapons, so a priestly object goes on to draw a slay
// or brand as well.
constexpr Preference preferred_slays[] = {
    {ARTIFACT_BIAS_CHAOS, {.flags1 = OBJ_F1_CHAOTIC}},
    {.bias = ARTIFACT_BIAS_PRIESTLY, .flags = {.flags3 = OBJ_F3_BLESSED}, .suits = is_edged, .free = true},
    {ARTIFACT_BIAS_NECROMANTIC, {.flags1 = OBJ_F1_VAMPIRIC}},
    {ARTIFACT_BIAS_NECROMANTIC, {.flags1 = OBJ_F1_BRAND_POIS}, once_in(2)},
    {ARTIFACT_BIAS_RANGER, {.flags1 = OBJ_F1_SLAY_ANIMAL}},
    {ARTIFACT_BIAS_RANGER, {.flags1 = OBJ_F1_SLAY_ELEMENTAL}, once_in(2)},
    {ARTIFACT_BIAS_ROGUE, {.flags1 = OBJ_F1_BRAND_POIS}},
    {ARTIFACT_BIAS_POIS, {.flags1 = OBJ_F1_BRAND_POIS}},
    {ARTIFACT_BIAS_FIRE, {.flags1 = OBJ_F1_BRAND_FIRE}},
    {ARTIFACT_BIAS_COLD, {.flags1 = OBJ_F1_BRAND_COLD}},
    {ARTIFACT_BIAS_ELEC, {.flags1 = OBJ_F1_BRAND_ELEC}},
    {ARTIFACT_BIAS_ACID, {.flags1 = OBJ_F1_BRAND_ACID}},
    {ARTIFACT_BIAS_LAW, {.flags1 = OBJ_F1_SLAY_EVIL}},
    {ARTIFACT_BIAS_LAW, {.flags1 = OBJ_F1_SLAY_UNDEAD}},
    {ARTIFACT_BIAS_LAW, {.flags1 = OBJ_F1_SLAY_DEMON}},
};

// For the poison brand the last leaning always comes up, so an object without a bias leaves that
// row with one.
constexpr Power slays[] = {
    {2, {.flags1 = OBJ_F1_SLAY_ELEMENTAL}},
    {2, {.flags1 = OBJ_F1_SLAY_ANIMAL}},
    {2,
     {.flags1 = OBJ_F1_SLAY_EVIL},
     leans({once_in(2), ARTIFACT_BIAS_LAW}, {once_in(9), ARTIFACT_BIAS_PRIESTLY})},
    {2, {.flags1 = OBJ_F1_SLAY_UNDEAD}, leans({once_in(9), ARTIFACT_BIAS_PRIESTLY})},
    {2, {.flags1 = OBJ_F1_SLAY_DEMON}, leans({once_in(9), ARTIFACT_BIAS_PRIESTLY})},
    {2, {.flags1 = OBJ_F1_SLAY_ORC}},
    {2, {.flags1 = OBJ_F1_SLAY_TROLL}},
    {2, {.flags1 = OBJ_F1_SLAY_GIANT}},
    {2, {.flags1 = OBJ_F1_SLAY_DRAGON}},
    {1, {.flags1 = OBJ_F1_KILL_DRAGON}},
    {2, {.flags1 = OBJ_F1_VORPAL}, leans({once_in(9), ARTIFACT_BIAS_WARRIOR}), is_not_hafted},
    {1, {.flags1 = OBJ_F1_IMPACT}},
    {2, {.flags1 = OBJ_F1_BRAND_FIRE}, leans(ARTIFACT_BIAS_FIRE)},
    {2, {.flags1 = OBJ_F1_BRAND_COLD}, leans(ARTIFACT_BIAS_COLD)},
    {2, {.flags1 = OBJ_F1_BRAND_ELEC}, leans(ARTIFACT_BIAS_ELEC)},
    {2, {.flags1 = OBJ_F1_BRAND_ACID}, leans(ARTIFACT_BIAS_ACID)},
    {2,
     {.flags1 = OBJ_F1_BRAND_POIS},
     leans({all_but_once_in(3), ARTIFACT_BIAS_POIS}, {once_in(6), ARTIFACT_BIAS_NECROMANTIC},
           {ALWAYS, ARTIFACT_BIAS_ROGUE})},
    {2, {.flags1 = OBJ_F1_VAMPIRIC}, leans(ARTIFACT_BIAS_NECROMANTIC)},
    {2, {.flags1 = OBJ_F1_CHAOTIC}, leans(ARTIFACT_BIAS_CHAOS)},
};
static_assert(total_rolls(slays) == 36);

// Neither row has a suits test, which matters because launchers are granted a row without one
// being asked.
constexpr Power launcher_powers[] = {
    {3, {.flags3 = OBJ_F3_XTRA_MIGHT}, leans({once_in(9), ARTIFACT_BIAS_RANGER})},
    {3, {.flags3 = OBJ_F3_XTRA_SHOTS}, leans({once_in(9), ARTIFACT_BIAS_RANGER})},
};

// Adds what the bias prefers and the object lacks. True when one of them is to be the whole power.
bool add_preferred(object_type& object, std::span<const Preference> preferences) {
    for (const Preference& preference : preferences) {
        // Passing over an unfit row costs no roll of its odds.
        if (preference.bias != artifact_bias || (preference.suits && !preference.suits(object))) continue;
        // A power the object already has is skipped, so it can neither be given twice nor use up
        // the draw.
        if (!comes_up(preference.odds) || has_any(own_flags(object), preference.flags)) continue;

        add_own_flags(object, preference.flags);
        // A free row must be tested before the coin is tossed, as it may never end the search.
        if (!preference.free && one_in(2)) return true;
    }
    return false;
}

// The first leaning to come up wins, since it ends the state without a bias that the others need.
// An existing bias is never changed.
void lean_toward(const Power& power) {
    for (const Leaning& leaning : power.leanings) {
        if (artifact_bias == ARTIFACT_BIAS_NONE && comes_up(leaning.odds)) artifact_bias = leaning.bias;
    }
}

// Asks neither suits nor whether the flags are already there, so the caller has to check what
// matters. A drawn power may therefore repeat one the object has.
void grant(object_type& object, const Power& power) {
    add_own_flags(object, power.flags);
    if (power.finish) power.finish(object);
    lean_toward(power);
}

// Draws from the first `rolls` rolls of `powers`, unless the bias has its way first.
void add_power(object_type& object, std::span<const Preference> preferences, std::span<const Power> powers,
               int rolls) {
    if (add_preferred(object, preferences)) return;

    // The roll runs from 1, and a smaller number of rolls cuts off the rows at the end of the
    // table.
    const Power& power = row_for_roll(powers, randint1(rolls));
    if (!power.suits || power.suits(object)) return grant(object, power);

    // Starting again includes the preferences, so a refused row can lead to further preferred
    // powers. It ends because each table also has rows that suit any object.
    add_power(object, preferences, powers, rolls);
    // Coming after the new draw, this has an effect only if the power given instead has set no
    // bias.
    if (power.leans_even_if_unsuited) lean_toward(power);
}

}  // namespace

// Grants the row without its suits test, so a range that reached below 5 would hand out immunities
// without their 1 in 12 roll, and one above 38 would put auras on anything. The named ranges stay
// between the two. The bias is not consulted, but it can still be set here.
void random_resistance(object_type& object, ResistanceRolls rolls) {
    grant(object, row_for_roll(resistances, rand_between(rolls.first, rolls.last)));
}

void random_resistance(object_type& object) {
    add_power(object, preferred_resistances, resistances, total_rolls(resistances));
}

void random_plus(object_type& object) {
    add_power(object, preferred_plusses, plusses,
              counts_as_weapon(object) ? total_rolls(plusses) : ARMOR_PLUS_ROLLS);
}

// Armour that rolls 24 to 26, the armour bonus, begins again.
void random_misc(object_type& object) {
    add_power(object, preferred_abilities, abilities, total_rolls(abilities));
}

// A launcher takes one of its own two powers at once, with no regard to the bias, though the power
// may set one.
void random_slay(object_type& object) {
    if (object.tval == TVAL_BOW) return grant(object, random_row(launcher_powers));
    add_power(object, preferred_slays, slays, total_rolls(slays));
}

}  // namespace tolvern
