/*
 * Drives the help viewer with keys typed in advance and checks the screens, messages and files
 * that result. The fixture points the global folders into a temporary library and writes a menu of
 * 45 numbered lines with one link to a second file. The last test draws random lines from a file
 * in the same library.
 */
#include "term/viewer.hpp"

#include <gmock/gmock.h>

#include <set>

#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/library.hpp"
#include "support/memory_terminal.hpp"
#include "support/temp_library.hpp"
#include "term/random_line.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Viewer : public testing::Test {
protected:
    Viewer() {
        KESSRIN_DIR_HELP = library.path("help");
        KESSRIN_DIR_INFO = library.path("info");
        KESSRIN_DIR_USER = library.path("user");
        KESSRIN_DIR_FILE = library.path("file");
        // The lines that begin with stars are instructions: one ties the key 3 to a file, and
        // neither is shown or counted.
        std::string menu = "***** [3] " + linked + "\n***** hidden\n";
        for (int i = 0; i < 45; i++) menu += format("line %d.\n", i);
        library.write("help/menu", menu);
        library.write("info/" + linked, std::string(100, 'x') + "\nlast\n");
    }

    // The screen on which the last of `keys` was typed.
    std::string after(std::string_view keys) {
        // The keys are queued before the viewer starts, so they must also leave it; a key left
        // over fails the test.
        terminal.type(keys);
        do_cmd_help("menu");
        EXPECT_FALSE(terminal.has_keys());
        return terminal.waits.back();
    }

    TempLibrary library;
    MemoryTerminal terminal;
    std::string linked = std::string(32, 'n') + ".txt";
};

TEST_F(Viewer, PagesCountOnlyTheLinesThatAreShown) {
    const std::pair<std::string_view, int> cases[] = {
        {"?", 0},  {" ?", 20},     {"  ?", 40},      {"   ?", 0},      {" -\r?", 11},
        {"-?", 0}, {"#33\r?", 33}, {"/e 27\r?", 27}, {" /e 7\r?", 20},
    };
    for (const auto& [keys, top] : cases) {
        EXPECT_THAT(after(keys), HasSubstr(format("Line %d/45]\n\nline %d.\n", top, top))) << keys;
    }
    EXPECT_EQ(terminal.screen(), std::string(TERM_HEIGHT, '\n'));
}

TEST_F(Viewer, AMenuOpensItsEntriesAndEscapeClosesAll) {
    EXPECT_THAT(after("3\x1B"), HasSubstr("Info file '" + linked));
    // The first question mark closes the linked file and the second the menu, so the last wait
    // shows the menu's prompt. A single Escape, as above, closes both.
    EXPECT_THAT(after("3??"), HasSubstr("[Press a Number, or ESC to exit.]"));
    after("%missing\r?");
    EXPECT_TRUE(terminal.has_shown("Cannot open 'missing'."));
}

TEST_F(Viewer, ACopyHasTheCaptionAndEveryLineWhole) {
    player_name = "Ann";
    after("3fcopy\r\x1B");
    // The line of 100 letters is wider than the screen but must reach the copy uncut.
    EXPECT_EQ(library.read("user/copy"),
              "Ann: Info file '" + linked + "'\n\n" + std::string(100, 'x') + "\nlast\n");
}

TEST_F(Viewer, ACopyThatFailsIsReportedBeforeTheMapReturns) {
    after("fno/such/folder\r");
    EXPECT_TRUE(terminal.has_shown("Failed to open file. -more-"));
}

TEST_F(Viewer, ARandomLineIsNeverTheFirstAndAShortFileGivesNothing) {
    library.write("file/short.txt", "3\nfiller\none\ntwo\n");
    std::set<std::string> picked;
    for (int i = 0; i < 60; i++) picked.insert(get_rnd_line("short.txt"));
    // "filler" is the first line after the number and must not be drawn; the empty text is one of
    // the possible results.
    EXPECT_THAT(picked, ElementsAre("", "one", "two"));
    EXPECT_EQ(get_rnd_line("missing.txt"), "");
}

}  // namespace
}  // namespace tolvern
