/*
 * Keeps `inventory`, where the pack fills the slots before `INVEN_PACK`, that slot itself holds
 * one stack of overflow, and equipment starts at `INVEN_WIELD`. `inven_carry` joins a like stack
 * or inserts a new one at its sorted place. Removal takes two calls: `inven_item_increase` lowers
 * the count, and `inven_item_optimize` then clears a stack at zero. Changes must also keep
 * `total_weight`, the stack counts and the flags in `p_ptr` that ask for later updates in step.
 */
#include "rules/object/pack.hpp"

#include <algorithm>
#include <string_view>

#include "model/grid.hpp"
#include "model/player.hpp"
#include "model/stat_tables.hpp"
#include "rules/object/description.hpp"
#include "rules/object/drop.hpp"
#include "rules/object/item.hpp"
#include "rules/object/stacking.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

struct SlotWords {
    std::string_view mention;
    std::string_view description;
};

// By equipment slot.
constexpr SlotWords equipment_words[] = {
    {"Wielding", "attacking monsters with"},
    {"Shooting", "shooting missiles with"},
    {"On left hand", "wearing on your left hand"},
    {"On right hand", "wearing on your right hand"},
    {"Around neck", "wearing around your neck"},
    {"Light source", "using to light the way"},
    {"On body", "wearing on your body"},
    {"About body", "wearing on your back"},
    {"On arm", "wearing on your arm"},
    {"On head", "wearing on your head"},
    {"On hands", "wearing on your hands"},
    {"On feet", "wearing on your feet"},
};

SlotWords slot_words(int slot) {
    if (slot < INVEN_WIELD || slot >= INVEN_TOTAL) return {"In pack", "carrying in your pack"};

    const bool too_heavy = adj_str_hold[p_ptr->stat_ind[STAT_STR]] < inventory[slot].weight / 10;
    if (too_heavy && slot == INVEN_WIELD) return {"Just lifting", "just lifting"};
    if (too_heavy && slot == INVEN_BOW) return {"Just holding", "just holding"};
    return equipment_words[slot - INVEN_WIELD];
}

std::string_view former_use(int slot) {
    if (slot == INVEN_WIELD) return "You were wielding";
    if (slot == INVEN_BOW || slot == INVEN_LITE) return "You were holding";
    return "You were wearing";
}

// The first stack before slot `end` that the object can join.
int slot_to_join(const object_type& object, int end = INVEN_PACK) {
    for (int slot = 0; slot < end; ++slot) {
        if (inventory[slot].k_idx != 0 && object_similar(inventory[slot], object)) return slot;
    }
    return NO_SLOT;
}

bool overflow_is_taken() {
    // The count includes the overflow stack, so it passes `INVEN_PACK` only when the pack and the
    // overflow slot are both full.
    return inven_cnt > INVEN_PACK;
}

// Moves the stack in `slot` up to its place among those before it, and returns that place.
int sort_into_place(int slot) {
    const auto stack = inventory.begin() + slot;
    // An empty slot also counts as the place, which closes gaps. If nothing matches, the place is
    // the stack's own slot and nothing moves.
    const auto place = std::find_if(inventory.begin(), stack, [&](const object_type& other) {
        return other.k_idx == 0 ||
               sorts_before(*stack, other, {realm_book_tval(p_ptr->realm1), realm_book_tval(p_ptr->realm2)});
    });
    // A stack going from slot 4 to 1 pushes those in 1 to 3 down by one, keeping their order.
    std::rotate(place, stack, stack + 1);
    return slot_of(*place);
}

void remove_from_pack(int slot) {
    // The range takes in the overflow slot, so a stack there drops into the pack. The last slot is
    // then wiped because the shift leaves a leftover behind.
    std::shift_left(inventory.begin() + slot, inventory.begin() + INVEN_PACK + 1, 1);
    object_wipe(inventory[INVEN_PACK]);
    --inven_cnt;
    p_ptr->window |= WINDOW_INVEN;
}

}  // namespace

int wield_slot(const object_type& object) {
    switch (object.tval) {
        case TVAL_DIGGER:
        case TVAL_HAFTED:
        case TVAL_POLEARM:
        case TVAL_AXE:
        case TVAL_SWORD: return INVEN_WIELD;
        case TVAL_BOW: return INVEN_BOW;
        case TVAL_RING: return inventory[INVEN_RIGHT].k_idx == 0 ? INVEN_RIGHT : INVEN_LEFT;
        case TVAL_AMULET: return INVEN_NECK;
        case TVAL_LITE: return INVEN_LITE;
        case TVAL_SOFT_ARMOR:
        case TVAL_HARD_ARMOR:
        case TVAL_DRAGON_SCALE_MAIL: return INVEN_BODY;
        case TVAL_CLOAK: return INVEN_CLOAK;
        case TVAL_SHIELD: return INVEN_ARM;
        case TVAL_HELM:
        case TVAL_CROWN: return INVEN_HEAD;
        case TVAL_GLOVES: return INVEN_HANDS;
        case TVAL_BOOTS: return INVEN_FEET;
        default: return NO_SLOT;
    }
}

char index_to_label(int slot) {
    // Pack and equipment each start at a, so slot 2 and `INVEN_WIELD` + 2 are both c.
    return static_cast<char>('a' + (slot < INVEN_WIELD ? slot : slot - INVEN_WIELD));
}

std::string_view mention_use(int slot) {
    return slot_words(slot).mention;
}

std::string_view describe_use(int slot) {
    return slot_words(slot).description;
}

bool inven_carry_okay(const object_type& object) {
    return inven_cnt < INVEN_PACK || slot_to_join(object) != NO_SLOT;
}

// `final` forces a new stack in the first empty slot, neither joined nor sorted.
int inven_carry(const object_type& object, bool final) {
    int slot = final ? NO_SLOT : slot_to_join(object);
    if (slot == NO_SLOT && overflow_is_taken()) return NO_SLOT;

    total_weight += stack_weight(object);
    p_ptr->update |= UPDATE_BONUSES;
    p_ptr->window |= WINDOW_INVEN | WINDOW_SPELL;

    if (slot != NO_SLOT) {
        object_absorb(inventory[slot], object);
        return slot;
    }

    // The overflow check above guarantees an empty slot at `INVEN_PACK` or before it.
    slot = slot_of(*std::ranges::find(inventory, 0, &object_type::k_idx));
    object_type& stack = inventory[slot] = object;
    forget_place(stack);
    ++inven_cnt;
    p_ptr->notice |= NOTICE_COMBINE | NOTICE_REORDER;
    return final || slot == INVEN_PACK ? slot : sort_into_place(slot);
}

int inven_takeoff(int slot, int amt) {
    amt = std::min<int>(amt, inventory[slot].number);
    // Copied now, since the slot may be wiped before the copy is carried.
    const object_type taken = part_of(inventory[slot], amt);
    // Refused before anything changes, so that an item is not taken off with no slot to go to.
    if (amt <= 0 || (overflow_is_taken() && !inven_carry_okay(taken))) return NO_SLOT;

    inven_item_increase(slot, -amt);
    inven_item_optimize(slot);
    const int pack_slot = inven_carry(taken);
    msg_format("%s %s (%c).", former_use(slot), object_full_name(taken), index_to_label(pack_slot));
    return pack_slot;
}

void inven_drop(int slot, int amt) {
    amt = std::min<int>(amt, inventory[slot].number);
    if (amt <= 0) return;

    // Worn items pass through the pack, so `slot` becomes the pack slot, and may then hold a
    // larger stack; hence `amt` is still needed.
    if (slot >= INVEN_WIELD) slot = inven_takeoff(slot, amt);
    if (slot == NO_SLOT) return;

    const object_type dropped = part_of(inventory[slot], amt);
    msg_format("You drop %s (%c).", object_full_name(dropped), index_to_label(slot));
    drop_near(dropped, 0, py, px);
    use_up(ItemRef::in_slot(slot), amt);
}

void inven_item_increase(int slot, int num) {
    object_type& stack = inventory[slot];
    const int change = change_number(stack, num);
    if (change == 0) return;

    // Uses the change that was made, not `num`, so the total stays true when the two differ.
    total_weight += change * stack.weight;
    p_ptr->update |= UPDATE_BONUSES | UPDATE_MANA;
    p_ptr->notice |= NOTICE_COMBINE;
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP;
}

void inven_item_describe(int slot) {
    msg_format("You have %s.", object_full_name(inventory[slot]));
}

void inven_item_optimize(int slot) {
    // Does nothing for an empty slot or a stack that has some left, so callers needn't check.
    if (inventory[slot].k_idx == 0 || inventory[slot].number != 0) return;

    if (slot < INVEN_WIELD) {
        // Moves later stacks up one slot, so slot numbers held by a caller may go stale.
        remove_from_pack(slot);
    } else {
        object_wipe(inventory[slot]);
        --equip_cnt;
        p_ptr->update |= UPDATE_BONUSES | UPDATE_TORCH | UPDATE_MANA;
        p_ptr->window |= WINDOW_EQUIP;
    }
    p_ptr->window |= WINDOW_SPELL;
}

void combine_pack() {
    bool combined = false;
    // Runs from the back, so closing a gap moves only stacks that have been looked at already.
    for (int slot = INVEN_PACK; slot > 0; --slot) {
        const int earlier = slot_to_join(inventory[slot], slot);
        if (earlier == NO_SLOT) continue;

        object_absorb(inventory[earlier], inventory[slot]);
        remove_from_pack(slot);
        combined = true;
    }
    if (combined) msg_print("You combine some items in your pack.");
}

void reorder_pack() {
    bool moved = false;
    // An insertion sort: the stacks before `slot` are in order by the time it is placed. The
    // overflow slot is left out.
    for (int slot = 0; slot < INVEN_PACK; ++slot) {
        if (inventory[slot].k_idx != 0 && sort_into_place(slot) != slot) moved = true;
    }
    if (!moved) return;

    p_ptr->window |= WINDOW_INVEN;
    msg_print("You reorder some items in your pack.");
}

}  // namespace tolvern
