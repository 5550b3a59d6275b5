// What the owner of a store says.
#pragma once

#include "play/store/prices.hpp"

namespace tolvern {

void say_deal_closed();

// Names the owner's next price, crossly once it has come to the final one.
void say_counter_offer(Trade trade, Price price, bool annoyed);

void say_insulted();
void say_thrown_out();

// For an offer that is better for the owner than the price named.
void say_misheard();

// The owner learns the `value` of what was bought for `price`, and was thought to be worth `guess`.
void purchase_analyze(Price price, Price value, Price guess);

}  // namespace tolvern
