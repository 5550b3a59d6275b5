/*
 * Checks how stores keep their stock: the upkeep that sells off, clears out and restocks, the
 * change of owner, and the way a carried object stacks and sorts. Most calls work on st_ptr, the
 * selected store, which store_init and select_store set, so a test must pick its store before it
 * carries anything into one. Random results are measured over many rounds against a mean or a
 * share worked out beforehand. Tests that control what a store can make overwrite the global kind,
 * artifact and allocation tables, under a Scoped that puts them back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/quark.hpp"
#include "base/scoped.hpp"
#include "model/allocation.hpp"
#include "model/artifact.hpp"
#include "model/grid.hpp"
#include "model/magic.hpp"
#include "model/object.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/store.hpp"
#include "rules/object/description.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/store_stock.hpp"
#include "rules/object/store_upkeep.hpp"
#include "rules/object/value.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"
#include "support/store_names.hpp"

namespace tolvern {
namespace {

using namespace std::string_view_literals;

using namespace testing;

// The price goes into the shared kind record, so it changes the worth of other objects of that
// kind too, not just of the one returned. The object itself is made known, since unknown weapons
// do not stack and would upset the counts of stacks.
object_type priced(object_type object) {
    kind_of(object).cost = 100;
    object_known(object);
    return object;
}

TEST(StoreUpkeep, EveryStoreStaysStockedWithItsOwnWares) {
    Scene scene;
    // A value to compare against at the end: making wares must leave rating as it was.
    rating = 3;
    for (int which = 0; which < MAX_STORES; ++which) store_init(which);
    // A stash at home, of weapons that do not stack while unknown.
    constexpr int STASH = 20;
    select_store(STORE_HOME);
    for (int i = 0; i < STASH; ++i) home_carry(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    ASSERT_EQ(st_ptr->stock_num, STASH);
    // Counted so that the torch check below is known to have run at least once.
    int torches = 0;

    for (int round = 0; round < 40; ++round) {
        for (int which = 0; which < MAX_STORES; ++which) {
            store_maint(which);
            // The home gets its upkeep too, but its check waits until the end, where the stash
            // must still count 20 stacks.
            if (which == STORE_HOME) continue;

            // Six stacks is the least that upkeep leaves in a stocked store, a floor that
            // new_wares relies on.
            ASSERT_THAT(store[which].stock_num, AllOf(Ge(6), Le(18))) << "store " << which;
            EXPECT_TRUE(std::ranges::is_sorted(stock_of(store[which]), std::greater{}, &object_type::tval));
            for (const object_type& stack : stock_of(store[which])) {
                EXPECT_TRUE(store_will_buy(stack)) << object_full_name(stack) << " in store " << which;
                EXPECT_TRUE(stack.number > 0 && (stack.ident & IDENT_FULLY));
                EXPECT_TRUE(is_known(stack)) << object_full_name(stack) << " is known in store " << which;
                EXPECT_NE(stack.tval, TVAL_CHEST) << "no store sells chests";

                object_type undiscounted = stack;
                // The worth of an object falls with its discount, so the floors of 5 and 10 are
                // tested on a copy without one.
                undiscounted.discount = 0;
                if (stack.discount != 0) {
                    EXPECT_GE(object_value(undiscounted), 5)
                        << object_full_name(stack) << ": cheap wares have no sale";
                }
                if (which == STORE_BLACK_MARKET) {
                    EXPECT_GE(object_value(undiscounted), 10)
                        << object_full_name(stack) << " is too cheap for the black market";
                }
                if (stack.tval == TVAL_LITE && stack.sval == SVAL_LITE_TORCH) {
                    EXPECT_EQ(stack.pval, FUEL_TORCH / 2) << "a torch from a store is half full";
                    ++torches;
                }
            }
        }
    }
    EXPECT_EQ(store[STORE_HOME].stock_num, STASH) << "the home's stash is never sold off nor added to";
    EXPECT_EQ(rating, 3);
    EXPECT_GT(torches, 0);
}

// Plain copies of a kind in the unused records, each worth `cost`: wares of one sort that never stack
// with each other, so that each stack that a store makes of them is one ware as it was made.
std::vector<s16b> copies_of(int tval, int sval, int cost) {
    // A copy of the record, not a reference, since the loop writes into the same table. Being
    // aware of the kind, with its bonuses zeroed and its flags cleared, leaves `cost` as the whole
    // worth of a plain ware.
    object_kind plain = kind_of(Scene::make(tval, sval));
    plain.cost = cost;
    plain.aware = true;
    plain.pval = plain.to_h = plain.to_d = plain.to_a = 0;
    plain.flags1 = plain.flags2 = plain.flags3 = 0;
    std::vector<s16b> copies;
    for (int k_idx = 1; k_idx < MAX_K_IDX; ++k_idx) {
        // A record without a name is unused. Once filled it has one, so a second call finds
        // nothing left to fill unless the table is restored in between.
        if (k_info[k_idx].name != 0) continue;
        k_info[k_idx] = plain;
        copies.push_back(static_cast<s16b>(k_idx));
    }
    return copies;
}

// A store with six stacks of something else, which upkeep leaves alone, and the copies to make new
// stock of. Returns the new stacks of one round of upkeep.
std::vector<object_type> new_wares(const std::vector<s16b>& copies, int which = STORE_GENERAL) {
    store_init(which);
    // Six stacks is as few as upkeep leaves, so none of the flasks is sold off, and the discounts
    // of 1 to 6 keep them from joining into one stack.
    for (int i = 0; i < 6; ++i) {
        object_type flask = priced(Scene::make(TVAL_FLASK, 0));
        flask.discount = static_cast<byte_hack>(i + 1);
        store_carry(flask);
    }
    // An ordinary store draws its wares from this table; the black market draws from
    // alloc_kind_table instead, which the tests that use it fill beforehand.
    st_ptr->table = copies;
    store_maint(which);
    std::vector<object_type> made;
    for (const object_type& stack : stock_of(*st_ptr)) {
        if (std::ranges::find(copies, stack.k_idx) != copies.end()) made.push_back(stack);
    }
    return made;
}

TEST(StoreUpkeep, CheapWaresComeInNumbersByTheirSortAndWorth) {
    Scene scene;
    // Each number is 1 plus some rolls, and a roll of 0..4 averages 2 with a variance of 2. Flasks
    // worth 5 get six rolls, so the mean is 1 + 6 * 2 = 13 and the spread sqrt(12); worth 6 they
    // get three, which gives 7 and sqrt(6). Books roll 0..2, with a mean of 1 and a variance of 2
    // / 3, so three rolls make 4 and sqrt(2). Many rows come in pairs on either side of a price
    // where the number changes.
    struct Case {
        std::string_view sort;
        int tval;
        int sval;
        int cost;
        double mean;    // of the number of a ware made at that worth, without a discount
        double spread;  // of one ware's number
    };
    // One roll of 0..4 has the spread sqrt(2), one of 0..2 sqrt(2 / 3).
    const Case cases[] = {
        {"flasks", TVAL_FLASK, 0, 5, 13, std::sqrt(12.0)},
        {"flasks", TVAL_FLASK, 0, 6, 7, std::sqrt(6.0)},
        {"flasks", TVAL_FLASK, 0, 20, 7, std::sqrt(6.0)},
        {"flasks", TVAL_FLASK, 0, 21, 1, 0},
        {"torches", TVAL_LITE, SVAL_LITE_TORCH, 20, 7, std::sqrt(6.0)},
        {"food", TVAL_FOOD, SVAL_FOOD_RATION, 20, 7, std::sqrt(6.0)},
        {"spikes", TVAL_SPIKE, 0, 5, 31, std::sqrt(30.0)},
        {"spikes", TVAL_SPIKE, 0, 6, 21, std::sqrt(20.0)},
        {"spikes", TVAL_SPIKE, 0, 50, 21, std::sqrt(20.0)},
        {"spikes", TVAL_SPIKE, 0, 51, 11, std::sqrt(10.0)},
        {"spikes", TVAL_SPIKE, 0, 500, 11, std::sqrt(10.0)},
        {"spikes", TVAL_SPIKE, 0, 501, 1, 0},
        {"arrows", TVAL_ARROW, 0, 500, 11, std::sqrt(10.0)},
        {"robes", TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE, 10, 13, std::sqrt(12.0)},
        {"robes", TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE, 11, 7, std::sqrt(6.0)},
        {"robes", TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE, 100, 7, std::sqrt(6.0)},
        {"robes", TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE, 101, 1, 0},
        {"daggers", TVAL_SWORD, SVAL_SWORD_DAGGER, 100, 7, std::sqrt(6.0)},
        {"bows", TVAL_BOW, SVAL_BOW_ARROWS_X3, 100, 7, std::sqrt(6.0)},
        {"hard armour", TVAL_HARD_ARMOR, 1, 100, 7, std::sqrt(6.0)},
        {"dragon scale mail", TVAL_DRAGON_SCALE_MAIL, 1, 10, 1, 0},
        {"potions", TVAL_POTION, SVAL_POTION_SPEED, 60, 9, std::sqrt(8.0)},
        {"potions", TVAL_POTION, SVAL_POTION_SPEED, 61, 3, std::sqrt(2.0)},
        {"potions", TVAL_POTION, SVAL_POTION_SPEED, 240, 3, std::sqrt(2.0)},
        {"potions", TVAL_POTION, SVAL_POTION_SPEED, 241, 1, 0},
        {"scrolls", TVAL_SCROLL, 0, 240, 3, std::sqrt(2.0)},
        {"books", TVAL_LIFE_BOOK, 0, 50, 4, std::sqrt(2.0)},
        {"books", TVAL_LIFE_BOOK, 0, 51, 2, std::sqrt(2.0 / 3)},
        {"books", TVAL_LIFE_BOOK, 0, 500, 2, std::sqrt(2.0 / 3)},
        {"books", TVAL_LIFE_BOOK, 0, 501, 1, 0},
    };
    const auto shipped = k_info;
    const Scoped kept_kinds{k_info, k_info};
    for (const Case& row : cases) {
        // copies_of uses up the unnamed records, so each row needs them back.
        k_info = shipped;
        const std::vector<s16b> copies = copies_of(row.tval, row.sval, row.cost);
        ASSERT_GE(copies.size(), 40U) << "unused kind records to copy into";
        Scene::reseed();
        constexpr int WARES = 40;
        int wares = 0;
        int total = 0;
        for (int round = 0; wares < WARES; ++round) {
            // Ends the test rather than looping on when the store makes too few wares that pass
            // the filter.
            ASSERT_LT(round, 100) << row.sort << " worth " << row.cost << ": too few plain wares made";
            for (const object_type& ware : new_wares(copies)) {
                object_type undiscounted = ware;
                undiscounted.discount = 0;
                // Only wares that the making left at the kind's worth and without a sale.
                if (ware.discount != 0 || object_value(undiscounted) != row.cost || wares == WARES) continue;
                // Counting stops at exactly 40, even in the middle of a round. Wares with magic or
                // a curse have another worth, and those on sale a thinner number, so they would
                // distort the mean and are left out.
                ++wares;
                total += ware.number;
            }
        }
        // A ware that comes alone has no spread of its own; the bound allows for the odd two of one
        // copy that stack after all.
        EXPECT_TRUE(mean_near(std::string{row.sort} + " worth " + std::to_string(row.cost), total, wares,
                              row.mean, std::max(row.spread, 1.0)));
    }
}

TEST(StoreUpkeep, ASaleThinsANewWareAndWhatIsWorthLessThanFiveHasNone) {
    Scene scene;
    const auto shipped = k_info;
    const Scoped kept_kinds{k_info, k_info};
    Scene::reseed();

    // Spikes worth 5 come 1 + 15 rolls of 0..4 to a ware; a quarter off leaves three quarters of
    // them, rounded up.
    const std::vector<s16b> copies = copies_of(TVAL_SPIKE, 0, 5);
    constexpr int SALES = 40;
    int sales = 0;
    int total = 0;
    for (int round = 0; sales < SALES; ++round) {
        ASSERT_LT(round, 2000) << "too few wares on sale";
        for (const object_type& ware : new_wares(copies)) {
            // Other discounts thin a ware by other amounts, so only the quarter off counts.
            if (ware.discount != 25 || sales == SALES) continue;
            ++sales;
            total += ware.number;
        }
    }
    // The mean after the sale is 0.75 * 31 = 23.25 plus what rounding up adds: 0, 0.25, 0.5 or
    // 0.75 as the number leaves 0, 1, 2 or 3 when divided by four, which averages 0.375. The
    // spread shrinks to the same three quarters.
    EXPECT_TRUE(mean_near("spikes a quarter off", total, sales, 0.75 * 31 + 0.375, 0.75 * std::sqrt(30.0)));

    // Without this the second copies_of would find no unnamed record to fill.
    k_info = shipped;
    const std::vector<s16b> cheaper = copies_of(TVAL_SPIKE, 0, 4);
    int wares = 0;
    int on_sale = 0;
    for (int round = 0; round < 100; ++round) {
        for (const object_type& ware : new_wares(cheaper)) {
            ++wares;
            on_sale += ware.discount != 0;
        }
    }
    // Finding no sale proves something only among many wares, so more than 400 must have come in.
    ASSERT_GT(wares, 400);
    EXPECT_EQ(on_sale, 0) << "of " << wares << " wares worth 4, which are never on sale";
}

TEST(StoreUpkeep, SellingOffTakesAWholeStackHalfOfOneOrASingleItem) {
    Scene scene;
    Scene::reseed();
    constexpr int TRIALS = 300;
    // An odd number shows which way half is rounded: a sale of 21 leaves 20, which is NUMBER / 2,
    // while a sale of 20 would leave 21.
    constexpr int NUMBER = 41;
    int at_one_go = 0;
    int halved = 0;
    int half_rounded_down = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        // Seven stacks, of which upkeep sells off one, and nothing to restock with.
        store_init(STORE_GENERAL);
        // With no kinds to make, the six stacks that remain are just what selling off left.
        st_ptr->table.clear();
        for (int i = 0; i < 7; ++i) {
            object_type flasks = part_of(priced(Scene::make(TVAL_FLASK, 0)), NUMBER);
            flasks.discount = static_cast<byte_hack>(i + 1);
            store_carry(flasks);
        }
        store_maint(STORE_GENERAL);
        ASSERT_EQ(st_ptr->stock_num, 6);
        const std::span stock = stock_of(*st_ptr);
        // Selling goes on until six stacks remain, so a first sale that takes only a part tends to
        // leave a short stack behind, and six full ones mean that one stack went whole. That
        // chance is what remains after the half that halve a stack and the quarter that take a
        // single item: 0.25.
        at_one_go +=
            std::ranges::all_of(stock, [](const object_type& stack) { return stack.number == NUMBER; });
        halved += std::ranges::count(stock, NUMBER / 2, &object_type::number);
        half_rounded_down += std::ranges::count(stock, NUMBER - NUMBER / 2, &object_type::number);
    }
    // Half of the time a sale takes half of the stack, rounded up, and then half of the time only one.
    EXPECT_TRUE(share_near("first sales that took a whole stack", at_one_go, TRIALS, 0.25));
    EXPECT_GT(halved, 0) << "stacks of " << NUMBER << " that lost half, and kept " << NUMBER / 2;
    EXPECT_EQ(half_rounded_down, 0) << "stacks of " << NUMBER << " that kept " << NUMBER - NUMBER / 2;
}

// The share of weapons made magical, among those that a store keeps, when their level is drawn evenly
// from `lowest` to `highest`: a good one is kept, a bad one is cursed and worthless, and a plain one is
// what is neither good nor, at a second chance, bad.
double share_of_magic(int lowest, int highest) {
    double good = 0;
    double kept = 0;
    for (int level = lowest; level <= highest; ++level) {
        // Level 1 gives min(11, 95) = 11 percent, so 0.11 are good and 0.11 + 0.89 * 0.89 = 0.9021
        // are kept. From level 85 on the chance stays at 95 percent.
        const double chance = std::min(level + 10, 95) / 100.0;
        good += chance;
        kept += chance + (1 - chance) * (1 - chance);
    }
    // Dividing the sums, rather than averaging each level's share, gives a level that keeps more
    // wares its greater weight.
    return good / kept;
}

TEST(StoreUpkeep, TheBlackMarketDealsInDeeperWaresThanTheOthersAndBothGoDeeperWithThePlayer) {
    Scene scene;
    // The black market looks at what the other stores carry, so those are set up too.
    for (int which = 0; which < MAX_STORES; ++which) store_init(which);
    const Scoped kept_kinds{k_info, k_info};
    // Dear daggers, the only kinds that the black market can draw.
    const std::vector<s16b> copies = copies_of(TVAL_SWORD, SVAL_SWORD_DAGGER, 10000);
    const Scoped kinds{alloc_kind_table, std::vector<alloc_entry>{}};
    for (const s16b k_idx : copies) alloc_kind_table.push_back({k_idx, 0, 100, 100, 100});

    struct Case {
        int which;
        int player_level;
        int lowest;  // level of the making
        int highest;
        int trials;  // wares enough to tell the share from that of the level without the player's part
    };
    // The player's level widens the weaponsmith's range from 1-5 to 1-15, but moves the black
    // market's whole range up by 25, from 25-49 to 50-74. The weaponsmith's two shares lie closer
    // together and so take more trials to tell apart.
    const Case cases[] = {
        {STORE_WEAPONSMITH, 1, 1, 5, 2000},
        {STORE_WEAPONSMITH, 50, 1, 15, 2000},
        {STORE_BLACK_MARKET, 1, 25, 49, 300},
        {STORE_BLACK_MARKET, 50, 50, 74, 300},
    };
    for (const Case& row : cases) {
        p_ptr->lev = row.player_level;
        Scene::reseed();
        int wares = 0;
        int magical = 0;
        for (int round = 0; wares < row.trials; ++round) {
            ASSERT_LT(round, row.trials) << "too few wares made";
            for (const object_type& ware : new_wares(copies, row.which)) {
                if (wares == row.trials) break;
                ++wares;
                // The kind copies have no bonuses, so a positive one can come only from the
                // making.
                magical += ware.to_h > 0 || ware.to_d > 0;
            }
        }
        EXPECT_TRUE(share_near(std::string{store_words[row.which]} +
                                   "'s magical daggers for a player of level " +
                                   std::to_string(row.player_level),
                               magical, wares, share_of_magic(row.lowest, row.highest)));
    }
}

TEST(StoreUpkeep, NoStoreMakesAnArtifactOfTheDungeons) {
    Scene scene;
    const Scoped kept_kinds{k_info, k_info};
    const Scoped kept_artifacts{a_info, a_info};
    // Dear daggers, the only kinds that a store can make, and an artifact dagger that turns up whenever
    // the magic of its making is great.
    const std::vector<s16b> copies = copies_of(TVAL_SWORD, SVAL_SWORD_DAGGER, 10000);
    const Scoped kinds{alloc_kind_table, std::vector<alloc_entry>{}};
    for (const s16b k_idx : copies) alloc_kind_table.push_back({k_idx, 0, 100, 100, 100});
    // Takes the place of a record in a_info, which kept_artifacts restores at the end.
    a_info[ART_FIRST_NORMAL] = {
        .name = 1, .tval = TVAL_SWORD, .sval = SVAL_SWORD_DAGGER, .cost = 10000, .level = 1, .rarity = 1};
    p_ptr->lev = 50;
    Scene::reseed();
    for (const int which : {STORE_WEAPONSMITH, STORE_BLACK_MARKET}) {
        int wares = 0;
        int artifacts = 0;
        for (int round = 0; round < 100; ++round) {
            for (const object_type& ware : new_wares(copies, which)) {
                ++wares;
                artifacts += ware.name1 != 0;
            }
        }
        // A count of no artifacts means little unless many wares were made.
        EXPECT_GT(wares, 100) << "wares that " << store_words[which] << " made";
        EXPECT_EQ(artifacts, 0) << "artifacts among " << wares << " wares of " << store_words[which];
    }
}

TEST(StoreUpkeep, RestockingEndsWhenThereIsTooLittleToSell) {
    Scene scene;
    for (const int kinds : {1, 0}) {
        store_init(STORE_BOOK);
        // Upkeep otherwise stocks at least six stacks, which one kind or none may never reach.
        // That store_maint returns at all is half of the test; the other half is that one kind
        // makes at most five stacks and no kind makes none.
        st_ptr->table.resize(kinds);
        store_maint(STORE_BOOK);
        EXPECT_LE(st_ptr->stock_num, 5 * kinds);
    }
}

TEST(StoreUpkeep, ANewOwnerOpensTheDoorsAndHoldsASale) {
    Scene scene;
    store_init(STORE_ARMORY);
    store_maint(STORE_ARMORY);
    const int old_owner = st_ptr->owner;
    // Sets what the old owner would leave behind, which is closed doors, a record of bargains and
    // fixed prices, so that the checks after the shuffle can see it wiped.
    st_ptr->store_open = 99999;
    st_ptr->good_buy = st_ptr->bad_buy = 5;
    for (object_type& stack : stock_of(*st_ptr)) stack.ident |= IDENT_FIXED;
    object_type named = priced(Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE));
    named.art_name = quark_add("'Old'");
    named.discount = 10;
    // The slot in which it landed, read again after the shuffle to see that the named robe is
    // still there.
    const int artifact_slot = *store_carry(named);

    store_shuffle(STORE_ARMORY);
    EXPECT_NE(st_ptr->owner, old_owner);
    EXPECT_EQ(st_ptr->store_open, 0);
    EXPECT_EQ(st_ptr->good_buy + st_ptr->bad_buy, 0) << "a new owner remembers no bargains";
    for (const object_type& stack : stock_of(*st_ptr)) {
        // A named ware keeps its own 10 percent; the sale sets the others to 35.
        EXPECT_EQ(stack.discount, stack.art_name != 0 ? 10 : 35) << object_full_name(stack);
        EXPECT_EQ(inscription_of(stack), "on sale"sv);
        EXPECT_FALSE(stack.ident & IDENT_FIXED)
            << "a new owner haggles anew over " << object_full_name(stack);
    }
    EXPECT_NE(st_ptr->stock[artifact_slot].art_name, 0);

    store_init(STORE_HOME);
    home_carry(named);
    store_shuffle(STORE_HOME);
    EXPECT_EQ(store[STORE_HOME].stock[0].discount, 10) << "the home has no owner to hold a sale";
    EXPECT_EQ(inscription_of(store[STORE_HOME].stock[0]), ""sv);
}

TEST(StoreStock, AStoreStacksOnlyWhatIsAlikeInEveryWay) {
    Scene scene;
    const object_type dagger = priced(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    object_type marked_down = dagger;
    marked_down.discount = 10;
    object_type slaying = dagger;
    slaying.art_flags1 = OBJ_F1_SLAY_ORC;
    const object_type chest = priced(Scene::make(TVAL_CHEST, 1));
    // Two such stacks would make 120, but a stack ends at 99, and the 21 left over form no second
    // stack.
    const object_type sixty = part_of(dagger, 60);

    struct Case {
        object_type first;
        object_type second;
        int stacks;  // the stacks that the two make
        int number;  // of the first stack
    };
    const Case cases[] = {
        {dagger, dagger, 1, 2}, {dagger, marked_down, 2, 1}, {dagger, slaying, 2, 1},
        {chest, chest, 2, 1},   {sixty, sixty, 1, 99},
    };
    for (const auto& [first, second, stacks, number] : cases) {
        store_init(STORE_GENERAL);
        store_carry(first);
        store_carry(second);
        EXPECT_EQ(st_ptr->stock_num, stacks)
            << object_full_name(first) << " and " << object_full_name(second);
        EXPECT_EQ(st_ptr->stock[0].number, number)
            << object_full_name(first) << " and " << object_full_name(second);
    }

    object_type named = dagger;
    named.note = quark_add("mine");
    store_init(STORE_GENERAL);
    store_carry(named);
    EXPECT_EQ(inscription_of(st_ptr->stock[0]), ""sv) << "a store rubs off the inscription of what it takes";
}

TEST(StoreStock, AFullStoreTakesOnlyWhatStacks) {
    Scene scene;
    const object_type dagger = priced(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    const auto marked_down = [&](int discount) {
        object_type object = dagger;
        object.discount = discount;
        return object;
    };

    store_init(STORE_GENERAL);
    // Each discount is different, so each dagger starts a stack of its own and the store is filled
    // exactly. The 3 used below is then in stock and the 50 is not, which holds as long as the
    // store has from 4 to 50 stacks.
    for (int discount = 0; discount < STORE_STOCK_SIZE; ++discount) store_carry(marked_down(discount));
    ASSERT_EQ(st_ptr->stock_num, STORE_STOCK_SIZE);
    EXPECT_TRUE(store_check_num(marked_down(3))) << "a full store has room for what joins a stack";
    EXPECT_TRUE(store_carry(marked_down(3)));
    EXPECT_FALSE(store_check_num(marked_down(50))) << "a full store has no room for a new stack";
    EXPECT_FALSE(store_carry(marked_down(50)));
    EXPECT_EQ(st_ptr->stock_num, STORE_STOCK_SIZE);

    // The home stacks as the pack does, and unknown weapons never stack there.
    store_init(STORE_HOME);
    const object_type unknown = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    for (int i = 0; i < STORE_HOME_STOCK_SIZE; ++i) home_carry(unknown);
    ASSERT_EQ(st_ptr->stock_num, STORE_HOME_STOCK_SIZE);
    EXPECT_FALSE(store_check_num(unknown)) << "a full home has no room for an unknown weapon";
}

TEST(StoreStock, IsSortedByClassThenKindThenRechargeThenWorth) {
    Scene scene;
    const int longer_sword = Scene::longer_sword();

    const object_type rod = priced(Scene::make(TVAL_ROD, 0));
    object_type charging = rod;
    charging.pval = 10;
    object_type keen = priced(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    // Copied before the bonus is set, so it stays plain and differs from the keen one by the +5
    // alone.
    const object_type dull = keen;
    keen.to_h = 5;
    const object_type sword = priced(Scene::make(TVAL_SWORD, longer_sword));

    store_init(STORE_GENERAL);
    // Carried in out of order, so that the sorting must come from store_carry.
    for (const object_type& object : {sword, dull, charging, keen, rod}) store_carry(object);
    std::vector<std::string> order;
    for (const object_type& stack : stock_of(*st_ptr)) order.push_back(object_full_name(stack));
    EXPECT_THAT(order, ElementsAre(object_full_name(rod), object_full_name(charging), object_full_name(keen),
                                   object_full_name(dull), object_full_name(sword)))
        << "higher classes first, then lower kinds, shorter recharges and greater worth";

    // At home the books of the player's own magic come first.
    scene.become(RACE_HUMAN, CLASS_PRIEST);
    store_init(STORE_HOME);
    const object_type own = Scene::make(mp_ptr->spell_book, 0);
    // A realm other than the player's own, whichever that is.
    const object_type other =
        Scene::make(mp_ptr->spell_book == TVAL_LIFE_BOOK ? TVAL_SORCERY_BOOK : TVAL_LIFE_BOOK, 0);
    // Put in first, so that the other book would lead if the order of arrival counted.
    home_carry(other);
    home_carry(own);
    EXPECT_EQ(st_ptr->stock[0].tval, own.tval) << "the books of one's own realm lead the home";
}

TEST(StoreUpkeep, MaintenanceForgivesInsultsAndClearsOutWhatAStoreDoesNotKeep) {
    Scene scene;
    for (int which = 0; which < MAX_STORES; ++which) store_init(which);
    // Compares what marks a ware out, as a store holds copies and not the object that was carried
    // in.
    const auto in_stock = [](int which, const object_type& object) {
        return std::ranges::any_of(stock_of(store[which]), [&](const object_type& stack) {
            return stack.k_idx == object.k_idx && stack.to_h == object.to_h &&
                   stack.art_name == object.art_name;
        });
    };

    const object_type dagger = priced(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    object_type keen = dagger;
    keen.to_h = 1;
    select_store(STORE_WEAPONSMITH);
    store_carry(dagger);
    select_store(STORE_BLACK_MARKET);
    // Two stacks are too few for selling off, so the dagger can vanish only by the clearing out.
    store_carry(dagger);
    store_carry(keen);
    st_ptr->insult_cur = 3;
    store_maint(STORE_BLACK_MARKET);
    EXPECT_EQ(st_ptr->insult_cur, 0) << "maintenance forgives insults";
    EXPECT_FALSE(in_stock(STORE_BLACK_MARKET, dagger))
        << "the black market drops a plain ware of another store";
    EXPECT_TRUE(in_stock(STORE_BLACK_MARKET, keen)) << "an enchanted ware is no common one";

    object_type bow = priced(Scene::make(TVAL_BOW, SVAL_BOW_ARROWS_X3));
    object_type ring = priced(Scene::make(TVAL_RING, SVAL_RING_SPEED));
    // Both get a name, so that only their sort decides which one stays.
    bow.art_name = ring.art_name = quark_add("'Old'");
    select_store(STORE_ANTIQUES);
    store_carry(bow);
    store_carry(ring);
    store_maint(STORE_ANTIQUES);
    EXPECT_TRUE(in_stock(STORE_ANTIQUES, bow)) << "the antiques store keeps launchers";
    EXPECT_FALSE(in_stock(STORE_ANTIQUES, ring)) << "the antiques store keeps no jewels";
}

TEST(StoreUpkeep, StolenGoodsReachTheBlackMarket) {
    Scene scene;
    store_init(STORE_BLACK_MARKET);
    // Another store is selected first, so that the last check can show that the move leaves the
    // selection as it was.
    select_store(STORE_HOME);
    move_to_black_market(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    EXPECT_EQ(store[STORE_BLACK_MARKET].stock_num, 1);
    EXPECT_TRUE(store[STORE_BLACK_MARKET].stock[0].ident & IDENT_STORE)
        << "stolen goods are sold again as the store's own, as if never found";
    EXPECT_EQ(st_ptr, &store[STORE_HOME]);
}

}  // namespace
}  // namespace tolvern
