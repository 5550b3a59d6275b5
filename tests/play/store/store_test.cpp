/*
 * These tests drive store trade through the real store command: a fixture lays out a shop, types a
 * script of keys, and checks gold, pack, stock, messages and screens afterwards. Globals such as
 * p_ptr, st_ptr, ot_ptr, inventory and the kind table carry the state between the helpers and the
 * game code, so a test sets them up before the visit that reads them. Prices come from a flask
 * whose cost the tests set, which makes expected sums easy to work out by hand. Some tests call
 * the haggling functions directly, and the last ones run a table of offers to the stores and a
 * long random mix of trade and item handling, checked against recounted totals.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/quark.hpp"
#include "base/random.hpp"
#include "base/scoped.hpp"
#include "base/text.hpp"
#include "model/artifact.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/object.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/stat_tables.hpp"
#include "model/store.hpp"
#include "play/command/items.hpp"
#include "play/command/movement.hpp"
#include "play/store/haggle.hpp"
#include "play/store/prices.hpp"
#include "play/store/store_command.hpp"
#include "play/store/store_screen.hpp"
#include "play/store/trading.hpp"
#include "rules/object/description.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/pack.hpp"
#include "rules/object/store_stock.hpp"
#include "rules/object/store_upkeep.hpp"
#include "rules/object/value.hpp"
#include "rules/player/requests.hpp"
#include "support/outfit.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"
#include "support/store_names.hpp"
#include "term/command.hpp"

namespace tolvern {
namespace {

using namespace testing;

// The purse at the start of a test. It covers the ordinary purchases, so a refusal for lack of
// gold takes a smaller purse or a far dearer item.
constexpr int GOLD = 10000;

// The rows of the list from its entry "a)" on, or none when the screen lists nothing.
std::vector<std::string> listed_rows(std::string_view screen) {
    // The rows are views into the screen's text, while the result holds strings of its own, so a
    // caller may keep it after the screen is gone. Whatever stands below the list comes along as
    // well, so the size of the result is not the number of wares.
    const std::vector<std::string_view> rows = rows_of(screen);
    const auto first =
        std::ranges::find_if(rows, [](std::string_view row) { return row.starts_with("a) "); });
    return {first, rows.end()};
}

// The player stands at the general store, whose human owner opens at 170% and ends at 107%. With
// this charisma those are the prices of a flask, which is worth 100.
class Shopping : public Test {
protected:
    // The order matters: charisma is set before the refresh that derives stat_ind from it, and the
    // owner is picked before stand_at selects the store. The expectation on adj_chr_gold guards
    // the round prices used throughout, since with another factor than 100 the 170 and 107 would
    // shift and many tests would fail for no clear reason.
    Shopping() {
        p_ptr->au = GOLD;
        p_ptr->stat_cur[STAT_CHR] = p_ptr->stat_max[STAT_CHR] = 18 + 30;
        scene.refresh();
        EXPECT_EQ(adj_chr_gold[p_ptr->stat_ind[STAT_CHR]], 100);
        // The cost belongs to the shared kind, not to the temporary flask, so it holds for flasks
        // made before or after this line. Tests that need another price change it in the same way.
        kind_of(flasks()).cost = 100;
        Scene::name_kind(TVAL_FLASK, 0, "& Flask~ of Oil");
        store[STORE_GENERAL].owner = 2;
        stand_at(STORE_GENERAL);
    }

    // Makes a fresh stack on each call, so a test may alter one without touching another. What
    // such stacks share is their kind, and with it the cost.
    static object_type flasks(int number = 1) { return Scene::make(TVAL_FLASK, 0, number); }

    // The entrance features follow one another in the order of the store numbers, so adding the
    // number gives the right door. The store is also selected at once, because tests read and fill
    // st_ptr and ot_ptr before they make a visit.
    static void stand_at(int which) {
        cave[py][px].feat = TERRAIN_STORE_ENTRANCE_FIRST + which;
        select_store(which);
    }

    // Stacks that differ in their discount, and so do not merge.
    static void stock_stacks(int count) {
        // The loop counter doubles as the discount, so the stacks get 0, 1, 2 and so on, one flask
        // in each. Since no two are alike, a count of 12 gives 12 entries in the stock.
        for (int i = 0; i < count; ++i) {
            object_type flask = flasks();
            flask.discount = i;
            store_carry(flask);
        }
    }

    // The script has to fit exactly. Keys left over fail the test here, and a store that wants
    // more keys than were typed runs into OutOfKeys, so a script normally ends with the escape
    // (\033) that leaves the store. The failure text tells a locked store from one left too early.
    // The last check makes sure that the screen flag is cleared again on the way out.
    void visit(const std::string& keys) {
        scene.type(keys);
        do_cmd_store();
        if (scene.terminal.has_keys()) {
            ADD_FAILURE()
                << (store_is_locked(*st_ptr)
                        ? "the store closed early: the owner ran out of patience before the keys did"
                        : "the store was left before all the keys were read");
        }
        EXPECT_FALSE(character_icky);
    }

    Scene scene;
};

// The final price of a flask is 107, and a tenth of that, rounded down, adds 10. Two flasks at 117
// make the 234 of the message.
TEST_F(Shopping, AutoHagglingCostsATenthEitherWay) {
    store_carry(flasks(5));
    // The keys are the purchase command, entry a, a quantity of 2, a return to accept the price,
    // and escape to leave. The quantity prompt comes up because the stack holds more than one;
    // scripts for a single item leave it out.
    visit("pa2\r\r\033");
    const std::string owner =
        std::string{ot_ptr->owner_name} + " (" + std::string{race_info[ot_ptr->owner_race].title} + ")";
    EXPECT_TRUE(scene.terminal.has_shown(owner)) << "the owner's name and race head the screen";
    EXPECT_THAT(scene.messages(), Contains("You bought 2 Flasks of Oil for 234 gold."));
    EXPECT_EQ(st_ptr->stock[0].number, 3);

    visit("sa1\r\r\033");
    EXPECT_THAT(scene.messages(), Contains("You sold a Flask of Oil for 84 gold."));
    EXPECT_EQ(p_ptr->au, GOLD - 234 + 84);
    EXPECT_EQ(inventory[0].number, 1);
    EXPECT_EQ(st_ptr->stock[0].number, 4);
    // Deals struck by automatic haggling count neither as good nor as bad bargains, so the owner's
    // record stays empty.
    EXPECT_EQ(st_ptr->good_buy + st_ptr->bad_buy, 0);
}

// Tries both sides of the limit: with the price at 117, a purse of 116 must be refused and left
// untouched, and one of 117 must buy the flask and end at 0.
TEST_F(Shopping, TheExactPriceInThePurseBuysTheItem) {
    store_carry(flasks(5));
    const Price price = auto_haggled(final_price(flasks(), Trade::buying), Trade::buying);
    const std::pair<Price, bool> purses[] = {{price - 1, false}, {price, true}};
    for (const auto& [gold, bought] : purses) {
        // A Price can hold more than the 32 bits of the purse, hence the cast. The values here are
        // small enough for it to lose nothing.
        p_ptr->au = static_cast<s32b>(gold);
        // Reading the messages also clears them, so the check below cannot be met by a message
        // from the round before.
        scene.messages();
        visit("pa1\r\r\033");
        EXPECT_EQ(inven_cnt, bought ? 1 : 0)
            << gold << " gold for a flask that costs " << price << (bought ? " buys it" : " does not");
        EXPECT_EQ(p_ptr->au, bought ? 0 : gold);
        if (!bought) {
            EXPECT_THAT(scene.messages(), Contains("You do not have enough gold."));
        }
    }
}

// After the refused +5, the offer of 45 is the first to count, and +10 raises it to the 55 that
// the screen check looks for. Paying the final price is recorded as a good bargain and fixes the
// price for the rest of the stack.
TEST_F(Shopping, PatientHagglingReachesTheFinalPriceAndFixesIt) {
    auto_haggle = false;
    store_carry(flasks(5));

    // An increment is no first offer, and an empty answer repeats the last one. The owner matches small
    // steps, and so reaches the final price before the two meet.
    visit("pa1\r+5\r45\r+10\r\r\r+6\r\r+4\r\r+2\r\r\r\r\033");

    EXPECT_THAT(scene.messages(),
                AllOf(Contains("Invalid response."), Contains("You bought a Flask of Oil for 107 gold.")));
    EXPECT_TRUE(scene.terminal.has_shown("Asking :  170"));
    EXPECT_TRUE(scene.terminal.has_shown("Your last offer: 55"));
    EXPECT_EQ(st_ptr->good_buy, 1);

    // No return to accept a price is typed here, so a store that started haggling again would not
    // get through this script. One flask before and two now make the three payments of 107.
    visit("pa2\r\033");
    EXPECT_THAT(scene.messages(), Contains("That costs 107 gold per item."));
    EXPECT_EQ(p_ptr->au, GOLD - 3 * 107);
}

// The owner's price on the haggling line, after the player's first offer of `offer` for a flask.
Price counter_offer(Scene& scene, Price offer) {
    // One offer, then escape to break off, so the haggling ends without a deal and the row still
    // shows the owner's answer. No visit is needed, as the haggling function is called directly.
    scene.type(std::to_string(offer) + "\r\033");
    EXPECT_FALSE(purchase_haggle(Scene::make(TVAL_FLASK, 0))) << "the player walked away";
    const std::string row = scene.row(1);
    const std::size_t at = row.find("Asking :  ");
    // The label searched for is 10 characters long with its two trailing spaces, so the number
    // starts at + 10. A row without the label gives 0, which no expected price matches.
    return at == std::string::npos ? 0 : read_decimal(row.substr(at + 10));
}

// A cost of 10000 keeps rounding small against the percentages. The owner opens at 170%, so asking
// is 17000, and the player's worst offer mirrors that at 200 - 170 = 30%, or 3000.
TEST_F(Shopping, AnOwnerMatchesABigStepOnlyInPart) {
    auto_haggle = false;
    kind_of(flasks()).cost = 10000;
    const Price asking = opening_price(flasks(), Trade::buying);
    const Price worst = 10000 * (200 - ot_ptr->max_inflate) / 100;
    // A percentage of the gap between the two prices, not an amount of gold: the largest step that
    // this owner answers in full.
    const int most = 3 * ot_ptr->haggle_per;
    Scene::reseed();

    // The player goes half the way from the worst offer; the owner goes three quarters of that, give or
    // take two in a hundred, of what is left between them.
    const Price half_way = worst + (asking - worst) / 2;
    // With 17000 asked and 10000 offered, the gap is 7000. Three quarters of 50 is 37 in whole
    // numbers, so the owner gives way by 35 to 39 in a hundred plus one coin, which is 2451 to
    // 2731, and his new price lies between 14269 and 14549.
    const Price gap = asking - half_way;
    const Price counter = counter_offer(scene, half_way);
    EXPECT_THAT(counter, AllOf(Ge(asking - (gap * (50 * 3 / 4 + 2) / 100 + 1)),
                               Le(asking - (gap * (50 * 3 / 4 - 2) / 100 + 1))))
        << "the owner's answer to an offer half way from " << worst << " to " << asking;

    // A step a little longer than the most the owner matches in full is cut back to that most, and not
    // below it.
    const Price longer = worst + (asking - worst) * (most + 4) / 100;
    // The first sum gathers what the owner gave way over the tries, the second what he should give
    // for the five possible wobbles. That is why one goes in with TRIES while the other is divided
    // by 5.
    double conceded = 0;
    double expected = 0;
    constexpr int TRIES = 80;
    for (int i = 0; i < TRIES; ++i) conceded += asking - counter_offer(scene, longer);
    for (int wobble = -2; wobble <= 2; ++wobble) expected += (asking - longer) * (most + wobble) / 100 + 1;
    // The last argument is the spread of a single concession. Wobbles of -2 to 2 that are equally
    // likely have a variance of (4 + 1 + 0 + 1 + 4) / 5 = 2, so the spread is the root of 2, in
    // hundredths of the gap.
    EXPECT_TRUE(mean_near("the owner's concession to a step of " + std::to_string(most + 4) + " in a hundred",
                          conceded, TRIES, expected / 5, std::sqrt(2.0) * (asking - longer) / 100));
}

TEST_F(Shopping, TheOwnerBearsTwoQuibblesWithAFinalOfferAndNotAThird) {
    auto_haggle = false;
    kind_of(flasks()).cost = 300;
    Scene::reseed();
    // The player closes a seventh of the gap at each offer, which the owner matches, so that his price
    // falls to the final one before the two meet; and then the player goes on offering a little more,
    // but less than that.
    Price last = 300 * (200 - ot_ptr->max_inflate) / 100;
    // The key source runs once for each prompt and has to remember the haggling so far, so these
    // counters live outside it and are captured by reference.
    int offers = 0;
    int quibbles = 0;
    scene.terminal.key_source = [&]() -> std::string {
        // A way out should the haggling go on without end. The test then fails on the count of
        // quibbles instead of hanging.
        if (++offers > 100) return "\033";
        // The offer is worked out from what the screen shows, so it follows whatever the owner
        // answers. At the start he asks 510 and the last offer stands at 90; a seventh of the 420
        // between them is 60, and the player offers 150.
        const std::string row = scene.row(1);
        const Price asked = read_decimal(row.substr(row.find(":  ") + 3));
        // The prompt names [accept] once the owner has come down to his final price. From then on
        // the offers close a tenth of the gap instead of a seventh, and each one counts as a
        // quibble.
        const bool final = scene.row(0).find("[accept]") != std::string::npos;
        quibbles += final;
        // The step is at least 1, because a gap under 7 or 10 coins would divide to nothing and
        // the same offer would be made again.
        last += std::max<Price>((asked - last) / (final ? 10 : 7), 1);
        return std::to_string(last) + "\r";
    };
    const int insults = st_ptr->insult_cur;
    EXPECT_FALSE(purchase_haggle(flasks())) << "no deal below the final price";
    EXPECT_EQ(quibbles, 3) << "offers below the final price, of which the third ends the haggling";
    EXPECT_EQ(st_ptr->insult_cur, insults + 1) << "and is an insult";
}

// The black market visit sells one of two potions and must teach the kind, so the potion left in
// the pack is known as well. The general store visit breaks off a sale and must leave gold and
// pack alone.
TEST_F(Shopping, SellingByHandMeetsTheOwnerAndIdentifies) {
    auto_haggle = false;
    stand_at(STORE_BLACK_MARKET);
    object_type potion = Scene::make(TVAL_POTION, SVAL_POTION_LIFE, 2);
    scene.give(potion);
    visit("sa1\r\r\033");
    EXPECT_EQ(p_ptr->au, GOLD + 3);
    EXPECT_TRUE(is_aware(potion));

    stand_at(STORE_GENERAL);
    scene.give(flasks());
    // A single flask brings no quantity prompt, so 5 and 150 are both bids. The first lies below
    // the 30 that the owner himself offers, and the 150 is shown as the last bid. One escape ends
    // the haggling and the other leaves the store.
    visit("sa5\r150\r\033\033");
    EXPECT_TRUE(scene.terminal.has_shown("Offer :  30"));
    EXPECT_TRUE(scene.terminal.has_shown("Your last bid 150"));
    EXPECT_EQ(p_ptr->au, GOLD + 3);
    // The potion that was not sold and the flask that was taken back.
    EXPECT_EQ(inven_cnt, 2);
}

// At a cost of 5000 a flask is worth more than this owner can pay, so he hands over max_cost for
// it. The limit applies per item, and two flasks bring in twice that sum rather than one purse for
// the pair.
TEST_F(Shopping, ThePurseCapsEachItemSold) {
    kind_of(flasks()).cost = 5000;
    scene.give(flasks(2));
    visit("sa2\r\r\033");
    EXPECT_THAT(scene.messages(), Contains("You instantly agree upon the price."));
    EXPECT_EQ(p_ptr->au, GOLD + 2 * ot_ptr->max_cost);

    // A price that just reaches the purse is agreed at once too.
    owner_type owner = *ot_ptr;
    // Puts a copy of the owner in place, so that his purse can be changed without touching the
    // table of owners. The copy is declared first and so outlives the guard, which puts the old
    // pointer back before the copy goes.
    const Scoped local{ot_ptr, &owner};
    // Makes the purse exactly equal to the final price, the edge between a purse that is reached
    // and one that is not. The cast needs a price of at most 32767, which a flask of 5000 keeps
    // to.
    owner.max_cost = static_cast<s16b>(final_price(flasks(), Trade::selling));
    scene.messages();
    scene.type("\r");
    EXPECT_EQ(sell_haggle(flasks()), owner.max_cost);
    EXPECT_THAT(scene.messages(), Contains("You instantly agree upon the price.")) << "the purse is reached";
}

// One offer more than insult_max, all of a single coin, drives the owner past his patience.
TEST_F(Shopping, InsultsEndInLockedDoors) {
    auto_haggle = false;
    store_carry(flasks());
    std::string keys = "pa";
    for (int i = 0; i <= ot_ptr->insult_max; ++i) keys += "1\r";
    // Set to something other than zero, so that the later check can tell a record that was wiped
    // from one that was empty all along.
    st_ptr->good_buy = st_ptr->bad_buy = 3;
    // The script has no escape, as the owner himself ends the visit. Were he to give up sooner,
    // visit would report the unread keys.
    visit(keys);

    EXPECT_EQ(p_ptr->au, GOLD);
    EXPECT_EQ(inven_cnt, 0);
    EXPECT_GT(st_ptr->store_open, turn + 25000);
    EXPECT_EQ(st_ptr->insult_cur, 0) << "locking up the owner forgets the insults";
    EXPECT_EQ(st_ptr->good_buy + st_ptr->bad_buy, 0) << "and the bargains";
    // Drops the messages of the quarrel, because the next check wants the locked doors to be the
    // one message there is. The visit after it gets no keys, so a store that opened would run out
    // of them.
    scene.messages();
    visit("");
    EXPECT_THAT(scene.messages(), ElementsAre("The doors are locked."));
}

TEST_F(Shopping, PricesFollowTheOwnersRaceAndNeverFavourThePlayer) {
    // A copy once more, since the lambda rewrites the owner's race. The pointer stays on this
    // copy, so later changes to it take effect without another swap.
    owner_type owner = *ot_ptr;
    const Scoped local{ot_ptr, &owner};
    const object_type flask = flasks();
    const auto asking = [&](int owner_race, int player_race) {
        owner.owner_race = owner_race;
        p_ptr->prace = player_race;
        return price_item(flask, owner.max_inflate, Trade::buying);
    };
    // Swapping the two races is what shows the direction of the lookup: with row and column mixed
    // up, the two prices would change places and the comparison would fail.
    EXPECT_GT(asking(RACE_NHADRAGH, RACE_HUMAN), asking(RACE_HUMAN, RACE_NHADRAGH))
        << "the owner's race picks the row of the table, the player's the column";

    // The most charming player before an owner without greed.
    owner.owner_race = p_ptr->prace = RACE_HUMAN;
    // The new charisma reaches the prices only through the refresh, as in the fixture.
    set_stat(STAT_CHR, 18 + 100);
    scene.refresh();
    // At a greed of 100 the great charm of the player would push the buying price under the
    // flask's value of 100 and the selling price over it. Both have to stop at 100, so buying and
    // selling back cannot make a profit.
    EXPECT_EQ(price_item(flask, 100, Trade::buying), 100) << "a store never sells below the value";
    EXPECT_EQ(price_item(flask, 100, Trade::selling), 100) << "a store never buys above the value";

    object_type broken = flasks();
    broken.ident |= IDENT_KNOWN | IDENT_BROKEN;
    EXPECT_EQ(price_item(broken, owner.max_inflate, Trade::buying), 0) << "what is worthless has no price";

    // The least charming player before the greediest owner.
    set_stat(STAT_CHR, 3);
    scene.refresh();
    owner.owner_race = RACE_YEEK;
    // A value of 1 leaves no room to pay less without reaching 0, so even at a greed of 250 the
    // price must stay at one coin.
    object_type spike = Scene::make(TVAL_SPIKE, 0);
    kind_of(spike).cost = 1;
    EXPECT_EQ(price_item(spike, 250, Trade::selling), 1) << "anything of value fetches a coin at least";
}

TEST_F(Shopping, AGoodRecordOfBargainsEndsHaggling) {
    // Sets the record directly and asks whether haggling can be skipped, so each line below is a
    // single case that does not depend on the one before.
    const auto no_need = [](int good, int bad, Price minprice) {
        st_ptr->good_buy = good;
        st_ptr->bad_buy = bad;
        return noneedtobargain(minprice);
    };
    EXPECT_TRUE(no_need(0, 0, 9)) << "nobody haggles over less than 10 gold";
    EXPECT_FALSE(no_need(0, 0, 10));
    EXPECT_TRUE(no_need(6, 0, 10)) << "six good bargains are enough for cheap goods";
    EXPECT_FALSE(no_need(6, 0, 50)) << "dearer goods need a longer record";
    // With three good bargains set against the bad one, 7 - 3 = 4 are left, short of the six that
    // were enough for the same price.
    EXPECT_FALSE(no_need(7, 1, 10)) << "a bad bargain outweighs three good ones";
    // A good count of 32767, the largest that a 16-bit number holds, settles the matter whatever
    // the bad count says.
    EXPECT_TRUE(no_need(32767, 32767, 10)) << "a full record of good bargains";

    // Automatic haggling leaves the record alone, so it is switched off before the record is
    // tested. The counts are cleared too, as the cases above left them full.
    auto_haggle = false;
    st_ptr->good_buy = st_ptr->bad_buy = 0;
    updatebargain(20, 10);
    EXPECT_EQ(st_ptr->good_buy, 0);
    EXPECT_EQ(st_ptr->bad_buy, 1) << "a deal above the final price is a bad bargain";
    updatebargain(10, 10);
    EXPECT_EQ(st_ptr->good_buy, 1) << "a deal at the final price is a good one";
}

// The owner asks 170 and the player's steps are measured from 30, so an offer of 31 covers 1 of
// 140, less than one in a hundred. An offer of 50 covers 20 of 140 and passes, which leaves the
// step back to 40 as the sole insult of the second case.
TEST_F(Shopping, AnOfferThatGivesTooLittleOrGoesBackIsAnInsult) {
    auto_haggle = false;
    store_carry(flasks(5));
    const std::pair<std::string, std::string_view> cases[] = {
        {"31\r", "a first step of less than the owner's least concession"},
        {"50\r40\r", "an offer below the one before"},
    };
    for (const auto& [offers, insult] : cases) {
        // Cleared for each case, so the count of 1 belongs to the offers just made.
        st_ptr->insult_cur = 0;
        visit("pa1\r" + offers + "\033\033");
        EXPECT_EQ(st_ptr->insult_cur, 1) << insult;
        EXPECT_EQ(p_ptr->au, GOLD);
    }
    EXPECT_FALSE(scene.terminal.has_shown("Your last offer: 40")) << "an offer taken back does not count";
}

// The stock entry gets a note and a fixed price, and the owner starts with two insults, so that
// each thing the deal should drop or change has something to lose.
TEST_F(Shopping, WhatIsBoughtIsTheBuyersOwnAndWhatIsSoldIsKnown) {
    object_type potion = Scene::make(TVAL_POTION, SVAL_POTION_SPEED);
    kind_of(potion).cost = 100;
    store_carry(part_of(potion, 2));
    st_ptr->stock[0].note = quark_add("on sale");
    st_ptr->stock[0].ident |= IDENT_FIXED;
    st_ptr->insult_cur = 2;
    // With the price already fixed the store asks only for the quantity, so no return to accept a
    // price follows.
    visit("pa1\r\033");
    // An assertion rather than an expectation, as the checks below make no sense for another
    // object.
    ASSERT_EQ(inventory[0].k_idx, potion.k_idx);
    EXPECT_TRUE(is_aware(inventory[0])) << "buying teaches the kind";
    EXPECT_FALSE(inventory[0].ident & IDENT_FIXED) << "the haggled price stays with the store";
    EXPECT_EQ(inventory[0].note, 0) << "the store's note stays with the store";
    EXPECT_EQ(st_ptr->insult_cur, 1) << "a deal makes up for an insult";

    object_type dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    kind_of(dagger).cost = 100;
    stand_at(STORE_WEAPONSMITH);
    scene.give(dagger);
    // The potion bought before fills slot a and the dagger slot b. A single dagger needs no
    // quantity, so the return accepts the price.
    visit("sb\r\033");
    ASSERT_EQ(st_ptr->stock_num, 1);
    EXPECT_TRUE(is_known(st_ptr->stock[0])) << "the owner identifies what is sold";
}

// Four items reach the same command by different ways: a dagger laid down at home, a plain flask,
// a relic with a name of its own, and last a purchase that a full pack prevents.
TEST_F(Shopping, ExaminingTellsOnlyWhatTheOwnerMayTell) {
    scene.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    stand_at(STORE_HOME);
    visit("da\033");
    visit("xa\033");
    EXPECT_THAT(scene.messages(), Contains("You have no special knowledge about that item."));

    stand_at(STORE_GENERAL);
    store_carry(flasks());
    visit("xa\033");
    EXPECT_THAT(scene.messages(), Contains("You see nothing special.")) << "a flask has no powers to show";

    stand_at(STORE_ANTIQUES);
    object_type relic = flasks();
    relic.art_name = quark_add("'Old'");
    store_carry(relic);
    visit("xa\033");
    EXPECT_THAT(scene.messages(), Contains("It appears to be a wonderous ancient treasure."));

    // A full pack has no room for another stack.
    stand_at(STORE_GENERAL);
    while (inven_cnt < INVEN_PACK) scene.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    // The flask cannot join any stack of daggers, so the purchase is refused before a price is
    // named, and the escape goes straight to leaving the store.
    visit("pa\033");
    EXPECT_THAT(scene.messages(), Contains("You cannot carry that many different items."));
}

TEST_F(Shopping, WaresAreNamedPlainlyWhateverTheOption) {
    // Turned off on purpose: the store has to name its wares plainly by itself, and then put the
    // option back to this value and not merely switch it off or on.
    plain_descriptions = false;
    Scene::name_kind(TVAL_POTION, SVAL_POTION_SPEED, "Haste");
    object_type potion = Scene::make(TVAL_POTION, SVAL_POTION_SPEED);
    kind_of(potion).cost = 100;
    stand_at(STORE_ALCHEMY);
    store_carry(potion);
    visit("\033");
    EXPECT_TRUE(scene.terminal.has_shown("a) a Potion of Haste"))
        << "a store names its wares without flavours";
    EXPECT_FALSE(plain_descriptions) << "and leaves the option as it was";
}

// Guards the edge of paging: a stock that just fills the page must not be given a page number, nor
// an empty second page after the space key.
TEST_F(Shopping, TwelveWaresFitOnePage) {
    stock_stacks(12);
    visit(" \033");
    EXPECT_THAT(scene.messages(), Contains("Entire inventory is shown.")) << "a full page is the whole stock";
    EXPECT_FALSE(scene.terminal.has_shown("(Page"));
}

TEST_F(Shopping, AnOverflowingPackDrivesThePlayerOutOfAStore) {
    while (inven_cnt < INVEN_PACK) scene.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    // The pack is full before the ring comes off, so it can land only in the slot past the pack's
    // end.
    scene.wear(make_gear({.tval = TVAL_RING}));
    // No escape follows the two keys. A player who stays in the store makes it ask for another
    // key, and the OutOfKeys that results is how the test notices it; this is also why visit is
    // not used here.
    scene.type("td");
    try {
        do_cmd_store();
    } catch (const OutOfKeys&) {
        ADD_FAILURE() << "the player stayed in the store, and the pack's overflow went into its stock";
        return;
    }
    EXPECT_THAT(scene.messages(), Contains("Your pack is so full that you flee the store..."));
    // The ring must still lie in the overflow slot after the flight, to be dropped outside, and
    // the stock must have stayed empty.
    EXPECT_EQ(inventory[INVEN_PACK].tval, TVAL_RING) << "the store takes nothing that the pack drops";
    EXPECT_EQ(st_ptr->stock_num, 0);
}

TEST_F(Shopping, HugeNumbersBuyNothingCheaply) {
    auto_haggle = false;
    // A price of 51 million for one flask times 99 flasks is 5,049,000,000, more than an unsigned
    // 32-bit number can hold (4,294,967,295). The sum on the screen shows that it is worked out in
    // a wider type and for the whole stack.
    kind_of(flasks()).cost = 30'000'000;
    store_carry(flasks(99));
    // Thirty-one digits overflow a 64-bit integer as well. The string serves as quantity, as
    // offer, and as a step up and down, and the quantity is cut to the 99 in stock. A number that
    // wrapped round could turn into a small or negative price that the purse would cover.
    const std::string huge(31, '9');
    visit("pa" + huge + "\r" + huge + "\r+" + huge + "\r\r\r-" + huge + "\r\033\033");

    EXPECT_TRUE(scene.terminal.has_shown("Asking :  5049000000"));
    EXPECT_EQ(p_ptr->au, GOLD);
    EXPECT_EQ(inven_cnt, 0);
}

TEST_F(Shopping, RefusalsChangeNothing) {
    object_type cloak = Scene::make(TVAL_CLOAK, SVAL_CLOAK_ENCHANTED);
    cloak.ident |= IDENT_CURSED;
    scene.wear(cloak);
    scene.give(Scene::make(TVAL_FOOD, SVAL_FOOD_RATION));
    // Fills every place with flasks, so that a ration, which merges with none of them, finds no
    // room.
    stock_stacks(STORE_STOCK_SIZE);
    p_ptr->au = 1;
    // A full copy, compared field by field afterwards, so a refusal that changed anything about a
    // carried object would show up too.
    const auto carried = inventory;

    // In order: buy entry a and accept a price beyond the purse, offer the ration to a full store,
    // switch to the worn items with / and pick the cursed cloak at h, then try a command that
    // stores do not know.
    visit("pa\rsas/hq\033");
    EXPECT_THAT(scene.messages(),
                IsSupersetOf({"You do not have enough gold.", "I have not the room in my store to keep it.",
                              "Hmmm, it seems to be cursed.", "That command does not work in stores."}));
    EXPECT_EQ(inventory, carried);
    EXPECT_EQ(st_ptr->stock_num, STORE_STOCK_SIZE);
    EXPECT_EQ(p_ptr->au, 1);
}

// One stack more than a page holds puts a single entry on the second page, and buying it makes
// that page vanish.
TEST_F(Shopping, PagesTurnBackAndAnEmptiedStoreRestocks) {
    stock_stacks(STORE_PAGE_SIZE + 1);
    // The space turns to page two, where b is not on offer and rings the bell once. The a and the
    // return buy the lone entry, and the second space then finds that one page shows everything.
    visit(" pba\r \033");
    EXPECT_TRUE(scene.terminal.has_shown("(Page 2)"));
    EXPECT_EQ(scene.terminal.bells, 1);
    EXPECT_THAT(scene.messages(), Contains("Entire inventory is shown."));

    while (st_ptr->stock_num > 1) store_remove(0, 1);
    // The last stack is bought, and the store must have filled up again by the time the visit
    // ends.
    visit("pa\r\033");
    EXPECT_GE(st_ptr->stock_num, 6);
}

TEST_F(Shopping, TheNextPageFollowsTheLastBackToTheFirstEvenWhenThePagesAreFull) {
    // The page number above the list, and the list's first line.
    const auto page_and_first_entry = [](const std::string& screen) {
        const auto number = screen.find("(Page ");
        const std::vector<std::string> listed = listed_rows(screen);
        // The text runs from the bracket to its partner inclusive, as in "(Page 1)". Without a
        // page number or a list the strings are empty, so the comparison fails cleanly instead of
        // reading past the end.
        return std::pair{
            number == std::string::npos ? "" : screen.substr(number, screen.find(')', number) - number + 1),
            listed.empty() ? "" : listed.front()};
    };
    // Both stocks make two pages. The second page holds one entry in the first case and is quite
    // full in the second, so the way back to page one cannot hang on the last page being short.
    for (const int stacks : {STORE_PAGE_SIZE + 1, 2 * STORE_PAGE_SIZE}) {
        SCOPED_TRACE(testing::Message() << "a stock of " << stacks << " stacks");
        while (st_ptr->stock_num > 0) store_remove(0, st_ptr->stock[0].number);
        // Stacks of one flask more each, so that every entry has a name of its own.
        for (int i = 0; i < stacks; ++i) {
            object_type flask = flasks(i + 1);
            flask.discount = static_cast<byte_hack>(i);
            store_carry(flask);
        }
        ASSERT_EQ(st_ptr->stock_num, stacks);

        // The terminal keeps a copy of the screen each time it waits for a key. Cleared here, the
        // list holds just this visit: one screen before each of the two spaces and one before the
        // escape.
        scene.terminal.waits.clear();
        visit("  \033");
        std::vector<std::pair<std::string, std::string>> shown;
        for (const std::string& screen : scene.terminal.waits) shown.push_back(page_and_first_entry(screen));
        ASSERT_EQ(shown.size(), 3U) << "a screen for each key";
        // The names are read from the stock itself, so the test holds whatever order the store
        // sorts its stacks into.
        const std::string first = "a) " + stock_name(st_ptr->stock[0]);
        const std::string second = "a) " + stock_name(st_ptr->stock[STORE_PAGE_SIZE]);
        EXPECT_THAT(shown[0], Pair("(Page 1)", StartsWith(first))) << "the store opens on the first page";
        EXPECT_THAT(shown[1], Pair("(Page 2)", StartsWith(second))) << "the next page follows the first";
        EXPECT_THAT(shown[2], Pair("(Page 1)", StartsWith(first)))
            << "the next page after the last is the first";
    }
}

TEST_F(Shopping, ThePricesShownFollowACharismaChangedInTheStore) {
    store_carry(flasks(5));
    // The ring takes 30 off charisma, enough to move the price by whole coins.
    scene.give(make_gear({.pval = -30, .flags = {.flags1 = OBJ_F1_CHR}}));
    const auto shown_price = [](const std::string& screen) {
        // The price is the last word on the entry's row, so the digits start after the last space.
        // An empty list is reported and gives 0, since there would be no first row to read.
        const std::vector<std::string> listed = listed_rows(screen);
        EXPECT_FALSE(listed.empty()) << screen;
        return listed.empty() ? 0 : std::stoi(listed.front().substr(listed.front().find_last_of(' ') + 1));
    };

    scene.terminal.waits.clear();
    visit("wa\033");
    ASSERT_TRUE(inventory[INVEN_LEFT].k_idx != 0 || inventory[INVEN_RIGHT].k_idx != 0) << "the ring is worn";
    ASSERT_GE(scene.terminal.waits.size(), 3U);
    // The first screen dates from before the ring went on, the last from the wait for the escape,
    // after it. Both belong to one visit, so the list must have been drawn again with new prices.
    const int before = shown_price(scene.terminal.waits.front());
    const int after = shown_price(scene.terminal.waits.back());
    EXPECT_GT(after, before) << "the list shows what the flasks cost the less charming buyer";

    // A second visit with the ring on gives the reference: prices redrawn inside the store must
    // equal those worked out on entry.
    scene.terminal.waits.clear();
    visit("\033");
    EXPECT_EQ(after, shown_price(scene.terminal.waits.front()))
        << "what the list shows on coming in with the ring";
}

TEST_F(Shopping, TheStockIsListedDownThePageInItsOrder) {
    stock_stacks(3);
    scene.terminal.waits.clear();
    visit("\033");
    ASSERT_FALSE(scene.terminal.waits.empty());
    const std::vector<std::string> listed = listed_rows(scene.terminal.waits.front());
    // Asserted because the loop below reads three rows by index.
    ASSERT_GE(listed.size(), 3U) << "the list, from its first entry on";
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(listed[slot].substr(0, 3), std::string{static_cast<char>('a' + slot)} + ") ")
            << "entry " << slot << " on the row below the one before it";
        EXPECT_THAT(listed[slot], HasSubstr(stock_name(st_ptr->stock[slot])));
    }
}

// The earlier command picked entry 5, and the second page shows just two. A repeat that trusted
// the remembered entry would buy something that is not on the screen.
TEST_F(Shopping, ARepeatedLetterMustBeOnThePage) {
    stock_stacks(STORE_PAGE_SIZE + 2);
    // These five lines leave behind what a player would: a command g answered with entry 5,
    // followed by n, which asks for the same again.
    command_cmd = 'g';
    repeat_check();
    repeat_push(5);
    command_cmd = 'n';
    repeat_check();

    store_top = STORE_PAGE_SIZE;
    scene.type("\033");
    store_purchase();
    // The prompt appears only if the remembered entry was turned down, and its range a-b fits the
    // two stacks that remain past the first page.
    EXPECT_TRUE(scene.terminal.has_shown("(Items a-b, ESC to exit)"));
}

TEST_F(Shopping, TheHomeKeepsThingsAsTheyAreAndTakesTheOverflow) {
    stand_at(STORE_HOME);
    Scene::name_kind(TVAL_SWORD, SVAL_SWORD_DAGGER, "& Dagger~");
    object_type dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    // Four sides and a note are marks by which the dagger can be told from a fresh one when it
    // comes back.
    dagger.ds = 4;
    dagger.note = quark_add("spare");
    scene.give(dagger);
    // The first g finds the home empty; da lays the dagger down, and ga takes it back. The message
    // must still show the die and the note, and no gold may change hands.
    visit("gdaga\033");
    EXPECT_THAT(scene.messages(),
                IsSupersetOf({"Your home is empty.", "You have a Dagger (1d4) {spare} (a)."}));
    EXPECT_EQ(p_ptr->au, GOLD);

    scene.wear(dagger);
    while (inven_cnt < INVEN_PACK) scene.give(dagger);
    // Taking off the worn dagger gives the full pack one stack too many. Unlike a shop, which the
    // player flees, the home takes in the surplus: one stack in stock, and a pack that is exactly
    // full.
    visit("ta\033");
    EXPECT_THAT(scene.messages(), Contains("Your pack overflows!"));
    EXPECT_EQ(st_ptr->stock_num, 1);
    EXPECT_EQ(inven_cnt, INVEN_PACK);
}

// What is offered to a store, and what the sell command makes of it.
enum class Ware { plain, blessed, worthless, fixed_artifact, random_artifact };

// A kind of the class that no store singles out by its sval.
constexpr int ANY_SVAL = -1;

// One row of the table: which store, which kind of object in what state, and whether the store
// should buy it. The sval may be ANY_SVAL, which offered turns into a real one.
struct Offer {
    int store;
    int tval;
    int sval;
    Ware ware;
    bool taken;
};

int any_sval(int tval) {
    // The kinds that some store treats differently from the rest of their class. A row marked
    // ANY_SVAL must not land on one of them, or a rule for the whole class would be tested with
    // its exception.
    constexpr std::pair<int, int> singled_out[] = {{TVAL_HAFTED, SVAL_HAFTED_TOOL},
                                                   {TVAL_AXE, SVAL_AXE_SMALL_TOOL},
                                                   {TVAL_AXE, SVAL_AXE_LARGE_TOOL},
                                                   {TVAL_GLOVES, SVAL_GLOVES_LEATHER}};
    for (const object_kind& kind : k_info) {
        // The braces turn the kind's sval into an int, so that the pair has the same type as those
        // in the table.
        if (kind.tval == tval &&
            std::ranges::find(singled_out, std::pair{tval, int{kind.sval}}) == std::end(singled_out)) {
            return kind.sval;
        }
    }
    // Stops the test loudly, rather than letting a row run with a kind that proves nothing.
    throw std::invalid_argument{"the class has no kind that a store does not single out"};
}

// One known object of the kind, worth 1000 gold or, as `Ware::worthless`, nothing. Whatever the files
// give the kind, it has no bonus, charge or curse, and only a `Ware::blessed` one is blessed.
object_type offered(const Offer& offer) {
    object_type object = Scene::make(offer.tval, offer.sval == ANY_SVAL ? any_sval(offer.tval) : offer.sval);
    object_kind& kind = kind_of(object);
    // The kind is shared and keeps its changes from one offer to the next, so both the cost and
    // the flags are set anew each time. Without that, a sword blessed for one row would still be
    // blessed in a later row that needs a plain one.
    kind.cost = offer.ware == Ware::worthless ? 0 : 1000;
    kind.flags3 &= ~(OBJ_F3_BLESSED | OBJ_F3_CURSED | OBJ_F3_HEAVY_CURSE | OBJ_F3_PERMA_CURSE);
    if (offer.ware == Ware::blessed) kind.flags3 |= OBJ_F3_BLESSED;
    object.pval = object.to_h = object.to_d = object.to_a = 0;
    // An assignment and not an added flag: any mark that the object was made with goes, and it is
    // simply known.
    object.ident = IDENT_KNOWN;
    // An artifact has a price of its own in a_info, so the cost given to the kind is not enough.
    // The same entry serves for any kind, as the test needs just a valid one.
    if (offer.ware == Ware::fixed_artifact) {
        object.name1 = ART_FIRST_NORMAL;
        a_info[object.name1].cost = 1000;
    }
    if (offer.ware == Ware::random_artifact) object.art_name = quark_add("'Trial'");
    return object;
}

TEST_F(Shopping, EachStoreBuysOnlyItsOwnWares) {
    using enum Ware;
    constexpr Offer offers[] = {
        // The general store keeps to supplies, and to the tools among the hafted weapons and axes.
        {STORE_GENERAL, TVAL_SPIKE, ANY_SVAL, plain, true},
        {STORE_GENERAL, TVAL_SHOT, ANY_SVAL, plain, true},
        {STORE_GENERAL, TVAL_BOLT, ANY_SVAL, plain, true},
        {STORE_GENERAL, TVAL_DIGGER, ANY_SVAL, plain, true},
        {STORE_GENERAL, TVAL_CLOAK, ANY_SVAL, plain, true},
        {STORE_GENERAL, TVAL_LITE, ANY_SVAL, plain, true},
        {STORE_GENERAL, TVAL_FLASK, ANY_SVAL, plain, true},
        {STORE_GENERAL, TVAL_FOOD, ANY_SVAL, plain, true},
        {STORE_GENERAL, TVAL_HAFTED, SVAL_HAFTED_TOOL, plain, true},
        {STORE_GENERAL, TVAL_AXE, SVAL_AXE_SMALL_TOOL, plain, true},
        {STORE_GENERAL, TVAL_AXE, SVAL_AXE_LARGE_TOOL, plain, true},
        {STORE_GENERAL, TVAL_HAFTED, ANY_SVAL, plain, false},
        {STORE_GENERAL, TVAL_AXE, ANY_SVAL, plain, false},
        {STORE_GENERAL, TVAL_BOW, ANY_SVAL, plain, false},
        {STORE_GENERAL, TVAL_SOFT_ARMOR, ANY_SVAL, plain, false},
        {STORE_GENERAL, TVAL_POTION, ANY_SVAL, plain, false},
        // The armoury takes boots to dragon scale mail, and nothing either side of them.
        {STORE_ARMORY, TVAL_BOOTS, ANY_SVAL, plain, true},
        {STORE_ARMORY, TVAL_CLOAK, ANY_SVAL, plain, true},
        {STORE_ARMORY, TVAL_DRAGON_SCALE_MAIL, ANY_SVAL, plain, true},
        {STORE_ARMORY, TVAL_SWORD, ANY_SVAL, plain, false},
        {STORE_ARMORY, TVAL_LITE, ANY_SVAL, plain, false},
        // The weaponsmith takes shots to swords, and nothing either side of them.
        {STORE_WEAPONSMITH, TVAL_SHOT, ANY_SVAL, plain, true},
        {STORE_WEAPONSMITH, TVAL_BOW, ANY_SVAL, plain, true},
        {STORE_WEAPONSMITH, TVAL_DIGGER, ANY_SVAL, plain, true},
        {STORE_WEAPONSMITH, TVAL_SWORD, ANY_SVAL, plain, true},
        {STORE_WEAPONSMITH, TVAL_SPIKE, ANY_SVAL, plain, false},
        {STORE_WEAPONSMITH, TVAL_BOOTS, ANY_SVAL, plain, false},
        // The temple takes any hafted weapon, but an edged one only when it is blessed.
        {STORE_TEMPLE, TVAL_HAFTED, ANY_SVAL, plain, true},
        {STORE_TEMPLE, TVAL_SCROLL, ANY_SVAL, plain, true},
        {STORE_TEMPLE, TVAL_POTION, ANY_SVAL, plain, true},
        {STORE_TEMPLE, TVAL_POLEARM, ANY_SVAL, blessed, true},
        {STORE_TEMPLE, TVAL_AXE, ANY_SVAL, blessed, true},
        {STORE_TEMPLE, TVAL_SWORD, ANY_SVAL, blessed, true},
        {STORE_TEMPLE, TVAL_POLEARM, ANY_SVAL, plain, false},
        {STORE_TEMPLE, TVAL_AXE, ANY_SVAL, plain, false},
        {STORE_TEMPLE, TVAL_SWORD, ANY_SVAL, plain, false},
        {STORE_TEMPLE, TVAL_BOW, ANY_SVAL, blessed, false},
        {STORE_TEMPLE, TVAL_DIGGER, ANY_SVAL, blessed, false},
        {STORE_TEMPLE, TVAL_WAND, ANY_SVAL, plain, false},
        // The alchemist takes scrolls and potions, and leather gloves of all the armour.
        {STORE_ALCHEMY, TVAL_SCROLL, ANY_SVAL, plain, true},
        {STORE_ALCHEMY, TVAL_POTION, ANY_SVAL, plain, true},
        {STORE_ALCHEMY, TVAL_GLOVES, SVAL_GLOVES_LEATHER, plain, true},
        {STORE_ALCHEMY, TVAL_GLOVES, ANY_SVAL, plain, false},
        {STORE_ALCHEMY, TVAL_FLASK, ANY_SVAL, plain, false},
        {STORE_ALCHEMY, TVAL_WAND, ANY_SVAL, plain, false},
        // The magic shop takes jewellery, devices, scrolls and potions.
        {STORE_MAGIC, TVAL_AMULET, ANY_SVAL, plain, true},
        {STORE_MAGIC, TVAL_RING, ANY_SVAL, plain, true},
        {STORE_MAGIC, TVAL_STAFF, ANY_SVAL, plain, true},
        {STORE_MAGIC, TVAL_WAND, ANY_SVAL, plain, true},
        {STORE_MAGIC, TVAL_ROD, ANY_SVAL, plain, true},
        {STORE_MAGIC, TVAL_SCROLL, ANY_SVAL, plain, true},
        {STORE_MAGIC, TVAL_POTION, ANY_SVAL, plain, true},
        {STORE_MAGIC, TVAL_LITE, ANY_SVAL, plain, false},
        {STORE_MAGIC, TVAL_FLASK, ANY_SVAL, plain, false},
        {STORE_MAGIC, TVAL_LIFE_BOOK, ANY_SVAL, plain, false},
        // The black market takes anything that is worth something; the home takes anything at all.
        {STORE_BLACK_MARKET, TVAL_SWORD, ANY_SVAL, plain, true},
        {STORE_BLACK_MARKET, TVAL_FOOD, ANY_SVAL, plain, true},
        {STORE_BLACK_MARKET, TVAL_ARCANE_BOOK, ANY_SVAL, plain, true},
        {STORE_BLACK_MARKET, TVAL_FLASK, ANY_SVAL, worthless, false},
        {STORE_GENERAL, TVAL_FLASK, ANY_SVAL, worthless, false},
        {STORE_HOME, TVAL_FLASK, ANY_SVAL, worthless, true},
        // The book store takes the books of every realm.
        {STORE_BOOK, TVAL_LIFE_BOOK, ANY_SVAL, plain, true},
        {STORE_BOOK, TVAL_ARCANE_BOOK, ANY_SVAL, plain, true},
        {STORE_BOOK, TVAL_FOOD, ANY_SVAL, plain, false},
        {STORE_BOOK, TVAL_SCROLL, ANY_SVAL, plain, false},
        // The antiques store takes artifacts, fixed or random, and nothing else.
        {STORE_ANTIQUES, TVAL_SWORD, ANY_SVAL, fixed_artifact, true},
        {STORE_ANTIQUES, TVAL_RING, ANY_SVAL, random_artifact, true},
        {STORE_ANTIQUES, TVAL_SWORD, ANY_SVAL, plain, false},
    };
    for (const Offer& offer : offers) {
        // A fresh store for each row, so that neither stock nor record left by an earlier offer
        // affects the outcome; stand_at then selects it again and moves the door.
        store_init(offer.store);
        stand_at(offer.store);
        const object_type object = offered(offer);
        scene.give(object);
        // Built before the visit, while the object is still as it was offered, so that a failing
        // row names its object, value and store.
        SCOPED_TRACE(object_full_name(object) + ", worth " + std::to_string(object_value(object)) +
                     ", offered to " + std::string{store_words[offer.store]});

        Scene::reseed();
        visit("sa\r\033");
        const std::vector<std::string> messages = scene.messages();
        // The pack held this one object, so an empty pack means it was bought.
        EXPECT_EQ(inven_cnt == 0, offer.taken)
            << (offer.taken ? "it should be taken" : "it should be refused");
        if (!offer.taken) {
            EXPECT_THAT(messages, Contains("You have nothing that I want."));
        }
        // An object that was refused would otherwise take up slot a in the next row and spoil the
        // count of the pack.
        take_everything_away();
    }
}

TEST_F(Shopping, TheBlackMarketAsksDoubleAndPaysHalfWhatItsOwnerWouldElsewhere) {
    store_init(STORE_BLACK_MARKET);
    stand_at(STORE_BLACK_MARKET);
    st_ptr->good_buy = std::numeric_limits<s16b>::max();  // so both deals close at the final price
    const object_type flask = offered({STORE_BLACK_MARKET, TVAL_FLASK, ANY_SVAL, Ware::plain, true});
    Price asked_elsewhere = 0;
    Price paid_elsewhere = 0;
    {
        // Only the store number changes, while the owner stays the same, so the difference between
        // the two sums is due to the store and not to another owner's greed. The number goes back
        // at the end of the block, before the real deals.
        const Scoped elsewhere{store_num, STORE_GENERAL};
        asked_elsewhere = final_price(flask, Trade::buying);
        paid_elsewhere = final_price(flask, Trade::selling);
    }
    store_carry(flask);

    // The record set above spares the player the tenth that automatic haggling costs, so the sum
    // paid is exactly twice the final price elsewhere.
    visit("pa\r\033");
    ASSERT_EQ(inven_cnt, 1);
    EXPECT_EQ(GOLD - p_ptr->au, 2 * asked_elsewhere) << "the black market asks double";

    const int before_sale = p_ptr->au;
    visit("sa\r\033");
    EXPECT_EQ(inven_cnt, 0);
    // Half in whole coins, rounded down when the price is odd. The flask sold is the one just
    // bought, so the purse before the sale is kept apart.
    EXPECT_EQ(p_ptr->au - before_sale, paid_elsewhere / 2) << "the black market pays half";
}

// How many there are of each kind, carried, on the floor and in the selected store.
std::map<int, int> census() {
    std::map<int, int> counts;
    for (const object_type& object : carried_items()) counts[object.k_idx] += object.number;
    for (const object_type& object : live_objects()) counts[object.k_idx] += object.number;
    for (const object_type& object : stock_of(*st_ptr)) counts[object.k_idx] += object.number;
    return counts;
}

// The gold that the messages say the player has gained.
int gain_announced(const std::vector<std::string>& messages) {
    int gain = 0;
    for (const std::string& message : messages) {
        // A sale adds, a purchase subtracts, and other messages count for nothing: "You sold a
        // Flask of Oil for 84 gold." gives 84. The last " for " is taken, as an object's name
        // might contain one too, and its 5 characters are skipped to reach the number.
        const int way = message.starts_with("You sold") ? 1 : message.starts_with("You bought") ? -1 : 0;
        if (way != 0) gain += way * read_decimal(message.substr(message.rfind(" for ") + 5));
    }
    return gain;
}

TEST_F(Shopping, NoMixOfHandlingAndTradeLosesOrCopiesAnything) {
    // Large enough for gold not to hold up the trade over 600 steps.
    p_ptr->au = 50'000'000;
    // The screens are not looked at here, and keeping one for each key of so long a run would be a
    // waste.
    scene.terminal.record_waits = false;
    const Grid door = player_grid();
    stand_at(STORE_BLACK_MARKET);
    for (const int tval : {TVAL_SWORD, TVAL_POTION, TVAL_SCROLL, TVAL_SOFT_ARMOR, TVAL_HAFTED, TVAL_WAND}) {
        for (const int sval : {2, 4, 5, 6, 12}) {
            const object_type stack = object_prep(find_kind(tval, sval));
            // A store does not buy what has no value, so such kinds would add nothing to the
            // trade.
            if (kind_of(stack).cost <= 0) continue;
            inven_carry(part_of(stack, 6));
            store_carry(part_of(stack, 6));
            // More kinds may come up than the pack has room for. The surplus goes to the floor,
            // where the census still finds it.
            if (inven_cnt > INVEN_PACK) inven_drop(INVEN_PACK, 6);
        }
    }
    // Taken after the setup, this count is the total that no later step may change.
    const std::map<int, int> counts = census();

    // Any prompt gets a likely answer, and the store is left at its first chance.
    scene.terminal.key_source = [&]() -> std::string {
        const std::string prompt = scene.row(0);
        if (contains(prompt, "Quantity")) return std::to_string(randint1(4)) + "\r";
        if (contains(prompt, "[accept]")) return "\r";
        if (contains(prompt, "[y/n]")) return "y";
        // A prompt that lists items starts with a bracket; at any other the escape leaves the
        // store, so a visit holds about one deal. The one chance in twenty ends item prompts that
        // the random letters cannot satisfy.
        if (!prompt.starts_with("(") || one_in(20)) return "\033";
        // The letters run from a to l, some of them beyond the list on purpose, and / switches
        // between pack and worn items.
        return {one_in(6) ? '/' : index_to_letter(Rand_div(12))};
    };

    for (int step = 0; step < 600; ++step) {
        // The purse before the step, against which the messages of this step are settled below.
        const int gold = p_ptr->au;
        if (one_in(2)) {
            scene.move_player_to(door);
            scene.type(one_in(2) ? "p" : "s");
            do_cmd_store();
        } else {
            // Two squares away from the door, so that dropping and picking up happen on ordinary
            // floor and not on the store's entrance.
            scene.move_player_to(door + Grid{0, 2});
            random_element(
                std::array{do_cmd_wield, do_cmd_takeoff, do_cmd_drop, +[] { do_cmd_stay(true); }})();
            notice_stuff();
        }
        // A command may leave a stack in the slot past the pack's end. It is dropped whole before
        // the counts are compared, as they describe a pack without overflow.
        if (inven_cnt > INVEN_PACK) inven_drop(INVEN_PACK, MAX_STACK_SIZE);

        // The game keeps the total weight and the two counts up to date by small changes, so a
        // recount from the objects themselves reveals any change that was forgotten. Asserting at
        // every step stops the run at the first one that goes wrong.
        int weight = 0;
        for (const object_type& object : carried_items()) weight += stack_weight(object);
        ASSERT_EQ(total_weight, weight) << "step " << step;
        ASSERT_EQ(inven_cnt, std::ranges::distance(pack_items()));
        ASSERT_EQ(equip_cnt, std::ranges::distance(equipped_items()));
        // Ties the purse to the messages: gold may change by what was announced and by nothing
        // else, whether the step was a visit or not.
        ASSERT_EQ(p_ptr->au, gold + gain_announced(scene.messages()));
        ASSERT_EQ(census(), counts) << "step " << step;
    }
    // Shows that deals really took place; without any, the checks above would pass and prove
    // little.
    EXPECT_NE(p_ptr->au, 50'000'000);
}

}  // namespace
}  // namespace tolvern
