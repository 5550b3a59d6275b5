/*
 * Checks what is in place before play begins: the settings read from the command line, the names
 * derived from the character's name, and the score file, quarks and option words of a started
 * game. The settings are globals, so the tests read them after the call, and the cases that end
 * the program run in a child process.
 */
#include "game/startup.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

#include "base/quark.hpp"
#include "game/command_line.hpp"
#include "model/game_state.hpp"
#include "model/library.hpp"
#include "model/options.hpp"
#include "save/player_name.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using ::testing::ElementsAre;
using ::testing::ExitedWithCode;

Launch launch(std::vector<std::string_view> arguments) {
    return read_command_line(arguments);
}

TEST(CommandLine, OptionsCountInEitherCaseUntilTheDoubleDash) {
    setenv("KESSRIN_PATH", "/games", 1);
    init_stuff();
    // The value is split at the first equals sign, giving docs=2, and a later -d for the same
    // directory replaces the earlier. After the double dash -n starts no new game and the bare ?
    // ends nothing.
    const Launch result = launch({"-W", "-r", "-S5", "-uAda", "-dh=old", "-DHelp=docs=2", "--", "-n", "?"});
    EXPECT_EQ(std::tie(arg_wizard, arg_force_roguelike, result.new_game), std::tuple(true, true, false));
    EXPECT_EQ(result.scores_to_show, 5);
    EXPECT_EQ(player_name, "Ada");
    EXPECT_EQ(KESSRIN_DIR_HELP, "docs=2");
    EXPECT_EQ(KESSRIN_DIR_SAVE, "/games/save");
    // A count that is missing, zero or negative falls back to 10.
    for (const char* option : {"-s", "-s0", "-s-3"}) EXPECT_EQ(launch({option}).scores_to_show, 10);
}

TEST(CommandLine, BadOptionsEndTheProgram) {
    for (const char* option : {"n", "-", "-z", "-u", "-m"})
        EXPECT_EXIT(launch({option}), ExitedWithCode(0), "^$");
    EXPECT_EXIT(launch({"-dsave"}), ExitedWithCode(255), "Try '-d<what>=<path>' not '-dsave'");
    EXPECT_EXIT(launch({"-dq=x"}), ExitedWithCode(255), "Bad semantics in '-dq=x'");
}

TEST(PlayerName, TheSavefileIsNamedOnceAfterEightSafeCharacters) {
    KESSRIN_DIR_SAVE = "save";
    // Fifteen-letters loses its hyphen and is then cut to eight characters, Fifteenl.
    const std::pair<const char*, const char*> cases[] = {
        {"", "PLAYER"}, {"?!/", "PLAYER"}, {"../Jo B", "__Jo_B"}, {"Fifteen-letters", "Fifteenl"}};
    for (const auto& [name, base] : cases) {
        player_name = name;
        // The savefile is named only when true is passed, here for the empty first name, so it
        // stays save/PLAYER while the base name changes.
        process_player_name(player_name.empty());
        EXPECT_EQ(player_base, base);
        EXPECT_EQ(savefile, "save/PLAYER");
    }

    player_name = "Sixteen--letters";
    EXPECT_EXIT(process_player_name(true), ExitedWithCode(255), "is too long!");
    player_name = "Bel\a";
    EXPECT_EXIT(process_player_name(true), ExitedWithCode(255), "contains control chars!");
}

TEST(StartUp, ItLeavesTheScoreFileTheQuarksAndTheOptionWords) {
    const StartedGame game;
    EXPECT_TRUE(game.library.has("apex/scores.raw"));
    EXPECT_EQ(quark_add("on sale"), 10);
    // Whole words are compared, so adding, moving or removing an option means new values here.
    EXPECT_THAT(option_mask, ElementsAre(0x1FFFFFFF, 0xFFFFCFFF, 1U << 25, 0, 0, 0xE0037FFF, 0, 0xC0000000));
    EXPECT_EQ(option_flag[0], 0x1C6CFFD2U);
    EXPECT_EQ(window_mask[7], 0xCBDFU);
    EXPECT_FALSE(quick_messages);
}

}  // namespace
}  // namespace tolvern
