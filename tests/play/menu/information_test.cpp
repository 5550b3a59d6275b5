/*
 * Types the commands that show the player information, such as old messages, the feeling of a
 * level, the character sheet and the lists of knowledge, and judges them mostly by what the
 * terminal showed. The last entry of terminal.waits is the screen on which the final key was
 * awaited, so a closing escape leaves the screen of interest there. Where a text must be absent
 * after an earlier screen may have shown it, the saved screens are cleared first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "model/artifact.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster_flags.hpp"
#include "model/monster_race.hpp"
#include "model/mutations.hpp"
#include "model/object.hpp"
#include "model/options.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/knowledge.hpp"
#include "support/scene.hpp"
#include "term/message_log.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(MessageHistory, ScrollsAndSearchesWithinTheLog) {
    Scene scene;
    for (int i = 0; i < 30; ++i) message_add(format("Message %d.", i));
    // Opens the recall afresh, types the keys and escapes, then returns the screen as it stood
    // before that escape. Nothing scrolled in one call carries over to the next, but the bells add
    // up.
    const auto after = [&](std::string_view keys) {
        scene.press(format("\x10%s\033", keys));
        return scene.terminal.waits.back();
    };
    EXPECT_THAT(after(""),
                AllOf(StartsWith("Message Recall (0-19 of "), HasSubstr("Message 28.\nMessage 29.")));
    // 20 older, 10 newer and 1 older again: 20 - 10 + 1 = 11.
    EXPECT_THAT(after("p-8"), StartsWith("Message Recall (11-"));
    // Message 29 is number 0, so Message 7 is number 29 - 7 = 22. The space before the 7 keeps 17
    // and 27 from matching first.
    EXPECT_THAT(after("/ 7.\r"), StartsWith("Message Recall (22-"));
    EXPECT_THAT(after("6"), Not(HasSubstr("Message 29.")));
    EXPECT_THAT(after("+"), StartsWith("Message Recall (10-"));
    EXPECT_THAT(after("pn"), StartsWith("Message Recall (0-"));
    EXPECT_EQ(scene.terminal.bells, 0);

    const int oldest = message_num() - 1;
    // One step more than there are older messages: the view must stay on the oldest, and the extra
    // step rings.
    EXPECT_THAT(after(std::string(oldest + 1, '8')), StartsWith(format("Message Recall (%d-", oldest)));
    EXPECT_EQ(scene.terminal.bells, 1) << "a step older than the oldest";

    after("2/nowhere\r");
    // Two more bells: a step newer than the newest, and a search that finds nothing.
    EXPECT_EQ(scene.terminal.bells, 3);
}

// A fault here reads before the start of the text, and the sanitizers stop the run.
TEST(MessageHistory, ScrollingLeftStopsAtTheFirstColumn) {
    Scene scene;
    message_add("Message 29.");
    // The literal is split because \x10 would otherwise take the digits after it into the same
    // escape. One step right and two left would pass the first column if nothing stopped it.
    scene.press(
        "\x10"
        "644\033");
    EXPECT_THAT(scene.terminal.waits.back(), AllOf(HasSubstr("Offset 0"), HasSubstr("Message 29.")));
}

TEST(MessageHistory, ASearchLooksOnlyAmongOlderMessagesAndHighlightsWhatItSought) {
    Scene scene;
    for (int i = 0; i < 30; ++i) message_add(format("Message %d.", i));
    byte_hack highlight = 0;
    // Called once the typed keys have run out, while the result of the search is still on the
    // screen. It samples the first cell of the lowest message line, where the match begins, and
    // then returns the escape that closes the recall.
    scene.terminal.key_source = [&] {
        highlight = scene.terminal.cell(0, 21).attr;
        return std::string{"\033"};
    };
    scene.press("\x10/Message 2\r");
    EXPECT_THAT(scene.terminal.prompts(1), ElementsAre(StartsWith("Message Recall (1-")))
        << "the newest message matches too, but the search starts below it";
    EXPECT_EQ(highlight, ATTR_YELLOW);
}

TEST(MessageHistory, ControlOShowsTheNewestMessageAgain) {
    Scene scene;
    message_add("An older message.");
    message_add("The newest message.");
    scene.press("\x0f");
    EXPECT_EQ(scene.terminal.row(0), "> The newest message.");
}

TEST(Notes, ANoteIsLoggedAsItWasTypedUnlessItStartsBlank) {
    Scene scene;
    // The first note starts with a space and must be dropped. The second holds a %s, which must be
    // logged as it is and not taken for a format.
    scene.press(": x\r:100%s\r");
    EXPECT_THAT(scene.messages(), ElementsAre("Note: 100%s"));
}

TEST(Feeling, AValueOffTheTableIsBoring) {
    Scene scene;
    feeling = 20;
    scene.press("\x06");
    EXPECT_THAT(scene.messages(), ElementsAre("What a boring place..."));
    EXPECT_EQ(feeling, FEELING_BORING) << "the value kept";
}

TEST(Feeling, TheTownAlwaysLooksTypical) {
    Scene scene;
    dun_level = 0;
    // A feeling that would be reported in the dungeon, set so that the town is seen to ignore it.
    feeling = 1;
    scene.press("\x06");
    EXPECT_THAT(scene.messages(), ElementsAre("Looks like a typical town."));
}

TEST(SheetCommand, ThePagesEndWithTheMutationsAndStartOver) {
    Scene scene;
    add_mutation(MUTA4_HORNS);
    scene.press("Chhhhhh\033\033");
    EXPECT_TRUE(scene.terminal.has_shown("horns"));
    EXPECT_THAT(scene.terminal.waits.back(), HasSubstr("(Miscellaneous Abilities)"));
}

TEST(SheetCommand, FilesTheCharacterUnderTheNameOffered) {
    Scene scene;
    scene.press("Cf\r\033");
    EXPECT_THAT(scene.library.read(format("user/%s.txt", player_base)), HasSubstr("Character Dump]"));
}

TEST(SheetCommand, ANewNameLeavesTheSavefileWhereItWas) {
    Scene scene;
    const std::string before = savefile;
    // The \x15 clears the old name from the prompt, so that the new one is not added to it.
    scene.press("Cc\x15Zanthe\r\033");
    EXPECT_EQ(player_name, "Zanthe");
    EXPECT_EQ(savefile, before);
}

TEST(Knowledge, ListsKillsAndUniques) {
    Scene scene;
    // The defeated are 3 mice, 1 pile of coins and the slain unique, 5 in all. A unique counts as
    // dead when its max_num is 0, and as at large only once it has been seen.
    r_info[scene.add_race({.name = "Cave mouse"})].r_pkills = 3;
    r_info[scene.add_race({.name = "Bad coins"})].r_pkills = 1;
    r_info[scene.add_race({.name = "Slain One", .flags1 = MON_F1_UNIQUE})].max_num = 0;
    r_info[scene.add_race({.name = "Seen One", .flags1 = MON_F1_UNIQUE})].r_sights = 1;
    scene.add_race({.name = "Unmet One", .flags1 = MON_F1_UNIQUE});

    scene.press(
        "~4\033"
        "2\033\033");
    for (const char* line :
         {"You have defeated 5 enemies.", "3 Cave mice", "1 pile of Bad coins", "Total: 5 creatures killed.",
          "Slain One is dead.", "Seen One is still at large."}) {
        EXPECT_TRUE(scene.terminal.has_shown(line)) << line;
    }
    EXPECT_FALSE(scene.terminal.has_shown("Unmet One"));
}

TEST(Knowledge, LeavingTheMenuInAStoreShowsTheStoreAgain) {
    Scene scene{"####", "#@8#", "####"};
    // The 6 walks into the home. The escapes leave the list, the knowledge menu and the store in
    // turn, so the last screen kept is the store drawn again.
    scene.press("6~4\033\033\033");
    EXPECT_THAT(scene.terminal.waits.back(),
                AllOf(HasSubstr("Your Home"), Not(HasSubstr("current knowledge"))));
}

TEST(Knowledge, AnUnidentifiedArtifactAtHandIsNotGivenAway) {
    Scene scene;
    artifact_type& artifact = a_info[ART_VORPAL_BLADE];
    // Marks the artifact as existing, which would put it on the list if the unidentified one on
    // the floor did not hold it back.
    artifact.cur_num = 1;
    object_type blade = Scene::make(artifact.tval, artifact.sval);
    blade.name1 = ART_VORPAL_BLADE;
    object_type& lying = scene.put({2, 2}, blade);

    scene.press("~1\033\033");
    EXPECT_FALSE(scene.terminal.has_shown(artifact_name(artifact)));
    object_known(lying);
    scene.press("~1\033\033");
    EXPECT_TRUE(scene.terminal.has_shown(artifact_name(artifact)));

    // Nor one that is carried.
    scene.give(blade);
    // The name was shown while the floor copy was known, and that screen would make the next check
    // fail. The copy in the pack was made from blade, which was never identified.
    scene.terminal.waits.clear();
    scene.press("~1\033\033");
    EXPECT_FALSE(scene.terminal.has_shown(artifact_name(artifact))) << "an unknown artifact in the pack";
}

TEST(Knowledge, OneKillACheatsUniquesAndPetsAreCountedAsTheySay) {
    Scene scene;
    r_info[scene.add_race({.name = "Lone Jackal"})].r_pkills = 1;
    // Under the cheat, the first unique comes first among those at large, though it was never seen.
    const auto unique =
        std::ranges::find_if(r_info, [](const monster_race& race) { return is_unique(race); });
    ASSERT_NE(unique, r_info.end());
    const std::string at_large = format("%s is still at large.", race_name(*unique));
    cheat_know = true;
    // An octal escape takes at most three digits, so the 2 and the 6 after \033 are keys of their
    // own.
    scene.press("~4\0332\0336\033\033");
    for (const char* line : {"You have defeated one enemy.", "1 Lone Jackal", "Total: 1 creature killed.",
                             at_large.c_str(), "Total: 0 pets."}) {
        EXPECT_TRUE(scene.terminal.has_shown(line)) << line;
    }

    scene.add_monster({10, 32}).smart |= SMART_PET;
    scene.terminal.waits.clear();
    scene.press("~6\033\033");
    EXPECT_TRUE(scene.terminal.has_shown("Total: 1 pet.")) << "one pet";
}

TEST(Knowledge, OnlyFlavouredKindsThatAreKnownAreListed) {
    // Finds a flavoured potion by its place in k_info, counted from 0, so the test does not depend
    // on particular kinds. It throws if there are too few, as there would be no kind to refer to.
    const auto flavoured = [](int which) -> const object_kind& {
        int count = 0;
        for (const object_kind& kind : k_info) {
            if (kind.tval == TVAL_POTION && kind.flavor != 0 && count++ == which) return kind;
        }
        throw std::logic_error{"too few flavoured potions"};
    };
    Scene scene;
    Scene::name_kind(TVAL_POTION, flavoured(0).sval, "Known Brew");
    Scene::name_kind(TVAL_POTION, flavoured(1).sval, "Unknown Brew");
    Scene::name_kind(TVAL_SWORD, SVAL_SWORD_DAGGER, "& Plain Blade~");
    k_info[lookup_kind(TVAL_POTION, flavoured(0).sval)].aware = true;
    // The dagger is made known too, so that only its lack of a flavour can keep it off the list.
    k_info[lookup_kind(TVAL_SWORD, SVAL_SWORD_DAGGER)].aware = true;
    // Through every page of the list, however long.
    scene.press("~3" + std::string(40, ' ') + "\033\033");
    EXPECT_TRUE(scene.terminal.has_shown("Known Brew")) << "an aware flavoured kind";
    EXPECT_FALSE(scene.terminal.has_shown("Unknown Brew")) << "a flavoured kind not yet known";
    EXPECT_FALSE(scene.terminal.has_shown("Plain Blade")) << "a kind without a flavour";
}

}  // namespace
}  // namespace tolvern
