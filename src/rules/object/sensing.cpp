/*
 * Gives the player a vague feeling about items that are not yet identified. `sense_inventory`
 * makes one roll for the whole call from class and level, then tries the carried items in
 * `sense_item`; `psychometry` reads one chosen item with no roll. Both word the feeling through
 * the value checks and record it with `note_feeling`, whose mark stops the item from being sensed
 * again.
 */
#include "rules/object/sensing.hpp"

#include "base/quark.hpp"
#include "base/random.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/object/description.hpp"
#include "rules/object/pack.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// The larger, the longer the class takes to get a feeling.
int sensing_divisor() {
    switch (p_ptr->pclass) {
        case CLASS_WARRIOR:
        case CLASS_WEAPONMASTER:
        case CLASS_ARCHER: return 10000;
        case CLASS_PRIEST: return 15000;
        case CLASS_ROGUE:
        case CLASS_MONK:
        case CLASS_HIGH_MAGE:
        case CLASS_BEASTMASTER: return 20000;
        case CLASS_MINDCRAFTER: return 40000;
        case CLASS_MAGE: return 150000;
        default: return 50000;
    }
}

bool is_too_distracted() {
    return p_ptr->confused || p_ptr->shero || p_ptr->blind || p_ptr->stun || p_ptr->paralyzed ||
           p_ptr->afraid || p_ptr->cut || p_ptr->image || p_ptr->poisoned || (p_ptr->muta4 & MUTA4_NUMBNESS);
}

bool has_bonuses(const object_type& object) {
    // The hit and damage bonuses are summed, so +5 and -3 count as good but +3 and -3 do not.
    return object.to_a > 0 || object.to_h + object.to_d > 0;
}

bool is_sensed_or_known(const object_type& object) {
    return (object.ident & IDENT_SENSE) || is_known(object);
}

std::string_view is_or_are(const object_type& object) {
    return object.number == 1 ? "is" : "are";
}

void note_feeling(object_type& object, std::string_view feeling) {
    object.ident |= IDENT_SENSE;
    // An inscription already there is kept. The pack is combined again because stacking accepts
    // the word "average" in place of full identification.
    if (object.note == 0) object.note = quark_add(feeling);
    p_ptr->notice |= NOTICE_COMBINE | NOTICE_REORDER;
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP;
}

void sense_item(object_type& object) {
    if (!is_weapon(object.tval) && !is_armor(object.tval) && !is_jewel(object.tval)) return;
    if (is_sensed_or_known(object)) return;

    const int slot = slot_of(object);
    const bool worn = slot >= INVEN_WIELD;
    // Things in the pack must pass a further roll of one in five; worn ones skip it.
    if (!worn && !one_in(5)) return;

    const std::string_view feeling = heavy_pseudo ? value_check_aux1(object) : value_check_aux2(object);
    // No mark is set here, so the item can be tried again later.
    if (feeling.empty()) return;

    if (disturb_minor) disturb(false);
    if (worn) {
        msg_format("You feel the %s (%c) you are %s %s %s...", object_name(object), index_to_label(slot),
                   describe_use(slot), is_or_are(object), feeling);
    } else {
        msg_format("You feel the %s (%c) in your pack %s %s...", object_name(object), index_to_label(slot),
                   is_or_are(object), feeling);
    }
    note_feeling(object, feeling);
}

}  // namespace

std::string_view value_check_aux1(const object_type& object) {
    const bool bad = is_cursed(object) || is_broken(object);
    // Artifacts and ego items are settled first, so what reaches the light check can only be
    // cursed, broken, good or average.
    if (is_artifact(object)) return bad ? "terrible" : "special";
    if (object.name2 != 0) return bad ? "worthless" : "excellent";
    const std::string_view light = value_check_aux2(object);
    return light.empty() ? "average" : light;
}

std::string_view value_check_aux2(const object_type& object) {
    // A curse outranks the rest, so a cursed artifact is merely "cursed".
    if (is_cursed(object)) return "cursed";
    if (is_broken(object)) return "broken";
    if (is_artifact(object) || object.name2 != 0 || has_bonuses(object)) return "good";
    return {};
}

void sense_inventory() {
    // At level 20 a warrior has 10000 / 440, or one chance in 22; at level 50 it is one in 3.
    if (is_too_distracted() || !one_in(sensing_divisor() / (p_ptr->lev * p_ptr->lev + 40))) return;
    for (object_type& object : carried_items()) sense_item(object);
}

bool psychometry() {
    const auto item = get_item("Meditate on which item? ", "You have nothing appropriate.", USE_ANYWHERE);
    if (!item) return false;

    object_type& object = item->object();
    if (is_sensed_or_known(object)) {
        msg_print("You cannot find out anything more about that.");
        return true;
    }
    // The heavy check has a word for every item, so there is no empty case to handle here.
    const std::string_view feeling = value_check_aux1(object);
    msg_format("You feel that the %s %s %s...", object_name(object), is_or_are(object), feeling);
    note_feeling(object, feeling);
    p_ptr->window |= WINDOW_PLAYER;
    return true;
}

}  // namespace tolvern
