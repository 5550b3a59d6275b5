/*
 * Checks the commands that only look: scrolling the map by sectors, and asking what a symbol
 * stands for and browsing the races behind it. The terminal records the screen at each wait for a
 * key, and the tests read the outcome from those records as well as from the final screen. For the
 * browser, browsed turns the records into race names with a flag for the recall, and names_of
 * drops the flag. Races come from add_race, and a sight count of 1 makes a race known.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/monster_flags.hpp"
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
    // Two panels each way give the sectors 0 to 2, since a step moves the map by half a panel.
    std::vector<std::string> level(2 * PANEL_HGT, std::string(2 * PANEL_WID, '.'));
    level[5][5] = '@';
    scene.draw(level);
    const std::string before = scene.screen();

    // The 7 cannot leave [0,0]; of the four steps by 3, two reach [2,2] and the others stay there.
    // Escape must bring the first view back.
    scene.press("L73333\033");
    EXPECT_TRUE(scene.terminal.has_shown("Map sector [0,0], which is your sector."));
    EXPECT_THAT(scene.terminal.prompts(1),
                ElementsAre(StartsWith("Map sector [2,2], which is South East of your sector.")));
    EXPECT_EQ(scene.screen(), before);

    // The map follows the sector that it shows.
    scene.terminal.waits.clear();
    scene.press("L3\033");
    // Finds the first recorded screen that opens with the prompt, or gives an empty string, which
    // the assertion below catches before the maps are searched.
    const auto sector = [&scene](std::string_view prompt) {
        const auto& shown = scene.terminal.waits;
        const auto found = std::ranges::find_if(
            shown, [&](const std::string& screen) { return screen.starts_with(prompt); });
        return found == shown.end() ? std::string{} : *found;
    };
    const std::string own = sector("Map sector [0,0]");
    const std::string beyond = sector("Map sector [1,1]");
    ASSERT_FALSE(own.empty() || beyond.empty()) << "the prompts of the sectors [0,0] and [1,1]";
    EXPECT_NE(own.find('@'), std::string::npos) << "the player's own sector:\n" << own;
    EXPECT_EQ(beyond.find('@'), std::string::npos) << "the sector to the south-east:\n" << beyond;
}

TEST(SymbolQuery, BrowsesTheKnownRacesFromTheTop) {
    Scene scene;
    r_info[scene.add_race({.name = "Low", .symbol = 'l', .level = 2})].r_sights = 1;
    r_info[scene.add_race({.name = "High", .symbol = 'l', .level = 9})].r_sights = 1;
    // The deepest race of the three but never seen, so it must not head the list.
    scene.add_race({.name = "Unmet", .symbol = 'l', .level = 20});
    expand_list = false;

    // The p sorts by level. The first space goes from High to Low, the second leaves the browser,
    // since the list does not wrap here.
    scene.press("/lp  ");
    EXPECT_THAT(scene.terminal.prompts(2), ElementsAre(StartsWith("The High"), StartsWith("The Low")));
    EXPECT_EQ(scene.row(0), "l - Unknown Symbol.");

    scene.press("/\\");
    EXPECT_EQ(scene.row(0), "\\ - A hafted weapon or digger.");
}

// The races that the browser shows, one a wait, each with whether its whole recall was shown.
std::vector<std::pair<std::string, bool>> browsed(Scene& scene, std::string_view keys) {
    // Earlier waits must go, or screens of a previous query would be counted as races of this one.
    scene.terminal.waits.clear();
    scene.press(keys);
    const auto& shown = scene.terminal.waits;
    // The recall text covers the second row. A row that differs from that of the first wait, taken
    // before any race was shown, therefore means that the recall is open.
    const auto second_row = [](const std::string& screen) {
        const std::size_t start = screen.find('\n') + 1;
        return screen.substr(start, screen.find('\n', start) - start);
    };
    std::vector<std::pair<std::string, bool>> races;
    for (const std::string& screen : shown) {
        const std::size_t end = screen.find(" ('");
        // Waits without the browser's prompt, such as the question about sorting, show no race.
        if (screen.find("[(r)ecall, ESC]") == std::string::npos) continue;
        races.emplace_back(screen.substr(0, end), second_row(screen) != second_row(shown.front()));
    }
    return races;
}

std::vector<std::string> names_of(const std::vector<std::pair<std::string, bool>>& races) {
    std::vector<std::string> names;
    for (const auto& race : races) names.push_back(race.first);
    return names;
}

TEST(SymbolQuery, TheMostKilledOrTheDeepestComesFirst) {
    struct Record {
        int level, own_kills, all_kills;
    };
    const struct {
        std::string_view rule;
        char order;
        // The rows follow the order in which the races are added below, as add_race hands out
        // indices from high to low.
        Record records[3];  // of the races with the highest index, the middle one and the lowest
        std::string_view first;
    } cases[] = {
        {"unsorted, the highest index", 'y', {{1, 0, 0}, {9, 0, 0}, {5, 9, 9}}, "The Highest"},
        {"by level", 'p', {{1, 0, 0}, {9, 0, 0}, {5, 9, 9}}, "The Middle"},
        {"by level, then by index", 'p', {{5, 0, 0}, {5, 0, 0}, {5, 9, 9}}, "The Highest"},
        {"by the character's kills", 'k', {{1, 0, 0}, {9, 1, 0}, {5, 5, 0}}, "The Lowest"},
        {"by the character's kills, then by everyone's",
         'k',
         {{9, 2, 0}, {1, 2, 7}, {5, 0, 0}},
         "The Middle"},
    };
    Scene scene;
    int races[3];
    // The names tell the index alone; levels and kills are dealt out anew for each case.
    for (int i = 0; const std::string_view name : {"Highest", "Middle", "Lowest"}) {
        races[i++] = scene.add_race({.name = name, .symbol = 'l'});
    }
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) {
            monster_race& race = r_info[races[i]];
            race.r_sights = 1;
            race.level = static_cast<byte_hack>(c.records[i].level);
            race.r_pkills = static_cast<s16b>(c.records[i].own_kills);
            race.r_tkills = static_cast<s16b>(c.records[i].all_kills);
        }
        // The browser is left at the first race, since the order shows in which one leads. In the
        // last case both leaders have 2 kills of their own, and 7 against 0 by everyone puts the
        // Middle first.
        const auto shown = names_of(browsed(scene, std::string{"/l"} + c.order + "\033"));
        ASSERT_FALSE(shown.empty()) << c.rule;
        EXPECT_EQ(shown.front(), c.first) << c.rule;
    }
}

TEST(SymbolQuery, TheBrowserOpensOnlyOnKPOrYAndWrapsOnlyWithTheListsExpanded) {
    // A minus on the first race steps back before the start: it ends the browser, or with
    // expand_list on goes round to Low. Two spaces run past the end of two races in the same way.
    // An n at the question opens nothing.
    const struct {
        bool expand_list;
        std::string_view keys;
        std::vector<std::string> shown;
    } cases[] = {
        {false, "/ly-\033", {"The High"}},
        {true, "/ly-\033", {"The High", "The Low"}},
        {true, "/ly  \033", {"The High", "The Low", "The High"}},
        {false, "/ly  \033", {"The High", "The Low"}},
        {false, "/ln\033", {}},
    };
    Scene scene;
    r_info[scene.add_race({.name = "High", .symbol = 'l'})].r_sights = 1;
    r_info[scene.add_race({.name = "Low", .symbol = 'l'})].r_sights = 1;
    for (const auto& c : cases) {
        expand_list = c.expand_list;
        EXPECT_EQ(names_of(browsed(scene, c.keys)), c.shown)
            << c.keys << " with expand_list " << (c.expand_list ? "on" : "off");
    }
}

TEST(SymbolQuery, TheRecallOnceShownStaysOnFromRaceToRace) {
    Scene scene;
    // Only the first wait comes before the r, so High is listed twice: without its recall, then
    // with it.
    r_info[scene.add_race({.name = "High", .symbol = 'l'})].r_sights = 1;
    r_info[scene.add_race({.name = "Low", .symbol = 'l'})].r_sights = 1;
    expand_list = false;
    EXPECT_THAT(
        browsed(scene, "/lyr \033"),
        ElementsAre(std::pair{"The High", false}, std::pair{"The High", true}, std::pair{"The Low", true}));
}

// Leaves no race defined but those that the test adds and the template of the player ghosts, which is no
// race of its own, so that the lists must leave it out.
void undefine_shipped_races() {
    // A name of 0 is what makes a race undefined. Every race loses its name, so call it before
    // add_race, or the test's own races go too.
    const u16b ghost = r_info[GHOST_R_IDX].name;
    for (monster_race& race : r_info) race.name = 0;
    r_info[GHOST_R_IDX].name = ghost;
}

TEST(SymbolQuery, EachListTakesTheKnownRacesOfItsKind) {
    // The keys are Control-U, Control-N and Control-A. A hex escape swallows all hex digits after
    // it, so a letter from a to f or a digit could not follow directly; y can.
    const struct {
        std::string_view keys;
        bool cheat_know;
        std::vector<std::string> shown;
    } cases[] = {
        {"/\x15y  \033", false, {"Unique"}},
        {"/\x0ey  \033", false, {"The Common"}},
        {"/\x01y  \033", false, {"The Common", "Unique"}},
        {"/\x01y  \033", true, {"The Unmet", "The Common", "Unique"}},
    };
    Scene scene;
    undefine_shipped_races();
    // Added first, it has the highest index and leads the list, but only while cheat_know stands
    // in for having seen it.
    scene.add_race({.name = "Unmet", .symbol = 'l'});
    r_info[scene.add_race({.name = "Common", .symbol = 'l'})].r_sights = 1;
    r_info[scene.add_race({.name = "Unique", .symbol = 'l', .flags1 = MON_F1_UNIQUE})].r_sights = 1;
    expand_list = false;
    for (const auto& c : cases) {
        cheat_know = c.cheat_know;
        EXPECT_EQ(names_of(browsed(scene, c.keys)), c.shown)
            << (c.cheat_know ? "knowing every race, " : "") << "the list of key "
            << static_cast<int>(c.keys[1]);
    }
}

TEST(SymbolQuery, TheFullListLeavesOutUndefinedRaces) {
    Scene scene;
    undefine_shipped_races();
    // With every race counted as known, only the missing names can keep the undefined ones out;
    // the heading alone must remain.
    cheat_know = true;
    scene.press("/\x01");
    EXPECT_EQ(scene.row(0), "Full monster list.");
}

}  // namespace
}  // namespace tolvern
