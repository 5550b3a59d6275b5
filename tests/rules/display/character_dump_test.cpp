/*
 * Checks the character dump that file_character writes as a text file under the user directory of
 * the scene's library. A test sets up the character and the game's globals around a Scene, asks
 * for the dump, then reads the file back and looks for sections and lines in it. The return value,
 * 0 when the dump was written and -1 when it was not, and the messages tell how the attempt ended.
 */
#include <gmock/gmock.h>

#include <string_view>

#include "base/format.hpp"
#include "base/scoped.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/store.hpp"
#include "rules/display/character_dump.hpp"
#include "support/outfit.hpp"
#include "term/message_log.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

TEST(CharacterDump, OfANewcomerHasNoEmptySections) {
    Scene scene;
    EXPECT_EQ(file_character("new.txt"), 0);
    EXPECT_THAT(scene.messages(), ElementsAre("Character dump successful."));

    const std::string dump = scene.library.read("user/new.txt");
    EXPECT_THAT(dump, StartsWith("[Tolvern 2.3.0 Character Dump]\n\n Name        : Tester"));
    // From the space before Name to the line break before Sex: the first row is 79 characters
    // wide, its right-hand column included.
    EXPECT_EQ(dump.find("\n Sex") - dump.find(" Name"), 79U);
    EXPECT_THAT(dump, HasSubstr("\n[Miscellaneous information]\n\n Maximize Mode:      ON\n"
                                " Preserve Mode:      ON\n Autoscum:           OFF\n"));
    EXPECT_THAT(dump, HasSubstr("You have defeated no enemies yet."));
    EXPECT_THAT(dump, EndsWith("\n\n[Character Inventory]\n\n\n\n"));
    EXPECT_THAT(dump, Not(AnyOf(HasSubstr("[Mutations]"), HasSubstr("[Last Messages]"),
                                HasSubstr("[Character Equipment]"))));
}

TEST(CharacterDump, OfADeadCharacterTellsTheWholeStory) {
    Scene scene;
    r_info[scene.add_race({})].r_pkills = 5;
    monster_race& unique = r_info[scene.add_race({.flags1 = MON_F1_UNIQUE})];
    unique.r_pkills = 3;
    // A unique with none left to appear counts as one kill, whatever its r_pkills says, so the
    // total below is 5 + 1 = 6 and not 8.
    unique.max_num = 0;
    add_mutation(MUTA4_HORNS);
    scene.wear(make_gear({.tval = TVAL_CLOAK, .flags = {.flags2 = OBJ_F2_RES_FIRE}}));
    Scene::name_kind(TVAL_SWORD, SVAL_SWORD_DAGGER, "& Dagger~");
    store[STORE_HOME].stock.fill(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    // One more than the twelve letters a to l, so that the lettering has to start again at a.
    store[STORE_HOME].stock_num = 13;
    // Two more than the dump keeps: the last ten of twelve run from Blow 3 to Blow 12.
    for (int number = 1; number <= 12; ++number) message_add(format("Blow %d.", number));
    death = true;
    // The percent sign must come out as it stands, which it would not if this text were used as a
    // format.
    died_from = "a 100% fatal test";
    p_ptr->astral = true;
    quick_start = true;

    file_character("dead.txt");
    const std::string dump = scene.library.read("user/dead.txt");
    EXPECT_THAT(dump, HasSubstr("You have defeated 6 enemies.\n\n You were an astral being.\n"
                                " You got off to a quick start.\n"));
    EXPECT_THAT(dump, HasSubstr("[Mutations]\n\n You have horns.\n"));
    EXPECT_THAT(dump, HasSubstr("[Last Messages]\n\n> Blow 3.\n"));
    EXPECT_THAT(dump, HasSubstr("> Blow 12.\n\n You were killed by a 100% fatal test.\n"));
    // The cloak is in the eighth slot: seven dots precede its mark here, and its letter in the
    // equipment list is h.
    EXPECT_THAT(dump, HasSubstr("Fire : .......+....."));
    EXPECT_THAT(dump, testing::ContainsRegex("Equipment]\n\nh\\) [^\n]*\n     [^\n]*fire"));
    // The thirteenth dagger is lettered a once more, and the dump ends with it.
    EXPECT_THAT(dump, testing::ContainsRegex("\nl\\) a Dagger[^\n]*\na\\) a Dagger[^\n]*\n\n$"));
}

TEST(CharacterDump, TellsOfStupidOpponentsCheatingAndVictoryOnlyWhenSo) {
    constexpr std::string_view stupid = " Your opponents are behaving stupidly.";
    constexpr std::string_view illegal = " You have done something illegal.";
    constexpr std::string_view winner =
        " You defeated Mabelrode the Faceless!  Congratulations, your Majesty!";
    const struct {
        const char* what;
        bool stupid;
        u16b marks;
        u16b won;
        std::string_view line;
    } cases[] = {
        {"none of them", false, 0, 0, ""},
        {"stupid monsters", true, 0, 0, stupid},
        {"a mark against the score", false, NOSCORE_WIZARD, 0, illegal},
        {"a winner", false, 0, 1, winner},
    };
    for (const auto& row : cases) {
        Scene scene;
        const Scoped stupidly{stupid_monsters, row.stupid};
        const Scoped marked{noscore, row.marks};
        const Scoped won{total_winner, row.won};
        file_character("told.txt");
        const std::string dump = scene.library.read("user/told.txt");
        // All three lines are looked for in every case, so a case also proves that the other two
        // stay out. The empty line of the first case equals none of them.
        for (const std::string_view line : {stupid, illegal, winner}) {
            EXPECT_EQ(contains(dump, line), line == row.line)
                << "with " << row.what << ", whether the dump says \"" << line.substr(1) << "\"";
        }
    }
}

TEST(CharacterDump, ReplacesAFileOnlyWithConsent) {
    Scene scene;
    scene.library.write("user/old.txt", "precious");
    // One answer for each call: the n leaves the old file whole, and the y lets the second call
    // replace it.
    scene.type("ny");
    EXPECT_EQ(file_character("old.txt"), -1);
    EXPECT_EQ(scene.library.read("user/old.txt"), "precious");
    EXPECT_EQ(file_character("old.txt"), 0);
}

TEST(CharacterDump, SaysWhenItCannotBeWritten) {
    Scene scene;
    EXPECT_EQ(file_character("nowhere/dump.txt"), -1);
    // The device exists already, so consent is asked for first. On Linux it opens like a file but
    // refuses what is written for want of space, so this failure comes later than that of the
    // missing directory above.
    scene.type("y");
    EXPECT_EQ(file_character("/dev/full"), -1);
    EXPECT_THAT(scene.messages(), AllOf(SizeIs(2), Each("Character dump failed!")));
}

}  // namespace
}  // namespace tolvern
