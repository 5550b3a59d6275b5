/*
 * Checks the text that describes a monster race, which grows with the lore the player has
 * gathered, and the list of monsters in view. Most tests add a race to a Scene, write its lore
 * fields (the `r_` members of `monster_race`) by hand and compare all or part of `recall_text`.
 * The race's own fields hold the truth and the lore fields what has been learned, so a fact
 * usually has to be set in both before it is told. The last tests read the terminal after
 * `screen_roff` or `display_visible`, where row, column and colour count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/colors.hpp"
#include "model/grid.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_requests.hpp"
#include "model/viewport.hpp"
#include "rules/display/monster_list.hpp"
#include "rules/display/recall.hpp"
#include "rules/monster/lore.hpp"
#include "rules/monster/pool.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Shared by the next two tests, this race has something for nearly every sentence: erratic moves,
// two auras, a shriek, a breath, two spells and treasure. The second blow has neither effect nor
// dice, so "wail" must stand in the text without damage even when everything is known.
const TestRace DRAKE{
    .name = "Drake",
    .level = 10,
    .ac = 40,
    .speed = 120,
    .experience = 7,
    .flags1 = MON_F1_FEMALE | MON_F1_RAND_25 | MON_F1_DROP_60 | MON_F1_DROP_GREAT,
    .flags2 = MON_F2_SMART | MON_F2_AURA_FIRE | MON_F2_AURA_COLD | MON_F2_OPEN_DOOR | MON_F2_BASH_DOOR,
    .flags3 = MON_F3_EVIL | MON_F3_DRAGON | MON_F3_NO_FEAR | MON_F3_NO_CONF | MON_F3_NO_SLEEP,
    .flags4 = MON_F4_SHRIEK | MON_F4_BR_FIRE | MON_F4_BA_CHAO,
    .flags6 = MON_F6_BLINK,
    .spell_percent = 25,
    .blows = {{BLOW_METHOD_CLAW, BLOW_EFFECT_HURT, 1, 4},
              {BLOW_METHOD_WAIL},
              {BLOW_METHOD_TONGUE, BLOW_EFFECT_POISON, 2, 6}}};

TEST(Recall, GrowsWithWhatThePlayerHasSeen) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 3);
    // These options change the wording: without details the past battles stay out of the text, and
    // depth is given as a level and not in feet.
    show_details = depth_in_feet = false;
    const int drake = scene.add_race(DRAKE);
    // Sex and speed are told of a race never met. That it moves erratically is not, although DRAKE
    // has MON_F1_RAND_25.
    EXPECT_EQ(recall_text(drake), "She moves quickly.  Nothing is known about her attack.  \n");

    monster_race& race = r_info[drake];
    race.r_tkills = race.r_cast_inate = 1;
    // One of the race's abilities is learned, so the text names the fire breath and keeps quiet
    // about the shriek, the chaos and the blink.
    race.r_flags4 = MON_F4_BR_FIRE;
    // These count the times each blow was seen. The wail, second in order, has a zero and is
    // skipped, and the sentence still joins claw and tongue correctly.
    race.r_blows = {1, 0, 1, 0};
    // Experience 7 times level 10 over player level 3 gives 23.33. The race uses its powers 25
    // percent of the time; after a single breath the text gives a rough figure, and 1 time in 3 is
    // what 25 percent yields when rounded up to 30.
    EXPECT_EQ(recall_text(drake),
              "She is normally found on dungeon level 10, and moves quickly.  "
              "A kill of this evil dragon is worth 23.33 points for a 3rd level character.  "
              "She may breathe fire; about 1 time in 3.  "
              "She can claw to attack, and grab you with her tongue to poison.  \n");
}

TEST(Recall, CheatingTellsAllAndTeachesNothing) {
    Scene scene;
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 8);
    show_details = false;
    cheat_know = depth_in_feet = true;
    const int drake = scene.add_race(DRAKE);

    // Here 7 times 10 over 8 gives 8.75, level 10 becomes 500 feet at 50 feet a level, and the
    // rate is the exact 1 time in 4. Of the two auras the flames alone are told.
    EXPECT_EQ(
        recall_text(drake),
        "She is normally found at depths of 500 feet, and moves a bit erratically, and quickly.  "
        "A kill of this evil dragon is worth 8.75 points for an 8th level character.  "
        "She is surrounded by flames.  She may shrieks for help.  "
        "She may breathe fire, and is also magical, casting spells intelligently which invoke raw Chaos or "
        "blink-self; 1 time in 4.  "
        "She has an armour rating of 40 and a life rating of 100.  She can open doors and bash down doors.  "
        "She cannot be frightened, confused or slept.  "
        "She is ever vigilant for intruders, which she may notice from 200 feet.  "
        "She may carry an exceptional object or treasure.  "
        "She can claw to attack with damage 1d4, wail, and grab you with her tongue to poison with damage "
        "2d6.  \n");
    // The full text must come without writing to the lore, or looking at a race while cheating
    // would leave false knowledge behind.
    EXPECT_EQ(r_info[drake].r_tkills, 0);

    // With both rates at zero the clause about frequency drops out and the sentence ends after the
    // last spell.
    r_info[drake].freq_inate = r_info[drake].freq_spell = 0;
    EXPECT_THAT(recall_text(drake), HasSubstr("blink-self.  "));
}

TEST(Recall, TellsOfPastBattles) {
    Scene scene;
    show_details = true;
    // The rows mix deaths of earlier characters with kills by this one and by all. Own kills take
    // precedence over the total: 3 of 5 reads "at least 3", and the 5 is told when the player has
    // none. A unique's victims turn "him" into "them" and "remains" into "remain" from two deaths
    // on.
    const struct {
        bool unique;
        int deaths, own_kills, all_kills;
        std::string_view opening;
    } cases[] = {
        {true, 1, 1, 1, "It has slain 1 prior incarnations, but you have avenged him!  "},
        {true, 2, 0, 0, "It has slain 2 prior incarnations, who remain unavenged.  "},
        {false, 0, 0, 4, "Your prior incarnations killed at least 4 of these creatures.  "},
        {false, 1, 0, 0, "1 prior incarnations has been killed by this creature, and it is not ever known"},
        {true, 2, 1, 1, "It has slain 2 prior incarnations, but you have avenged them!  "},
        {true, 1, 0, 0, "It has slain 1 prior incarnations, who remains unavenged.  "},
        {true, 0, 1, 1, "You have slain this foe.  "},
        {false, 0, 3, 5, "You have killed at least 3 of these creatures.  "},
        {false, 2, 3, 5,
         "2 prior incarnations have been killed by this creature, and you have exterminated at least 3 "},
        {false, 2, 0, 5,
         "2 prior incarnations have been killed by this creature, and your ancestors have exterminated "
         "at least 5 "},
    };
    for (const auto& [unique, deaths, own_kills, all_kills, opening] : cases) {
        const int r_idx = scene.add_race({.flags1 = unique ? MON_F1_UNIQUE : 0});
        monster_race& race = r_info[r_idx];
        race.r_deaths = deaths;
        race.r_pkills = own_kills;
        race.r_tkills = all_kills;
        // A unique with no individuals left counts as dead, which the rows with "avenged" and
        // "slain this foe" rely on.
        if (unique && own_kills) race.max_num = 0;
        // StartsWith also fixes the order: the battles come before any other sentence.
        EXPECT_THAT(recall_text(r_idx), StartsWith(std::string{opening}))
            << (unique ? "a unique" : "a race") << " that killed " << deaths << " and was killed "
            << own_kills << " times by the player and " << all_kills << " in all";
    }
}

// Each sentence says only what the lore holds, and the armour and the damage of a blow are known after so
// many kills and blows by the level, sooner for a unique.
TEST(Recall, EachSentenceWaitsForWhatThePlayerHasLearned) {
    // Many rows come in pairs on either side of a threshold. At level 15 the armour is told from
    // 17 kills, or from 6 for a unique. Blows of 2d5 at level 16 need 41 sightings, while 21 are
    // enough for a unique. The breathing rate turns exact at 101 breaths. Sleep 10 is told from 4
    // wakings, or from r_ignore at 255 alone, and a race that never sleeps needs 10 kills.
    const struct {
        std::string_view lore;
        TestRace race;
        // A plain function pointer, so the lambdas in the rows cannot capture. Each receives the
        // race just added and writes to it the lore its row describes.
        void (*learn)(monster_race&);
        std::string_view text;
        // False means that the text must be absent. This lets one table check both that a sentence
        // appears and that it does not come too soon.
        bool told;
    } cases[] = {
        {"16 kills of a race of level 15",
         {.level = 15},
         [](monster_race& r) { r.r_tkills = 16; },
         "armour rating",
         false},
        {"17 kills of a race of level 15",
         {.level = 15},
         [](monster_race& r) { r.r_tkills = 17; },
         "armour rating",
         true},
        {"6 kills of a unique of level 15",
         {.level = 15, .flags1 = MON_F1_UNIQUE},
         [](monster_race& r) { r.r_tkills = 6; },
         "armour rating",
         true},
        {"5 kills of a unique of level 15",
         {.level = 15, .flags1 = MON_F1_UNIQUE},
         [](monster_race& r) { r.r_tkills = 5; },
         "armour rating",
         false},
        {"40 blows of 2d5 seen from a race of level 16",
         {.level = 16, .blows = {{BLOW_METHOD_HIT, BLOW_EFFECT_HURT, 2, 5}}},
         [](monster_race& r) { r.r_blows[0] = 40; },
         "with damage 2d5",
         false},
        {"41 blows of 2d5 seen from a race of level 16",
         {.level = 16, .blows = {{BLOW_METHOD_HIT, BLOW_EFFECT_HURT, 2, 5}}},
         [](monster_race& r) { r.r_blows[0] = 41; },
         "with damage 2d5",
         true},
        {"21 blows of 2d5 seen from a unique of level 16",
         {.level = 16, .flags1 = MON_F1_UNIQUE, .blows = {{BLOW_METHOD_HIT, BLOW_EFFECT_HURT, 2, 5}}},
         [](monster_race& r) { r.r_blows[0] = 21; },
         "with damage 2d5",
         true},
        {"100 breaths seen of a race that breathes one time in four",
         {.flags4 = MON_F4_BR_FIRE, .spell_percent = 25},
         [](monster_race& r) { r.r_flags4 = MON_F4_BR_FIRE, r.r_cast_inate = 100; },
         "; about 1 time in 3.",
         true},
        {"101 breaths seen of a race that breathes one time in four",
         {.flags4 = MON_F4_BR_FIRE, .spell_percent = 25},
         [](monster_race& r) { r.r_flags4 = MON_F4_BR_FIRE, r.r_cast_inate = 101; },
         "; 1 time in 4.",
         true},
        {"3 wakings seen of a race of sleep 10",
         {},
         [](monster_race& r) { r.sleep = 10, r.r_wake = 3; },
         "intruders, which",
         false},
        {"4 wakings seen of a race of sleep 10",
         {},
         [](monster_race& r) { r.sleep = 10, r.r_wake = 4; },
         "It is fairly observant of intruders, which it may notice from",
         true},
        {"every waking seen of a race of sleep 10",
         {},
         [](monster_race& r) { r.sleep = 10, r.r_ignore = 255; },
         "intruders, which",
         true},
        {"9 kills of a race that never sleeps",
         {},
         [](monster_race& r) { r.sleep = 0, r.r_tkills = 9; },
         "intruders, which",
         false},
        {"10 kills of a race that never sleeps",
         {},
         [](monster_race& r) { r.sleep = 0, r.r_tkills = 10; },
         "It is ever vigilant for intruders",
         true},
        {"nothing, of a quest monster",
         {.flags1 = MON_F1_QUESTOR},
         [](monster_race&) {},
         "You feel an intense desire to kill this monster...  ",
         true},
        {"that a race has no blows",
         {.flags1 = MON_F1_NEVER_BLOW},
         [](monster_race& r) { r.r_flags1 = MON_F1_NEVER_BLOW; },
         "It has no physical attacks.  ",
         true},
        {"nothing, of a race without blows",
         {.flags1 = MON_F1_NEVER_BLOW},
         [](monster_race&) {},
         "Nothing is known about its attack.  ",
         true},
        {"a kill of a race of dragons and demons",
         {.flags3 = MON_F3_DRAGON | MON_F3_DEMON},
         [](monster_race& r) { r.r_tkills = 1; },
         "A kill of this dragon is worth",
         true},
        {"nothing, of a race that comes with escorts",
         {.flags1 = MON_F1_ESCORTS},
         [](monster_race&) {},
         "usually appears with escorts",
         true},
        {"nothing, of a race that comes in groups",
         {.flags1 = MON_F1_FRIENDS},
         [](monster_race&) {},
         "usually appears in groups",
         true},
        {"300 kills of a race of fixed hit points",
         {.hit_points = 50},
         [](monster_race& r) { r.r_tkills = 300; },
         "a life rating of 50.",
         true},
        {"a race of the town", {.level = 0}, [](monster_race&) {}, "lives in the town, and moves", true},
    };
    Scene scene;
    show_details = false;
    for (const auto& [lore, race, learn, text, told] : cases) {
        // A fresh race for each row keeps the lore of one row from reaching the next.
        const int r_idx = scene.add_race(race);
        learn(r_info[r_idx]);
        // Comparing the search result with `told` covers both kinds of row. The second
        // `recall_text` belongs to the failure message and runs only when the check fails.
        EXPECT_EQ(recall_text(r_idx).find(text) != std::string::npos, told)
            << "whether the recall after " << lore << " tells of \"" << text << "\":\n"
            << recall_text(r_idx);
    }
}

TEST(Recall, SaysHowFastAndHowStraightARaceMoves) {
    // The speeds sit at the edges of the bands: 131 is incredible and 130 merely very quick, 100
    // is slow and 99 very slow, 90 is still very slow and 89 incredibly slow. Normal speed, 110,
    // is paired with a movement flag in its rows, and with RAND_50 and speed 120 the two remarks
    // are joined by "and".
    const struct {
        int speed;
        u32b known;
        std::string_view words;
    } cases[] = {
        {131, 0, "It moves incredibly quickly.  "},
        {130, 0, "It moves very quickly.  "},
        {120, 0, "It moves quickly.  "},
        {100, 0, "It moves slowly.  "},
        {99, 0, "It moves very slowly.  "},
        {90, 0, "It moves very slowly.  "},
        {89, 0, "It moves incredibly slowly.  "},
        {110, MON_F1_RAND_25, "It moves a bit erratically at normal speed.  "},
        {120, MON_F1_RAND_50, "It moves somewhat erratically, and quickly.  "},
        {110, MON_F1_NEVER_MOVE, "It moves at normal speed, but does not deign to chase intruders.  "},
    };
    Scene scene;
    show_details = false;
    for (const auto& [speed, known, words] : cases) {
        const int r_idx = scene.add_race({.speed = speed, .flags1 = known});
        // Speed shows without any lore, but the movement flags must be learned. The same bits
        // therefore go into the race's own flags and into the known ones.
        r_info[r_idx].r_flags1 = known;
        EXPECT_THAT(recall_text(r_idx), StartsWith(std::string{words})) << "a race of speed " << speed;
    }
}

// A kill is worth the race's experience times its level over the player's level, told to the hundredth.
TEST(Recall, AKillIsWorthItsExperienceTimesItsLevelOverThePlayersLevel) {
    // The result is rounded, not cut off: 1 over 18 is 0.0555 and reads 0.06, 1 over 22 is 0.0454
    // and reads 0.05. Exactly 1.00 takes the singular "point". The player levels exercise the
    // ordinals, with 11, 12 and 13 ending in "th" but 21 in "st" and 22 in "nd", and the article
    // "an" before 11th and 18th.
    const struct {
        int player_level;
        int experience;
        int level;
        std::string_view worth;
    } cases[] = {
        {12, 6, 2, "is worth 1.00 point for a 12th level character."},
        {18, 1, 1, "is worth 0.06 points for an 18th level character."},
        {11, 11, 1, "is worth 1.00 point for an 11th level character."},
        {13, 1, 13, "is worth 1.00 point for a 13th level character."},
        {21, 3, 7, "is worth 1.00 point for a 21st level character."},
        {22, 1, 1, "is worth 0.05 points for a 22nd level character."},
        {2, 3, 1, "is worth 1.50 points for a 2nd level character."},
    };
    Scene scene;
    show_details = false;
    for (const auto& [player_level, experience, level, worth] : cases) {
        scene.become(RACE_HUMAN, CLASS_WARRIOR, player_level);
        const int r_idx = scene.add_race({.level = level, .experience = experience});
        // One kill is enough for the worth to be told; without it the sentence would be missing.
        r_info[r_idx].r_tkills = 1;
        EXPECT_THAT(recall_text(r_idx), HasSubstr(std::string{worth}))
            << "a race of level " << level << " and experience " << experience << ", for a player of level "
            << player_level;
    }
}

TEST(Recall, SaysWhatARaceMayCarry) {
    // The amount named is the larger of the two counts, not their sum: 4 objects and 1 treasure
    // read "up to 4", and 2 with 2 read "one or two". A kind with a count of zero is not
    // mentioned.
    const struct {
        int items;
        int gold;
        u32b quality;
        std::string_view words;
    } cases[] = {
        {1, 0, 0, "It may carry an object.  "},
        {0, 1, 0, "It may carry a treasure.  "},
        {2, 2, 0, "It may carry one or two objects or treasures.  "},
        {1, 0, MON_F1_DROP_GOOD, "It may carry a good object.  "},
        {4, 1, MON_F1_DROP_GREAT, "It may carry up to 4 exceptional objects or treasures.  "},
    };
    Scene scene;
    for (const auto& [items, gold, quality, words] : cases) {
        const int r_idx = scene.add_race({.flags1 = quality});
        monster_race& race = r_info[r_idx];
        race.r_drop_item = items;
        race.r_drop_gold = gold;
        // The quality, too, is told only once it is in the known flags, so it is copied there as
        // well as given to the race.
        race.r_flags1 = quality;
        EXPECT_THAT(recall_text(r_idx), HasSubstr(std::string{words}))
            << "a race seen to drop " << items << " objects and " << gold << " treasures";
    }
}

// What a race was seen to drop is the most of each kind at any one death, and the quality shows with it.
TEST(Recall, RemembersTheMostTreasureSeenAtOneDeathAndItsQuality) {
    Scene scene;
    const int r_idx = scene.add_race({.flags1 = MON_F1_DROP_GOOD});
    // The recall window follows the race in `monster_race_idx`. Choosing this race and clearing
    // the pending window bits first means that a WINDOW_MONSTER found below was set by
    // `lore_treasure`.
    monster_race_idx = r_idx;
    p_ptr->window = 0;
    // The two deaths give 3 and 0, then 1 and 2. Keeping the larger of each kind leaves 3 and 2,
    // hence "up to 3"; adding them up would give 4 objects. The test never writes r_flags1, so the
    // word "good" comes from these calls.
    lore_treasure(r_idx, 3, 0);
    lore_treasure(r_idx, 1, 2);
    EXPECT_THAT(recall_text(r_idx), HasSubstr("may carry up to 3 good objects or treasures."));
    EXPECT_TRUE(p_ptr->window & WINDOW_MONSTER)
        << "whether the recall window was asked to show what was learned";
}

TEST(Recall, EveryShippedRaceCanBeShownUnknownAndFullyKnown) {
    Scene scene;
    // Entry 0 is left out, and entries without a name are skipped because there would be no name
    // to look for in the header.
    for (int r_idx = 1; r_idx < MAX_R_IDX; ++r_idx) {
        if (r_info[r_idx].name == 0) continue;
        for (const bool known : {false, true}) {
            cheat_know = known;
            screen_roff(r_idx);
            EXPECT_THAT(scene.row(0), AllOf(HasSubstr(race_name(r_info[r_idx])), EndsWith("'):")));
            // A percent sign left in the text would point to a format that was never filled in.
            // AllOf has no using-declaration above; it is found through the types of its matcher
            // arguments.
            EXPECT_THAT(recall_text(r_idx),
                        AllOf(HasSubstr("moves"), EndsWith(".  \n"), Not(HasSubstr("%"))));
        }
    }
}

TEST(VisibleMonsters, AreCountedByRaceTheMostValuableFirst) {
    Scene scene;
    display_visible();
    EXPECT_EQ(scene.row(0), "You see no monsters.");

    const int orc = scene.add_race({.name = "Orc", .symbol = 'o', .experience = 5});
    scene.add_monster({9, 30}, orc);
    scene.add_monster({9, 31}, orc);
    // Passing a TestRace in place of an index gives the monster a race of its own. The two orcs
    // share an index, so that they are counted together.
    scene.add_monster({9, 32}, {.name = "Chief", .symbol = 'O', .experience = 50, .flags1 = MON_F1_UNIQUE});
    // Invisible to this player, it must be missing from both the total and the list.
    scene.add_monster({9, 33}, {.flags2 = MON_F2_INVISIBLE});
    // These 22 rats belong to 22 races that share a name, so they fill 22 lines instead of one
    // line with a count.
    for (int x = 20; x < 42; ++x) scene.add_monster({8, x}, {.name = "Rat", .symbol = 'r'});
    display_visible();

    // Two orcs, one chief and 22 rats make 25.
    EXPECT_EQ(scene.row(0), "You can see 25 monsters:");
    // The list has 24 entries: the chief, the orcs and the rats. The first 23 fill rows 1 to 23
    // under the heading, and the last rat starts a second column beside the chief. Chief comes
    // before Orc because 50 experience beats 5.
    EXPECT_EQ(scene.row(1), "O Chief                   r Rat");
    EXPECT_EQ(scene.row(2), "o Orc (x2)");
    // The cell is given as column and row, so this is the first letter of "Chief".
    EXPECT_EQ(scene.terminal.cell(2, 1).attr, ATTR_LIGHT_RED);
}

TEST(Recall, TheHeaderNamesTheRaceAndShowsItsSymbolsInColourWhenColourIsOn) {
    Scene scene;
    const int orc = scene.add_race({.name = "Orc", .symbol = 'o'});
    const int mab = scene.add_race({.name = "Mab", .symbol = 'p', .flags1 = MON_F1_UNIQUE});
    use_color = true;
    screen_roff(orc);
    EXPECT_EQ(scene.row(0), "The Orc ('o')/('o'):");
    // Column 10 of "The Orc ('o')" holds the o between the first pair of quotes.
    EXPECT_EQ(scene.terminal.cell(10, 0).attr, r_info[orc].d_attr) << "the colour of the race's symbol";
    screen_roff(mab);
    // A unique is named without the article.
    EXPECT_EQ(scene.row(0), "Mab ('p')/('p'):");

    use_color = false;
    screen_roff(orc);
    EXPECT_EQ(scene.terminal.cell(10, 0).attr, ATTR_WHITE)
        << "the colour of the race's symbol without colour";
    EXPECT_EQ(scene.terminal.cell(15, 0).attr, ATTR_WHITE) << "the colour of the picture without colour";
}

// The colour warns of a unique, and of a race known by a kill to belong deeper; a race never killed is dim.
TEST(VisibleMonsters, TheColourWarnsOfUniquesAndOfRacesKnownToBelongDeeper) {
    // With the player on level 5, level 10 counts as deeper. The level matters only after a kill:
    // an unkilled race of level 10 stays slate, and once killed it turns violet. A unique is light
    // red until a kill shows it to belong deeper, when it turns red.
    const struct {
        std::string_view race;
        u32b flags1;
        int level;
        int kills;
        byte_hack colour;
    } cases[] = {
        {"a unique never killed", MON_F1_UNIQUE, 10, 0, ATTR_LIGHT_RED},
        {"a unique killed, of a deeper level", MON_F1_UNIQUE, 10, 1, ATTR_RED},
        {"a unique killed, of this level", MON_F1_UNIQUE, 5, 1, ATTR_LIGHT_RED},
        {"a race killed, of a deeper level", 0, 10, 1, ATTR_VIOLET},
        {"a race killed, of this level", 0, 5, 1, ATTR_WHITE},
        {"a race never killed, of a deeper level", 0, 10, 0, ATTR_SLATE},
    };
    Scene scene;
    dun_level = 5;
    for (const auto& [race, flags1, level, kills, colour] : cases) {
        // Clearing the monsters of the row before keeps Beast the sole entry, so that row 1 is its
        // line.
        wipe_m_list();
        const int r_idx = scene.add_race({.name = "Beast", .level = level, .flags1 = flags1});
        r_info[r_idx].r_tkills = kills;
        scene.add_monster({9, 30}, r_idx);
        display_visible();
        // The colour is read from a fixed cell, which means nothing if the line is not there, so a
        // mismatch ends the test.
        ASSERT_EQ(scene.row(1), "q Beast");
        EXPECT_EQ(scene.terminal.cell(2, 1).attr, colour) << "the colour of " << race << " in the list";
    }
    // The last Beast is still in the level, which gives the heading in the singular.
    EXPECT_EQ(scene.row(0), "You can see 1 monster:");

    // Hallucination replaces the whole list, not just the heading, although Beast is still there.
    p_ptr->image = 10;
    display_visible();
    EXPECT_EQ(scene.row(0), "You see a lot of pretty colours.");
    EXPECT_EQ(scene.row(1), "") << "what a hallucinating player sees listed";
}

}  // namespace
}  // namespace tolvern
