/*
 * Prices an object in gold, either by what the player knows or by all that is true of it.
 * `object_value` chooses between a base price for the kind and `object_value_real`, then takes off
 * the discount. The real price starts from the kind, artifact, ego or flag costs, and adds combat
 * bonuses, sized bonuses and charges. Flag prices sit in tables that `total_cost` sums, so a new
 * power is priced by adding it to a row. Results can be zero or negative, and the stores treat
 * both as worthless.
 */
#include "rules/object/value.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>

#include "model/activation.hpp"
#include "rules/object/flags.hpp"

namespace tolvern {
namespace {

// The worth of each one of these flags.
struct FlagCost {
    u32b flags;
    int cost;
};

// These two are for each point of the bonus.
constexpr FlagCost plus_costs[] = {
    {OBJ_F1_STR | OBJ_F1_INT | OBJ_F1_WIS | OBJ_F1_DEX | OBJ_F1_CON, 1000},
    {OBJ_F1_CHR | OBJ_F1_STEALTH, 250},
    {OBJ_F1_SEARCH, 100},
    {OBJ_F1_INFRA, 150},
    {OBJ_F1_TUNNEL, 175},
};
// Priced only when the bonus is above zero: speed of +2 adds 6000, while speed of -2 takes nothing
// off here.
constexpr FlagCost positive_plus_costs[] = {
    {OBJ_F1_SPEED | OBJ_F1_BLOWS, 3000},
};

constexpr FlagCost flags1_costs[] = {
    {OBJ_F1_IMPACT, 1000},
    {OBJ_F1_SLAY_ORC, 3000},
    {OBJ_F1_SLAY_ELEMENTAL | OBJ_F1_SLAY_ANIMAL | OBJ_F1_SLAY_UNDEAD | OBJ_F1_SLAY_DEMON, 3500},
    {OBJ_F1_SLAY_TROLL | OBJ_F1_SLAY_GIANT | OBJ_F1_SLAY_DRAGON, 3500},
    {OBJ_F1_SLAY_EVIL, 4500},
    {OBJ_F1_SLAY_HUMANOID | OBJ_F1_CHAOTIC | OBJ_F1_VORPAL | OBJ_F1_BRAND_FIRE | OBJ_F1_BRAND_COLD, 5000},
    {OBJ_F1_KILL_DRAGON, 5500},
    {OBJ_F1_BRAND_POIS | OBJ_F1_BRAND_ACID | OBJ_F1_BRAND_ELEC, 7500},
    {OBJ_F1_VAMPIRIC, 10000},
};

constexpr FlagCost flags2_costs[] = {
    {OBJ_F2_SUST_CHR, 250},
    {OBJ_F2_SUST_STR | OBJ_F2_SUST_INT | OBJ_F2_SUST_WIS | OBJ_F2_SUST_DEX | OBJ_F2_SUST_CON, 850},
    {OBJ_F2_RES_ACID | OBJ_F2_RES_ELEC | OBJ_F2_RES_FIRE | OBJ_F2_RES_COLD, 1250},
    {OBJ_F2_RES_LITE | OBJ_F2_RES_DARK, 1750},
    {OBJ_F2_RES_BLIND | OBJ_F2_RES_CONF | OBJ_F2_RES_SOUND | OBJ_F2_RES_SHARDS, 2000},
    {OBJ_F2_RES_NETHER | OBJ_F2_RES_NEXUS | OBJ_F2_RES_CHAOS, 2000},
    {OBJ_F2_RES_POIS | OBJ_F2_RES_FEAR, 2500},
    {OBJ_F2_FREE_ACT, 4500},
    {OBJ_F2_HOLD_LIFE, 8000},
    {OBJ_F2_IM_ACID | OBJ_F2_IM_ELEC | OBJ_F2_IM_FIRE | OBJ_F2_IM_COLD, 10000},
    {OBJ_F2_REFLECT | OBJ_F2_RES_DISEN, 10000},
};

constexpr FlagCost flags3_costs[] = {
    {OBJ_F3_PERMA_CURSE, -15000},
    {OBJ_F3_DRAIN_EXP | OBJ_F3_AGGRAVATE | OBJ_F3_HEAVY_CURSE, -10000},
    {OBJ_F3_AUTO_CURSE | OBJ_F3_CURSED, -5000},
    {OBJ_F3_IGNORE_ELEMENTS | OBJ_F3_ACTIVATE, 100},
    {OBJ_F3_SLOW_DIGEST | OBJ_F3_BLESSED, 750},
    {OBJ_F3_FEATHER | OBJ_F3_LITE, 1250},
    {OBJ_F3_SEE_INVIS, 2000},
    {OBJ_F3_XTRA_MIGHT, 2250},
    {OBJ_F3_NO_TELE | OBJ_F3_NO_MAGIC | OBJ_F3_DEVICES | OBJ_F3_REGEN, 2500},
    {OBJ_F3_SPINES, 4000},
    {OBJ_F3_SH_FIRE | OBJ_F3_SH_ELEC, 5000},
    {OBJ_F3_TELEPATHY | OBJ_F3_XTRA_SHOTS, 10000},
    {OBJ_F3_WRAITH, 250000},
};

// What a point of `pval` adds to any object, on top of the above for one with powers of its own.
constexpr FlagCost pval_costs[] = {
    {OBJ_F1_ALL_STATS, 200},
    {OBJ_F1_STEALTH | OBJ_F1_SEARCH, 100},
    {OBJ_F1_INFRA | OBJ_F1_TUNNEL, 50},
    {OBJ_F1_BLOWS | OBJ_F1_SPEED, 3000},
};

int total_cost(std::span<const FlagCost> costs, u32b flags) {
    int total = 0;
    // The row's cost counts once for each bit that matches: two of the four basic resistances make
    // 2 * 1250 = 2500. A flag put in two rows of one table would be paid for twice.
    for (const FlagCost& row : costs) total += std::popcount(flags & row.flags) * row.cost;
    return total;
}

// The worth of an object of which the player knows the kind at most.
int object_value_base(const object_type& object) {
    if (is_aware(object)) return kind_of(object).cost;

    // An unrecognised kind gets a flat price by type, so the price gives no hint of which kind it
    // is.
    switch (object.tval) {
        case TVAL_FOOD: return 5;
        case TVAL_SCROLL:
        case TVAL_POTION: return 20;
        case TVAL_AMULET:
        case TVAL_RING: return 45;
        case TVAL_WAND: return 50;
        case TVAL_STAFF: return 70;
        case TVAL_ROD: return 90;
        default: return 0;
    }
}

// Whether its `pval` is the size of a bonus (or fuel, which no flag prices).
bool has_bonus_pval(int tval) {
    return is_weapon(tval) || is_armor(tval) || is_jewel(tval) || tval == TVAL_LITE;
}

bool has_penalty(const object_type& object) {
    if (has_bonus_pval(object.tval) && object.pval < 0) return true;
    // Weapons go by the sum: +5 to hit with -3 to damage is no penalty, but +1 with -3 is.
    if (is_weapon(object.tval)) return object.to_h + object.to_d < 0;
    if (is_armor(object.tval)) return object.to_a < 0;
    // For jewels a single negative number is enough, whatever the others make up for.
    if (is_jewel(object.tval)) return object.to_a < 0 || object.to_h < 0 || object.to_d < 0;
    return false;
}

// The worth of the kind with its powers; nothing when they make it worthless.
std::optional<int> value_with_powers(const object_type& object) {
    // Nothing, unlike a price of 0, stops `object_value_real` from adding bonuses on top.
    const int kind_cost = kind_of(object).cost;
    if (kind_cost == 0) return std::nullopt;

    // Flags of the object's own come first, so such an object is priced by its powers even if it
    // also has a `name1` or `name2`.
    if (own_flags(object) != ObjectFlags{}) return kind_cost + flag_cost(object, object.pval);
    if (object.name1 != 0) {
        if (a_info[object.name1].cost == 0) return std::nullopt;
        // An artifact's cost replaces that of its kind, while an ego's is added to it.
        return a_info[object.name1].cost;
    }
    if (object.name2 != 0) {
        if (e_info[object.name2].cost == 0) return std::nullopt;
        return kind_cost + e_info[object.name2].cost;
    }
    return kind_cost;
}

// The worth of its combat bonuses and of any dice beyond those of its kind.
int enchantment_value(const object_type& object) {
    const object_kind& kind = kind_of(object);
    // Only what exceeds the kind's own bonuses counts, as the kind's cost stands for the rest.
    // `to_a` is counted whole.
    const int attack = (object.to_h - kind.to_h) + (object.to_d - kind.to_d);
    // For a kind of 2d5, an object with 3d5 gains (3 - 2) * 5 = 5. Larger sides without more dice
    // add nothing.
    const int dice = object.dd > kind.dd && object.ds >= kind.ds ? (object.dd - kind.dd) * object.ds : 0;

    // Three points of attack bonus are worth 15 on a missile and 300 on a weapon.
    if (is_ammo(object.tval)) return 5 * (attack + dice);
    if (is_weapon(object.tval)) return 100 * (attack + dice + object.to_a);
    if (is_armor(object.tval) || is_jewel(object.tval)) return 100 * (attack + object.to_a);
    return 0;
}

}  // namespace

int flag_cost(const object_type& object, int plusses) {
    const ObjectFlags flags = object_flags(object);

    // A negative size turns these costs into deductions: strength at -2 takes off 2000.
    int total = total_cost(plus_costs, flags.flags1) * plusses;
    total += total_cost(positive_plus_costs, flags.flags1) * std::max(plusses, 0);
    total += total_cost(flags1_costs, flags.flags1);
    total += total_cost(flags2_costs, flags.flags2);
    total += total_cost(flags3_costs, flags.flags3);

    // Random teleporting is priced apart from the tables because its sign depends on whether the
    // object is cursed.
    if (flags.flags3 & OBJ_F3_TELEPORT) total += is_cursed(object) ? -7500 : 250;
    if (object.art_name != 0 && (object.art_flags3 & OBJ_F3_ACTIVATE))
        total += activation_worth(object.xtra2).cost;
    return total;
}

int object_value_real(const object_type& object) {
    const std::optional<int> base = value_with_powers(object);
    if (!base || has_penalty(object)) return 0;

    int value = *base + enchantment_value(object);
    // For an object with flags of its own this comes on top of `flag_cost`: strength of +2 brings
    // 2000 there and 400 here. Fuel in a light adds nothing unless one of these flags is set.
    if (has_bonus_pval(object.tval))
        value += total_cost(pval_costs, object_flags(object).flags1) * object.pval;
    // The division comes first, so a value of 100 with 8 charges becomes 140, and a value below 20
    // gains nothing.
    if (has_charges(object.tval)) value += value / 20 * object.pval;
    return value;
}

int object_value(const object_type& object) {
    const bool known = is_known(object);
    // A curse or breakage lowers the price only once it is known or sensed; until then the object
    // is priced like others of its kind.
    if ((known || (object.ident & IDENT_SENSE)) && (is_broken(object) || is_cursed(object))) return 0;

    // Wide enough that multiplying by the discount cannot overflow an `int`. A value of 250 at 25
    // percent off loses 62 and gives 188.
    const std::int64_t value = known ? object_value_real(object) : object_value_base(object);
    return static_cast<int>(value - value * object.discount / 100);
}

}  // namespace tolvern
