// The ten stores of the town, of which one is the player's home, and the people who keep them.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "model/object.hpp"

namespace tolvern {

enum {
    STORE_GENERAL,
    STORE_ARMORY,
    STORE_WEAPONSMITH,
    STORE_TEMPLE,
    STORE_ALCHEMY,
    STORE_MAGIC,
    STORE_BLACK_MARKET,
    STORE_HOME,
    STORE_BOOK,
    STORE_ANTIQUES,
    MAX_STORES,
};

inline constexpr int STORE_OWNERS = 4;
inline constexpr int STORE_STOCK_SIZE = 24;
inline constexpr int STORE_HOME_STOCK_SIZE = 48;
inline constexpr int STORE_PAGE_SIZE = 12;  // Items listed at a time.

// While the player is in the dungeon the stock turns over this often, in game turns...
inline constexpr int STORE_MAINT_TURNS = 10000;
// ...and one time in this many an owner retires.
inline constexpr int STORE_SHUFFLE_CHANCE = 15;

struct owner_type {
    std::string_view owner_name;
    s16b max_cost = 0;          // The most that is paid for one item.
    byte_hack max_inflate = 0;  // The opening price, in percent of the value.
    byte_hack min_inflate = 0;  // The final price, likewise.
    byte_hack haggle_per = 0;   // The least concession that is no insult, in percent.
    byte_hack insult_max = 0;
    byte_hack owner_race = 0;
};

struct store_type {
    byte_hack owner = 0;
    s16b insult_cur = 0;
    s16b good_buy = 0;    // Deals closed at the final price.
    s16b bad_buy = 0;     // Deals closed at a worse one.
    s32b store_open = 0;  // The doors are locked until this game turn has passed.

    std::vector<s16b> table;  // The kinds it stocks; one listed twice is drawn twice as often.

    s16b stock_num = 0;
    s16b stock_size = STORE_STOCK_SIZE;
    std::array<object_type, STORE_HOME_STOCK_SIZE> stock{};  // Sorted; empty from `stock_num` on.
};

inline std::array<store_type, MAX_STORES> store = [] {
    std::array<store_type, MAX_STORES> stores{};
    // Every size is set by hand: g++ 12 zeroes the defaults of the elements after the last one written.
    for (int which = 0; which < MAX_STORES; ++which) {
        stores[which].stock_size = which == STORE_HOME ? STORE_HOME_STOCK_SIZE : STORE_STOCK_SIZE;
    }
    return stores;
}();

inline std::span<object_type> stock_of(store_type& shop) {
    return std::span{shop.stock}.first(shop.stock_num);
}

extern const std::array<std::array<owner_type, STORE_OWNERS>, MAX_STORES> owners;

// The store being visited or restocked, its record and its owner.
inline int store_num = STORE_GENERAL;
inline store_type* st_ptr = nullptr;
inline const owner_type* ot_ptr = nullptr;

}  // namespace tolvern
