/*
 * Checks the colour and symbol a grid shows on the map under changing light, blindness,
 * hallucination, hidden features, see-through monsters and graphics, and then the shrunken view of
 * the whole level. The tests write the global options and the `info` flags of `cave` directly.
 * They then ask `map_info` for the look of one grid, or redraw and read the terminal where the
 * screen itself matters. Coordinates run row first, so Grid{10, 33} is y 10, x 33.
 */
#include "rules/display/map.hpp"

#include <gmock/gmock.h>

#include <set>
#include <string_view>

#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_class.hpp"
#include "model/options.hpp"
#include "rules/dungeon/queries.hpp"
#include "support/color_names.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::HasSubstr;

Look look_at(Grid grid) {
    return map_info(grid.y, grid.x);
}

TEST(Map, SpecialLightingShadesFloorsAndWalls) {
    // `floor` and `wall` are the colours expected from the same flags. They part in two rows: an
    // unlit grid in view has a darker floor than wall, and a lit wall in view turns slate when the
    // grid on the player's side is dark.
    const struct {
        std::string_view what;
        int info;
        bool blind;
        int floor;
        int wall;
        bool bright = true;      // view_bright_lite
        bool lit_before = true;  // the wall's grid toward the player is lit
        int floor_look = ATTR_WHITE;
    } cases[] = {
        {"lit by the torch", GRID_TORCH_LIT, false, ATTR_YELLOW, ATTR_YELLOW},
        {"lit and in view", GRID_PERMA_LIT | GRID_VIEW, false, ATTR_WHITE, ATTR_WHITE},
        {"lit out of view", GRID_PERMA_LIT, false, ATTR_SLATE, ATTR_SLATE},
        {"in view but unlit", GRID_VIEW, false, ATTR_LIGHT_DARK, ATTR_SLATE},
        {"lit by the torch of a blind player", GRID_TORCH_LIT, true, ATTR_LIGHT_DARK, ATTR_LIGHT_DARK},
        {"lit out of view, without bright lighting", GRID_PERMA_LIT, false, ATTR_WHITE, ATTR_WHITE, false},
        {"lit and in view, with the wall's near side dark", GRID_PERMA_LIT | GRID_VIEW, false, ATTR_WHITE,
         ATTR_SLATE, true, false},
        {"lit out of view, on a floor drawn light slate", GRID_PERMA_LIT, false, ATTR_SLATE, ATTR_SLATE, true,
         true, ATTR_LIGHT_SLATE},
    };
    Scene scene;
    view_special_lite = view_granite_lite = view_yellow_lite = true;
    f_info[TERRAIN_GRANITE].x_attr = ATTR_WHITE;
    cave[3][4].feat = TERRAIN_GRANITE_OUTER;
    const Grid before_wall = step_toward({3, 4}, player_grid());
    for (const auto& row : cases) {
        const auto which = testing::Message() << "a grid " << row.what;
        f_info[TERRAIN_FLOOR].x_attr = static_cast<byte_hack>(row.floor_look);
        view_bright_lite = row.bright;
        // Remembering both grids lets the rows without GRID_VIEW be drawn at all.
        cave[3][3].info = cave[3][4].info = row.info | GRID_REMEMBERED;
        cave_at(before_wall).info = row.lit_before ? GRID_PERMA_LIT : 0;
        p_ptr->blind = row.blind;
        EXPECT_EQ(Color{map_info(3, 3).attr}, Color{row.floor}) << which << ", the floor";
        EXPECT_EQ(Color{map_info(3, 4).attr}, Color{row.wall}) << which << ", the wall";
    }
}

TEST(Map, OnlyObjectsSeenAreShownAndThenNotAsTheyAreToOneWhoSeesVisions) {
    Scene scene;
    const Grid grid{10, 33};
    object_type& object = scene.put(grid, Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    // The empty floor next door serves as the reference, so the test needs no fixed floor symbol.
    const Look floor = look_at({10, 34});
    // `object` refers to the one lying in the scene, so changing `marked` changes what `look_at`
    // sees.
    object.marked = false;
    EXPECT_EQ(look_at(grid).symbol, floor.symbol) << "an object not yet seen should not show";
    object.marked = true;
    EXPECT_NE(look_at(grid).symbol, floor.symbol) << "an object seen should show";
    p_ptr->image = 100;
    std::set<char> symbols;
    // The symbol varies from look to look, so the test counts distinct ones over many looks and
    // expects no particular one.
    for (int i = 0; i < 200; ++i) symbols.insert(look_at(grid).symbol);
    EXPECT_GE(symbols.size(), 10U) << "symbols of an object seen in visions";
}

TEST(Map, AGridIsRememberedAsTheOptionsSayWithoutColourEverythingIsWhite) {
    Scene scene;
    const auto remembers = [](int info) {
        // Plain assignment wipes any GRID_REMEMBERED left by the call before, so the bit read back
        // can only come from this `note_spot`.
        cave[3][3].info = info;
        note_spot(3, 3);
        return (cave[3][3].info & GRID_REMEMBERED) != 0;
    };
    view_perma_grids = false;
    view_torch_grids = false;
    EXPECT_FALSE(remembers(GRID_PERMA_LIT | GRID_VIEW)) << "a lit floor seen, without view_perma_grids";
    EXPECT_FALSE(remembers(GRID_TORCH_LIT)) << "a torch-lit floor, without view_torch_grids";
    view_perma_grids = true;
    EXPECT_TRUE(remembers(GRID_PERMA_LIT | GRID_VIEW)) << "a lit floor seen, with view_perma_grids";
    view_torch_grids = true;
    EXPECT_TRUE(remembers(GRID_TORCH_LIT)) << "a torch-lit floor, with view_torch_grids";
    p_ptr->blind = 10;
    EXPECT_FALSE(remembers(GRID_TORCH_LIT)) << "a torch-lit floor by a blind player";
    p_ptr->blind = 0;

    const Grid grid{10, 33};
    scene.add_monster(grid, {.symbol = 'q'});
    race_of(m_list[cave_at(grid).m_idx]).x_attr = ATTR_RED;
    use_color = true;
    // The option is judged on the drawn screen, so a refresh has to follow each change of
    // `use_color`.
    scene.refresh();
    EXPECT_EQ(Color{scene.shown_at(grid).attr}, Color{ATTR_RED}) << "a red monster in colour";
    use_color = false;
    scene.refresh();
    EXPECT_EQ(Color{scene.shown_at(grid).attr}, Color{ATTR_WHITE}) << "a red monster without colour";
}

TEST(Map, SecretsLookLikeTheirSurroundings) {
    Scene scene{"#####",  //
                "#@^.S",  //
                "#####"};
    // The ^ at x 2 must look like the bare floor at x 3, and the S at x 4 like the wall in the row
    // above.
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
    // Flags set on the race show at the next look. This assignment and the next replace the flags,
    // to test colour and symbol apart; the |= after them combines the two.
    race.flags1 = MON_F1_ATTR_CLEAR;
    EXPECT_EQ(look_at(grid), (Look{beneath.attr, 'q'}));
    race.flags1 = MON_F1_CHAR_CLEAR;
    EXPECT_EQ(look_at(grid), (Look{ATTR_UMBER, '!'}));
    race.flags1 |= MON_F1_ATTR_CLEAR;
    EXPECT_EQ(look_at(grid), beneath);
    // With this option on, the monster covers the flask although both clear flags are still set.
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
    // If the seven colours are equally likely, the chance that 100 draws miss one is roughly one
    // in 700,000.
    for (int i = 0; i < 100; ++i) {
        scene.press(",");
        colors.insert(scene.shown_at(grid).attr);
    }
    EXPECT_EQ(colors.size(), 7U);

    p_ptr->image = 100;
    std::set<char> symbols;
    for (int i = 0; i < 1000; ++i) {
        symbols.insert(look_at(grid).symbol);
        // ASSERT ends the test at the first failure, where EXPECT could report it a thousand
        // times.
        ASSERT_EQ(map_info(py, px).symbol, '@');
    }
    EXPECT_EQ(symbols.size(), 52U);
}

TEST(Map, WithGraphicsThePlayersPictureFollowsClassAndThenRace) {
    Scene scene;
    use_graphics = player_symbols = true;
    scene.become(RACE_HUMAN, CLASS_PRIEST, 19);
    // The second player is a priest too, so a picture chosen by class alone would fail there.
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
    // Nine columns shrink to three cells. The @ and the > outweigh the walls around them, and in
    // the middle block # outweighs the floor. The 63 spaces fill the row to the frame's width of
    // 66.
    EXPECT_THAT(overview, HasSubstr("+" + std::string(66, '-') + "+\n|@#>" + std::string(63, ' ') + "|"));
    EXPECT_THAT(overview, HasSubstr("-Hit any key to continue-"));
    EXPECT_EQ(scene.row(2), before);
}

}  // namespace
}  // namespace tolvern
