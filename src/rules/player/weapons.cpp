/*
 * Works out blows, shots, usable ammunition and the fitting bonuses from the two wielded items and
 * writes the results into `p_ptr`. Launcher, melee weapon and class suitability are handled in
 * that order, and within each the "too heavy" flag is settled before anything that depends on it.
 * Telling the player is a separate step, which compares the fresh flags with the remembered ones
 * and may thus be repeated without repeating a message. `shooting_to_hit` takes the Weaponmaster's
 * bonus and the Priest's penalty back out of `to_h`, so it must be kept in step with
 * `calc_suitability`.
 */
#include "rules/player/weapons.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "model/inventory.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/stat_tables.hpp"
#include "rules/player/bonuses.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// One class's row for `weapon_blows`. The minimum weight also keeps the divisor there above zero,
// so it must stay positive.
struct MeleeStyle {
    int max_blows;
    int min_weight;  // a lighter weapon is swung no faster
    int strength_multiplier;
};

// Indexed directly by `pclass`, so the rows must stand in the order of the class numbers.
constexpr std::array<MeleeStyle, MAX_CLASS> melee_styles{{
    {6, 30, 5},  // Warrior
    {4, 40, 2},  // Mage
    {5, 35, 3},  // Priest
    {5, 30, 3},  // Rogue
    {5, 30, 4},  // Ranger
    {5, 30, 4},  // Paladin
    {6, 30, 5},  // Warrior-Mage
    {5, 30, 4},  // Chaos-Warrior
    {4, 40, 4},  // Monk
    {5, 35, 3},  // Mindcrafter
    {4, 40, 2},  // High-Mage
    {6, 30, 5},  // Weaponmaster
    {5, 35, 3},  // Archer
    {6, 30, 5},  // Beastmaster
}};

// Rows by strength against the weapon's weight, columns by dexterity.
constexpr int BLOWS_TABLE_SIZE = 12;
// clang-format off
constexpr byte_hack blows_table[BLOWS_TABLE_SIZE][BLOWS_TABLE_SIZE] = {
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3},
    {1, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4},
    {1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5},
    {1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5},
    {1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5},
    {2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5, 6},
    {2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5, 6},
    {2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 6},
    {3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6},
    {3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6},
    {3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6},
    {3, 3, 4, 4, 4, 4, 5, 5, 6, 6, 6, 6},
};
// clang-format on

// An empty-handed Monk gains a blow at each of these levels.
constexpr int martial_blow_levels[] = {10, 20, 30, 35, 40, 45, 50};

// In the unit of an object's `weight`, which `penalize_if_heavy` divides by 10 before it looks at
// strength.
constexpr int ROGUE_LIGHT_WEAPON_WEIGHT = 50;
// Taken off in `calc_suitability` and given back in `shooting_to_hit`; sharing the constant keeps
// the two equal.
constexpr int PRIEST_EDGED_PENALTY = 15;

// Whether the Monk was last told that his armour is too heavy.
bool monk_notify_aux = false;

const object_type& weapon() {
    return inventory[INVEN_WIELD];
}

const object_type& launcher() {
    return inventory[INVEN_BOW];
}

void add_melee_bonus(int bonus) {
    add_known_bonus({.to_h = bonus, .to_d = bonus});
}

// Returns whether the object is too heavy for the character, whose aim then suffers.
bool penalize_if_heavy(const object_type& held) {
    // With a weight of 200 and a strength limit of 15 the excess is 5 and the aim loses 10. The
    // division drops the remainder, so a weight of 159 still passes that limit.
    const int excess = held.weight / 10 - adj_str_hold[p_ptr->stat_ind[STAT_STR]];
    if (excess <= 0) return false;
    add_known_bonus({.to_h = -2 * excess});
    return true;
}

int ammunition_of(int launcher_sval) {
    switch (launcher_sval) {
        case SVAL_BOW_SHOTS_X2: return TVAL_SHOT;
        case SVAL_BOW_ARROWS_X2:
        case SVAL_BOW_ARROWS_X3: return TVAL_ARROW;
        case SVAL_BOW_BOLTS_X3:
        case SVAL_BOW_BOLTS_X4: return TVAL_BOLT;
        default: return TVAL_NONE;
    }
}

// Reads `tval_ammo`, so `calc_shots` must set it first. With ammunition to fire, a Warrior of
// level 50 gains 2 shots and an Archer of level 45 gains 3; a Ranger gains his only with arrows.
int class_shots() {
    if (p_ptr->tval_ammo == TVAL_NONE) return 0;
    const int level = p_ptr->lev;
    switch (p_ptr->pclass) {
        case CLASS_WARRIOR: return level / 25;
        case CLASS_RANGER: return p_ptr->tval_ammo == TVAL_ARROW ? level / 20 : 0;
        case CLASS_ARCHER: return level / 15;
        case CLASS_PALADIN:
        case CLASS_WARRIOR_MAGE:
        case CLASS_CHAOS_WARRIOR:
        case CLASS_BEASTMASTER: return level >= 30 ? 1 : 0;
        default: return 0;
    }
}

void calc_shots(int extra_shots) {
    p_ptr->num_fire = 1;
    p_ptr->tval_ammo = TVAL_NONE;
    p_ptr->heavy_shoot = penalize_if_heavy(launcher());
    // Without a launcher, or with one too heavy, the character keeps the single shot and no
    // ammunition type set above, and `extra_shots` is lost.
    if (launcher().k_idx == 0 || p_ptr->heavy_shoot) return;

    p_ptr->tval_ammo = ammunition_of(launcher().sval);
    p_ptr->num_fire += class_shots() + extra_shots;
}

int martial_blows() {
    // Level 32 has passed 10, 20 and 30, so 3 blows are gained: 4 in all, or 1 + 3 / 2 = 2 in
    // heavy armour.
    const int gained =
        std::ranges::count_if(martial_blow_levels, [](int level) { return p_ptr->lev >= level; });
    return 1 + (monk_heavy_armor() ? gained / 2 : gained);
}

int weapon_blows() {
    const MeleeStyle& style = melee_styles[p_ptr->pclass];
    const int weight = std::max<int>(weapon().weight, style.min_weight);
    // A Warrior with a strength entry of 60 and a weapon of weight 150 gets 60 * 5 / 150 = 2. A
    // weapon of weight 20 counts as 30 and gives 10. Multiplying before dividing keeps the
    // precision.
    const int power = adj_str_blow[p_ptr->stat_ind[STAT_STR]] * style.strength_multiplier / weight;
    // Both indices are cut to the last row and column, since strong characters can exceed the
    // table. Row 2 and column 3 give 2 blows.
    const int row = std::min(power, BLOWS_TABLE_SIZE - 1);
    const int column = std::min(adj_dex_blow[p_ptr->stat_ind[STAT_DEX]], BLOWS_TABLE_SIZE - 1);
    // The class limit holds for the table's figure alone; `calc_blows` adds class and equipment
    // blows afterwards, so the total may be higher.
    return std::min<int>(blows_table[row][column], style.max_blows);
}

int class_blows() {
    const int level = p_ptr->lev;
    switch (p_ptr->pclass) {
        case CLASS_WARRIOR:
        case CLASS_WEAPONMASTER: return level / 15;
        case CLASS_WARRIOR_MAGE: return level / 20;
        case CLASS_ROGUE: return level >= 25 && weapon().weight <= ROGUE_LIGHT_WEAPON_WEIGHT ? 1 : 0;
        case CLASS_RANGER:
        case CLASS_PALADIN:
        case CLASS_CHAOS_WARRIOR:
        case CLASS_BEASTMASTER: return level >= 25 ? 1 : 0;
        default: return 0;
    }
}

void calc_blows(int extra_blows) {
    // Must come first, because the branch for an armed character below depends on the flag.
    p_ptr->heavy_wield = penalize_if_heavy(weapon());

    int blows = 1;
    if (monk_empty_hands()) {
        blows = martial_blows() + extra_blows;
        if (!monk_heavy_armor()) add_melee_bonus(p_ptr->lev / 2);
    } else if (weapon().k_idx != 0 && !p_ptr->heavy_wield) {
        // A Weaponmaster with any other weapon stays at one blow and gets nothing from
        // `extra_blows`, yet the weapon still helps him dig.
        if (p_ptr->pclass != CLASS_WEAPONMASTER || wields_preferred_weapon()) {
            blows = weapon_blows() + class_blows() + extra_blows;
        }
        p_ptr->skill_dig += weapon().weight / 10;
    }
    // Equipment may take blows away, but one always remains.
    p_ptr->num_blow = std::max(blows, 1);
}

void calc_suitability() {
    // Only two classes set this flag below, so it is cleared for the rest, which would otherwise
    // keep an old value.
    p_ptr->icky_wield = false;
    switch (p_ptr->pclass) {
        case CLASS_WARRIOR:
        case CLASS_WARRIOR_MAGE: add_melee_bonus(p_ptr->lev / 5); break;
        case CLASS_RANGER:
        case CLASS_PALADIN:
        case CLASS_CHAOS_WARRIOR:
        case CLASS_BEASTMASTER: add_melee_bonus(p_ptr->lev / 10); break;
        case CLASS_PRIEST:
            p_ptr->icky_wield = is_edged_weapon(weapon().tval) && !p_ptr->bless_blade;
            if (p_ptr->icky_wield) add_melee_bonus(-PRIEST_EDGED_PENALTY);
            break;
        case CLASS_WEAPONMASTER:
            // Empty hands count as unsuitable too, since `wields_preferred_weapon` requires a
            // weapon.
            p_ptr->icky_wield = !wields_preferred_weapon();
            if (!p_ptr->icky_wield) add_melee_bonus(p_ptr->lev);
            break;
        default: break;
    }
}

struct HandlingTexts {
    std::string_view hindered;
    std::string_view put_down;
    std::string_view at_ease;
};

void announce_change(bool hindered, bool& announced, const object_type& held, const HandlingTexts& texts) {
    // Stores the new state and compares it with the old one in a single step, so a state that
    // lasts is announced once.
    if (hindered == std::exchange(announced, hindered)) return;
    if (hindered) {
        msg_print(texts.hindered);
    } else {
        // The trouble has ended either because the slot is now empty or because the item in it is
        // manageable.
        msg_print(held.k_idx == 0 ? texts.put_down : texts.at_ease);
    }
}

}  // namespace

void calc_weapon_handling(ExtraAttacks extra) {
    calc_shots(extra.shots);
    calc_blows(extra.blows);
    calc_suitability();
}

void announce_weapon_handling() {
    announce_change(p_ptr->heavy_shoot, p_ptr->old_heavy_shoot, launcher(),
                    {.hindered = "You have trouble wielding such a heavy bow.",
                     .put_down = "You feel relieved to put down your heavy bow.",
                     .at_ease = "You have no trouble wielding your bow."});
    announce_change(p_ptr->heavy_wield, p_ptr->old_heavy_wield, weapon(),
                    {.hindered = "You have trouble wielding such a heavy weapon.",
                     .put_down = "You feel relieved to put down your heavy weapon.",
                     .at_ease = "You have no trouble wielding your weapon."});
    announce_change(p_ptr->icky_wield, p_ptr->old_icky_wield, weapon(),
                    {.hindered = p_ptr->pclass == CLASS_WEAPONMASTER
                                     ? "You feel uncomfortable without your preferred weapon."
                                     : "You do not feel comfortable with your weapon.",
                     .put_down = "You feel more comfortable after removing your weapon.",
                     .at_ease = "You feel comfortable with your weapon."});

    // The two differ here, so flipping the flag brings it level with the armour's state. Other
    // classes leave it untouched.
    if (p_ptr->pclass == CLASS_MONK && monk_heavy_armor() != monk_notify_aux) {
        monk_notify_aux = !monk_notify_aux;
        msg_print(monk_notify_aux ? "The weight of your armor disrupts your balance."
                                  : "You regain your balance.");
    }
}

bool wields_preferred_weapon() {
    // Only the `tval` is compared, so any weapon of the chosen group will do, whatever its `sval`.
    return p_ptr->pclass == CLASS_WEAPONMASTER && weapon().k_idx != 0 && weapon().tval == p_ptr->wm_choice;
}

int shooting_to_hit() {
    // At level 30 a `to_h` of 42 counts as 12 for a shot. A Priest at -5 because of an edged
    // weapon shoots with 10.
    if (wields_preferred_weapon()) return p_ptr->to_h - p_ptr->lev;
    if (p_ptr->pclass == CLASS_ARCHER) return p_ptr->to_h + p_ptr->lev;
    if (p_ptr->pclass == CLASS_PRIEST && p_ptr->icky_wield) return p_ptr->to_h + PRIEST_EDGED_PENALTY;
    return p_ptr->to_h;
}

}  // namespace tolvern
