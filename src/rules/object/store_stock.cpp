/*
 * Decides which objects a store takes, and keeps its stock stacked, sorted and free of gaps. A
 * caller picks a store with `select_store`, which sets the globals that the other functions read.
 * Adding an object goes through `shelve`, which joins it to a like stack or opens a slot at its
 * place in the order. The home and the other stores share that path and differ only in the three
 * functions of their `Shelving`. A slot number holds good only until a stack is added or removed.
 */
#include "rules/object/store_stock.hpp"

#include <algorithm>
#include <optional>
#include <span>

#include "base/scoped.hpp"
#include "model/magic.hpp"
#include "rules/object/flags.hpp"
#include "rules/object/stacking.hpp"
#include "rules/object/value.hpp"

namespace tolvern {
namespace {

// The discounts must agree too, because a stack has a single discount for all its units. Chests
// never stack.
bool store_object_similar(const object_type& a, const object_type& b) {
    return a.k_idx == b.k_idx && a.tval != TVAL_CHEST && same_enchantment(a, b) &&
           own_flags(a) == own_flags(b) && a.discount == b.discount;
}

void store_object_absorb(object_type& stack, const object_type& other) {
    // Units beyond the cap are dropped, so a stack at the cap still accepts an object but does not
    // grow.
    stack.number = std::min(stack.number + other.number, MAX_STACK_SIZE - 1);
}

// An owner knows all about the stock, and sorts it accordingly.
bool store_sorts_before(const object_type& a, const object_type& b) {
    if (a.tval != b.tval) return a.tval > b.tval;
    if (a.sval != b.sval) return a.sval < b.sval;
    if (a.tval == TVAL_ROD && a.pval != b.pval) return a.pval < b.pval;
    return object_value(a) > object_value(b);
}

bool home_sorts_before(const object_type& a, const object_type& b) {
    return sorts_before(a, b, {mp_ptr->spell_book});
}

// How a stock is kept.
struct Shelving {
    bool (*similar)(const object_type& a, const object_type& b);
    void (*absorb)(object_type& stack, const object_type& other);
    bool (*before)(const object_type& a, const object_type& b);
};

constexpr Shelving store_shelving{store_object_similar, store_object_absorb, store_sorts_before};
constexpr Shelving home_shelving{object_similar, object_absorb, home_sorts_before};

// The first slot whose stack passes the test; `stock_num` when none does.
template <typename Test>
int first_slot_where(Test test) {
    const std::span stock = stock_of(*st_ptr);
    return static_cast<int>(std::ranges::find_if(stock, test) - stock.begin());
}

int slot_to_join(const object_type& object, const Shelving& shelving) {
    return first_slot_where([&](const object_type& stack) { return shelving.similar(stack, object); });
}

std::optional<int> shelve(const object_type& object, const Shelving& shelving) {
    if (const int slot = slot_to_join(object, shelving); slot < st_ptr->stock_num) {
        shelving.absorb(st_ptr->stock[slot], object);
        return slot;
    }
    // Tested only after the search for a like stack, since a full store can still take what joins
    // one.
    if (st_ptr->stock_num >= st_ptr->stock_size) return std::nullopt;

    // Stacks that tie with the object stay ahead of it, as the search stops at the first that must
    // come after it.
    const int slot =
        first_slot_where([&](const object_type& stack) { return shelving.before(object, stack); });
    // The count goes up first so that the span below takes in the new last slot. With 4 stacks and
    // slot 1, stacks 1 to 3 move to 2 to 4 and slot 1 is free to overwrite.
    ++st_ptr->stock_num;
    const std::span later = stock_of(*st_ptr).subspan(slot);
    std::shift_right(later.begin(), later.end(), 1);
    later.front() = object;
    return slot;
}

bool general_store_deals_in(const object_type& object) {
    switch (object.tval) {
        case TVAL_SPIKE:
        case TVAL_DIGGER:
        case TVAL_CLOAK:
        case TVAL_LITE:
        case TVAL_FLASK:
        case TVAL_FOOD: return true;
        case TVAL_HAFTED: return object.sval == SVAL_HAFTED_TOOL;
        case TVAL_AXE: return object.sval == SVAL_AXE_SMALL_TOOL || object.sval == SVAL_AXE_LARGE_TOOL;
        default: return is_ammo(object.tval);
    }
}

bool is_blessed(const object_type& object) {
    return object_flags(object).flags3 & OBJ_F3_BLESSED;
}

bool deals_in(const object_type& object) {
    const int tval = object.tval;
    const bool scroll_or_potion = tval == TVAL_SCROLL || tval == TVAL_POTION;

    switch (store_num) {
        case STORE_GENERAL: return general_store_deals_in(object);
        case STORE_ARMORY: return is_armor(tval);
        case STORE_WEAPONSMITH: return is_weapon(tval);
        case STORE_TEMPLE:
            return scroll_or_potion || tval == TVAL_HAFTED || (is_edged_weapon(tval) && is_blessed(object));
        case STORE_ALCHEMY:
            return scroll_or_potion || (tval == TVAL_GLOVES && object.sval == SVAL_GLOVES_LEATHER);
        case STORE_MAGIC: return scroll_or_potion || is_jewel(tval) || has_charges(tval) || tval == TVAL_ROD;
        case STORE_BOOK: return is_book(tval);
        case STORE_ANTIQUES: return is_artifact(object);
        // The black market ends up here, so for it `store_will_buy` goes by value alone.
        default: return true;
    }
}

}  // namespace

void select_store(int which) {
    store_num = which;
    st_ptr = &store[which];
    ot_ptr = &owners[which][st_ptr->owner];
}

bool store_will_buy(const object_type& object) {
    // The home takes even worthless things.
    return store_num == STORE_HOME || (deals_in(object) && object_value(object) > 0);
}

bool store_check_num(const object_type& object) {
    const Shelving& shelving = store_num == STORE_HOME ? home_shelving : store_shelving;
    return st_ptr->stock_num < st_ptr->stock_size || slot_to_join(object, shelving) < st_ptr->stock_num;
}

std::optional<int> store_carry(object_type object) {
    // Judged by what is known of the object on arrival, before the mark below is set on this copy.
    if (object_value(object) <= 0) return std::nullopt;

    object.ident |= IDENT_FULLY;
    object.note = 0;
    return shelve(object, store_shelving);
}

std::optional<int> home_carry(const object_type& object) {
    return shelve(object, home_shelving);
}

void store_remove(int slot, int amount) {
    change_number(st_ptr->stock[slot], -amount);
    if (st_ptr->stock[slot].number > 0) return;

    // Later stacks move down by one: with 5 stacks, emptying slot 2 moves 3 and 4 to 2 and 3, and
    // slot 4 is wiped. A loop that removes stacks must therefore run from the last slot down.
    const std::span later = stock_of(*st_ptr).subspan(slot);
    std::shift_left(later.begin(), later.end(), 1);
    object_wipe(later.back());
    --st_ptr->stock_num;
}

void move_to_black_market(object_type object) {
    // Only `st_ptr` is switched, which is all that `store_carry` reads to find the stock. The
    // object is lost if it is worthless or finds no room.
    const Scoped market{st_ptr, &store[STORE_BLACK_MARKET]};
    object.ident |= IDENT_STORE;
    store_carry(object);
}

}  // namespace tolvern
