#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/monster_race.hpp"
#include "model/options.hpp"
#include "model/viewport.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Locating, ScrollsWithinTheLevelAndComesBack) {
    Scene scene;
    std::vector<std::string> level(2 * PANEL_HGT, std::string(2 * PANEL_WID, '.'));
    level[5][5] = '@';
    scene.draw(level);
    const std::string before = scene.screen();

    scene.press("L73333\033");
    EXPECT_TRUE(scene.terminal.has_shown("Map sector [0,0], which is your sector."));
    EXPECT_THAT(scene.terminal.waits.back(),
                StartsWith("Map sector [2,2], which is South East of your sector."));
    EXPECT_EQ(scene.screen(), before);
}

TEST(SymbolQuery, BrowsesTheKnownRacesFromTheTop) {
    Scene scene;
    r_info[scene.add_race({.name = "Low", .symbol = 'l', .level = 2})].r_sights = 1;
    r_info[scene.add_race({.name = "High", .symbol = 'l', .level = 9})].r_sights = 1;
    scene.add_race({.name = "Unmet", .symbol = 'l', .level = 20});
    expand_list = false;

    scene.press("/lp  ");
    const auto& shown = scene.terminal.waits;
    EXPECT_THAT(std::vector(shown.end() - 2, shown.end()),
                ElementsAre(StartsWith("The High"), StartsWith("The Low")));
    EXPECT_EQ(scene.row(0), "l - Unknown Symbol.");

    scene.press("/\\");
    EXPECT_EQ(scene.row(0), "\\ - A hafted weapon or digger.");
}

TEST(SymbolQuery, TheFullListLeavesOutUndefinedRaces) {
    Scene scene;
    for (monster_race& race : r_info) race.name = 0;
    cheat_know = true;
    scene.press("/\x01");
    EXPECT_EQ(scene.row(0), "Full monster list.");
}

}  // namespace
}  // namespace tolvern
