// What the owner of a store says.
#pragma once

#include "play/store/prices.hpp"

namespace tolvern {

// A deal is closed; now and then a rumour comes with it.
void say_comment_1();

// The owner names the next price to a buyer, or to a seller; crossly once it is the final one.
void say_comment_2(Price price, bool annoyed);
void say_comment_3(Price price, bool annoyed);

// The player is thrown out.
void say_comment_4();

// The owner is insulted.
void say_comment_5();

// For an offer that is better for the owner than the price named.
void say_comment_6();

// The owner learns the `value` of what was bought for `price`, and was thought to be worth `guess`.
void purchase_analyze(Price price, Price value, Price guess);

}  // namespace tolvern
