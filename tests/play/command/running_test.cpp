/*
 * Draws small maps, presses the keys of a run and checks the grid where the player comes to rest.
 * Most of the checks go through expect_run, which takes the expected end from the 'e' in the map,
 * while the others compare the energy that the key press used. The same table of maps is run
 * twice, once with the level known and once by the light of a torch. The options that steer a run
 * are globals, so they have to be set before the keys are pressed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/grid.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "rules/dungeon/mapping.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::Contains;

// The run should end on 'e'.
struct RunCase {
    // Printed when the run ends elsewhere. Both views point at text owned by someone else, here
    // string literals, which outlive the case.
    std::string_view what;
    std::string_view keys;
    // The rows from top to bottom: '@' is where the player starts and 'e' is plain floor that
    // marks the expected end.
    std::vector<std::string> map;
};

// `known` chooses what the run has to go by: the whole level lit and remembered, or a darkened one
// that is learned only on the way. The map must be drawn first, since both ways change the level
// that is there at the moment.
void expect_run(Scene& scene, const RunCase& run, bool known) {
    scene.draw(run.map);
    if (known) {
        wiz_lite();
        scene.refresh();
    } else {
        scene.darken();
    }
    scene.press(run.keys);
    // The screen goes into the message so that a failure shows where the run really stopped.
    EXPECT_EQ(player_grid(), scene.at('e')) << run.what << '\n' << scene.screen();
}

// clang-format off
const RunCase runs[] = {
    {"to a dead end", ".6", {"########",
                             "#@....e#",
                             "########"}},
    {"round bends", ".6", {"########",
                           "#@...###",
                           "####.###",
                           "####.###",
                           "#e...###",
                           "########"}},
    {"along a slanting corridor", ".3", {"######",
                                         "#@####",
                                         "##.###",
                                         "###.##",
                                         "####e#",
                                         "######"}},
    {"to a closed door", ".6", {"########",
                                "#@..e+.#",
                                "########"}},
    {"to an open door", ".6", {"########",
                               "#@..e'.#",
                               "########"}},
    {"to stairs", ".6", {"########",
                         "#@..e>.#",
                         "########"}},
    {"along a wall on the right to a gap", ".6", {"##########",
                                                  "#........#",
                                                  "#........#",
                                                  "#@...e...#",
                                                  "######.###",
                                                  "##########"}},
    {"along a wall to a gap", ".6", {"##########",
                                     "######.###",
                                     "#@...e...#",
                                     "#........#",
                                     "#........#",
                                     "##########"}},
    {"across a room", ".6", {"########",
                             "#......#",
                             "#@....e#",
                             "#......#",
                             "########"}},
    {"to a fork", ".6", {"#######",
                         "#####.#",
                         "#####.#",
                         "#@..e.#",
                         "#####.#",
                         "#####.#",
                         "#######"}},
    {"for a count", "04.6", {"########",
                             "#@..e..#",
                             "########"}},
};
// clang-format on

TEST(Running, FollowsKnownGround) {
    Scene scene;
    // One scene serves the whole table, since expect_run draws a new map for each case.
    for (const RunCase& run : runs) expect_run(scene, run, true);
}

TEST(Running, FindsItsWayByTorchlight) {
    Scene scene;
    // The fuel is set on the worn torch itself, through what wear returns. A torch without fuel
    // gives no light, and the run would have nothing to see by.
    scene.wear(Scene::make(TVAL_LITE, SVAL_LITE_TORCH)).pval = FUEL_TORCH;
    for (const RunCase& run : runs) expect_run(scene, run, false);
}

TEST(Running, OptionsDecideAboutDoorsAndCorners) {
    Scene scene;
    find_ignore_doors = true;
    // The table above expects a run to stop in front of an open door. With find_ignore_doors the
    // same key carries it through the door to the dead end behind.
    expect_run(scene, {"through an open door", ".6", {"#######", "#@.'.e#", "#######"}}, true);

    for (const bool cut : {true, false}) {
        // A step costs 100. Without cutting, the run takes three steps to the corner and two down,
        // which makes 500. With cutting it takes two steps, a diagonal one past the corner and one
        // more down, which makes 400.
        find_cut = cut;
        scene.draw({"######", "#@...#", "####.#", "####.#", "######"});
        // The new map has to be made known again, because only a corner already seen can be cut.
        wiz_lite();
        EXPECT_EQ(scene.press(".6"), cut ? 400 : 500);
    }
}

// At a bend the run looks round the corner before it takes it. A corner seen to be closed is taken, cut
// short with "Run past known corners"; one that opens on more ground is a junction, where the run stops
// unless "Run into potential corners" is set and the corner is not cut; and one that lies in the dark
// is taken only with "Run into potential corners".
TEST(Running, TheCornerOptionsDecideWhichBendsARunTakes) {
    const struct {
        std::string_view what;
        // Becomes find_examine, the option called "Run into potential corners" above.
        bool examine;
        // Becomes find_cut, the option called "Run past known corners" above.
        bool cut;
        bool torchlight;  // else the whole level is known
        std::vector<std::string> map;
    } cases[] = {
        // clang-format off
        {"an open corner, examining without cutting", true, false, false, {"########",
                                                                          "#@..e..#",
                                                                          "####.###",
                                                                          "####.###",
                                                                          "########"}},
        {"an open corner, cutting", true, true, false, {"########",
                                                        "#@.e...#",
                                                        "####.###",
                                                        "####.###",
                                                        "########"}},
        {"an open corner, not examining", false, false, false, {"########",
                                                                "#@.e...#",
                                                                "####.###",
                                                                "####.###",
                                                                "########"}},
        {"a dark corner, examining", true, true, true, {"#######",
                                                        "#@...##",
                                                        "####.##",
                                                        "####.##",
                                                        "#e...##",
                                                        "#######"}},
        {"a dark corner, not examining", false, true, true, {"#######",
                                                             "#@.e.##",
                                                             "####.##",
                                                             "####.##",
                                                             "#....##",
                                                             "#######"}},
        // clang-format on
    };
    Scene scene;
    scene.wear(Scene::make(TVAL_LITE, SVAL_LITE_TORCH)).pval = FUEL_TORCH;
    for (const auto& c : cases) {
        // Both options are set for each case, so nothing carries over from the case before.
        find_examine = c.examine;
        find_cut = c.cut;
        // The sense is turned round here: expect_run asks whether the level is known, the case
        // whether it is dark.
        expect_run(scene, {c.what, ".6", c.map}, !c.torchlight);
    }
}

TEST(Running, StopsWhenAMonsterComesIntoView) {
    Scene scene{"#########", "#@...em.#", "#########"};
    scene.add_monster(scene.at('m'));
    // The monster stands right behind 'e', so a fifth step would have been an attack. The energy
    // tells the two apart, where the player's grid alone would not, since a blow leaves him where
    // he is.
    EXPECT_EQ(scene.press(".6"), 400) << "four steps, and no blow";
    EXPECT_EQ(player_grid(), scene.at('e'));
}

TEST(Running, StopsShortOfObjectsAndRefusesWalls) {
    Scene scene{"########", "#@..eo.#", "########"};
    // The object is marked as already noticed by the player, so that the run has a reason to stop
    // one grid short of it.
    scene.put(scene.at('o'), Scene::make(TVAL_SPIKE, 0)).marked = true;
    scene.press(".6");
    EXPECT_EQ(player_grid(), scene.at('e'));

    // Above the player is solid wall. The refusal uses no energy, so a mistaken key does not cost
    // a turn.
    EXPECT_EQ(scene.press(".8"), 0);
    EXPECT_THAT(scene.messages(), Contains("You cannot run in that direction."));
}

}  // namespace
}  // namespace tolvern
