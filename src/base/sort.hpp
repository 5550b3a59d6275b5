// The game's own quicksort. It is not stable, but unlike `std::sort` it leaves equal entries in the
// same order on every platform, and that order shows (which of two monsters is targeted first).
#pragma once

#include <iterator>
#include <utility>

namespace tolvern {

// Sorts entries first..last. The pivot is whatever stands at `first`, even after a swap.
template <typename Entry, typename InOrder>
void kes_sort_aux(Entry* entries, int first, int last, const InOrder& in_order) {
    while (first < last) {
        int low = first;
        int high = last;
        while (true) {
            while (!in_order(entries[high], entries[first])) --high;
            while (!in_order(entries[first], entries[low])) ++low;
            if (low >= high) break;
            std::swap(entries[low++], entries[high--]);
        }
        kes_sort_aux(entries, first, high, in_order);
        first = high + 1;
    }
}

// Sorts a vector, array or span. `in_order(a, b)` is "a <= b": it must hold for equal entries.
template <typename Entries, typename InOrder>
void kes_sort(Entries&& entries, const InOrder& in_order) {
    kes_sort_aux(std::data(entries), 0, static_cast<int>(std::size(entries)) - 1, in_order);
}

}  // namespace tolvern
