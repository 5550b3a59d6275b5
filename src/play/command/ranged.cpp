/*
 * Fires ammunition from the launcher or throws an object by hand. Both commands choose an item,
 * then a direction, then split one piece off the stack and pass it to launch_missile with the
 * damage, chance and range worked out here. A launcher multiplies damage and extends range, while
 * the range of a throw depends on strength and weight. Cancelling either prompt returns before
 * anything is taken or energy_use is set.
 */
#include "play/command/ranged.hpp"

#include <algorithm>
#include <string_view>

#include "base/random.hpp"
#include "base/types.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/stat_tables.hpp"
#include "rules/combat/hit.hpp"
#include "rules/combat/missile.hpp"
#include "rules/display/direction.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/object/item.hpp"
#include "rules/player/weapons.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

constexpr int THROWING_RANGE_MAX = 10;

// Anything lighter flies no farther.
constexpr int THROWING_WEIGHT_MIN = 10;

bool is_archer() {
    return p_ptr->pclass == CLASS_ARCHER;
}

// The copy is made before the stack shrinks, since the stack may be gone afterwards. item_optimize
// comes last because the description still needs the slot.
object_type take_one(ItemRef item) {
    const object_type one = part_of(item.object(), 1);
    item_increase(item, -1);
    if (item.is_carried()) item_describe(item);
    item_optimize(item);
    return one;
}

int roll_base_damage(const object_type& object) {
    // Integer division: an archer of level 23 adds 4.
    return damroll(object.dd, object.ds) + object.to_d + (is_archer() ? p_ptr->lev / 5 : 0);
}

int shooting_chance(const object_type& ammo, const object_type& launcher) {
    return p_ptr->skill_thb + (shooting_to_hit() + ammo.to_h + launcher.to_h) * BONUS_TO_SKILL;
}

int launcher_might(const object_type& launcher) {
    switch (launcher.sval) {
        case SVAL_BOW_SHOTS_X2:
        case SVAL_BOW_ARROWS_X2: return 2;
        case SVAL_BOW_ARROWS_X3:
        case SVAL_BOW_BOLTS_X3: return 3;
        case SVAL_BOW_BOLTS_X4: return 4;
        default: return 1;
    }
}

// The bonuses add to the launcher's might rather than multiply it: a times-three bow with
// xtra_might in the hands of a half-giant gives 5.
int shooting_multiplier(const object_type& launcher) {
    int multiplier = launcher_might(launcher);
    if (p_ptr->xtra_might) ++multiplier;
    if (is_archer() && p_ptr->lev == PLAYER_LEVEL_MAX) ++multiplier;
    if (p_ptr->prace == RACE_HALF_GIANT) ++multiplier;
    return multiplier;
}

int throwing_chance() {
    // A Weaponmaster's bonus counts in melee only.
    const int bonus = p_ptr->to_h - (wields_preferred_weapon() ? p_ptr->lev : 0);
    return p_ptr->skill_tht + bonus * BONUS_TO_SKILL + (is_archer() ? p_ptr->lev : 0);
}

int throwing_range(const object_type& object) {
    // A table value of 30 gives a force of 500: an object of weight 100 flies 5 grids, and one of
    // weight 10 would reach 50 but is held to 10.
    const int force = (adj_str_blow[p_ptr->stat_ind[STAT_STR]] + 20) * 10;
    return std::min(force / std::max<int>(object.weight, THROWING_WEIGHT_MIN), THROWING_RANGE_MAX);
}

}  // namespace

void do_cmd_fire() {
    constexpr std::string_view no_ammo = "You have nothing to fire.";
    const object_type& launcher = inventory[INVEN_BOW];
    if (launcher.k_idx == 0) {
        msg_print("You have nothing to fire with.");
        return;
    }
    // A launcher too heavy to draw takes no ammunition, and no class would mean no filter.
    if (p_ptr->tval_ammo == TVAL_NONE) {
        msg_print(no_ammo);
        return;
    }
    const auto item = get_item("Fire which item? ", no_ammo, USE_INVEN_OR_FLOOR, p_ptr->tval_ammo);
    if (!item) return;
    const auto dir = get_aim_dir();
    if (!dir) return;

    const object_type ammo = take_one(*item);
    sound(SOUND_SHOOT);
    const int multiplier = shooting_multiplier(launcher);
    // More shots per turn make each one cheaper: with num_fire at 2 a shot costs half a turn.
    energy_use = static_cast<s16b>(FULL_TURN / p_ptr->num_fire);
    // The launcher's to_d is added before multiplying, so it is multiplied just like the
    // ammunition's. A multiplier of 3 gives a range of 25.
    launch_missile({.object = ammo,
                    .damage = (roll_base_damage(ammo) + launcher.to_d) * multiplier,
                    .chance = shooting_chance(ammo, launcher),
                    .range = 10 + 5 * multiplier},
                   *dir);
}

void do_cmd_throw() {
    const auto item = get_item("Throw which item? ", "You have nothing to throw.", USE_INVEN_OR_FLOOR);
    if (!item) return;
    const auto dir = get_aim_dir();
    if (!dir) return;

    const object_type object = take_one(*item);
    energy_use = FULL_TURN;
    launch_missile({.object = object,
                    .thrown = true,
                    .damage = roll_base_damage(object),
                    .chance = throwing_chance(),
                    .range = throwing_range(object)},
                   *dir);
}

}  // namespace tolvern
