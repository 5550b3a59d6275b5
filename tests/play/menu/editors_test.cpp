/*
 * Types keys into the menus for options, macros, keymaps, visuals and colours, then checks the
 * settings, messages, bells and screens that result. Each string given to press is a script: a
 * carriage return ends a typed text and an escape backs out one step, so the closing escapes have
 * to match the depth reached. The tests that read a file back first dump the settings, then spoil
 * or reset them in memory, and only then load the file, as otherwise the old values would pass for
 * loaded ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/format.hpp"
#include "data/preferences.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster_race.hpp"
#include "model/object_kind.hpp"
#include "model/options.hpp"
#include "model/terrain.hpp"
#include "play/menu/preference_editors.hpp"
#include "support/keyword_names.hpp"
#include "support/scene.hpp"
#include "term/command.hpp"
#include "term/macros.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TEST(Options, APageSetsItsOptionsAndWrapsRound) {
    Scene scene;
    // The y sets the first option and steps on, the - steps back to it, and the 8 wraps past the
    // top to the last option, which the n clears.
    scene.press("=2y-8n\033d7\033\033");
    EXPECT_TRUE(find_ignore_stairs);
    EXPECT_FALSE(easy_open);
    EXPECT_EQ(delay_factor, 7);
    // The delay shown is the cube of the factor: 7 * 7 * 7 = 343.
    EXPECT_TRUE(scene.terminal.has_shown("Current base delay factor: 7 (343 msec)"));
}

TEST(Options, ACheatMarksTheCharacterForGood) {
    Scene scene;
    // The y turns the cheat on and moves on, so the - is needed to go back before the n turns the
    // same cheat off. The mark must outlast it.
    scene.press("=C y-n\033\033");
    EXPECT_FALSE(cheat_hear);
    EXPECT_EQ(ScoreMarks{noscore}, ScoreMarks{0x0200});
}

TEST(Options, ThePageKeysSetClearOrRingAndOnlyACheatMarksTheCharacter) {
    Scene scene;
    testing_stack = true;
    testing_carry = false;
    const s16b frequency = autosave_freq;
    scene.press("=sx4f6\033\033");
    EXPECT_FALSE(testing_stack) << "4 clears the option under the cursor, which the x left in place";
    EXPECT_TRUE(testing_carry) << "6 sets the option under the cursor, which the f left in place";
    EXPECT_EQ(scene.terminal.bells, 2) << "the x and the f";
    EXPECT_EQ(autosave_freq, frequency) << "f on a page other than the autosave's";
    EXPECT_EQ(ScoreMarks{noscore}, ScoreMarks{0}) << "an option set on the stacking page";
}

TEST(Options, OnlyACapitalCOpensTheCheats) {
    for (const auto& [key, opens] : {std::pair{"c", false}, {"C", true}}) {
        SCOPED_TRACE(std::string{"the key "} + key);
        Scene scene;
        scene.press(std::string{"="} + key + "\033\033");
        EXPECT_EQ(scene.terminal.bells, opens ? 0 : 1);
        EXPECT_EQ(bool{scene.terminal.has_shown("Cheaters never win")}, opens) << "whether the cheats opened";
    }
}

TEST(Options, TheHitpointWarningTakesADigitAndRingsAtAnythingElse) {
    Scene scene;
    // A value other than 5, so that a digit stored in the wrong setting would show.
    delay_factor = 2;
    scene.press("=H5x\033\033");
    EXPECT_EQ(hitpoint_warn, 5);
    EXPECT_EQ(delay_factor, 2);
    EXPECT_EQ(scene.terminal.bells, 1);
    EXPECT_TRUE(scene.terminal.has_shown("Current hitpoint warning: 50%"));
}

TEST(Options, TheAutosaveFrequencyCyclesWhileTheCursorStays) {
    Scene scene;
    // The pairs cover a step from zero, a step up, the wrap from the largest back to 0, and a
    // value outside the cycle, 7, which also goes to 0.
    const std::pair<int, int> cases[] = {{0, 50}, {10000, 25000}, {25000, 0}, {7, 0}};
    for (const auto& [before, after] : cases) {
        autosave_l = autosave_t = false;
        autosave_freq = before;
        scene.press("=Afy\033\033");
        EXPECT_EQ(autosave_freq, after);
        EXPECT_TRUE(autosave_l) << "the first option, set after the frequency key from " << before;
        EXPECT_FALSE(autosave_t) << "from " << before;
    }
}

TEST(Options, TheMainWindowTakesNoFlagAndADedicatedOneTakesItFromTheRest) {
    Scene scene;
    window_flag = {0, 0x8000, 0, 0, 0, 0, 0, 0x0003};
    // The y falls on the main window and must do nothing. The 7 then moves up and left at once,
    // wrapping to the last window and the flag 0x8000, and the t leaves that window this flag
    // alone, clearing its 0x0003 and the 0x8000 of the second window.
    scene.press("=Wy7t\033\033");
    EXPECT_THAT(window_flag, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0x8000));
}

TEST(Options, NoClearsAWindowsFlagAndAKeyThatIsNoDirectionRings) {
    Scene scene;
    window_flag = {0, 0x0003, 0, 0, 0, 0, 0, 0};
    scene.press("=W6nx\033\033");
    EXPECT_THAT(window_flag, ElementsAre(0, 0x0002, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(scene.terminal.bells, 1);
}

TEST(Macros, ACreatedMacroPlaysAndReadsBackFromItsFile) {
    Scene scene;
    // Trigger ^E gets the action ;6\e, the macros are dumped to mine.prf, and the last ^E, typed
    // outside the menu, plays the action. The player's new column proves that it ran.
    scene.press("@4\x05;6\\e\r2mine.prf\r\033\x05");
    EXPECT_EQ(px, 31);
    EXPECT_THAT(scene.messages(), ElementsAre("Added a macro.", "Appended macros."));

    const std::vector<Macro> written(all_macros().begin(), all_macros().end());
    for (const Macro& macro : written) macro_add(macro.trigger, "x");
    ASSERT_EQ(process_pref_file("mine.prf"), 0);
    for (const Macro& macro : written) EXPECT_EQ(macro_find_exact(macro.trigger)->action, macro.action);
}

TEST(Macros, AFullTableIsNotCalledASuccess) {
    Scene scene;
    // Fills the table until macro_add refuses with a result other than 0. The number makes each
    // trigger new, so that each call needs an entry of its own.
    for (int i = 0; macro_add(format("\x06%d.", i), "x") == 0; ++i) continue;
    // Both creating and removing are tried on ^E. Removing needs an entry too, since it maps the
    // trigger to itself, so neither may report success.
    scene.press("@4\x05s\r5\x05\033");
    EXPECT_THAT(scene.messages(), IsEmpty());
}

// From tables where the trigger ^E plays "abc" and the key ';' stands for "xyz".
TEST(Macros, EachCommandFindsChangesOrLeavesTheTablesAsItSays) {
    // The defaults of the last two fields are the tables untouched, so a row names them only where
    // its command changes something.
    struct Case {
        std::string_view keys;
        std::vector<std::string> messages;
        std::string_view action;  // the editor's current action afterwards
        std::string_view macro = "abc";
        std::optional<std::string> keymap = "xyz";
    };
    const Case cases[] = {
        {"@3\x05\033", {"Found a macro."}, "abc"},
        {"@3\x06\033", {"Found no macro."}, ""},
        {"@4\x05\033\033", {}, ""},
        {"@5\x05\033", {"Removed a macro."}, "", "\x05"},
        {"@7;\033", {"Found a keymap."}, "xyz"},
        {"@8;\033\033", {}, ""},
        {"@9;\033", {"Removed a keymap."}, "", "abc", std::nullopt},
        {"@0def\r\033", {}, "def"},
        {"@1nothing.prf\r\033", {"Could not load file!"}, ""},
        {"\"A:ghi\r", {}, "ghi"},
        {"\"A:ghi\033", {}, ""},
    };
    for (const Case& row : cases) {
        Scene scene;
        macro_add("\x05", "abc");
        keymap_act[KEYSET_ORIGINAL][';'] = "xyz";
        // Cleared so that a row expecting no action cannot see one left by an earlier row, such as
        // the "def" typed just before the file that fails to load.
        macro__buf.clear();
        scene.press(row.keys);
        EXPECT_EQ(scene.messages(), row.messages) << row.keys;
        EXPECT_EQ(macro__buf, row.action) << row.keys;
        EXPECT_EQ(macro_find_exact("\x05")->action, row.macro) << row.keys;
        EXPECT_EQ(keymap_act[KEYSET_ORIGINAL][';'], row.keymap) << row.keys;
    }
}

TEST(Keymaps, EveryKeyReadsBackFromItsFile) {
    Scene scene;
    rogue_like_commands = true;
    scene.press("@8\xe9;6\r\033");
    EXPECT_EQ(keymap_act[KEYSET_ROGUELIKE][0xe9], ";6");
    EXPECT_EQ(keymap_act[KEYSET_ORIGINAL][0xe9], std::nullopt);

    auto& actions = keymap_act[KEYSET_ROGUELIKE];
    for (int key = 1; key < 256; ++key) actions[key] = std::string{static_cast<char>(key), '1'};
    const auto written = actions;
    // Every key is mapped by now, '@' to "@1" among them, so typing '@' would not simply open the
    // menu. It is called directly instead, with its keys queued first.
    scene.type("6mine.prf\r\033");
    do_cmd_macros();
    actions = {};
    EXPECT_EQ(process_pref_file("mine.prf"), 0);
    for (int key = 1; key < 256; ++key) EXPECT_EQ(actions[key], written[key]) << key;
}

TEST(Visuals, ChangedLooksReadBackFromTheirFile) {
    Scene scene;
    // In each editor lower case raises a value or steps on and upper case does the reverse. N goes
    // from the first race round to the last, so the two n's end on race 1. The second string dumps
    // all three kinds and then resets the looks.
    scene.press(
        "%6Nnna\0337nC\0338nac\033"
        "2\r3\r4\r0\033");
    // Shows that the reset took hold; without it the load below would prove nothing.
    EXPECT_EQ(f_info[1].x_char, f_info[1].d_char);

    scene.press("%1\r\033");
    EXPECT_EQ(r_info[1].x_attr, r_info[1].d_attr + 1);
    EXPECT_EQ(k_info[1].x_char, k_info[1].d_char - 1);
    EXPECT_EQ(f_info[1].x_char, f_info[1].d_char + 1);
    EXPECT_THAT(scene.library.read("user/user-ibm.prf"),
                HasSubstr("\n\n# Feature attr/char definitions\n\n"));
}

TEST(Colors, ChangedColorsReadBackFromTheirFile) {
    Scene scene;
    // N steps back from colour 0 to 255. There k raises the first byte to 1, and R lowers the
    // second from 0, which wraps to 255.
    scene.press(
        "&3NkR\033"
        "2\r\033");
    const auto written = kessrin_color_table;
    EXPECT_EQ(written[255], (ColorDefinition{1, 255, 0, 0}));

    kessrin_color_table = {};
    scene.press("&1\r\033");
    EXPECT_EQ(kessrin_color_table, written);
}

TEST(Colors, EachLetterRaisesItsByteAndTheDumpLeavesOutColoursThatAreAllZero) {
    Scene scene;
    kessrin_color_table = {};
    // On colour 0, g twice gives 2, b gives 1, and K takes the first byte from 0 round to 255.
    scene.press(
        "&3ggbK\033"
        "2c.prf\r\033");
    EXPECT_EQ(kessrin_color_table[0], (ColorDefinition{255, 0, 2, 1}));
    const std::string written = scene.library.read("user/c.prf");
    EXPECT_THAT(written, HasSubstr("V:0:0xFF:0x00:0x02:0x01"));
    EXPECT_THAT(written, Not(HasSubstr("V:1:"))) << "a colour whose four bytes are all zero";
}

TEST(Editors, AFileThatCannotBeWrittenIsReported) {
    Scene scene;
    for (const std::string_view dump : {"@2", "@6", "%2", "&2"}) {
        scene.press(format("%sno/such/place\r\033", dump));
        EXPECT_THAT(scene.messages(), ElementsAre("Failed to open file.")) << dump;
        // Unlike a missing directory, /dev/full can be opened but refuses what is written to it,
        // so the failure may come at a later step and only the start of the message is fixed.
        scene.press(format("%s/dev/full\r\033", dump));
        EXPECT_THAT(scene.messages(), ElementsAre(StartsWith("Failed to "))) << dump;
    }
}

}  // namespace
}  // namespace tolvern
