/*
 * Saves the screen to a text file, loads it again, and checks both the bytes and the cells. The
 * file holds 24 lines of glyphs, an empty line, 24 lines of colour letters and another empty line.
 * Because a load puts the old screen back when it ends, load_and_look reads the cells from inside
 * the wait for a key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/colors.hpp"
#include "model/geometry.hpp"
#include "model/options.hpp"
#include "support/scene.hpp"
#include "term/screen_dump.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;

class ScreenDump : public testing::Test {
protected:
    ScreenDump() { use_color = true; }

    // What some cells show while the loaded dump is on the screen.
    std::vector<Cell> load_and_look(const std::vector<Grid>& places) {
        std::vector<Cell> cells;
        game.terminal.skip_more = false;
        // Runs when the load asks for a key, the one moment at which the dump can be seen. Places
        // are given as row and column, but cell() takes the column first.
        game.terminal.key_source = [&] {
            for (const auto [y, x] : places) cells.push_back(game.terminal.cell(x, y));
            return " ";
        };
        do_cmd_load_screen();
        return cells;
    }

    StartedGame game;
};

TEST_F(ScreenDump, KeepsItsLayoutAndReadsBack) {
    Term_clear();
    // An attribute beyond the plain colours is saved as its base colour, so this one comes back as
    // ATTR_RED.
    Term_putch(10, 5, MAX_COLORS + ATTR_RED, 'D');
    // A newline glyph must be written as a space, or it would break the row and shift all that
    // follows.
    Term_putch(11, 5, ATTR_BLUE, '\n');
    do_cmd_save_screen();

    const std::string dump = game.library.read("user/dump.txt");
    ASSERT_EQ(dump.size(), 48 * 80 + 2U);
    EXPECT_EQ(dump.substr(5 * 80 + 10, 2), "D ");
    // The colours begin after 24 * 80 bytes of glyphs and the empty line, at 1921, so this cell's
    // letter is at 1921 + 410 = 2331.
    EXPECT_EQ(dump.substr(24 * 80 + 1 + 5 * 80 + 10, 2), "rb");

    Term_clear();
    EXPECT_THAT(load_and_look({{5, 10}}), ElementsAre(Cell{ATTR_RED, 'D'}));
    EXPECT_EQ(game.terminal.row(5), "");
}

TEST_F(ScreenDump, WhatAShortFileLacksIsBlank) {
    // Row 2 is "ab", so its column 2 lies past the end of the line and row 3 past the end of the
    // file. No colours follow, which leaves the cells white.
    game.library.write("user/dump.txt", "\nlonger\nab\n");
    EXPECT_THAT(load_and_look({{2, 1}, {2, 2}, {3, 0}}),
                ElementsAre(Cell{ATTR_WHITE, 'b'}, Cell{ATTR_WHITE, ' '}, Cell{ATTR_WHITE, ' '}));
}

TEST_F(ScreenDump, ASecondDumpReplacesTheFirstAndTheScreenComesBackAfterALoad) {
    Term_clear();
    Term_putch(10, 5, ATTR_WHITE, 'A');
    do_cmd_save_screen();
    Term_putch(10, 5, ATTR_WHITE, 'B');
    do_cmd_save_screen();
    const std::string dump = game.library.read("user/dump.txt");
    EXPECT_EQ(dump.size(), 48 * 80 + 2U) << "the second dump in place of the first";
    EXPECT_EQ(dump.substr(5 * 80 + 10, 1), "B");

    // Three letters tell the sources apart: A is the old dump, B the new one and C the screen to
    // be restored.
    Term_putch(10, 5, ATTR_WHITE, 'C');
    EXPECT_THAT(load_and_look({{5, 10}}), ElementsAre(Cell{ATTR_WHITE, 'B'}));
    EXPECT_EQ(game.terminal.cell(10, 5).glyph, 'C') << "the screen as it was before the load";
}

TEST_F(ScreenDump, ACellIsWhiteWithoutColourOrForALetterThatIsNoColour) {
    const std::string glyphs(79, 'x');
    std::string colors(79, 'r');
    colors[1] = '?';
    std::string file;
    for (int row = 0; row < 24; row++) file += glyphs + "\n";
    file += "\n";
    for (int row = 0; row < 24; row++) file += colors + "\n";
    game.library.write("user/dump.txt", file + "\n");

    EXPECT_THAT(load_and_look({{5, 0}, {5, 1}}), ElementsAre(Cell{ATTR_RED, 'x'}, Cell{ATTR_WHITE, 'x'}))
        << "a red cell, and one whose letter is no colour";
    // The same file is loaded again, so the change from red to white comes from this switch alone.
    use_color = false;
    EXPECT_THAT(load_and_look({{5, 0}}), ElementsAre(Cell{ATTR_WHITE, 'x'})) << "a red cell without colour";
}

}  // namespace
}  // namespace tolvern
