/*
 * Checks the setters of the player's timed effects. A setter takes the new value rather than a
 * change to it, keeps it within range and returns whether the player noticed. A noticed change can
 * bring a message, a new word on the status line in row 23, the end of a rest or new bonuses.
 * Stuns and cuts go by grades, and reaching a new grade may also do lasting harm to the stats.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/format.hpp"
#include "model/game_state.hpp"
#include "model/options.hpp"
#include "rules/player/timed.hpp"
#include "support/outfit.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(TimedEffects, OnlyTheStartAndTheEndAreNoticed) {
    Scene scene;
    // Too large a value is cut to 10000, as the next line shows, and a negative one further down
    // becomes 0.
    EXPECT_TRUE(set_fast(50000));
    EXPECT_EQ(p_ptr->fast, 10000);
    EXPECT_THAT(scene.row(23), HasSubstr("Fast (+10)"));

    // Going from one running value to another is not noticed, so the three calls leave only two
    // messages.
    EXPECT_FALSE(set_fast(5));
    EXPECT_EQ(p_ptr->fast, 5);

    EXPECT_TRUE(set_fast(-3));
    EXPECT_EQ(p_ptr->fast, 0);
    EXPECT_THAT(scene.row(23), Not(HasSubstr("Fast")));
    EXPECT_THAT(scene.messages(),
                ElementsAre("You feel yourself moving faster!", "You feel yourself slow down."));
}

TEST(TimedEffects, TheStatusLineFollowsEverySetterThatItShows) {
    constexpr std::pair<bool (*)(int), std::string_view> cases[] = {
        {set_blind, "Blind"},      {set_confused, "Confused"},    {set_poisoned, "Poisoned"},
        {set_afraid, "Afraid"},    {set_paralyzed, "Paralyzed!"}, {set_image, "Hallucin."},
        {set_slow, "Slow (-10)"},  {set_blessed, "Blessed"},      {set_hero, "Heroic"},
        {set_shero, "Berserking"}, {set_protevil, "Prot. Evil"},  {set_shadow, "Wraithform"},
        {set_invuln, "Resilient"}, {set_tim_esp, "Telepathic"},
    };
    Scene scene;
    // The line with no effect running. Comparing the whole of it after each effect ends shows that
    // no part of a word is left behind.
    const std::string calm = scene.row(23);
    for (const auto& [set, word] : cases) {
        set(10);
        EXPECT_THAT(scene.row(23), HasSubstr(std::string{word}));
        set(0);
        EXPECT_EQ(scene.row(23), calm) << word;
    }
}

TEST(TimedEffects, GradedConditionsAnnounceTheGradeReached) {
    struct Case {
        bool (*set)(int);
        int value;
        bool noticed;
        std::string_view message;
    };
    // The steps run in order on one character, and each starts from the grade that the last one
    // left. So a stun of 100 after 60 is not noticed, being the same grade, while 101 begins the
    // next. Food works alike: 2000 is not yet hungry and 1999 is.
    constexpr Case steps[] = {
        {set_stun, 60, true, "You have been heavily stunned."},
        {set_stun, 100, false, ""},
        {set_stun, 101, true, "You have been knocked out."},
        {set_stun, 40, true, ""},
        {set_stun, 0, true, "You are no longer stunned."},
        {set_cut, 25, true, "You have been given a light cut."},
        {set_cut, 26, true, "You have been given a bad cut."},
        {set_cut, -5, true, "You are no longer bleeding."},
        {set_food, 2000, false, ""},
        {set_food, 1999, true, "You are getting hungry."},
        {set_food, 499, true, "You are getting faint from hunger!"},
        {set_food, 500, true, "You are still weak."},
        {set_food, 99999, true, "You have gorged yourself!"},
    };
    Scene scene;
    for (const Case& step : steps) {
        EXPECT_EQ(step.set(step.value), step.noticed) << step.value;
        // Fetched at every step, so that the texts of one step are not taken for those of the
        // next. Only the first is compared, because lasting harm can add more.
        const auto messages = scene.messages();
        EXPECT_EQ(messages.empty() ? "" : messages.front(), step.message);
    }
    // The last step asked for 99999, which is cut to the maximum.
    EXPECT_EQ(p_ptr->food, FOOD_MAX);
}

TEST(TimedEffects, GraveInjuriesDrainWhatIsNotSustained) {
    Scene scene;
    // An injury this great is sure to do lasting harm, so one try is enough here. A stun strikes
    // intelligence or wisdom, a cut charisma.
    set_stun(2000);
    set_cut(2000);
    EXPECT_LT(p_ptr->stat_cur[STAT_INT] + p_ptr->stat_cur[STAT_WIS], 32);
    EXPECT_EQ(p_ptr->stat_cur[STAT_CHR], 15);

    scene.become(RACE_MINDFLAYER, CLASS_WARRIOR);
    scene.messages();
    set_stun(2000);
    // The list ends with the blow: no drain of the mind is reported for a Mindflayer.
    EXPECT_THAT(scene.messages(),
                ElementsAre("You have been knocked out.", "A vicious blow hits your head."));

    scene.become(RACE_ELDREN, CLASS_WARRIOR);
    // Drops what earlier steps said, since the whole list is compared below.
    scene.messages();
    set_cut(2000);
    EXPECT_THAT(scene.messages(), ElementsAre("You have been given a mortal wound."))
        << "an Eldren, whose charisma is sustained, is not scarred";

    scene.become(RACE_HALFLING, CLASS_WARRIOR);
    EXPECT_FALSE(set_cut(2000)) << "a Halfling is never cut";
    EXPECT_TRUE(set_stun(2000)) << "a Halfling can be stunned";

    scene.become(RACE_GOLEM, CLASS_WARRIOR);
    EXPECT_FALSE(set_stun(2000));
    EXPECT_FALSE(set_cut(2000));
}

TEST(TimedEffects, ANoticedChangeStopsARestOnlyWhenTheOptionSaysSo) {
    const std::pair<std::string_view, bool (*)(int)> setters[] = {{"blindness", set_blind},
                                                                  {"a stun", set_stun}};
    Scene scene;
    for (const bool disturbing : {true, false}) {
        disturb_state = disturbing;
        for (const auto& [condition, set] : setters) {
            // Set anew each round, because the recovery that ended the last round is itself a
            // noticed change and may have stopped the rest.
            resting = 50;
            set(10);
            EXPECT_EQ(resting, disturbing ? 0 : 50)
                << "a rest as " << condition << " begins, with disturb_state " << (disturbing ? "on" : "off");
            set(0);
        }
    }
}

TEST(TimedEffects, AStunTellsAtOnceOnTheAim) {
    Scene scene;
    const int to_hit = p_ptr->to_h;
    // Nothing refreshes the character between this call and the check, so the setter itself must
    // bring the bonuses up to date.
    set_stun(60);
    EXPECT_EQ(p_ptr->to_h, to_hit - 20) << "to-hit as soon as a heavy stun begins";
    set_stun(0);
    EXPECT_EQ(p_ptr->to_h, to_hit) << "to-hit as soon as the stun is over";
}

// However light, a new grade of injury does lasting harm one time in sixteen.
TEST(TimedEffects, EvenALightInjuryLingersOneTimeInSixteen) {
    // One in sixteen told from one in ten, so that one in eight lies far beyond the bound.
    const int INJURIES = trials_to_tell(1 / 16.0, 1 / 10.0);
    const struct {
        std::string_view injury;
        bool (*set)(int);
        std::string_view harm;
    } cases[] = {{"stun", set_stun, "A vicious blow hits your head."},
                 {"cut", set_cut, "You have been horribly scarred."}};
    Scene scene;
    for (const auto& [injury, set, harm] : cases) {
        Scene::reseed();
        int harmed = 0;
        for (int time = 0; time < INJURIES; ++time) {
            // Undoes the harm of the last round, so that the stats do not wear down to their floor
            // over many injuries. The injury is then cleared as well, since setting 1 again would
            // reach no new grade and could do no harm.
            set_all_stats(18);
            set(0);
            scene.messages();
            set(1);
            // Adds 1 when the message of harm came and 0 when it did not.
            harmed += std::ranges::count(scene.messages(), std::string{harm});
        }
        EXPECT_TRUE(share_near(format("slight injuries of a %s that did lasting harm", injury), harmed,
                               INJURIES, 1 / 16.0));
    }
}

// A blow to the head drains intelligence and wisdom together one time in three, else one of them.
TEST(TimedEffects, AHeadBlowDrainsBothMindsOneTimeInThree) {
    const int BLOWS = trials_to_tell(1 / 3.0, 0.25);  // a third told from a quarter
    Scene scene;
    Scene::reseed();
    int both = 0;
    int one = 0;
    for (int blow = 0; blow < BLOWS; ++blow) {
        set_all_stats(18);
        // Without this the next stun would stay within the same grade and strike no blow.
        set_stun(0);
        set_stun(2000);
        // Counts how many of the two stats fell below 18: none, one or both.
        const int drained = (p_ptr->stat_cur[STAT_INT] < 18) + (p_ptr->stat_cur[STAT_WIS] < 18);
        both += drained == 2;
        one += drained == 1;
    }
    // Every knockout must drain at least one of them, which also makes BLOWS the right base for
    // the share below.
    EXPECT_EQ(both + one, BLOWS) << "knockouts that drained the mind, of " << BLOWS;
    EXPECT_TRUE(share_near("knockouts that drained both intelligence and wisdom", both, BLOWS, 1 / 3.0));
}

TEST(TimedEffects, HungerEndsARestEvenWhenOtherChangesDoNot) {
    Scene scene;
    resting = 50;
    set_hero(5);
    // Neither the heroism nor a full stomach ends the rest, so its end further down is due to
    // hunger alone.
    set_food(FOOD_FULL);
    EXPECT_EQ(resting, 50);
    // One point below FOOD_NORMAL is already hungry.
    set_food(FOOD_NORMAL - 1);
    EXPECT_EQ(resting, 0);
}

}  // namespace
}  // namespace tolvern
