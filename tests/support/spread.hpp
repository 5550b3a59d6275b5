// Bounds for random rules, drawn from the rule's own spread. A rule that holds with the chance p is seen
// about n p times in n trials, give or take sqrt(n p (1 - p)); a count more than so many of those
// deviations away from n p breaks the rule. Four deviations either way fail a sound rule about one
// time in 16,000, and tell a share from its nearest slip once the trials are enough that the two lie
// about six deviations apart (`trials_to_tell`): a half from a third takes about 330 trials, a tenth
// from a twentieth 1,130.
//
//     StartedGame::reseed();
//     int backfired = 0;
//     for (int i = 0; i < 400; ++i) backfired += backfires();
//     EXPECT_TRUE(share_near("worst failures that backfire", backfired, 400, 0.5));
//
// On failure it says what was counted, the count and the trials, the share seen and the share
// expected, and how many deviations apart they are; or, where none or all were expected, just that.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

namespace tolvern {

inline constexpr double DEVIATIONS_ALLOWED = 4;

testing::AssertionResult share_near(std::string_view what, int count, int trials, double expected,
                                    double deviations = DEVIATIONS_ALLOWED);

// The fewest trials that tell the share `expected` from its nearest slip `slip` (a third for a half):
// enough that a rule which slipped lies two of its own deviations and a count beyond the bound of
// `share_near`, and so fails it nearly always, even where it slipped to never or always.
int trials_to_tell(double expected, double slip);

// The same for a mean: `total` of `draws` draws, each with the rule's own spread (one draw's standard
// deviation), lies within `deviations` times spread / sqrt(draws) of `expected` a draw. A die of s sides
// has the spread sqrt((s * s - 1) / 12).
testing::AssertionResult mean_near(std::string_view what, double total, int draws, double expected,
                                   double spread, double deviations = DEVIATIONS_ALLOWED);

}  // namespace tolvern
