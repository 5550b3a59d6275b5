/*
 * Ages the player's items and those on the level by one step: fuel burns down, worn items curse,
 * speak, teleport or recharge, and rods count towards readiness. The functions work in place on
 * the inventory and the object list, and ask for redrawing or stacking through flags in the player
 * record.
 */
#include <string>
#include <string_view>

#include "base/quark.hpp"
#include "base/random.hpp"
#include "game/upkeep.hpp"
#include "model/artifact.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/effect/teleport.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/knowledge.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/random_line.hpp"

namespace tolvern {
namespace {

constexpr int LOW_FUEL = 100;

// Artifacts, which have a nonzero name1, and eternal lights never run down.
bool burns_fuel(const object_type& light) {
    return light.tval == TVAL_LITE && light.name1 == 0 && light.sval != SVAL_LITE_ETERNAL;
}

void use_one_turn_of_fuel(object_type& light) {
    --light.pval;
    // The display is refreshed on each turn below 100 and otherwise at round hundreds: at 300 and
    // 99, but not at 299.
    if (light.pval < LOW_FUEL || light.pval % LOW_FUEL == 0) p_ptr->window |= WINDOW_EQUIP;

    if (p_ptr->blind) {
        // Fuel that reaches 0 is put back to 1 on each blind turn, so the light goes out on the
        // first turn the player can see.
        if (light.pval == 0) light.pval = 1;  // it never goes out unseen
    } else if (light.pval == 0) {
        disturb(false);
        msg_print("Your light has gone out!");
    } else if (light.pval < LOW_FUEL && light.pval % 10 == 0) {
        if (disturb_minor) disturb(false);
        msg_print("Your light is growing faint.");
    }
}

void grow_curse(object_type& object) {
    // A cursed item is left alone, so this happens once per curse, and not before `turn` has
    // passed curse_turn.
    if (is_cursed(object) || turn <= curse_turn) return;
    object.ident |= IDENT_CURSED;
    // Replaces whatever inscription the item had.
    object.note = quark_add("cursed");
    msg_format("The %s suddenly feels deathly cold!", object_name(object));
}

void let_blade_speak() {
    const std::string line = get_rnd_line("chainswd.txt");
    if (line.empty()) return;
    msg_print(line);
    if (disturb_minor) disturb(false);
}

// A full stop in the inscription declines every offer beforehand.
void teleport_at_random(const object_type& object) {
    if (is_cursed(object) && !p_ptr->anti_tele) {
        disturb(false);
        msg_print("You feel unstable...");
        teleport_player(40);
    } else if (disturb_other && inscription_of(object).find('.') == std::string_view::npos &&
               get_check("Teleport? ")) {
        disturb(false);
        teleport_player(50);
    }
}

// Returns whether this was a rod and has just become ready.
bool recharge_rod(object_type& object) {
    // The order of the tests matters: pval is lowered only for a rod that is still charging. Other
    // items, and rods at 0, keep theirs.
    return object.tval == TVAL_ROD && object.pval > 0 && --object.pval == 0;
}

}  // namespace

void burn_fuel() {
    object_type& light = inventory[INVEN_LITE];
    // The test for remaining fuel keeps an empty light from dropping below zero and from
    // announcing its end again.
    if (burns_fuel(light) && light.pval > 0) use_one_turn_of_fuel(light);
    p_ptr->update |= UPDATE_TORCH;
}

void let_equipment_act() {
    for (object_type& object : equipped_items()) {
        const ObjectFlags flags = object_flags(object);
        if (flags.flags3 & OBJ_F3_AUTO_CURSE) grow_curse(object);
        if (object.name1 == ART_SPEAKING_BLADE && one_in(100)) let_blade_speak();
        if ((flags.flags3 & OBJ_F3_TELEPORT) && one_in(100)) teleport_at_random(object);
        // Only the step from 1 to 0 refreshes the window; an item already at 0 is not touched.
        if (object.timeout > 0 && --object.timeout == 0) p_ptr->window |= WINDOW_EQUIP;
    }
}

void recharge_pack_rods() {
    for (object_type& object : pack_items()) {
        if (!recharge_rod(object)) continue;
        p_ptr->notice |= NOTICE_COMBINE;  // a ready rod may stack with its fellows again
        p_ptr->window |= WINDOW_INVEN;
    }
}

void recharge_level_rods() {
    // The result is ignored because the stacking and window requests concern rods in the pack.
    for (object_type& object : live_objects()) recharge_rod(object);
}

}  // namespace tolvern
