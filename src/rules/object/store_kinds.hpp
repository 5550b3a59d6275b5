// The kinds of object that each store stocks.
#pragma once

#include <span>

namespace tolvern {

struct StockedKind {
    int tval = 0;
    int sval = 0;
    int copies = 1;  // How many times it counts in the draw.
};

// Empty for the home, and for the two stores that stock whatever the dungeon holds.
std::span<const StockedKind> store_table(int which);

}  // namespace tolvern
