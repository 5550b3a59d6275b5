/*
 * Draws the game's display onto a test terminal and compares the characters and colours found
 * there with fixed expectations. A test that draws starts by building a Scene, then changes the
 * global player, monster or option state. It gets that state onto the screen in one of three ways:
 * by raising a bit in p_ptr->redraw and calling handle_stuff, by refreshing the whole scene, or by
 * calling a single drawing function such as health_redraw or prt_state. Most of the text is read
 * back through cells. The last tests move the player about a large level and check where the
 * view's corner ends up.
 */
#include <gmock/gmock.h>

#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/viewport.hpp"
#include "rules/display/side_panel.hpp"
#include "rules/display/status_line.hpp"
#include "rules/dungeon/disturb.hpp"
#include "rules/player/requests.hpp"
#include "support/in_child.hpp"
#include "support/outfit.hpp"
#include "term/command.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

// Takes the row before the column. The row is padded with blanks to the terminal's width first,
// because substr throws when it starts beyond the end of a shorter string.
std::string cells(Scene& scene, int row, int col, int width) {
    std::string text = scene.row(row);
    text.resize(TERM_WIDTH, ' ');
    return text.substr(col, width);
}

TEST(SidePanel, ShowsTheWholeCharacter) {
    Scene scene;
    scene.become(RACE_HALF_TROLL, CLASS_MINDCRAFTER, 6);
    set_all_stats(10);
    set_stat(STAT_STR, STAT_CUR_MAX);
    // Only the current value drops, from 10 to 9, while the maximum stays. That gap is what turns
    // the label from `INT:` into `Int:` and the number yellow.
    p_ptr->stat_cur[STAT_INT] = 9;
    p_ptr->au = 1234;
    p_ptr->max_exp = 500;
    p_ptr->cut = 26;
    p_ptr->stun = 51;
    p_ptr->chp = 3;
    scene.wear(make_gear({.tval = TVAL_CLOAK, .ac = 4, .to_a = 3}));

    std::vector<std::string> panel;
    // The rows start at 1, so the first string expected below is row 1 and the last is row 22. All
    // 13 columns are compared, so blanks left and right of a value count as well.
    for (int row = 1; row <= 22; ++row) panel.push_back(cells(scene, row, 0, 13));
    // clang-format off
    EXPECT_THAT(panel, ElementsAre(
        "Half-Troll   ",
        "Mindcrafter  ",
        "Listener     ",
        "LEVEL      6 ",
        "Exp      165 ",
        "AU      1234 ",
        "       (     ",
        "STR!  18/100 ",
        "Int:       9 ",
        "WIS:      10 ",
        "DEX:      10 ",
        "CON:      10 ",
        "CHR:      10 ",
        "             ",
        "Cur AC     7 ",
        "Max HP    51 ",
        "Cur HP     3 ",
        "Max SP     7 ",
        "Cur SP     7 ",
        "             ",
        "Bad cut      ",
        "Heavy stun   "));
    // clang-format on
    EXPECT_EQ(scene.terminal.cell(11, 9).attr, ATTR_YELLOW);
    // The terminal's cell takes the column first and then the row, the reverse of cells. Column 11
    // holds the last digit of a value, and row 17 is the current hit points.
    EXPECT_EQ(scene.terminal.cell(11, 17).attr, ATTR_RED);
}

TEST(SidePanel, ColoursTellWhatIsDrainedOrLow) {
    Scene scene;
    // The warning is counted in tenths of the maximum: 3 with 100 hit points warns at 30. The
    // cases below therefore take 31 as still yellow and 30 as already red.
    hitpoint_warn = 3;
    p_ptr->mhp = 100;
    p_ptr->max_plv = 2;
    p_ptr->max_exp = 100;
    p_ptr->exp = 50;
    const struct {
        std::string_view what;
        int hit_points;
        int row;
        int color;
    } cases[] = {
        {"the level, below the highest reached", 100, 4, ATTR_YELLOW},
        {"the experience, drained", 100, 5, ATTR_YELLOW},
        {"full hit points", 100, 17, ATTR_LIGHT_GREEN},
        {"hit points just above the warning", 31, 17, ATTR_YELLOW},
        {"hit points at the warning", 30, 17, ATTR_RED},
    };
    for (const auto& [what, hit_points, row, color] : cases) {
        p_ptr->chp = hit_points;
        // Changing a field draws nothing by itself. The bit asks for the panel to be drawn again,
        // and handle_stuff does it.
        p_ptr->redraw |= REDRAW_BASIC;
        handle_stuff();
        const int shown = scene.terminal.cell(11, row).attr;
        EXPECT_EQ(shown, color) << what << ", " << cells(scene, row, 0, 12) << ", in " << color_names[shown]
                                << " for " << color_names[color];
    }
    // With the drain undone, the label goes back to capitals and the number to green, the opposite
    // of the drained case in the table.
    p_ptr->exp = p_ptr->max_exp;
    p_ptr->redraw |= REDRAW_BASIC;
    handle_stuff();
    EXPECT_EQ(cells(scene, 5, 0, 4), "EXP ") << "the experience, at its greatest";
    EXPECT_EQ(scene.terminal.cell(11, 5).attr, ATTR_LIGHT_GREEN) << "the experience, at its greatest";
    total_winner = true;
    p_ptr->redraw |= REDRAW_TITLE;
    handle_stuff();
    EXPECT_EQ(cells(scene, 3, 0, 12), "***WINNER***") << "the title of a winner";
}

TEST(SidePanel, ACharacterWithoutSpellsLeavesTheManaRowsAlone) {
    Scene scene;
    // The marker stands where the first mana row would be drawn, so writing that row, even with
    // blanks, would destroy it. put_str takes the row before the column.
    put_str("untouched", 18, 0);
    p_ptr->redraw |= REDRAW_SP;
    handle_stuff();
    EXPECT_EQ(cells(scene, 18, 0, 9), "untouched") << "the first mana row of a Warrior";
}

// Five levels to a title, the last from level 46 on.
TEST(SidePanel, TheTitleIsThatOfTheLevel) {
    Scene scene;
    const ClassTitles& titles = player_title[CLASS_WARRIOR];
    // Levels 5 and 6 lie on either side of the first change of title: (5 - 1) / 5 is 0 and (6 - 1)
    // / 5 is 1. Level 50 gives 49 / 5 = 9, the highest index used here.
    const std::pair<int, std::string_view> cases[] = {
        {1, titles[0]}, {5, titles[0]}, {6, titles[1]}, {50, titles[9]}};
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 1);
    for (const auto& [level, title] : cases) {
        p_ptr->lev = static_cast<s16b>(level);
        const auto show_title = [] {
            p_ptr->redraw |= REDRAW_TITLE;
            handle_stuff();
        };
        // The title is looked up by the level, so a slip in the lookup would read past the table.
        const testing::AssertionResult shown = runs_in_child(show_title);
        EXPECT_TRUE(shown) << "the title of a level " << level << " Warrior";
        if (!shown) continue;
        // What the child process drew is lost with it, so the title is drawn once more here, after
        // the child has shown that the lookup survives.
        show_title();
        // One column more than the title is compared, so that the tail of a longer title drawn
        // before it would show up.
        EXPECT_EQ(cells(scene, 3, 0, static_cast<int>(title.size()) + 1), std::string(title) + " ")
            << "the title of a level " << level << " Warrior";
    }
}

TEST(SidePanel, EveryTitleFits) {
    // 13 is the width of the panel as the first test reads it. An empty entry fails too.
    for (const ClassTitles& titles : player_title) EXPECT_THAT(titles, Each(SizeIs(AllOf(Ge(1), Le(13)))));
}

TEST(SidePanel, TheHealthBarShowsWhatThePlayerCanSee) {
    Scene scene;
    monster_type& monster = scene.add_monster({10, 32});
    health_track(monster_index(monster));

    struct Case {
        int hit_points;
        std::string_view bar;
        int color;
    };
    // The bar shows one star more than the full tens of the percentage, from one star up to ten:
    // 89 gives 8 + 1 = 9, and 10 gives 1 + 1 = 2. At 100 the count stops at ten, and negative hit
    // points still leave one star.
    for (const Case& c : {Case{100, "[**********]", ATTR_LIGHT_GREEN},
                          {89, "[*********-]", ATTR_YELLOW},
                          {59, "[******----]", ATTR_ORANGE},
                          {10, "[**--------]", ATTR_LIGHT_RED},
                          {-30, "[*---------]", ATTR_RED}}) {
        monster.hp = c.hit_points;
        health_redraw();
        EXPECT_EQ(cells(scene, 20, 0, 12), c.bar) << "the health bar at " << c.hit_points << "%";
        // Column 0 holds the bracket, so the colour is read from the first star in column 1.
        const int shown = scene.terminal.cell(1, 20).attr;
        EXPECT_EQ(shown, c.color) << "the health bar at " << c.hit_points << "%, in " << color_names[shown]
                                  << " for " << color_names[c.color];
    }
    // Each state the monster is in overrides those before it, and sleep overrides them all.
    monster.hp = 100;
    const struct {
        std::string_view state;
        byte_hack monster_type::*counter;
        int color;
    } states[] = {{"afraid", &monster_type::monfear, ATTR_VIOLET},
                  {"confused", &monster_type::confused, ATTR_UMBER},
                  {"stunned", &monster_type::stunned, ATTR_LIGHT_UMBER}};
    for (const auto& [state, counter, color] : states) {
        // The counters are not cleared between passes. By the third, the monster is afraid,
        // confused and stunned at once, and the colour of the last must win.
        monster.*counter = 1;
        health_redraw();
        const int shown = scene.terminal.cell(1, 20).attr;
        EXPECT_EQ(shown, color) << "the health bar of a monster also " << state << ", in "
                                << color_names[shown] << " for " << color_names[color];
    }
    monster.csleep = 1;
    health_redraw();
    EXPECT_EQ(scene.terminal.cell(1, 20).attr, ATTR_BLUE) << "the health bar of a monster also asleep";

    monster.ml = false;
    health_redraw();
    EXPECT_EQ(cells(scene, 20, 0, 12), "[----------]") << "the health bar of a monster out of sight";
    // The monster is made visible again so that the empty bar below can come only from the
    // player's hallucination.
    monster.ml = true;

    p_ptr->image = 1;
    health_redraw();
    EXPECT_EQ(cells(scene, 20, 0, 12), "[----------]");
}

TEST(StatusLine, EveryFieldHasItsPlace) {
    Scene scene;
    p_ptr->food = FOOD_NORMAL - 1;
    // The 5 is a number of turns and not a speed, which is why the line shows +10.
    p_ptr->blind = p_ptr->confused = p_ptr->afraid = p_ptr->poisoned = p_ptr->fast = 5;
    p_ptr->searching = true;
    p_ptr->new_spells = 1;
    // Each level counts for 50 feet, so level 100 reads 5000 ft and fills the seven columns of the
    // depth field.
    dun_level = 100;
    scene.refresh();
    EXPECT_EQ(scene.row(23), "Hungry Blind Confused Afraid Poisoned Searching  Fast (+10)     Study 5000 ft");

    depth_in_feet = false;
    dun_level = 3;
    prt_depth();
    EXPECT_THAT(scene.row(23), EndsWith("Study   Lev 3"));
}

TEST(StatusLine, WoundsAndStunsShowTheirGrade) {
    // Most of the values come in pairs around a limit, which belongs to the milder grade: 10 is
    // still a scratch and 11 a light cut. The texts are padded to 12 columns, so a short grade
    // must also wipe out a longer one drawn before it.
    const struct {
        s16b player_type::*counter;
        int value;
        int row;
        std::string_view text;
    } cases[] = {
        {&player_type::cut, 10, 21, "Mere scratch"},   {&player_type::cut, 11, 21, "Light cut   "},
        {&player_type::cut, 50, 21, "Bad cut     "},   {&player_type::cut, 51, 21, "Nasty cut   "},
        {&player_type::cut, 100, 21, "Nasty cut   "},  {&player_type::cut, 101, 21, "Severe cut  "},
        {&player_type::cut, 1000, 21, "Deep gash   "}, {&player_type::cut, 1001, 21, "Mortal wound"},
        {&player_type::stun, 50, 22, "Stun        "},  {&player_type::stun, 51, 22, "Heavy stun  "},
        {&player_type::stun, 100, 22, "Heavy stun  "}, {&player_type::stun, 101, 22, "Knocked out "},
    };
    Scene scene;
    for (const auto& [counter, value, row, text] : cases) {
        p_ptr->*counter = value;
        p_ptr->redraw |= REDRAW_EXTRA;
        handle_stuff();
        EXPECT_EQ(cells(scene, row, 0, 12), text) << (row == 21 ? "a cut of " : "a stun of ") << value;
    }
}

TEST(StatusLine, SlownessStudyAndTheTownEachShow) {
    Scene scene;
    p_ptr->slow = 5;
    // A negative count must bring up the word just as a positive one does.
    p_ptr->new_spells = -1;
    dun_level = 0;
    scene.refresh();
    EXPECT_EQ(cells(scene, 23, 49, 14), "Slow (-10)    ") << "the speed field while slowed";
    EXPECT_EQ(scene.terminal.cell(49, 23).attr, ATTR_LIGHT_UMBER)
        << "the speed field while slowed, in " << color_names[scene.terminal.cell(49, 23).attr];
    EXPECT_EQ(cells(scene, 23, 64, 5), "Study") << "with more spells known than allowed";
    EXPECT_EQ(cells(scene, 23, 70, 7), "   Town") << "the depth in the town";
}

TEST(StatusLine, CountsRestsAndRepetitions) {
    struct Case {
        int rest;
        int repetitions;
        std::string_view text;
    };
    // Large numbers are cut down to whole hundreds, so 9999 shows as 9900 and 1234 repetitions as
    // 1200. The two special rests have symbols in place of a number. The last case comes after
    // others that left text behind, so it also proves that the field is cleared.
    constexpr Case cases[] = {
        {5, 0, "Rest     5"},
        {9999, 0, "Rest  9900"},
        {12345, 0, "Rest 12300"},
        {REST_HP_SP, 0, "Rest *****"},
        {REST_AS_NEEDED, 0, "Rest &&&&&"},
        {0, 999, "Repeat 999"},
        {0, 1234, "Rep.  1200"},
        {0, 0, "          "},
    };
    Scene scene;
    for (const Case& c : cases) {
        resting = c.rest;
        command_rep = c.repetitions;
        prt_state();
        EXPECT_EQ(cells(scene, 23, 38, 10), c.text);
    }
}

TEST(Viewport, ScrollsNearAnEdgeButNotPastTheLevel) {
    Scene scene;
    std::vector<std::string> rows(2 * PANEL_HGT, std::string(2 * PANEL_WID, '.'));
    rows[1][1] = '@';
    scene.draw(rows);

    // The order matters, as each move starts from the view that the one before left. Row 13,
    // column 37 keeps the corner at (11, 33), while one step further up and left brings it back to
    // (0, 0). The last move goes close to the far corner of the level, where the view has to stop
    // at (22, 66).
    constexpr std::pair<Grid, Grid> moves[] = {
        {{19, 61}, {0, 0}},   {{20, 61}, {11, 0}}, {{20, 62}, {11, 33}},
        {{13, 37}, {11, 33}}, {{12, 36}, {0, 0}},  {{42, 130}, {22, 66}},
    };
    for (const auto& [player, corner] : moves) {
        scene.move_player_to(player);
        EXPECT_EQ((Grid{panel_row_min, panel_col_min}), corner) << player.y << ',' << player.x;
        EXPECT_EQ(scene.shown_at(player).glyph, '@');
    }
}

TEST(Viewport, AScrollStopsARestOnlyWhenTheOptionSaysSo) {
    Scene scene;
    std::vector<std::string> rows(2 * PANEL_HGT, std::string(2 * PANEL_WID, '.'));
    rows[1][1] = '@';
    scene.draw(rows);
    for (const bool disturbing : {true, false}) {
        disturb_panel = disturbing;
        // Going back to the top corner comes before the rest begins, because in the second pass
        // this move scrolls the view too.
        scene.move_player_to({1, 1});
        resting = 50;
        scene.move_player_to({20, 61});
        // Without a scroll the rest would go on under either setting and prove nothing, so the
        // test stops here if the view has not moved.
        ASSERT_EQ(panel_row_min, 11) << "the view's top row once the player is near its bottom edge";
        EXPECT_EQ(resting, disturbing ? 0 : 50)
            << "a rest when the view scrolls, with disturb_panel " << (disturbing ? "on" : "off");
    }
}

}  // namespace
}  // namespace tolvern
