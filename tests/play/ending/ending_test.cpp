/*
 * Plays the end of a game through close_game, or through single steps of it such as print_tomb,
 * make_bones and top_twenty, and checks what the player sees and what is left on disk. The tests
 * set up the character and the cause of death in the game's globals, type the keys that the ending
 * will ask for, and then look at the recorded screens, the messages and the files of the scene's
 * library. The score list is read back from its file, and some tests change its raw bytes to see
 * how a damaged list is treated.
 */
#include "play/ending/ending.hpp"

#include <gmock/gmock.h>

#include <string_view>

#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/store.hpp"
#include "play/ending/memorial.hpp"
#include "play/ending/scores.hpp"
#include "save/score_file.hpp"
#include "support/in_child.hpp"
#include "support/keyword_names.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using namespace std::string_view_literals;

using testing::HasSubstr;
using testing::Not;

// A path inside the scene's library, read and written as raw bytes by the tests that compare or
// damage the list.
constexpr std::string_view SCORES = "apex/scores.raw";

// Googletest builds this fixture anew for each test, so each one starts with a scene of its own.
class Ending : public testing::Test {
protected:
    // Entry n, counted from 1, has 1000 - n points.
    void fill_scores(int count) {
        // The entries are added from the highest score down, so n is also the place in the list.
        // The points come out as 1000 - n only while the character has no depth to his credit and
        // no quick start. The loop leaves max_exp at the last entry's value, so a test that needs
        // another must set it afterwards.
        ScoreFile file{Access::read_write};
        for (int n = 1; n <= count; n++) {
            p_ptr->max_exp = 1000 - n;
            file.highscore_add(make_high_score("20000101", format("beast %d", n)));
        }
    }

    // Opens the file afresh on each call, so the result is what was written and not what some
    // other reader holds.
    static std::vector<high_score> scores() { return ScoreFile{Access::read_only}.read_all(); }

    void end_with(std::string_view keys) {
        std::vector<std::string>& waits = scene.terminal.waits;
        // Dropped so that the waits counted and looked at afterwards belong to this ending alone.
        waits.clear();
        scene.type(keys);
        close_game();
        // The keys must match the questions of the ending exactly. The last screen that waited is
        // printed to show where the two parted.
        EXPECT_FALSE(scene.terminal.has_keys())
            << "the game ended before every key was read, after " << waits.size() << " waits for a key"
            << (waits.empty() ? "" : ", the last at:\n" + waits.back());
    }

    // The record keeps its numbers as decimal text.
    static int points(const high_score& score) { return read_decimal(score.pts.text()); }

    testing::AssertionResult shown(std::string_view text) { return scene.terminal.has_shown(text); }

    Scene scene;
};

TEST_F(Ending, DeathLeavesBonesATombstoneAndAScore) {
    scene.give(Scene::make(TVAL_SWORD, 4));
    store[STORE_HOME].stock.fill(Scene::make(TVAL_SWORD, 5));
    // The fill above sets every slot, but only the first thirteen count as stock. The thirteenth,
    // stock[12], brings on the second page that is looked for below.
    store[STORE_HOME].stock_num = 13;
    p_ptr->max_exp = 5;
    p_ptr->max_dlv = 7;
    // Differs from the deepest level, 7, so that a mix-up shows: the bones and the cause of death
    // go by 5, the points by 7, as 5 + 7 * 100 = 705.
    dun_level = 5;
    // At 34 characters this is too long for both places that show it. The tombstone keeps 24 of
    // them and the score entry 31.
    died_from = "a most uncommonly long-named beast";
    death = true;
    // The name typed first is that of the character file, found below as user/last.txt.
    end_with("last.txt\r\r  ");

    ASSERT_EQ(scores().size(), 1U);
    EXPECT_EQ(points(scores()[0]), 705) << "the score of 5 points of experience and a deepest level of 7";
    EXPECT_TRUE(is_known(inventory[0]) && (inventory[0].ident & IDENT_FULLY)) << "what he carried is known";
    EXPECT_TRUE(is_known(store[STORE_HOME].stock[12])) << "what he left at home is known";
    EXPECT_EQ(scene.terminal.cell(0, 2).attr, ATTR_YELLOW) << "the entry of the character who died";
    EXPECT_TRUE(scene.library.has("save/Tester") && scene.library.has("user/last.txt"));
    EXPECT_EQ(scene.library.read("bone/bone.005"), format("Tester\n%d\n0\n0\n", p_ptr->mhp));
    EXPECT_TRUE(shown("by a most uncommonly long-n."));
    EXPECT_TRUE(shown("You are carrying: -more-"));
    EXPECT_FALSE(shown("You are using: -more-")) << "the list of what he wore shown, with nothing worn";
    EXPECT_TRUE(shown("Your home contains (page 2): -more-"));
    EXPECT_TRUE(
        shown("  1.      705  Tester the Human Warrior, Level 1\n"
              "               Killed by a most uncommonly long-named be on Dungeon Level 5 (Max"));
}

// A hundred points for each level of the deepest reached, and half of it all after a quick start.
TEST_F(Ending, TheScoreIsTheExperienceAndTheDepthHalvedByAQuickStart) {
    // The odd total shows the rounding: 1001 + 300 is 1301, and its half is cut down to 650.
    const struct {
        int max_exp;
        int max_dlv;
        bool quick_start;
        int score;
    } cases[] = {{5, 7, false, 705}, {1001, 3, true, 650}, {1001, 3, false, 1301}};
    for (const auto& c : cases) {
        p_ptr->max_exp = c.max_exp;
        p_ptr->max_dlv = static_cast<s16b>(c.max_dlv);
        quick_start = c.quick_start;
        EXPECT_EQ(points(make_high_score("20000101", "a rat")), c.score)
            << c.max_exp << " points of experience, a deepest level of " << c.max_dlv
            << (c.quick_start ? ", after a quick start" : "");
    }
}

// The tombstone gives the title of the character's level, five levels to a title, and a winner's own.
TEST_F(Ending, TheTombstoneGivesTheTitleOfTheLevel) {
    // The table is indexed by (level - 1) / 5, so level 5 still has titles[0], level 6 has
    // titles[1] and level 50 has titles[9].
    const ClassTitles& titles = player_title[CLASS_WARRIOR];
    const struct {
        int level;
        bool winner;
        std::string_view title;
    } cases[] = {
        {1, false, titles[0]},  {5, false, titles[0]},     {6, false, titles[1]},
        {50, false, titles[9]}, {12, true, "Magnificent"},
    };
    for (const auto& c : cases) {
        p_ptr->lev = static_cast<s16b>(c.level);
        total_winner = c.winner;
        // The title is looked up by the level, so a slip in the lookup would read past the table.
        const testing::AssertionResult finished = runs_in_child(print_tomb);
        EXPECT_TRUE(finished) << "the tombstone of a" << (c.winner ? " winner" : "") << " level " << c.level
                              << " Warrior, whose title is that of its level, five levels to a title";
        // What made the child fail would fail here too, and take the remaining tests with it.
        if (!finished) continue;
        // Drawn again in this process, because the child's screen went with the child.
        print_tomb();
        // A field of 31 columns from column 11, in which the text stands in the middle.
        const int indent = 15 - text_length(c.title) / 2;
        // "Magnificent" has 11 letters, so it is indented by 15 - 5 = 10 and padded on the right
        // to fill the other 21 columns.
        EXPECT_EQ(scene.row(8).substr(11, 31), format("%*s%-*s", indent, "", 31 - indent, c.title))
            << "the title of a" << (c.winner ? " winner" : "") << " level " << c.level << " Warrior";
    }
}

// Only an honest death in the dungeon leaves bones for a later character to meet.
TEST_F(Ending, BonesAreLeftOnlyByAnHonestDeathBelowTheTown) {
    // The depths all differ, so the file left by the first case cannot be taken for that of a
    // later one.
    const struct {
        std::string_view death;
        int depth;
        u16b noscore;
        bool bones;
    } cases[] = {
        {"in the dungeon", 5, 0, true},
        {"in the town", 0, 0, false},
        {"of one who used the debug commands", 6, NOSCORE_DEBUG, false},
        {"of a character that a program played", 7, NOSCORE_DROST, false},
    };
    for (const auto& c : cases) {
        dun_level = c.depth;
        noscore = c.noscore;
        make_bones();
        EXPECT_EQ(scene.library.has(format("bone/bone.%03d", c.depth)), c.bones) << "a death " << c.death;
    }

    // The depth and the score marks are those of the first case, which did leave bones. Only the
    // file already there can hold them back now.
    scene.library.write("bone/bone.005", "Elder\n");
    dun_level = 5;
    noscore = 0;
    make_bones();
    EXPECT_EQ(scene.library.read("bone/bone.005"), "Elder\n")
        << "the bones that lay on level 5 were replaced";
}

TEST_F(Ending, AWinnerIsCrownedPaidAndEnteredOnlyOnce) {
    p_ptr->max_exp = 5000;
    p_ptr->exp = 100;
    p_ptr->max_plv = 30;
    p_ptr->lev = 20;
    total_winner = 1;
    death = true;
    // Quitting keeps an ordinary character out of the list, as SomeGamesAreNotScored shows. A
    // winner who quits is entered all the same, with Ripe Old Age as the cause.
    died_from = "Quitting";
    end_with(" \x1B ");
    EXPECT_TRUE(shown("All Hail the Mighty King!"));
    EXPECT_TRUE(shown("Magnificent"));
    EXPECT_TRUE(shown("Killed by Ripe Old Age in the Town"));
    EXPECT_EQ(p_ptr->exp, 5000) << "a winner retires with the most experience that he had";
    EXPECT_EQ(p_ptr->lev, 30) << "a winner retires at the highest level that he reached";

    // The same character ends a second time, and neither the pay nor the entry in the list is
    // doubled.
    end_with(" \x1B ");
    EXPECT_EQ(p_ptr->au, 10'000'000);
    EXPECT_EQ(scores().size(), 1U);
}

TEST_F(Ending, SomeGamesAreNotScored) {
    const struct {
        int noscore;
        const char* died_from;
        const char* message;
    } cases[] = {
        {NOSCORE_DEBUG, "a rat", "for wizards."},    {NOSCORE_DROST, "a rat", "for drosts."},
        {0x0100, "a rat", "for cheaters."},          {0, "Quitting", "due to quitting."},
        {0, "Interrupting", "due to interruption."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << ScoreMarks{static_cast<u32b>(test.noscore)} << ", killed by " << test.died_from);
        noscore = test.noscore;
        died_from = test.died_from;
        top_twenty();
        EXPECT_TRUE(shown(format("Score not registered %s", test.message)));
    }
    // None of the refused scores may have left a trace in the file.
    EXPECT_EQ(scene.library.read(SCORES), "");
}

TEST_F(Ending, APredictionStandsAmongTheEntriesAndChangesNothing) {
    // The character is alive here, so close_game saves him and offers a prediction of his place
    // instead of burying him.
    end_with("\x1B");
    EXPECT_FALSE(shown("Hall of Fame")) << "Escape after the save skips the prediction";
    EXPECT_TRUE(scene.library.has("save/Tester")) << "a character who quits alive is saved";

    end_with("\r ");  // alone in an empty list, on one page
    EXPECT_TRUE(shown("Killed by nobody (yet!)"));
    EXPECT_EQ(scene.terminal.cell(0, 2).attr, ATTR_LIGHT_GREEN) << "the predicted entry";

    fill_scores(20);
    const std::string before = scene.library.read(SCORES);
    p_ptr->max_exp = 989;  // as many as the 11th
    end_with("\r   ");
    const auto& pages = scene.terminal.waits;
    // The 11th entry also has 989 points, and the prediction goes behind its equal, to place 12.
    // That moves the old 12th and 13th down by one, which is why place 14 shows 987. Five entries
    // make a page, and this one runs from 10 to 14.
    EXPECT_THAT(pages.end()[-2], testing::AllOf(HasSubstr("(from position 10)"), HasSubstr(" 12.      989"),
                                                HasSubstr("nobody"), HasSubstr(" 14.      987")));
    EXPECT_THAT(pages.back(), testing::AllOf(HasSubstr(" 15.      986"), HasSubstr(" 19.      982"),
                                             Not(HasSubstr("nobody"))));
    EXPECT_EQ(scene.library.read(SCORES), before);

    p_ptr->max_exp = 995;  // in the top ten, which shows fifteen on three pages
    scene.terminal.key_source = [] { return std::string{"\x1B"}; };
    end_with("\r\x1B");
    // With 995 points the prediction ties with the 5th entry and takes place 6, the first of the
    // second page. That page must not come up after Escape.
    EXPECT_FALSE(shown("(from position 6)")) << "Escape on the first page of the list leaves it";
}

// A death that cannot be saved is said, and the rest of the end goes on.
TEST_F(Ending, AFailedDeathSaveIsSaidAndTheEndGoesOn) {
    savefile = scene.library.path("edit");  // a directory cannot be renamed over
    death = true;
    died_from = "a rat";
    end_with("\x1B ");
    EXPECT_THAT(scene.messages(), testing::Contains("death save failed!"));
    EXPECT_EQ(scores().size(), 1U) << "the entries of the score list";
}

TEST_F(Ending, AFullListKeepsItsHundredPlaces) {
    fill_scores(MAX_HISCORES + 1);
    EXPECT_EQ(scene.library.read(SCORES).size(), MAX_HISCORES * sizeof(high_score));
    // The 101st entry has 899 points, the fewest of them all, and still takes the last place from
    // the 100th with its 900.
    EXPECT_EQ(scores().back().how.text(), "beast 101"sv);
}

TEST_F(Ending, ADamagedListEndsAtItsFirstImpossibleRecord) {
    fill_scores(3);
    // A record is 128 bytes long, and its last field, the cause of death, takes bytes 96 to 127.
    // The first change leaves a record that can still be read, as long as the text is cut off at
    // 32 characters. The second makes the next record impossible, and the sound third one behind
    // it is given up as well.
    std::string bytes = scene.library.read(SCORES);
    bytes.replace(96, 32, 32, 'x');    // the first record's last field loses its NUL
    bytes.replace(128 + 74, 2, "99");  // the second one's race
    scene.library.write(SCORES, bytes);
    ASSERT_EQ(scores().size(), 1U);
    EXPECT_EQ(scores()[0].how.text(), std::string(32, 'x'));
    // The statement runs in a child process, so the typed key and the exit do not touch this one.
    // The parentheses keep the comma from splitting the macro's arguments.
    EXPECT_EXIT((scene.type(" "), display_scores(0, 10)), testing::ExitedWithCode(0), "");

    scene.library.remove(SCORES);
    EXPECT_EXIT(display_scores(0, 10), testing::ExitedWithCode(255), "Score file unavailable.")
        << "the list shown from the command line, without its file";
}

}  // namespace
}  // namespace tolvern
