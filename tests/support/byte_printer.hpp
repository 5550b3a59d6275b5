// The game keeps many small figures in bytes: levels, counts, mana, colours, features. A check would
// print them as characters, '\x1A' (26); this makes every check print them as the numbers they are.
// The build includes it ahead of every test's source, so that all of them print alike.
#pragma once

#include <gtest/gtest-printers.h>

#include <cstdint>
#include <ostream>

template <>
class testing::internal::UniversalPrinter<std::uint8_t> {
public:
    static void Print(std::uint8_t value, std::ostream* os) { *os << static_cast<int>(value); }
};
