/*
 * Runs singular monster names through plural_aux and compares each answer with the plural wanted,
 * from plain and irregular endings to names of several words where a word before "of" changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "rules/monster/plural.hpp"

namespace tolvern {
namespace {

TEST(Plural, TheFirstRuleThatFitsIsUsed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Small dog", "Small dogs"},
        {"Fly", "Flies"},
        {"Cave mouse", "Cave mice"},
        {"Wolf", "Wolves"},
        {"Vortex", "Vortices"},
        {"Witch", "Witches"},
        {"Pegasus", "Pegasuses"},
        {"Ninkelman", "Ninkelmen"},
        {"Manes", "Manes"},
        {"Copper coins", "piles of Copper coins"},
        {"Mass of coins of old", "Masses of coins of old"},
        {"Master of Fire", "Masters of Fire"},
        {"Disembodied hand of doom", "Disembodied hands that strangled people"},
        {"x", "xs"},
    };
    // EXPECT_EQ does not end the loop, so one run reports each wrong plural.
    for (const auto& [singular, plural] : cases) EXPECT_EQ(plural_aux(singular), plural);
}

}  // namespace
}  // namespace tolvern
