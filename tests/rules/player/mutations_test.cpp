/*
 * Checks how mutations are gained, lost, displaced by their opposites and listed. They are held as
 * bits in the four words muta1 to muta4, and the tests either set those words directly or go
 * through add_mutation and gain_random_mutation. A number above 0 passed to a gain or a loss picks
 * its mutation from the table, while 0 asks for a random search. Tests that count random outcomes
 * call Scene::reseed first, then compare the count with a bound or a share.
 */
#include <gmock/gmock.h>

#include "rules/player/mutation_table.hpp"
#include "rules/player/mutations.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// A mutation can answer to several numbers in a row, and the first of them stands for it. The
// mutation must be in the table, since the row found is read without a check.
int number_of(Mutation mutation) {
    return std::ranges::find(mutation_table(), mutation, &MutationInfo::mutation)->first_number;
}

TEST(Mutations, EveryNumberButOneGivesAMutationAndTakesItBackWithoutATrace) {
    Scene scene;
    scene.terminal.record_waits = false;
    scene.become(RACE_HUMAN, CLASS_MAGE, 30);
    // Figures that mutations can alter. Every loss below must bring them back to exactly these
    // values.
    const std::array before{p_ptr->mhp, p_ptr->msp, p_ptr->pspeed, p_ptr->to_a, p_ptr->skill_srh};

    // Gathers the bits of every mutation that was gained, one element for each of the four words.
    std::array<u32b, 4> seen{};
    std::vector<int> barren;
    // Runs one past the greatest number, to show that the number beyond the range gives nothing.
    // For the two that are refused half the time, twenty attempts all fail only about once in a
    // million.
    for (int number = 1; number <= MUTATION_NUMBER_MAX + 1; ++number) {
        // The two rarest are refused every other time.
        for (int attempt = 0; attempt < 20 && !has_any_mutation(); ++attempt) gain_random_mutation(number);
        // Must come between the gain and the loss, as the loss clears the bit again.
        seen = {seen[0] | p_ptr->muta1, seen[1] | p_ptr->muta2, seen[2] | p_ptr->muta3,
                seen[3] | p_ptr->muta4};
        if (!lose_mutation(number)) barren.push_back(number);
        ASSERT_FALSE(has_any_mutation()) << number;
        EXPECT_EQ((std::array{p_ptr->mhp, p_ptr->msp, p_ptr->pspeed, p_ptr->to_a, p_ptr->skill_srh}), before);
    }
    // All 128 bits were seen, so no mutation is out of reach of the numbers.
    EXPECT_THAT(seen, Each(~u32b{0}));
    // Within the range only 33 gives nothing; the other is the number past the end.
    EXPECT_THAT(barren, ElementsAre(33, MUTATION_NUMBER_MAX + 1));
}

TEST(Mutations, HitPointsAndManaChangeAtOnce) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_MAGE, 30);
    const int hit_points = p_ptr->mhp;
    const int mana = p_ptr->msp;
    // Nothing refreshes the character after these gains, so the new maxima show only if the gain
    // itself works them out.
    gain_random_mutation(number_of(MUTA3_METAL_BONES));
    gain_random_mutation(number_of(MUTA3_RUNES));
    // Whole-number arithmetic rounds down: 95 hit points would become 104.
    EXPECT_EQ(p_ptr->mhp, hit_points * 11 / 10);
    EXPECT_EQ(p_ptr->msp, mana * 6 / 5);
}

TEST(Mutations, ANewOneDisplacesItsOpposites) {
    Scene scene;
    // These are planted without a message, so the list below holds only what the two gains say.
    add_mutation(MUTA4_BEAK);
    add_mutation(MUTA1_HYPNOTIC_GAZE);
    add_mutation(MUTA4_IRON_HOOVES);
    gain_random_mutation(number_of(MUTA3_FEATURELESS_FACE));
    gain_random_mutation(number_of(MUTA4_HOOVES));

    EXPECT_THAT(scene.messages(), ElementsAre("You mutate!", "Your face becomes completely featureless!",
                                              "You no longer have a gaze with which to hypnotize.",
                                              "Your beak vanishes.", "You mutate!", "You grow hooves!"));
    EXPECT_EQ(p_ptr->muta1, 0U);
    // The whole word is compared, so the beak and the iron hooves must both be gone, though the
    // iron hooves go without a message of their own.
    EXPECT_EQ(p_ptr->muta4, MUTA4_HOOVES);
}

TEST(Mutations, WithNothingToGainOrLoseNothingHappens) {
    Scene scene;
    EXPECT_FALSE(lose_mutation(0));
    // With every bit set there is nothing left to gain, the mirror of the loss above from a
    // character who has none.
    p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = p_ptr->muta4 = ~u32b{0};
    EXPECT_FALSE(gain_random_mutation(0));
    EXPECT_THAT(scene.messages(), ElementsAre("You feel quite ordinary."));
}

TEST(Mutations, ARandomChangeSearchesUntilItFindsAMutationToGainOrLose) {
    // Fire breath answers to three numbers of 181, so one draw seldom finds it; fifty draws mostly
    // do, and five hundred always.
    Scene scene;
    scene.terminal.record_waits = false;
    Scene::reseed();
    int gains = 0;
    int losses = 0;
    for (int trial = 0; trial < 40; ++trial) {
        // First one mutation is missing, then one alone is held, so a search succeeds only by
        // drawing that one.
        p_ptr->muta1 = p_ptr->muta2 = p_ptr->muta3 = p_ptr->muta4 = ~u32b{0};
        remove_mutation(MUTA1_FIRE_BREATH);
        gains += gain_random_mutation(0);
        remove_all_mutations();
        add_mutation(MUTA1_FIRE_BREATH);
        losses += lose_mutation(0);
    }
    // Fifty draws succeed with a chance of 1 - (178/181)^50, about 0.57, or some 23 trials of 40.
    // A single draw would succeed in fewer than one.
    EXPECT_GE(gains, 12) << "a random gain makes fifty draws to find the one mutation missing, of 40 trials";
    // Five hundred draws miss about twice in ten thousand trials, while fifty would reach only
    // about 23 of 40.
    EXPECT_GE(losses, 38)
        << "a random loss makes five hundred draws to find the one mutation held, of 40 trials";
}

TEST(Mutations, TheInertiaBallAndWaterBreathAreGrantedOnHalfTheirDraws) {
    Scene scene;
    scene.terminal.record_waits = false;
    for (const Mutation rare : {Mutation{MUTA1_INERTIA_BALL}, Mutation{MUTA1_WATER_BREATH}}) {
        SCOPED_TRACE(testing::Message() << "number " << number_of(rare));
        Scene::reseed();
        const int DRAWS = trials_to_tell(0.5, 1 / 3.0);  // a half told from a third
        int gains = 0;
        for (int trial = 0; trial < DRAWS; ++trial) {
            // Each draw starts from a character without the mutation, so a refusal is the only
            // reason for a gain to fail.
            remove_all_mutations();
            gains += gain_random_mutation(number_of(rare));
        }
        EXPECT_TRUE(share_near("draws of its number that gave it", gains, DRAWS, 0.5));
    }
}

TEST(Mutations, AVampireTendsToTheGazeAndGrowsNoSecondFangs) {
    Scene scene;
    scene.terminal.record_waits = false;
    scene.become(RACE_VAMPIRE, CLASS_WARRIOR);
    EXPECT_FALSE(gain_random_mutation(number_of(MUTA4_VAMPIRIC_FANGS)));

    Scene::reseed();
    const int TRIALS = trials_to_tell(0.6, 0.5);  // six tenths told from a half
    int gazes = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        remove_all_mutations();
        gain_random_mutation(number_of(MUTA4_HORNS));
        // Two booleans that differ mean that exactly one of the two was given, never both and
        // never neither.
        EXPECT_NE(has_mutation(MUTA4_HORNS), has_mutation(MUTA1_HYPNOTIC_GAZE));
        gazes += has_mutation(MUTA1_HYPNOTIC_GAZE);
    }
    EXPECT_TRUE(share_near("gains of horns by a Vampire that gave the gaze instead", gazes, TRIALS, 0.6));
}

TEST(Mutations, TheListGroupsKindredOnes) {
    Scene scene;
    p_ptr->muta2 = MUTA2_ATTRACT_DEMONS | MUTA2_DELICATE_FLESH;
    p_ptr->muta3 = MUTA3_LEATHERY_SKIN | MUTA3_SPINES;
    // The key is queued beforehand, because the list waits for one before it returns.
    scene.type("\x1b");
    do_cmd_knowledge_mutations();
    // One unbroken run of text is matched, so the order of the four lines counts as well as their
    // presence.
    EXPECT_THAT(scene.terminal.waits.back(), HasSubstr(" Your flesh is very delicate.\n"
                                                       " You attract demons.\n"
                                                       " Your body is covered with sharp spines.\n"
                                                       " Your skin is leathery"));
}

}  // namespace
}  // namespace tolvern
