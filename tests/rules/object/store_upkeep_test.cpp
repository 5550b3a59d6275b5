#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "model/grid.hpp"
#include "model/object.hpp"
#include "model/store.hpp"
#include "rules/object/description.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/store_stock.hpp"
#include "rules/object/store_upkeep.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using namespace testing;

TEST(StoreUpkeep, EveryStoreStaysStockedWithItsOwnWares) {
    Scene scene;
    rating = 3;
    for (int which = 0; which < MAX_STORES; ++which) store_init(which);

    for (int round = 0; round < 40; ++round) {
        for (int which = 0; which < MAX_STORES; ++which) {
            store_maint(which);
            if (which == STORE_HOME) continue;

            ASSERT_THAT(store[which].stock_num, AllOf(Ge(6), Le(18))) << "store " << which;
            EXPECT_TRUE(std::ranges::is_sorted(stock_of(store[which]), std::greater{}, &object_type::tval));
            for (const object_type& stack : stock_of(store[which])) {
                EXPECT_TRUE(store_will_buy(stack)) << object_full_name(stack) << " in store " << which;
                EXPECT_TRUE(stack.number > 0 && (stack.ident & IDENT_FULLY));
            }
        }
    }
    EXPECT_EQ(store[STORE_HOME].stock_num, 0);
    EXPECT_EQ(rating, 3);
}

TEST(StoreUpkeep, RestockingEndsWhenThereIsTooLittleToSell) {
    Scene scene;
    for (const int kinds : {1, 0}) {
        store_init(STORE_BOOK);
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
    st_ptr->store_open = 99999;

    store_shuffle(STORE_ARMORY);
    EXPECT_NE(st_ptr->owner, old_owner);
    EXPECT_EQ(st_ptr->store_open, 0);
    for (const object_type& stack : stock_of(*st_ptr)) {
        EXPECT_EQ(stack.discount, 35);
        EXPECT_EQ(inscription_of(stack), "on sale");
    }
}

TEST(StoreUpkeep, StolenGoodsReachTheBlackMarket) {
    Scene scene;
    select_store(STORE_HOME);
    move_to_black_market(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    EXPECT_EQ(store[STORE_BLACK_MARKET].stock_num, 1);
    EXPECT_EQ(st_ptr, &store[STORE_HOME]);
}

}  // namespace
}  // namespace tolvern
