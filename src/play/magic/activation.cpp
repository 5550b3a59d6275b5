/*
 * Sets off the power of a worn item and looks up the words for it. do_cmd_activate picks the item,
 * charges the turn and checks skill and recharge; activate then chooses a table by what the item
 * is, and run_activation prints, aims, runs the effect and starts the recharge. item_activation
 * reads the same tables without running anything, so the words and the effect come from one row.
 */
#include "play/magic/activation.hpp"

#include <optional>

#include "model/game_state.hpp"
#include "model/player.hpp"
#include "play/magic/activation_tables.hpp"
#include "play/magic/item_use.hpp"
#include "rules/display/direction.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/object/flags.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

bool has_activation(const object_type& object) {
    return object_flags(object).flags3 & OBJ_F3_ACTIVATE;
}

// An sval means something only together with its tval, hence one table for mail and another for
// rings. Other kinds get null.
const Activation* activation_of_kind(const object_type& object) {
    if (object.tval == TVAL_DRAGON_SCALE_MAIL) return find_row(dragon_mail_activations(), object.sval);
    return object.tval == TVAL_RING ? find_row(ring_activations(), object.sval) : nullptr;
}

// Returns whether the power was spent, and so must recharge.
bool run_activation(ItemRef item, const Activation* activation) {
    if (!activation) return false;
    if (!activation->message.empty()) msg_print(activation->message);
    // Backing out of the aiming ends the activation, with the message already shown but no
    // recharge started. An unaimed effect gets NO_DIRECTION without a prompt.
    const std::optional<int> dir = activation->effect.is_aimed() ? get_aim_dir() : NO_DIRECTION;
    if (!dir) return false;

    // Taken before the effect runs, which may move or use up the item. Afterwards the item is
    // looked up afresh, and if it is not found no timeout is written.
    const TrackedItem source{item};
    if (activation->effect.run(*dir) == Outcome::unspent) return false;
    const int time = activation->recharge.roll();
    if (const auto left = source.find()) left->object().timeout = time;
    return true;
}

void activate(ItemRef item) {
    const object_type& object = item.object();
    // A random artifact that activates by kind falls through to the tests below.
    if (object.art_name != 0 && !activates_by_kind(object)) {
        activate_random_artifact(item);
    } else if (object.name1 != 0) {
        run_activation(item, find_row(fixed_artifact_activations(), object.name1));
    } else if (object.name2 != EGO_NONE) {
        run_activation(item, find_row(ego_activations(), object.name2));
    } else if (object.tval == TVAL_DRAGON_SCALE_MAIL || object.tval == TVAL_RING) {
        run_activation(item, activation_of_kind(object));
    } else {
        msg_print("Oops.  That object cannot be activated.");
    }
}

}  // namespace

void do_cmd_activate() {
    const auto item = get_item("Activate which item? ", "You have nothing to activate.", USE_EQUIP,
                               item_tester_hook_activate);
    if (!item) return;
    // Spent as soon as an item is chosen, so a failed skill roll, an item still recharging or a
    // cancelled aim costs the turn as well.
    energy_use = FULL_TURN;

    const object_type& object = item->object();
    const int level = object.name1 != 0 ? a_info[object.name1].level : kind_of(object).level;
    if (!masters_device(level)) return report_failure("You failed to activate it properly.");
    if (object.timeout != 0) return msg_print("It whines, glows and fades...");

    msg_print("You activate it...");
    sound(SOUND_ZAP);
    activate(*item);
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP;
}

bool item_tester_hook_activate(const object_type& object) {
    return is_known(object) && has_activation(object);
}

bool activate_random_artifact(ItemRef item) {
    const object_type& object = item.object();
    if (object.art_name == 0) return false;
    const Activation* activation = find_row(random_artifact_activations(), object.xtra2);
    // A null row is reported here and then turned down by run_activation.
    if (!activation) msg_format("Unknown activation effect: %d.", object.xtra2);
    return run_activation(item, activation);
}

std::string_view item_activation(const object_type& object) {
    if (!has_activation(object)) return {};

    if (object.name1 == 0 && object.name2 == EGO_NONE && object.xtra1 == XTRA1_NONE && object.xtra2 != 0) {
        const Activation* activation = find_row(random_artifact_activations(), object.xtra2);
        return activation ? activation->description : UNDEFINED_ACTIVATION;
    }
    // The first row found wins, in the order in which activate makes its tests.
    for (const Activation* activation :
         {find_row(fixed_artifact_activations(), object.name1), find_row(ego_activations(), object.name2),
          activation_of_kind(object)}) {
        if (activation) return activation->description;
    }
    return {};
}

}  // namespace tolvern
