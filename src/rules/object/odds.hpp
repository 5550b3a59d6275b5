// Chance as the tables of ego types and artifact powers state it.
#pragma once

#include <iterator>

#include "base/random.hpp"

namespace tolvern {

// One chance in `n`, or all chances but that one. Making a test of certain odds draws nothing.
struct Odds {
    int n = 1;
    bool inverted = false;
};

inline constexpr Odds ALWAYS{};

constexpr Odds once_in(int n) {
    return {n};
}

constexpr Odds all_but_once_in(int n) {
    return {n, true};
}

inline bool comes_up(Odds odds) {
    return one_in(odds.n) != odds.inverted;
}

// In a table for a die, each row stands for as many faces as its `rolls` says.
template <typename Table>
constexpr int total_rolls(const Table& table) {
    int total = 0;
    for (const auto& row : table) total += row.rolls;
    return total;
}

// The row for a roll of 1 to `total_rolls`.
template <typename Table>
constexpr const auto& row_for_roll(const Table& table, int roll) {
    auto row = std::begin(table);
    for (; roll > row->rolls; ++row) roll -= row->rolls;
    return *row;
}

template <typename Table>
const auto& random_row(const Table& table) {
    return row_for_roll(table, randint1(total_rolls(table)));
}

}  // namespace tolvern
