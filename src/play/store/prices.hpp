// What the selected store asks and pays, and its owner's memory of how the player bargains.
#pragma once

#include <cstdint>

#include "model/object.hpp"

namespace tolvern {

// A sum of gold in a deal, wide enough for any product of a price, a count and a percentage.
using Price = std::int64_t;

// What the player is doing.
enum class Trade { buying, selling };

// The price of one, when the owner's greed is `greed` percent.
Price price_item(const object_type& object, int greed, Trade trade);

// The prices of one at which haggling opens and ends.
Price opening_price(const object_type& object, Trade trade);
Price final_price(const object_type& object, Trade trade);

// A final price, made a tenth worse for a player who lets the game haggle.
Price auto_haggled(Price price, Trade trade);

// Whether the sum is so small, or the player's record so good, that the owner names the final price at once.
bool noneedtobargain(Price minprice);

// Records whether a deal closed at the final price.
void updatebargain(Price price, Price minprice);

}  // namespace tolvern
