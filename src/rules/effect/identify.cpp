/*
 * Raises and lowers what the player knows of objects, through their `ident` bits and the knowledge
 * calls. The two spells share identify_chosen_item, which picks, identifies and requests a
 * refresh; present then tells where the item lies. IDENT_FULLY, set by identify_fully, shields an
 * object from lose_all_info. request_item_refresh merely raises flags on the player, so bonuses,
 * pack order and windows change when those flags are next handled.
 */
#include "rules/effect/identify.hpp"

#include <optional>
#include <string>

#include "model/inventory.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "rules/display/item_details.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/object/description.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/pack.hpp"
#include "rules/player/requests.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

void identify(object_type& object) {
    object_aware(object);
    object_known(object);
}

// Asks for an item, among those that `needs_it` if the player likes the list filtered, and identifies it.
std::optional<ItemRef> identify_chosen_item(const ItemTester& needs_it) {
    const std::optional<ItemRef> item = get_item("Identify which item? ", "You have nothing to identify.",
                                                 USE_ANYWHERE, filter_identify ? needs_it : ItemTester{});
    if (item) {
        identify(item->object());
        request_item_refresh();
    }
    return item;
}

void present(ItemRef item) {
    const std::string name = object_full_name(item.object());
    if (item.is_equipped()) {
        msg_format("%^s: %s (%c).", describe_use(item.slot()), name, index_to_label(item.slot()));
    } else if (item.is_carried()) {
        msg_format("In your pack: %s (%c).", name, index_to_label(item.slot()));
    } else {
        msg_format("On the ground: %s.", name);
    }
}

}  // namespace

bool item_tester_hook_unknown(const object_type& object) {
    return !is_known(object);
}

bool item_tester_hook_unknown_star(const object_type& object) {
    return !(object.ident & IDENT_FULLY);
}

void identify_pack() {
    for (object_type& object : carried_items()) identify(object);
}

bool ident_level() {
    bool any = false;
    for (object_type& object : live_objects()) {
        // Objects with a holder in held_m_idx are skipped and do not count towards the result, so
        // a level whose only objects are held returns false.
        if (object.held_m_idx != 0) continue;
        identify(object);
        any = true;
    }
    return any;
}

bool ident_spell() {
    const std::optional<ItemRef> item = identify_chosen_item(item_tester_hook_unknown);
    if (item) present(*item);
    return item.has_value();
}

bool identify_fully() {
    const std::optional<ItemRef> item = identify_chosen_item(item_tester_hook_unknown_star);
    if (!item) return false;
    // The bit goes on before present and identify_fully_aux, so both describe the object with its
    // full knowledge recorded. handle_stuff comes between to work off pending updates first.
    item->object().ident |= IDENT_FULLY;
    handle_stuff();
    present(*item);
    identify_fully_aux(item->object());
    return true;
}

bool lose_all_info() {
    for (object_type& object : carried_items()) {
        // Skipping here keeps both the impressions and the IDENT_KNOWN bit of a fully known
        // object.
        if (object.ident & IDENT_FULLY) continue;
        forget_impressions(object);
        object.ident &= ~IDENT_KNOWN;
    }
    request_item_refresh();
    wiz_dark();
    return true;
}

void request_item_refresh() {
    p_ptr->update |= UPDATE_BONUSES;
    p_ptr->notice |= NOTICE_COMBINE | NOTICE_REORDER;
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP | WINDOW_PLAYER;
}

}  // namespace tolvern
