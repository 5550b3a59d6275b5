/*
 * Drives the racial, mutation and Mindcrafter powers through the keys a player would type, "U" for
 * the first two and "m" for the last, and then judges the messages, the player's counters, the map
 * and the energy spent. A fixture lays out a character rich enough to pay, and its helper repeats
 * preparation and use until the attempt is not lost to a failed roll. What a test changes must
 * therefore be set inside the preparation it hands over, after the character is made. The tests
 * share the game's globals, such as p_ptr, cave, m_list and r_info. Where the outcome is a matter
 * of chance, the share seen over many tries is compared with the share expected.
 */
#include "play/magic/powers.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/mutations.hpp"
#include "model/terrain.hpp"
#include "play/magic/magic_menu.hpp"
#include "play/magic/mind_powers.hpp"
#include "support/item_stage.hpp"
#include "support/spread.hpp"
#include "support/world_check.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;

// An item stage whose character can afford the powers and whose terminal answers prompts by
// itself, so that a test needs to give only the keys that choose the power. A test that wants
// other answers replaces key_source.
class PowerStage : public ItemStage {
public:
    PowerStage() {
        // The answer depends on the prompt in the top row: "6" aims east, where the tests place
        // their targets, and a space takes the point offered. Any other prompt gets Escape, so a
        // question such as whether to go on without enough mana is declined.
        terminal.key_source = [this]() -> std::string {
            if (contains(row(0), "Direction")) return "6";
            return contains(row(0), "Select a point") ? " " : "\x1b";
        };
    }

    void set_for(int race, int player_class, int level) {
        set();
        // The order matters: the stage is laid first, then the character is shaped, and the mana
        // is filled last, from the maximum as it stands by then.
        become(race, player_class, level);
        set_all_stats(118);
        make_sturdy();
        p_ptr->chp = 20000;
        // 300 is more than a Human's pool holds even at level 50, which is 100 + 5 x 10 = 150. It
        // covers the dearest power checked here, the earthquake at 250, and the tests expect
        // exactly 300 less the cost afterwards.
        p_ptr->cpsyche = 300;
        p_ptr->csp = p_ptr->msp;
    }

    // Tries until the power works, on a fresh stage each time. Gives the energy spent.
    int succeed(const std::function<void()>& prepare, std::string_view keys) {
        // Thirty tries make a run of nothing but failures negligible at the usual odds: with a
        // third of the tries failing, it happens less than once in a million million runs.
        for (int tries = 0; tries < 30; tries++) {
            prepare();
            const int energy = use(keys);
            // Only the first message is looked at, and the phrase is the part common to the
            // wordings for "U" and "m" powers. A use without messages, or one refused for another
            // reason, ends the loop as well, so the caller must still check the energy or the
            // messages.
            if (said.empty() || !contains(said[0], "failed to concentrate")) return energy;
        }
        // Not an amount that the tests expect of a use, which is 0 or 100, so a caller that
        // compares the energy fails here too.
        return -1;
    }
};

// Runs each race at a low and a high level through the same steps. The maps below hold what is
// particular to some races; the checks at the end of the loop apply to every race that has a
// power.
TEST(Powers, EveryRaceButTwoHasOneAndPaysForIt) {
    // Damage is the factor times the level, so a Klackon of level 5 must do 10 and one of level 50
    // must do 100.
    const std::map<int, int> damage_per_level = {{RACE_KLACKON, 2}, {RACE_KOBOLD, 2}};
    // Pointers to members let one check read a different counter of the player for each race. A
    // race missing from the map is simply not checked for a counter.
    const std::map<int, s16b player_type::*> counters = {{RACE_HUMAN, &player_type::hero},
                                                         {RACE_HALF_TROLL, &player_type::shero},
                                                         {RACE_BARBARIAN, &player_type::shero},
                                                         {RACE_GOLEM, &player_type::shield},
                                                         {RACE_YEEK, &player_type::fast}};
    PowerStage stage;
    for (int race = 0; race < MAX_RACES; race++) {
        for (const int level : {5, 50}) {
            SCOPED_TRACE(testing::Message() << race_info[race].title << " of level " << level);
            const auto prepare = [&] { stage.set_for(race, CLASS_WARRIOR, level); };
            // For these two the list is empty: the command costs no energy and says so. That
            // message is not a failed roll, so the helper returns at once with 0.
            if (race == RACE_HIGH_ELF || race == RACE_BEASTMAN) {
                EXPECT_EQ(stage.succeed(prepare, "U"), 0);
                EXPECT_THAT(stage.said, Contains("You have no powers to activate."));
                continue;
            }
            Scene::reseed();
            // Enter takes the entry offered first, which is the racial power, the only one this
            // character has.
            EXPECT_EQ(stage.succeed(prepare, "U\r"), 100);
            // The exact sum shows that a single use was charged, because each try starts again
            // from 300.
            EXPECT_EQ(p_ptr->cpsyche, 300 - racial_power()->cost);
            if (damage_per_level.contains(race)) {
                EXPECT_EQ(stage.damage_done(), damage_per_level.at(race) * level);
            }
            if (counters.contains(race)) {
                EXPECT_GT(p_ptr->*counters.at(race), 5);
            }
            // Comparing two truths checks both directions: the flag must be set for a Vadhagh and
            // must stay clear for every other race. The next check does the same for the races
            // whose power moves them.
            EXPECT_EQ(new_level_flag, race == RACE_VADHAGH);
            EXPECT_EQ(player_grid() != ItemStage::START, race == RACE_GNOME || race == RACE_HALFLING);
            EXPECT_THAT(world_faults(), IsEmpty());
        }
    }
}

// Places one kind of terrain directly east of the player, where the automatic "6" aims the blow,
// and looks at both the grid and the message.
TEST(Powers, AHalfGiantSmashesEverythingFromADoorToGraniteButNeitherTheFloorNorPermanentRock) {
    const struct {
        const char* what;
        int feat;
        bool smashed;
    } cases[] = {
        {"the floor", TERRAIN_FLOOR, false},
        {"a closed door", TERRAIN_CLOSED_DOOR, true},
        {"solid granite", TERRAIN_GRANITE_SOLID, true},
        {"permanent rock", TERRAIN_PERMANENT, false},
    };
    PowerStage stage;
    const Grid east{ItemStage::START.y, ItemStage::START.x + 1};
    for (const auto& [what, feat, smashed] : cases) {
        const auto prepare = [&] {
            stage.set_for(RACE_HALF_GIANT, CLASS_WARRIOR, 30);
            // Set after the stage is laid and anew for each try, since laying the stage comes
            // first in every preparation.
            cave[east.y][east.x].feat = static_cast<byte_hack>(feat);
        };
        stage.succeed(prepare, "U\r");
        // Any change of the terrain counts as smashed; what it turns into is not checked.
        EXPECT_EQ(cave[east.y][east.x].feat != feat, smashed) << what;
        EXPECT_THAT(stage.said, Contains(smashed ? "You smash your fist into the wall!"
                                                 : "You wave your fists in the air."))
            << what;
    }
}

// Gives a Human every mutation at once and uses them one by one. The character is made afresh for
// each, so one power's effects don't colour the check of the next.
TEST(Powers, EveryMutationsCanBeChosenFromTheFullMenu) {
    constexpr int LEVEL = 30;
    // The least and the greatest damage at level 30, keyed by the mutation's bit. Equal ends mean
    // a fixed amount, as with 90 for the fire breath. A mutation without an entry is still used
    // and paid for, but its damage is not checked.
    const std::map<u32b, std::pair<int, int>> damage = {
        {MUTA1_SPIT_ACID, {60, 60}},    {MUTA1_FIRE_BREATH, {90, 90}},   {MUTA1_BREATH_COLD, {90, 90}},
        {MUTA1_SHRIEK, {23, 23}},       {MUTA1_MAGIC_MISSILE, {12, 48}}, {MUTA1_SHARD_BOLT, {9, 45}},
        {MUTA1_INERTIA_BALL, {90, 90}}, {MUTA1_WATER_BREATH, {90, 90}},  {MUTA1_RAPID_SHARDS, {9, 450}},
        {MUTA1_LIGHTNING, {90, 90}},    {MUTA1_GRAVITY_BEAM, {16, 128}}, {MUTA1_NETHER_BALL, {120, 120}}};
    PowerStage stage;
    const auto prepare = [&] {
        stage.set_for(RACE_HUMAN, CLASS_WARRIOR, LEVEL);
        // Sets all 32 bits, so the position of a power in mutation_powers() equals its bit number,
        // which the loop relies on.
        p_ptr->muta1 = ~0U;
    };
    // Needed before the list is read, because mutation_powers() is asked about the player as he is
    // now.
    prepare();
    const std::vector<Power> every_power = mutation_powers();
    for (int bit = 0; bit < 32; bit++) {
        SCOPED_TRACE(testing::Message() << "the power of " << every_power.at(bit).name);
        Scene::reseed();
        // Entry 0 of the menu is the Human's own power, so the mutation of bit 0 stands at index
        // 1, labelled "b", and that of bit 20 at index 21, labelled "v".
        EXPECT_EQ(stage.succeed(prepare, std::string{'U', magic_menu_label(bit + 1)}), 100);
        EXPECT_EQ(p_ptr->cpsyche, 300 - mutation_powers()[bit].cost);
        if (const auto range = damage.find(1U << bit); range != damage.end()) {
            EXPECT_THAT(stage.damage_done(), AllOf(Ge(range->second.first), Le(range->second.second)));
        }
        if ((1U << bit) == MUTA1_RESIST_ELEMENTS) {
            // Counts how many elements are resisted and leaves open which ones: at level 30 it
            // must be 30 / 10 = 3 of the five.
            const int resisted = (p_ptr->oppose_acid > 0) + (p_ptr->oppose_elec > 0) +
                                 (p_ptr->oppose_fire > 0) + (p_ptr->oppose_cold > 0) +
                                 (p_ptr->oppose_pois > 0);
            EXPECT_EQ(resisted, LEVEL / 10) << "one element resisted for every ten levels";
            EXPECT_GT(p_ptr->shield, 20) << "and the skin hardened";
        }
        EXPECT_THAT(world_faults(), IsEmpty());
    }

    std::string listing;
    // Once the typed keys run out, the game asks for another while the list is still on screen.
    // That is the moment to copy it; Escape then leaves the menu, which is why the use costs no
    // energy.
    stage.terminal.key_source = [&] {
        listing = stage.screen();
        return "\x1b";
    };
    EXPECT_EQ(stage.use("U*"), 0);
    // One racial power and 32 mutations make 33 entries: "a" to "z" label the first 26 and "0" to
    // "6" the other seven.
    EXPECT_THAT(listing, AllOf(HasSubstr("(Powers a-6,"), HasSubstr("v) cost:250 min:50 earthquake"),
                               HasSubstr(" 6) cost:35 min:25 gravity beam")));
}

TEST(Powers, AListTooLongForOneColumnShowsEveryPowerInTwo) {
    PowerStage stage;
    stage.set_for(RACE_HUMAN, CLASS_WARRIOR, 30);
    p_ptr->muta1 = ~0U;
    // Rebuilt in the order of the menu, the racial power first, so that an index here gives the
    // right label below.
    std::vector<Power> powers = mutation_powers();
    powers.insert(powers.begin(), *racial_power());
    // Without more powers than rows the list would fit in one column, and the test would pass
    // without reaching the case it is about.
    ASSERT_GT(powers.size(), static_cast<std::size_t>(TERM_HEIGHT)) << "more powers than a column holds";

    std::string listing;
    stage.terminal.key_source = [&] {
        listing = stage.screen();
        return "\x1b";
    };
    EXPECT_EQ(stage.use("U*"), 0);
    // The columns clip what does not fit, so each entry is known by its opening word.
    for (std::size_t index = 0; index < powers.size(); index++) {
        const Power& power = powers[index];
        // A name of a single word has no space; find then gives npos and substr keeps the whole
        // name.
        const std::string_view word = power.name.substr(0, power.name.find(' '));
        EXPECT_THAT(listing,
                    HasSubstr(format("%c) cost:%d min:%d %s", magic_menu_label(static_cast<int>(index)),
                                     power.cost, power.min_psyche, word)))
            << "every power is listed, the one at " << index << " too";
    }
}

// The earthquake needs a psyche of 50 but costs 250. At 49 it is refused without spending a turn;
// at 60 it is tried, although the price is far beyond what is there.
TEST(Powers, TheMinimumNotTheCostDecidesWhetherOneCanBeTried) {
    PowerStage stage;
    // A High Elf has no power of his own, so the one mutation added becomes entry "a".
    stage.set_for(RACE_HIGH_ELF, CLASS_WARRIOR, 10);
    add_mutation(MUTA1_EARTHQUAKE);
    p_ptr->cpsyche = 49;
    EXPECT_EQ(stage.use("Ua"), 0);
    EXPECT_THAT(stage.said, Contains("You lack the strength to use this power."));
    p_ptr->cpsyche = 60;
    EXPECT_EQ(stage.use("Ua"), 100);
    // 60 - 250 = -190: the pool may go below zero. No retry is needed, since a failed attempt
    // costs the same psyche and energy.
    EXPECT_EQ(p_ptr->cpsyche, -190);
}

TEST(Powers, ThePsycheGrowsEveryFifthLevelDoubledForABeastmanAndComesBackAPointAStep) {
    const struct {
        int race, level, most;
    } cases[] = {{RACE_HUMAN, 24, 120}, {RACE_HUMAN, 25, 125}, {RACE_BEASTMAN, 25, 250}};
    PowerStage stage;
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << race_info[row.race].title << " of level " << row.level);
        stage.become(row.race, CLASS_WARRIOR, row.level);
        // Far above any maximum in the table, so the next step must cut it down to the maximum,
        // which is then read off. Division is in whole numbers: level 24 gives 100 + 5 x 4 = 120,
        // and level 25 gives 125.
        p_ptr->cpsyche = 1000;
        stage.pass_game_turns(10);
        EXPECT_EQ(p_ptr->cpsyche, row.most)
            << "the pool holds 100 + 5 x (level / 5), twice that for a Beastman";
        // Recovery also works from below zero. Ten game turns make one step of the world, so 30
        // turns bring back three points, from -10 to -7.
        p_ptr->cpsyche = -10;
        stage.pass_game_turns(30);
        EXPECT_EQ(p_ptr->cpsyche, -7) << "a point comes back in each step of the world";
    }
}

// Measures how often the power fails, so it calls use directly; the retrying helper would hide the
// very failures to be counted.
TEST(Powers, AStunAddsToTheDifficultyWhichIsAtLeastFiveAndAFailureCostsThePsycheToo) {
    const struct {
        int race, stun;
        double expected;  // the share of tries that fail
        double slip;      // the nearest share that a slip would give
    } cases[] = {
        {RACE_HUMAN, 0, 0.13, 0.05},     // heroism at level 10: a difficulty of 13, told from the floor alone
        {RACE_HUMAN, 20, 0.33, 0.23},    // and 20 more, told from half the stun
        {RACE_HALFLING, 0, 0.05, 0.01},  // teleport: a difficulty of 0, told from a floor of one
    };
    PowerStage stage;
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << race_info[row.race].title << " stunned by " << row.stun);
        stage.set_for(row.race, CLASS_WARRIOR, 10);
        Scene::reseed();
        // The number of tries is chosen so that the expected share can be told from the share the
        // nearest mistake would give. The closer the two, the more tries it takes.
        const int TRIES = trials_to_tell(row.expected, row.slip);
        int failures = 0;
        for (int trial = 0; trial < TRIES; trial++) {
            p_ptr->cpsyche = 300;
            // Put back before each try. A heroism that works sets its own counter, and what one
            // try leaves behind must not alter the odds of the next.
            p_ptr->stun = row.stun;
            p_ptr->hero = p_ptr->afraid = 0;
            EXPECT_EQ(stage.use("U\r"), 100);
            ASSERT_EQ(p_ptr->cpsyche, 300 - racial_power()->cost)
                << "a try costs the psyche, whatever comes of it";
            failures += std::ranges::count(stage.said, "You've failed to concentrate hard enough.");
        }
        EXPECT_TRUE(share_near("tries of a power that failed", failures, TRIES, row.expected));
    }
}

// The refusal comes before any payment: neither energy nor psyche is spent.
TEST(Powers, AConfusedCharacterCanUseNone) {
    PowerStage stage;
    stage.set_for(RACE_HUMAN, CLASS_WARRIOR, 10);
    p_ptr->confused = 10;
    EXPECT_EQ(stage.use("U\r"), 0);
    EXPECT_THAT(stage.said, Contains("You are too confused to use any powers!"));
    EXPECT_EQ(p_ptr->cpsyche, 300);
}

// Both counters start at 50, so a result from 6 to 15 can come only from setting them anew. Adding
// to them would give more than 50, and keeping the longer time would leave 50.
TEST(Powers, AYeeksFlightSetsFearAndHasteAfreshThoughTheyRanLonger) {
    PowerStage stage;
    const auto prepare = [&] {
        stage.set_for(RACE_YEEK, CLASS_WARRIOR, 20);
        p_ptr->fast = p_ptr->afraid = 50;
    };
    EXPECT_EQ(stage.succeed(prepare, "U\r"), 100);
    EXPECT_THAT(p_ptr->fast, AllOf(Ge(6), Le(15))) << "haste from 50";
    EXPECT_THAT(p_ptr->afraid, AllOf(Ge(6), Le(15))) << "fear from 50";
}

// The price is 2,000,000 of 80,000,000, a fortieth, and it is due even when no direction is given.
TEST(Powers, TheNetherBallTakesItsPriceFromTheGreatestExperienceThoughUnaimed) {
    PowerStage stage;
    const auto prepare = [&] {
        stage.set_for(RACE_HIGH_ELF, CLASS_WARRIOR, 50);
        add_mutation(MUTA1_NETHER_BALL);
        p_ptr->exp = p_ptr->max_exp = 80'000'000;
    };
    // The Escape is typed on purpose: left to itself, the stage would answer the question for a
    // direction with "6" and the ball would be aimed.
    stage.succeed(prepare, "Ua\x1b");
    EXPECT_EQ(p_ptr->exp, 78'000'000);
}

// Changes the neighbour's flags one case at a time. Being evil is required, and either the unique
// or the quest flag is enough to protect it.
TEST(Powers, BanishingSendsAnEvilNeighbourAwayButNeitherAUniqueNorAQuarry) {
    const struct {
        const char* who;
        u32b flags1, flags3;
        bool sent;
    } cases[] = {
        {"an evil beast", 0, MON_F3_EVIL, true},
        {"a beast that is not evil", 0, MON_F3_ANIMAL, false},
        {"an evil unique", MON_F1_UNIQUE, MON_F3_EVIL, false},
        {"an evil quarry of a quest", MON_F1_QUESTOR, MON_F3_EVIL, false},
    };
    PowerStage stage;
    const Grid east{ItemStage::START.y, ItemStage::START.x + 1};
    for (const auto& [who, flags1, flags3, sent] : cases) {
        stage.succeed(
            [&] {
                stage.set_for(RACE_HIGH_ELF, CLASS_WARRIOR, 30);
                add_mutation(MUTA1_BANISH_EVIL);
                // A monster is placed for every try, so that an earlier one can't decide the
                // outcome.
                stage.add_monster(east, {.flags1 = flags1, .flags3 = flags3});
            },
            "Ua");
        // An index of 0 means that no monster stands on the grid. The text after the check names
        // what went wrong, so it reads opposite to what is expected.
        EXPECT_EQ(cave[east.y][east.x].m_idx == 0, sent) << who << (sent ? " stays" : " is banished");
        EXPECT_THAT(stage.said, Contains(sent ? "The evil creature vanishes in a puff of sulfurous smoke!"
                                              : "Your invocation is ineffectual!"))
            << who;
    }
}

// Human, Vampire and Golem have powers of their own in the first place of the menu, so the
// mutation is the entry with index 1.
TEST(Powers, MushroomsFeedAMortalWellAVampireOrAGolemHardly) {
    const struct {
        int race;
        int food;
    } cases[] = {{RACE_HUMAN, 500}, {RACE_VAMPIRE, 10}, {RACE_GOLEM, 20}};
    PowerStage stage;
    for (const auto& [race, food] : cases) {
        stage.succeed(
            [&, r = race] {
                stage.set_for(r, CLASS_WARRIOR, 30);
                add_mutation(MUTA1_EAT_FUNGUS);
            },
            std::string{'U', magic_menu_label(1)});
        // Measured against the state that the stage noted before the use, since food is a running
        // total. A Golem's 20 is a twenty-fifth of a Human's 500.
        EXPECT_EQ(p_ptr->food - stage.before.food, food)
            << "the food that mushrooms give a " << race_info[race].title;
    }
}

TEST(Powers, ADraconianGainsBreathsWithAge) {
    PowerStage stage;
    for (const auto& [level, kinds] : {std::pair{9, 1U}, {10, 2U}, {50, 10U}}) {
        std::set<std::string> breaths;
        // The tries grow with the kinds expected, 8, 16 and 80, because each kind must turn up at
        // least once for the count to be right. One kind too many also fails the check.
        for (size_t trial = 0; trial < 8 * kinds; trial++) {
            stage.succeed([&, lev = level] { stage.set_for(RACE_DRACONIAN, CLASS_WARRIOR, lev); }, "Ua");
            // The first message tells the breaths apart, and the set keeps each wording once.
            breaths.insert(stage.said.at(0));
        }
        EXPECT_EQ(breaths.size(), kinds);
    }
}

// Runs a table in which each row names a power, a level, the mana it costs and a check of its
// effect. Several powers appear on both sides of a level at which they change, such as "a" at 24
// and 25, "c" at 29 and 30, and "d" at 44 and 45.
TEST(MindPowers, EachWorksAndChangesAsTheMindcrafterGrows) {
    using Check = bool (*)(const PowerStage&);
    // These are plain function pointers, so the lambdas of the table may capture nothing. They
    // read the stage passed to them and the game's globals.
    const Check hurts = [](const PowerStage& stage) { return stage.damage_done() > 0; };
    const Check moves = [](const PowerStage&) { return player_grid() != ItemStage::START; };
    struct Case {
        char power;
        int level, mana;
        Check check;
        // Extra preparation, run after the character is made. Rows that need none take this empty
        // default.
        void (*before)() = [] {};
    };
    // The mana in each row is exactly the price of the power: it suffices without a warning, and
    // apart from the drain nothing may be left afterwards.
    const Case cases[] = {
        {'a', 24, 1,
         [](const PowerStage&) { return p_ptr->tim_esp == 0 && cave[8][8].feat != TERRAIN_HIDDEN_TRAP; }},
        {'a', 25, 1, [](const PowerStage&) { return p_ptr->tim_esp == 25; }},
        {'a', 40, 1, [](const PowerStage&) { return p_ptr->tim_esp == 0; }},
        {'b', 2, 1, hurts},
        {'c', 29, 2, moves},
        {'c', 30, 2,
         [](const PowerStage& stage) {
             return !stage.said.empty() && stage.said.back() == "Something disrupts your concentration!";
         }},
        {'d', 44, 6, moves},
        {'d', 45, 6, [](const PowerStage& stage) { return grid_of(*stage.foe) != ItemStage::FOE; }},
        {'e', 35, 7, [](const PowerStage& stage) { return is_pet(*stage.foe); }},
        {'f', 11, 7, hurts},
        {'g', 14, 12,
         [](const PowerStage&) {
             // The expectations here carry the verdict themselves, with their own explanations, so
             // the check then simply returns true.
             EXPECT_EQ(p_ptr->shield, 14)
                 << "Character Armour hardens the skin for as many turns as the level";
             EXPECT_EQ(p_ptr->oppose_acid, 0) << "and resists the elements only from level 15";
             return true;
         }},
        {'g', 30, 12,
         [](const PowerStage&) {
             EXPECT_EQ(p_ptr->shield, 30)
                 << "Character Armour hardens the skin for as many turns as the level";
             // At level 30 the armour has reached electricity but not yet poison, which comes at
             // 35.
             return p_ptr->oppose_elec == 30 && p_ptr->oppose_pois == 0;
         }},
        {'h', 40, 12,
         [](const PowerStage& stage) {
             // The dagger put on the stage lies on the floor, away from the player, so this use of
             // the power finds nothing it could identify.
             return !stage.said.empty() && stage.said.back() == "You have nothing to identify.";
         }},
        {'i', 18, 10, hurts},
        {'i', 30, 10, hurts},
        {'j', 20, 12, [](const PowerStage&) { return cave[py][px].o_idx != 0; }},
        {'k', 23, 15,
         [](const PowerStage& stage) {
             // Healing is the difference from the state before the use, and it is exact only
             // because the preparation leaves room for it.
             EXPECT_EQ(p_ptr->chp - stage.before.chp, 23) << "adrenaline heals as many points as the level";
             EXPECT_EQ(p_ptr->stun + p_ptr->afraid, 0) << "and cures stun and fear";
             return p_ptr->fast > 10 && p_ptr->fast == p_ptr->hero;
         },
         [] {
             // A gap of 100 points keeps the 23 healed from being cut off at the maximum, and the
             // stun and fear give the cure something to remove.
             p_ptr->chp = p_ptr->mhp - 100;
             p_ptr->stun = p_ptr->afraid = 10;
         }},
        {'l', 25, 10,
         [](const PowerStage& stage) {
             EXPECT_LT(p_ptr->energy, 0) << "a drain that is cast takes up to 150 energy more than the turn";
             return stage.damage_done() > 0;
         }},
        {'m', 28, 20, hurts},
    };
    PowerStage stage;
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.power << " at level " << row.level);
        const auto prepare = [&] {
            stage.set_for(RACE_HUMAN, CLASS_MINDCRAFTER, row.level);
            // Gives Apportation an object to fetch: its check wants something lying at the
            // player's own feet.
            stage.put({1, 3}, Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
            p_ptr->csp = row.mana;
            // Must come last, or making the character would undo what the row sets up.
            row.before();
        };
        Scene::reseed();
        EXPECT_EQ(stage.succeed(prepare, std::string{'m', row.power}), 100);
        EXPECT_TRUE(row.check(stage)) << testing::PrintToString(stage.said);
        if (row.power != 'l') {  // The drain gives some back.
            EXPECT_EQ(p_ptr->csp, 0);
        }
        EXPECT_THAT(world_faults(), IsEmpty());
    }
}

// Walks over the five thresholds, and at each looks at the level before and the level itself. All
// five elements are checked every time, so one that came too early or too late would show.
TEST(MindPowers, CharacterArmourResistsOneElementMoreEveryFiveLevelsFromFifteen) {
    struct Element {
        const char* name;
        int from_level;
        s16b player_type::*counter;
    };
    const Element elements[] = {
        {"acid", 15, &player_type::oppose_acid},   {"fire", 20, &player_type::oppose_fire},
        {"cold", 25, &player_type::oppose_cold},   {"electricity", 30, &player_type::oppose_elec},
        {"poison", 35, &player_type::oppose_pois},
    };
    PowerStage stage;
    for (const Element& step : elements) {
        for (const int level : {step.from_level - 1, step.from_level}) {
            Scene::reseed();
            ASSERT_EQ(stage.succeed([&] { stage.set_for(RACE_HUMAN, CLASS_MINDCRAFTER, level); }, "mg"), 100)
                << "Character Armour at level " << level;
            EXPECT_EQ(p_ptr->shield, level) << "the skin hardens for as many turns as the level, " << level;
            for (const Element& element : elements) {
                // At level 24, for example, acid and fire must both stand at 24, while cold,
                // electricity and poison are still 0.
                EXPECT_EQ(p_ptr->*element.counter, level >= element.from_level ? level : 0)
                    << "at level " << level << " Character Armour resists " << element.name
                    << (level >= element.from_level ? " for as many turns as the level" : " not yet")
                    << "; it does so from level " << element.from_level;
            }
        }
    }
}

// Each power that grows with the Mindcrafter does so at its own level, and not one level before.
TEST(MindPowers, EachStepOfAPowerComesAtItsLevelAndNotOneBefore) {
    // These constants are static so that the lambdas in the table can use them without capturing,
    // which they must not do if they are to become function pointers.
    static constexpr Grid ASIDE = {6,
                                   9};  // in sight, but off the line east and out of reach of a small burst
    static constexpr Grid BESIDE = {2, 4};  // next to the monster in the east
    static const auto sensed = [](const PowerStage& stage, std::string_view what) {
        // Compares the whole message, so sensing one thing is not mistaken for sensing another.
        return std::ranges::count(stage.said, format("You sense the presence of %s!", what)) > 0;
    };
    struct Case {
        char power;
        int level;
        std::string_view step;
        bool (*grown)(const PowerStage&);
        void (*before)(PowerStage&) = [](PowerStage&) {};
    };
    // Each level is the first at which the check may hold. The row for 39 compares the counter
    // with 39 itself, so the 38 turns given one level earlier don't satisfy it. Rows that darken
    // the stage do so to make sure that the light or the memory seen afterwards comes from the
    // power.
    const Case cases[] = {
        {'a', 5, "Precognition finds doors", [](const PowerStage& s) { return sensed(s, "doors"); }},
        {'a', 10, "Precognition finds traps", [](const PowerStage& s) { return sensed(s, "traps"); }},
        {'a', 15, "Precognition finds monsters whatever their minds",
         [](const PowerStage& s) { return sensed(s, "monsters"); }},
        {'a', 20, "Precognition maps the surroundings",
         [](const PowerStage&) { return (cave[1][12].info & GRID_REMEMBERED) != 0; },
         [](PowerStage& s) { s.darken(); }},
        {'a', 35, "Precognition finds objects too", [](const PowerStage& s) { return sensed(s, "objects"); }},
        {'a', 39, "Precognition still expands the mind",
         [](const PowerStage&) { return p_ptr->tim_esp == 39; }},
        {'a', 45, "Precognition lights the whole level",
         [](const PowerStage&) { return (cave[20][60].info & GRID_PERMA_LIT) != 0; },
         [](PowerStage& s) { s.darken(); }},
        {'e', 35, "Domination charms every monster in sight",
         [](const PowerStage&) { return is_pet(m_list[cave[ASIDE.y][ASIDE.x].m_idx]); },
         [](PowerStage& s) { s.add_monster(ASIDE, s.foe_race); }},
        {'f', 21, "Pulverize bursts around its target",
         [](const PowerStage&) {
             // The neighbour is not aimed at, so lost hit points show that the blast spread to it.
             const monster_type& beside = m_list[cave[BESIDE.y][BESIDE.x].m_idx];
             return beside.hp < beside.maxhp;
         },
         [](PowerStage& s) { s.add_monster(BESIDE, s.foe_race); }},
        {'h', 30, "Psychometry identifies", [](const PowerStage&) { return is_known(inventory[0]); },
         [](PowerStage& s) { s.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER)); }},
        {'h', 40, "Psychometry tells every power",
         [](const PowerStage&) { return (inventory[0].ident & IDENT_FULLY) != 0; },
         [](PowerStage& s) { s.give(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER)); }},
        {'i', 30, "Mind Wave reaches every monster in sight",
         [](const PowerStage&) {
             // This monster stands off the line of fire, so it can be hurt only when the wave is
             // no longer confined to the one aimed at.
             const monster_type& aside = m_list[cave[ASIDE.y][ASIDE.x].m_idx];
             return aside.hp < aside.maxhp;
         },
         [](PowerStage& s) { s.add_monster(ASIDE, s.foe_race); }},
    };
    PowerStage stage;
    for (const Case& row : cases) {
        for (const int level : {row.level - 1, row.level}) {
            const auto prepare = [&] {
                stage.set_for(RACE_HUMAN, CLASS_MINDCRAFTER, level);
                // From level 35 Precognition senses objects, and this dagger on the floor is there
                // to be found.
                stage.put({1, 3}, Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
                row.before(stage);
            };
            Scene::reseed();
            // Psychometry asks for the item, the first in the pack.
            const std::string keys = row.power == 'h' ? "mha" : std::string{'m', row.power};
            // Stops the test if the power did not work. At the lower level a missing effect is the
            // expected result, and a power that never went off would pass for it.
            ASSERT_EQ(stage.succeed(prepare, keys), 100) << row.power << " at level " << level;
            // Checks both sides at once: the effect must be there at the level of the row and
            // absent one level before.
            EXPECT_EQ(row.grown(stage), level == row.level)
                << row.step << (level == row.level ? " from level " : " only from level ") << row.level
                << ", so at level " << level << (level == row.level ? " it should" : " it should not")
                << "; the messages were " << testing::PrintToString(stage.said);
        }
    }
}

// At level 2 only the first two powers are open. The second stands in row 3, so a third would
// appear in row 4.
TEST(MindPowers, OnlyThoseReachedAreListed) {
    PowerStage stage;
    stage.set_for(RACE_HUMAN, CLASS_MINDCRAFTER, 2);
    display_mind_powers();
    EXPECT_THAT(stage.row(3), AllOf(HasSubstr("b) Neural Blast"), HasSubstr(" dam 3d3")));
    EXPECT_THAT(stage.row(4), Not(HasSubstr("c) ")))
        << "the third power, of a level not reached, should not be listed";
    // Choosing a power that is not listed only sounds the bell and takes no turn.
    EXPECT_EQ(stage.use("mc"), 0);
    EXPECT_EQ(stage.terminal.bells, 1);
}

TEST(MindPowers, OnlyADeepUndeadOrDemonMindLashesBackAtANeuralBlastAndHalfTheTime) {
    // The foe is an animal, whose alien mind always resists; whether it strikes back is the question.
    // The Mindcrafter is of level 20, so a mind is deep from level 31.
    struct Case {
        u32b kind;
        int level;
        double share;  // of the blasts that are lashed back
    };
    // Levels 30 and 31 lie on either side of the limit for an undead mind. The first row shows
    // that depth alone, without either flag, is not enough.
    const Case cases[] = {
        {0, 99, 0},
        {MON_F3_UNDEAD, 30, 0},
        {MON_F3_UNDEAD, 31, 0.5},
        {MON_F3_DEMON, 99, 0.5},
    };
    PowerStage stage;
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << (row.share ? "a corrupted mind backlashes half the time"
                                                      : "an ordinary or shallow mind never backlashes")
                                        << " (flags3 " << row.kind << ", level " << row.level << ")");
        Scene::reseed();
        // A half told from a third; a mind that backlashes half the time would pass 20 blasts unseen
        // about once in a million.
        const int BLASTS = row.share ? trials_to_tell(0.5, 1 / 3.0) : 20;
        int backlashes = 0;
        for (int trial = 0; trial < BLASTS; trial++) {
            const int energy = stage.succeed(
                [&] {
                    stage.set_for(RACE_HUMAN, CLASS_MINDCRAFTER, 20);
                    // The level and the kind belong to the monster's race, so they are changed in
                    // the race's record, after the stage is laid.
                    r_info[stage.foe_race].level = static_cast<byte_hack>(row.level);
                    r_info[stage.foe_race].flags3 |= row.kind;
                },
                "mb");
            // A blast that was not sent could not be lashed back, and counting it would lower the
            // share.
            ASSERT_EQ(energy, 100) << "the blast was never sent";
            backlashes += static_cast<int>(std::ranges::count_if(stage.said, [](const std::string& line) {
                return contains(line, "corrupted mind backlashes your attack!");
            }));
        }
        EXPECT_TRUE(share_near("neural blasts lashed back", backlashes, BLASTS, row.share));
    }
}

// Both refusals must leave the turn unspent, though they come at different points: confusion
// before any power is weighed, and the lack of mana as a question that can be turned down.
TEST(MindPowers, ConfusionOrADeclinedAttemptOnTooLittleManaCostsNothing) {
    PowerStage stage;
    stage.set_for(RACE_HUMAN, CLASS_MINDCRAFTER, 20);
    p_ptr->confused = 10;
    EXPECT_EQ(stage.use("ma"), 0);
    EXPECT_THAT(stage.said, Contains("You are too confused!"));

    stage.set_for(RACE_HUMAN, CLASS_MINDCRAFTER, 20);
    // The typed keys end at the question whether to try all the same, and the stage's own Escape
    // declines it.
    p_ptr->csp = 0;
    EXPECT_EQ(stage.use("mb"), 0) << "the attempt is declined";
    EXPECT_THAT(stage.said, Contains("You do not have enough mana to use this power."));
    // An attempt beyond the mana can end in a faint, so this shows that none was made.
    EXPECT_EQ(p_ptr->paralyzed, 0);
}

TEST(MindPowers, HalfTheWorstFailuresBackfireAndOverdrawingHurtsWisdom) {
    // Apportation on no mana fails 95 times in 100, and backfires when a second roll is below half of that.
    PowerStage stage;
    Scene::reseed();
    // Half of 95 is 47 in whole numbers, and the rolls from 1 to 46 lie below it, which gives the
    // share of 0.46.
    const int FAILURES = trials_to_tell(0.46, 0.31);  // a half of the chance told from a third
    int failures = 0;
    int backfires = 0;
    int damaged = 0;
    for (int trial = 0; failures < FAILURES; trial++) {
        // The loop runs until enough failures are gathered, so this keeps it from going on without
        // end. At 95 failures in 100 tries, the limit of two tries for each failure is far away.
        ASSERT_LT(trial, 2 * FAILURES) << "apportation on no mana seldom fails";
        stage.set_for(RACE_HUMAN, CLASS_MINDCRAFTER, 20);
        p_ptr->csp = 0;
        // Set anew for each try, so that a loss from an earlier one doesn't count again. Both the
        // present and the greatest value are lowered together from the high scores the stage
        // gives.
        p_ptr->stat_cur[STAT_WIS] = p_ptr->stat_max[STAT_WIS] = 18;
        // Unlike the stage's own answers, this one says "y" to the question about too little mana;
        // otherwise every attempt would be declined.
        stage.terminal.key_source = [&stage]() -> std::string {
            return contains(stage.row(0), "Direction") ? "6" : "y";
        };
        stage.use("mj");
        if (!std::ranges::count(stage.said, "You failed to concentrate hard enough!")) continue;
        ++failures;
        // A backfire is known by any one of its marks: an altered state, or the message of the
        // kinds that leave none of these three. Joined this way they add at most one, however many
        // appear.
        backfires += p_ptr->image || p_ptr->confused || p_ptr->stun ||
                     std::ranges::count_if(stage.said, [](const std::string& line) {
                         return contains(line, "gone blank") || contains(line, "uncontrollable storm");
                     });
        if (std::ranges::count(stage.said, "You have damaged your mind!")) {
            ++damaged;
            EXPECT_LT(p_ptr->stat_cur[STAT_WIS], 18) << "overdrawing the mana hurts wisdom";
            // A backfire's stun may strike the head and cost intelligence of its own.
            if (!std::ranges::count(stage.said, "A vicious blow hits your head.")) {
                EXPECT_EQ(p_ptr->stat_cur[STAT_INT], stage.before.stat_cur[STAT_INT])
                    << "overdrawing the mana spares intelligence";
            }
        }
    }
    EXPECT_TRUE(share_near("failures of apportation on no mana that backfired", backfires, FAILURES, 0.46));
    // The expectations on wisdom and intelligence run only when the mind was damaged, so at least
    // one such case must have occurred.
    EXPECT_GT(damaged, 0);
}

constexpr std::string_view STORM = "Your mind unleashes its power in an uncontrollable storm!";

// A level 28 Mindcrafter, made ready by `ready`, tries the second power with `keys` until his mind storms.
template <class Ready>
void try_until_a_storm(PowerStage& stage, int tries, std::string_view keys, Ready ready) {
    // Ends at the first storm and leaves its messages and the player's state as they were then,
    // for the caller to examine. If no storm comes, the loop just runs out, so the caller must
    // check for the message.
    for (int trial = 0; trial < tries && !std::ranges::count(stage.said, STORM); trial++) {
        stage.set_for(RACE_HUMAN, CLASS_MINDCRAFTER, 28);
        ready();
        stage.use(keys);
    }
}

TEST(MindPowers, AStormDrainsTheLevelTimesATenthOfItInMana) {
    // Berserk and a heavy stun make a failure likely though the mana suffices.
    PowerStage stage;
    // With 200 mana the attempt is fully paid for and no question is asked, so the keys end with
    // the choice of the power.
    try_until_a_storm(stage, 300, "mm", [] {
        p_ptr->csp = 200;
        p_ptr->shero = 100;
        p_ptr->stun = 60;
    });
    ASSERT_THAT(stage.said, Contains(STORM));
    // The tenth of the level is taken in whole numbers, 28 / 10 = 2. The storm thus drains 56 and
    // the power 20, which leaves 124.
    EXPECT_EQ(p_ptr->csp, 200 - 28 * 2 - 20) << "the storm takes 28 x 2, the power its 20";
}

TEST(MindPowers, AFailureCanBackfireAsAStormThatHurts) {
    PowerStage stage;
    // With no mana the game asks whether to go on, and the final "y" accepts. The same attempt can
    // then both overdraw the mana, which brings the faint, and fail into a storm.
    try_until_a_storm(stage, 200, "mmy", [] { p_ptr->csp = 0; });
    EXPECT_THAT(stage.said, Contains(STORM));
    EXPECT_THAT(stage.said, Contains("You faint from the effort!"));
    // Compared with the state noted before the last use, the one that stormed.
    EXPECT_LT(p_ptr->chp, stage.before.chp);
}

}  // namespace
}  // namespace tolvern
