/*
 * Destroys and weakens what the character carries and wears. The predicates come in two layers:
 * one judges the sort of object, the other also honours the object's own ignore flag. Either kind
 * fits `inven_func`, so `inven_damage` can take it and roll for the items of the pack. Worn gear
 * is struck by `minus_ac` and `apply_disenchant` instead, which pick one slot at random, change
 * the object in place and mark the bonuses for recalculation.
 */
#include "rules/player/item_damage.hpp"

#include <string_view>

#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/player.hpp"
#include "model/projection.hpp"
#include "rules/effect/potion_smash.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/pack.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// In the order of the draws that pick from them.
constexpr int corrodible_slots[] = {INVEN_BODY, INVEN_ARM, INVEN_CLOAK, INVEN_HANDS, INVEN_HEAD, INVEN_FEET};
constexpr int enchantable_slots[] = {INVEN_WIELD, INVEN_BOW,  INVEN_BODY,  INVEN_CLOAK,
                                     INVEN_ARM,   INVEN_HEAD, INVEN_HANDS, INVEN_FEET};

bool is_paper_or_wood(int tval) {
    return tval == TVAL_CHEST || tval == TVAL_STAFF || tval == TVAL_SCROLL || is_book(tval);
}

bool ignores(const object_type& object, u32b element_flag) {
    return (object_flags(object).flags3 & element_flag) != 0;
}

// Runs into the "our" of "your".
std::string_view share_of_stack(int lost, int stack) {
    // The single item is tested first, because one lost of one would also match "All of y". Three
    // lost of three give "All of your", two of three "Some of your".
    if (stack == 1) return "Y";
    if (lost == stack) return "All of y";
    return lost == 1 ? "One of y" : "Some of y";
}

void destroy_from_pack(int slot, int lost) {
    // A copy, since the slot may be emptied or refilled below while `tval` and `sval` are still
    // needed for the burst. The message comes before the removal, so it describes the stack at its
    // old size.
    const object_type stack = inventory[slot];
    msg_format("%sour %s (%c) %s destroyed!", share_of_stack(lost, stack.number),
               object_desc(stack, NO_ARTICLE, DESC_FULL), index_to_label(slot), lost > 1 ? "were" : "was");
    inven_item_increase(slot, -lost);
    inven_item_optimize(slot);

    // Only now, for the burst may damage the pack again and close it up.
    if (stack.tval == TVAL_POTION) potion_smash_effect(SOURCE_SHATTERED_POTION, py, px, stack.sval);
}

void note_equipment_changed() {
    p_ptr->update |= UPDATE_BONUSES;
    p_ptr->window |= WINDOW_EQUIP | WINDOW_PLAYER;
}

bool resists_disenchantment(const object_type& object) {
    // An artifact with a nonzero `name2` gets the second roll when the first one fails.
    return (is_artifact(object) && percent_chance(75)) || (object.name2 != 0 && percent_chance(25));
}

// The second test sees the bonus already lowered: 6 drops to 5 and stops there, while 7 drops to 6
// and then has a 20% chance of reaching 5. Zero and negative bonuses stay as they are.
void disenchant(s16b& bonus) {
    if (bonus > 0) --bonus;
    if (bonus > 5 && percent_chance(20)) --bonus;
}

}  // namespace

bool hates_acid(const object_type& object) {
    return (is_weapon(object.tval) && object.tval != TVAL_SHOT) || is_armor(object.tval) ||
           is_paper_or_wood(object.tval);
}

bool hates_elec(const object_type& object) {
    return is_jewel(object.tval) || object.tval == TVAL_WAND;
}

bool hates_fire(const object_type& object) {
    switch (object.tval) {
        case TVAL_ARROW:
        case TVAL_BOW:
        case TVAL_DIGGER:
        case TVAL_HAFTED:
        case TVAL_POLEARM:
        case TVAL_AXE:
        case TVAL_BOOTS:
        case TVAL_GLOVES:
        case TVAL_CLOAK:
        case TVAL_SOFT_ARMOR:
        case TVAL_LITE: return true;
        case TVAL_SHIELD: return object.sval == SVAL_SHIELD_WOODEN;
        default: return is_paper_or_wood(object.tval);
    }
}

bool hates_cold(const object_type& object) {
    return object.tval == TVAL_POTION || object.tval == TVAL_FLASK;
}

bool set_acid_destroy(const object_type& object) {
    return hates_acid(object) && !ignores(object, OBJ_F3_IGNORE_ACID);
}

bool set_elec_destroy(const object_type& object) {
    return hates_elec(object) && !ignores(object, OBJ_F3_IGNORE_ELEC);
}

bool set_fire_destroy(const object_type& object) {
    return hates_fire(object) && !ignores(object, OBJ_F3_IGNORE_FIRE);
}

bool set_cold_destroy(const object_type& object) {
    return hates_cold(object) && !ignores(object, OBJ_F3_IGNORE_COLD);
}

int inven_damage(inven_func is_vulnerable, int percent) {
    int total = 0;
    // A stack that slides into the slot of a destroyed one is spared this time.
    for (int slot = 0; slot < INVEN_PACK; ++slot) {
        const object_type& stack = inventory[slot];
        if (stack.k_idx == 0 || is_artifact(stack) || !is_vulnerable(stack)) continue;

        int lost = 0;
        // Each item rolls for itself: a stack of 5 at 20% loses one on average, but may lose none
        // or all.
        for (int item = 0; item < stack.number; ++item) lost += percent_chance(percent);
        if (lost > 0) destroy_from_pack(slot, lost);
        // Counts the rolled losses only, not what a bursting potion destroys in its turn.
        total += lost;
    }
    return total;
}

bool minus_ac() {
    object_type& armor = inventory[random_element(corrodible_slots)];
    // The sum is what must stay positive, so `to_a` itself may go negative: base 4 can be worn
    // down to -4, and from then on acid finds nothing to take.
    if (armor.k_idx == 0 || armor.ac + armor.to_a <= 0) return false;

    if (ignores(armor, OBJ_F3_IGNORE_ACID)) {
        msg_format("Your %s is unaffected!", object_name(armor));
        return true;
    }
    msg_format("Your %s is damaged!", object_name(armor));
    --armor.to_a;
    note_equipment_changed();
    return true;
}

bool apply_disenchant() {
    const int slot = random_element(enchantable_slots);
    object_type& object = inventory[slot];
    if (object.k_idx == 0 || (object.to_h <= 0 && object.to_d <= 0 && object.to_a <= 0)) return false;

    const bool single = object.number == 1;
    // Resisting still returns true, because the player has seen a message.
    if (resists_disenchantment(object)) {
        msg_format("Your %s (%c) resist%s disenchantment!", object_name(object), index_to_label(slot),
                   single ? "s" : "");
        return true;
    }
    disenchant(object.to_h);
    disenchant(object.to_d);
    disenchant(object.to_a);
    msg_format("Your %s (%c) %s disenchanted!", object_name(object), index_to_label(slot),
               single ? "was" : "were");
    note_equipment_changed();
    return true;
}

}  // namespace tolvern
