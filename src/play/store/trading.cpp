/*
 * Moves objects between the player's pack and the stock of the selected store or home. A purchase
 * picks a slot, copies the wanted part of the stack, settles the price in pay_for and ends in
 * take_from_stock. A sale haggles first, then identifies the object, and only after that moves it
 * to the shelf. The home shares both commands but skips everything to do with money. Goods travel
 * as copies made with part_of, so they stay intact while the stacks they came from shrink.
 */
#include "play/store/trading.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "base/random.hpp"
#include "base/text.hpp"
#include "model/inventory.hpp"
#include "model/object.hpp"
#include "model/player.hpp"
#include "model/store.hpp"
#include "play/store/haggle.hpp"
#include "play/store/prices.hpp"
#include "play/store/remarks.hpp"
#include "play/store/store_screen.hpp"
#include "rules/display/item_details.hpp"
#include "rules/display/item_prompt.hpp"
#include "rules/object/description.hpp"
#include "rules/object/item.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/pack.hpp"
#include "rules/object/store_stock.hpp"
#include "rules/object/store_upkeep.hpp"
#include "rules/object/value.hpp"
#include "rules/player/requests.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/prompts.hpp"

namespace tolvern {
namespace {

// Asks for one of the `count` letters of the page.
std::optional<int> get_page_letter(std::string_view pmt, int count) {
    const auto on_page = [&](int index) { return index >= 0 && index < count; };

    msg_flush();
    // A repeated answer may come from a longer page; if it does not fit this one, the player is
    // asked after all.
    if (const std::optional<int> index = repeat_pull(); index && on_page(*index)) return index;

    const std::string prompt = format("(Items %c-%c, ESC to exit) %s", 'a', index_to_letter(count - 1), pmt);
    while (const std::optional<int> key = get_com(prompt)) {
        const int index = letter_to_index(*key);
        if (on_page(index)) {
            // Stored as an index within the page, and only once accepted, so wrong keys are not
            // repeated.
            repeat_push(index);
            return index;
        }
        bell();
    }
    return std::nullopt;
}

// Asks for a slot of the stock.
std::optional<int> get_stock(std::string_view pmt) {
    if (st_ptr->stock_num == 0) {
        msg_print(at_home() ? "Your home is empty." : "I am currently out of stock.");
        return std::nullopt;
    }
    // Offers just the letters on show. With 30 objects, a page of 12 and store_top at 24, six
    // letters remain, and c means slot 26.
    const std::optional<int> index =
        get_page_letter(pmt, std::min(st_ptr->stock_num - store_top, STORE_PAGE_SIZE));
    if (!index) return std::nullopt;
    return store_top + *index;
}

// A single object is taken without asking. An answer of 0 calls the trade off, which the callers
// test for.
int ask_amount(const object_type& stack) {
    return stack.number > 1 ? get_quantity("", stack.number) : 1;
}

// The price that the player agrees to for `goods`, which are part of the stack in `slot`.
std::optional<Price> agree_purchase(int slot, const object_type& goods) {
    // For all the goods together: 3 objects with a final price of 40 give 120, the same scale as
    // the haggled price.
    const Price lowest = final_price(goods, Trade::buying) * goods.number;
    if (goods.ident & IDENT_FIXED) return lowest;

    msg_format("Buying %s (%c).", stock_name(goods), index_to_letter(slot - store_top));
    msg_flush();
    const std::optional<Price> price = purchase_haggle(goods);
    // Marks the stack in stock, not the copy, so that later purchases from it skip the haggle. The
    // mark stays even if the player then turns out to be short of gold. An empty price does not
    // equal `lowest`.
    if (price == lowest) st_ptr->stock[slot].ident |= IDENT_FIXED;
    return price;
}

// `gain` is negative for a purchase. The sum is made in 64 bits and capped before the cast:
// 2147483000 plus 1000 gives 2147483647 and does not overflow.
void close_deal(Price gain, Sound noise) {
    say_comment_1();
    sound(noise);
    decrease_insults();
    p_ptr->au = static_cast<s32b>(std::min<Price>(p_ptr->au + gain, std::numeric_limits<s32b>::max()));
    store_prt_gold();
}

// Makes `goods` the player's own. False when there was no deal.
bool pay_for(int slot, object_type& goods) {
    const std::optional<Price> price = agree_purchase(slot, goods);
    if (!price) return false;
    // close_deal subtracts without looking, so this test has to come before it.
    if (*price > p_ptr->au) {
        msg_print("You do not have enough gold.");
        return false;
    }

    close_deal(-*price, SOUND_BUY);
    // Comes before the message, so that the name printed there reflects what the player has just
    // learned.
    object_aware(goods);
    // The fixed price is a mark of the store's stock and does not go along with the player's copy.
    goods.ident &= ~IDENT_FIXED;
    msg_format("You bought %s for %ld gold.", object_full_name(goods), *price);
    goods.note = 0;
    return true;
}

void refill_empty_store() {
    if (one_in(STORE_SHUFFLE_CHANCE)) {
        msg_print("The shopkeeper retires.");
        store_shuffle(store_num);
        display_owner();
    } else {
        msg_print("The shopkeeper brings out some new stock.");
    }
    // Needed in both cases, since the stock is empty whether or not the owner retires.
    store_restock(store_num);
}

// Puts the goods in the pack, then shrinks the stock, and finally picks a page that still exists.
// If a page held 12 and the thirteenth object was taken from the second page, slot 11 would be the
// last one left, and the first page is shown.
void take_from_stock(int slot, const object_type& goods) {
    const int pack_slot = inven_carry(goods);
    msg_format("You have %s (%c).", object_full_name(inventory[pack_slot]), index_to_label(pack_slot));
    handle_stuff();

    store_remove(slot, goods.number);
    // An empty home stays empty; a shop refills before the page is chosen, so the new stock is
    // what gets drawn.
    if (st_ptr->stock_num == 0 && !at_home()) refill_empty_store();

    // The page may have lost its last entry.
    display_page_of(std::clamp(st_ptr->stock_num - 1, 0, store_top));
}

void give_up(int slot, int amount) {
    use_up(ItemRef::in_slot(slot), amount);
    handle_stuff();
}

Price stack_value(const object_type& stack) {
    // Widened before multiplying, so a large stack cannot overflow an int.
    return Price{object_value(stack)} * stack.number;
}

void sell_to_owner(int slot, int amount) {
    object_type& stack = inventory[slot];
    const object_type offered = part_of(stack, amount);
    msg_format("Selling %s (%c).", object_full_name(offered), index_to_label(slot));
    msg_flush();

    const std::optional<Price> price = sell_haggle(offered);
    // Up to here only a copy has been made, so a failed haggle leaves the pack as it was.
    if (!price) return;
    close_deal(*price, SOUND_SELL);

    // Only now does the owner look at it closely.
    const Price guess = stack_value(offered);
    // The guess above must be taken before these calls and `sold` after them, as purchase_analyze
    // compares the two values.
    object_aware(stack);
    object_known(stack);
    // Only flags are raised: reordering at this point could move the stack, and `slot` is still
    // needed below.
    p_ptr->notice |= NOTICE_COMBINE | NOTICE_REORDER;
    p_ptr->window |= WINDOW_INVEN | WINDOW_EQUIP | WINDOW_PLAYER;

    // Copied before give_up, which may leave nothing in the slot.
    const object_type sold = part_of(stack, amount);
    msg_format("You sold %s for %ld gold.", object_full_name(sold), *price);
    purchase_analyze(*price, stack_value(sold), guess);

    give_up(slot, amount);
    if (const std::optional<int> shelf = store_carry(sold)) display_page_of(*shelf);
}

}  // namespace

void store_purchase() {
    const std::optional<int> slot =
        get_stock(at_home() ? "Which item do you want to take? " : "Which item are you interested in? ");
    if (!slot) return;

    const object_type& stack = st_ptr->stock[*slot];
    // Tried with a single object first, so the player is not asked for an amount when not even one
    // would fit. The full amount is tested again below.
    if (!inven_carry_okay(part_of(stack, 1))) return msg_print("You cannot carry that many different items.");

    if (stack.number > 1 && !at_home() && (stack.ident & IDENT_FIXED)) {
        msg_format("That costs %ld gold per item.", final_price(stack, Trade::buying));
    }
    object_type goods = part_of(stack, ask_amount(stack));
    if (goods.number == 0) return;
    if (!inven_carry_okay(goods)) return msg_print("You cannot carry that many items.");

    // At home the first condition is enough, so pay_for is not called and no gold changes hands.
    if (at_home() || pay_for(*slot, goods)) take_from_stock(*slot, goods);
}

void store_sell() {
    const std::optional<ItemRef> item =
        get_item(at_home() ? "Drop which item? " : "Sell which item? ", "You have nothing that I want.",
                 USE_CARRIED, store_will_buy);
    if (!item) return;

    const object_type& stack = item->object();
    // The curse matters just for something being worn; a cursed object in the pack can be sold.
    if (item->is_equipped() && is_cursed(stack)) return msg_print("Hmmm, it seems to be cursed.");

    const int amount = ask_amount(stack);
    if (amount == 0) return;
    // Checked before the haggle, so that no price is agreed for goods that cannot be shelved.
    if (!store_check_num(part_of(stack, amount))) {
        return msg_print(at_home() ? "Your home is full." : "I have not the room in my store to keep it.");
    }

    if (at_home()) {
        leave_at_home(item->slot(), amount);
    } else {
        sell_to_owner(item->slot(), amount);
    }
}

void store_examine() {
    const std::optional<int> slot = get_stock("Which item do you want to examine? ");
    if (!slot) return;

    const object_type& object = st_ptr->stock[*slot];
    if (!(object.ident & IDENT_FULLY)) return msg_print("You have no special knowledge about that item.");
    if (store_num == STORE_ANTIQUES) return msg_print("It appears to be a wonderous ancient treasure.");

    msg_format("Examining %s...", stock_name(object));
    if (!identify_fully_aux(object)) msg_print("You see nothing special.");
}

// Also used for an overflowing pack. Both callers test store_check_num first, because the object
// leaves the pack before home_carry is asked to store it.
void leave_at_home(int slot, int amount) {
    const object_type left = part_of(inventory[slot], amount);
    msg_format("You drop %s (%c).", object_full_name(left), index_to_label(slot));
    give_up(slot, amount);
    if (const std::optional<int> shelf = home_carry(left)) display_page_of(*shelf);
}

}  // namespace tolvern
