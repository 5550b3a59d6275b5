#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "base/format.hpp"
#include "base/text.hpp"
#include "base/types.hpp"
#include "data/allocation_tables.hpp"
#include "model/allocation.hpp"
#include "model/chest.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/mutations.hpp"
#include "model/object.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"
#include "model/terrain.hpp"
#include "play/command/attempts.hpp"
#include "play/command/chests.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/kinds.hpp"
#include "rules/object/knowledge.hpp"
#include "rules/object/pool.hpp"
#include "support/outfit.hpp"
#include "support/projection_names.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"
#include "term/keys.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Le;
using testing::Not;
using testing::StartsWith;

// A chest trap set that blows the chest up.
constexpr int EXPLODING = 25;

class Features : public testing::Test {
protected:
    byte_hack& east() { return cave_at(scene.at('e')).feat; }

    object_type& put_chest(int sval, int traps) {
        object_type chest = Scene::make(TVAL_CHEST, sval);
        chest.pval = traps;
        return scene.put(scene.at('e'), chest);
    }

    // clang-format off
    Scene scene{"######",
                "#....#",
                "#.@e.#",
                "#....#",
                "######"};
    // clang-format on
};

TEST_F(Features, ALoneDoorNeedsNoDirectionAndItsLockIsTriedUntilItYields) {
    east() = TERRAIN_LOCKED_DOOR_FIRST + 2;
    EXPECT_GE(scene.press("o"), 100);
    EXPECT_EQ(Terrain{east()}, Terrain{TERRAIN_OPEN_DOOR});
    EXPECT_EQ(scene.messages().back(), "You have picked the lock.");

    scene.press("c");
    EXPECT_EQ(Terrain{east()}, Terrain{TERRAIN_CLOSED_DOOR})
        << "the lone door should be closed without a direction";
}

// A lock of power p yields to the disarming skill less 4p, and one time in fifty at worst.
TEST_F(Features, ALockYieldsToTheSkillLessFourTimesItsPowerButNeverLessThanTwoInAHundred) {
    const struct {
        std::string_view what;
        int power;
        int skill;
        double rate;
        double slip;  // the nearest rate that a slip would give
    } cases[] = {
        {"a lock of power 5, to a skill of 60", 5, 60, 0.40, 0.35},  // five times the power
        {"a lock of power 1, to a skill of 60", 1, 60, 0.56, 0.52},  // the power read one higher
        {"a lock of power 7, to no skill", 7, 0, 0.02, 0.01},        // a floor of one
    };
    for (const auto& c : cases) {
        Scene::reseed();
        const int TRIES = trials_to_tell(c.rate, c.slip);
        int opened = 0;
        for (int i = 0; i < TRIES; ++i) {
            east() = static_cast<byte_hack>(TERRAIN_LOCKED_DOOR_FIRST + c.power - 1);
            p_ptr->skill_dis = static_cast<s16b>(c.skill);
            do_cmd_open_aux(scene.at('e').y, scene.at('e').x);
            if (east() == TERRAIN_OPEN_DOOR) ++opened;
        }
        EXPECT_TRUE(share_near(format("tries at %s that opened it", c.what), opened, TRIES, c.rate));
    }
}

// A trap, on the floor or on a chest, that resists disarming is set off, unless a skill above 5 rolls
// above 5 on its own die: the fumble is then harmless.
TEST_F(Features, AFailedDisarmingIsHarmlessOnlyWhenTheSkillRollsAboveFive) {
    const struct {
        std::string_view what;
        bool chest;
        int skill;
        double harmless;
    } cases[] = {
        {"a pit, to a skill of 5", false, 5, 0},
        {"a pit, to a skill of 6", false, 6, 1.0 / 6},
        {"a chest's needle, to a skill of 6", true, 6, 1.0 / 6},
    };
    const int FAILURES = trials_to_tell(1.0 / 6, 2.0 / 6);  // a die's top face told from its top two
    for (const auto& c : cases) {
        Scene::reseed();
        object_type* chest = nullptr;
        if (c.chest) {
            east() = TERRAIN_FLOOR;
            chest = &put_chest(1, 0);
            object_known(*chest);
        }
        const std::string_view name = c.chest ? "chest" : "pit";
        int failures = 0;
        int harmless = 0;
        while (failures < FAILURES) {
            scene.move_player_to(scene.at('@'));
            p_ptr->skill_dis = static_cast<s16b>(c.skill);
            p_ptr->chp = p_ptr->mhp;
            scene.messages();
            if (chest != nullptr) {
                chest->pval = 2;  // a needle of weakness
                do_cmd_disarm_chest(*chest);
            } else {
                east() = TERRAIN_TRAP_PIT;
                do_cmd_disarm_aux(scene.at('e').y, scene.at('e').x, 6);
            }
            const auto said = scene.messages();
            if (std::ranges::count(said, format("You have disarmed the %s.", name)) > 0) continue;
            ++failures;
            harmless += std::ranges::count(said, format("You failed to disarm the %s.", name)) > 0;
        }
        EXPECT_TRUE(share_near("failures to disarm " + std::string{c.what} + " that set nothing off",
                               harmless, FAILURES, c.harmless));
    }
}

// A door of power p gives way when 0..99 rolls below the strength's bonus to blows less 10p, and one
// time in a hundred at worst. A strength of 18/40 gives a bonus of 60, one of 18/60 a bonus of 80, and one
// of 3 a bonus of 3.
TEST_F(Features, ADoorGivesWayToStrengthLessTenTimesItsPowerButNeverLessThanOneInAHundred) {
    const struct {
        std::string_view what;
        int feat;
        int strength;
        double rate;
        double slip;  // the nearest rate that a slip would give
    } cases[] = {
        // A power of one, or one less, as a power read one off would give; nine times the greatest power
        // in place of ten; a floor of two.
        {"a plain door, to a strength of 18/40", TERRAIN_CLOSED_DOOR, 18 + 40, 0.60, 0.50},
        {"a door jammed at power 7, to a strength of 18/60", TERRAIN_JAMMED_DOOR_FIRST + 7, 18 + 60, 0.10,
         0.17},
        {"a door jammed at power 6, to a strength of 3", TERRAIN_JAMMED_DOOR_FIRST + 6, 3, 0.01, 0.02},
    };
    add_mutation(MUTA4_THICK_SKULL);  // never off balance
    for (const auto& c : cases) {
        set_all_stats(16);
        set_stat(STAT_STR, c.strength);
        scene.refresh();
        Scene::reseed();
        const int TRIES = trials_to_tell(c.rate, c.slip);
        int opened = 0;
        for (int i = 0; i < TRIES; ++i) {
            scene.move_player_to(scene.at('@'));
            east() = static_cast<byte_hack>(c.feat);
            do_cmd_bash_aux(scene.at('e').y, scene.at('e').x, 6);
            if (!is_closed_door(east())) ++opened;
        }
        EXPECT_TRUE(share_near(format("bashes at %s that opened it", c.what), opened, TRIES, c.rate));
    }
}

// A bash that fails leaves the player off balance for two or three turns, unless his dexterity and
// level save him, a point for each level, or his skull is thick.
TEST_F(Features, AFailedBashThrowsThePlayerOffBalanceUnlessDexterityLevelOrAThickSkullSaveHim) {
    const struct {
        std::string_view what;
        int dexterity;
        int level;
        bool thick_skull;
        double off_balance;  // of the bashes that fail
    } cases[] = {
        {"dexterity 3 at level 1", 3, 1, false, 0.99},
        {"dexterity 3 at level 40", 3, 40, false, 0.60},
        {"dexterity 18/50 at level 1", 18 + 50, 1, false, 0.69},
        {"a thick skull", 3, 1, true, 0},
    };
    constexpr int TRIES = 300;
    for (const auto& c : cases) {
        scene.become(RACE_HUMAN, CLASS_WARRIOR, c.level);
        if (c.thick_skull) add_mutation(MUTA4_THICK_SKULL);
        set_all_stats(3);
        set_stat(STAT_DEX, c.dexterity);
        scene.refresh();
        scene.messages();
        Scene::reseed();
        int failed = 0;
        int off_balance = 0;
        for (int i = 0; i < TRIES; ++i) {
            scene.move_player_to(scene.at('@'));
            p_ptr->paralyzed = 0;
            east() = TERRAIN_JAMMED_DOOR_FIRST + 6;  // opens to no strength one time in a hundred
            do_cmd_bash_aux(scene.at('e').y, scene.at('e').x, 6);
            if (!is_closed_door(east())) continue;
            ++failed;
            if (p_ptr->paralyzed > 0) {
                ++off_balance;
                EXPECT_THAT(int{p_ptr->paralyzed}, AllOf(Ge(2), Le(3)))
                    << c.what << ": the turns off balance";
            }
        }
        EXPECT_TRUE(share_near(std::string(c.what) + ": failed bashes that leave the player off balance",
                               off_balance, failed, c.off_balance));
    }
}

// With "Open/Disarm/Close without direction", a command needs no direction when exactly one known thing
// around the player suits it: not an empty chest, not a chest whose traps are unknown, not a door that
// the player has not seen, nor the doorway he stands in.
TEST_F(Features, WithEasyOpenOnlyASoleChoiceNeedsNoDirection) {
    const struct {
        std::string_view what;
        std::vector<std::string> map;  // 'c' a chest
        std::string_view keys;
        int chest_traps = 0;
        bool chest_known = true;
        bool forget_west = false;  // the player has not seen what lies west
        bool asks;
    } cases[] = {
        {"a door and an empty chest", {"#####", "#c@+#", "#####"}, "o", 0, true, false, false},
        {"a door and a locked chest", {"#####", "#c@+#", "#####"}, "o", EXPLODING, true, false, true},
        {"two doors", {"#####", "#+@+#", "#####"}, "o", 0, true, false, true},
        {"a door and one not seen", {"#####", "#+@+#", "#####"}, "o", 0, true, true, false},
        {"the doorway underfoot and an open door", {"#####", "#.@'#", "#####"}, "c", 0, true, false, false},
        {"a trap and a chest whose traps are unknown",
         {"#####", "#c@^#", "#####"},
         "D",
         EXPLODING,
         false,
         false,
         false},
        {"a trap and a chest known to be safe", {"#####", "#c@^#", "#####"}, "D", 0, true, false, false},
        {"a trap and a chest known to be trapped",
         {"#####", "#c@^#", "#####"},
         "D",
         EXPLODING,
         true,
         false,
         true},
    };
    easy_open = true;
    for (const auto& c : cases) {
        scene.draw(c.map);
        const Grid east_of_player = player_grid() + Grid{0, 1};
        const Grid west_of_player = player_grid() + Grid{0, -1};
        if (c.keys == "c") cave_at(player_grid()).feat = TERRAIN_OPEN_DOOR;
        if (c.keys == "D") cave_at(east_of_player).feat = TERRAIN_TRAP_PIT;
        if (contains(c.map[1], "c")) {
            object_type chest = Scene::make(TVAL_CHEST, 1);
            chest.pval = static_cast<s16b>(c.chest_traps);
            if (c.chest_known) chest.ident |= IDENT_KNOWN;
            scene.put(scene.at('c'), chest);
        }
        scene.refresh();
        if (c.forget_west) cave_at(west_of_player).info &= ~GRID_REMEMBERED;
        p_ptr->skill_dis = 200;
        const int before = cave_at(east_of_player).feat;
        scene.press(std::string(c.keys) + "\x1b");
        EXPECT_EQ(cave_at(east_of_player).feat == before, c.asks)
            << c.what << ": whether a direction is asked, leaving the grid east as it was";
    }
}

// A Rogue who locks the door gives it a lock of power 1 for each ten levels, and 1 more.
TEST_F(Features, OnlyARogueIsAskedToLockTheDoorHeCloses) {
    const struct {
        std::string_view what;
        int player_class;
        std::string_view keys;
        bool asked;
        int lock_power;  // 0: closed and unlocked
    } cases[] = {
        {"a Warrior", CLASS_WARRIOR, "c", false, 0},
        {"a Rogue of level 30 who locks it", CLASS_ROGUE, "cy", true, 4},
        {"a Rogue who leaves it unlocked", CLASS_ROGUE, "cn", true, 0},
    };
    for (const auto& [what, player_class, keys, asked, lock_power] : cases) {
        SCOPED_TRACE(what);
        scene.become(RACE_HUMAN, player_class, 30);
        scene.terminal.waits.clear();
        east() = TERRAIN_OPEN_DOOR;
        EXPECT_EQ(scene.press(keys), 100);
        EXPECT_EQ(scene.terminal.has_shown("Lock the door?"), asked) << "whether he was asked to lock it";
        ASSERT_TRUE(is_closed_door(east())) << "the door should be closed, not " << Terrain{east()};
        EXPECT_EQ(east() - TERRAIN_CLOSED_DOOR, lock_power) << "the power of its lock (0: none)";
    }
}

TEST_F(Features, AFullRockEaterLeavesTheRockAndTreasureLeavesGold) {
    add_mutation(MUTA4_EAT_ROCK);
    east() = TERRAIN_GRANITE;
    p_ptr->food = FOOD_FULL;
    p_ptr->skill_dig = 2000;
    scene.press("T6");
    EXPECT_EQ(p_ptr->food, FOOD_FULL) << "a full rock eater eats no more";

    east() = TERRAIN_MAGMA_TREASURE;
    p_ptr->skill_dig = 2000;
    scene.press("T6");
    ASSERT_NE(cave_at(scene.at('e')).o_idx, 0);
    EXPECT_EQ(o_list[cave_at(scene.at('e')).o_idx].tval, TVAL_GOLD);
}

TEST_F(Features, RefusalsAreFreeButAlteringAirIsNot) {
    EXPECT_EQ(scene.press("o6c6T6D6B6j6"), 0);
    EXPECT_THAT(scene.messages(),
                ElementsAre("You see nothing there to open.", "You see nothing there to close.",
                            "You cannot tunnel through air.", "You see nothing there to disarm.",
                            "You see nothing there to bash.", "You see nothing there to spike."));
    EXPECT_EQ(scene.press("+6"), 100);
    EXPECT_THAT(scene.messages(), ElementsAre("You attack the empty air."));

    east() = TERRAIN_CLOSED_DOOR;
    EXPECT_EQ(scene.press("T6"), 0);
    EXPECT_THAT(scene.messages(), ElementsAre("You cannot tunnel through doors."));
}

// Altering does what fits the grid: it bashes a jammed door and opens any other, tunnels into rock,
// disarms a trap, and strikes a monster, unless a Rogue sees it, who picks its pocket instead.
TEST_F(Features, AlteringDoesWhatFitsTheGrid) {
    const struct {
        std::string_view what;
        int feat;
        bool monster = false;
        bool seen = true;
        int player_class = CLASS_WARRIOR;
        std::string_view said;
    } cases[] = {
        {"a jammed door", TERRAIN_JAMMED_DOOR_FIRST + 3, false, true, CLASS_WARRIOR,
         "You smash into the door!"},
        {"a locked door", TERRAIN_LOCKED_DOOR_FIRST + 1, false, true, CLASS_WARRIOR,
         "You have picked the lock."},
        {"a visible trap", TERRAIN_TRAP_PIT, false, true, CLASS_WARRIOR, "You have disarmed the pit."},
        {"a monster, to a Warrior", TERRAIN_FLOOR, true, true, CLASS_WARRIOR,
         "There is a monster in the way!"},
        {"a monster in sight, to a Rogue", TERRAIN_FLOOR, true, true, CLASS_ROGUE, "You burgle only dust."},
        {"a monster out of sight, to a Rogue", TERRAIN_FLOOR, true, false, CLASS_ROGUE,
         "There is a monster in the way!"},
    };
    for (const auto& c : cases) {
        scene.draw({"######", "#....#", "#.@e.#", "#....#", "######"});
        scene.become(RACE_HUMAN, c.player_class, 30);
        scene.make_sturdy();
        p_ptr->skill_dis = 200;
        p_ptr->max_dlv = dun_level + 1;  // nothing for a thief to take, so nothing to set the level astir
        east() = static_cast<byte_hack>(c.feat);
        if (c.monster) {
            scene.add_monster(scene.at('e'), {.hit_points = 30000, .flags2 = c.seen ? 0 : MON_F2_INVISIBLE});
        }
        scene.messages();
        EXPECT_GE(scene.press("+6"), 100) << c.what;
        EXPECT_THAT(scene.messages(), Contains(c.said)) << c.what;
    }

    scene.draw({"######", "#....#", "#.@#.#", "#....#", "######"});
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 30);
    EXPECT_GE(scene.press("+6"), 100);
    EXPECT_THAT(scene.messages(), Contains(HasSubstr("granite"))) << "rock is tunnelled";
}

// Whatever a command would work on, a monster standing there is attacked instead, and the grid is left
// as it was.
TEST_F(Features, AMonsterInTheWayIsAttackedRatherThanTheGridWorkedOn) {
    const struct {
        std::string_view keys;
        int feat;
    } cases[] = {
        {"o6", TERRAIN_LOCKED_DOOR_FIRST},
        {"T6", TERRAIN_RUBBLE},
        {"D6", TERRAIN_TRAP_PIT},
        {"B6", TERRAIN_JAMMED_DOOR_FIRST},
    };
    add_mutation(MUTA4_THICK_SKULL);  // never off balance
    p_ptr->skill_dis = p_ptr->skill_dig = 200;
    for (const auto& c : cases) {
        wipe_m_list();
        east() = TERRAIN_FLOOR;
        scene.add_monster(scene.at('e'), {.hit_points = 30000});
        east() = static_cast<byte_hack>(c.feat);  // as it stands for one who passes walls
        scene.messages();
        EXPECT_GE(scene.press(c.keys), 100) << c.keys;
        const auto said = scene.messages();
        EXPECT_THAT(said, Contains("There is a monster in the way!")) << c.keys;
        EXPECT_THAT(said, Contains(AnyOf(StartsWith("You hit "), StartsWith("You miss ")))) << c.keys;
        EXPECT_EQ(Terrain{east()}, Terrain{c.feat}) << c.keys;
    }
}

TEST_F(Features, AMonsterInTheDoorwayIsAttacked) {
    east() = TERRAIN_OPEN_DOOR;
    scene.add_monster(scene.at('e'));
    EXPECT_EQ(scene.press("c"), 100);
    EXPECT_THAT(scene.messages(), Contains("There is a monster in the way!"));
    EXPECT_EQ(Terrain{east()}, Terrain{TERRAIN_OPEN_DOOR});

    // Spiking attacks without a word of warning.
    east() = TERRAIN_CLOSED_DOOR;
    scene.give(Scene::make(TVAL_SPIKE, 0));
    EXPECT_EQ(scene.press("j6"), 100);
    const auto said = scene.messages();
    EXPECT_THAT(said, Not(Contains("There is a monster in the way!")));
    EXPECT_THAT(said, Contains(HasSubstr("Test beast")));
    EXPECT_EQ(Terrain{east()}, Terrain{TERRAIN_CLOSED_DOOR});
    EXPECT_EQ(inventory[0].tval, TVAL_SPIKE);
}

TEST_F(Features, SpikesJamADoorThatThenMustBeBashed) {
    scene.give(Scene::make(TVAL_SPIKE, 0, 4));
    const std::pair<int, int> cases[] = {
        {37, 46}, {47, 47}, {32, 41}, {TERRAIN_JAMMED_DOOR_FIRST, TERRAIN_JAMMED_DOOR_FIRST + 1}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(testing::PrintToString(Terrain{before}));
        east() = before;
        scene.press("j6");
        EXPECT_EQ(Terrain{east()}, Terrain{after});
    }
    scene.press("j6o");
    EXPECT_THAT(scene.messages(), IsSupersetOf({"You have no spikes!", "The door appears to be stuck."}));

    add_mutation(MUTA4_THICK_SKULL);
    scene.press("0999B6");
    EXPECT_TRUE(is_open_door(east()));
    EXPECT_EQ(player_grid(), scene.at('e'));
}

TEST_F(Features, DiggingClearsRockAndFeedsARockEater) {
    const struct {
        int feat;
        std::string_view message;
        int food;
    } cases[] = {
        {TERRAIN_GRANITE, "You have finished the tunnel.", 2500},
        {TERRAIN_MAGMA_VEIN, "You have finished the tunnel.", 1500},
        {TERRAIN_MAGMA_HIDDEN_TREASURE, "You have found something!", 0},
        {TERRAIN_QUARTZ_HIDDEN_TREASURE, "You have found something!", 0},
        {TERRAIN_RUBBLE, "You have removed the rubble.", 500},
        {TERRAIN_PERMANENT, "This seems to be permanent rock.", 0},
    };
    add_mutation(MUTA4_EAT_ROCK);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "digging " << Terrain{c.feat});
        east() = c.feat;
        p_ptr->food = FOOD_NORMAL;
        p_ptr->skill_dig = 2000;
        EXPECT_EQ(scene.press("T6"), 100);
        EXPECT_THAT(scene.messages(), Contains(c.message));
        EXPECT_EQ(p_ptr->food, FOOD_NORMAL + c.food);
        EXPECT_EQ(east() == TERRAIN_FLOOR, c.feat != TERRAIN_PERMANENT);
    }

    // A secret door passes for granite but never gives way: tunnelling into it searches, and finds it.
    east() = TERRAIN_SECRET_DOOR;
    p_ptr->skill_srh = 100;
    scene.press("T6");
    EXPECT_THAT(scene.messages(), Contains("You tunnel into the granite wall."));
    EXPECT_TRUE(is_closed_door(east())) << "a secret door tunnelled into is " << Terrain{east()};
}

// A jammed door, even of no power, cannot be opened, nor can a broken one be closed; the try takes its
// turn.
TEST_F(Features, AJammedDoorIsStuckAndABrokenOneCannotBeClosed) {
    const struct {
        std::string_view keys;
        int feat;
        std::string_view said;
    } cases[] = {
        {"o6", TERRAIN_JAMMED_DOOR_FIRST, "The door appears to be stuck."},
        {"c6", TERRAIN_BROKEN_DOOR, "The door appears to be broken."},
    };
    p_ptr->skill_dis = 200;
    for (const auto& c : cases) {
        east() = static_cast<byte_hack>(c.feat);
        scene.messages();
        EXPECT_GE(scene.press(c.keys), 100) << c.keys;
        EXPECT_THAT(scene.messages(), Contains(c.said)) << c.keys;
        EXPECT_EQ(Terrain{east()}, Terrain{c.feat}) << c.keys;
    }
}

// A door that crashes open is left broken half the time, and merely open the other half.
TEST_F(Features, ABashedDoorIsBrokenHalfTheTime) {
    add_mutation(MUTA4_THICK_SKULL);                   // never off balance
    const int CRASHES = trials_to_tell(0.5, 1 / 3.0);  // a half told from a third
    Scene::reseed();
    int crashes = 0;
    int broken = 0;
    set_stat(STAT_STR, 18 + 100);
    scene.refresh();
    while (crashes < CRASHES) {
        scene.move_player_to(scene.at('@'));
        east() = TERRAIN_CLOSED_DOOR;
        do_cmd_bash_aux(scene.at('e').y, scene.at('e').x, 6);
        if (is_closed_door(east())) continue;
        ++crashes;
        broken += east() == TERRAIN_BROKEN_DOOR;
    }
    EXPECT_TRUE(share_near("doors bashed open that broke", broken, CRASHES, 0.5));
}

// A rock gives way when the digging skill beats its toughness plus a roll across its spread, so a skill
// a quarter of the way up that spread digs through in four turns on average. A vein with treasure is as
// hard as the vein it lies in.
TEST_F(Features, EachRockTakesTheTurnsThatItsHardnessSays) {
    const struct {
        std::string_view rock;
        int feat;
        int skill;
    } cases[] = {
        {"rubble", TERRAIN_RUBBLE, 50},
        {"magma", TERRAIN_MAGMA_VEIN, 110},
        {"magma with hidden treasure", TERRAIN_MAGMA_HIDDEN_TREASURE, 110},
        {"quartz", TERRAIN_QUARTZ_VEIN, 220},
        {"quartz with seen treasure", TERRAIN_QUARTZ_TREASURE, 220},
        {"granite", TERRAIN_GRANITE, 440},
    };
    // A turn digs through one time in four: four turns give or take sqrt(3/4) * 4. Told from a rock misread
    // as its neighbour, as easy again, which takes two give or take sqrt(1/2) * 2.
    constexpr double MEAN_TURNS = 4;
    const double spread = std::sqrt(0.75) * 4;
    const int ROCKS = static_cast<int>(
        std::ceil(std::pow((DEVIATIONS_ALLOWED * spread + 2 * std::sqrt(0.5) * 2) / (MEAN_TURNS - 2), 2)));
    always_repeat = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rock);
        Scene::reseed();
        int turns = 0;
        for (int i = 0; i < ROCKS; ++i) {
            east() = c.feat;
            delete_object(scene.at('e').y, scene.at('e').x);
            for (int tries = 0; east() != TERRAIN_FLOOR && tries < 1000; ++tries) {
                p_ptr->skill_dig = c.skill;
                turns += scene.press("T6") / 100;
            }
        }
        scene.messages();
        EXPECT_TRUE(mean_near(format("turns that a skill of %d takes to dig through %s", c.skill, c.rock),
                              turns, ROCKS, MEAN_TURNS, spread));
    }
}

// A count says how many times a command is tried, at most: success or a disturbance stops it sooner. With
// always_repeat, tunnelling and the like are tried 99 times unasked.
TEST_F(Features, ACommandIsTriedNoMoreTimesThanItsCount) {
    const struct {
        std::string_view keys;
        bool always_repeat;
        int tries;
    } cases[] = {
        {"T6", false, 1}, {"01T6", false, 1}, {"03T6", false, 3}, {"010T6", false, 10}, {"T6", true, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.keys} + (c.always_repeat ? " with always_repeat" : ""));
        east() = TERRAIN_GRANITE;
        always_repeat = c.always_repeat;
        p_ptr->skill_dig = 1;  // never enough for granite
        EXPECT_EQ(scene.press(c.keys), c.tries * 100) << "a turn for each try that the count allows";
        EXPECT_EQ(std::ranges::count(scene.messages(), "You tunnel into the granite wall."), c.tries)
            << "a try for each that the count allows";
        EXPECT_EQ(Terrain{east()}, Terrain{TERRAIN_GRANITE});
    }
}

TEST_F(Features, ADisarmedTrapIsSteppedOnAndAClumsyHandSpringsIt) {
    east() = TERRAIN_TRAP_PIT;
    p_ptr->skill_dis = 200;
    scene.press("D");
    EXPECT_EQ(Terrain{east()}, Terrain{TERRAIN_FLOOR});
    EXPECT_EQ(player_grid(), scene.at('e'));
    EXPECT_EQ(p_ptr->exp, 2);

    scene.make_sturdy();
    scene.move_player_to(scene.at('@'));
    east() = TERRAIN_TRAP_PIT;
    p_ptr->skill_dis = 0;
    scene.press("D");
    EXPECT_THAT(scene.messages(), Contains("You fell into a pit!"));
}

TEST_F(Features, AnExplodingChestYieldsNothing) {
    scene.make_sturdy();
    const object_type& chest = put_chest(1, EXPLODING);
    p_ptr->skill_dis = 200;
    scene.press("D6o");
    EXPECT_THAT(scene.messages(), IsSupersetOf({"I don't see any traps.", "There is a sudden explosion!"}));
    EXPECT_EQ(chest.pval, 0);
    EXPECT_EQ(o_cnt, 1);
}

// A disarmed chest teaches its power in experience, all of it to a Rogue and half to anyone else, and
// opens to give up twice as many things as the low bits of its size say: money from a small chest,
// objects from a large one.
TEST_F(Features, ADisarmedChestGivesUpItsContents) {
    const struct {
        std::string_view what;
        int player_class;
        int sval;
        int experience;
        int contents;
        bool money;
    } cases[] = {
        {"a Warrior, a small chest of 1", CLASS_WARRIOR, 1, EXPLODING / 2, 2, true},
        {"a Rogue, a small chest of 2", CLASS_ROGUE, 2, EXPLODING, 4, true},
        {"a Warrior, a large chest of 1", CLASS_WARRIOR, 5, EXPLODING / 2, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene.draw({"######", "#....#", "#.@e.#", "#....#", "######"});
        scene.become(RACE_HUMAN, c.player_class);
        const object_type& chest = put_chest(c.sval, EXPLODING);
        p_ptr->skill_dis = p_ptr->skill_srh = 200;
        scene.press("s");
        const s32b before = p_ptr->exp;
        scene.press("D");
        EXPECT_EQ(chest.pval, -EXPLODING);
        EXPECT_EQ(p_ptr->exp - before, c.experience) << "the experience of disarming";

        scene.press("o");
        EXPECT_THAT(scene.messages(), Not(Contains("There is a sudden explosion!")));
        EXPECT_EQ(chest.pval, 0);
        EXPECT_EQ(o_cnt, 1 + c.contents) << "the chest and what it held";
        for (const object_type& object : live_objects()) {
            if (&object != &chest) EXPECT_EQ(object.tval == TVAL_GOLD, c.money) << "whether it held money";
        }
        EXPECT_EQ(object_level, dun_level);

        p_ptr->skill_dis = 0;
        scene.press("o6");
        EXPECT_THAT(scene.messages(), Not(Contains("You failed to pick the lock.")))
            << "an empty chest has no lock to pick";
    }
}

// The first set of traps that is this one alone, as a chest's `pval`.
int traps_of(byte_hack traps) {
    return static_cast<int>(std::ranges::find(chest_traps, traps) - chest_traps.begin());
}

// Opening a trapped chest springs each of its traps, unless a defence spares the player.
TEST_F(Features, EachTrapOfAChestStrikesWhoOpensItUnlessADefenceSparesHim) {
    const struct {
        std::string_view what;
        byte_hack trap;
        ObjectFlags worn;
        std::string_view said;
        int (*measure)();  // what the trap raises
        bool strikes;
    } cases[] = {
        {"a needle of strength",
         CHEST_NEEDLE_STR,
         {},
         "A small needle has pricked you!",
         [] { return 18 - p_ptr->stat_cur[STAT_STR]; },
         true},
        {"a needle of constitution",
         CHEST_NEEDLE_CON,
         {},
         "A small needle has pricked you!",
         [] { return 18 - p_ptr->stat_cur[STAT_CON]; },
         true},
        {"poison gas",
         CHEST_GAS_POISON,
         {},
         "A puff of green gas surrounds you!",
         [] { return int{p_ptr->poisoned}; },
         true},
        {"poison gas, resisted",
         CHEST_GAS_POISON,
         {.flags2 = OBJ_F2_RES_POIS},
         "A puff of green gas surrounds you!",
         [] { return int{p_ptr->poisoned}; },
         false},
        {"paralysing gas",
         CHEST_GAS_PARALYZE,
         {},
         "A puff of yellow gas surrounds you!",
         [] { return int{p_ptr->paralyzed}; },
         true},
        {"paralysing gas, to free action",
         CHEST_GAS_PARALYZE,
         {.flags2 = OBJ_F2_FREE_ACT},
         "A puff of yellow gas surrounds you!",
         [] { return int{p_ptr->paralyzed}; },
         false},
        {"summoning",
         CHEST_SUMMON,
         {},
         "You are enveloped in a cloud of smoke!",
         [] { return m_cnt - 1; },
         true},
    };
    dun_level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene.draw({"######", "#....#", "#.@e.#", "#....#", "######"});
        take_everything_away();
        scene.become(RACE_HUMAN, CLASS_WARRIOR);
        scene.make_sturdy();
        set_all_stats(18);
        if (c.worn.flags2 != 0) scene.wear(make_gear({.flags = c.worn}));
        scene.refresh();
        p_ptr->skill_dis = 200;
        const object_type& chest = put_chest(1, traps_of(c.trap));
        scene.messages();
        Scene::reseed();
        scene.press("o");
        EXPECT_THAT(scene.messages(), Contains(c.said));
        EXPECT_EQ(c.measure() > 0, c.strikes) << "whether " << c.what << " strikes: " << c.measure();
        EXPECT_TRUE(is_known(chest)) << "a chest once opened is known to be empty";
    }
}

// A chest's guardians are three to five monsters of its depth; the worst kinds answer only deeper
// chests, one time in a hundred for each level, and so never the first level's.
TEST_F(Features, AChestOnTheFirstLevelCallsThreeToFiveOrdinaryGuardians) {
    scene.forget_shipped_races();
    scene.add_race({.name = "Guardian"});
    init_alloc();
    dun_level = 1;
    Scene::reseed();
    // At one in a hundred a guardian, a slip to the first level would call the worst about twice.
    for (int opening = 0; opening < 200; ++opening) {
        scene.draw(
            {"#########", "#.......#", "#.......#", "#...@e..#", "#.......#", "#.......#", "#########"});
        scene.make_sturdy();
        p_ptr->skill_dis = 200;
        put_chest(1, traps_of(CHEST_SUMMON));
        scene.press("o");
        ASSERT_THAT(int{m_cnt}, AllOf(Ge(3), Le(5))) << "the guardians of opening " << opening;
    }
}

TEST_F(Features, ALargeChestGivesUpObjectsThatAreNoChestsWhileChestsLieAboutElsewhere) {
    // Only a chest and a dagger are ever drawn, and the chest far more often.
    constexpr int LARGEST_CHEST = 7;
    const int chest_kind = Scene::make(TVAL_CHEST, LARGEST_CHEST).k_idx;
    const int dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER).k_idx;
    k_info[dagger].to_h = k_info[dagger].to_d = 0;  // good enough for a large chest
    for (alloc_entry& entry : alloc_kind_table) {
        entry.prob1 = entry.index == chest_kind ? 100 : entry.index == dagger ? 1 : 0;
        entry.level = 0;
    }
    get_obj_num_prep();

    const object_type& chest = put_chest(LARGEST_CHEST, EXPLODING);
    p_ptr->skill_dis = p_ptr->skill_srh = 200;
    scene.press("sD");
    scene.press("o");
    int held = 0;
    for (const object_type& object : live_objects()) {
        if (&object == &chest) continue;
        ++held;
        EXPECT_NE(object.tval, TVAL_CHEST) << "a chest never holds a chest";
    }
    EXPECT_GT(held, 0) << "a large chest gives up what it holds";

    int chests = 0;
    for (int draw = 0; draw < 20; ++draw) chests += get_obj_num(dun_level) == chest_kind;
    EXPECT_GT(chests, 0) << "a chest can be drawn outside a chest";
}

}  // namespace
}  // namespace tolvern
