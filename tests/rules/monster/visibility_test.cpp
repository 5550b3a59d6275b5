/*
 * Checks, through real updates in a small scene, when a monster comes into sight and what follows
 * from it: what the recall learns, whether a rest is broken off, and how a horror harms the mind.
 * Most tests walk a table with one Scene, wiping the monster list and resetting the player for
 * every row, because the player, the options and the grids are globals that keep what the last row
 * set. Tests of chance repeat one act many times and compare the share of hits with a fraction
 * worked out beforehand. The later tests turn to how monsters are named, what they learn of the
 * player's defences and how they voice pain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/format.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/mutations.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/viewport.hpp"
#include "rules/monster/description.hpp"
#include "rules/monster/horror.hpp"
#include "rules/monster/learning.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/visibility.hpp"
#include "support/keyword_names.hpp"
#include "support/outfit.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Each sense is a bit of its own, so that a case can join several with | and senses_named can pick
// them apart again.
enum Sense { LIGHT = 1, INFRAVISION = 2, SEE_INVISIBLE = 4, TELEPATHY = 8, BLINDNESS = 16, WIZARDRY = 32 };

// What a failure reads of a case: the player's senses and the monster's nature, by name.
std::string named(int bits, std::initializer_list<std::pair<u32b, std::string_view>> names) {
    std::string text;
    // The words come in the order of the table, so TELEPATHY | LIGHT reads "light and telepathy".
    // Bits without a name are passed over, and a mask in which no name matches reads "none".
    for (const auto& [bit, name] : names) {
        if (bits & bit) text += (text.empty() ? "" : " and ") + std::string{name};
    }
    return text.empty() ? "none" : text;
}

std::string senses_named(int senses) {
    return named(senses, {{LIGHT, "light"},
                          {INFRAVISION, "infravision"},
                          {SEE_INVISIBLE, "see invisible"},
                          {TELEPATHY, "telepathy"},
                          {BLINDNESS, "blindness"},
                          {WIZARDRY, "wizard mode"}});
}

std::string nature_named(u32b flags2) {
    return named(flags2, {{MON_F2_COLD_BLOOD, "cold blooded"},
                          {MON_F2_INVISIBLE, "invisible"},
                          {MON_F2_EMPTY_MIND, "empty minded"},
                          {MON_F2_WEIRD_MIND, "weird minded"},
                          {MON_F2_SMART, "smart"},
                          {MON_F2_STUPID, "stupid"}});
}

TEST(MonsterVisibility, EachSenseHasItsLimitsAndTeachesThem) {
    // The learned column holds only what bore on the sighting. A cold-blooded monster gives itself
    // away when infravision should have shown it but light did instead. An empty-minded, stupid
    // one seen by light before a telepath teaches the empty mind alone, not the stupidity.
    const struct {
        u32b flags2;
        int senses;
        bool seen;
        u32b learned;
    } cases[] = {
        {0, 0, false, 0},
        {0, INFRAVISION, true, 0},
        {MON_F2_COLD_BLOOD, INFRAVISION, false, 0},
        {MON_F2_COLD_BLOOD, INFRAVISION | LIGHT, true, MON_F2_COLD_BLOOD},
        {MON_F2_INVISIBLE, LIGHT, false, 0},
        {MON_F2_INVISIBLE, LIGHT | SEE_INVISIBLE, true, MON_F2_INVISIBLE},
        {MON_F2_INVISIBLE | MON_F2_SMART, TELEPATHY, true, MON_F2_SMART},
        {MON_F2_EMPTY_MIND, TELEPATHY, false, 0},
        {MON_F2_EMPTY_MIND | MON_F2_STUPID, TELEPATHY | LIGHT, true, MON_F2_EMPTY_MIND},
        {0, LIGHT | INFRAVISION | BLINDNESS, false, 0},
        {MON_F2_EMPTY_MIND, WIZARDRY, true, 0},
    };
    Scene scene;
    scene.darken();
    const Grid spot{py, px + 3};
    for (const auto& [flags2, senses, seen, learned] : cases) {
        // The grid outlives the monster, so the light of an earlier row must be put out before the
        // next monster is placed. It is lit again only when the row asks for it.
        cave_at(spot).info &= ~GRID_PERMA_LIT;
        const monster_type& monster = scene.add_monster(spot, {.flags2 = flags2});
        if (senses & LIGHT) cave_at(spot).info |= GRID_PERMA_LIT;
        // The monster stands at px + 3, so infravision of 3 just reaches it.
        p_ptr->see_infra = (senses & INFRAVISION) ? 3 : 0;
        p_ptr->see_inv = senses & SEE_INVISIBLE;
        p_ptr->telepathy = senses & TELEPATHY;
        p_ptr->blind = (senses & BLINDNESS) ? 10 : 0;
        wizard = senses & WIZARDRY;
        update_monsters(false);

        SCOPED_TRACE("a monster that is " + nature_named(flags2) + ", before a player of senses " +
                     senses_named(senses));
        EXPECT_EQ(monster.ml, seen) << "whether the monster is seen";
        // The count is compared with 1 and not with a running total, so the test relies on every
        // row starting with a race that has no sightings yet.
        EXPECT_EQ(race_of(monster).r_sights, seen ? 1 : 0) << "the sightings that the recall counts";
        EXPECT_EQ(RaceFlags2{race_of(monster).r_flags2}, RaceFlags2{learned}) << "what the recall learns";
        // The reference to the monster must not be used after the wipe. The two senses that work
        // without light are cleared as well, so that the next monster is not placed before a
        // player who already has them.
        wipe_m_list();
        p_ptr->see_infra = p_ptr->telepathy = false;
    }
    p_ptr->blind = 0;

    // The list is empty by now, and slot 0 holds no monster: the first one added gets index 1.
    // Even wizard mode, which shows everything in view, must leave that slot unseen.
    wizard = true;
    update_mon(0, true);
    EXPECT_FALSE(m_list[0].ml);
}

TEST(MonsterVisibility, BeyondTheViewOrThePanelOnlyADetectionShowsAMonster) {
    // Telepathy is on in every row, so it is distance and panel that decide. The pair at 20 and 25
    // grids puts the limit of the view between them, with 20 still inside.
    const struct {
        std::string_view what;
        int distance;
        bool in_panel;
        bool detected;
        bool seen_before;
        bool seen;
    } cases[] = {
        {"a detected monster beyond the view", 25, true, true, true, true},
        {"a monster seen before, now beyond the view", 25, true, false, true, false},
        {"a monster unseen beyond the view", 25, true, false, false, false},
        {"a monster unseen at the edge of the view", 20, true, false, false, true},
        {"a monster near by but off the panel", 5, false, false, false, false},
    };
    Scene scene;
    for (const auto& [what, distance, in_panel, detected, seen_before, seen] : cases) {
        SCOPED_TRACE(what);
        wipe_m_list();
        // The row off the panel gets wizard mode on top of telepathy, to show that neither reaches
        // past the panel.
        wizard = !in_panel;
        monster_type& monster = scene.add_monster({py, px + distance});
        p_ptr->telepathy = true;
        // A last column of px + 30 takes in the monsters at 20 and 25 grids, while px + 2 leaves
        // out the one at 5.
        panel_col_max = in_panel ? px + 30 : px + 2;
        // Set by hand after the monster is placed, so that the row and not the placing decides
        // whether it was seen before. A monster that was seen and is now too far away must be
        // dropped from sight.
        monster.ml = seen_before;
        if (detected) monster.mflag |= MFLAG_DETECTED;
        update_mon(monster_index(monster), true);
        EXPECT_EQ(monster.ml, seen) << "whether the monster is seen, by telepathy too";
    }
}

TEST(MonsterVisibility, AWeirdMindShowsToTelepathyOneTimeInTen) {
    Scene scene;
    scene.darken();
    // In the dark, with the monster three grids off, telepathy is what can show it, so the count
    // below measures the chance of telepathy alone.
    monster_type& monster = scene.add_monster({py, px + 3}, {.flags2 = MON_F2_WEIRD_MIND});
    p_ptr->telepathy = true;
    Scene::reseed();
    int seen = 0;
    for (int i = 0; i < 1000; ++i) {
        // Sight is taken away before every update, so each is a fresh trial. The flag then adds 0
        // or 1 to the sum, and about 100 of the 1000 updates should show the monster.
        monster.ml = false;
        update_mon(monster_index(monster), false);
        seen += monster.ml;
    }
    EXPECT_TRUE(share_near("updates that showed a weird mind", seen, 1000, 0.1));
}

TEST(MonsterVisibility, ComingIntoSightDisturbsAsTheOptionsSay) {
    const struct {
        std::string_view what;
        bool move;
        bool near;
        bool pets;
        bool pet;
        bool lit;
        bool disturbed;
    } cases[] = {
        {"a monster sensed, with disturb_move", true, false, false, false, false, true},
        {"a pet sensed, with disturb_move alone", true, false, false, true, false, false},
        {"a pet sensed, with disturb_move and disturb_pets", true, false, true, true, false, true},
        {"a monster seen with the eyes, with disturb_near", false, true, false, false, true, true},
        {"a monster only sensed, with disturb_near", false, true, false, false, false, false},
    };
    Scene scene;
    scene.darken();
    const Grid spot{py, px + 3};
    for (const auto& [what, move, near, pets, pet, lit, disturbed] : cases) {
        SCOPED_TRACE(what);
        wipe_m_list();
        // The options are off while the monster is placed, so that its arrival disturbs nobody.
        // The row's own settings go in only just before the update under test.
        disturb_move = disturb_near = disturb_pets = false;
        monster_type& monster = scene.add_monster(spot, TestRace{});
        // Telepathy shows the monster in every row, so it always comes into sight. Light then
        // decides whether the eyes see it too, which is what disturb_near asks for.
        p_ptr->telepathy = true;
        if (pet) monster.smart = SMART_PET;
        // Both marks are cleared, the one for being seen at all and the one for being seen with
        // the eyes. If either stayed set, the update would find no change that could disturb.
        monster.ml = false;
        monster.mflag &= ~MFLAG_VIEW;
        if (lit)
            cave_at(spot).info |= GRID_PERMA_LIT;
        else
            cave_at(spot).info &= ~GRID_PERMA_LIT;
        disturb_move = move;
        disturb_near = near;
        disturb_pets = pets;
        // A rest of 50 turns serves as the probe: a disturbance sets it to 0, and otherwise it is
        // left above 0. It is set last, so that nothing in the preparation can break it off.
        resting = 50;
        update_mon(monster_index(monster), false);
        EXPECT_EQ(resting == 0, disturbed) << "whether the rest was broken off";
    }
}

TEST(MonsterVisibility, AHorrorStrikesOnlyAsItComesIntoSight) {
    Scene scene;
    scene.add_monster({py, px + 3}, {.name = "Thing", .level = 120, .flags2 = MON_F2_ELDRITCH_HORROR});
    // A saving throw may spare the player, so the horror gets up to three tries. The loop ends as
    // soon as the recall holds a flag of it, which tells that it was beheld.
    for (int i = 0; i < 3 && race_of(m_list[1]).r_flags2 == 0; ++i) {
        m_list[1].ml = false;
        update_mon(1, true);
    }
    // Reading the messages also clears them, so the checks further down see only what came after
    // this one.
    EXPECT_THAT(scene.messages(), Contains(EndsWith(" visage of the Thing!")));

    // With a skill of 0 no saving throw can account for the silence. The monster is still marked
    // as seen from the update before, so this one is not a coming into sight.
    p_ptr->skill_sav = 0;
    update_mon(1, true);
    EXPECT_THAT(scene.messages(), IsEmpty());

    // Sensed by the mind alone, it is not beheld.
    scene.darken();
    p_ptr->telepathy = true;
    p_ptr->see_infra = 0;
    // Sight is taken away each time, so all ten updates are new sightings that would strike if the
    // eyes took part. The assertion makes sure that the monster was really sensed, since otherwise
    // the silence would prove nothing.
    for (int i = 0; i < 10; ++i) {
        m_list[1].ml = false;
        update_mon(1, true);
        ASSERT_TRUE(m_list[1].ml);
    }
    EXPECT_THAT(scene.messages(), IsEmpty()) << "a horror sensed only by telepathy";
}

TEST(MonsterVisibility, AHorrorsPowerIsItsLevelAndTenDoubledForAUniqueHalvedForAPack) {
    // Beheld when 1 to the power is no less than the saving throw of 30.
    const struct {
        std::string_view what;
        u32b flags1;
        bool pet;
        // Of the rolls from 1 to the power, those of 30 or more count, which is (power - 29) /
        // power. Level 50 and ten make 60, so 31/60; doubled to 120 it is 91/120; halved to 30
        // only the roll of 30 is left, 1/30. A pet strikes in one of eight of the sightings that
        // would otherwise count.
        double share;
    } cases[] = {
        {"a level-50 horror", 0, false, 31 / 60.0},
        {"a level-50 unique horror", MON_F1_UNIQUE, false, 91 / 120.0},
        {"a level-50 horror of a pack", MON_F1_FRIENDS, false, 1 / 30.0},
        {"a level-50 horror that serves the player", 0, true, 31 / 60.0 / 8},
    };
    Scene scene;
    for (const auto& [what, flags1, pet, share] : cases) {
        wipe_m_list();
        monster_type& horror = scene.add_monster(
            {py, px + 3}, {.name = "Thing", .level = 50, .flags1 = flags1, .flags2 = MON_F2_ELDRITCH_HORROR});
        if (pet) horror.smart = SMART_PET;
        scene.make_sturdy();
        // Drops the messages of the preparation, so that they are not counted with the first
        // sighting.
        scene.messages();
        Scene::reseed();
        constexpr int SIGHTINGS = 600;
        int beheld = 0;
        for (int i = 0; i < SIGHTINGS; ++i) {
            // Every sighting must start from the same saving throw and without hallucination,
            // which sends a blast down another path, as the next test shows.
            p_ptr->skill_sav = 30;
            p_ptr->image = 0;
            horror.ml = false;
            update_mon(monster_index(horror), true);
            // The messages are read after every update, so each sighting adds only its own.
            for (const std::string& message : scene.messages())
                beheld += message.find(" visage of ") != std::string::npos;
        }
        EXPECT_EQ(RaceFlags2{race_of(horror).r_flags2 & MON_F2_ELDRITCH_HORROR},
                  RaceFlags2{MON_F2_ELDRITCH_HORROR})
            << "the recall of " << what;
        EXPECT_TRUE(share_near(format("sightings of %s beheld", what), beheld, SIGHTINGS, share));
    }
}

TEST(MonsterVisibility, AHorrorOnlyFeedsAHallucinationAndStrikesNobodyWhileALevelIsMade) {
    Scene scene;
    monster_type& horror =
        scene.add_monster({py, px + 3}, {.name = "Thing", .level = 50, .flags2 = MON_F2_ELDRITCH_HORROR});
    // Makes one fresh sighting that no saving throw can turn away. What a blast then does depends
    // on image and hack_mind, which the callers set.
    const auto behold_again = [&] {
        p_ptr->skill_sav = 0;
        horror.ml = false;
        update_mon(monster_index(horror), true);
    };
    scene.messages();

    Scene::reseed();
    constexpr int BLASTS = 900;
    int fed = 0;
    int turns_gained = 0;
    for (int i = 0; i < BLASTS; ++i) {
        p_ptr->image = 1;  // the last turn of it
        behold_again();
        // A feeding adds at least one turn, so a count still at 1 means that this blast did not
        // feed the hallucination. Such blasts are left out of the mean.
        if (p_ptr->image == 1) continue;
        ++fed;
        turns_gained += p_ptr->image - 1;
    }
    // One blast in three feeds it, about 300 of the 900. Gains spread evenly from 1 to 50 have a
    // mean of (1 + 50) / 2 = 25.5 and a standard deviation of sqrt(2499 / 12), about 14.4.
    EXPECT_TRUE(share_near("blasts that fed a hallucination", fed, BLASTS, 1 / 3.0));
    // Each feeds it 1 to the horror's level of 50 turns more.
    EXPECT_TRUE(mean_near("the turns that a blast fed a hallucination", turns_gained, fed, 25.5,
                          std::sqrt((50.0 * 50 - 1) / 12)));
    EXPECT_EQ(RaceFlags2{race_of(horror).r_flags2}, RaceFlags2{0u})
        << "what a hallucinating player learns of the horror";
    EXPECT_EQ(p_ptr->stat_cur, p_ptr->stat_max) << "stats after blasts on a hallucinating player";

    // The hallucination is ended first, so that it cannot be the reason for the silence. Clearing
    // hack_mind is what stands for a level in the making, and the old messages are dropped before
    // the ten sightings.
    p_ptr->image = 0;
    hack_mind = false;
    scene.messages();
    for (int i = 0; i < 10; ++i) behold_again();
    EXPECT_THAT(scene.messages(), IsEmpty()) << "blasts while a level is made";
}

TEST(MonsterVisibility, AVampireShrugsOffAHorrorOneTimeInFourAtLevelOne) {
    Scene scene;
    scene.become(RACE_VAMPIRE, CLASS_WARRIOR, 1);
    monster_type& horror =
        scene.add_monster({py, px + 3}, {.name = "Thing", .level = 50, .flags2 = MON_F2_ELDRITCH_HORROR});
    Scene::reseed();
    // The number of trials is worked out from the two shares that must be told apart, so it has to
    // change along with them.
    const int BLASTS = trials_to_tell(0.25, 0.2);  // a quarter told from a fifth
    int shrugged = 0;
    for (int i = 0; i < BLASTS; ++i) {
        p_ptr->skill_sav = 0;  // so that every other blast runs on to a madness
        p_ptr->muta2 = p_ptr->muta3 = 0;
        horror.ml = false;
        update_mon(monster_index(horror), true);
        // A blast counts as shrugged off when it leaves no mutation. That works only because the
        // masks are cleared before every blast and a skill of 0 carries the others through to a
        // madness.
        shrugged += p_ptr->muta2 == 0 && p_ptr->muta3 == 0;
    }
    EXPECT_TRUE(share_near("blasts that a level-1 vampire shrugged off", shrugged, BLASTS, 0.25));
}

// Each harm of a blast, from the mildest on, is escaped only by a saving throw of its own, and the first
// that is made is the harm done. A save of 51 against the book's power of 100 is made half the time, so
// each harm befalls half as many readers as the one before: a brief confusion, the mind dulled, the mind
// smashed (paralysis among it), and the mind scarred for good.
TEST(MonsterVisibility, ABlastHarmsAsTheFirstSavingThrowThatIsMadeSays) {
    Scene scene;
    scene.make_sturdy();
    // A copy of the stats, used both to restore them before every blast and to measure the loss
    // after it.
    const auto stats = p_ptr->stat_max;
    constexpr int BLASTS = 1600;
    int confused = 0;
    int dulled = 0;
    int smashed = 0;
    int scarred = 0;
    Scene::reseed();
    for (int i = 0; i < BLASTS; ++i) {
        // Everything that the branches below look at is put back first, or a harm from an earlier
        // blast would be counted again.
        p_ptr->stat_max = p_ptr->stat_cur = stats;
        p_ptr->confused = p_ptr->paralyzed = p_ptr->image = 0;
        p_ptr->muta2 = p_ptr->muta3 = 0;
        p_ptr->skill_sav = 51;
        sanity_blast_from_book();
        // The order of these tests matters. Paralysis comes first, because a smashed mind may
        // suffer other harms with it. The lasting loss, seen in stat_max, comes before the passing
        // one, because a lower maximum can pull the current value down as well.
        if (p_ptr->paralyzed) {
            ++smashed;
        } else if (p_ptr->confused) {
            ++confused;
        } else if (p_ptr->stat_max[STAT_INT] < stats[STAT_INT]) {
            ++scarred;
        } else if (p_ptr->stat_cur[STAT_INT] < stats[STAT_INT]) {
            ++dulled;
        }
    }
    // Of 1600 blasts about 800, 400, 200 and 100 should fall to the four harms. The last 100 or so
    // fail every saving throw and are not counted here.
    EXPECT_TRUE(share_near("blasts that only confused the reader", confused, BLASTS, 1 / 2.0));
    EXPECT_TRUE(share_near("blasts that dulled the reader's mind", dulled, BLASTS, 1 / 4.0));
    EXPECT_TRUE(share_near("blasts that smashed the reader's mind", smashed, BLASTS, 1 / 8.0));
    EXPECT_TRUE(share_near("blasts that scarred the reader's mind for good", scarred, BLASTS, 1 / 16.0));
}

TEST(MonsterVisibility, AMindThatFailsEverySaveGoesMadUntilNoMadnessIsLeft) {
    Scene scene;
    Scene::reseed();
    // Only the madness that makes a moron takes a living computer away.
    for (int round = 0; round < 8; ++round) {
        p_ptr->muta2 = 0;
        p_ptr->muta3 = MUTA3_EFFICIENT_BRAIN;
        // Four madnesses can befall this player, so six blasts are enough to bring them all and
        // still strike a mind that has none left to gain.
        for (int i = 0; i < 6; ++i) {
            p_ptr->skill_sav = 0;
            sanity_blast_from_book();
            // Holds after every single blast, not just at the end: the living computer is there
            // exactly as long as the moronic mutation is not, in whatever order the madnesses
            // come.
            EXPECT_EQ((p_ptr->muta3 & MUTA3_EFFICIENT_BRAIN) != 0, (p_ptr->muta3 & MUTA3_MORONIC) == 0)
                << "whether the brain is still a living computer after the madnesses 0x" << std::hex
                << p_ptr->muta2 << " and 0x" << p_ptr->muta3;
        }
        EXPECT_EQ(p_ptr->muta2, MUTA2_COWARDICE | MUTA2_HALLUCINATION | MUTA2_BERSERK_RAGE);
        EXPECT_EQ(p_ptr->muta3, MUTA3_MORONIC);
    }
}

// A mind warded against fear is spared paranoia, and one warded against chaos delusional visions; the
// madness falls on the others instead.
TEST(MonsterVisibility, AWardedMindThatFailsEverySaveIsSparedTheMadnessOfItsWard) {
    const struct {
        std::string_view ward;
        u32b flags2;  // of a ring that the player wears
        int heroism;
        u32b spared;
    } cases[] = {
        {"heroism", 0, 10000, MUTA2_COWARDICE},
        {"a ring of resistance to chaos", OBJ_F2_RES_CHAOS, 0, MUTA2_HALLUCINATION},
    };
    // Every row builds a Scene of its own, because the ring, the heroism and the mutations of one
    // ward would otherwise reach into the next.
    for (const auto& [ward, flags2, heroism, spared] : cases) {
        SCOPED_TRACE(ward);
        Scene scene;
        if (flags2) scene.wear(make_gear({.flags = {.flags2 = flags2}}));
        p_ptr->hero = heroism;
        // The resistances are worked out from the gear and the heroism, so the refresh must follow
        // both. The assertion ends the test if the ward did not take, as the blasts would then
        // prove nothing.
        scene.refresh();
        ASSERT_TRUE(heroism ? p_ptr->resist_fear : p_ptr->resist_chaos) << "the ward of " << ward;
        for (int i = 0; i < 6; ++i) {
            p_ptr->skill_sav = 0;
            sanity_blast_from_book();
        }
        EXPECT_EQ(p_ptr->muta2 & spared, 0U) << "a warded player should never be struck by that madness";
        // The other madnesses must all have come, so a ward takes away one and no more. Heroism,
        // for instance, leaves hallucination and berserk rage in muta2.
        EXPECT_EQ(p_ptr->muta2, (MUTA2_COWARDICE | MUTA2_HALLUCINATION | MUTA2_BERSERK_RAGE) & ~spared);
        EXPECT_EQ(p_ptr->muta3, MUTA3_MORONIC);
    }
}

TEST(MonsterNames, FollowTheModeAndWhatIsSeen) {
    Scene scene;
    monster_type& orc = scene.add_monster({9, 30}, {.name = "Orc", .flags1 = MON_F1_MALE});
    monster_type& queen =
        scene.add_monster({9, 31}, {.name = "Mab", .flags1 = MON_F1_UNIQUE | MON_F1_FEMALE});
    monster_type& lurker = scene.add_monster({9, 32}, {.name = "Kobold", .flags1 = MON_F1_MALE});
    lurker.ml = false;

    // MDESC_ASSUME_HIDDEN treats even a visible monster as unseen: alone it gives "it",
    // MDESC_PRO_HIDDEN brings in the sex, and MDESC_INDEF_HIDDEN turns that into "someone" or
    // "something". A unique goes by her bare name, where others take an article.
    const struct {
        const monster_type& monster;
        int mode;
        std::string_view name;
    } cases[] = {
        {orc, 0, "the Orc"},
        {orc, MDESC_POSSESSIVE, "the Orc's"},
        {orc, MDESC_KILLER, "an Orc"},
        {orc, MDESC_POSSESSIVE_PRONOUN, "his"},
        {orc, MDESC_ASSUME_HIDDEN, "it"},
        {orc, MDESC_ASSUME_HIDDEN | MDESC_PRO_HIDDEN, "he"},
        {orc, MDESC_ASSUME_HIDDEN | MDESC_PRO_HIDDEN | MDESC_INDEF_HIDDEN, "someone"},
        {orc, MDESC_ASSUME_HIDDEN | MDESC_POSSESSIVE | MDESC_INDEF_HIDDEN, "something's"},
        {queen, MDESC_KILLER, "Mab"},
        {queen, MDESC_POSSESSIVE | MDESC_OBJECTIVE, "herself"},
        {lurker, 0, "it"},
        {lurker, MDESC_KILLER, "a Kobold"},  // the killer is named even when unseen
    };
    for (const auto& [monster, mode, name] : cases) {
        EXPECT_EQ(monster_desc(monster, mode), name)
            << "the " << race_name(race_of(monster)) << (monster.ml ? ", seen," : ", unseen,")
            << " in mode 0x" << std::hex << mode;
    }

    // Done only after the loop, because the table refers to this same orc and expects "the Orc" of
    // it.
    orc.smart = SMART_PET;
    EXPECT_EQ(monster_desc(orc, 0), "your Orc");
}

TEST(MonsterNames, AHallucinationWithNothingToDrawOnKeepsTheRealName) {
    Scene scene;
    const monster_type& queen = scene.add_monster({9, 31}, {.name = "Mab", .flags1 = MON_F1_UNIQUE});
    scene.library.remove("file/silly.txt");
    // With the file gone, the names of other races are the second source for a false name, so they
    // are blanked. Uniques are passed over, which keeps the queen's own name.
    for (monster_race& race : r_info) {
        if (!is_unique(race)) race.name = 0;
    }
    p_ptr->image = 10;
    // Repeated because a hallucinated name is drawn by chance. The fallback is her real name, but
    // with the article that a unique otherwise goes without.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(monster_desc(queen, 0), "the Mab");
}

TEST(LearnedDefences, AMonsterLearnsWhatThePlayerShowsUnlessItIsStupid) {
    const struct {
        std::string_view what;
        SmartLearn lesson;
        // A plain function pointer is enough, since the lambdas capture nothing and work on the
        // player through the global p_ptr.
        void (*show)();
        u32b mind;
        u32b learned;
    } cases[] = {
        {"a temporary resistance to acid", SMART_LEARN_ACID, [] { p_ptr->oppose_acid = 10; }, MON_F2_SMART,
         SMART_OPP_ACID},
        {"a resistance and immunity to fire", SMART_LEARN_FIRE,
         [] { p_ptr->resist_fire = p_ptr->immune_fire = true; }, MON_F2_SMART,
         SMART_RES_FIRE | SMART_IMM_FIRE},
        {"no mana", SMART_LEARN_MANA, [] { p_ptr->msp = 0; }, MON_F2_SMART, SMART_NO_MANA},
        {"some mana", SMART_LEARN_MANA, [] { p_ptr->msp = 10; }, MON_F2_SMART, 0},
        {"a resistance to fire, to a stupid monster", SMART_LEARN_FIRE, [] { p_ptr->resist_fire = true; },
         MON_F2_STUPID, 0},
    };
    // What one row shows stays on the player for the rows after it. That does no harm, because
    // every lesson reads only its own defence; the last row still meets the immunity to fire and
    // must teach a stupid monster nothing.
    Scene scene;
    smart_learn = true;
    for (const auto& [what, lesson, show, mind, learned] : cases) {
        wipe_m_list();
        monster_type& monster = scene.add_monster({9, 30}, {.flags2 = mind});
        show();
        update_smart_learn(MonsterRef{monster}, lesson);
        EXPECT_EQ(SmartFlags{monster.smart}, SmartFlags{learned}) << "what a monster learns of " << what;
    }
}

TEST(MonsterNames, PainIsJudgedByWhatTheBlowLeft) {
    Scene scene;
    scene.add_monster({9, 30}, {.name = "Dog", .symbol = 'C', .hit_points = 1000}).hp = 30;
    // The 30 hit points are what is left after the blow, so the monster had 30 + damage before it.
    // Damage of 1, 30, 70 and 270 leaves about 97, 50, 30 and 10 percent. The full 1000 hit points
    // play no part, or all the cries would be alike.
    for (const int damage : {0, 1, 30, 70, 270}) message_pain(1, damage);
    EXPECT_THAT(scene.messages(),
                ElementsAre("The Dog is unharmed.", "The Dog shrugs off the attack.",
                            "The Dog howls in pain.", "The Dog howls in agony.", "The Dog whines feebly."));
}

// Each kind of creature has its own words for a wound that leaves it 30 hit points of 100.
TEST(MonsterNames, PainSpeaksAsTheKindOfCreatureDoes) {
    const struct {
        char symbol;
        std::string_view cry;
    } cases[] = {
        {'j', "The Beast writhes about."},
        {'C', "The Beast howls in agony."},
        {'r', "The Beast shrieks in agony."},
        {'p', "The Beast screams in agony."},
    };
    Scene scene;
    for (const auto& [symbol, cry] : cases) {
        // Wiping the list gives every beast index 1, which message_pain is called with below.
        wipe_m_list();
        scene.add_monster({9, 30}, {.name = "Beast", .symbol = symbol}).hp = 30;
        scene.messages();
        message_pain(1, 70);
        EXPECT_THAT(scene.messages(), ElementsAre(cry))
            << "the pain of a creature drawn as '" << symbol << "'";
    }
}

}  // namespace
}  // namespace tolvern
