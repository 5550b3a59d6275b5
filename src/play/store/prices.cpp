/*
 * Works out what one object costs or fetches in the selected store, and counts how past deals
 * there closed. The pricing rests on price_item: the opening and the final price differ in the
 * greed they hand to it. updatebargain keeps the two counts in st_ptr, and noneedtobargain reads
 * them to decide whether haggling can be skipped. A store must be selected first, because ot_ptr,
 * st_ptr and store_num are read without a check.
 */
#include "play/store/prices.hpp"

#include <algorithm>
#include <limits>

#include "model/object.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/stat_tables.hpp"
#include "model/store.hpp"
#include "rules/object/value.hpp"

namespace tolvern {
namespace {

// Nobody haggles over less.
constexpr int LEAST_HAGGLED_PRICE = 10;

constexpr int BARGAIN_COUNT_MAX = std::numeric_limits<s16b>::max();

// How the race of an owner (row) likes that of the player (column), as a percentage of the price.
// clang-format off
constexpr byte_hack rgold_adj[MAX_RACES][MAX_RACES] = {
    {100,110,110,113,115,115,125,100,105,100,120,110,120,120,115,120,105,125,125,120,150,130,105},
    {110,100,100,110,110,115,120,110,105,125,115,100,105,120,115,120,115,120,100,125,130,110,100},
    {110,105,100,105,105,105,120,105,105,115,110,110,120,120,110,125,110,110,105,135,130,110,105},
    {113,110,105,100,110,105,130,115,110,115,125,110,105,120,105,110,105,120,120,130,150,110,110},
    {115,115,110,110,100,105,135,115,120,115,140,115,115,115,125,120,105,115,115,130,150,115,115},
    {140,130,100,115,110,100,125,115,135,150,130,140,120,115,120,130,110,125,135,135,110,130,165},
    {125,130,120,130,135,125,100,110,130,110,115,120,120,110,115,110,115,115,135,110,150,130,130},
    {100,110,105,115,115,115,110,100,110,115,120,115,110,120,115,115,110,130,110,130,150,110,110},
    {115,100,105,110,120,110,130,110,100,140,115,105,110,115,110,125,115,125,120,125,150,110,100},
    {100,150,110,115,115,135,110,115,130,100,120,135,120,120,115,120,105,130,150,110,150,130,140},
    {110,120,110,125,140,110,115,120,125,115,100,120,120,110,115,110,115,115,112,130,150,130,120},
    {110,105,110,110,120,120,120,110,105,120,110,100,110,115,110,110,115,120,120,130,130,105,100},
    {120,110,110,105,105,110,130,130,110,120,120,110,100,110,105,110,100,120,120,150,140,135,110},
    {125,125,120,120,120,110,110,120,125,120,110,115,120,100,120,110,110,120,135,130,150,140,125},
    {115,115,115,125,125,115,115,115,115,125,115,115,105,130,100,110,110,120,120,130,150,105,115},
    {120,110,115,110,120,120,110,115,110,120,115,110,110,110,110,100,115,110,120,120,150,110,110},
    {115,115,115,115,115,115,115,115,115,115,115,115,115,115,115,115,100,115,115,115,115,115,115},
    {125,120,120,120,115,120,115,130,125,130,125,120,120,130,120,110,120,100,110,130,150,120,125},
    {125,100,105,120,120,115,120,110,120,145,120,105,120,120,120,120,110,120,100,140,130,110,105},
    {120,125,130,130,130,125,120,130,125,120,120,130,130,130,130,130,125,130,130,100,140,120,125},
    {150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150, 50,150,150},
    {110,105,110,110,120,125,130,115,110,120,115,105,105,125,105,120,110,115,105,115,150,100,105},
    {110,100,105,110,120,155,115,110,105,130,120,100,110,115,110,115,110,125,105,135,150,105,100},
};
// clang-format on

}  // namespace

// Adds a markup for a buyer and takes the same off for a seller; a worthless object costs 0, any
// other at least 1. With greed 110, race 105 and charisma 100 the markup is 15, so a value of 200
// becomes 230 or 170.
Price price_item(const object_type& object, int greed, Trade trade) {
    Price value = object_value(object);
    if (value <= 0) return 0;

    // Each of the three terms is 100 when it favours nobody, and together they never favour the player.
    const int terms =
        greed + rgold_adj[ot_ptr->owner_race][p_ptr->prace] + adj_chr_gold[p_ptr->stat_ind[STAT_CHR]];
    const int markup = std::max(terms - 300, 0);
    // Terms above 400 make this negative for a seller, and the floor of 1 below then sets the
    // price.
    const int percent = trade == Trade::buying ? 100 + markup : 100 - markup;

    // Halving drops the fraction, so a value of 1 turns into 0 here and ends at the floor of 1.
    if (store_num == STORE_BLACK_MARKET) value = trade == Trade::buying ? value * 2 : value / 2;
    return std::max<Price>((value * percent + 50) / 100, 1);
}

Price opening_price(const object_type& object, Trade trade) {
    return price_item(object, ot_ptr->max_inflate, trade);
}

Price final_price(const object_type& object, Trade trade) {
    return price_item(object, ot_ptr->min_inflate, trade);
}

// The tenth is rounded down: 95 becomes 104 for a buyer and 86 for a seller, and a price below 10
// stays as it is.
Price auto_haggled(Price price, Trade trade) {
    return trade == Trade::buying ? price + price / 10 : price - price / 10;
}

// A final price of 500 with 2 bad deals on record needs more than 6 + 5 + 10 = 21 good ones, so 22
// will do.
bool noneedtobargain(Price minprice) {
    if (minprice < LEAST_HAGGLED_PRICE || st_ptr->good_buy == BARGAIN_COUNT_MAX) return true;
    return st_ptr->good_buy > 3 * st_ptr->bad_buy + 5 + minprice / 50;
}

void updatebargain(Price price, Price minprice) {
    if (auto_haggle || minprice < LEAST_HAGGLED_PRICE) return;

    // Anything but the exact final price is a bad deal, even 101 where 100 was the limit.
    s16b& count = price == minprice ? st_ptr->good_buy : st_ptr->bad_buy;
    if (count < BARGAIN_COUNT_MAX) ++count;
}

}  // namespace tolvern
