/*
 * Runs the painter's output through a small model of a terminal and compares the result with the
 * cells that were asked for. A test puts rows and moves the cursor, and paint then returns the
 * bytes that bring the terminal up to date. The painter remembers what it has sent, so the bytes
 * of each paint make sense only after those of the paints before it.
 */
#include "platform/painter.hpp"

#include <gmock/gmock.h>

#include <random>

#include "base/text.hpp"

namespace tolvern {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

Painter painter_for(const std::string& type) {
    return {find_capabilities(type).value(), {PC_ROWS, PC_COLS}};
}

// The text must fit in a row, as nothing here checks its length; cells beyond it keep their
// default.
PcRow row_of(std::string_view text, byte_hack attribute) {
    PcRow row{};
    for (std::size_t x = 0; x < text.size(); ++x) row[x] = {text[x], attribute};
    return row;
}

// As much of a terminal as it takes to follow the painter's cursor.
class Window {
public:
    void receive(std::string_view bytes) {
        while (!bytes.empty()) {
            const char byte = take(bytes);
            if (byte == '\x1b') {
                obey(bytes);
            } else if (byte == '\n') {
                // A line feed moves down and keeps the column, as on a terminal in raw mode.
                ++y;
            } else if (byte == '\b') {
                --x;
            } else if (is_printable(byte)) {
                // The checked access throws if the painter writes outside the window.
                rows.at(y).at(x++) = byte;
            }
        }
    }

    // No test cell holds a tilde, so a place that was never painted or cleared shows up in the
    // comparison.
    std::vector<std::string> rows{PC_ROWS, std::string(PC_COLS, '~')};
    int x = 0;
    int y = 0;

private:
    static char take(std::string_view& bytes) {
        const char byte = bytes.at(0);
        bytes.remove_prefix(1);
        return byte;
    }

    void obey(std::string_view& bytes) {
        const char introducer = take(bytes);
        if (introducer == 'M') --y;
        // This sequence selects a character set and has one more byte, which would otherwise be
        // taken for text.
        if (introducer == '(') take(bytes);
        if (introducer != '[') return;

        std::string parameters;
        while (bytes.at(0) < '@') parameters += take(bytes);
        switch (take(bytes)) {
            case 'A': --y; break;
            case 'C': ++x; break;
            case 'J': rows.assign(PC_ROWS, std::string(PC_COLS, ' ')); break;
            case 'K': rows.at(y).replace(x, PC_COLS, PC_COLS - x, ' '); break;
            case 'H':
                // Positions count from 1, so 5;10 gives y 4 and x 9. With no parameters both come
                // out as 0, since a missing semicolon makes find return npos, and npos + 1 wraps
                // to 0.
                y = std::max(read_decimal(parameters) - 1, 0);
                x = std::max(read_decimal(parameters.substr(parameters.find(';') + 1)) - 1, 0);
                break;
            default: break;
        }
    }
};

TEST(Painter, TheWindowFollowsAnyRunOfChanges) {
    for (const char* type : {"xterm-256color", "tmux-256color", "screen", "linux", "vt100"}) {
        SCOPED_TRACE(type);
        Painter painter = painter_for(type);
        Window window;
        std::array<PcRow, PC_ROWS> cells{};
        // The default seed makes the same changes in each run, so a failing frame can be
        // reproduced.
        std::minstd_rand random;
        const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };

        for (int frame = 0; frame < 1000; ++frame) {
            // Changes crowd into a corner, where short steps and the last column both matter.
            const int y = PC_ROWS - 1 - below(4);
            for (int change = 0; change < 6; ++change) {
                cells[y][PC_COLS - 1 - below(14)] = {" ab#"[below(4)], static_cast<byte_hack>(1 + below(2))};
            }
            if (below(5) == 0) std::fill(cells[y].end() - below(14), cells[y].end(), PcCell{});
            const int cursor_x = PC_COLS - 1 - below(14);
            painter.put_row(y, cells[y]);
            painter.move_cursor(cursor_x, PC_ROWS - 2);
            window.receive(painter.paint());

            ASSERT_EQ(std::pair(window.x, window.y), std::pair(cursor_x, PC_ROWS - 2));
            for (int row = 0; row < PC_ROWS; ++row) {
                ASSERT_TRUE(std::ranges::equal(window.rows[row], cells[row], {}, {}, &PcCell::character))
                    << frame;
            }
        }
    }
}

TEST(Painter, AStepCostsAFewBytesAndNoChangeCostsNone) {
    Painter painter = painter_for("xterm-256color");
    painter.set_palette({});
    painter.put_row(5, row_of("..@..", 1));
    painter.move_cursor(2, 5);
    // The first paint brings the terminal to a known state, so that the next one holds nothing but
    // the difference.
    painter.paint();

    painter.show_cursor(false);
    painter.put_row(5, row_of("...@.", 1));
    painter.move_cursor(3, 5);
    painter.show_cursor(true);
    // The dot replaces the old @ at column 2, the new @ lands at column 3, and one backspace
    // returns the cursor to it. Hiding and showing the cursor between paints cancel out.
    EXPECT_EQ(painter.paint(), ".@\b");
    EXPECT_EQ(painter.paint(), "");
}

TEST(Painter, NoCellIsSentAsACommand) {
    Painter painter = painter_for("vt100");
    // The explicit length of 7 keeps the null byte in the text. It is drawn as a blank, and the
    // four other control bytes as question marks.
    painter.put_row(0, row_of({"<\x1b\x9b\x7f\a\0>", 7}, 7));
    EXPECT_THAT(painter.paint(), HasSubstr("<???? >"));
}

TEST(Painter, ColoursAreTheNearestThatTheTerminalHas) {
    Painter rich = painter_for("xterm-256color");
    rich.set_palette({{{}, {255, 128, 0}, {128, 128, 128}}});
    rich.put_row(0, row_of("o", 1));
    rich.put_row(1, row_of("g", 2));
    // In the 256-colour palette 208 is 255, 135, 0, the closest to the orange asked for, and 244
    // is exactly the middle grey.
    EXPECT_THAT(rich.paint(),
                AllOf(HasSubstr("[48;5;16m"), HasSubstr("[38;5;208mo"), HasSubstr("[38;5;244mg")));

    constexpr byte_hack dark_grey = 8;
    constexpr byte_hack light_red = 12;
    Painter poor = painter_for("linux");
    poor.put_row(0, row_of("r", light_red));
    poor.put_row(1, row_of("D", dark_grey));
    // Light red becomes plain red with bold. Dark grey must not become black, which would vanish
    // on a black background.
    EXPECT_THAT(poor.paint(), AllOf(HasSubstr("[31m\x1b[1mr"), Not(HasSubstr("[30m"))));
}

}  // namespace
}  // namespace tolvern
