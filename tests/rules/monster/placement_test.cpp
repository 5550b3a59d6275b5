/*
 * Drives the monster code through small hand-drawn levels and made-up races, and checks which
 * races are drawn, where they land, how many come and in what state. A Scene sets up the level,
 * and the calls under test then read and change shared globals: r_info for races, m_list and m_cnt
 * for monsters, dun_level for depth and rating for the level feeling. Tests that repeat a
 * placement call wipe_m_list between rounds, so that m_cnt and m_list[1] speak of the latest round
 * alone. Where chance decides, a test reseeds, counts outcomes over many rounds and compares the
 * count with a worked-out share or mean, or with a loose bound.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "model/energy.hpp"
#include "model/grid.hpp"
#include "model/quest.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/pool.hpp"
#include "rules/monster/race_choice.hpp"
#include "rules/monster/summoning.hpp"
#include "support/keyword_names.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Places one monster awake: the first false is the sleep flag, which the test of newcomers' sleep
// sets to true.
bool place(Grid grid, int r_idx) {
    return place_monster_one(grid.y, grid.x, r_idx, false, false);
}

// Gathers the race of each living monster once, in rising order of index. The expectations that
// use it with ElementsAre list races added later first, because add_race gives them lower indices.
std::set<int> races_present() {
    std::set<int> races;
    for (const monster_type& monster : live_monsters()) races.insert(monster.r_idx);
    return races;
}

// Draws for level 10 many times and compares the whole set of results, so both a missing race and
// an unwanted one fail the test.
TEST(RaceChoice, DrawsOnlyWhatMayAppearAtThisDepth) {
    Scene scene;
    scene.forget_shipped_races();
    const int native = scene.add_race({.level = 10});
    // Level 14 is what one rise in depth can reach from 10: a quarter of 10 is 2, and 2 more makes
    // 4.
    const int a_little_deeper = scene.add_race({.level = 14});
    // Even two rises of 4 stop at 18, so a race of level 20 stays out of reach.
    scene.add_race({.level = 20});
    // This race is shallow enough for the level asked, 10, but its flag ties it to dun_level,
    // which is less than 5 here. The race forced at exactly dun_level, added below, may appear.
    scene.add_race({.level = 5, .flags1 = MON_F1_FORCE_DEPTH});
    // A unique that already stands on the level must not be drawn a second time, so its race is
    // missing from the expected set.
    scene.add_monster({1, 1}, {.flags1 = MON_F1_UNIQUE});
    const int forced_here = scene.add_race({.level = dun_level, .flags1 = MON_F1_FORCE_DEPTH});

    std::set<int> drawn;
    for (int i = 0; i < 1000; ++i) drawn.insert(get_mon_num(10));
    EXPECT_THAT(drawn, ElementsAre(forced_here, a_little_deeper, native));
    EXPECT_EQ(r_info[get_mon_num(0)].level, 0);

    {
        // The filter holds as long as this object lives. With every race refused the draw returns
        // 0, and once the block ends the same call finds a race again.
        const RaceFilter nothing{[](const monster_race&) { return false; }};
        EXPECT_EQ(get_mon_num(10), 0);
    }
    EXPECT_NE(get_mon_num(10), 0);
}

TEST(RaceChoice, ReachesDeeperNowAndThenAndFavoursTheDeeperOfSeveralDraws) {
    // One call in 40 takes a single draw, one in 50 the deeper of two and one in 10 the deepest of three.
    // The depth of a draw below the town is raised by a quarter and 2, at most 5, one time in 35, and a
    // second time in 35 on top of that.
    const auto deepest_of = [](double one) {
        const auto missed = [&](int draws) { return std::pow(1 - one, draws); };
        // The chance that at least one of the draws hits the deep race, weighted by how often one,
        // two or three draws are made. With a chance of 1/3 a draw this is 0.4 * 0.333 + 0.5 *
        // 0.556 + 0.1 * 0.704, about 0.48.
        return 0.4 * (1 - missed(1)) + 0.5 * (1 - missed(2)) + 0.1 * (1 - missed(3));
    };
    // The chance of at least one rise in depth: 1 - 1156/1225, about 0.056. It is taken once for
    // the call, not for each draw, so it multiplies deepest_of from outside.
    const double boosted = 1 - (34.0 / 35) * (34.0 / 35);
    // The rows at depth 20 test the cap: a quarter of 20 and 2 would be 7, but 5 is the most, so
    // level 25 needs one rise and level 27 needs both. In the town a rise would be 0 + 2, just
    // enough for level 2, and the share of 0 shows that none is made there.
    const struct {
        std::string_view what;
        int depth;
        int shallow;
        int shallow_races;
        int deep;
        double share;
        int draws;
    } cases[] = {
        {"one race of the depth against two lesser", 10, 5, 2, 10, deepest_of(1 / 3.0), 80000},
        {"a race one level down", 10, 10, 1, 11, boosted * deepest_of(1 / 2.0), 20000},
        {"a race five levels down", 20, 20, 1, 25, boosted * deepest_of(1 / 2.0), 20000},
        {"a race seven levels down", 20, 20, 1, 27, 1 / (35.0 * 35) * deepest_of(1 / 2.0), 20000},
        {"a race two levels down from the town", 0, 0, 1, 2, 0, 2000},
    };
    Scene scene;
    for (const auto& [what, depth, shallow, shallow_races, deep, share, draws] : cases) {
        // The races of the row before must go, or they would share in the draws and lower the
        // expected chance.
        scene.forget_shipped_races();
        for (int i = 0; i < shallow_races; ++i) scene.add_race({.level = shallow});
        const int deeper = scene.add_race({.level = deep});

        Scene::reseed();
        int drawn = 0;
        for (int i = 0; i < draws; ++i) drawn += get_mon_num(depth) == deeper;
        EXPECT_TRUE(share_near(format("draws of %s at depth %d", what, depth), drawn, draws, share));
    }
}

TEST(Placement, NeedsAnOpenGridWithoutARune) {
    Scene scene{"###########", "#@;_+:#'^>#", "###########"};
    const int race = scene.add_race({});
    // Columns 0 to 6 refuse a monster, among them the wall, the player and the glyph, while 7 to 9
    // take one.
    for (int x = 0; x <= 9; ++x) EXPECT_EQ(place({1, x}, race), x >= 7) << x;
    // The loop has just put a monster on this grid, so the same call now fails.
    EXPECT_FALSE(place({1, 7}, race));
}

TEST(Placement, KeepsExtremeRacesWithinTheirFields) {
    Scene scene;
    const int hollow = scene.add_race({});
    // No hit dice would give no hit points at all; a monster must still start with at least 1.
    r_info[hollow].hdice = 0;
    EXPECT_EQ(scene.add_monster({1, 1}, hollow).maxhp, 1);

    const int vast = scene.add_race({.speed = 255});
    // The full hit points would be 255 * 255 = 65025, far beyond 32767, the most that a signed
    // 16-bit number holds.
    r_info[vast].hdice = r_info[vast].hside = 255;
    // Sleep starts at twice this value plus a roll of up to ten times it, so even the least,
    // 60001, passes 32767 and could turn negative if it were stored without a limit.
    r_info[vast].sleep = 30000;
    // Column 1 is taken by the monster without hit dice. Each newcomer stays where it is put, so
    // each needs a grid of its own.
    for (int x = 2; x < 20; ++x) {
        ASSERT_TRUE(place_monster_one(1, x, vast, true, false));
        // hack_m_idx_ii holds the index of the monster placed last. It tells of this placement
        // only if the call succeeded, hence the ASSERT before it.
        const monster_type& monster = m_list[hack_m_idx_ii];
        EXPECT_EQ(monster.hp, 32767);
        // A common race varies by 1 in speed, and 255 + 1 must not wrap round to a very slow
        // monster.
        EXPECT_GT(monster.mspeed, 250);
        EXPECT_GT(monster.csleep, 0);
    }

    // Rolled, these dice pass 32767 about every second time.
    r_info[vast].flags1 &= ~MON_F1_FORCE_MAXHP;
    for (int x = 2; x < 20; ++x) {
        ASSERT_TRUE(place_monster_one(2, x, vast, true, false));
        // The dice average 255 * 128 = 32640 with a deviation of about 1175, so 25000 lies more
        // than six deviations below. A total that wrapped past 32767 would come out negative and
        // fail.
        EXPECT_GT(m_list[hack_m_idx_ii].hp, 25000);
    }
}

TEST(Placement, RollsTheSleepSpeedAndEnergyOfEachNewcomer) {
    Scene scene;
    const int sleeper = scene.add_race({.speed = 110});
    r_info[sleeper].sleep = 10;
    const int unique = scene.add_race({.speed = 110, .flags1 = MON_F1_UNIQUE});

    // Places the race 200 times on one grid and collects the values seen of one field. The wipe
    // frees the grid and lets a unique come again. An ASSERT cannot be used in a lambda that
    // returns a value, so a failed placement gives {-1}, which no expectation below accepts.
    const auto roll = [](int race, bool asleep, auto field) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            wipe_m_list();
            if (!place_monster_one(5, 5, race, asleep, false)) return std::set<int>{-1};
            seen.insert(field(m_list[hack_m_idx_ii]));
        }
        return seen;
    };
    const auto sleep = [](const monster_type& monster) { return int{monster.csleep}; };
    const auto speed = [](const monster_type& monster) { return int{monster.mspeed}; };
    const auto energy = [](const monster_type& monster) { return int{monster.energy}; };

    Scene::reseed();
    const std::set<int> slept = roll(sleeper, true, sleep);
    // Twice the race's sleep plus 1 to 100 gives 20 + 1 = 21 at least and 20 + 100 = 120 at most.
    EXPECT_GE(*slept.begin(), 21) << "the shortest sleep of a race of sleep 10";
    EXPECT_LE(*slept.rbegin(), 120) << "the longest sleep of a race of sleep 10";
    EXPECT_THAT(roll(sleeper, false, sleep), ElementsAre(0)) << "the sleep of one placed awake";
    EXPECT_THAT(roll(sleeper, false, speed), ElementsAre(109, 110, 111)) << "the speeds of a common race";
    EXPECT_THAT(roll(unique, false, speed), ElementsAre(110)) << "the speeds of a unique";
    const std::set<int> energies = roll(sleeper, false, energy);
    // With 100 possible values, 200 even rolls would show about 87 of them, so 50 leaves wide room
    // for chance.
    EXPECT_GT(energies.size(), 50u) << "the different energies that newcomers start with";
    EXPECT_LT(*energies.rbegin(), 100) << "the most energy that a newcomer starts with";
}

TEST(Placement, AGroupIsSmallerAboveItsDepthAndLargerBelowIt) {
    // 1 to 13, less 1 to the levels that the race is out of depth, or more by 1 to the levels that it is
    // below its depth, at most 12; never fewer than one. The means and spreads are worked out over every
    // roll of the two dice. Each row's mean is told from that of its nearest slip: at its depth a die of
    // 12 (6.5), out of depth a penalty of up to half the levels (3.19), below it a bonus of up to half
    // the levels (11).
    const struct {
        std::string_view what;
        int race_level;
        int fewest;
        int most;
        double mean;
        double spread;
        double slipped;
    } cases[] = {
        {"a race of the depth", 20, 1, 13, 7, 3.742, 6.5},
        {"a race 20 levels deeper", 40, 1, 12, 2.1, 2.322, 3.19},
        {"a race 15 levels shallower", 5, 2, 25, 14.6, 5.327, 11},
    };
    Scene scene;
    dun_level = 20;
    for (const auto& [what, race_level, fewest, most, mean, spread, slipped] : cases) {
        const int pack = scene.add_race({.level = race_level, .flags1 = MON_F1_FRIENDS});
        Scene::reseed();
        std::set<int> sizes;
        int total = 0;
        // The mean of n groups strays by about spread / sqrt(n). This n makes the gap to the
        // slipped mean two deviations wider than mean_near is meant to allow, so a slip would be
        // noticed. The first row, with a gap of 0.5, needs about 56 times the square of
        // DEVIATIONS_ALLOWED + 2. Squaring also removes the minus sign where the slipped mean is
        // the larger.
        const int groups =
            static_cast<int>(std::ceil(std::pow((DEVIATIONS_ALLOWED + 2) * spread / (mean - slipped), 2)));
        for (int i = 0; i < groups; ++i) {
            // Without the wipe m_cnt would add up the groups of all rounds, and the old monsters
            // would take the room of the new.
            wipe_m_list();
            ASSERT_TRUE(place_monster_aux(10, 40, pack, false, true, false));
            sizes.insert(m_cnt);
            total += m_cnt;
        }
        EXPECT_GE(*sizes.begin(), fewest) << "the smallest group of " << what;
        EXPECT_LE(*sizes.rbegin(), most) << "the largest group of " << what;
        EXPECT_TRUE(mean_near(format("the size of a group of %s", what), total, groups, mean, spread));
    }
}

TEST(Placement, AQuestLimitsOnlyItsOwnRaceOnItsOwnLevel) {
    Scene scene;
    const int quarry = scene.add_race({.flags1 = MON_F1_QUESTOR});
    // Two of the five are already accounted for, so 5 - 2 = 3 may still be placed and the fourth
    // is refused.
    q_list[1] = {.level = dun_level, .r_idx = quarry, .cur_num = 2, .max_num = 5};
    for (int x = 1; x <= 4; ++x) EXPECT_EQ(place({1, x}, quarry), x <= 3) << "the quarry, number " << x;

    // The quest of another level's quarry, which is marked as a quarry too.
    const int other = scene.add_race({.flags1 = MON_F1_QUESTOR});
    for (int x = 1; x <= 4; ++x) {
        EXPECT_TRUE(place({2, x}, other))
            << "another quarry, number " << x << ", was refused though its quest is on another level";
    }

    // The quest keeps the level number it was given above, so moving dun_level away lifts the
    // limit. Grid {1, 4} is still free because the fourth quarry was refused there.
    dun_level = 2;
    EXPECT_TRUE(place({1, 4}, quarry)) << "the quarry on another level";
}

TEST(Placement, ALeaderBringsLesserKinAndAGroupLeavesTheFeelingAlone) {
    Scene scene;
    scene.forget_shipped_races();
    dun_level = 20;
    // The leader is 3 levels too deep for this level and unique, and the rating expected below, 6,
    // is twice that gap. The escort, of level 5, adds nothing to it.
    const int leader = scene.add_race({.symbol = 'o', .level = 23, .flags1 = MON_F1_UNIQUE | MON_F1_ESCORT});
    const int follower = scene.add_race({.symbol = 'o', .level = 5});
    const int deeper_kin = scene.add_race({.symbol = 'o', .level = 24});
    const int other_symbol = scene.add_race({.symbol = 'k', .level = 5});
    const int lesser_unique = scene.add_race({.symbol = 'o', .level = 5, .flags1 = MON_F1_UNIQUE});

    ASSERT_TRUE(place_monster_aux(10, 10, leader, false, true, false));
    EXPECT_THAT(races_present(), ElementsAre(follower, leader))
        << "the escort should be the lesser kin " << follower << ", never the deeper kin " << deeper_kin
        << ", the other symbol " << other_symbol << " or the lesser unique " << lesser_unique;
    EXPECT_EQ(rating, 6);

    wipe_m_list();
    const int pack = scene.add_race({.level = 21, .flags1 = MON_F1_FRIENDS});
    // Six groups are placed, at x = 5, 15 and so on to 55. Each race is one level too deep and may
    // add 1 for the group, not 1 for each member.
    for (int x = 5; x < 60; x += 10) place_monster_aux(4, x, pack, false, true, false);
    // More than 12 monsters from six groups proves that there were followers who could have raised
    // the rating wrongly.
    EXPECT_GT(m_cnt, 12);
    // wipe_m_list leaves the rating alone, so the 6 from the leader above is still in the sum.
    EXPECT_EQ(rating, 6 + 6);
}

TEST(Placement, EscortsAreKinUpToTheLeadersLevelAndComeInGroupsWhenEitherSaysSo) {
    // The last column tells whether escorts should spill beyond 3 grids from the leader: single
    // ones stay close, while groups need more room. It is true when either the leader's or the
    // kin's flags ask for groups.
    const struct {
        std::string_view what;
        u32b leader_flags;
        u32b kin_flags;
        bool spread;
    } cases[] = {
        {"a leader of single escorts", MON_F1_ESCORT, 0, false},
        {"a leader of many", MON_F1_ESCORT | MON_F1_ESCORTS, 0, true},
        {"a leader of kin that go in groups", MON_F1_ESCORT, MON_F1_FRIENDS, true},
    };
    Scene scene;
    dun_level = 30;
    for (const auto& [what, leader_flags, kin_flags, spread] : cases) {
        SCOPED_TRACE(what);
        scene.forget_shipped_races();
        const int leader = scene.add_race({.symbol = 'o', .level = 23, .flags1 = leader_flags});
        // A race of the leader's own level still counts as kin; the test above shows that one
        // level more does not.
        const int peer = scene.add_race({.symbol = 'o', .level = 23, .flags1 = kin_flags});
        const int lesser = scene.add_race({.symbol = 'o', .level = 10, .flags1 = kin_flags});
        wipe_m_list();
        Scene::reseed();
        ASSERT_TRUE(place_monster_aux(10, 40, leader, false, true, false));

        int leaders = 0;
        int farthest = 0;
        for (const monster_type& monster : live_monsters()) {
            leaders += monster.r_idx == leader;
            farthest = std::max(farthest, distance(grid_of(monster), Grid{10, 40}));
        }
        // The leader's own race has the right symbol and level too, but must not be picked as its
        // own escort.
        EXPECT_EQ(leaders, 1) << "monsters of the leader's own race";
        EXPECT_THAT(races_present(), ElementsAre(lesser, peer, leader)) << "kin of its level and below";
        EXPECT_EQ(farthest > 3, spread) << "an escort stands " << farthest << " grids from its leader";
    }
}

TEST(Placement, AHordeIsOfOneSymbolUnderALeaderWhoIsNoUnique) {
    Scene scene;
    scene.forget_shipped_races();
    // Two races for each of two symbols make a mixed horde possible, so agreement on the symbol
    // means something.
    for (const char symbol : {'o', 'o', 'k', 'k'}) scene.add_race({.symbol = symbol});
    scene.add_race({.symbol = 'u', .flags1 = MON_F1_UNIQUE});

    ASSERT_TRUE(alloc_horde(10, 10));
    EXPECT_GE(m_cnt, 7);
    // m_list[1] is the first monster placed on an empty level, which is the leader.
    for (const monster_type& monster : live_monsters())
        EXPECT_EQ(race_of(monster).d_char, race_of(m_list[1]).d_char);

    // If the unique were drawn as leader as often as each of the other four races, 20 hordes would
    // all miss it only about once in 87 runs.
    for (int i = 0; i < 20; ++i) {
        wipe_m_list();
        ASSERT_TRUE(alloc_horde(10, 10));
        EXPECT_FALSE(is_unique(race_of(m_list[1]))) << "a horde led by a unique";
    }
}

TEST(Placement, ARandomMonsterAppearsFartherThanAskedAndNowAndThenAsAHorde) {
    Scene scene;
    scene.forget_shipped_races();
    scene.add_race({});

    // One in 5000 for each level of depth; enough monsters to tell it from one in 10000 a level.
    dun_level = 40;
    Scene::reseed();
    int hordes = 0;
    // Asks for enough rounds to tell a share of 0.008 from one of 0.004.
    const int MONSTERS = trials_to_tell(40 / 5000.0, 40 / 10000.0);
    for (int i = 0; i < MONSTERS; ++i) {
        wipe_m_list();
        ASSERT_TRUE(alloc_monster(0, false));
        // The race has no flag for groups, so more than one monster can only mean a horde.
        hordes += m_cnt > 1;
    }
    EXPECT_TRUE(share_near("monsters at depth 40 that came as a horde", hordes, MONSTERS, 40 / 5000.0));

    dun_level = 1;
    // The free grids lie 1, 2 and 3 away from the player. Asking for more than 2 leaves just the
    // last, and asking for more than 3 leaves none.
    scene.draw({"######", "#@...#", "######"});
    for (int i = 0; i < 20; ++i) {
        wipe_m_list();
        // A round that places nothing is let pass; the distance is checked when a monster has
        // come.
        if (alloc_monster(2, false)) {
            EXPECT_EQ(m_list[1].cdis, 3) << "the distance of a monster asked beyond 2";
        }
        EXPECT_FALSE(alloc_monster(3, false)) << "a monster asked beyond 3 where nothing is";
    }
}

TEST(Summoning, EachTypeBringsItsOwnKind) {
    Scene scene;
    scene.forget_shipped_races();
    const int wolf = scene.add_race({.symbol = 'C', .flags3 = MON_F3_ANIMAL});
    const int hound = scene.add_race({.symbol = 'Z', .flags3 = MON_F3_ANIMAL, .flags4 = MON_F4_BR_FIRE});
    // The evil warg and the two fire breathers are animals, yet fail as natural animals, which
    // leaves the wolf alone in that row.
    const int warg = scene.add_race({.symbol = 'C', .flags3 = MON_F3_ANIMAL | MON_F3_EVIL});
    const int breather = scene.add_race({.symbol = 'C', .flags3 = MON_F3_ANIMAL, .flags4 = MON_F4_BR_FIRE});
    const int wight = scene.add_race({.symbol = 'W', .flags3 = MON_F3_UNDEAD});
    const int king = scene.add_race({.symbol = 'W', .flags1 = MON_F1_UNIQUE, .flags3 = MON_F3_UNDEAD});
    const int warrior =
        scene.add_race({.name = "Warrior of the Dawn", .symbol = 'p', .level = 2, .flags1 = MON_F1_FRIENDS});
    // The symbol that SUMMON_KIN looks for. It fits both the wight and the king, but the king is
    // unique and stays away.
    summon_kin_type = 'W';
    p_ptr->lev = 2;  // so that races of level 1 are minor

    // An empty list means that nothing may answer: no dragon exists here, and 999 is no known
    // type.
    const struct {
        int type;
        std::vector<int> races;
    } cases[] = {
        {SUMMON_HOUND, {wolf, hound, warg, breather}},
        {SUMMON_NATURE_ANIMAL, {wolf}},
        {SUMMON_UNDEAD, {wight}},
        {SUMMON_HI_UNDEAD, {wight, king}},
        {SUMMON_UNIQUE, {king}},
        {SUMMON_KIN, {wight}},
        {SUMMON_DAWN, {warrior}},
        {SUMMON_MINOR, {wolf, hound, warg, breather, wight}},
        {SUMMON_DRAGON, {}},
        {999, {}},
    };
    for (const auto& [type, races] : cases) {
        std::set<int> came;
        // The longest row has five races. With equal chances, 40 summonses miss one of them less
        // than once in a thousand runs.
        for (int i = 0; i < 40; ++i) {
            if (summon_specific(py, px, 1, type)) came.insert(m_list[1].r_idx);
            // The warrior's race goes in groups, but this call must still bring one monster at
            // most.
            EXPECT_LE(m_cnt, 1);
            wipe_m_list();
        }
        EXPECT_THAT(came, UnorderedElementsAreArray(races)) << type;
    }

    ASSERT_TRUE(summon_specific_friendly(py, px, 1, SUMMON_DAWN, true));
    for (const monster_type& monster : live_monsters()) EXPECT_TRUE(is_pet(monster));
    // At depth 10 a group of level-2 warriors has at least 1 + 1 = 2 members, so a count of 1
    // cannot be a group that happened to be small.
    dun_level = 10;
    for (int i = 0; i < 5; ++i) {
        wipe_m_list();
        ASSERT_TRUE(summon_specific_friendly(py, px, 1, SUMMON_DAWN, false));
        EXPECT_EQ(m_cnt, 1) << "friends summoned without their group";
    }
}

// Each type of summons calls only its own kind: beside those that answer, each row sets races that are one
// trait short of it.
TEST(Summoning, EachTypeLeavesOutWhatIsNotOfItsKind) {
    constexpr u32b UNIQUE = MON_F1_UNIQUE;
    // Both lists become races of the same scene, so those that should refuse are there to be drawn
    // in every summons of the row.
    const struct {
        std::string_view type_name;
        int type;
        std::vector<TestRace> answer;
        std::vector<TestRace> refuse;
    } cases[] = {
        {"ants", SUMMON_ANT, {{.symbol = 'a'}}, {{.symbol = 'S'}}},
        {"molds", SUMMON_MOLD, {{.symbol = 'm'}}, {{.symbol = 'M'}}},
        {"bats", SUMMON_BAT, {{.symbol = 'b'}}, {{.symbol = 'B'}}},
        {"quylthulgs", SUMMON_QUYLTHULG, {{.symbol = 'Q'}}, {{.symbol = 'q'}}},
        {"vortices", SUMMON_VORTEX, {{.symbol = 'v'}}, {{.symbol = 'V'}}},
        {"treasure", SUMMON_TREASURE, {{.symbol = '$'}}, {{.symbol = '!'}}},
        {"mimics",
         SUMMON_MIMIC,
         {{.symbol = '!'}, {.symbol = '?'}, {.symbol = '='}, {.symbol = '$'}, {.symbol = '|'}},
         {{.symbol = 'q'}}},
        {"cyberdemons", SUMMON_CYBER, {{.symbol = 'U', .flags4 = MON_F4_ROCKET}}, {{.symbol = 'U'}}},
        {"phantoms", SUMMON_PHANTOM, {{.name = "Phantom warrior"}}, {{.name = "Ghost warrior"}}},
        {"natural animals",
         SUMMON_NATURE_ANIMAL,
         {{.symbol = 'C', .flags3 = MON_F3_ANIMAL}},
         {{.symbol = 'C', .flags3 = MON_F3_ANIMAL | MON_F3_DRAGON},
          {.symbol = 'C', .flags3 = MON_F3_ANIMAL | MON_F3_UNDEAD},
          {.symbol = 'C', .flags3 = MON_F3_ANIMAL | MON_F3_DEMON}}},
        {"greater undead",
         SUMMON_HI_UNDEAD,
         {{.symbol = 'L'}, {.symbol = 'V'}, {.symbol = 'W', .flags1 = UNIQUE}},
         {{.symbol = 'z'}}},
        {"greater undead but uniques",
         SUMMON_HI_UNDEAD_NO_UNIQUE,
         {{.symbol = 'L'}, {.symbol = 'V'}, {.symbol = 'W'}},
         {{.symbol = 'L', .flags1 = UNIQUE}, {.symbol = 'z'}}},
        {"ancient dragons",
         SUMMON_HI_DRAGON,
         {{.symbol = 'D'}, {.symbol = 'D', .flags1 = UNIQUE}},
         {{.symbol = 'd'}}},
        {"ancient dragons but uniques",
         SUMMON_HI_DRAGON_NO_UNIQUE,
         {{.symbol = 'D'}},
         {{.symbol = 'D', .flags1 = UNIQUE}, {.symbol = 'd'}}},
        {"any monster but uniques", SUMMON_NO_UNIQUE, {{.symbol = 'q'}}, {{.symbol = 'q', .flags1 = UNIQUE}}},
    };
    Scene scene;
    for (const auto& [type_name, type, answer, refuse] : cases) {
        scene.forget_shipped_races();
        // Each race by its symbol, its place in the row and whether it should answer.
        std::map<int, std::string> names;
        std::set<std::string> answering;
        for (std::size_t i = 0; i < answer.size(); ++i) {
            // The number keeps races of one symbol apart, such as the unique and the common 'D',
            // and the name makes a failed comparison readable.
            const std::string name = format("'%c' #%d, of those that answer", answer[i].symbol, i + 1);
            names[scene.add_race(answer[i])] = name;
            answering.insert(name);
        }
        for (std::size_t i = 0; i < refuse.size(); ++i) {
            names[scene.add_race(refuse[i])] =
                format("'%c' #%d, of those that refuse", refuse[i].symbol, i + 1);
        }
        std::set<std::string> came;
        for (int i = 0; i < 60; ++i) {
            // A race that is not of this row would enter an empty name here and so fail the
            // comparison too.
            if (summon_specific(py, px, 1, type)) came.insert(names[m_list[1].r_idx]);
            wipe_m_list();
        }
        // Equality checks both sides at once: each race that should answer came within 60
        // summonses, and none of the others did.
        EXPECT_EQ(came, answering) << "the races that answered a summons of " << type_name;
    }
}

TEST(Summoning, LandsBesideOrTwoAwayButNeverOnAGlyph) {
    Scene scene{"#######", "###a###", "##;;;##", "##;@;##", "##;;;##", "#######"};
    scene.forget_shipped_races();
    scene.add_race({});
    // Only the last five of twenty tries reach two grids away; each draws one of the grids within two of
    // the player that he can see, of which one alone is free.
    int in_reach = 0;
    for (const Grid grid : level_grids()) {
        // Walls in sight and the player's own grid count as well, since a try can be spent on
        // them.
        in_reach +=
            in_bounds(grid.y, grid.x) && distance(player_grid(), grid) <= 2 && los(py, px, grid.y, grid.x);
    }
    // One minus the chance that every try misses. If 20 grids were in reach, five tries would
    // succeed with 1 - 0.95^5, about 0.23, and four with about 0.19.
    const auto finds_it_in = [in_reach](int tries) { return 1 - std::pow(1 - 1.0 / in_reach, tries); };
    const int SUMMONSES = trials_to_tell(finds_it_in(5), finds_it_in(4));  // five tries told from four
    Scene::reseed();
    int landed = 0;
    for (int i = 0; i < SUMMONSES; ++i) {
        wipe_m_list();
        // A summons that finds no room is a miss: it counts in SUMMONSES but not in landed.
        if (!summon_specific(py, px, 1, SUMMON_MONSTER)) continue;
        ++landed;
        ASSERT_EQ(grid_of(m_list[1]), scene.at('a')) << "where a summons lands beside a ring of glyphs";
    }
    EXPECT_TRUE(share_near("summonses that found the one free grid", landed, SUMMONSES, finds_it_in(5)));

    // Now all eight neighbours are free. The first fifteen tries look one grid away, so one of
    // them succeeds before the reach grows to two.
    scene.draw({"#######", "#.....#", "#.....#", "#..@..#", "#.....#", "#.....#", "#######"});
    for (int i = 0; i < 30; ++i) {
        wipe_m_list();
        ASSERT_TRUE(summon_specific(py, px, 1, SUMMON_MONSTER));
        EXPECT_EQ(distance(grid_of(m_list[1]), player_grid()), 1)
            << "how far from an open centre a summons lands";
    }
}

TEST(Summoning, DrawsHalfwayBetweenTheSummonerAndTheDepthAndFiveDeeperAndComesAwake) {
    Scene scene;
    scene.forget_shipped_races();
    // Halfway between 10 and 30 is 20, and 5 more gives 25, the level of this race.
    const int halfway = scene.add_race({.level = 25});
    // Level 30 needs a rise in depth of 5, which happens in about 6 calls of 100, and even then
    // the other two races compete. About 3 in 100 are expected, well under the limit of 10.
    const int deeper = scene.add_race({.level = 30});
    const int unique = scene.add_race({.level = 25, .flags1 = MON_F1_UNIQUE});
    // Placed asleep, a race of sleep 10 would start with at least 21, so a sleep of 0 shows that
    // the summons woke it.
    r_info[halfway].sleep = r_info[deeper].sleep = 10;
    dun_level = 10;
    Scene::reseed();
    int came = 0;
    int came_unique = 0;
    int came_deeper = 0;
    for (int i = 0; i < 100; ++i) {
        wipe_m_list();
        if (!summon_specific(py, px, 30, SUMMON_MONSTER)) continue;
        EXPECT_EQ(m_list[1].csleep, 0) << "the sleep of a summoned monster";
        came += m_list[1].r_idx == halfway || m_list[1].r_idx == unique;
        came_unique += m_list[1].r_idx == unique;
        came_deeper += m_list[1].r_idx == deeper;
    }
    EXPECT_GE(came, 85) << "summonses by a level-30 summoner at depth 10 that brought a level-25 race";
    EXPECT_GE(came_unique, 20) << "summonses of any monster that brought the unique";
    EXPECT_LE(came_deeper, 10) << "summonses that brought the level-30 race";
}

TEST(Summoning, ABreederHemmedInFindsItsOneFreeNeighbourMostTimes) {
    // The breeder at 'a' has walls on seven sides and the free grid 'b' on the eighth. The player
    // is two columns away and not a neighbour.
    Scene scene{"#######", "#@#####", "###ab##", "#######"};
    const monster_type& breeder = scene.add_monster(scene.at('a'), {.flags2 = MON_F2_MULTIPLY});
    Scene::reseed();
    int born = 0;
    for (int i = 0; i < 40; ++i) {
        if (!multiply_monster(monster_index(breeder), false, false)) continue;
        ++born;
        EXPECT_EQ(grid_of(m_list[hack_m_idx_ii]), scene.at('b')) << "where the young is born";
        // Removes just the young one, so that 'b' is free for the next try. A full wipe would take
        // the breeder as well.
        delete_monster_idx(hack_m_idx_ii);
    }
    // Eighteen tries, each finding the free grid about one time in eight.
    EXPECT_GE(born, 28) << "young born in 40 tries to breed";
}

TEST(Summoning, ACloneIsMarkedAndAUniqueHasNone) {
    Scene scene;
    ASSERT_TRUE(multiply_monster(monster_index(scene.add_monster({5, 5})), false, true));
    // The parent is the first monster of the scene, so its clone has index 2. The last argument
    // asks for the mark, and no other flag may be set with it.
    EXPECT_EQ(SmartFlags{m_list[2].smart}, SmartFlags{SMART_CLONE});
    // The unique stands well away from the first pair, so lack of room is not what stops it.
    EXPECT_FALSE(
        multiply_monster(monster_index(scene.add_monster({5, 15}, {.flags1 = MON_F1_UNIQUE})), false, true));
}

}  // namespace
}  // namespace tolvern
