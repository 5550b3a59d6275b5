#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/colors.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/display/monster_list.hpp"
#include "rules/display/recall.hpp"
#include "support/scene.hpp"

namespace tolvern {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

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
    show_details = depth_in_feet = false;
    const int drake = scene.add_race(DRAKE);
    EXPECT_EQ(recall_text(drake), "She moves quickly.  Nothing is known about her attack.  \n");

    monster_race& race = r_info[drake];
    race.r_tkills = race.r_cast_inate = 1;
    race.r_flags4 = MON_F4_BR_FIRE;
    race.r_blows = {1, 0, 1, 0};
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
    EXPECT_EQ(r_info[drake].r_tkills, 0);

    r_info[drake].freq_inate = r_info[drake].freq_spell = 0;
    EXPECT_THAT(recall_text(drake), HasSubstr("blink-self.  "));
}

TEST(Recall, TellsOfPastBattles) {
    Scene scene;
    show_details = true;
    const struct {
        bool unique;
        int deaths, own_kills, all_kills;
        std::string_view opening;
    } cases[] = {
        {true, 1, 1, 1, "It has slain 1 prior incarnations, but you have avenged him!  "},
        {true, 2, 0, 0, "It has slain 2 prior incarnations, who remain unavenged.  "},
        {false, 0, 0, 4, "Your prior incarnations killed at least 4 of these creatures.  "},
        {false, 1, 0, 0, "1 prior incarnations has been killed by this creature, and it is not ever known"},
    };
    for (const auto& [unique, deaths, own_kills, all_kills, opening] : cases) {
        const int r_idx = scene.add_race({.flags1 = unique ? MON_F1_UNIQUE : 0});
        monster_race& race = r_info[r_idx];
        race.r_deaths = deaths;
        race.r_pkills = own_kills;
        race.r_tkills = all_kills;
        if (unique && own_kills) race.max_num = 0;
        EXPECT_THAT(recall_text(r_idx), StartsWith(std::string{opening}));
    }
}

TEST(Recall, EveryShippedRaceCanBeShownUnknownAndFullyKnown) {
    Scene scene;
    for (int r_idx = 1; r_idx < MAX_R_IDX; ++r_idx) {
        if (r_info[r_idx].name == 0) continue;
        for (const bool known : {false, true}) {
            cheat_know = known;
            screen_roff(r_idx);
            EXPECT_THAT(scene.row(0), AllOf(HasSubstr(race_name(r_info[r_idx])), EndsWith("'):")));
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
    scene.add_monster({9, 32}, {.name = "Chief", .symbol = 'O', .experience = 50, .flags1 = MON_F1_UNIQUE});
    scene.add_monster({9, 33}, {.flags2 = MON_F2_INVISIBLE});
    for (int x = 20; x < 42; ++x) scene.add_monster({8, x}, {.name = "Rat", .symbol = 'r'});
    display_visible();

    EXPECT_EQ(scene.row(0), "You can see 25 monsters:");
    EXPECT_EQ(scene.row(1), "O Chief                   r Rat");
    EXPECT_EQ(scene.row(2), "o Orc (x2)");
    EXPECT_EQ(scene.terminal.cell(2, 1).attr, ATTR_LIGHT_RED);
}

}  // namespace
}  // namespace tolvern
