/*
 * Checks what the player can see, light, hear and remember of a level. Most tests draw a small
 * map, run one update such as update_view, update_lite or update_flow, and then read the bits and
 * counters it left on the grids or the glyphs on the screen. View and light are kept as bits in
 * the info field of a grid, so whole areas can be compared as pictures of 'x' and '.'. Some tests
 * set those bits by hand in order to examine one stage without the stage before it.
 */
#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/quark.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/dungeon/flow.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/view.hpp"
#include "support/scene.hpp"
#include "term/command.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;

// The area with 'x' on every grid that has the bit.
std::vector<std::string> picture_of(int bit, const Rectangle& area) {
    // The bottom row belongs to the area, hence the extra one: rows 3 to 5 make three strings.
    std::vector<std::string> rows(area.bottom - area.top + 1);
    // Characters are appended, so the picture is right only because the grids of a row come from
    // left to right.
    for (const Grid grid : area) rows[grid.y - area.top] += cave_at(grid).info & bit ? 'x' : '.';
    return rows;
}

int count_of(int bit) {
    int count = 0;
    // The comparison turns a set bit of whatever value into exactly 1 before it is added.
    for (const Grid grid : level_grids()) count += (cave_at(grid).info & bit) != 0;
    return count;
}

TEST(LineOfSight, OnlyWallsThatTheLineCutsBlockItInEveryDirection) {
    // Ends and walls are offsets from the player, as {y, x}, written for one direction only; the
    // loop below turns each case into all eight.
    const struct {
        Grid to;
        std::vector<Grid> walls;
        bool clear;
    } cases[] = {
        {{1, 1}, {{0, 1}, {1, 0}, {1, 1}}, true},  // neighbours, and the end itself is a wall
        {{0, 2}, {{0, 1}}, false},
        {{3, 3}, {{0, 1}, {1, 0}, {1, 2}, {2, 1}}, true},  // a diagonal slips between corners
        {{3, 3}, {{2, 2}}, false},
        {{1, 2}, {{1, 1}}, true},  // a knight's move needs only the first step along
        {{1, 2}, {{0, 1}}, false},
        {{1, 3}, {{1, 1}, {0, 2}}, true},  // exactly through a corner
        {{1, 4}, {{0, 2}}, false},
        {{1, 4}, {{1, 2}}, false},
        {{1, 4}, {{1, 1}, {0, 3}}, true},
    };
    Scene scene;
    const Grid from = player_grid();
    for (const auto& row : cases) {
        for (int symmetry = 0; symmetry < 8; ++symmetry) {
            const auto place = [&](Grid offset) {
                // Bit 1 swaps the axes before bits 2 and 4 flip them. With symmetry 3, the offset
                // {1, 2} first becomes {2, 1} and then {-2, 1}.
                if (symmetry & 1) offset = {offset.x, offset.y};
                return from + Grid{symmetry & 2 ? -offset.y : offset.y, symmetry & 4 ? -offset.x : offset.x};
            };
            for (const Grid wall : row.walls) cave_at(place(wall)).feat = TERRAIN_GRANITE;
            const Grid to = place(row.to);
            EXPECT_EQ(los(from.y, from.x, to.y, to.x), row.clear)
                << "the line to " << testing::PrintToString(row.to) << " past walls at "
                << testing::PrintToString(row.walls) << (symmetry & 1 ? ", across the diagonal" : "")
                << (symmetry & 2 ? ", upside down" : "") << (symmetry & 4 ? ", mirrored" : "");
            // The walls are taken away again, so that those of one direction cannot block the line
            // in the next.
            for (const Grid wall : row.walls) cave_at(place(wall)).feat = TERRAIN_FLOOR;
        }
    }
}

TEST(Projection, ReachesEighteenStepsAndEndsInTheFirstWall) {
    Scene scene;
    // The reach is counted in steps along the longer axis: column 23 is 18 steps from column 5,
    // and column 24 is 19. The four rows crossed on the way add nothing.
    EXPECT_TRUE(projectable(5, 5, 9, 23));
    EXPECT_FALSE(projectable(5, 5, 9, 24));

    // A wall on the starting grid does not stop the path, and the wall at column 8 can itself be
    // hit, but nothing behind it.
    cave[5][5].feat = cave[5][8].feat = TERRAIN_GRANITE;
    EXPECT_TRUE(projectable(5, 5, 5, 8));
    EXPECT_FALSE(projectable(5, 5, 5, 9));

    // The path starts with its origin, so six entries are five steps. Towards {-4, 2} the column
    // should grow by a half each step; the halves are rounded down, giving 0, 1, 1, 2, 2, and the
    // fifth step goes on past the target.
    std::vector<Grid> path{{0, 0}};
    while (path.size() < 6) path.push_back(mmove2(path.back(), {0, 0}, {-4, 2}));
    EXPECT_THAT(path,
                ElementsAre(Grid{0, 0}, Grid{-1, 0}, Grid{-2, 1}, Grid{-3, 1}, Grid{-4, 2}, Grid{-5, 2}));
}

TEST(Scatter, StaysInsideTheBorderAndInSight) {
    Scene scene{"######",  //
                "#@.#.#",  //
                "####.#"};
    for (int i = 0; i < 300; ++i) {
        const Grid grid = scatter(py, px, 3);
        // Column 4 is only 3 grids away and is floor, so distance would allow it; the wall at
        // column 3 hides it, and that wall is the farthest grid permitted.
        ASSERT_TRUE(in_bounds(grid.y, grid.x) && grid.x <= 3 && grid.y <= 2) << grid.y << "," << grid.x;
    }
    scene.draw({"##########", "#........#", "#........#", "#...@....#", "#........#", "##########"});
    for (int i = 0; i < 300; ++i) {
        const Grid grid = scatter(py, px, 2);
        ASSERT_LE(distance(player_grid(), grid), 2) << "scattered to (" << grid.y << ", " << grid.x << ")";
    }
}

TEST(Sight, ABlindPlayerSeesNothingNotEvenByHisOwnLight) {
    Scene scene;
    // The grid stays lit for both checks, so only the blindness can account for the change.
    cave[py][px].info |= GRID_TORCH_LIT;
    EXPECT_FALSE(no_lite());
    p_ptr->blind = 10;
    EXPECT_TRUE(no_lite()) << "a blind player sees his own torch-lit grid";
}

TEST(Sight, StairsPermanentRockAndArtifactsAreNeverReplaced) {
    Scene scene{"#####",  //
                "#@.>X",  //
                "#1..#",  //
                "#####"};
    object_type artifact = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    // The name alone makes the difference: the same dagger without it, one grid further on, leaves
    // its grid replaceable.
    artifact.art_name = quark_add("the Tester's");
    scene.put({2, 2}, artifact);
    scene.put({2, 3}, Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    const struct {
        std::string_view what;
        Grid grid;
        bool valid;
    } cases[] = {
        {"floor", {1, 2}, true},
        {"a staircase", {1, 3}, false},
        {"permanent rock", {1, 4}, false},
        {"a shop's door", {2, 1}, false},
        {"an artifact's grid", {2, 2}, false},
        {"a dagger's grid", {2, 3}, true},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(cave_valid_bold(row.grid.y, row.grid.x), row.valid) << row.what;
    }
}

TEST(Disturbing, EndsRestsRunsAndRepetitionsButSearchingOnlyWhenAsked) {
    Scene scene;
    const auto disturbed = [](bool stop_search) {
        // Everything is set going first, so that a zero afterwards is the work of disturb.
        // Searching is returned and not checked here, since the right answer depends on the
        // argument.
        resting = 20;
        running = 5;
        command_rep = 9;
        p_ptr->searching = true;
        disturb(stop_search);
        EXPECT_TRUE(resting == 0 && running == 0 && command_rep == 0)
            << "a rest, a run or a repetition went on";
        return p_ptr->searching;
    };
    EXPECT_TRUE(disturbed(false)) << "searching ended by a disturbance that does not end it";
    EXPECT_FALSE(disturbed(true)) << "searching went on after a disturbance that ends it";
}

TEST(View, APillarCastsTheSameShadowInEveryDirection) {
    Scene scene;
    // One pillar stands two grids away on each side. In the picture each hides one grid at
    // distance 3 and three grids at distances 4 and 5.
    for (const Grid pillar : orthogonal_grids(0, 0))
        cave_at(player_grid() + pillar * 2).feat = TERRAIN_GRANITE;
    update_view();
    EXPECT_THAT(picture_of(GRID_VIEW, rectangle_around(player_grid(), 5, 5)),
                ElementsAre("xxxx...xxxx",  //
                            "xxxx...xxxx",  //
                            "xxxxx.xxxxx",  //
                            "xxxxxxxxxxx",  //
                            "..xxxxxxx..",  //
                            "...xxxxx...",  //
                            "..xxxxxxx..",  //
                            "xxxxxxxxxxx",  //
                            "xxxxx.xxxxx",  //
                            "xxxx...xxxx",  //
                            "xxxx...xxxx"));
}

TEST(View, CoversOpenGroundToItsRadiusFromAnywhereOnTheLevel) {
    Scene scene;
    for (const Grid place : {Grid{10, 30}, Grid{1, 1}, Grid{20, 64}, Grid{2, 63}}) {
        scene.move_player_to(place);
        for (const auto [y, x] : interior_grids()) {
            const int away = distance(py, px, y, x);
            // Grids exactly on the rim are left out, so the test settles only what lies nearer or
            // farther than the radius.
            if (away == VIEW_RADIUS) continue;
            ASSERT_EQ(in_view(y, x), away < VIEW_RADIUS) << y << "," << x;
        }
    }
    // In the town, with view_reduce_view on, the view shrinks to ten grids: from column 30 it
    // reaches 40 but not 41.
    dun_level = 0;
    view_reduce_view = true;
    scene.move_player_to({10, 30});
    EXPECT_TRUE(in_view(10, 40));
    EXPECT_FALSE(in_view(10, 41));
}

TEST(View, ALitRoomsWallIsSeenOnlyFromItsLitSide) {
    Scene scene{"##########",  //
                "#@...#.a.#",  //
                "##########"};
    scene.darken();
    // The light covers the right-hand room together with the wall at column 5 that both rooms
    // share. From the dark left room that wall is in view, and still must not be shown.
    for (const Grid grid : Rectangle{0, 5, 2, 9}) cave_at(grid).info |= GRID_PERMA_LIT;
    forget_view();
    scene.refresh();
    EXPECT_TRUE(in_view(1, 5));
    EXPECT_FALSE(player_can_see_bold(1, 5));
    EXPECT_EQ(scene.shown_at({1, 5}).glyph, ' ');
    EXPECT_TRUE(no_lite());

    scene.move_player_to(scene.at('a'));
    forget_view();
    scene.refresh();
    EXPECT_EQ(scene.shown_at({1, 5}).glyph, '#');
}

TEST(Light, HasTheShapeOfItsRadius) {
    Scene scene;
    const auto lit_with = [](int radius) {
        p_ptr->cur_lite = radius;
        update_lite();
        return count_of(GRID_TORCH_LIT);
    };
    // Radius 1 lights the full 3 by 3 block. Radius 2 is 25 less the 4 corners, radius 3 is 49
    // less 3 grids at each corner, and anything above 5 is treated as 5.
    EXPECT_EQ(lit_with(1), 9);
    EXPECT_EQ(lit_with(2), 21);
    EXPECT_EQ(lit_with(3), 37);
    EXPECT_EQ(lit_with(6), lit_with(5));
    EXPECT_EQ(lit_with(0), 0);

    // A closed door one step east is lit itself but darkens the three grids in the column behind
    // it, which leaves 18 of the 21.
    cave[py][px + 1].feat = TERRAIN_CLOSED_DOOR;
    lit_with(2);
    EXPECT_THAT(picture_of(GRID_TORCH_LIT, rectangle_around(player_grid(), 2, 2)),
                ElementsAre(".xxx.", "xxxx.", "xxxx.", "xxxx.", ".xxx."));

    // Farther out only what is in view is lit, and a corner only past an open diagonal.
    cave[py][px + 1].feat = TERRAIN_FLOOR;
    cave[py + 1][px + 1].feat = TERRAIN_GRANITE;
    // The view is marked by hand, so the light is judged against exactly these grids, with the one
    // three steps north taken out again. That grid and the corner behind the pillar are the two
    // missing from the usual 37.
    for (const Grid grid : rectangle_around(player_grid(), 3, 3)) cave_at(grid).info |= GRID_VIEW;
    cave[py - 3][px].info &= ~GRID_VIEW;
    lit_with(3);
    EXPECT_THAT(picture_of(GRID_TORCH_LIT, rectangle_around(player_grid(), 3, 3)),
                ElementsAre("..x.x..", ".xxxxx.", "xxxxxxx", "xxxxxxx", "xxxxxxx", ".xxxx..", "..xxx.."))
        << "what a light of radius 3 reaches beside a pillar and a grid out of view";
}

TEST(Light, FollowsEachStepAndLeavesTheWallsRemembered) {
    Scene scene{"########",  //
                "#@.....#",  //
                "########"};
    // With this off, floor lit by the torch is not remembered once the light has moved on, while
    // walls are.
    view_torch_grids = false;
    object_type torch = Scene::make(TVAL_LITE, SVAL_LITE_TORCH);
    torch.pval = 1000;
    scene.darken();
    scene.wear(torch);

    scene.press("666");
    // The map starts at column 13 of the screen and one row down. Three steps east bring the
    // player from column 1 to 4, so the torch has touched the wall at columns 0 to 5, but only the
    // floor at 3 and 5 still shows.
    EXPECT_EQ(scene.row(1).substr(13), "######");
    EXPECT_EQ(scene.row(2).substr(13), "#  .@.");
}

TEST(Sound, PassesDoorsButNotRubble) {
    Scene scene{"#########",  //
                "#b:@+S.a#",  //
                "#########"};
    flow_by_sound = true;
    update_flow();
    // Both the door and the secret door let the sound through, so the cost is simply the four
    // steps from column 3 to column 7.
    EXPECT_EQ(cave_at(scene.at('a')).cost, 4);
    EXPECT_EQ(cave_at(scene.at('a')).when, cave[py][px].when);
    EXPECT_EQ(cave_at(scene.at('b')).when, 0);
}

TEST(Sound, CarriesThirtyTwoStepsAndAnOldTrailNeverLooksFresh) {
    Scene scene;
    flow_by_sound = true;
    scene.move_player_to({10, 1});
    // Column 33 is 32 steps from column 1 and gets the last cost; column 34 is never reached and
    // keeps a stamp of 0.
    EXPECT_EQ(cave[10][33].cost, FLOW_DEPTH_MAX);
    EXPECT_EQ(cave[10][34].when, 0);

    for (int rebuild = 0; rebuild < 600; ++rebuild) {
        const int left_behind = px;
        // The two ends are 63 columns apart, beyond the 32 steps, so the grid left behind keeps
        // its former stamp and must be exactly one older. Over 600 rebuilds a counter of one byte
        // would have run past its end, and the order must hold there too.
        px = px == 1 ? 64 : 1;
        update_flow();
        ASSERT_EQ(cave[py][left_behind].when + 1, cave[py][px].when) << rebuild;
    }
}

TEST(Mapping, MapsWallsLightsAllAndForgetsAgain) {
    Scene scene{"#######",  //
                "#@#a>.#",  //
                "#######"};
    scene.darken();
    const object_type& flask = scene.put(scene.at('a'), Scene::make(TVAL_FLASK, 0));
    const auto shown = [&scene] {
        scene.press("");
        return scene.row(2).substr(13);
    };

    // Mapping shows walls and stairs but neither the flask nor plain floor. Lighting the level
    // adds the flask, and darkening it takes away the stairs, the far wall and the mark on the
    // flask.
    map_area();
    EXPECT_EQ(shown(), "#@# > #");
    wiz_lite();
    EXPECT_EQ(shown(), "#@#!> #");
    wiz_dark();
    EXPECT_EQ(shown(), "#@#");
    EXPECT_FALSE(flask.marked);
}

}  // namespace
}  // namespace tolvern
