/*
 * Checks the layer that keeps a wanted screen and sends the differences to a display. Most tests
 * draw on a terminal in memory and read its rows; one builds a bare term with hooks that record
 * their calls. The rest cover the key queue, cutting at the right edge and the wrapping of running
 * text.
 */
#include "term/term.hpp"

#include <gmock/gmock.h>

#include "base/format.hpp"
#include "model/colors.hpp"
#include "model/options.hpp"
#include "support/memory_terminal.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;

TEST(Term, OnlyChangedCellsAreSentAndASavedScreenComesBack) {
    MemoryTerminal terminal;
    put_str("hello", 3, 0);
    const std::string before = terminal.screen();
    terminal.cells_drawn = 0;
    put_str("hello", 3, 0);
    EXPECT_EQ(Term_fresh(), 1);
    {
        const FullScreen screen;
        EXPECT_TRUE(character_icky);
        put_str("jelly", 3, 0);
        EXPECT_EQ(terminal.row(3), "jelly");
    }
    EXPECT_FALSE(character_icky);
    EXPECT_EQ(terminal.screen(), before);
    // "hello" and "jelly" differ in their first and last letters: two cells to draw the change and
    // two to restore it. Writing "hello" again sent none.
    EXPECT_EQ(terminal.cells_drawn, 4);
}

TEST(Term, TextIsCutAtTheRightEdge) {
    MemoryTerminal terminal;
    // Columns 75 to 79 hold five letters. The cursor is then at the edge, so adding another letter
    // fails.
    EXPECT_EQ(Term_putstr(75, 0, -1, ATTR_WHITE, "abcdefgh"), 5);
    EXPECT_EQ(Term_addch(ATTR_WHITE, 'x'), -1);
    EXPECT_EQ(Term_putstr(80, 0, -1, ATTR_WHITE, "x"), -1);
    EXPECT_EQ(terminal.screen().substr(75, 7), "abcde\n\n");
}

TEST(Term, ATextDisplayGetsRunsOfOneAttribute) {
    // The hooks are lambdas without captures, so what they record has to be in static storage.
    static std::vector<std::string> calls;
    calls.clear();
    term t;
    term_init(t, 10, 1, 8);
    t.higher_pict = t.icky_corner = true;
    t.text_hook = [](int x, int, int n, byte_hack attr, const char* text) {
        calls.push_back(format("%d: %s in %d", x, std::string_view(text, n), attr));
        return 0;
    };
    t.wipe_hook = [](int x, int, int n) {
        calls.push_back(format("%d: wipe %d", x, n));
        return 0;
    };
    t.pict_hook = [](int x, int, int n, const byte_hack*, const char*) {
        calls.push_back(format("%d: picture %d", x, n));
        return 0;
    };
    Term_activate(&t);
    Term_clear();
    Term_putstr(0, 0, -1, 1, "ab");
    Term_addstr(-1, 2, "c");
    Term_addstr(-1, 0x81, "\x90\x91");
    Term_addstr(-1, 0, "d");
    Term_putstr(8, 0, -1, 1, "yz");
    Term_fresh();
    // Text goes out in runs of one attribute and pictures one cell at a time, while the d in
    // attribute 0 becomes a wipe. The z in column 9 is the bottom right corner, which icky_corner
    // keeps from being sent.
    EXPECT_THAT(calls, ElementsAre("0: ab in 1", "2: c in 2", "3: picture 1", "4: picture 1", "5: wipe 1",
                                   "8: y in 1"));

    ASSERT_EQ(Term_resize(2, 2), 0);
    EXPECT_EQ(Term_what(1, 0)->glyph, 'b');
    term_nuke(t);
    EXPECT_EQ(Term, nullptr);
}

TEST(Term, APushedKeyWrapsRoundAndIsReadFirst) {
    MemoryTerminal terminal;
    Term_keypress('b');
    // Pushed in front of the b that is already queued, at the start of the ring, so its place
    // wraps round to the end.
    Term_key_push('a');
    EXPECT_EQ(Term_inkey(false, true), 'a');
    EXPECT_EQ(Term_inkey(false, true), 'b');
    EXPECT_EQ(Term_inkey(false, true), 0);
}

TEST(Screen, RunningTextWrapsBetweenWordsAndKeepsTheirColours) {
    MemoryTerminal terminal;
    use_color = true;
    move_cursor(0, 70);
    roff("a red ");
    // "dra" fits in columns 76 to 78, but "gon" runs past the edge, so the letters already drawn
    // move down with their colour.
    c_roff(ATTR_RED, "dra");
    roff("gon\nnext");
    EXPECT_EQ(terminal.row(0).substr(70), "a red");
    EXPECT_EQ(terminal.row(1), "dragon");
    EXPECT_EQ(terminal.cell(0, 1).attr, ATTR_RED);
    EXPECT_EQ(terminal.row(2), " next");
}

}  // namespace
}  // namespace tolvern
