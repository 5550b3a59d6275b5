// What Chaos does to a character: the patrons' rewards, mutations that strike at random, and polymorph.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/mutations.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "rules/player/mutation_effects.hpp"
#include "rules/player/mutation_table.hpp"
#include "rules/player/patron.hpp"
#include "rules/player/patron_table.hpp"
#include "rules/player/polymorph.hpp"
#include "support/item_stage.hpp"
#include "support/reward_names.hpp"
#include "support/spread.hpp"
#include "support/world_check.hpp"
#include "term/message_log.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

int sum_of(const auto& stats) {
    int sum = 0;
    for (const int stat : stats) sum += stat;
    return sum;
}

TEST(Patrons, EveryRewardHasItsEffect) {
    using Check = bool (*)(const player_type& before);
    // What a reward should have done, as a failure tells it, and the check that it did.
    struct Effect {
        std::string_view what;
        Check done;
    };
    // The shared checks count on the stage as set() leaves it: no object on the floor and exactly
    // one monster, so that any object is the gift, and a second monster is new company.
    const Effect gift{"leave an object on the floor", [](const player_type&) { return o_cnt > 0; }};
    const Effect company{"bring a monster beside the one there was",
                         [](const player_type&) { return m_cnt > 1; }};
    const Effect solitude{"leave no monster on the level", [](const player_type&) { return m_cnt == 0; }};
    const Effect stronger{"raise the sum of the stats", [](const player_type& before) {
                              return sum_of(p_ptr->stat_cur) > sum_of(before.stat_cur);
                          }};
    const Effect weaker{"lower the sum of the stats", [](const player_type& before) {
                            return sum_of(p_ptr->stat_cur) < sum_of(before.stat_cur);
                        }};
    // The amounts are exact where the reward's are: 600 experience become 910 by the gain, 600 +
    // 300 + 10, and 500 by the loss. A code with no entry here still goes through the checks that
    // the loop makes for each reward.
    const std::map<int, Effect> effects = {
        {CHAOS_REWARD_GAIN_EXP,
         {"add half the experience and ten",
          [](const player_type& before) { return p_ptr->exp == before.exp + before.exp / 2 + 10; }}},
        {CHAOS_REWARD_LOSE_EXP,
         {"take a sixth of the experience",
          [](const player_type& before) { return p_ptr->exp == before.exp - before.exp / 6; }}},
        {CHAOS_REWARD_GOOD_OBJECT, gift},
        {CHAOS_REWARD_GREAT_OBJECT, gift},
        {CHAOS_REWARD_BLADE,
         {"leave a chaotic sword on the floor",
          [](const player_type&) { return o_list[1].tval == TVAL_SWORD && o_list[1].name2 == EGO_CHAOTIC; }}},
        {CHAOS_REWARD_GOOD_OBJECTS, gift},
        {CHAOS_REWARD_GREAT_OBJECTS, gift},
        {CHAOS_REWARD_SUMMON, company},
        {CHAOS_REWARD_HIGH_SUMMON, company},
        {CHAOS_REWARD_GAIN_STAT, stronger},
        {CHAOS_REWARD_LOSE_STAT, weaker},
        {CHAOS_REWARD_LOSE_ALL_STATS,
         {"lower the sum of the highest stats",
          [](const player_type& before) { return sum_of(p_ptr->stat_max) < sum_of(before.stat_max); }}},
        {CHAOS_REWARD_GAIN_ALL_STATS, stronger},
        {CHAOS_REWARD_RESTORE,
         {"heal 5000 hit points", [](const player_type& before) { return p_ptr->chp == before.chp + 5000; }}},
        {CHAOS_REWARD_WRATH,
         {"take four hit points a level",
          [](const player_type& before) { return p_ptr->chp == before.chp - 4 * before.lev; }}},
        {CHAOS_REWARD_CURSE_WEAPON,
         {"shatter the weapon wielded",
          [](const player_type&) { return inventory[INVEN_WIELD].name2 == EGO_SHATTERED; }}},
        {CHAOS_REWARD_DIE, weaker},
        {CHAOS_REWARD_DESTRUCTION, solitude},
        {CHAOS_REWARD_MASS_GENOCIDE, solitude},
        {CHAOS_REWARD_DISPEL,
         {"take four hit points a level from the monster beside the player",
          [](const player_type& before) { return m_list[1].maxhp - m_list[1].hp == 4 * before.lev; }}},
        {CHAOS_REWARD_SWEETEST, gift},
        {CHAOS_REWARD_UNDEAD_SERVANT, company},
        {CHAOS_REWARD_DEMONIC_SERVANT, company},
        {CHAOS_REWARD_SERVANT, company},
    };
    ItemStage stage;
    // The codes are walked as one unbroken run, so a new reward between these two is covered
    // without being listed; one placed outside them is not.
    for (int code = CHAOS_REWARD_GAIN_EXP; code <= CHAOS_REWARD_SERVANT; code++) {
        SCOPED_TRACE(testing::Message() << ChaosReward{code});
        stage.set();
        // The cursing reward needs a weapon to shatter. Each code starts from a freshly set stage,
        // because an earlier reward may have changed the character, the floor or the monsters.
        stage.wear(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
        stage.messages();
        // The reward changes the character in place, so the comparison needs a copy of the whole
        // record, not the pointer.
        const player_type before = *p_ptr;

        gain_level_reward(code);
        // The first message has to name the patron; at() throws if the reward was silent, which
        // fails the test.
        const std::string herald = stage.messages().at(0);
        EXPECT_THAT(herald, HasSubstr("Slortar"));
        // The stammering codes run from STAMMER up to, but not including, IGNORE; a stammer
        // anywhere else, or its absence here, is a failure.
        EXPECT_EQ(contains(herald, "stammers"), code >= CHAOS_REWARD_STAMMER && code < CHAOS_REWARD_IGNORE)
            << "whether the patron stammers: " << herald;
        if (effects.contains(code)) {
            EXPECT_TRUE(effects.at(code).done(before)) << "the reward should " << effects.at(code).what;
        }
        EXPECT_THAT(world_faults(), IsEmpty());
    }
}

TEST(Patrons, GiveOneRewardOfTheirOwnChoosingInAGameTurn) {
    ItemStage stage;
    // A cleared `multi_rew` stands for a turn with no reward yet. Code 0 leaves the choice to the
    // patron: the first such call gives something, the second is silent, but a code named by the
    // caller gets through in the same turn.
    multi_rew = false;
    gain_level_reward(0);
    EXPECT_THAT(stage.messages(), Contains(HasSubstr("Slortar")));
    gain_level_reward(0);
    EXPECT_THAT(stage.messages(), IsEmpty());
    gain_level_reward(CHAOS_REWARD_IGNORE);
    EXPECT_THAT(stage.messages(), ElementsAre("Slortar ignores you."));
}

// The draw that a stammer reports: the place in the patron's row, and the code that the row has there.
std::pair<int, int> stammered_draw(ItemStage& stage) {
    // The stammer serves as a window on the patron's draw: its second message carries the place
    // and the code, so "'Uh... uh... the answer's 3/17" gives {3, 17}.
    gain_level_reward(CHAOS_REWARD_STAMMER);
    const std::vector<std::string> said = stage.messages();
    // The place stays -1 when there are not exactly two messages or the text does not match, and
    // so fails the caller's range check.
    int place = -1;
    int code = -1;
    if (said.size() == 2) std::sscanf(said[1].c_str(), "'Uh... uh... the answer's %d/%d", &place, &code);
    return {place, code};
}

// A patron in a nasty mood draws from the whole row, harsh rewards first among them; else from the
// rest. Its moods come one time in 2 at level 13, in 3 at other multiples of 13, in 12 at multiples of
// 14, and in 6 otherwise.
TEST(Patrons, TheirMoodTurnsNastyMoreOftenAtUnluckyLevels) {
    ItemStage stage;
    stage.messages();
    // Each level's odds told from the odds of its nearest neighbour among the unlucky levels.
    for (const auto& [level, odds, slipped] : {std::tuple{12, 6, 12}, {13, 2, 3}, {26, 3, 2}, {28, 12, 6}}) {
        p_ptr->lev = level;
        Scene::reseed();
        // A nasty draw lands on one of the harsh places one time in four.
        const double chance = 1.0 / (4 * odds);
        // Level 13 has a chance of 1/2 * 1/4 = 1/8, and must be told from the 1/12 that odds of
        // one in 3 would give; level 12 must tell 1/24 from 1/48. The number of draws follows from
        // the two chances to be told apart.
        const int DRAWS = trials_to_tell(chance, 1.0 / (4 * slipped));
        int harsh = 0;
        for (int draw = 0; draw < DRAWS; ++draw) {
            const auto [place, code] = stammered_draw(stage);
            // This has to stop the test at once, because the place is used next as an index into
            // the patron's row.
            ASSERT_THAT(place, testing::AllOf(testing::Ge(0), testing::Lt(REWARDS_PER_PATRON)))
                << "the place in the row that a stammer names";
            ASSERT_EQ(ChaosReward{code}, chaos_rewards[p_ptr->chaos_patron][place])
                << "the code at place " << place;
            harsh += place < HARSH_REWARDS;
        }
        EXPECT_TRUE(
            share_near(format("draws at level %d, where one in %d is nasty, that were harsh", level, odds),
                       harsh, DRAWS, chance));
    }
}

// Slortar favours constitution; Balo has no favourite, and picks any stat.
TEST(Patrons, MoldTheirFavouriteStatOneTimeInThreeAndAnyStatOtherwise) {
    // The favourite's share told from that of a favourite taken one time in four.
    const int DRAWS = trials_to_tell(1.0 / 3 + 2.0 / 3 / 6, 1.0 / 4 + 3.0 / 4 / 6);
    ItemStage stage;
    for (const auto& [patron, favourite] :
         {std::pair<int, int>{PATRON_SLORTAR, STAT_CON}, {PATRON_BALO, -1}}) {
        p_ptr->chaos_patron = patron;
        std::array<int, STAT_COUNT> raised{};
        Scene::reseed();
        for (int draw = 0; draw < DRAWS; ++draw) {
            // Every stat goes back to 10 before each draw, so a stat above 10 afterwards is one
            // that this draw raised.
            set_all_stats(10);
            gain_level_reward(CHAOS_REWARD_GAIN_STAT);
            for (int stat = 0; stat < STAT_COUNT; ++stat) raised[stat] += p_ptr->stat_cur[stat] > 10;
        }
        stage.messages();
        for (int stat = 0; stat < STAT_COUNT; ++stat) {
            // A favourite is raised by choice one time in three and by chance in a sixth of the
            // rest: 1/3 + 1/9 = 4/9. Each other stat gets 1/9, and 4/9 + 5 * 1/9 is the whole. The
            // -1 for a patron without a favourite matches no stat, which leaves an even 1/6.
            const double chance = stat == favourite ? 1.0 / 3 + 2.0 / 3 / 6
                                  : favourite < 0   ? 1.0 / 6
                                                    : 2.0 / 3 / 6;
            EXPECT_TRUE(share_near(
                format("moldings by %s that raised %s", chaos_patrons[patron], stat_names[stat].substr(0, 3)),
                raised[stat], DRAWS, chance));
        }
    }
}

// Unless a reward is chosen for him, one time in six the patron gives a mutation instead.
TEST(Patrons, GiveAMutationForOneRandomRewardInSix) {
    const int DRAWS = trials_to_tell(1.0 / 6, 1.0 / 4);  // one in six told from one in four
    ItemStage stage;
    int mutations = 0;
    Scene::reseed();
    for (int draw = 0; draw < DRAWS; ++draw) {
        stage.set();
        stage.messages();
        // The reward just given would silence the next random one, so the turn is opened anew
        // before each draw.
        multi_rew = false;
        gain_level_reward(0);
        const std::vector<std::string> said = stage.messages();
        // Only the opening line decides, since a mutation may bring further messages; the test for
        // an empty list comes first to guard said[0].
        mutations += !said.empty() && said[0] == "Slortar rewards you with a mutation!";
    }
    EXPECT_TRUE(share_near("random rewards that were a mutation", mutations, DRAWS, 1.0 / 6));
}

TEST(Patrons, GiveExperienceOfAtMostAHundredThousandAndNoneAtTheCeiling) {
    ItemStage stage;
    // Half of a million and ten would be 500010, so the expected gain of 100000 comes from the
    // limit alone. Both fields are set so that the experience does not lie below its own maximum.
    p_ptr->exp = p_ptr->max_exp = 1'000'000;
    stage.messages();
    gain_level_reward(CHAOS_REWARD_GAIN_EXP);
    EXPECT_EQ(p_ptr->exp, 1'100'000) << "experience after a gift to a character with a million";
    EXPECT_THAT(stage.messages(), Contains("You feel more experienced."));

    // At PLAYER_EXP_MAX there is no room left, and the patron must not claim a gain, so the
    // missing message is the check.
    p_ptr->exp = p_ptr->max_exp = PLAYER_EXP_MAX;
    gain_level_reward(CHAOS_REWARD_GAIN_EXP);
    EXPECT_THAT(stage.messages(), Not(Contains("You feel more experienced.")))
        << "a gift of experience to a character who has all there is";
}

// The wrath that would kill drains every stat for now; the lesson in humility drains them for good.
TEST(Patrons, TheirWrathDrainsForNowAndTheirLessonForGood) {
    ItemStage stage;
    for (const auto& [code, what, lasting] :
         {std::tuple{CHAOS_REWARD_DIE, "wrath", false}, {CHAOS_REWARD_LOSE_ALL_STATS, "lesson", true}}) {
        stage.set();
        set_all_stats(18 + 50);
        // Taken after the stats are set and before the reward, as a copy: current stats below it
        // show a drain, and a changed `stat_max` shows that the drain is a lasting one.
        const auto maximum = p_ptr->stat_max;
        gain_level_reward(code);
        EXPECT_LT(sum_of(p_ptr->stat_cur), sum_of(maximum)) << "the stats after a patron's " << what;
        EXPECT_EQ(p_ptr->stat_max == maximum, !lasting)
            << "whether the highest stats are kept after a patron's " << what;
    }
}

// Runs the upkeep until the character's mutations have said something, or have had ample time to.
std::vector<std::string> await_fit(ItemStage& stage) {
    // Old messages go first, so the caller gets only what the fit said. An empty result means that
    // the whole wait passed in silence, which some tests expect and others reject.
    stage.messages();
    const int said = message_num();
    const std::string latest{message_str(0)};
    // Fits strike at random, so the wait has to be long, and the limit is what ends it for a
    // mutation that stays quiet.
    for (int step = 0; step < 100'000 && message_num() == said && message_str(0) == latest; step++)
        process_mutations();
    return stage.messages();
}

std::string_view described(Mutation mutation) {
    // The mutation must be in the table, as the result of the search is dereferenced at once.
    return std::ranges::find(mutation_table(), mutation, &MutationInfo::mutation)->description;
}

TEST(RandomMutations, EachStrikesInItsOwnWay) {
    // The position in this list is the bit of the mutation: entry 5, "BRRAAAP!", belongs to 1U <<
    // 5. The order must therefore follow the Muta2 bits. The texts are searched for within a
    // message, so a piece from its middle will do.
    constexpr std::array<std::string_view, 32> first_words = {"RAAAAGHH!",
                                                              "It's so dark",
                                                              "Your position",
                                                              "You stagger",
                                                              "Is this Chaos?",
                                                              "BRRAAAP!",
                                                              "Your musk",
                                                              "You suddenly can't",
                                                              "You decide to give",
                                                              "You erupt",
                                                              "You have attracted an undead",
                                                              "You have attracted a demon",
                                                              "Magical energy",
                                                              "Your skin rips",
                                                              "You feel a dark power",
                                                              "A shadow passes",
                                                              "You have attracted an animal",
                                                              "You feel the world",
                                                              "You mutate!",
                                                              "wound",
                                                              "wasting away",
                                                              "You have attracted a dragon",
                                                              "consciousness",
                                                              "rebellious stomach",
                                                              "mental clarity",
                                                              "strange name",
                                                              "antennae",
                                                              "You feel invincible!",
                                                              "You feel much better",
                                                              "LOW HITPOINT",
                                                              "Yawwwwwn!",
                                                              "Waves of chaotic energy"};
    ItemStage stage;
    for (int bit = 0; bit < 32; bit++) {
        SCOPED_TRACE(described(static_cast<Muta2>(1U << bit)));
        stage.set();
        p_ptr->muta2 = 1U << bit;
        // Two of the fits depend on mana: magical healing stays quiet with none, and painful
        // clarity with a full store, so the amount has to lie between.
        p_ptr->csp = 20;
        EXPECT_THAT(await_fit(stage), Contains(HasSubstr(first_words[bit])));
        EXPECT_THAT(world_faults(), IsEmpty());
    }
}

TEST(RandomMutations, SomeAreKeptQuiet) {
    const struct {
        Muta2 mutation;
        std::string_view safeguard;
        void (*prepare)();
    } cases[] = {
        {MUTA2_RANDOM_TELEPORT, "teleportation at will", [] { add_mutation(MUTA1_TELEPORT); }},
        {MUTA2_RANDOM_TELEPORT, "anti-teleportation", [] { p_ptr->anti_tele = true; }},
        {MUTA2_COWARDICE, "heroism", [] { p_ptr->hero = 10; }},
        {MUTA2_COWARDICE, "resistance to fear", [] { p_ptr->resist_fear = true; }},
        {MUTA2_ALCOHOL, "resistance to confusion", [] { p_ptr->resist_conf = true; }},
        {MUTA2_HALLUCINATION, "resistance to chaos", [] { p_ptr->resist_chaos = true; }},
        {MUTA2_ATTRACT_DEMONS, "anti-magic", [] { p_ptr->anti_magic = true; }},
        {MUTA2_DELICATE_FLESH, "resistance to shards", [] { p_ptr->resist_shard = true; }},
        {MUTA2_UNSTABLE_FORM, "resistance to chaos", [] { p_ptr->resist_chaos = true; }},
        {MUTA2_WASTING_DISEASE, "every stat sustained",
         [] {
             // All six are needed, as the disease may go for any stat and one left open would let
             // a fit through.
             p_ptr->sustain_str = p_ptr->sustain_int = p_ptr->sustain_wis = true;
             p_ptr->sustain_dex = p_ptr->sustain_con = p_ptr->sustain_chr = true;
         }},
        {MUTA2_EXPANDING_MIND, "telepathy", [] { p_ptr->telepathy = true; }},
        {MUTA2_UPSET_STOMACH, "slow digestion", [] { p_ptr->slow_digest = true; }},
        {MUTA2_RESILIENCE, "invulnerability already", [] { p_ptr->invuln = 10; }},
        {MUTA2_MAGICAL_HEALING, "no mana", [] { p_ptr->csp = 0; }},
        {MUTA2_PAINFUL_CLARITY, "full mana", [] { p_ptr->csp = p_ptr->msp; }},
        {MUTA2_CONTAGIOUS_YAWN, "anti-magic", [] { p_ptr->anti_magic = true; }},
    };
    ItemStage stage;
    for (const auto& row : cases) {
        stage.set();
        add_mutation(row.mutation);
        row.prepare();
        // Silence has to last through the full wait of await_fit(), 100000 rounds of upkeep, which
        // makes bad luck an unlikely reason for it.
        EXPECT_THAT(await_fit(stage), IsEmpty())
            << "no fit comes to one with " << row.safeguard << ":" << described(row.mutation);
    }
}

TEST(RandomMutations, AFitGoesNoFurtherThanTheCharacterAllows) {
    // Puts a light straight into its slot, replacing what was there, without the wear command and
    // its messages. Fuel is kept in `pval`; a `name1` other than 0 marks an artifact.
    const auto lantern = [](int fuel, int artifact, int sval) {
        object_type light = Scene::make(TVAL_LITE, sval);
        light.pval = static_cast<s16b>(fuel);
        light.name1 = static_cast<byte_hack>(artifact);
        inventory[INVEN_LITE] = light;
    };
    struct Case {
        std::string_view rule;
        Muta2 mutation;
        // The rows with a light capture the `lantern` helper, which a plain function pointer could
        // not hold.
        std::function<void()> prepare;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"magical healing heals no more than the mana pays for", MUTA2_MAGICAL_HEALING,
         [] {
             // A wound of 50 against 20 points of mana: one point heals one hit point, so 30 are
             // still missing and the mana is spent.
             p_ptr->chp = p_ptr->mhp - 50;
             p_ptr->csp = 20;
         },
         [] {
             EXPECT_EQ(p_ptr->mhp - p_ptr->chp, 30);
             EXPECT_EQ(p_ptr->csp, 0);
         }},
        {"painful clarity takes no more hit points than there are", MUTA2_PAINFUL_CLARITY,
         [] {
             // With 5 hit points left, all 5 go over to mana. The character ends at exactly 0,
             // which must not count as death.
             p_ptr->chp = 5;
             p_ptr->csp = 0;
         },
         [] {
             EXPECT_EQ(p_ptr->chp, 0);
             EXPECT_EQ(p_ptr->csp, 5);
             EXPECT_FALSE(death);
         }},
        {"an expanded mind contracts again", MUTA2_EXPANDING_MIND, [] { p_ptr->tim_esp = 10; },
         [] { EXPECT_EQ(p_ptr->tim_esp, 0); }},
        {"a yawn slows the character", MUTA2_CONTAGIOUS_YAWN, [] {}, [] { EXPECT_EQ(p_ptr->slow, 50); }},
        {"a yawn does not slow one with free action", MUTA2_CONTAGIOUS_YAWN, [] { p_ptr->free_act = true; },
         [] { EXPECT_EQ(p_ptr->slow, 0); }},
        {"feeding on light halves a lantern's fuel", MUTA2_FEED_ON_LIGHT,
         [=] { lantern(1000, 0, SVAL_LITE_LANTERN); }, [] { EXPECT_EQ(inventory[INVEN_LITE].pval, 500); }},
        {"feeding on light spares an artifact", MUTA2_FEED_ON_LIGHT,
         [=] { lantern(1000, 1, SVAL_LITE_LANTERN); }, [] { EXPECT_EQ(inventory[INVEN_LITE].pval, 1000); }},
        {"feeding on light spares an eternal light", MUTA2_FEED_ON_LIGHT,
         [=] { lantern(1000, 0, SVAL_LITE_ETERNAL); }, [] { EXPECT_EQ(inventory[INVEN_LITE].pval, 1000); }},
    };
    ItemStage stage;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.rule);
        stage.set();
        add_mutation(row.mutation);
        row.prepare();
        // Without a fit the checks that follow would judge the untouched setup. The wait ends with
        // the first message, so they see the effect of a single fit, as with fuel halved once from
        // 1000 to 500.
        ASSERT_THAT(await_fit(stage), Not(IsEmpty())) << "the fit never came";
        row.check();
    }
}

// A boring fit stops a rest only when the player asked to be told of boring things; some fits always do.
TEST(RandomMutations, AMinorFitStopsARestOnlyWhenAskedToAndAMajorOneAlways) {
    const struct {
        Muta2 mutation;
        bool minor_disturbs;
        bool stops;
    } cases[] = {
        {MUTA2_BORE, false, false},
        {MUTA2_BORE, true, true},
        {MUTA2_FLASHES_OF_INSIGHT, false, true},
    };
    ItemStage stage;
    for (const auto& [mutation, minor_disturbs, stops] : cases) {
        stage.set();
        add_mutation(mutation);
        disturb_minor = minor_disturbs;
        resting = 100;
        ASSERT_THAT(await_fit(stage), Not(IsEmpty())) << "the fit never came";
        EXPECT_EQ(resting == 0, stops) << "whether a fit of " << described(mutation) << " stops a rest, with "
                                       << "boring things " << (minor_disturbs ? "" : "not ") << "disturbing";
    }
    // Put back for the tests that follow, since both are globals and would otherwise carry over.
    disturb_minor = false;
    resting = 0;
}

TEST(RandomMutations, ResistingChaosKeepsADrunksEyesClear) {
    // A drunk is misled by his blurry vision one time in three, unless he resists chaos.
    constexpr int FITS = 30;
    constexpr std::string_view BLURRED = "Your blurry vision misleads you.";
    ItemStage stage;
    for (const bool resists : {false, true}) {
        Scene::reseed();
        int blurred = 0;
        for (int fit = 0; fit < FITS; ++fit) {
            stage.set();
            add_mutation(MUTA2_ALCOHOL);
            p_ptr->resist_chaos = resists;
            blurred += static_cast<int>(std::ranges::count(await_fit(stage), BLURRED));
        }
        if (resists) {
            EXPECT_EQ(blurred, 0) << "drunken fits of " << FITS
                                  << " that blurred the eyes of one who resists chaos";
        } else {
            // The bar is only above 0: with a chance of one in three, 30 fits without a single
            // blur would come about five times in a million.
            EXPECT_GT(blurred, 0) << "drunken fits of " << FITS
                                  << " that blurred the eyes, of about 10 expected";
        }
    }
}

TEST(RandomMutations, AShroudOfEvilSendsAShopkeeperRunningOnlyFromTheTown) {
    constexpr std::string_view RUNNING = "You see one of the shopkeepers running for the hills!";
    ItemStage stage;
    for (const int depth : {30, 0}) {
        stage.set();
        dun_level = depth;
        add_mutation(MUTA2_SHROUDED_IN_EVIL);
        const std::vector<std::string> said = await_fit(stage);
        // The fit itself has to come at both depths; otherwise the absence of a running shopkeeper
        // at depth 30 would prove nothing.
        ASSERT_THAT(said, Contains("You feel a dark power take hold of you."));
        EXPECT_EQ(std::ranges::count(said, RUNNING), depth == 0 ? 1 : 0)
            << "at depth " << depth << ": " << RUNNING;
    }
}

// The musk rouses and enrages the animals of the level, but never the monster in the pool's first slot:
// the one that came to the level first.
TEST(RandomMutations, TheMuskMaddensEveryAnimalButTheFirstMonsterOfTheLevel) {
    Scene scene;
    const int animal = scene.add_race({.flags3 = MON_F3_ANIMAL});
    const int beast = scene.add_race({.name = "Unnatural beast"});
    // Far beyond the reach of the musk's confusing cloud.
    monster_type& first = scene.add_monster({1, 1}, animal);
    monster_type& second = scene.add_monster({1, 60}, animal);
    monster_type& other = scene.add_monster({20, 1}, beast);
    // The exemption goes by slot, so the test would show nothing if the first monster had landed
    // elsewhere.
    ASSERT_EQ(monster_index(first), 1) << "the slot of the level's first monster";
    for (monster_type* monster : {&first, &second, &other}) monster->csleep = 100;
    add_mutation(MUTA2_STRANGE_MUSK);
    scene.messages();
    // Here the wait watches the sleepers instead of the messages: three times 100 makes 300, and
    // the sum moves once one of them stirs.
    for (int step = 0; step < 100'000 && first.csleep + second.csleep + other.csleep == 300; step++) {
        process_mutations();
    }
    ASSERT_THAT(scene.messages(), Contains("Your musk fills the air.")) << "the fit never came";
    EXPECT_EQ(second.csleep, 0) << "the sleep of an animal that smelt the musk";
    EXPECT_GE(second.mspeed, r_info[animal].speed + 10) << "the speed of an animal that smelt the musk";
    EXPECT_EQ(first.csleep, 100) << "the sleep of the animal in the pool's first slot";
    EXPECT_EQ(other.csleep, 100) << "the sleep of a monster that is no animal";
}

TEST(Polymorph, ANewRaceIsWholeAtOnce) {
    ItemStage stage;
    std::set<int> races;
    for (int trial = 0; trial < 150; trial++) {
        stage.become(RACE_HUMAN, CLASS_MAGE, 20);
        stage.make_sturdy();
        stage.messages();
        do_poly_self();
        // A polymorph is random and may leave the race alone; such a trial has nothing to check
        // here, and its messages are dropped by the next one.
        if (p_ptr->prace == RACE_HUMAN) continue;
        races.insert(p_ptr->prace);
        EXPECT_THAT(stage.messages(), Contains(StartsWith("You turn into a")));
        // `rp_ptr` and `sp_ptr` are kept apart from the numbers in the character's record, so a
        // change of race or sex that missed them would leave the old body's figures in use, the
        // experience factor below among them.
        EXPECT_EQ(rp_ptr, &race_info[p_ptr->prace]);
        EXPECT_EQ(sp_ptr, &sex_info[p_ptr->psex]);
        EXPECT_EQ(p_ptr->expfact, rp_ptr->r_exp + cp_ptr->c_exp);
        EXPECT_EQ(p_ptr->max_plv, p_ptr->lev);
        EXPECT_GT(p_ptr->wt, 0);
    }
    // Guards the loop against passing with few or no changes of race, as unchanged trials are
    // skipped.
    EXPECT_GT(races.size(), 5U);
}

TEST(Polymorph, ANewRaceEndsTheChangesAndShedMutationsAreGone) {
    // A character of level 1 with no experience keeps the level whatever the new race, so nothing but
    // a further change could speak after the new race.
    ItemStage stage;
    Scene::reseed();
    std::set<int> races;
    std::set<int> sexes;
    int shed = 0;
    for (int trial = 0; trial < 600; trial++) {
        stage.become(RACE_HUMAN, CLASS_MAGE, 1);
        stage.make_sturdy();
        add_mutation(MUTA3_FUR);
        stage.messages();
        do_poly_self();
        const std::vector<std::string> said = stage.messages();
        const auto turned = std::ranges::find_if(
            said, [](const std::string& line) { return line.starts_with("You turn into a"); });
        if (turned != said.end()) {
            // The next line is read only when the check fails, and then there is one, so the
            // failure text never looks past the end.
            EXPECT_EQ(turned + 1, said.end()) << "nothing follows a new race, yet came: " << *(turned + 1);
            EXPECT_NE(p_ptr->prace, RACE_HUMAN) << "the new race is another";
            EXPECT_EQ(*turned, format("You turn into a%s %s!", p_ptr->prace == RACE_ELDREN ? "n" : "",
                                      race_info[p_ptr->prace].title));
            races.insert(p_ptr->prace);
            sexes.insert(p_ptr->psex);
        }
        const auto gone = std::ranges::find(said, "All of your lovely mutations go away!");
        // A further change may bring a new mutation after the shedding, and such a trial says
        // nothing about the shed ones. The search starts at the shedding line, since a mutation
        // gained before it must be gone as well.
        if (gone != said.end() && std::find(gone, said.end(), "You mutate!") == said.end()) {
            ++shed;
            EXPECT_FALSE(has_any_mutation()) << "shed mutations are gone";
        }
    }
    EXPECT_TRUE(races.contains(RACE_ELDREN)) << "the draws reach the one race that takes \"an\"";
    EXPECT_EQ(sexes.size(), 2U) << "the new body's sex is drawn again";
    EXPECT_GT(shed, 0);
}

TEST(Polymorph, OneOrTwoChangesComeAtOnceAndAnAbominationEndsWithTwoStatsTradingPlaces) {
    // Six changes of fifteen say so in a line of their own: rerating, shedding mutations or finding none,
    // easing or opening a wound, and turning into an abomination. The body is hurt and cut, so that every
    // change of its wounds is told, and its stats lie apart and below 18, so that withering lowers each by
    // one and leaves them in order.
    const std::set<std::string_view> told = {"Re-rating hit points...",
                                             "You feel as if you almost lost something...",
                                             "All of your lovely mutations go away!",
                                             "Your wounds are polymorphed into less serious ones.",
                                             "A new wound was created!",
                                             "You polymorph into an abomination!"};
    // Half of the calls make a second change, and each change is a told one six times in fifteen:
    // 0.5 * 0.4 * 0.4 = 0.08. Were there always two, the share would be 0.16, and the number of
    // calls is chosen to tell these apart.
    const double both_told = 0.5 * (6.0 / 15) * (6.0 / 15);
    const int CALLS = trials_to_tell(both_told, 2 * both_told);  // one or two changes told from always two
    ItemStage stage;
    Scene::reseed();
    int told_twice = 0;
    int abominations = 0;
    int out_of_order = 0;
    for (int call = 0; call < CALLS; call++) {
        stage.become(RACE_HUMAN, CLASS_MAGE, 1);
        stage.make_sturdy();
        p_ptr->chp = p_ptr->mhp / 2;
        p_ptr->cut = 1000;
        p_ptr->stat_max = p_ptr->stat_cur = {4, 6, 8, 10, 12, 14};
        stage.messages();
        do_poly_self();
        const std::vector<std::string> said = stage.messages();
        told_twice +=
            std::ranges::count_if(said, [&](const std::string& line) { return told.contains(line); }) == 2;
        if (std::ranges::count(said, "You polymorph into an abomination!")) {
            ++abominations;
            // All six values differ and start in ascending order, so trading any two breaks it: 4
            // and 10 swapped give 10, 6, 8, 4, 12, 14.
            out_of_order += !std::ranges::is_sorted(p_ptr->stat_cur);
        }
    }
    EXPECT_TRUE(share_near("calls in which two changes are told", told_twice, CALLS, both_told));
    // Too few abominations would make the share below meaningless, and none at all would let it
    // pass as 0 of 0.
    ASSERT_GT(abominations, 10);
    EXPECT_GE(out_of_order, abominations * 9 / 10)
        << "an abomination's two stats trade places at last: " << out_of_order << " of " << abominations
        << " left the stats out of order";
}

TEST(Polymorph, TwoStatsTradePlaces) {
    Scene scene;
    // Each current value lies 6 below its maximum, and every maximum is 11 plus its index. If the
    // first and fourth trade places, the maxima there are 14 and 11 and the current values 8 and
    // 5: two places moved, and the gap of 6 kept, which shows that both arrays traded alike.
    p_ptr->stat_max = {11, 12, 13, 14, 15, 16};
    p_ptr->stat_cur = {5, 6, 7, 8, 9, 10};
    mutate_player();
    int moved = 0;
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        moved += p_ptr->stat_max[stat] != 11 + stat;
        EXPECT_EQ(p_ptr->stat_cur[stat], p_ptr->stat_max[stat] - 6);
    }
    EXPECT_EQ(moved, 2);
}

TEST(Polymorph, AnUnhurtBodyCanOnlyGainAWound) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 20);
    Scene::reseed();
    const int TRIALS = trials_to_tell(0.2, 0.25);  // a fifth told from a quarter
    int wounds = 0;
    for (int trial = 0; trial < TRIALS; trial++) {
        p_ptr->chp = p_ptr->mhp;
        p_ptr->cut = 0;
        do_poly_wounds();
        // The cut is as deep as the hit points lost; without a wound both sides are 0, so the
        // check holds for each trial.
        EXPECT_EQ(p_ptr->cut, p_ptr->mhp - p_ptr->chp);
        wounds += p_ptr->cut != 0;
    }
    EXPECT_TRUE(share_near("polymorphs of an unhurt body that wounded it", wounds, TRIALS, 0.2));
}

TEST(Polymorph, AHurtBodysWoundsAreMostlyEasedAndItsCutWithThem) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 20);
    Scene::reseed();
    const int TRIALS = trials_to_tell(0.8, 0.75);  // four fifths told from three quarters
    int eased = 0;
    for (int trial = 0; trial < TRIALS; trial++) {
        // Half health and a cut of 500 leave room to see either outcome: eased wounds raise the
        // hit points and lower the cut, while a new one takes hit points and sets the cut anew.
        p_ptr->chp = p_ptr->mhp / 2;
        p_ptr->cut = 500;
        const int hit_points = p_ptr->chp;
        scene.messages();
        do_poly_wounds();
        if (!std::ranges::count(scene.messages(), "Your wounds are polymorphed into less serious ones.")) {
            // Were the new cut added to the old one, it would be 500 too deep; losing 12 points
            // has to leave a cut of exactly 12.
            EXPECT_EQ(p_ptr->cut, hit_points - p_ptr->chp) << "a new wound's cut replaces the old one";
            continue;
        }
        ++eased;
        EXPECT_GT(p_ptr->chp, hit_points) << "eased wounds heal";
        EXPECT_LT(p_ptr->cut, 500) << "eased wounds bleed less";
    }
    EXPECT_TRUE(share_near("polymorphs of a hurt body that eased its wounds", eased, TRIALS, 0.8));
}

}  // namespace
}  // namespace tolvern
