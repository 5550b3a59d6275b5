#include "rules/display/map.hpp"

#include <gmock/gmock.h>

#include <set>

#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::HasSubstr;

Look look_at(Grid grid) {
    return map_info(grid.y, grid.x);
}

TEST(Map, SpecialLightingShadesFloorsAndWalls) {
    const struct {
        int info;
        bool blind;
        int floor;
        int wall;
    } cases[] = {
        {GRID_TORCH_LIT, false, ATTR_YELLOW, ATTR_YELLOW},
        {GRID_PERMA_LIT | GRID_VIEW, false, ATTR_WHITE, ATTR_WHITE},
        {GRID_PERMA_LIT, false, ATTR_SLATE, ATTR_SLATE},
        {GRID_VIEW, false, ATTR_LIGHT_DARK, ATTR_SLATE},
        {GRID_TORCH_LIT, true, ATTR_LIGHT_DARK, ATTR_LIGHT_DARK},
    };
    Scene scene;
    view_special_lite = view_granite_lite = view_yellow_lite = view_bright_lite = true;
    f_info[TERRAIN_FLOOR].x_attr = f_info[TERRAIN_GRANITE].x_attr = ATTR_WHITE;
    cave[3][4].feat = TERRAIN_GRANITE_OUTER;
    for (const auto& row : cases) {
        cave[3][3].info = cave[3][4].info = row.info | GRID_REMEMBERED;
        p_ptr->blind = row.blind;
        EXPECT_EQ(map_info(3, 3).attr, row.floor) << &row - cases;
        EXPECT_EQ(map_info(3, 4).attr, row.wall) << &row - cases;
    }
}

TEST(Map, SecretsLookLikeTheirSurroundings) {
    Scene scene{"#####",  //
                "#@^.S",  //
                "#####"};
    EXPECT_EQ(map_info(1, 2), map_info(1, 3));
    EXPECT_EQ(map_info(1, 4), map_info(0, 3));
}

TEST(Map, AClearMonsterShowsWhatLiesBeneathIt) {
    Scene scene;
    const Grid grid{10, 33};
    const object_type& flask = scene.put(grid, Scene::make(TVAL_FLASK, 0));
    note_spot(grid.y, grid.x);
    const Look beneath{object_attr(flask), '!'};
    EXPECT_EQ(look_at(grid), beneath);

    monster_type& monster = scene.add_monster(grid);
    monster_race& race = race_of(monster);
    EXPECT_EQ(look_at(grid), (Look{ATTR_UMBER, 'q'}));
    race.flags1 = MON_F1_ATTR_CLEAR;
    EXPECT_EQ(look_at(grid), (Look{beneath.attr, 'q'}));
    race.flags1 = MON_F1_CHAR_CLEAR;
    EXPECT_EQ(look_at(grid), (Look{ATTR_UMBER, '!'}));
    race.flags1 |= MON_F1_ATTR_CLEAR;
    EXPECT_EQ(look_at(grid), beneath);
    avoid_other = true;
    EXPECT_EQ(look_at(grid), (Look{ATTR_UMBER, 'q'}));
    monster.ml = false;
    EXPECT_EQ(look_at(grid), beneath);
}

TEST(Map, ShimmeringAndHallucinationChangeMonstersButNeverThePlayer) {
    Scene scene;
    const Grid grid{10, 33};
    scene.add_monster(grid, {.flags1 = MON_F1_ATTR_MULTI});
    std::set<int> colors;
    for (int i = 0; i < 100; ++i) {
        scene.press(",");
        colors.insert(scene.shown_at(grid).attr);
    }
    EXPECT_EQ(colors.size(), 7U);

    p_ptr->image = 100;
    std::set<char> symbols;
    for (int i = 0; i < 1000; ++i) {
        symbols.insert(look_at(grid).symbol);
        ASSERT_EQ(map_info(py, px).symbol, '@');
    }
    EXPECT_EQ(symbols.size(), 52U);
}

TEST(Map, WithGraphicsThePlayersPictureFollowsClassAndThenRace) {
    Scene scene;
    use_graphics = player_symbols = true;
    scene.become(RACE_HUMAN, CLASS_PRIEST, 19);
    EXPECT_EQ(map_info(py, px), (Look{ATTR_LIGHT_BLUE, '\xF8'}));
    scene.become(RACE_DRACONIAN, CLASS_PRIEST, 20);
    EXPECT_EQ(map_info(py, px), (Look{ATTR_BLUE, '\x16'}));
}

TEST(Map, TheOverviewShowsTheWeightiestOfEachNineGridsAndThenGivesTheScreenBack) {
    Scene scene{"#########",  //
                "#@....#>#",  //
                "#########"};
    cave[1][7].info |= GRID_REMEMBERED;
    scene.refresh();
    const std::string before = scene.row(2);

    EXPECT_EQ(scene.press("M "), 0);
    const std::string& overview = scene.terminal.waits.back();
    EXPECT_THAT(overview, HasSubstr("+" + std::string(66, '-') + "+\n|@#>" + std::string(63, ' ') + "|"));
    EXPECT_THAT(overview, HasSubstr("-Hit any key to continue-"));
    EXPECT_EQ(scene.row(2), before);
}

}  // namespace
}  // namespace tolvern
