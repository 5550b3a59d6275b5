/*
 * Runs the player's commands on belongings: an item is asked for, the player may back out, and a
 * command that takes time charges energy_use only once the free refusals are past. Helpers then
 * change the inventory, and flags in p_ptr ask for bonuses, light and windows to be renewed later.
 * An ItemRef names a place, so code that moves things copies the object first, as put_on does, or
 * tracks it, as destroy does.
 */
#include "play/command/items.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "base/quark.hpp"
#include "base/random.hpp"
#include "base/scoped.hpp"
#include "base/types.hpp"
#include "model/energy.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/player_tables.hpp"
#include "rules/display/item_details.hpp"
#include "rules/display/item_list.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/item.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/pack.hpp"
#include "rules/object/value.hpp"
#include "rules/player/bonuses.hpp"
#include "rules/player/experience.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

constexpr int HALF_TURN = FULL_TURN / 2;
constexpr int WHOLE_STACK = 255;
constexpr int INSCRIPTION_LENGTH = 80;

// Shows one of the two lists until a key is pressed, and makes that key the next command.
void show_belongings(bool equipment) {
    command_wrk = equipment;
    // Both scoped values last until the function returns, so the list stays on screen while the
    // key is read, and the screen and item_tester_full are restored afterwards.
    const SavedScreen screen;
    const Scoped every_slot{item_tester_full, true};
    if (equipment) {
        show_equip();
    } else {
        show_inven();
    }
    // Weights are in tenths of a pound, and capacity is half of weight_limit(). A load of 1234
    // against a limit of 5000 shows as 123.4 pounds and 123400 / 2500 = 49%.
    prt(format(
            "%s: carrying %d.%d pounds (%d%% of capacity). Command: ", equipment ? "Equipment" : "Inventory",
            total_weight / 10, total_weight % 10, total_weight * 100 / (weight_limit() / 2)),
        0, 0);

    const int key = inkey();
    if (key == ESCAPE) {
        command_new = 0;
        command_gap = DEFAULT_COMMAND_GAP;
    } else {
        command_new = static_cast<s16b>(key);
        command_see = true;
    }
}

bool item_tester_hook_wear(const object_type& object) {
    return wield_slot(object) >= INVEN_WIELD;
}

bool may_put_on(const object_type& object, int slot) {
    // A cursed item in the slot blocks the swap outright. A curse on the new item leads to a
    // question if the player knows or senses it and wear_confirm is on. An unknown curse passes
    // without a hint and comes out in reveal_curse.
    if (is_cursed(inventory[slot])) {
        msg_format("The %s you are %s appears to be cursed.", object_name(inventory[slot]),
                   describe_use(slot));
        return false;
    }
    const bool known_cursed = is_cursed(object) && (is_known(object) || (object.ident & IDENT_SENSE));
    return !known_cursed || !wear_confirm ||
           get_check(format("Really use the %s {cursed}? ", object_name(object)));
}

std::string_view wearing_phrase(int slot) {
    switch (slot) {
        case INVEN_WIELD: return "You are wielding";
        case INVEN_BOW: return "You are shooting with";
        case INVEN_LITE: return "Your light source is";
        default: return "You are wearing";
    }
}

void put_on(ItemRef item, int slot) {
    // The copy must be made before the stack shrinks, as taking the last one can empty the place
    // that item refers to. Doing this before the old gear comes off also lets that gear have the
    // freed room in the pack.
    object_type one = part_of(item.object(), 1);
    forget_place(one);
    item_increase(item, -1);
    item_optimize(item);

    if (inventory[slot].k_idx != 0) inven_takeoff(slot, WHOLE_STACK);
    // The object is written straight into the slot, so the weight and the count have to be brought
    // up to date by hand.
    inventory[slot] = one;
    total_weight += one.weight;
    ++equip_cnt;
}

void reveal_curse(object_type& worn) {
    // Must precede the test below, so that an item with OBJ_F3_AUTO_CURSE counts as cursed from
    // the moment it is put on.
    if (object_flags(worn).flags3 & OBJ_F3_AUTO_CURSE) worn.ident |= IDENT_CURSED;
    if (!is_cursed(worn)) return;
    msg_print("Oops! It feels deathly cold!");
    worn.ident |= IDENT_SENSE;
}

// A curse holds what is worn, so a cursed item in the pack can still be dropped.
bool is_held_by_curse(ItemRef item) {
    if (!item.is_equipped() || !is_cursed(item.object())) return false;
    msg_print("Hmmm, it seems to be cursed.");
    return true;
}

bool is_held_by_mucous() {
    if (!has_mutation(MUTA4_STICKY_MUCOUS)) return false;
    msg_print("It is coated with your sticky mucous...");
    // With strength 10, the rolls 11 to 49 hold the item, which is 39 in 50 or 78%. From 49 up the
    // item comes off at the first try.
    if (Rand_div(50) > p_ptr->stat_cur[STAT_STR]) return true;
    msg_print("...but your strength prevails.");
    return false;
}

// 0 when the player backs out.
int ask_amount(const object_type& stack) {
    return stack.number > 1 ? get_quantity("", stack.number) : 1;
}

void inscription_changed() {
    // A changed inscription can make two stacks alike, so the pack is asked to merge what it can.
    p_ptr->notice |= NOTICE_COMBINE;
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP;
}

// When there is no room for another text, the old inscription stays.
void inscribe(object_type& object, std::string_view text) {
    if (const int quark = quark_add(text)) object.note = static_cast<u16b>(quark);
    inscription_changed();
}

void fail_to_destroy(object_type& artifact, std::string_view name) {
    msg_format("You cannot destroy %s.", name);
    // The attempt gives something away: the artifact is marked as sensed and inscribed by its
    // quality, in place of an earlier inscription.
    inscribe(artifact, is_cursed(artifact) || is_broken(artifact) ? "terrible" : "special");
    artifact.ident |= IDENT_SENSE;
    p_ptr->redraw |= REDRAW_EQUIPPY;
}

// Warriors despise all magic, and Paladins the realm opposed to their own. Bought books do not count.
bool despises(const object_type& object) {
    if (!is_book(object.tval) || (object.ident & IDENT_STORE)) return false;
    if (p_ptr->pclass == CLASS_WARRIOR) return true;
    return p_ptr->pclass == CLASS_PALADIN &&
           object.tval == (p_ptr->realm1 == REALM_LIFE ? TVAL_DEATH_BOOK : TVAL_LIFE_BOOK);
}

void destroy(ItemRef item, int amount) {
    // A new level can bring a patron's reward, which may rearrange the pack.
    const TrackedItem doomed{item};
    if (despises(item.object()) && p_ptr->exp < PLAYER_EXP_MAX) {
        msg_print("You feel more experienced.");
        // The division comes first and drops the remainder. Two books worth 120 each at level 10
        // give 120 / 50 = 2, then 2 * 10 * 2 = 40 points. Books worth less than 50 give none.
        gain_exp(object_value(item.object()) / 50 * p_ptr->lev * amount);
    }
    // If the item cannot be found again, nothing is used up.
    if (const auto left = doomed.find()) use_up(*left, amount);
}

bool item_tester_refill_lantern(const object_type& object) {
    return object.tval == TVAL_FLASK || (object.tval == TVAL_LITE && object.sval == SVAL_LITE_LANTERN);
}

bool item_tester_refill_torch(const object_type& object) {
    return object.tval == TVAL_LITE && object.sval == SVAL_LITE_TORCH;
}

// Returns whether the light is now full.
bool add_fuel(int turns, int capacity) {
    object_type& light = inventory[INVEN_LITE];
    // The sum is made in int and capped before it goes back into s16b, so a large refill cannot
    // overflow the field. Fuel beyond the capacity is lost.
    light.pval = static_cast<s16b>(std::min(light.pval + turns, capacity));
    energy_use = HALF_TURN;
    p_ptr->update |= UPDATE_TORCH;
    return light.pval == capacity;
}

void do_cmd_refill_lamp() {
    const auto fuel = get_item("Refill with which flask? ", "You have no flasks of oil.", USE_INVEN_OR_FLOOR,
                               item_tester_refill_lantern);
    if (!fuel) return;
    msg_print("You fuel your lamp.");
    // The fuel has to be read before use_up, which may remove the object it is read from.
    if (add_fuel(fuel->object().pval, FUEL_LANTERN)) msg_print("Your lamp is full.");
    use_up(*fuel, 1);
}

void do_cmd_refill_torch() {
    const auto fuel = get_item("Refuel with which torch? ", "You have no extra torches.", USE_INVEN_OR_FLOOR,
                               item_tester_refill_torch);
    if (!fuel) return;
    msg_print("You combine the torches.");
    // A spare torch with 1000 turns left adds 1005.
    const bool full = add_fuel(fuel->object().pval + 5, FUEL_TORCH);
    msg_print(full ? "Your torch is fully fueled." : "Your torch glows more brightly.");
    use_up(*fuel, 1);
}

}  // namespace

void do_cmd_inven() {
    show_belongings(false);
}

void do_cmd_equip() {
    show_belongings(true);
}

void do_cmd_wield() {
    const auto item = get_item("Wear/Wield which item? ", "You have nothing you can wear or wield.",
                               USE_INVEN_OR_FLOOR, item_tester_hook_wear);
    if (!item) return;
    const int slot = wield_slot(item->object());
    if (!may_put_on(item->object(), slot)) return;

    energy_use = FULL_TURN;
    put_on(*item, slot);
    // Printed before reveal_curse, so it names the item as the player knew it before wearing it.
    msg_format("%s %s (%c).", wearing_phrase(slot), object_full_name(inventory[slot]), index_to_label(slot));
    reveal_curse(inventory[slot]);

    p_ptr->update |= UPDATE_BONUSES | UPDATE_TORCH | UPDATE_MANA;
    p_ptr->redraw |= REDRAW_EQUIPPY;
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP | WINDOW_PLAYER;
}

void do_cmd_takeoff() {
    const auto item =
        get_item("Take off which item? ", "You are not wearing anything to take off.", USE_EQUIP);
    if (!item || is_held_by_curse(*item)) return;

    // Charged before the mucous test, so a failed pull costs the half turn, while being held by a
    // curse costs nothing.
    energy_use = HALF_TURN;
    if (is_held_by_mucous()) return;
    inven_takeoff(item->slot(), WHOLE_STACK);
    p_ptr->redraw |= REDRAW_EQUIPPY;
}

void do_cmd_drop() {
    const auto item = get_item("Drop which item? ", "You have nothing to drop.", USE_CARRIED);
    if (!item || is_held_by_curse(*item)) return;
    const int amount = ask_amount(item->object());
    if (amount < 1) return;

    energy_use = HALF_TURN;
    inven_drop(item->slot(), amount);
    p_ptr->redraw |= REDRAW_EQUIPPY;
}

void do_cmd_destroy() {
    // Read first: the quantity prompt uses the count up.
    const bool force = command_arg > 0;
    const auto item = get_item("Destroy which item? ", "You have nothing to destroy.", USE_INVEN_OR_FLOOR);
    if (!item) return;
    object_type& object = item->object();
    const int amount = ask_amount(object);
    if (amount < 1) return;

    const std::string name = object_full_name(part_of(object, amount));
    // Worthless items skip the question when auto_destroy is on. A count typed before the command
    // skips it whatever the item is worth.
    const bool trifle = auto_destroy && object_value(object) <= 0;
    if (!force && !trifle && !get_check(format("Really destroy %s? ", name))) return;

    // Stands before the turn is charged, so finding out that an artifact cannot be destroyed takes
    // no time.
    if (is_artifact(object)) {
        fail_to_destroy(object, name);
        return;
    }
    energy_use = FULL_TURN;
    msg_format("You destroy %s.", name);
    destroy(*item, amount);
}

void do_cmd_observe() {
    const auto item = get_item("Examine which item? ", "You have nothing to examine.", USE_ANYWHERE);
    if (!item) return;
    const object_type& object = item->object();
    if (!(object.ident & IDENT_FULLY)) {
        msg_print("You have no special knowledge about that item.");
        return;
    }
    msg_format("Examining %s...", object_full_name(object));
    if (!identify_fully_aux(object)) msg_print("You see nothing special.");
}

void do_cmd_inscribe() {
    const auto item = get_item("Inscribe which item? ", "You have nothing to inscribe.", USE_ANYWHERE);
    if (!item) return;
    object_type& object = item->object();
    msg_format("Inscribing %s.", object_full_name(object));
    msg_flush();
    // Backing out of the prompt gives no text, and the old inscription stays.
    if (const auto text = get_string("Inscription: ", inscription_of(object), INSCRIPTION_LENGTH)) {
        inscribe(object, *text);
    }
}

void do_cmd_uninscribe() {
    const auto item = get_item("Un-inscribe which item? ", "You have nothing to un-inscribe.", USE_ANYWHERE);
    if (!item) return;
    if (item->object().note == 0) {
        msg_print("That item had no inscription to remove.");
        return;
    }
    msg_print("Inscription removed.");
    item->object().note = 0;
    inscription_changed();
}

void do_cmd_refill() {
    const object_type& light = inventory[INVEN_LITE];
    // The two refill helpers rely on these tests: they add fuel to whatever is in INVEN_LITE
    // without looking at its kind.
    if (light.tval != TVAL_LITE) {
        msg_print("You are not wielding a light.");
    } else if (light.sval == SVAL_LITE_LANTERN) {
        do_cmd_refill_lamp();
    } else if (light.sval == SVAL_LITE_TORCH) {
        do_cmd_refill_torch();
    } else {
        msg_print("Your light cannot be refilled.");
    }
}

}  // namespace tolvern
