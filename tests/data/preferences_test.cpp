/*
 * Checks the lines of preference files, the conditions that switch parts of them on and off, and
 * the reading of whole files that include others. Lines change global tables of colours, symbols,
 * keys and options, so the tests run some text and then look at those tables. The last tests need
 * a started game, because they read files from a library directory and errors from the screen.
 */
#include "data/preferences.hpp"

#include <gmock/gmock.h>

#include "base/format.hpp"
#include "data/conditions.hpp"
#include "model/colors.hpp"
#include "model/library.hpp"
#include "model/monster_race.hpp"
#include "model/object_kind.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "support/direction_names.hpp"
#include "support/scene.hpp"
#include "term/command.hpp"
#include "term/macros.hpp"

namespace tolvern {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(Preferences, EachKindOfLineSetsItsTarget) {
    // These values are set beforehand so that the text can be seen to change them or leave them
    // alone.
    r_info[10].x_char = 'r';
    k_info[3].tval = 75;
    quick_messages = true;

    // The A line comes before the P and C lines because it sets the action that they then bind to
    // a trigger or a key. The line with a leading blank is skipped, so its option stays off.
    ASSERT_EQ(process_pref_text("test", R"(R:10:0x0C:0
K:100/01/0x2A
U:75:5:0
E:-1:7
S:-2:3:33
V:257:9:1:2:259
A:\e;8
P:^_x48\r
P:ab
C:1::
X:quick_messages
Y:auto_scum
 Y:rogue_like_commands
)"),
              0);
    // The symbol 0 in the R line leaves the old 'r' in place.
    EXPECT_EQ(std::tie(r_info[10].x_attr, r_info[10].x_char), std::tuple(12, 'r'));
    EXPECT_EQ(std::tie(k_info[100].x_attr, k_info[100].x_char), std::tuple(1, '*'));
    // U colours kinds by tval, so kind 3 with tval 75 changes and kind 4 does not.
    EXPECT_EQ(std::tie(k_info[3].d_attr, k_info[4].d_attr), std::tuple(5, 0));
    // Indices wrap to the size of their table: -1 becomes 127 and -2 becomes 254.
    EXPECT_EQ(std::tie(tval_to_attr[127], misc_to_attr[254], misc_to_char[254]), std::tuple(7, 3, '!'));
    // Numbers are cut to a byte, so 257 names colour 1 and 259 is stored as 3.
    EXPECT_EQ(kessrin_color_table[1], (ColorDefinition{9, 1, 2, 3}));
    EXPECT_EQ(macro_find_exact("\x1fx48\r")->action, "\x1b;8");
    EXPECT_EQ(macro_find_exact("ab")->action, "\x1b;8");
    EXPECT_EQ(keymap_act[KEYSET_ROGUELIKE][':'], "\x1b;8");
    EXPECT_EQ(std::tie(quick_messages, auto_scum, rogue_like_commands), std::tuple(false, true, false));
}

TEST(Preferences, MalformedLinesAreRefused) {
    for (const char* line :
         {"R:640:1:1", "K:-1:1:1", "F:85:1:1", "R:1:1", "E:1\\:2", "E:':'", "S:1:'", "S:1:\\", "C:2:a",
          "C:0:ab", "C:0:", "X:no_such_option", "Z:1", "?:1", "%", "%file", "R"}) {
        EXPECT_EQ(process_pref_file_aux(line), 1) << line;
    }
}

// A letter and its colon make a line even with nothing after them: "A:" empties the action.
TEST(Preferences, ALineWithAnEmptyBodyIsStillALine) {
    ASSERT_EQ(process_pref_text("test", "A:\\e;8\nA:\nP:cd\n"), 0);
    ASSERT_NE(macro_find_exact("cd"), nullptr);
    EXPECT_EQ(macro_find_exact("cd")->action, "");
}

TEST(Preferences, ConditionsEvaluateToText) {
    KESSRIN_SYS = "ibm";
    // LEQ and GEQ are strict: "2 2" gives 0. EQU needs all its words to be equal. An unclosed
    // bracket gives ?x?x?, and an unknown function or variable gives ?o?o?.
    const std::pair<const char*, const char*> cases[] = {
        {"  word more", "word"}, {"[EQU $SYS ibm]", "1"},  {"[EQU a a b]", "0"},
        {"[LEQ 1 2 ]", "1"},     {"[LEQ 2 2]", "0"},       {"[GEQ b a]", "1"},
        {"[IOR 0 x]", "1"},      {"[IOR]", "0"},           {"[AND [NOT 0] [EQU $GRAF old]]", "1"},
        {"[NOT 0 1]", "0"},      {"[AND 1 [NOT 1]]", "0"}, {"[EQU $SYS ibm", "?x?x?"},
        {"[XOR 1]", "?o?o?"},    {"$RACE", "?o?o?"},       {"[[[", "?x?x?"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(process_pref_file_expr(text), value) << text;

    p_ptr->lev = 1;
    EXPECT_EQ(process_pref_file_expr("[AND [EQU $RACE Human] [EQU $CLASS Warrior]]"), "1");
}

TEST(Preferences, ABadLineStopsOnlyItsOwnFile) {
    StartedGame game;
    // The nonsense is passed over because ?:0 switches lines off until ?:1. Neither the missing
    // file nor the fault in the inner one keeps E:1:1 from being read.
    game.library.write("user/outer.prf", "?:0\nnonsense\n?:1\n%:missing.prf\n%:inner.prf\nE:1:1\n");
    game.library.write("user/inner.prf", "# comment\nE:2:2\nR:640:1:1\nE:3:3\n");

    EXPECT_EQ(process_pref_file("outer.prf"), 0);
    // The bad line is the third of its file, since the count starts at 0. E:3:3 behind it is not
    // read.
    EXPECT_EQ(game.terminal.row(0), "Error 1 in line 2 of file 'inner.prf'. Parsing 'R:640:1:1'");
    EXPECT_EQ(std::tie(tval_to_attr[1], tval_to_attr[2], tval_to_attr[3]), std::tuple(1, 2, 0));
    EXPECT_EQ(process_pref_file_aux("%:missing.prf"), -1);
}

// With four includes in each copy, a limit on depth alone would not be enough: ten levels would
// already mean 4 to the power of 10, over a million files.
TEST(Preferences, AFileThatIncludesItselfManyTimesStillEnds) {
    StartedGame game;
    game.library.write("user/loop.prf", "%:loop.prf\n%:loop.prf\n%:loop.prf\n%:loop.prf\nE:1:9\n");
    EXPECT_EQ(process_pref_file("loop.prf"), 0);
    EXPECT_EQ(tval_to_attr[1], 9);
}

TEST(Preferences, TheShippedFilesGiveEveryDirectionItsKeys) {
    StartedGame game;
    for (const char* file : {"pref.prf", "pref-ibm.prf", "font.prf"}) EXPECT_EQ(process_pref_file(file), 0);
    EXPECT_THAT(game.terminal.screen(), Not(HasSubstr("Error")));

    rogue_like_commands = true;
    // Both tables are indexed by direction. Places 0 and 5 are fillers, and the loop leaves them
    // out.
    constexpr std::string_view letters = " bjnh lyku";
    constexpr int scan_codes[] = {0, 0x4F, 0x50, 0x51, 0x4B, 0, 0x4D, 0x47, 0x48, 0x49};
    for (const int dir : {1, 2, 3, 4, 6, 7, 8, 9}) {
        EXPECT_EQ(keymap_act[KEYSET_ORIGINAL]['0' + dir], format(";%d", dir));
        EXPECT_EQ(Direction{get_keymap_dir('0' + dir)}, Direction{dir});
        EXPECT_EQ(Direction{get_keymap_dir(letters[dir])}, Direction{dir});
        // For direction 1 the trigger is the control character, "x4F" and a return, and its action
        // is the digit 1.
        EXPECT_EQ(macro_find_exact(format("\x1fx%02X\r", scan_codes[dir]))->action, format("%d", dir));
    }
}

}  // namespace
}  // namespace tolvern
