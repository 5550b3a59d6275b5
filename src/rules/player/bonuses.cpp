/*
 * Works out the player's derived numbers afresh: armour, to-hit, damage, speed, skills, stats and
 * abilities. `calc_bonuses` resets them from race and class, then adds mutations, equipment,
 * natural defence, timed effects and stat bonuses in a fixed order, since later steps read or
 * overwrite what earlier ones left. Combat numbers are kept twice, the true ones and the `dis_`
 * ones that leave out the bonuses of unidentified gear. What the results affect is not redrawn
 * here but requested through the `redraw`, `window` and `update` bits of `p_ptr`.
 */
#include "rules/player/bonuses.hpp"

#include <algorithm>
#include <span>

#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/magic.hpp"
#include "model/mutations.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/stat_tables.hpp"
#include "rules/object/flags.hpp"
#include "rules/player/innate.hpp"
#include "rules/player/stats.hpp"
#include "rules/player/weapons.hpp"

namespace tolvern {
namespace {

// Ties a yes-or-no member of the player to the flag that grants it.
struct AbilityFlag {
    PlayerAbility ability;
    ObjectFlags flag;
};

// `set_abilities` writes each member listed here on every recalculation, so a value set earlier in
// the run does not survive it. The order of the rows does not matter.
constexpr AbilityFlag ability_flags[] = {
    {&player_type::impact, {.flags1 = OBJ_F1_IMPACT}},
    {&player_type::sustain_str, {.flags2 = OBJ_F2_SUST_STR}},
    {&player_type::sustain_int, {.flags2 = OBJ_F2_SUST_INT}},
    {&player_type::sustain_wis, {.flags2 = OBJ_F2_SUST_WIS}},
    {&player_type::sustain_dex, {.flags2 = OBJ_F2_SUST_DEX}},
    {&player_type::sustain_con, {.flags2 = OBJ_F2_SUST_CON}},
    {&player_type::sustain_chr, {.flags2 = OBJ_F2_SUST_CHR}},
    {&player_type::immune_acid, {.flags2 = OBJ_F2_IM_ACID}},
    {&player_type::immune_elec, {.flags2 = OBJ_F2_IM_ELEC}},
    {&player_type::immune_fire, {.flags2 = OBJ_F2_IM_FIRE}},
    {&player_type::immune_cold, {.flags2 = OBJ_F2_IM_COLD}},
    {&player_type::resist_acid, {.flags2 = OBJ_F2_RES_ACID}},
    {&player_type::resist_elec, {.flags2 = OBJ_F2_RES_ELEC}},
    {&player_type::resist_fire, {.flags2 = OBJ_F2_RES_FIRE}},
    {&player_type::resist_cold, {.flags2 = OBJ_F2_RES_COLD}},
    {&player_type::resist_pois, {.flags2 = OBJ_F2_RES_POIS}},
    {&player_type::resist_fear, {.flags2 = OBJ_F2_RES_FEAR}},
    {&player_type::resist_lite, {.flags2 = OBJ_F2_RES_LITE}},
    {&player_type::resist_dark, {.flags2 = OBJ_F2_RES_DARK}},
    {&player_type::resist_blind, {.flags2 = OBJ_F2_RES_BLIND}},
    {&player_type::resist_conf, {.flags2 = OBJ_F2_RES_CONF}},
    {&player_type::resist_sound, {.flags2 = OBJ_F2_RES_SOUND}},
    {&player_type::resist_shard, {.flags2 = OBJ_F2_RES_SHARDS}},
    {&player_type::resist_neth, {.flags2 = OBJ_F2_RES_NETHER}},
    {&player_type::resist_nexus, {.flags2 = OBJ_F2_RES_NEXUS}},
    {&player_type::resist_chaos, {.flags2 = OBJ_F2_RES_CHAOS}},
    {&player_type::resist_disen, {.flags2 = OBJ_F2_RES_DISEN}},
    {&player_type::reflect, {.flags2 = OBJ_F2_REFLECT}},
    {&player_type::free_act, {.flags2 = OBJ_F2_FREE_ACT}},
    {&player_type::hold_life, {.flags2 = OBJ_F2_HOLD_LIFE}},
    {&player_type::sh_fire, {.flags3 = OBJ_F3_SH_FIRE}},
    {&player_type::sh_elec, {.flags3 = OBJ_F3_SH_ELEC}},
    {&player_type::sh_spine, {.flags3 = OBJ_F3_SPINES}},
    {&player_type::anti_tele, {.flags3 = OBJ_F3_NO_TELE}},
    {&player_type::anti_magic, {.flags3 = OBJ_F3_NO_MAGIC}},
    {&player_type::devices, {.flags3 = OBJ_F3_DEVICES}},
    {&player_type::ffall, {.flags3 = OBJ_F3_FEATHER}},
    {&player_type::lite, {.flags3 = OBJ_F3_LITE}},
    {&player_type::see_inv, {.flags3 = OBJ_F3_SEE_INVIS}},
    {&player_type::telepathy, {.flags3 = OBJ_F3_TELEPATHY}},
    {&player_type::slow_digest, {.flags3 = OBJ_F3_SLOW_DIGEST}},
    {&player_type::regenerate, {.flags3 = OBJ_F3_REGEN}},
    {&player_type::xtra_might, {.flags3 = OBJ_F3_XTRA_MIGHT}},
    {&player_type::exp_drain, {.flags3 = OBJ_F3_DRAIN_EXP}},
    {&player_type::teleport, {.flags3 = OBJ_F3_TELEPORT}},
    {&player_type::aggravate, {.flags3 = OBJ_F3_AGGRAVATE}},
    {&player_type::bless_blade, {.flags3 = OBJ_F3_BLESSED}},
};

// The starting value is race base plus class base; `finish_skills` adds the class gain by level.
struct Skill {
    PlayerNumber value;
    s16b player_race::*race_base;
    s16b player_class::*class_base;
    s16b player_class::*class_gain;
};

// `skill_tht` reads the same race and class numbers as `skill_thb`, so the two start equal and
// gain alike. `skill_dig` has no row, as it starts from 0 and comes from gear and strength.
constexpr Skill skills[] = {
    {&player_type::skill_dis, &player_race::r_dis, &player_class::c_dis, &player_class::x_dis},
    {&player_type::skill_dev, &player_race::r_dev, &player_class::c_dev, &player_class::x_dev},
    {&player_type::skill_sav, &player_race::r_sav, &player_class::c_sav, &player_class::x_sav},
    {&player_type::skill_stl, &player_race::r_stl, &player_class::c_stl, &player_class::x_stl},
    {&player_type::skill_srh, &player_race::r_srh, &player_class::c_srh, &player_class::x_srh},
    {&player_type::skill_fos, &player_race::r_fos, &player_class::c_fos, &player_class::x_fos},
    {&player_type::skill_thn, &player_race::r_thn, &player_class::c_thn, &player_class::x_thn},
    {&player_type::skill_thb, &player_race::r_thb, &player_class::c_thb, &player_class::x_thb},
    {&player_type::skill_tht, &player_race::r_thb, &player_class::c_thb, &player_class::x_thb},
};

// A Monk is the harder to hit for each piece of armour left off.
struct BareSlot {
    int slot;
    int (*bonus)(int level);
};

// At level 30 these give 45, 5, 7, 9, 15 and 10. The `max` calls keep low levels from getting a
// negative bonus for a bare slot.
constexpr BareSlot monk_bare_slots[] = {
    {INVEN_BODY, [](int level) { return level * 3 / 2; }},
    {INVEN_CLOAK, [](int level) { return std::max(level - 13, 0) / 3; }},
    {INVEN_ARM, [](int level) { return std::max(level - 8, 0) / 3; }},
    {INVEN_HEAD, [](int level) { return std::max(level - 2, 0) / 3; }},
    {INVEN_HANDS, [](int level) { return level / 2; }},
    {INVEN_FEET, [](int level) { return level / 3; }},
};

constexpr int WORN_WRAITH_TURNS = 20;
constexpr int STEALTH_MAX = 30;
constexpr int MASTERED_SKILL = 95;

// What the equipment gives that later steps deal with.
struct EquipmentGifts {
    ObjectFlags abilities;
    ExtraAttacks attacks;
};

std::span<const object_type> armor_slots() {
    // Runs from the body slot to the end of the inventory, so it relies on no other sort of slot
    // coming after the armour.
    return std::span{inventory}.subspan(INVEN_BODY);
}

void start_from_race_and_class() {
    // The later steps only add to these numbers, so without the reset each recalculation would
    // pile its bonuses on the last one's.
    p_ptr->ac = p_ptr->dis_ac = 0;
    p_ptr->to_h = p_ptr->dis_to_h = 0;
    p_ptr->to_d = p_ptr->dis_to_d = 0;
    p_ptr->to_a = p_ptr->dis_to_a = 0;
    p_ptr->tval_xtra = 0;

    p_ptr->pspeed = NORMAL_SPEED + innate_speed();
    p_ptr->see_infra = rp_ptr->infra;
    for (const Skill& skill : skills)
        p_ptr->*skill.value = rp_ptr->*skill.race_base + cp_ptr->*skill.class_base;
    p_ptr->skill_dig = 0;
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        // Without `maximize`, race and class adjustments are left out here and the sum starts from
        // 0.
        p_ptr->stat_add[stat] = p_ptr->maximize ? rp_ptr->r_adj[stat] + cp_ptr->c_adj[stat] : 0;
    }
}

void add_patron_favor() {
    switch (p_ptr->chaos_patron) {
        case PATRON_CHARDROS: add_known_bonus({.to_d = 5}); break;
        case PATRON_HIONHURN: add_known_bonus({.to_h = 10}); break;
        case PATRON_XIOMBARG: add_known_bonus({.to_h = 5}); break;
        case PATRON_NARJHAN: p_ptr->skill_srh += 5; break;
        case PATRON_KHORNE: add_known_bonus({.to_d = 10}); break;
        case PATRON_SLAANESH: p_ptr->skill_stl += 5; break;
        default: break;
    }
}

void add_pval_bonuses(u32b flags1, int pval) {
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        // Relies on the stat flags being consecutive bits in the same order as the stat numbers.
        if (flags1 & (OBJ_F1_STR << stat)) p_ptr->stat_add[stat] += pval;
    }
    if (flags1 & OBJ_F1_STEALTH) p_ptr->skill_stl += pval;
    // A `pval` of 2 gives 10 to searching and 40 to digging; a negative one takes away by the same
    // measure.
    if (flags1 & OBJ_F1_SEARCH) p_ptr->skill_srh += 5 * pval;
    if (flags1 & OBJ_F1_INFRA) p_ptr->see_infra += pval;
    if (flags1 & OBJ_F1_TUNNEL) p_ptr->skill_dig += 20 * pval;
    if (flags1 & OBJ_F1_SPEED) p_ptr->pspeed += pval;
}

// Changes only the true numbers, so the displayed ones stay behind until the object is identified.
void add_hidden_bonus(const CombatBonus& bonus) {
    p_ptr->to_h += bonus.to_h;
    p_ptr->to_d += bonus.to_d;
    p_ptr->to_a += bonus.to_a;
    p_ptr->ac += bonus.ac;
}

void add_enchantments(const object_type& object) {
    // The base armour is shown even for an unidentified object; only its enchantments are held
    // back.
    add_known_bonus({.ac = object.ac});

    // A weapon's or launcher's own bonuses count only in its own attacks.
    const bool attacks = slot_of(object) == INVEN_WIELD || slot_of(object) == INVEN_BOW;
    // The positional form fills to-hit, damage and armour in that order, so `CombatBonus` must
    // keep its fields so arranged.
    const CombatBonus bonus =
        attacks ? CombatBonus{.to_a = object.to_a} : CombatBonus{object.to_h, object.to_d, object.to_a};
    if (is_known(object)) {
        add_known_bonus(bonus);
    } else {
        add_hidden_bonus(bonus);
    }
}

EquipmentGifts add_equipment() {
    EquipmentGifts gifts;
    for (const object_type& object : equipped_items()) {
        const ObjectFlags flags = object_flags(object);
        // Abilities are pooled over all the gear, so two items with the same one count once, while
        // `pval` bonuses add up item by item.
        gifts.abilities = gifts.abilities | flags;
        add_pval_bonuses(flags.flags1, object.pval);
        if (flags.flags1 & OBJ_F1_BLOWS) gifts.attacks.blows += object.pval;
        if (flags.flags3 & OBJ_F3_XTRA_SHOTS) ++gifts.attacks.shots;
        if (flags.flags3 & OBJ_F3_WRAITH)
            p_ptr->wraith_form = std::max<int>(p_ptr->wraith_form, WORN_WRAITH_TURNS);
        add_enchantments(object);
    }
    return gifts;
}

void set_abilities(ObjectFlags flags) {
    // Assigns rather than adds, so an ability is lost as soon as its last source is gone. Timed
    // effects that grant one must therefore come afterwards.
    for (const AbilityFlag& row : ability_flags) p_ptr->*row.ability = has_any(flags, row.flag);
    if (p_ptr->sh_fire) p_ptr->lite = true;
}

void add_natural_defence() {
    // Heavy armour costs a Monk the bonus for all the bare slots, not just for the heavy piece.
    if (p_ptr->pclass == CLASS_MONK && !monk_heavy_armor()) {
        for (const BareSlot& bare : monk_bare_slots) {
            if (inventory[bare.slot].k_idx == 0) add_known_bonus({.to_a = bare.bonus(p_ptr->lev)});
        }
    }
    if (p_ptr->pclass == CLASS_WARRIOR) {
        // Halved piece by piece: two pieces of 5 add 2 each, 4 in all.
        for (const object_type& armor : armor_slots()) add_known_bonus({.ac = armor.ac / 2});
    }
    if (p_ptr->prace == RACE_GOLEM) add_known_bonus({.ac = p_ptr->lev});
}

// Turns a stat into a row of the adjustment tables. Up to `STAT_PLAIN_MAX` each point is one row;
// above it a row takes 10 points, so 25 points over is 2 rows further. The last row is the limit,
// and a value below `STAT_MIN` would give a negative index.
int stat_index(int value) {
    if (value <= STAT_PLAIN_MAX) return value - STAT_MIN;
    return std::min(STAT_PLAIN_MAX - STAT_MIN + (value - STAT_PLAIN_MAX) / 10, STAT_INDEX_COUNT - 1);
}

// Needs the complete `stat_add`, so it runs after race, mutations and equipment. The steps that
// follow read the `stat_ind` it leaves, for weight, combat bonuses and skills.
void settle_stat(int stat) {
    const int top = modify_stat_value(p_ptr->stat_max[stat], p_ptr->stat_add[stat]);
    int use = modify_stat_value(p_ptr->stat_cur[stat], p_ptr->stat_add[stat]);
    // The illusion sets a floor of twice the level plus 8, which is 68 at level 30, and leaves
    // `stat_top` as it is.
    if (stat == STAT_CHR && has_mutation(MUTA3_ILLUSION)) use = std::max(use, p_ptr->lev * 2 + 8);

    if (top != p_ptr->stat_top[stat] || use != p_ptr->stat_use[stat]) {
        p_ptr->stat_top[stat] = top;
        p_ptr->stat_use[stat] = use;
        p_ptr->redraw |= REDRAW_STATS;
        p_ptr->window |= WINDOW_PLAYER;
    }

    const int index = stat_index(use);
    // Hit points, mana and spells depend on the row and not on the exact value, so a change within
    // a row asks for no new calculation.
    if (index == p_ptr->stat_ind[stat]) return;
    p_ptr->stat_ind[stat] = index;
    if (stat == STAT_CON) p_ptr->update |= UPDATE_HITPOINTS;
    if (stat == mp_ptr->spell_stat) p_ptr->update |= UPDATE_MANA | UPDATE_SPELLS;
    p_ptr->window |= WINDOW_PLAYER;
}

void add_timed_effects() {
    if (p_ptr->stun) {
        const int penalty = p_ptr->stun > STUN_LIGHT ? -20 : -5;
        add_known_bonus({.to_h = penalty, .to_d = penalty});
    }
    if (p_ptr->shero) {
        add_known_bonus({.to_h = 25, .to_d = p_ptr->lev / 2});
        // A berserker heeds no armour bonus or penalty gathered so far; those that follow still count.
        p_ptr->to_a = p_ptr->dis_to_a = 0;
    }
    if (p_ptr->invuln) add_known_bonus({.to_a = 100});
    if (p_ptr->wraith_form) add_known_bonus({.to_a = 50});
    if (p_ptr->blessed) add_known_bonus({.to_h = 10, .to_a = 5});
    if (p_ptr->shield) add_known_bonus({.to_a = 50});
    if (p_ptr->hero) add_known_bonus({.to_h = 15});

    // These only switch abilities on, so one that comes from gear or race stays when the timer
    // runs out.
    if (p_ptr->tim_esp) p_ptr->telepathy = true;
    if (p_ptr->tim_invis) p_ptr->see_inv = true;
    if (p_ptr->tim_infra) p_ptr->see_infra += 2;
    if (p_ptr->hero || p_ptr->shero) p_ptr->resist_fear = true;
}

void finish_speed() {
    if (p_ptr->fast) p_ptr->pspeed += 10;
    if (p_ptr->slow) p_ptr->pspeed -= 10;
    if (p_ptr->astral) p_ptr->pspeed += 10;
    if (p_ptr->food >= FOOD_GORGED) p_ptr->pspeed -= 10;
    if (p_ptr->searching) p_ptr->pspeed -= SEARCHING_SPEED_PENALTY;

    const int limit = weight_limit();
    // Half of the limit is carried free, and each full tenth beyond it costs one point of speed.
    // With a limit of 2000 and a load of 1500, the overload of 500 costs 500 / 200 = 2.
    const int overload = total_weight - limit / 2;
    if (overload > 0) p_ptr->pspeed -= overload / (limit / 10);
}

void add_stat_bonuses() {
    const int strength = p_ptr->stat_ind[STAT_STR];
    const int dexterity = p_ptr->stat_ind[STAT_DEX];
    // Comes after the timed effects, so a berserker keeps the armour bonus for dexterity.
    add_known_bonus({.to_h = adj_dex_th[dexterity] + adj_str_th[strength],
                     .to_d = adj_str_td[strength],
                     .to_a = adj_dex_ta[dexterity]});
}

void finish_skills() {
    const StatArray& index = p_ptr->stat_ind;
    p_ptr->skill_stl += 1;
    p_ptr->skill_dis += adj_dex_dis[index[STAT_DEX]] + adj_int_dis[index[STAT_INT]];
    p_ptr->skill_dev += adj_int_dev[index[STAT_INT]];
    p_ptr->skill_sav += adj_wis_sav[index[STAT_WIS]];
    p_ptr->skill_dig += adj_str_dig[index[STAT_STR]];
    // Multiplies before dividing to keep the fraction: a gain of 15 at level 27 gives 405 / 10 =
    // 40.
    for (const Skill& skill : skills) p_ptr->*skill.value += cp_ptr->*skill.class_gain * p_ptr->lev / 10;

    // The limits come after the additions, so a large penalty and a large bonus cancel out before
    // anything is cut off.
    p_ptr->skill_stl = std::clamp<int>(p_ptr->skill_stl, 0, STEALTH_MAX);
    p_ptr->skill_dig = std::max<int>(p_ptr->skill_dig, 1);
    // Raises a lower saving throw to 95 and leaves a higher one alone.
    if (p_ptr->anti_magic) p_ptr->skill_sav = std::max<int>(p_ptr->skill_sav, MASTERED_SKILL);
    if (p_ptr->devices) p_ptr->skill_dev = std::max<int>(p_ptr->skill_dev, MASTERED_SKILL);
}

// Compares only the finished numbers with the old ones. The resets and part sums along the way
// thus cause no redrawing.
void request_what_changed(const player_type& before) {
    if (p_ptr->telepathy != before.telepathy || p_ptr->see_inv != before.see_inv) {
        p_ptr->update |= UPDATE_MONSTERS;
    }
    if (p_ptr->pspeed != before.pspeed) p_ptr->redraw |= REDRAW_SPEED;
    if (p_ptr->dis_ac != before.dis_ac || p_ptr->dis_to_a != before.dis_to_a) {
        p_ptr->redraw |= REDRAW_AC;
        p_ptr->window |= WINDOW_PLAYER;
    }
}

}  // namespace

void calc_bonuses() {
    // A full copy, because the steps below overwrite the old values in place.
    const player_type before = *p_ptr;

    start_from_race_and_class();
    // Must follow the reset, which would wipe out the favour.
    if (p_ptr->pclass == CLASS_CHAOS_WARRIOR) add_patron_favor();
    calc_mutations();
    const EquipmentGifts equipment = add_equipment();
    // Joined into one set first, since a second call would clear what the first had set.
    set_abilities(innate_abilities() | equipment.abilities);
    add_natural_defence();
    for (int stat = 0; stat < STAT_COUNT; ++stat) settle_stat(stat);
    add_timed_effects();
    finish_speed();
    add_stat_bonuses();
    calc_weapon_handling(equipment.attacks);
    finish_skills();

    request_what_changed(before);
    if (!character_xtra) announce_weapon_handling();
}

// Adds to the true and the displayed numbers alike, for bonuses the player can know of.
void add_known_bonus(const CombatBonus& bonus) {
    add_hidden_bonus(bonus);
    p_ptr->dis_to_h += bonus.to_h;
    p_ptr->dis_to_d += bonus.to_d;
    p_ptr->dis_to_a += bonus.to_a;
    p_ptr->dis_ac += bonus.ac;
}

int weight_limit() {
    // Uses the strength row left by the last `settle_stat`, so during a recalculation it is right
    // only after that step.
    return adj_str_wgt[p_ptr->stat_ind[STAT_STR]] * 100;
}

int worn_armor_weight() {
    int weight = 0;
    for (const object_type& armor : armor_slots()) weight += armor.weight;
    return weight;
}

bool monk_empty_hands() {
    // Looks at the wielding slot alone; a shield on the arm does not matter.
    return p_ptr->pclass == CLASS_MONK && inventory[INVEN_WIELD].k_idx == 0;
}

bool monk_heavy_armor() {
    // At level 20 the limit is 180: armour weighing 180 is still light, and 181 is heavy. For
    // other classes the answer is false whatever they wear.
    return p_ptr->pclass == CLASS_MONK && worn_armor_weight() > p_ptr->lev * 4 + 100;
}

}  // namespace tolvern
