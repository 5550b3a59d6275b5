#include "play/birth/birth.hpp"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/object_class.hpp"
#include "model/object_consumables.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/quest.hpp"
#include "model/store.hpp"
#include "play/birth/background.hpp"
#include "play/birth/background_charts.hpp"
#include "play/birth/names.hpp"
#include "play/birth/stat_methods.hpp"
#include "rules/object/description.hpp"
#include "rules/object/flavor.hpp"
#include "rules/object/pool.hpp"
#include "support/random_stream.hpp"
#include "support/scene.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes the roll that is shown, keeps its name and confirms.
const std::string ACCEPT = "\x1B\r\x1B";

class Birth : public testing::Test {
protected:
    Birth() { character_icky = true; }

    void answer(const std::string& keys) {
        game.terminal.waits.clear();
        game.terminal.type(keys);
        player_birth();
        ASSERT_FALSE(game.terminal.has_keys());
    }

    static std::vector<std::string> kit() {
        flavor_init();
        std::vector<std::string> names;
        for (const object_type& object : carried_items()) names.push_back(object_full_name(object));
        return names;
    }

    StartedGame game;
};

class EveryRace : public Birth, public testing::WithParamInterface<int> {};

TEST_P(EveryRace, IsBornWithEveryClass) {
    constexpr int realm_questions[MAX_CLASS] = {0, 2, 2, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0};
    const int race = GetParam();
    for (int player_class = 0; player_class < MAX_CLASS; player_class++) {
        SCOPED_TRACE(class_info[player_class].title);
        // The two indices vary the other answers too.
        const int mix = race + player_class;
        const std::string realms(realm_questions[player_class], "ab"[mix % 2]);
        const bool points = mix % 3 == 0;
        answer(format("*%c%c%s%cy%c0\r%c%c%s", 'a' + race, 'a' + player_class, realms, "yn"[race % 2],
                      points ? 'p' : 'n', "yn"[player_class % 2], mix % 5 == 0 ? 'y' : 'n',
                      points ? "sid\x1B" : "") +
               ACCEPT);

        EXPECT_EQ(p_ptr->prace, race);
        EXPECT_EQ(p_ptr->realm1 != REALM_NONE, realm_choices[player_class] != 0);
        EXPECT_TRUE(p_ptr->realm2 == REALM_NONE || p_ptr->realm2 != p_ptr->realm1);
        EXPECT_EQ(p_ptr->lev, quick_start ? 5 : 1);
        EXPECT_TRUE(p_ptr->chp > 0 && p_ptr->ht > 0 && p_ptr->wt > 0 && p_ptr->au >= 100);
        EXPECT_GE(inven_cnt, 5);
        EXPECT_EQ(hack_mutation, race == RACE_BEASTMAN);
    }
    for (int which = 0; which < MAX_STORES; which++)
        EXPECT_EQ(store[which].stock_num > 0, which != STORE_HOME);
}

INSTANTIATE_TEST_SUITE_P(Birth, EveryRace, testing::Range(0, MAX_RACES));

TEST_F(Birth, TheKitFitsRaceClassAndStart) {
    Scene::name_kind(TVAL_FOOD, SVAL_FOOD_RATION, "& Ration~ of Food");
    Scene::name_kind(TVAL_RING, 10, "Sustain Strength");
    Scene::name_kind(TVAL_HARD_ARMOR, 4, "& Brigandine~");
    Scene::name_kind(TVAL_SWORD, SVAL_SWORD_FALCHION, "& Falchion~");
    Scene::name_kind(TVAL_SCROLL, SVAL_SCROLL_DARKNESS, "Darkness");
    answer("ajaynn\rnn" + ACCEPT);
    EXPECT_THAT(kit(), ElementsAre(HasSubstr("Ration"), HasSubstr("Sustain Strength"),
                                   HasSubstr("2000 turns"), HasSubstr("Brigandine"), HasSubstr("Falchion")));
    EXPECT_EQ(MAX_Q_IDX, 43);
    EXPECT_EQ(p_ptr->cpsyche, 100) << "a new character's psyche is full";

    answer("arkbynn0\rny" + ACCEPT);
    EXPECT_THAT(
        kit(), testing::IsSupersetOf({HasSubstr("75 Scrolls"), HasSubstr("Darkness"), HasSubstr("charges")}));
    EXPECT_EQ(inventory[0].tval, TVAL_SORCERY_BOOK);
}

TEST_F(Birth, WrongKeysRingAndStartingOverForgetsEverything) {
    ring_bell = true;
    wizard = true;
    add_to_pile(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER), 1, 1);
    answer(
        "c"
        "bxtbS*aaS"  // refused: a third sex, a 24th race, and both special keys among the realms
        "aaaY\x1B\x1B\x1B"
        "76\r\x1B\x1B\x1Bp" +
        ACCEPT);
    EXPECT_EQ(game.terminal.bells, 6);
    EXPECT_EQ(p_ptr->realm1, REALM_NONE);
    EXPECT_FALSE(p_ptr->maximize || p_ptr->preserve || quick_start || hack_mutation || wizard);
    EXPECT_EQ(MAX_Q_IDX, QUEST_FIXED_COUNT);
    EXPECT_EQ(o_cnt, 0);
}

TEST_F(Birth, ThePreviousRollCanBeHadBack) {
    answer(
        "aaayyn0\rnn"
        "hrph" +
        ACCEPT);
    const auto& screens = game.terminal.waits;
    const auto story = [](const std::string& screen) {
        return screen.substr(screen.find("(Character Background)"), 150);
    };
    std::vector<std::string> stories;
    for (const std::string& screen : screens) {
        if (contains(screen, "'h' for Misc.")) stories.push_back(story(screen));
    }
    ASSERT_EQ(stories.size(), 2U);
    EXPECT_EQ(stories[0], stories[1]);
}

TEST_F(Birth, TheAutoRollerMeetsItsMinimumsAndRefusesImpossibleOnes) {
    answer(
        "aaayya"
        "18/50\r18/30\r\r\r17\r\r12\r"
        "0\rnn" +
        ACCEPT);
    EXPECT_TRUE(game.terminal.has_shown("STR: (Max of 18/40):"));
    EXPECT_GE(p_ptr->stat_use[STAT_STR], 48);
    EXPECT_GE(p_ptr->stat_use[STAT_DEX], 17);
    EXPECT_GE(p_ptr->stat_use[STAT_CHR], 12);

    // Not maximized, a Warrior's five points of strength climb by twenty beyond 18.
    answer("aaanna\r\r\r\r\r\r0\rnn" + ACCEPT);
    EXPECT_TRUE(game.terminal.has_shown("STR: (Max of 18/80):"));
}

TEST_F(Birth, TheRacesAreSetOutInColumnsOfFifteen) {
    answer("aaaynn0\rnn" + ACCEPT);
    const auto menu = std::ranges::find_if(
        game.terminal.waits, [](const std::string& screen) { return contains(screen, "Choose a race"); });
    ASSERT_NE(menu, game.terminal.waits.end());
    std::string row{rows_of(*menu).at(18)};
    row.resize(TERM_WIDTH, ' ');
    for (const int race : {0, 1, 4}) {
        const std::string entry = format("%c) %s", 'a' + race, race_info[race].title);
        EXPECT_EQ(row.substr(2 + 15 * race, entry.size()), entry) << "the race in column " << race;
    }
}

TEST_F(Birth, APriestsFirstRealmIsLifeOrDeath) {
    answer("aacbaynn0\rnn" + ACCEPT);
    EXPECT_EQ(p_ptr->realm1, REALM_DEATH);
    EXPECT_EQ(p_ptr->realm2, REALM_SORCERY);
}

TEST_F(Birth, PointsBuyStatsWithinTheirLimits) {
    // Maximized, a Warrior's strength stops at 3 and at 17, whatever it is in play.
    answer("aaayyp0\rnn" + std::string(12, 'S') + std::string(12, 'd') + "\x1B" + ACCEPT);
    EXPECT_THAT(p_ptr->stat_cur, ElementsAre(3, 8, 8, 17, 8, 8));
    EXPECT_TRUE(game.terminal.has_shown("[27 points left."));

    // A Sidhi Warrior's reaches 18/100 and no further; the debt must be paid before Escape counts.
    answer("alanyp0\rnn" + std::string(25, 's') + "\x1BSSSSS\x1B" + ACCEPT);
    EXPECT_TRUE(game.terminal.has_shown("[-19 points left."));
    EXPECT_EQ(p_ptr->stat_max[STAT_STR], 68);

    // A quick start's purse is tenfold, but not for stats bought with points.
    answer("aaannp0\ryn\x1B" + ACCEPT);
    ASSERT_TRUE(quick_start);
    EXPECT_LT(p_ptr->au, 10 * (p_ptr->sc + 99)) << "gold of a quick start with bought stats";
}

TEST_F(Birth, AChaosWarriorBearsThePatronsMark) {
    answer("avhyyn0\rnn" + ACCEPT);
    EXPECT_TRUE(has_mutation(MUTA4_ALBINO));
    answer("avayyn0\rnn" + ACCEPT);
    EXPECT_FALSE(has_any_mutation());
}

TEST_F(Birth, AWeaponmastersUneaseIsNotSpentOnTheSheet) {
    answer("aalyyn0\rnn" + ACCEPT);
    EXPECT_THAT(game.messages(), Each(testing::Not(HasSubstr("uncomfortable"))));
    EXPECT_FALSE(p_ptr->old_icky_wield);
}

TEST(Names, EveryRaceHasATongueAndANumberThatIsNoRaceGetsNoName) {
    for (int race = 0; race < MAX_RACES; race++) EXPECT_FALSE(create_random_name(race).empty()) << race;
    for (const int race : {-1, MAX_RACES}) {
        const RandomStream start;
        EXPECT_EQ(create_random_name(race), "");
        EXPECT_EQ(RandomStream{}, start);
    }
}

// The longest story from a chart on.
std::string longest_story(int chart) {
    std::string longest;
    int last_roll = chart == 0 ? 100 : 0;
    for (const hist_type& row : bg) {
        if (row.chart != chart) continue;
        EXPECT_GT(row.roll, std::exchange(last_roll, row.roll));
        const std::string story = std::string{row.info} + longest_story(row.next);
        if (story.size() > longest.size()) longest = story;
    }
    EXPECT_EQ(last_roll, 100) << "chart " << chart;
    return longest;
}

TEST(Background, EveryStoryEndsWithinItsFourLines) {
    for (int race = 0; race < MAX_RACES; race++) {
        const std::string longest = longest_story(first_chart[race]);
        EXPECT_LE(longest.size(), 197U) << longest;
        p_ptr->prace = race;
        for (int i = 0; i < 100; i++) {
            get_history();
            EXPECT_THAT(history, Each(testing::SizeIs(testing::Le(59))));
            EXPECT_TRUE(suffix(history[0] + history[1] + history[2] + history[3], "."));
        }
    }
}

}  // namespace
}  // namespace tolvern
