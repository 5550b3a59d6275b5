#include "support/spread.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

namespace tolvern {
namespace {

// How many of `error` lie between `seen` and `expected`; an error of nothing keeps only an exact match.
double deviations_apart(double seen, double expected, double error) {
    if (error > 0) return std::abs(seen - expected) / error;
    return seen == expected ? 0 : std::numeric_limits<double>::infinity();
}

}  // namespace

testing::AssertionResult share_near(std::string_view what, int count, int trials, double expected,
                                    double deviations) {
    if (trials <= 0) return testing::AssertionFailure() << what << ": no trials";
    const double seen = static_cast<double>(count) / trials;
    // A count is whole, so the first half of its distance from the share is rounding; leaving it out
    // keeps a rare event that is seen once more than expected from failing.
    const double distance = std::abs(count - trials * expected);
    const double apart =
        deviations_apart(std::max(distance - 0.5, 0.0), 0, std::sqrt(trials * expected * (1 - expected)));
    if (apart <= deviations) return testing::AssertionSuccess();
    std::ostringstream text;  // one stream, since a failure's own streams forget the precision
    text << std::fixed << what << ": " << count << " of " << trials << " trials, a share of "
         << std::setprecision(4) << seen;
    // A share of none or of all has no spread, so any count off it is infinitely far.
    if (expected <= 0) {
        text << ", where none was expected";
    } else if (expected >= 1) {
        text << ", where all " << trials << " were expected";
    } else {
        text << " where " << expected << " was expected: " << std::setprecision(1) << apart
             << " deviations apart (at most " << deviations << " allowed)";
    }
    return testing::AssertionFailure() << text.str();
}

int trials_to_tell(double expected, double slip) {
    // n trials put the slipped count n |expected - slip| from the expected one, and the bound
    // DEVIATIONS_ALLOWED sqrt(n) spread and a half beyond it; the slip must lie two of its own deviations
    // further, and a whole count more, so that a slip of none or of all, which has no spread, is not left
    // on the bound. The root of the quadratic in sqrt(n).
    const double spread = std::sqrt(expected * (1 - expected));
    const double slipped = std::sqrt(slip * (1 - slip));
    const double gap = std::abs(expected - slip);
    const double per_root = DEVIATIONS_ALLOWED * spread + 2 * slipped;
    const double root = (per_root + std::sqrt(per_root * per_root + 4 * gap * 1.5)) / (2 * gap);
    return static_cast<int>(std::ceil(root * root));
}

testing::AssertionResult mean_near(std::string_view what, double total, int draws, double expected,
                                   double spread, double deviations) {
    if (draws <= 0) return testing::AssertionFailure() << what << ": no draws";
    const double seen = total / draws;
    const double apart = deviations_apart(seen, expected, spread / std::sqrt(draws));
    if (apart <= deviations) return testing::AssertionSuccess();
    std::ostringstream text;
    text << std::fixed << what << ": a mean of " << std::setprecision(3) << seen << " over " << draws
         << " draws where " << expected << " was expected";
    // A rule without spread gives the same figure every time, so any mean off it is infinitely far.
    if (spread <= 0) {
        text << " of every draw";
    } else {
        text << ": " << std::setprecision(1) << apart << " deviations apart (at most " << deviations
             << " allowed)";
    }
    return testing::AssertionFailure() << text.str();
}

}  // namespace tolvern
