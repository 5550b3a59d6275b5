/*
 * Runs the turnover of the stores: it sells stock off, makes new wares and changes owners. A round
 * in `store_maint` selects the store, drops what is beneath it, sells down to one random target
 * and then restocks up to another. A new ware is drawn as a kind and a level, made into an object,
 * tested for fitness, given a number and a discount, and handed to `store_carry`. The work is done
 * on the globals set by `select_store`, so a store that has been maintained, initialised or
 * shuffled stays selected afterwards.
 */
#include "rules/object/store_upkeep.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "base/quark.hpp"
#include "base/random.hpp"
#include "base/scoped.hpp"
#include "model/grid.hpp"
#include "model/player.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/magic.hpp"
#include "rules/object/random_artifact.hpp"
#include "rules/object/store_kinds.hpp"
#include "rules/object/store_stock.hpp"
#include "rules/object/value.hpp"

namespace tolvern {
namespace {

constexpr int STORE_MAINT_TURNOVER = 9;
constexpr int STORE_MAINT_MIN_STOCK = 6;
constexpr int STORE_MAINT_MAX_STOCK = 18;
constexpr int ROUNDS_TO_FILL_A_STORE = 10;
constexpr int SALE_DISCOUNT = 35;

// A store whose kinds cannot make enough different stacks must give up some time.
constexpr int FRUITLESS_TRIES_MAX = 1000;

// Something worth at most `cost` comes with `dice` more rolls of 0..`sides` - 1. The rows add up.
struct Bulk {
    int cost;
    int dice;
    int sides;
};

// A supply worth 4 passes both rows and gets 6 rolls of 0 to 4, for a stack of 1 to 25. One worth
// 15 passes only the second, for 1 to 13.
constexpr Bulk supply_bulk[] = {{5, 3, 5}, {20, 3, 5}};
constexpr Bulk missile_bulk[] = {{5, 5, 5}, {50, 5, 5}, {500, 5, 5}};
constexpr Bulk gear_bulk[] = {{10, 3, 5}, {100, 3, 5}};
constexpr Bulk scroll_and_potion_bulk[] = {{60, 3, 5}, {240, 1, 5}};
constexpr Bulk book_bulk[] = {{50, 2, 3}, {500, 1, 3}};

// The first that comes up, one time in `odds`, is given.
struct Discount {
    int odds;
    int percent;
};

constexpr Discount discounts[] = {{25, 25}, {150, 50}, {300, 75}, {500, 90}};

std::span<const Bulk> bulk_of(const object_type& object) {
    const int tval = object.tval;
    if (tval == TVAL_LITE || tval == TVAL_FLASK || tval == TVAL_FOOD) return supply_bulk;
    if (tval == TVAL_SPIKE || is_ammo(tval)) return missile_bulk;
    if (tval == TVAL_SCROLL || tval == TVAL_POTION) return scroll_and_potion_bulk;
    if (is_book(tval)) return book_bulk;
    if (tval >= TVAL_BOW && tval <= TVAL_HARD_ARMOR && object.name2 == EGO_NONE) return gear_bulk;
    // No rows means a single item, as with ego gear, jewels and wands.
    return {};
}

int mass_roll(int num, int max) {
    return damroll(num, max) - num;
}

int random_discount() {
    // A later row is tried only when those before it failed, so 50 percent comes up in 1 of 150 of
    // the remaining 24 in 25.
    for (const Discount& discount : discounts) {
        if (one_in(discount.odds)) return discount.percent;
    }
    return 0;
}

// Cheap things come in numbers, and the fewer for being marked down.
void mass_produce(object_type& object) {
    const int cost = object_value(object);

    int size = 1;
    for (const Bulk& bulk : bulk_of(object)) {
        if (cost <= bulk.cost) size += mass_roll(bulk.dice, bulk.sides);
    }
    object.discount = cost < 5 ? 0 : random_discount();
    // Rounding favours the stack: 10 at 25 percent off become 8, and a single item stays 1 even at
    // 90 percent off, so the number never falls to zero.
    object.number = size - size * object.discount / 100;
}

// A plain object that an ordinary store has in stock.
bool black_market_crap(const object_type& object) {
    if (object.name2 != EGO_NONE || object.to_a > 0 || object.to_h > 0 || object.to_d > 0) return false;

    // Searches the stores numbered below the black market, by kind alone.
    return std::ranges::any_of(std::span{store}.first(STORE_BLACK_MARKET), [&](store_type& shop) {
        return std::ranges::count(stock_of(shop), object.k_idx, &object_type::k_idx) != 0;
    });
}

bool antique_crap(const object_type& object) {
    return object.tval != TVAL_BOW && (object.tval < TVAL_HAFTED || object.tval > TVAL_HARD_ARMOR);
}

bool is_beneath_store(const object_type& object) {
    return (store_num == STORE_BLACK_MARKET && black_market_crap(object)) ||
           (store_num == STORE_ANTIQUES && antique_crap(object));
}

bool is_fit_for_stock(const object_type& object) {
    if (object.tval == TVAL_CHEST || is_beneath_store(object)) return false;
    // No price floor here, though `store_carry` still turns away what is worthless.
    if (store_num == STORE_ANTIQUES) return true;
    return object_value(object) >= (store_num == STORE_BLACK_MARKET ? 10 : 1);
}

struct KindAndLevel {
    int k_idx = 0;
    int level = 0;
};

KindAndLevel draw_ware() {
    if (store_num == STORE_BLACK_MARKET || store_num == STORE_ANTIQUES) {
        // At player level 30 the black market draws from levels 40 to 64, the antiques store from
        // 25 to 49.
        const int level = rand_between(25, 49) + (store_num == STORE_BLACK_MARKET ? p_ptr->lev / 2 : 0);
        return {get_obj_num(level), level};
    }
    // Kind 0 stands for no ware, and `store_create` spends a try on it.
    if (st_ptr->table.empty()) return {};

    const int k_idx = random_element(st_ptr->table);
    // The level only steers the magic put on the ware: at player level 30 it is 1 to 11.
    return {k_idx, randint1(p_ptr->lev / 5 + 5)};
}

object_type make_ware(KindAndLevel ware) {
    object_type object = object_prep(ware.k_idx);
    if (store_num == STORE_ANTIQUES) {
        create_artifact(object, false);
    } else {
        apply_magic(object, ware.level, FixedArtifacts::barred, QUALITY_ANY);
    }

    if (object.tval == TVAL_LITE && object.sval == SVAL_LITE_TORCH) object.pval = FUEL_TORCH / 2;
    if (object.tval == TVAL_LITE && object.sval == SVAL_LITE_LANTERN) object.pval = FUEL_LANTERN / 2;
    // Must come before the ware is tested and priced, since `object_value` prices an unknown
    // object by its kind alone.
    object_known(object);
    object.ident |= IDENT_STORE;
    return object;
}

void store_create() {
    for (int tries = 0; tries < 4; ++tries) {
        const KindAndLevel ware = draw_ware();
        if (ware.k_idx == 0) continue;

        object_type object = make_ware(ware);
        if (!is_fit_for_stock(object)) continue;

        // The first fit ware ends the work, even if it merely joins a stack or `store_carry`
        // refuses it. The stock count may thus stay the same.
        mass_produce(object);
        store_carry(object);
        return;
    }
}

// Someone buys all of a stack, half of it, or one.
void store_delete() {
    // Needs at least one stack, which `store_maint` ensures by selling only while above a target
    // of 6 or more.
    const int slot = Rand_div(st_ptr->stock_num);
    int amount = st_ptr->stock[slot].number;
    // Of a stack of 7, all go one time in four, 4 go one time in four, and 1 goes half of the
    // time.
    if (one_in(2)) amount = (amount + 1) / 2;
    if (one_in(2)) amount = 1;
    store_remove(slot, amount);
}

void clear_out_unfit_stock() {
    // Runs from the last slot down, because a removal moves the later stacks.
    for (int slot = st_ptr->stock_num - 1; slot >= 0; --slot) {
        if (is_beneath_store(st_ptr->stock[slot])) store_remove(slot, st_ptr->stock[slot].number);
    }
}

int stock_target(int change) {
    // With 10 stacks, a change of -9 gives 6 and not 1; with 25, a change of -1 gives 18.
    return std::clamp(st_ptr->stock_num + change, STORE_MAINT_MIN_STOCK, STORE_MAINT_MAX_STOCK);
}

void restock_to(int target) {
    int fruitless_tries = 0;
    while (st_ptr->stock_num < target && fruitless_tries < FRUITLESS_TRIES_MAX) {
        const int before = st_ptr->stock_num;
        store_create();
        // Only tries in a row count, so any new stack starts the count afresh.
        fruitless_tries = st_ptr->stock_num > before ? 0 : fruitless_tries + 1;
    }
}

void install_owner(int which, int owner) {
    // Set before `select_store`, which looks up `ot_ptr` from the owner stored here.
    store[which].owner = owner;
    select_store(which);
    st_ptr->store_open = 0;
    st_ptr->insult_cur = 0;
    st_ptr->good_buy = 0;
    st_ptr->bad_buy = 0;
}

}  // namespace

void init_store_tables() {
    for (int which = 0; which < MAX_STORES; ++which) {
        std::vector<s16b>& table = store[which].table;
        // Clearing first keeps a second call from doubling the odds.
        table.clear();
        for (const StockedKind& kind : store_table(which)) {
            const auto k_idx = static_cast<s16b>(find_kind(kind.tval, kind.sval));
            // A kind with 3 copies is entered three times, which makes it three times as likely in
            // `draw_ware`. Kinds that are not found are left out.
            if (k_idx != 0) table.insert(table.end(), kind.copies, k_idx);
        }
    }
}

void store_init(int which) {
    install_owner(which, Rand_div(STORE_OWNERS));
    st_ptr->stock_num = 0;
    st_ptr->stock = {};
}

void store_maint(int which) {
    if (which == STORE_HOME) return;

    // What is made for a store must not colour the feeling of the level.
    const Scoped level_rating{rating, rating};

    select_store(which);
    st_ptr->insult_cur = 0;
    clear_out_unfit_stock();

    // Fixed before the sales begin, as it depends on the count they lower. If the stock is already
    // at or below it, nothing is sold.
    const int kept = stock_target(-randint1(STORE_MAINT_TURNOVER));
    while (st_ptr->stock_num > kept) store_delete();
    restock_to(stock_target(randint1(STORE_MAINT_TURNOVER)));
}

void store_restock(int which) {
    for (int round = 0; round < ROUNDS_TO_FILL_A_STORE; ++round) store_maint(which);
}

void store_shuffle(int which) {
    if (which == STORE_HOME) return;

    // Draws until the owner differs, which needs at least two owners to choose from.
    int owner = store[which].owner;
    while (owner == store[which].owner) owner = Rand_div(STORE_OWNERS);
    install_owner(which, owner);

    for (object_type& stack : stock_of(*st_ptr)) {
        stack.ident &= ~IDENT_FIXED;
        stack.note = quark_add("on sale");
        // Replaces any earlier discount. Stacks with an `art_name` keep their own.
        if (stack.art_name == 0) stack.discount = SALE_DISCOUNT;
    }
}

}  // namespace tolvern
