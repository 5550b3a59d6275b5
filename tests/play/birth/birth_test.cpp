/*
 * Plays character creation through its own prompts and checks the character, gear and world that
 * result. Most tests hand a string of keys to a fixture, which runs the whole birth on a simulated
 * terminal, and then read the global game state or the screens recorded while the game waited for
 * a key. Because that state is global, a second birth in the same test also shows whether anything
 * of the first was left behind. Other tests call the makers of stats, names and life stories
 * directly and compare many random results with the ranges or tables behind them.
 */
#include "play/birth/birth.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <set>

#include "base/format.hpp"
#include "base/scoped.hpp"
#include "base/text.hpp"
#include "model/artifact.hpp"
#include "model/ego_item.hpp"
#include "model/game_state.hpp"
#include "model/inventory.hpp"
#include "model/magic.hpp"
#include "model/monster_race.hpp"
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
#include "rules/player/experience.hpp"
#include "support/between.hpp"
#include "support/keyword_names.hpp"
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
    // The body runs after the member game has been built, so the flag is set on a game that has
    // already started.
    Birth() { character_icky = true; }

    // The keys are queued before the birth starts, and none may remain: a leftover key means that
    // script and prompts are out of step. Clearing the waits first leaves only this birth's
    // screens to search. The fatal assertion ends this helper, not the test that called it.
    void answer(const std::string& keys) {
        game.terminal.waits.clear();
        game.terminal.type(keys);
        player_birth();
        ASSERT_FALSE(game.terminal.has_keys());
    }

    // Names come in the order of the pack, which a test with ElementsAre depends on.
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
    // How many realm prompts a class puts, by class index. Zero does not mean a class without
    // magic, since a class with a single possible realm need not ask; the check on realm1 below
    // uses realm_choices instead.
    constexpr int realm_questions[MAX_CLASS] = {0, 2, 2, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0};
    const int race = GetParam();
    for (int player_class = 0; player_class < MAX_CLASS; player_class++) {
        SCOPED_TRACE(class_info[player_class].title);
        // The two indices vary the other answers too.
        const int mix = race + player_class;
        // Both realm prompts get the same letter, so the check below that the realms differ also
        // shows that the second menu does not offer the first choice again.
        const std::string realms(realm_questions[player_class], "ab"[mix % 2]);
        const bool points = mix % 3 == 0;
        // The order is sex, race, class, realms, maximize, another yes or no, the way of rolling,
        // a number ended by Return, quick start and astral being. Race 0 with class 1 has mix 1
        // and so types "*abbbyyn0\rnn". Buying points opens one more screen, which the last Escape
        // closes.
        answer(format("*%c%c%s%cy%c0\r%c%c%s", 'a' + race, 'a' + player_class, realms, "yn"[race % 2],
                      points ? 'p' : 'n', "yn"[player_class % 2], mix % 5 == 0 ? 'y' : 'n',
                      points ? "sid\x1B" : "") +
               ACCEPT);

        EXPECT_EQ(p_ptr->prace, race);
        EXPECT_EQ(p_ptr->realm1 != REALM_NONE, realm_choices[player_class] != 0);
        EXPECT_TRUE(p_ptr->realm2 == REALM_NONE || p_ptr->realm2 != p_ptr->realm1);
        // The quick start answer is y for the classes with an even index, so both starting levels
        // are met for every race.
        EXPECT_EQ(p_ptr->lev, quick_start ? 5 : 1);
        EXPECT_TRUE(p_ptr->chp > 0 && p_ptr->ht > 0 && p_ptr->wt > 0 && p_ptr->au >= 100);
        EXPECT_GE(inven_cnt, 5);
        EXPECT_EQ(hack_mutation, race == RACE_BEASTMAN);
    }
    // Looks at the shops as the last class's birth left them: stocked, except for the home, which
    // starts empty.
    for (int which = 0; which < MAX_STORES; which++)
        EXPECT_EQ(store[which].stock_num > 0, which != STORE_HOME);
}

INSTANTIATE_TEST_SUITE_P(Birth, EveryRace, testing::Range(0, MAX_RACES),
                         [](const testing::TestParamInfo<int>& race) {
                             std::string name{race_info[race.param].title};
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name, so blanks and hyphens in a title must go. The
                             // cast matters because isalnum is undefined for a negative char.
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

TEST_F(Birth, TheKitFitsRaceClassAndStart) {
    // The descriptions are built from the names of the kinds, so the kinds expected below are
    // named before they are described.
    Scene::name_kind(TVAL_FOOD, SVAL_FOOD_RATION, "& Ration~ of Food");
    Scene::name_kind(TVAL_RING, 10, "Sustain Strength");
    Scene::name_kind(TVAL_HARD_ARMOR, 4, "& Brigandine~");
    Scene::name_kind(TVAL_SWORD, SVAL_SWORD_FALCHION, "& Falchion~");
    Scene::name_kind(TVAL_SCROLL, SVAL_SCROLL_DARKNESS, "Darkness");
    // A bare Return takes the number that the prompt offers, which gives the 43 checked below;
    // other scripts type 0 instead.
    answer("ajaynn\rnn" + ACCEPT);
    EXPECT_THAT(kit(), ElementsAre(HasSubstr("Ration"), HasSubstr("Sustain Strength"),
                                   HasSubstr("2000 turns"), HasSubstr("Brigandine"), HasSubstr("Falchion")));
    EXPECT_EQ(MAX_Q_IDX, 43);
    EXPECT_EQ(p_ptr->cpsyche, 100) << "a new character's psyche is full";

    // The final y makes an astral being, whose 75 scrolls are expected beside the race's Darkness.
    // The b after the class answers its realm prompt with sorcery, whose book must come first in
    // the pack.
    answer("arkbynn0\rny" + ACCEPT);
    EXPECT_THAT(
        kit(), testing::IsSupersetOf({HasSubstr("75 Scrolls"), HasSubstr("Darkness"), HasSubstr("charges")}));
    EXPECT_EQ(inventory[0].tval, TVAL_SORCERY_BOOK);
}

// How many of a kind the new character carries, and the first stack of it.
int carried(int tval, int sval, const object_type** first = nullptr) {
    // Adds up the stacks, as one kind may fill more than one slot. An sval has meaning only within
    // its tval, so both must match.
    int number = 0;
    for (const object_type& object : carried_items()) {
        if (object.tval != tval || object.sval != sval) continue;
        // Only the first match finds number still at 0. Without a match the pointer is left alone,
        // so callers start it at nullptr.
        if (first != nullptr && number == 0) *first = &object;
        number += object.number;
    }
    return number;
}

TEST_F(Birth, TheKitFeedsAndLightsEachAsItNeeds) {
    // A Golem eats no food, but sees by torchlight.
    answer("aqaynn\rnn" + ACCEPT);
    EXPECT_THAT(carried(TVAL_SCROLL, SVAL_SCROLL_SATISFY_HUNGER), between(5, 8))
        << "a Golem's scrolls of food";
    EXPECT_EQ(carried(TVAL_FOOD, SVAL_FOOD_RATION), 0) << "a Golem's rations";
    EXPECT_THAT(carried(TVAL_LITE, SVAL_LITE_TORCH), between(4, 8)) << "a Golem's torches";

    // An astral being needs no light, but five more meals, and identifies what it finds.
    answer("aaaynn\rny" + ACCEPT);
    // The ordinary 5 to 8 meals and the five extra ones make 10 to 13.
    EXPECT_THAT(carried(TVAL_FOOD, SVAL_FOOD_RATION), between(10, 13)) << "an astral being's rations";
    EXPECT_EQ(carried(TVAL_LITE, SVAL_LITE_TORCH), 0) << "an astral being's torches";
    EXPECT_EQ(carried(TVAL_SCROLL, SVAL_SCROLL_IDENTIFY), 75) << "an astral being's scrolls of identify";

    // A Mindflayer High-Mage of sorcery sustains his mind by nature, and gets another ring.
    answer("apkbynn\rnn" + ACCEPT);
    const object_type* ring = nullptr;
    EXPECT_EQ(carried(TVAL_RING, 7, &ring), 1) << "a Mindflayer's ring in place of sustain intelligence";
    EXPECT_EQ(carried(TVAL_RING, 11), 0) << "a Mindflayer's ring of sustain intelligence";
    // Fatal, because the next line reads through the pointer, which is still null if no such ring
    // is carried.
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->ident & IDENT_STORE) << "the class's gear is as if bought";
    const object_type* wand = nullptr;
    ASSERT_EQ(carried(TVAL_WAND, SVAL_WAND_MAGIC_MISSILE, &wand), 1) << "a High-Mage of sorcery's wand";
    EXPECT_THAT(wand->pval, between(11, 20)) << "the wand's charges";
}

TEST_F(Birth, AQuickStartsGearIsFinerAndFullyKnown) {
    // A Weaponmaster's own weapon, by the kind the roll chose, with an ego power; his armour resists.
    constexpr std::array<std::pair<int, int>, 4> by_choice{
        {{TVAL_HAFTED, 5}, {TVAL_POLEARM, 8}, {TVAL_AXE, 8}, {TVAL_SWORD, SVAL_SWORD_ARMING_SWORD}}};
    answer("aalynn\ryn" + ACCEPT);
    // The choice is an item type and becomes an index below, so it must lie in range first. The
    // table relies on the four weapon types having consecutive values in the order it lists them.
    ASSERT_TRUE(p_ptr->wm_choice >= TVAL_HAFTED && p_ptr->wm_choice <= TVAL_SWORD);
    const auto [tval, sval] = by_choice[p_ptr->wm_choice - TVAL_HAFTED];
    const object_type* weapon = nullptr;
    ASSERT_EQ(carried(tval, sval, &weapon), 1)
        << "the Weaponmaster's weapon, by his choice " << +p_ptr->wm_choice;
    const object_kind& kind = k_info[weapon->k_idx];
    EXPECT_NE(weapon->name2, 0) << "a quick start's weapon has an ego power";
    // Taking away the kind's own bonus leaves just what the birth added.
    EXPECT_THAT(weapon->to_h - kind.to_h, between(2, 5)) << "to-hit of a quick start's weapon";
    EXPECT_THAT(weapon->to_d - kind.to_d, between(2, 3)) << "to-damage of a quick start's weapon";
    EXPECT_TRUE(weapon->ident & IDENT_FULLY) << "a quick start's weapon is fully known";
    EXPECT_TRUE(weapon->ident & IDENT_STORE) << "the Weaponmaster's weapon is as if bought";
    const object_type* armour = nullptr;
    ASSERT_EQ(carried(TVAL_HARD_ARMOR, 4, &armour), 1);
    // The resistances are tested as a range of ego numbers, which holds only while those from
    // electricity to cold stay together.
    EXPECT_THAT(armour->name2, between(EGO_BODY_RES_ELEC, EGO_BODY_RES_COLD))
        << "a quick start's armour resists";
    EXPECT_THAT(armour->to_a - k_info[armour->k_idx].to_a, between(3, 5))
        << "armour of a quick start's armour";

    // An Archer's twenty shots hit and hurt harder.
    answer("aamynn\ryn" + ACCEPT);
    const object_type* shots = nullptr;
    ASSERT_EQ(carried(TVAL_SHOT, 0, &shots), 20) << "an Archer's shots";
    EXPECT_THAT(shots->to_h - k_info[shots->k_idx].to_h, between(3, 5)) << "to-hit of a quick start's shots";
    EXPECT_THAT(shots->to_d - k_info[shots->k_idx].to_d, between(3, 5))
        << "to-damage of a quick start's shots";
}

TEST_F(Birth, WrongKeysRingAndStartingOverForgetsEverything) {
    ring_bell = true;
    wizard = true;
    // Something must lie on the floor beforehand, or the count of zero at the end would prove
    // nothing.
    add_to_pile(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER), 1, 1);
    // The S that ends the second string abandons a character whose realms were already picked, and
    // the third begins again with sex, race and class. The bells are counted over both passes.
    answer(
        "c"
        "bxtbS*aaS"  // refused: a third sex, a 24th race, and both special keys among the realms
        "aaaY\x1B\x1B\x1B"
        "76\r\x1B\x1B\x1Bp" +
        ACCEPT);
    EXPECT_EQ(game.terminal.bells, 6);
    // The first pass picked realms and the second chose a class without any, so a realm left over
    // from the first would show here.
    EXPECT_EQ(p_ptr->realm1, REALM_NONE);
    EXPECT_FALSE(p_ptr->maximize || p_ptr->preserve || quick_start || hack_mutation || wizard);
    EXPECT_EQ(MAX_Q_IDX, QUEST_FIXED_COUNT);
    EXPECT_EQ(o_cnt, 0);
}

TEST_F(Birth, ThePreviousRollCanBeHadBack) {
    // After the birth's answers, h shows the history, r rolls a new character, p calls back the
    // one before and h shows the history again.
    answer(
        "aaayyn0\rnn"
        "hrph" +
        ACCEPT);
    const auto& screens = game.terminal.waits;
    const auto story = [](const std::string& screen) {
        // If the heading were missing, find would give npos and substr would throw, so a screen
        // without a story cannot pass unnoticed.
        return screen.substr(screen.find("(Character Background)"), 150);
    };
    std::vector<std::string> stories;
    for (const std::string& screen : screens) {
        if (contains(screen, "'h' for Misc.")) stories.push_back(story(screen));
    }
    // Fatal, since the comparison below indexes both entries.
    ASSERT_EQ(stories.size(), 2U);
    EXPECT_EQ(stories[0], stories[1]);
}

TEST_F(Birth, TheAutoRollerMeetsItsMinimumsAndRefusesImpossibleOnes) {
    // 18/50 is above the maximum and is refused, so strength is asked for again and takes 18/30.
    // The remaining answers go to intelligence, wisdom, dexterity, constitution and charisma,
    // where a bare Return sets no demand of its own.
    answer(
        "aaayya"
        "18/50\r18/30\r\r\r17\r\r12\r"
        "0\rnn" +
        ACCEPT);
    EXPECT_TRUE(game.terminal.has_shown("STR: (Max of 18/40):"));
    // A stat past 18 is stored as 18 plus the figure after the slash, so 18/30 is 18 + 30 = 48.
    EXPECT_GE(p_ptr->stat_use[STAT_STR], 48);
    EXPECT_GE(p_ptr->stat_use[STAT_DEX], 17);
    EXPECT_GE(p_ptr->stat_use[STAT_CHR], 12);

    // Not maximized, a Warrior's five points of strength climb by twenty beyond 18.
    answer("aaanna\r\r\r\r\r\r0\rnn" + ACCEPT);
    EXPECT_TRUE(game.terminal.has_shown("STR: (Max of 18/80):"));
}

// Each stat is a d3, a d4 and a d5 above 5, and the six totals are rolled again until they come to 43 to 59:
// a third of all rolls fall short and one in a thousand goes beyond, so five thousand reach either edge.
TEST_F(Birth, TheDiceAreRolledAgainUntilTheirTotalIsNeitherPoorNorRich) {
    const Scoped maximized{p_ptr->maximize, true};  // the stats are the dice and no bonus
    // A fixed seed makes the result repeatable; both edges must turn up within the 5000 rolls.
    Scene::reseed();
    int lowest = 99;
    int highest = 0;
    for (int roll = 0; roll < 5000; ++roll) {
        get_stats();
        int total = 0;
        // Without the base of 5 a stat is the sum of its three dice, 3 to 12, so six of them could
        // come to anything from 18 to 72 if no total were refused.
        for (const int stat : p_ptr->stat_max) total += stat - 5;
        lowest = std::min(lowest, total);
        highest = std::max(highest, total);
    }
    EXPECT_EQ(lowest, 43) << "the lowest total of the dice";
    EXPECT_EQ(highest, 59) << "the highest total of the dice";
}

// A new character's age is the race's base and a die of its range; height and weight are drawn about the
// means of its sex, within four deviations, so that a race's men and women stand apart on the average.
TEST_F(Birth, AgeHeightAndWeightAreDrawnFromTheRaceAndTheSex) {
    constexpr int BIRTHS = 12;
    // The race whose men and women differ most in weight, against its spread.
    const auto gap = [](const player_race& race) {
        // The factor of 100 keeps the integer division from flattening small differences, and the
        // 1 avoids dividing by zero where a race has no spread.
        return 100 * std::abs(race.m_b_wt - race.f_b_wt) / (race.m_m_wt + race.f_m_wt + 1);
    };
    const int race = static_cast<int>(std::ranges::max_element(race_info, {}, gap) - race_info.begin());
    const player_race& figures = race_info[race];
    struct Build {
        int height, height_spread, weight, weight_spread;
    };
    // Indexed by sex, so the order of the rows must match SEX_FEMALE and SEX_MALE; the other sex
    // is found as 1 - sex.
    const Build builds[MAX_SEXES] = {{figures.f_b_ht, figures.f_m_ht, figures.f_b_wt, figures.f_m_wt},
                                     {figures.m_b_ht, figures.m_m_ht, figures.m_b_wt, figures.m_m_wt}};
    Scene::reseed();
    for (const int sex : {SEX_FEMALE, SEX_MALE}) {
        SCOPED_TRACE(testing::Message() << sex_info[sex].title << " " << figures.title);
        const Build& own = builds[sex];
        const Build& other = builds[1 - sex];
        int heights = 0, weights = 0;
        for (int birth = 0; birth < BIRTHS; birth++) {
            answer(format("%c%caynn0\rnn", 'a' + sex, 'a' + race) + ACCEPT);
            ASSERT_EQ(p_ptr->psex, sex);
            // The die adds at least 1, so the base age itself is never reached, while base plus
            // range is.
            EXPECT_TRUE(p_ptr->age > figures.b_age && p_ptr->age <= figures.b_age + figures.m_age)
                << "age " << p_ptr->age << ", not " << figures.b_age + 1 << ".."
                << figures.b_age + figures.m_age;
            EXPECT_LE(std::abs(p_ptr->ht - own.height), 4 * own.height_spread)
                << "height " << p_ptr->ht << ", about " << own.height;
            EXPECT_LE(std::abs(p_ptr->wt - own.weight), 4 * own.weight_spread)
                << "weight " << p_ptr->wt << ", about " << own.weight;
            heights += p_ptr->ht;
            weights += p_ptr->wt;
        }
        const double height = static_cast<double>(heights) / BIRTHS;
        const double weight = static_cast<double>(weights) / BIRTHS;
        // Heights may tie, because the race was picked for its gap in weight and its sexes may be
        // equally tall. For weight the mean must be strictly nearer to its own sex.
        EXPECT_LE(std::abs(height - own.height), std::abs(height - other.height))
            << "mean height " << height << ", of " << own.height << " rather than " << other.height;
        EXPECT_LT(std::abs(weight - own.weight), std::abs(weight - other.weight))
            << "mean weight " << weight << ", of " << own.weight << " rather than " << other.weight;
    }

    // At the narrowest range of age, the youngest and the oldest of a few are both reached.
    const auto range = [](const player_race& candidate) { return candidate.m_age; };
    // Must stay a reference to the element in the table: the next line finds the race's index by
    // subtracting addresses, which a copy would break.
    const player_race& narrowest = *std::ranges::min_element(race_info, {}, range);
    const int young = static_cast<int>(&narrowest - race_info.data());
    ASSERT_GT(narrowest.m_age, 0) << narrowest.title;
    std::set<int> ages;
    // Four births for each possible age, and at least twelve: a range of 5 gives 20, a range of 2
    // gives 12. Too few would often miss the youngest or the oldest.
    for (int birth = 0; birth < std::max(4 * narrowest.m_age, 12); birth++) {
        answer(format("a%caynn0\rnn", 'a' + young) + ACCEPT);
        ages.insert(p_ptr->age);
    }
    // A set is sorted, so its two ends are the lowest and highest age met.
    EXPECT_EQ(*ages.begin(), narrowest.b_age + 1) << "the youngest " << narrowest.title;
    EXPECT_EQ(*ages.rbegin(), narrowest.b_age + narrowest.m_age) << "the oldest " << narrowest.title;
}

TEST_F(Birth, TheRacesAreSetOutInColumnsOfFifteen) {
    answer("aaaynn0\rnn" + ACCEPT);
    const auto menu = std::ranges::find_if(
        game.terminal.waits, [](const std::string& screen) { return contains(screen, "Choose a race"); });
    ASSERT_NE(menu, game.terminal.waits.end());
    std::string row{rows_of(*menu).at(18)};
    // Padding to the full width keeps substr from starting past the end of a row that was cut
    // short after its last entry.
    row.resize(TERM_WIDTH, ' ');
    for (const int race : {0, 1, 4}) {
        const std::string entry = format("%c) %s", 'a' + race, race_info[race].title);
        // Entries begin at column 2 and then every 15, so race 4 begins at 2 + 15 * 4 = 62.
        EXPECT_EQ(row.substr(2 + 15 * race, entry.size()), entry) << "the race in column " << race;
    }
}

TEST_F(Birth, APriestsFirstRealmIsLifeOrDeath) {
    // After class c, the b takes the second entry of the first realm menu, death, and the a takes
    // the first entry of the next menu, sorcery.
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
    // The least purse is the social class plus 99, so a tenfold purse could not be below ten times
    // that. Anything less shows that the multiplier was left out.
    EXPECT_LT(p_ptr->au, 10 * (p_ptr->sc + 99)) << "gold of a quick start with bought stats";
}

TEST_F(Birth, AChaosWarriorBearsThePatronsMark) {
    answer("avhyyn0\rnn" + ACCEPT);
    EXPECT_TRUE(has_mutation(MUTA4_ALBINO));
    // The same race as a Warrior has no mutation, so the mark comes from the class, and the one
    // just given did not survive the new birth.
    answer("avayyn0\rnn" + ACCEPT);
    EXPECT_FALSE(has_any_mutation());
}

TEST_F(Birth, AWeaponmastersUneaseIsNotSpentOnTheSheet) {
    answer("aalyyn0\rnn" + ACCEPT);
    EXPECT_THAT(game.messages(), Each(testing::Not(HasSubstr("uncomfortable"))));
    // The flag must still be clear as well: had drawing the sheet set it, the unease would count
    // as already told when play begins.
    EXPECT_FALSE(p_ptr->old_icky_wield);
}

TEST_F(Birth, TheFirstLevelAddsRaceAndClassAndAQuickStartBeginsJustPastLevelFive) {
    answer("aljynn\ryn" + ACCEPT);
    const player_race& sidhi = race_info[RACE_SIDHI];
    const player_class& mindcrafter = class_info[CLASS_MINDCRAFTER];
    EXPECT_EQ(p_ptr->hitdie, sidhi.r_mhp + mindcrafter.c_mhp) << "the hit die of a Sidhi Mindcrafter";
    // The first level gets the whole hit die instead of a roll.
    EXPECT_EQ(player_hp[0], p_ptr->hitdie) << "the hit points of the first level";
    EXPECT_EQ(p_ptr->expfact, sidhi.r_exp + mindcrafter.c_exp)
        << "the experience factor of a Sidhi Mindcrafter";
    ASSERT_TRUE(quick_start);
    EXPECT_EQ(p_ptr->lev, 5);
    // exp_to_advance(4) is the threshold of level 5, and the extra point puts the character just
    // beyond it.
    EXPECT_EQ(p_ptr->exp, exp_to_advance(4) + 1) << "a quick start's experience, one point past level 5";
    EXPECT_EQ(p_ptr->max_exp, p_ptr->exp);
}

// A stat as the sheet prints it: 3 to 18, then 18/10 and on.
int stat_value(std::string_view text) {
    // "17" gives 17, "18/50" gives 18 + 50 = 68 and "18/100" gives 118, the same scale as the
    // stored stats.
    const std::size_t slash = text.find('/');
    return read_decimal(text) + (slash == std::string_view::npos ? 0 : read_decimal(text.substr(slash + 1)));
}

// The number that follows `label` on the screen.
int figure_after(const std::string& screen, std::string_view label) {
    const std::size_t at = screen.find(label);
    // Returns -1 for a missing label, a value that neither gold nor social class should have.
    return at == std::string::npos ? -1 : read_decimal(std::string_view{screen}.substr(at + label.size()));
}

// What a stat does to the starting gold: the gifted start poorer, the feeble richer.
int gold_for_stat(int value) {
    // The limits use the scale of stat_value: 68 is 18/50, 38 is 18/20 and 19 is 18/01. Below them
    // a stat of 3 adds 50, one of 8 changes nothing and one of 18 takes 100.
    if (value >= 68) return -300;
    if (value >= 38) return -200;
    if (value >= 19) return -150;
    return 80 - 10 * value;
}

TEST_F(Birth, GoldIsSixTimesTheSocialClassAndADieAndLessForEachGiftedStat) {
    // A Yeek's feeble stats and a Sidhi's gifted ones, rolled again and again; the Sidhi starts
    // quickly, with ten times the gold.
    std::array<int, 4> bands{};  // how often each band of stats was met
    // The two start at the opposite ends of the die, so the first roll counted replaces them or
    // equals them.
    int least_die = 100;
    int greatest_die = 1;
    for (const std::string race_and_class : {"ua", "la"}) {
        const bool quick = race_and_class == "la";
        // The eighty r keys each roll a new character, and the screens recorded while waiting
        // supply the samples. One birth thus gives many rolls without repeating the prompts.
        answer("a" + race_and_class + "nnn\r" + (quick ? "yn" : "nn") + std::string(80, 'r') + ACCEPT);
        for (const std::string& screen : game.terminal.waits) {
            if (!contains(screen, "'r' to reroll")) continue;
            const std::vector<std::string_view> rows = rows_of(screen);
            const int social_class = figure_after(screen, "Social Class");
            int gold = figure_after(screen, "Gold");
            if (quick) {
                ASSERT_EQ(gold % 10, 0) << "a quick start's gold is tenfold: " << gold;
                // Undoes the tenfold purse, so that one formula serves both races.
                gold /= 10;
            }
            // Builds up the gold as it would be with a die of 0, so that subtracting it from the
            // gold shown leaves the die.
            int without_die = social_class * 6 + 300;
            std::string stats;
            for (int stat = 0; stat < STAT_COUNT; stat++) {
                const int value = stat_value(rows.at(2 + stat).substr(66));
                without_die += gold_for_stat(value);
                bands[value >= 68 ? 0 : value >= 38 ? 1 : value >= 19 ? 2 : 3]++;
                stats += format(" %d", value);
            }
            // Gold raised to the minimum no longer tells the die. With social class 10 the minimum
            // is 109: if the rest came to 60 and the die to 30, the 90 would be raised and look
            // like a die of 49. A sum already at or above the gold shown is not skipped and fails
            // below.
            if (gold == social_class + 99 && without_die < gold) continue;  // the least there is
            const int die = gold - without_die;
            EXPECT_TRUE(die >= 1 && die <= 100)
                << "gold " << gold << " of social class " << social_class << " and stats" << stats
                << " leaves " << die << " for the d100";
            least_die = std::min(least_die, die);
            greatest_die = std::max(greatest_die, die);
        }
    }
    // The limits are loose on purpose: 160 fair rolls without one of 10 or less have a chance of
    // 0.9 to the power of 160, below one in ten million.
    EXPECT_LE(least_die, 10) << "the lowest d100 of 160 rolls";
    EXPECT_GE(greatest_die, 91) << "the highest d100 of 160 rolls";
    // Each branch of gold_for_stat must have been met, or its amount would have gone untested.
    EXPECT_THAT(bands, Each(testing::Gt(0)))
        << "stats of 18/50 and above, 18/20 to 18/49, 18/01 to 18/19, 18 and below";
}

TEST_F(Birth, ANewCharacterInheritsNothingOfTheLast) {
    answer("aaaynn\rnn" + ACCEPT);
    const auto unique =
        std::ranges::find_if(r_info, [](const monster_race& race) { return is_unique(race); });
    // Starts at 1 to pass over entry 0 of the table.
    const auto common = std::ranges::find_if(r_info.begin() + 1, r_info.end(),
                                             [](const monster_race& race) { return !is_unique(race); });
    ASSERT_NE(unique, r_info.end());
    // No one starts with a staff.
    const auto staff =
        std::ranges::find_if(k_info, [](const object_kind& kind) { return kind.tval == TVAL_STAFF; });
    ASSERT_NE(staff, k_info.end());
    // From here to the second birth the world is marked as a long game would leave it, with values
    // that differ from those expected afterwards. A mark that already had its fresh value would
    // test nothing.
    a_info[1].cur_num = 1;
    staff->aware = staff->tried = true;
    // Pointers let the loop change the entries in r_info themselves; a max_num of 0 stands for a
    // race that may not appear again.
    for (monster_race* race : {&*unique, &*common}) {
        race->cur_num = 1;
        race->max_num = 0;
        race->r_pkills = 3;
    }
    r_info[GHOST_R_IDX].max_num = 1;
    spell_learned1 = spell_learned2 = spell_worked1 = spell_worked2 = spell_forgotten1 = spell_forgotten2 = 1;
    spell_order[0] = 0;
    cheat_peek = cheat_hear = cheat_room = cheat_xtra = cheat_know = cheat_live = true;
    total_winner = panic_save = noscore = 1;

    answer("aaaynn\rnn" + ACCEPT);
    EXPECT_EQ(a_info[1].cur_num, 0) << "a found artifact is found no longer";
    EXPECT_FALSE(staff->aware) << "a kind is no longer known";
    EXPECT_FALSE(staff->tried) << "a kind is no longer tried";
    EXPECT_EQ(unique->cur_num, 0) << "a unique's count of the living";
    EXPECT_EQ(unique->max_num, 1) << "a unique may be met once";
    EXPECT_EQ(common->max_num, 100) << "an ordinary race may be met a hundred times";
    EXPECT_EQ(unique->r_pkills + common->r_pkills, 0) << "kills by this character";
    EXPECT_EQ(r_info[GHOST_R_IDX].max_num, 0) << "the ghost's template is never met";
    // The bits are joined with or, so the result is zero only if the four sets are all empty.
    EXPECT_EQ(spell_learned1 | spell_learned2 | spell_worked1 | spell_worked2, 0U)
        << "spells learned or worked";
    EXPECT_EQ(spell_forgotten1 | spell_forgotten2, 0U) << "spells forgotten";
    // 99 marks an empty place in the order of learning, since 0 is a spell's own number.
    EXPECT_EQ(spell_order[0], 99) << "the first spell learned";
    EXPECT_FALSE(cheat_peek || cheat_hear || cheat_room || cheat_xtra || cheat_know || cheat_live)
        << "a cheat";
    EXPECT_FALSE(total_winner) << "a win";
    EXPECT_FALSE(panic_save) << "a panic save";
    EXPECT_EQ(ScoreMarks{noscore}, ScoreMarks{0}) << "the marks against the score";
    EXPECT_EQ(p_ptr->food, FOOD_FULL - 1) << "a new character is fed";
}

TEST(Names, EveryRaceHasATongueAndANumberThatIsNoRaceGetsNoName) {
    for (int race = 0; race < MAX_RACES; race++) {
        EXPECT_FALSE(create_random_name(race).empty()) << "a random name for a " << race_info[race].title;
    }
    // The two numbers lie just outside the valid range, one on either side.
    for (const int race : {-1, MAX_RACES}) {
        const RandomStream start;
        EXPECT_EQ(create_random_name(race), "");
        // A snapshot of the random stream taken afterwards equals the one from before, so the
        // refusal drew no random number.
        EXPECT_EQ(RandomStream{}, start);
    }
}

// The longest story from a chart on.
std::string longest_story(int chart) {
    std::string longest;
    // Chart 0 ends a story and has no rows, so it starts at 100 and passes the check at the end. A
    // real chart starts at 0 and must climb to 100.
    int last_roll = chart == 0 ? 100 : 0;
    for (const hist_type& row : bg) {
        if (row.chart != chart) continue;
        // Stores this row's roll and compares it with the one before. Rolls of 20, 60 and 100
        // pass, while a repeated or falling roll marks a row that could never be chosen as
        // intended.
        EXPECT_GT(row.roll, std::exchange(last_roll, row.roll));
        // Follows the links of the charts to their end, so a chart that led back to itself would
        // recurse without limit.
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
        // get_history picks the first chart by the player's race, so the race must be set before
        // the call.
        p_ptr->prace = race;
        for (int i = 0; i < 100; i++) {
            get_history();
            EXPECT_THAT(history, Each(testing::SizeIs(testing::Le(59))));
            // The stories end in a full stop, so a story cut off for want of room would lose it.
            EXPECT_TRUE(suffix(history[0] + history[1] + history[2] + history[3], "."));
        }
    }
}

// `text` with each run of blanks made one.
std::string single_spaced(std::string_view text) {
    std::string spaced;
    for (const char c : text) {
        // A blank is dropped only after another blank: "a   b" becomes "a b", and a run at the
        // very start still leaves one.
        if (c != ' ' || spaced.empty() || spaced.back() != ' ') spaced += c;
    }
    return spaced;
}

// What the rows that told a story add to the social class, found by following the charts from
// `chart` through the story as the four lines give it.
int bonuses_of_story(int chart) {
    // The lines were broken at blanks, so they are joined with blanks again; the doubles that this
    // makes, also from empty lines, are then merged.
    const std::string story =
        single_spaced(history[0] + " " + history[1] + " " + history[2] + " " + history[3]);
    std::size_t at = 0;
    int bonuses = 0;
    while (chart != 0) {
        const hist_type* told = nullptr;
        std::size_t told_size = 0;
        for (const hist_type& row : bg) {
            // Trailing blanks are cut because the story may break or end there. For a row of
            // blanks only, npos + 1 wraps to 0 and leaves an empty text, which the size test below
            // rejects.
            const std::string text = single_spaced(row.info.substr(0, row.info.find_last_not_of(' ') + 1));
            // The longest matching row wins, as one row's text may be the beginning of another's
            // and the shorter one would lead to the wrong place in the story.
            if (row.chart == chart && text.size() > told_size && story.compare(at, text.size(), text) == 0) {
                told = &row;
                told_size = text.size();
            }
        }
        if (told == nullptr) {
            // A fatal assertion needs a function that returns void, so the failure is recorded and
            // the loop left by hand; told must not be read while null.
            ADD_FAILURE() << "no row of chart " << chart << " tells \"" << story.substr(at) << "\"";
            return 0;
        }
        // The table stores bonuses shifted by NO_SOCIAL_CHANGE, so a row with exactly that value
        // adds nothing and a lower one subtracts.
        bonuses += told->bonus - NO_SOCIAL_CHANGE;
        // Steps over the blank between two rows, so that the next text is compared from its first
        // letter.
        at = story.find_first_not_of(' ', at + told_size);
        chart = told->next;
    }
    return bonuses;
}

TEST(Background, TheSocialClassIsAFourSidedDieAndTheStorysBonusesFromOneToAHundred) {
    Scene scene;
    p_ptr->prace = RACE_HUMAN;
    Scene::reseed();
    std::set<int> dice;
    bool over_the_top = false;
    for (int i = 0; i < 500; i++) {
        get_history();
        const int bonuses = bonuses_of_story(first_chart[RACE_HUMAN]);
        // The die adds 1 to 4 before the limits apply: bonuses of 20 allow 21 to 24, bonuses of 98
        // allow 99 to 100, and bonuses of -5 allow only 1.
        const int least = std::clamp(bonuses + 1, 1, 100);
        const int most = std::clamp(bonuses + 4, 1, 100);
        ASSERT_TRUE(p_ptr->sc >= least && p_ptr->sc <= most)
            << "social class " << p_ptr->sc << " of a story whose rows add " << bonuses << ": " << history[0];
        // The die can be read back only where neither limit changed the sum, so stories near or
        // beyond the edges are left out.
        if (bonuses >= 0 && most < 100) dice.insert(p_ptr->sc - bonuses);
        // Even the lowest die must pass 100 here, which shows that the upper limit was really put
        // to work.
        over_the_top = over_the_top || bonuses + 1 > 100;
    }
    EXPECT_THAT(dice, ElementsAre(1, 2, 3, 4)) << "the social class's own die";
    EXPECT_TRUE(over_the_top) << "no story was told whose bonuses pass a hundred";
}

}  // namespace
}  // namespace tolvern
