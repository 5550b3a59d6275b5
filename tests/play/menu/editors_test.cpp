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
#include "support/scene.hpp"
#include "term/command.hpp"
#include "term/macros.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST(Options, APageSetsItsOptionsAndWrapsRound) {
    Scene scene;
    scene.press("=2y-8n\033d7\033\033");
    EXPECT_TRUE(find_ignore_stairs);
    EXPECT_FALSE(easy_open);
    EXPECT_EQ(delay_factor, 7);
    EXPECT_TRUE(scene.terminal.has_shown("Current base delay factor: 7 (343 msec)"));
}

TEST(Options, ACheatMarksTheCharacterForGood) {
    Scene scene;
    scene.press("=C y-n\033\033");
    EXPECT_FALSE(cheat_hear);
    EXPECT_EQ(noscore, 0x0200);
}

TEST(Options, TheAutosaveFrequencyCycles) {
    Scene scene;
    const std::pair<int, int> cases[] = {{0, 50}, {10000, 25000}, {25000, 0}, {7, 0}};
    for (const auto& [before, after] : cases) {
        autosave_freq = before;
        scene.press("=Af\033\033");
        EXPECT_EQ(autosave_freq, after);
    }
}

TEST(Options, TheMainWindowTakesNoFlagAndADedicatedOneTakesItFromTheRest) {
    Scene scene;
    window_flag = {0, 0x8000, 0, 0, 0, 0, 0, 0x0003};
    scene.press("=Wy7t\033\033");
    EXPECT_THAT(window_flag, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0x8000));
}

TEST(Macros, ACreatedMacroPlaysAndReadsBackFromItsFile) {
    Scene scene;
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
    for (int i = 0; macro_add(format("\x06%d.", i), "x") == 0; ++i) continue;
    scene.press("@4\x05s\r5\x05\033");
    EXPECT_THAT(scene.messages(), IsEmpty());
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
    scene.type("6mine.prf\r\033");
    do_cmd_macros();
    actions = {};
    EXPECT_EQ(process_pref_file("mine.prf"), 0);
    for (int key = 1; key < 256; ++key) EXPECT_EQ(actions[key], written[key]) << key;
}

TEST(Visuals, ChangedLooksReadBackFromTheirFile) {
    Scene scene;
    scene.press(
        "%6Nnna\0337nC\0338nac\033"
        "2\r3\r4\r0\033");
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
    scene.press(
        "&3NkR\033"
        "2\r\033");
    const auto written = kessrin_color_table;
    EXPECT_EQ(written[255], (ColorDefinition{1, 255, 0, 0}));

    kessrin_color_table = {};
    scene.press("&1\r\033");
    EXPECT_EQ(kessrin_color_table, written);
}

TEST(Editors, AFileThatCannotBeWrittenIsReported) {
    Scene scene;
    for (const std::string_view dump : {"@2", "@6", "%2", "&2"}) {
        scene.press(format("%sno/such/place\r\033", dump));
        EXPECT_THAT(scene.messages(), ElementsAre("Failed to open file.")) << dump;
        scene.press(format("%s/dev/full\r\033", dump));
        EXPECT_THAT(scene.messages(), ElementsAre(StartsWith("Failed to "))) << dump;
    }
}

}  // namespace
}  // namespace tolvern
