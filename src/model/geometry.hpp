// Places on a map and ways to walk over them: the `Grid` value, keypad directions, distance and
// rectangles. Nothing here knows the current level; `model/grid.hpp` does.
#pragma once

#include <algorithm>
#include <array>

#include "base/types.hpp"

namespace tolvern {

// A place, or the step between two places. Rows come first everywhere.
struct Grid {
    int y = 0;
    int x = 0;

    friend constexpr bool operator==(Grid, Grid) = default;
    friend constexpr Grid operator+(Grid a, Grid b) { return {a.y + b.y, a.x + b.x}; }
    friend constexpr Grid operator-(Grid a, Grid b) { return {a.y - b.y, a.x - b.x}; }
    friend constexpr Grid operator*(Grid step, int times) { return {step.y * times, step.x * times}; }
};

// The keypad directions: south, north, east, west, the four diagonals, and no step at all.
inline constexpr std::array<s16b, 9> ddd = {2, 8, 6, 4, 3, 1, 9, 7, 5};

// The step of each keypad direction; 0 and 5 are none.
inline constexpr std::array<s16b, 10> ddx = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
inline constexpr std::array<s16b, 10> ddy = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};

// The step of each entry of `ddd`.
inline constexpr std::array<s16b, 9> ddx_ddd = {0, 0, 1, -1, 1, -1, 1, -1, 0};
inline constexpr std::array<s16b, 9> ddy_ddd = {1, -1, 0, 0, 1, 1, -1, -1, 0};

constexpr Grid direction_step(int dir) {
    return {ddy[dir], ddx[dir]};
}

constexpr int sign(int n) {
    return (n > 0) - (n < 0);
}

// The neighbour of `from` that is nearest to `to`.
constexpr Grid step_toward(Grid from, Grid to) {
    return {from.y + sign(to.y - from.y), from.x + sign(to.x - from.x)};
}

// The longer side plus half the shorter.
constexpr int distance(int y1, int x1, int y2, int x2) {
    const int dy = y1 > y2 ? y1 - y2 : y2 - y1;
    const int dx = x1 > x2 ? x1 - x2 : x2 - x1;
    return dy > dx ? dy + dx / 2 : dx + dy / 2;
}

constexpr int distance(Grid a, Grid b) {
    return distance(a.y, a.x, b.y, b.x);
}

// The first `N` neighbours of a grid in the order of `ddd`, with no test of bounds.
template <int N>
constexpr std::array<Grid, N> grids_in_keypad_order(int y, int x) {
    std::array<Grid, N> grids{};
    for (int i = 0; i < N; ++i) grids[i] = {y + ddy_ddd[i], x + ddx_ddd[i]};
    return grids;
}

// South, north, east, west.
constexpr std::array<Grid, 4> orthogonal_grids(int y, int x) {
    return grids_in_keypad_order<4>(y, x);
}

// All eight neighbours. They are on the level whenever (y, x) is inside its border.
constexpr std::array<Grid, 8> adjacent_grids(int y, int x) {
    return grids_in_keypad_order<8>(y, x);
}

// The eight neighbours, then the grid itself.
constexpr std::array<Grid, 9> adjacent_grids_and_centre(int y, int x) {
    return grids_in_keypad_order<9>(y, x);
}

// Rows `top`..`bottom` by columns `left`..`right`, ends included. Iterates in reading order.
struct Rectangle {
    int top = 0;
    int left = 0;
    int bottom = -1;
    int right = -1;

    class Iterator {
    public:
        constexpr Iterator(Grid at, int left, int right) : at_{at}, left_{left}, right_{right} {}

        constexpr Grid operator*() const { return at_; }
        constexpr Iterator& operator++() {
            if (++at_.x > right_) at_ = {at_.y + 1, left_};
            return *this;
        }
        // Only ever compared with the end, which is the first row below the rectangle.
        constexpr bool operator!=(const Iterator& end) const { return at_.y < end.at_.y; }

    private:
        Grid at_;
        int left_;
        int right_;
    };

    constexpr Iterator begin() const { return {{top, left}, left, right}; }
    constexpr Iterator end() const { return {{left <= right ? bottom + 1 : top, left}, left, right}; }

    constexpr bool contains(Grid grid) const {
        return grid.y >= top && grid.y <= bottom && grid.x >= left && grid.x <= right;
    }
    constexpr Rectangle grown(int margin) const {
        return {top - margin, left - margin, bottom + margin, right + margin};
    }
    constexpr Rectangle clipped_to(const Rectangle& limit) const {
        return {std::max(top, limit.top), std::max(left, limit.left), std::min(bottom, limit.bottom),
                std::min(right, limit.right)};
    }
};

// Everything within `rows` rows and `columns` columns of the centre, with no test of bounds.
constexpr Rectangle rectangle_around(Grid centre, int rows, int columns) {
    return {centre.y - rows, centre.x - columns, centre.y + rows, centre.x + columns};
}

}  // namespace tolvern
