/*
 * Plays keys into the targeting, looking and direction prompts and checks which target, grid,
 * direction or line of text comes out. Most tests draw a small map whose letters name grids, put
 * monsters, objects or terrain on them and then press a whole command. Others queue keys with type
 * and call the prompt themselves. Results are read from the global target, from the prompt's
 * return value or from the screens that the terminal records at each wait for a key. The direction
 * prompts also share command_dir and the repeat record, so tests clear or set these before they
 * ask.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/format.hpp"
#include "model/geometry.hpp"
#include "model/grid.hpp"
#include "model/monster.hpp"
#include "model/monster_flags.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/projection.hpp"
#include "model/target.hpp"
#include "model/terrain.hpp"
#include "model/viewport.hpp"
#include "rules/display/direction.hpp"
#include "rules/display/targeting.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pool.hpp"
#include "support/direction_names.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// The letters are only names for grids, which at looks up. `e` and `f` lie on the player's own row
// and `n` two rows straight above, while `h` sits in a pocket closed off by walls.
class Targeting : public testing::Test {
protected:
    // clang-format off
    Scene scene{"###########",
                "#...n.....#",
                "#.........#",
                "#...@.e..f#",
                "#>#########",
                "#########h#",
                "###########"};
    // clang-format on
};

TEST_F(Targeting, VisitsTheMonstersInTheLineOfFireNearestFirst) {
    // The far monster is added first, so a tour in the order of creation would start at the wrong
    // one. The monster at `h` is behind a wall and must not appear at all.
    const int far = monster_index(scene.add_monster(scene.at('f')));
    const int near = monster_index(scene.add_monster(scene.at('e')));
    scene.add_monster(scene.at('h'));

    // With two stops, a second space wraps round to the near monster, and a minus at the start
    // wraps back to the far one. Had `h` been on the tour, both would end there or pass through
    // it.
    const std::pair<std::string_view, int> cases[] = {
        {"*t", near}, {"* t", far},   {"*  t", near},         {"*-5", far},
        {"*6t", far}, {"*64t", near}, {"*\033", TARGET_NONE},
    };
    for (const auto& [keys, who] : cases) {
        EXPECT_EQ(scene.press(keys), 0);
        EXPECT_EQ(target_who, who) << keys;
    }
    EXPECT_EQ(scene.messages().back(), "Target Aborted.");
}

TEST_F(Targeting, WithoutMonstersTheCursorRoamsButStaysOnTheLevel) {
    // Five steps up are more than the level allows: `n` in row 1 is two steps away, and the cursor
    // must stay there and not enter the outer wall of row 0.
    scene.press("*88888t");
    EXPECT_EQ(target_who, TARGET_LOCATION);
    EXPECT_EQ((Grid{target_row, target_col}), scene.at('n'));

    // From row 3, column 4 the top is two steps away and the left side three. A diagonal step
    // stopped by one edge must therefore still move along the other to reach (1, 1). The `x` is no
    // direction and is passed over, and the space accepts the grid.
    scene.type("77777x ");
    EXPECT_EQ(tgt_pt(), (Grid{1, 1}));
    scene.type("\033");
    EXPECT_EQ(tgt_pt(), std::nullopt);
}

TEST_F(Targeting, EachKeyOfTheTourMovesTheCursorAsItSays) {
    // One monster makes the first stop of the tour also the last, so a single space or minus is
    // enough to run off either end.
    const int monster = monster_index(scene.add_monster(scene.at('e')));
    const Grid west_of_it = scene.at('e') + Grid{0, -1};
    const struct {
        std::string_view rule, keys;
        bool expand_list;
        int who;
        Grid grid;
    } cases[] = {
        {"space past the last stop ends the tour", "* t", false, TARGET_NONE, {}},
        {"minus before the first stop ends the tour", "*-t", false, TARGET_NONE, {}},
        {"space past the last stop wraps, with the lists expanded", "* t", true, monster, scene.at('e')},
        {"minus before the first stop wraps, with the lists expanded", "*-t", true, monster, scene.at('e')},
        {"p leaves the tour on the player's grid", "*pt", true, TARGET_LOCATION, player_grid()},
        {"o leaves the tour where it is", "*o4t", true, TARGET_LOCATION, west_of_it},
        {"p brings the free cursor back to the player", "*o4pt", true, TARGET_LOCATION, player_grid()},
        {"m takes the free cursor back to the tour", "*o4mt", true, monster, scene.at('e')},
    };
    for (const auto& c : cases) {
        expand_list = c.expand_list;
        // The target is cleared before each case, or a tour that ends without one would still show
        // the target of the case before.
        target_who = TARGET_NONE;
        scene.press(c.keys);
        EXPECT_EQ(target_who, c.who) << c.rule << " (" << c.keys << ")";
        // A case that expects no target has no grid to compare either, and its empty grid is only
        // a filler.
        if (target_who != TARGET_NONE) {
            EXPECT_EQ((Grid{target_row, target_col}), c.grid) << c.rule;
        }
    }
}

TEST(PointPrompt, TheFirstRowAndColumnOfTheViewAreOutOfReach) {
    Scene scene;
    std::vector<std::string> level(2 * PANEL_HGT, std::string(2 * PANEL_WID, '.'));
    // The player stands one and a half panels down and across, which forces the view away from the
    // level's own corner. Otherwise the edge of the level, and not that of the view, could be what
    // stops the cursor.
    level[3 * PANEL_HGT / 2][3 * PANEL_WID / 2] = '@';
    scene.draw(level);
    ASSERT_GT(panel_row_min, 0) << "the view is scrolled";
    ASSERT_GT(panel_col_min, 0) << "the view is scrolled";
    // As many steps as the level is wide reach the view's corner from any starting column, and the
    // surplus ones must change nothing.
    scene.type(std::string(2 * PANEL_WID, '7') + " ");
    EXPECT_EQ(tgt_pt(), (Grid{panel_row_min + 1, panel_col_min + 1}));
}

TEST_F(Targeting, AKeyThatIsNoDirectionRingsOnlyOnTheTour) {
    scene.add_monster(scene.at('e'));
    scene.press("*x\033");
    EXPECT_EQ(scene.terminal.bells, 1);
    // The bells add up over both commands. A count that is still 1 means that neither `x` rang
    // once `o` had freed the cursor.
    scene.press("*ox8x\033");
    EXPECT_EQ(scene.terminal.bells, 1);
}

TEST_F(Targeting, LookingWalksThroughAllThatIsOnAGrid) {
    // The monster's grid holds three layers: the Ogre with its dagger, a pile of spikes and the
    // terrain beneath. Each space goes one layer deeper, and the pronoun follows what was told
    // last, from `He` for the Ogre to `They` for the three spikes.
    monster_type& monster = scene.add_monster(scene.at('>'), {.name = "Ogre", .flags1 = MON_F1_MALE});
    monster.hp = 30;
    add_to_load(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER), monster_index(monster));
    scene.move_player_to({3, 1});
    scene.put(scene.at('>'), Scene::make(TVAL_SPIKE, 0, 3)).marked = true;

    scene.press("l    \033");
    EXPECT_THAT(
        scene.terminal.prompts(5),
        ElementsAre(StartsWith("You are on "), StartsWith("You see an Ogre (wounded)[r,q,t,p,o,+,-,<dir>]"),
                    StartsWith("He is carrying a"), StartsWith("He is on 3 "), StartsWith("They are on a")));
}

// Whether looking around stops at a grid two steps east of the player, set up by `stage`.
bool look_stops_at_thing(Scene& scene, const std::function<void(Scene&, Grid)>& stage) {
    // `a` is in plain view of the player, while `b` lies behind an inner wall for the cases about
    // things out of view. Drawing the map anew takes away what the previous case placed.
    scene.draw({"###########", "#@.a..#.b.#", "###########"});
    // Hallucination belongs to the player and not to the map, so a case that sets it would
    // otherwise spoil the ones after it.
    p_ptr->image = 0;
    scene.terminal.waits.clear();
    stage(scene, scene.at('a'));
    scene.refresh();
    // The look begins on the player's own grid, told as `You are on`, and the plus moves on to the
    // next stop. A line with `You see` therefore means that something else was found.
    scene.press("l+\033");
    return std::ranges::any_of(scene.terminal.waits,
                               [](const std::string& shown) { return shown.starts_with("You see "); });
}

// Sets the flag by hand, so the grid counts as known even where the player cannot see it, such as
// at `b` behind the wall.
void remember_as(Scene& scene, Grid grid, int feat) {
    cave_at(grid).feat = static_cast<byte_hack>(feat);
    scene.refresh();
    cave_at(grid).info |= GRID_REMEMBERED;
}

TEST(Looking, StopsOnlyAtMonstersSeenObjectsAndRememberedLandmarks) {
    const auto remembered = [](int feat) {
        // The terrain is captured by value, because the stage runs long after the parameter of the
        // outer function is gone.
        return [feat](Scene& scene, Grid at) { remember_as(scene, at, feat); };
    };
    const struct {
        std::string_view thing;
        std::function<void(Scene&, Grid)> stage;
        bool stops;
    } cases[] = {
        {"plain floor", [](Scene&, Grid) {}, false},
        {"a visible monster", [](Scene& scene, Grid at) { scene.add_monster(at); }, true},
        {"an invisible monster",
         [](Scene& scene, Grid at) { scene.add_monster(at, {.flags2 = MON_F2_INVISIBLE}); }, false},
        {"a visible monster to a hallucinating player",
         [](Scene& scene, Grid at) {
             // The same monster is a stop for a player with a clear head, so only the
             // hallucination can account for the difference.
             scene.add_monster(at);
             p_ptr->image = 10;
         },
         false},
        {"an object seen",
         [](Scene& scene, Grid at) { scene.put(at, Scene::make(TVAL_SPIKE, 0)).marked = true; }, true},
        {"an object never seen",
         [](Scene& scene, Grid at) {
             scene.darken();
             scene.put(at, Scene::make(TVAL_SPIKE, 0)).marked = false;
         },
         false},
        {"rubble in the dark, never seen",
         [](Scene& scene, Grid at) {
             // The terrain is set directly and not through remember_as, since here the player must
             // have no memory of the grid.
             cave_at(at).feat = TERRAIN_RUBBLE;
             scene.darken();
         },
         false},
        {"a glyph", remembered(TERRAIN_GLYPH), true},
        {"an explosive rune", remembered(TERRAIN_EXPLOSIVE_RUNE), true},
        {"an open door", remembered(TERRAIN_OPEN_DOOR), true},
        {"a broken door", remembered(TERRAIN_BROKEN_DOOR), true},
        {"an up staircase", remembered(TERRAIN_UP_STAIRS), true},
        {"a down staircase", remembered(TERRAIN_DOWN_STAIRS), true},
        {"a shop entrance", remembered(TERRAIN_STORE_ENTRANCE_LAST), true},
        {"a visible trap", remembered(TERRAIN_TRAP_LAST), true},
        {"a hidden trap", remembered(TERRAIN_HIDDEN_TRAP), false},
        {"a jammed door", remembered(TERRAIN_JAMMED_DOOR_LAST), true},
        {"a secret door", remembered(TERRAIN_SECRET_DOOR), false},
        {"rubble", remembered(TERRAIN_RUBBLE), true},
        {"a magma vein with treasure", remembered(TERRAIN_MAGMA_TREASURE), true},
        {"a quartz vein with treasure", remembered(TERRAIN_QUARTZ_TREASURE), true},
        {"a vein whose treasure is hidden", remembered(TERRAIN_QUARTZ_HIDDEN_TREASURE), false},
        {"a granite wall", remembered(TERRAIN_GRANITE), false},
        {"remembered rubble out of view",
         [](Scene& scene, Grid) {
             // This case and the next differ only in the option. Each sets it explicitly, so
             // neither depends on a default or on what ran before.
             expand_look = false;
             remember_as(scene, scene.at('b'), TERRAIN_RUBBLE);
         },
         false},
        {"remembered rubble out of view, with the look expanded",
         [](Scene& scene, Grid) {
             expand_look = true;
             remember_as(scene, scene.at('b'), TERRAIN_RUBBLE);
         },
         true},
    };
    Scene scene;
    for (const auto& c : cases) {
        // The message is printed on failure, so it says what the look did, which is the opposite
        // of what the case expects.
        EXPECT_EQ(look_stops_at_thing(scene, c.stage), c.stops)
            << "looking around " << (c.stops ? "passes over " : "stops at ") << c.thing;
    }
}

// A distance counts the longer of its two sides twice: 3 to the diagonal neighbour, 8 to the grid four
// columns along the player's row, 10 to the one two rows up and four across.
TEST(Looking, ToursTheGridsNearestFirstCountingTheLongerSideTwice) {
    // clang-format off
    Scene scene{"###########",
                "#a.....e..#",
                "#b........#",
                "#..@...d..#",
                "#.c.......#",
                "#.........#",
                "###########"};
    // clang-format on
    const std::pair<char, std::string_view> monsters[] = {
        {'a', "Third"}, {'b', "Second"}, {'c', "Nearest"}, {'d', "Fourth"}, {'e', "Farthest"},
    };
    // They are added in the order of the letters, which is not the order of the tour. By the
    // distance above, `c` is at 3, `b` at 5, `a` at 6, `d` at 8 and `e` at 10.
    for (const auto& [letter, name] : monsters) scene.add_monster(scene.at(letter), {.name = name});

    // The look opens on the player's own grid, so five pluses are needed to reach five monsters.
    scene.press("l+++++\033");
    std::vector<std::string_view> toured;
    for (const std::string& shown : scene.terminal.waits) {
        for (const auto& [letter, name] : monsters) {
            // Only the top line of each recorded screen is searched. The prefix leaves out the
            // player's own grid and other screens.
            if (shown.starts_with("You see ") &&
                shown.substr(0, shown.find('\n')).find(name) != std::string::npos)
                toured.push_back(name);
        }
    }
    EXPECT_THAT(toured, ElementsAre("Nearest", "Second", "Third", "Fourth", "Farthest"));
}

// A direction key moves the cursor to the nearest grid of interest that lies that way: for a straight
// direction, within the quarter that the direction splits in two.
TEST(Looking, ADirectionKeyPicksTheNearestGridThatLiesThatWay) {
    struct Placed {
        Grid offset;  // from the player
        std::string_view name;
    };
    // In the first three cases the monster to be passed over is the nearer one, so choosing by
    // distance alone would fail. For north, `Aside` is at 2 * 3 + 1 = 7 and `Above` at 2 * 4 = 8.
    // In the last case the cursor first goes to `Start`, from where both twins are at 7. The near
    // twin comes earlier on the tour, being at 6 from the player against 8, although the far one
    // was added first.
    const struct {
        std::string_view rule, keys;
        std::vector<Placed> monsters;
        std::string_view picked;
    } cases[] = {
        {"north passes over a grid further across than up",
         "l8",
         {{{-1, 3}, "Aside"}, {{-4, 0}, "Above"}},
         "Above"},
        {"east passes over a grid further up than across",
         "l6",
         {{{-3, 1}, "Aside"}, {{0, 4}, "Beside"}},
         "Beside"},
        {"north-east passes over a grid on the same row",
         "l9",
         {{{0, 2}, "Level"}, {{-2, 2}, "Diagonal"}},
         "Diagonal"},
        {"of two as near, the one the tour reaches first",
         "l+6",
         {{{1, 0}, "Start"}, {{2, 3}, "Far twin"}, {{0, 3}, "Near twin"}},
         "Near twin"},
    };
    Scene scene;
    for (const auto& c : cases) {
        // clang-format off
        scene.draw({"############",
                    "#..........#",
                    "#..........#",
                    "#..........#",
                    "#..........#",
                    "#....@.....#",
                    "#..........#",
                    "#..........#",
                    "#..........#",
                    "############"});
        // clang-format on
        for (const Placed& placed : c.monsters) {
            scene.add_monster(player_grid() + placed.offset, {.name = placed.name});
        }
        scene.terminal.waits.clear();
        scene.press(std::string{c.keys} + "\033");
        // Escape is the last key, so the last screen recorded is the one showing the grid that the
        // direction key picked.
        const std::string& shown = scene.terminal.waits.back();
        EXPECT_THAT(shown.substr(0, shown.find('\n')), testing::HasSubstr(c.picked)) << c.rule;
    }
}

// What looking shows of a monster, two steps east of the player: its first line.
std::string looked_at(Scene& scene, const TestRace& race, const std::function<void(monster_type&)>& adjust) {
    scene.draw({"#######", "#@.a..#", "#######"});
    // The adjustment comes before the refresh and the look, so both already meet the changed
    // monster.
    adjust(scene.add_monster(scene.at('a'), race));
    scene.refresh();
    scene.press("l+\033");
    const std::string& shown = scene.terminal.waits.back();
    return shown.substr(0, shown.find('\n'));
}

TEST(Looking, AMonstersHealthIsToldInWordsForTheLivingAndTheLifeless) {
    // 60 and 59 lie on either side of one limit. The lifeless share the limits of the living but
    // have words of their own. What counts as lifeless is decided by a race flag for the first
    // three and by the symbol alone for `E`, `g` and `v`.
    const struct {
        std::string_view kind;
        TestRace race;
        int hit_points;  // of 100
        std::string_view words;
    } cases[] = {
        {"a living one", {}, 100, "(unhurt)"},
        {"a living one", {}, 60, "(somewhat wounded)"},
        {"a living one", {}, 59, "(wounded)"},
        {"a living one", {}, 24, "(badly wounded)"},
        {"a living one", {}, 9, "(almost dead)"},
        {"an undead one", {.flags3 = MON_F3_UNDEAD}, 100, "(undamaged)"},
        {"a demon", {.flags3 = MON_F3_DEMON}, 60, "(somewhat damaged)"},
        {"a lifeless one", {.flags3 = MON_F3_NONLIVING}, 59, "(damaged)"},
        {"an elemental", {.symbol = 'E'}, 24, "(badly damaged)"},
        {"a golem", {.symbol = 'g'}, 9, "(almost destroyed)"},
        {"a vortex", {.symbol = 'v'}, 9, "(almost destroyed)"},
    };
    Scene scene;
    for (const auto& c : cases) {
        // The percentage is turned into hit points of this monster's own maximum, so the cases do
        // not depend on how many it has.
        const std::string shown = looked_at(
            scene, c.race, [&](monster_type& monster) { monster.hp = c.hit_points * monster.maxhp / 100; });
        EXPECT_THAT(shown, testing::HasSubstr(c.words))
            << c.kind << " at " << c.hit_points << "% of its hit points";
    }
}

// The top line at each wait for a key since the last call.
std::vector<std::string> top_lines(Scene& scene) {
    // Reading also empties the record. Several tests call this without using the result, just to
    // drop the screens from before the keys they are about to press.
    std::vector<std::string> lines;
    for (const std::string& shown : scene.terminal.waits) lines.push_back(shown.substr(0, shown.find('\n')));
    scene.terminal.waits.clear();
    return lines;
}

TEST(Looking, AMonsterIsMarkedAsACloneOrAPet) {
    const struct {
        std::string_view kind;
        u32b smart;
        std::string_view mark;
    } cases[] = {
        {"a clone", SMART_CLONE, "(clone)"},
        {"a pet", SMART_PET, "(friendly)"},
    };
    Scene scene;
    for (const auto& c : cases) {
        // The mark is added to the monster's other bits and not written over them.
        const std::string shown =
            looked_at(scene, {}, [&](monster_type& monster) { monster.smart |= c.smart; });
        EXPECT_THAT(shown, testing::HasSubstr(c.mark)) << c.kind;
    }
}

TEST(Looking, WhatAMonsterCarriesIsToldAfterItsPronoun) {
    const struct {
        u32b sex;
        std::string_view first, second;
    } cases[] = {
        {MON_F1_FEMALE, "She is carrying ", "She is also carrying "},
        {MON_F1_MALE, "He is carrying ", "He is also carrying "},
        {0, "It is carrying ", "It is also carrying "},
    };
    Scene scene;
    for (const auto& c : cases) {
        scene.draw({"#######", "#@.a..#", "#######"});
        const int m_idx = monster_index(scene.add_monster(scene.at('a'), {.flags1 = c.sex}));
        // Two objects are needed, since the second is introduced with `also`. Only the start of
        // each line is compared, so it does not matter which of them is told first.
        add_to_load(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER), m_idx);
        add_to_load(Scene::make(TVAL_SPIKE, 0), m_idx);
        top_lines(scene);
        scene.press("l+  \033");
        const std::vector<std::string> lines = top_lines(scene);
        const auto seen =
            std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("You see "); });
        // When nothing was found, the distance to the end is 0, so this also covers a missing
        // monster. It has to stop the test, because the next lines read two entries beyond the one
        // found.
        ASSERT_GE(lines.end() - seen, 3) << "the monster and its two objects are told";
        EXPECT_THAT(seen[1], StartsWith(c.first));
        EXPECT_THAT(seen[2], StartsWith(c.second));
    }
}

TEST(Looking, SpaceTellsWhatIsCarriedOnlyWhenLookingAround) {
    Scene scene;
    scene.draw({"#######", "#@.a..#", "#######"});
    add_to_load(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER), monster_index(scene.add_monster(scene.at('a'))));
    top_lines(scene);
    // The same monster and load serve both commands. When aiming, the space leaves the monster at
    // once, and when looking it goes on to what the monster carries.
    scene.press("* \033");
    EXPECT_THAT(top_lines(scene), testing::Not(Contains(testing::HasSubstr("carrying"))))
        << "space passes on to the next monster when aiming";
    scene.press("l+ \033");
    EXPECT_THAT(top_lines(scene), Contains(StartsWith("It is carrying ")));
}

TEST(Looking, AnObjectsWeightIsShownOnlyWithTheOption) {
    Scene scene;
    scene.draw({"#######", "#@.a..#", "#######"});
    object_type& spikes = scene.put(scene.at('a'), Scene::make(TVAL_SPIKE, 0));
    // An object that the player has not noticed is no stop for the look, so it is marked as seen
    // first.
    spikes.marked = true;
    // Weights are kept in tenths of a pound, so 123 must read as 12.3 lb.
    spikes.weight = 123;
    for (const bool shown : {false, true}) {
        show_weights = shown;
        top_lines(scene);
        scene.press("l+\033");
        EXPECT_EQ(top_lines(scene).back().find(" (12.3 lb)") != std::string::npos, shown)
            << "show_weights " << (shown ? "on" : "off");
    }
}

TEST(Looking, TheGroundIsToldWhenNothingElseIsOrWhenItIsMoreThanFloor) {
    // Each case gives the start of a line that must appear and, where it matters, of one that must
    // not. Plain floor under an object goes unmentioned, while rubble or a rune under a monster
    // gets a line of its own after the monster's.
    const struct {
        std::string_view thing;
        std::function<void(Scene&, Grid)> stage;
        std::string_view told, untold;
    } cases[] = {
        {"an object on the floor",
         [](Scene& scene, Grid at) { scene.put(at, Scene::make(TVAL_SPIKE, 0)).marked = true; }, "You see ",
         "It is on "},
        {"a monster in rubble",
         [](Scene& scene, Grid at) {
             scene.add_monster(at);
             remember_as(scene, at, TERRAIN_RUBBLE);
         },
         "It is in a", ""},
        {"a monster on an explosive rune",
         [](Scene& scene, Grid at) {
             scene.add_monster(at);
             remember_as(scene, at, TERRAIN_EXPLOSIVE_RUNE);
         },
         "It is on a", ""},
        {"a shop entrance",
         [](Scene& scene, Grid at) { remember_as(scene, at, TERRAIN_STORE_ENTRANCE_FIRST); },
         "You see the entrance to the ", ""},
        {"the player's own grid, blind in the dark",
         [](Scene& scene, Grid) {
             scene.darken();
             p_ptr->blind = 10;
         },
         "You are on an unknown grid", ""},
    };
    Scene scene;
    for (const auto& c : cases) {
        scene.draw({"#######", "#@.a..#", "#######"});
        // Blindness outlasts the drawing of a new map, so it is cleared before the stage of each
        // case may set it.
        p_ptr->blind = 0;
        c.stage(scene, scene.at('a'));
        scene.refresh();
        top_lines(scene);
        // The first screen is the player's own grid, the plus goes to `a` and the spaces walk down
        // through what lies there. One sequence thus serves all the cases.
        scene.press("l+  \033");
        const std::vector<std::string> lines = top_lines(scene);
        EXPECT_THAT(lines, Contains(StartsWith(c.told))) << c.thing;
        if (!c.untold.empty()) {
            EXPECT_THAT(lines, testing::Not(Contains(StartsWith(c.untold)))) << c.thing;
        }
    }
}

TEST(Looking, ReturnAfterTheLastLineTellsTheGridAgain) {
    Scene scene;
    scene.draw({"#######", "#@.a..#", "#######"});
    scene.add_monster(scene.at('a'));
    top_lines(scene);
    // The monster stands on plain floor, so its line is the only one for the grid, and Return has
    // nothing further to tell. It starts over, which gives the second `You see`.
    scene.press("l+\r\033");
    const std::vector<std::string> lines = top_lines(scene);
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("You see "); }),
        2);
    EXPECT_EQ(scene.terminal.bells, 0) << "Return is no direction, so the tour would ring";
}

TEST(Looking, RShowsTheRecallOfTheMonster) {
    Scene scene;
    scene.draw({"#######", "#@.a..#", "#######"});
    scene.add_monster(scene.at('a'), {.name = "Recalled"});
    top_lines(scene);
    scene.press("l+r\033");
    // The screens may come in any order and with others among them, such as the one for the
    // player's own grid.
    EXPECT_THAT(top_lines(scene),
                testing::IsSupersetOf({StartsWith("You see a Recalled"), StartsWith("The Recalled ('q')")}));
}

TEST(Looking, AHiddenTrapIsToldAsTheFloorThatItLooksLike) {
    Scene scene;
    scene.draw({"#####", "#.@.#", "#####"});
    std::string told[2];
    // The first pass records what is told of the floor. The trap is laid at the end of that pass,
    // so the second one looks at it.
    for (std::string& line : told) {
        top_lines(scene);
        scene.press("l\033");
        line = top_lines(scene).back();
        cave_at(player_grid()).feat = TERRAIN_HIDDEN_TRAP;
    }
    // A difference between the two lines would give away a trap that the player has not found.
    EXPECT_EQ(told[1], told[0]) << "the hidden trap under the player, and the floor";
}

// Sight reaches further than a missile: the monster is on the tour, but no target.
TEST(Looking, TRingsAtAMonsterInSightButOutOfRange) {
    Scene scene;
    scene.draw({"#########################", "#@......................#", "#########################"});
    // One grid beyond the range is the closest place where sight and missiles disagree. The
    // corridor has to stay long enough to hold that grid if MAX_RANGE changes.
    scene.add_monster(player_grid() + Grid{0, MAX_RANGE + 1});
    scene.press("l+t\033");
    EXPECT_EQ(target_who, TARGET_NONE) << "a monster " << MAX_RANGE + 1 << " grids away is no target";
    EXPECT_EQ(scene.terminal.bells, 1) << "'t' at it rings";
}

TEST(Looking, LeavesTheTopLineBlank) {
    Scene scene;
    scene.press("l\033");
    // The prompts are written on row 0, so the command has to wipe it when it ends.
    EXPECT_EQ(scene.row(0), "");
}

TEST(Looking, AHallucinatingPlayerSeesOnlySomethingStrange) {
    Scene scene;
    scene.draw({"#####", "#.@>#", "#####"});
    // The player is put on the staircase so that there is something definite under him which the
    // line must not name.
    scene.move_player_to(scene.at('>'));
    p_ptr->image = 10;
    scene.refresh();
    top_lines(scene);
    scene.press("l  \033");
    for (const std::string& line : top_lines(scene)) {
        if (line.starts_with("You ")) {
            EXPECT_THAT(line, StartsWith("You are on something strange"));
        }
    }
}

TEST_F(Targeting, AimingUsesTheOldTargetOnlyWhileItCanBeHit) {
    monster_type& monster = scene.add_monster(scene.at('e'));
    // With no target yet, the 5 is refused with a bell and the prompt stays open. The star then
    // starts the tour, and `t` takes the monster.
    scene.type("5*t");
    EXPECT_EQ(Direction{get_aim_dir()}, Direction{DIR_TARGET});
    EXPECT_EQ(scene.terminal.bells, 1);

    // The answer is kept in command_dir and would be returned as it is, so it is cleared to make
    // the prompt decide again. No key is queued, which means that this answer can come only from
    // the old target.
    command_dir = 0;
    EXPECT_EQ(Direction{get_aim_dir()}, Direction{DIR_TARGET});

    command_dir = 0;
    // Once the monster is out of sight the target no longer holds. The prompt has to ask again,
    // and Escape leaves it without a direction.
    monster.ml = false;
    scene.type("\033");
    EXPECT_EQ(Direction{get_aim_dir()}, Direction{std::nullopt});
}

TEST_F(Targeting, AMonsterTargetFollowsTheMonster) {
    scene.add_monster(scene.at('e'));
    scene.type("*t");
    ASSERT_EQ(Direction{get_aim_dir()}, Direction{DIR_TARGET});
    // `n` is straight above the player with open floor between, so the monster stays in the line
    // of fire and only its grid changes.
    monster_swap(scene.at('e').y, scene.at('e').x, scene.at('n').y, scene.at('n').x);
    scene.refresh();
    ASSERT_TRUE(target_okay()) << "the monster is still in the line of fire";
    EXPECT_EQ((Grid{target_row, target_col}), scene.at('n')) << "the target grid, after the monster moved";
}

TEST_F(Targeting, AHallucinatingPlayerCannotHoldATarget) {
    scene.add_monster(scene.at('e'));
    scene.type("5*t");
    ASSERT_EQ(Direction{get_aim_dir()}, Direction{DIR_TARGET});
    // The target was chosen with a clear head, so this checks that hallucination also breaks one
    // already held.
    p_ptr->image = 10;
    EXPECT_FALSE(target_okay());
}

// Three steps in four go astray, and each aim does; a stray that happens to match the chosen direction
// is one in eight of them.
TEST_F(Targeting, AConfusedPlayerStraysThreeTimesInFourWhenWalkingAndAlwaysWhenAiming) {
    // The rates are for strays that can be seen. One stray in eight lands on the key typed, which
    // leaves 0.75 * 7 / 8, about 0.66, for walking and 0.875 for aiming.
    const struct {
        std::string_view prompt;
        std::optional<int> (*ask)();
        double rate;
    } cases[] = {
        {"walking", get_rep_dir, 0.75 * 7 / 8},
        {"aiming", get_aim_dir, 7.0 / 8},
        {"aiming a mutation", get_hack_dir, 7.0 / 8},
    };
    // Three steps in four told from two in three, which needs the most.
    const int ASKED = trials_to_tell(0.75 * 7 / 8, 2 / 3.0 * 7 / 8);
    p_ptr->confused = 10;
    for (const auto& c : cases) {
        Scene::reseed();
        // Drops the messages from earlier, so that the count at the end covers this prompt alone.
        scene.messages();
        int strayed = 0;
        for (int i = 0; i < ASKED; ++i) {
            // Without this the first answer would be handed back on each pass, and only one
            // direction would ever be drawn.
            command_dir = 0;
            scene.type("6");
            if (c.ask() != 6) ++strayed;
        }
        EXPECT_TRUE(
            share_near(format("directions asked when %s that strayed", c.prompt), strayed, ASKED, c.rate));
        // A stray that happens to match the typed 6 must give no message, or this count would
        // exceed the number of strays seen.
        EXPECT_EQ(std::ranges::count(scene.messages(), "You are confused."), strayed)
            << c.prompt << ": a stray is told, and only a stray";
    }
}

TEST_F(Targeting, ARepeatedCommandTakesItsDirectionAgainUnasked) {
    for (const auto prompt : {get_aim_dir, get_rep_dir}) {
        SCOPED_TRACE(prompt == get_aim_dir ? "aiming" : "asking for a step");
        // `z` stands for a new command, whose answer 4 is recorded by the prompt. The `n` further
        // down then replays that command together with its answer.
        command_cmd = 'z';
        repeat_check();
        command_dir = 0;
        scene.type("4");
        ASSERT_EQ(Direction{prompt()}, Direction{4});
        command_cmd = 'n';
        repeat_check();
        command_dir = 0;
        scene.type("6");
        EXPECT_EQ(Direction{prompt()}, Direction{4})
            << "the direction of the command repeated, not the key typed";
        // The 6 is still waiting when the replay did its work. It is read away here, or the next
        // pass would take it for its own answer.
        if (scene.terminal.has_keys()) inkey();
    }
}

TEST_F(Targeting, ASecondQuestionInOneCommandTakesTheFirstAnswer) {
    for (const auto prompt : {get_aim_dir, get_rep_dir}) {
        SCOPED_TRACE(prompt == get_aim_dir ? "aiming" : "asking for a step");
        command_dir = 0;
        scene.type("4");
        ASSERT_EQ(Direction{prompt()}, Direction{4});
        // command_dir is deliberately not cleared between the two questions, since the first
        // answer kept there is what is being tested.
        scene.type("6");
        EXPECT_EQ(Direction{prompt()}, Direction{4}) << "the direction already given, not the key typed";
        if (scene.terminal.has_keys()) inkey();
    }
}

// The shipped key maps give the key 5 no digit; a player's own may.
TEST_F(Targeting, FiveIsNoDirectionForACommandOnAnAdjacentGrid) {
    // This is a copy of all the maps, which are global and would otherwise stay changed for later
    // tests.
    const auto shipped = keymap_act;
    // Each map gets the action, so the test does not depend on which of them is in use.
    for (auto& actions : keymap_act) actions['5'] = ";5";
    command_dir = 0;
    scene.type("5");
    // A failed EXPECT does not leave the test, so the maps are restored below in either case.
    EXPECT_EQ(Direction{get_rep_dir()}, Direction{std::nullopt});
    keymap_act = shipped;
}

TEST_F(Targeting, AReplayedAnswerThatIsNoDirectionIsAskedForAgain) {
    for (const auto prompt : {get_aim_dir, get_rep_dir}) {
        SCOPED_TRACE(prompt == get_aim_dir ? "aiming" : "asking for a step");
        command_cmd = 'z';
        repeat_check();
        // Puts an answer on record that is no direction at all, as if the repeated command had
        // stored a number for some other question. The prompt must reject it and read the 4 from
        // the keyboard.
        repeat_push(17);
        command_cmd = 'n';
        repeat_check();
        command_dir = 0;
        scene.type("4");
        EXPECT_EQ(Direction{prompt()}, Direction{4});
    }
}

}  // namespace
}  // namespace tolvern
