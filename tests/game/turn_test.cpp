/*
 * Runs the turn loop, arrival on levels and the command keys against small scenes. A test usually
 * sets globals such as resting, dun_level, turn or the player's fields by hand, then calls
 * process_player, begin_level or change_level, or sends keys through the scene, and looks at state
 * and messages. Setting energy to 90 buys one action at normal speed, as the next gain of 10
 * brings it to 100. Calling messages() and ignoring the result drops what was said earlier, so
 * that only new messages are checked.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "game/play.hpp"
#include "game/player_turn.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/inventory.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/quest.hpp"
#include "model/stat_tables.hpp"
#include "rules/monster/placement.hpp"
#include "rules/monster/visibility.hpp"
#include "rules/object/pool.hpp"
#include "support/keyword_names.hpp"
#include "support/projection_names.hpp"
#include "support/scene.hpp"
#include "support/world_check.hpp"
#include "term/command.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Counts the calls of process_player that ten turns of rest take. At speed 110 a call gains 10
// energy and a turn costs 100, hence 100 calls; 120 doubles the gain, and -40 still gains 1. The
// odd 21 at speed 250 shows that energy left over from one turn counts toward the next.
TEST(PlayerTurn, SpeedSetsThePaceEvenOffTheTable) {
    const struct {
        int speed;
        int turns;
    } cases[] = {{110, 100}, {120, 50}, {100, 200}, {-40, 1000}, {250, 21}};
    Scene scene;
    for (const auto& row : cases) {
        p_ptr->pspeed = row.speed;
        p_ptr->energy = 0;
        int turns = 0;
        for (resting = 10; resting != 0; ++turns) process_player();
        EXPECT_EQ(turns, row.turns) << row.speed;
    }
}

TEST(PlayerTurn, AFreeCommandIsFollowedByAnotherAtOnceAndTheHelplessReadNoKeys) {
    Scene scene;
    p_ptr->energy = 90;
    // V takes no time, so the same call must go on to read 6, which moves the player and spends
    // the energy.
    scene.type("V6");
    process_player();
    EXPECT_TRUE(px == 31 && p_ptr->energy == 0);

    // No keys are typed for these turns, and asking for one would throw OutOfKeys. The energy must
    // be spent all the same.
    for (const auto counter : {&player_type::paralyzed, &player_type::stun}) {
        p_ptr->*counter = 100;
        p_ptr->energy = 90;
        process_player();
        EXPECT_EQ(p_ptr->energy, 0);
        p_ptr->*counter = 0;
    }
}

TEST(PlayerTurn, ARestEndsWhenItHasDoneItsWork) {
    Scene scene{"###", "#@#"};  // no room for a wandering monster
    scene.make_sturdy();
    p_ptr->chp -= 200;
    p_ptr->afraid = 50;
    // The first rest stops at full hit points although the fear remains; the second goes on until
    // the fear has passed as well.
    scene.play("R*\r");
    EXPECT_TRUE(p_ptr->chp == p_ptr->mhp && p_ptr->afraid > 0);
    scene.play("R&\r");
    EXPECT_EQ(p_ptr->afraid, 0);
}

TEST(PlayerTurn, ARestAsNeededLastsWhileAnyAilmentOrRecallDoes) {
    const struct {
        std::string_view what;
        PlayerNumber field;
        int value;
    } ailments[] = {
        {"blindness", &player_type::blind, 5},
        {"confusion", &player_type::confused, 5},
        {"poison", &player_type::poisoned, 5},
        {"fear", &player_type::afraid, 5},
        {"stun", &player_type::stun, 5},
        {"a cut", &player_type::cut, 5},
        {"slowness", &player_type::slow, 5},
        {"paralysis", &player_type::paralyzed, 5},
        {"visions", &player_type::image, 5},
        {"recall", &player_type::word_recall, 5},
        {"mana above the maximum", &player_type::csp, 1},
    };
    Scene scene;
    // Plays a single action and tells whether the rest outlived it. A rest that ends makes the
    // game ask for a command, and with no keys typed that throws, which is expected here.
    const auto rest_goes_on = [](s16b mode) {
        resting = mode;
        p_ptr->energy = 90;
        try {
            process_player();
        } catch (const OutOfKeys&) {
            // The rest is over and the game asks what to do next.
        }
        return resting == mode;
    };
    p_ptr->msp = 10;
    for (const auto& row : ailments) {
        // Hit points and mana are filled before each row, so the ailment under test is the only
        // reason left to rest.
        p_ptr->chp = p_ptr->mhp;
        p_ptr->csp = p_ptr->msp;
        p_ptr->*row.field += row.value;
        EXPECT_TRUE(rest_goes_on(REST_AS_NEEDED)) << "a rest as needed ended despite " << row.what;
        p_ptr->*row.field -= row.value;
        EXPECT_FALSE(rest_goes_on(REST_AS_NEEDED)) << "a rest as needed went on after " << row.what;
    }
    // Mana above the maximum keeps a rest as needed going, as the table shows, but not a rest for
    // hit points and mana.
    p_ptr->csp = p_ptr->msp + 1;
    EXPECT_FALSE(rest_goes_on(REST_HP_SP)) << "a rest until healed went on with mana above the maximum";
}

TEST(PlayerTurn, AKeyCancelsACountedRestAtTheNextMultipleOfSixteen) {
    Scene scene;
    // From 20 the count reaches 16 after four turns, and only there is the waiting key noticed.
    // The turn counter pins that moment.
    resting = 20;
    scene.terminal.type_ahead("x");
    scene.play("");
    EXPECT_THAT(scene.messages(), ElementsAre("Cancelled."));
    EXPECT_EQ(turn, 50);

    // With avoid_abort set the same key must go unnoticed.
    avoid_abort = true;
    resting = 20;
    scene.terminal.type_ahead("x");
    scene.play("");
    EXPECT_THAT(scene.messages(), Not(Contains("Cancelled.")))
        << "a rest that should not look at the keyboard was cut short";
}

TEST(PlayerTurn, AKeyCancelsARunOrARepeatedCommandAtItsNextStep) {
    Scene scene{"##############",  //
                "#@...........#",  //
                "##############"};
    const auto turns_with_a_key_pressed = [&scene](std::string_view keys) {
        scene.terminal.on_poll = [&scene] {
            // The key has to wait until the run or the repetition is under way, or it would be
            // read as part of the command itself.
            if (running == 0 && command_rep == 0) return;
            scene.terminal.type_ahead("x");
            // Removes the hook, so that just one key is pressed.
            scene.terminal.on_poll = nullptr;
        };
        const int before = turn;
        scene.play(keys);
        EXPECT_THAT(scene.messages(), Contains("Cancelled.")) << "after " << keys;
        return turn - before;
    };
    EXPECT_LE(turns_with_a_key_pressed("09\rs"), 20) << "nine searches with a key pressed";
    EXPECT_LE(turns_with_a_key_pressed(".6"), 20) << "a run down the corridor with a key pressed";
    EXPECT_EQ(px, 2) << "steps run before the key";
}

TEST(PlayerTurn, AnOverflowingPackDropsItsSurplus) {
    Scene scene;
    // The loop includes INVEN_PACK and so gives one item more than the pack holds. Each pair has
    // its own to_a, which keeps them from stacking into one slot.
    for (int i = 0; i <= INVEN_PACK; ++i) {
        object_type gloves = Scene::make(TVAL_GLOVES, SVAL_GLOVES_LEATHER);
        gloves.to_a = i;
        scene.give(gloves);
    }
    scene.press(" ");
    const auto messages = scene.messages();
    EXPECT_THAT(messages, Contains("Your pack overflows!"));
    EXPECT_THAT(messages,
                Contains(testing::AllOf(testing::StartsWith("You drop "), testing::EndsWith(" (x)."))))
        << "the overflow is named with its slot";
    EXPECT_TRUE(inven_cnt == INVEN_PACK && o_cnt == 1);
    EXPECT_THAT(world_faults(), IsEmpty());
}

TEST(PlayerTurn, ACharacterBornToChangeIsChangedAtItsFirstTurn) {
    Scene scene;
    hack_mutation = true;
    // With no energy the call cannot reach a command, so the change must come before the player
    // acts.
    p_ptr->energy = 0;
    process_player();
    EXPECT_THAT(scene.messages(), Contains("You feel different!"));
    // The mutation is random and may land in any of the four words.
    EXPECT_NE(p_ptr->muta1 | p_ptr->muta2 | p_ptr->muta3 | p_ptr->muta4, 0U) << "no mutation was given";
    EXPECT_FALSE(hack_mutation);
}

TEST(PlayerTurn, AMonsterHoldsItsSpellsOnlyUntilThePlayersNextAction) {
    Scene scene;
    monster_type& monster = scene.add_monster({10, 33});
    monster.mflag |= MFLAG_HOLD_SPELLS;
    // Set by hand together with the monster's flag, as it tells the turn that there are monster
    // marks to go over.
    repair_monsters = true;
    scene.press(",");
    EXPECT_FALSE(monster.mflag & MFLAG_HOLD_SPELLS)
        << "a monster still holds its spells after the player acted";
}

TEST(PlayerTurn, ADetectedMonsterIsShownUntilTheSecondActionThatTakesTime) {
    // The wall between the two keeps the monster out of sight, so only the detection can show it.
    Scene scene{"#####",  //
                "#@#a#",  //
                "#####"};
    monster_type& monster = scene.add_monster(scene.at('a'));
    monster.mflag = MFLAG_DETECTED | MFLAG_DETECT_KEEP;
    repair_monsters = true;
    scene.refresh();

    // The comma spends a turn and the two spaces spend none, so the monster has lasted through one
    // action. The next comma is the second, and it vanishes.
    scene.press(",  ");
    EXPECT_EQ(scene.shown_at(scene.at('a')).glyph, 'q');
    scene.press(",");
    EXPECT_EQ(scene.shown_at(scene.at('a')).glyph, ' ');
}

// A new game is born, says where it stands when it first asks for a command, and quits.
void start_a_new_game(int race, bool quick) {
    StartedGame game;
    // Sex, race and class, no maximize, preserve, dice, no extra quests, the start, then the roll.
    game.terminal.type(format("*%c%cnyn0\r%cn", 'a' + race, 'a' + CLASS_WARRIOR, quick ? 'y' : 'n') +
                       "\x1B\r\x1B");
    // Takes over when the typed keys run out: escape until the map is up, then a report on stderr
    // for the caller's pattern, and Ctrl-X to quit.
    game.terminal.key_source = [] {
        if (!character_generated || character_icky) return std::string{"\x1B"};
        std::fprintf(stderr, "turn %d, recall depth %d, rogue-like keys %d\n", turn, p_ptr->max_dlv,
                     rogue_like_commands ? 1 : 0);
        return std::string{"\x18"};
    };
    arg_force_original = arg_force_roguelike = true;
    play_game(/*new_game=*/true);
}

TEST(LevelsDeathTest, ANewGameStartsAtItsRacesHourWithItsRecallDepthAndTheKeysAskedFor) {
    EXPECT_EXIT(start_a_new_game(RACE_HUMAN, false), testing::ExitedWithCode(0),
                "turn 1, recall depth 0, rogue-like keys 1");
    // Turn 50000 is 6:00 PM, when the sun has just grown dark.
    EXPECT_EXIT(start_a_new_game(RACE_VAMPIRE, true), testing::ExitedWithCode(0),
                "turn 50000, recall depth 5, rogue-like keys 1");
}

TEST(Levels, StairsLeadToANewLevelAtOnceAndBackToTheTown) {
    Scene scene;
    cave[py][px].feat = TERRAIN_DOWN_STAIRS;
    scene.play("");
    const int before = turn;
    p_ptr->energy -= 10;  // the turn that asked for a key starts over

    // Raised without touching max_plv, so the 7 found there later must have been recorded on
    // arrival.
    p_ptr->lev = 7;
    scene.play(">");
    EXPECT_TRUE(dun_level == 2 && p_ptr->max_dlv == 2 && turn == before);
    EXPECT_EQ(p_ptr->max_plv, 7) << "the deepest and the highest are kept on arrival";
    EXPECT_EQ(Terrain{cave[py][px].feat}, Terrain{TERRAIN_UP_STAIRS});
    EXPECT_EQ(scene.shown_at(player_grid()).glyph, '@');
    EXPECT_THAT(scene.messages(), Contains("Looks like any other level."));
    EXPECT_THAT(world_faults(), IsEmpty());

    // The quest is on level 1, where the player arrives from level 2, so no staircase down may be
    // made there.
    q_list[0] = {.level = 1, .r_idx = scene.add_race({}), .max_num = 1};
    scene.play("<");
    EXPECT_EQ(Terrain{cave[py][px].feat}, Terrain{TERRAIN_FLOOR});  // no way down past a quest
}

TEST(Levels, ArrivingMakesAStaircaseBackOnlyBelowTheTownAndNeverOnPastAQuestOrTheBottom) {
    const struct {
        std::string_view what;
        int depth;
        bool quest;
        bool astral;
        bool connected;
        bool came_down;
        int feat;
    } cases[] = {
        {"down from above", 3, false, false, true, true, TERRAIN_UP_STAIRS},
        {"up from below", 3, false, false, true, false, TERRAIN_DOWN_STAIRS},
        {"up into the town", 0, false, false, true, false, TERRAIN_FLOOR},
        {"without connected stairs", 3, false, false, false, true, TERRAIN_FLOOR},
        {"up onto a quest level", 3, true, false, true, false, TERRAIN_FLOOR},
        {"down onto a quest level", 3, true, false, true, true, TERRAIN_UP_STAIRS},
        {"up onto a quest level, astral", 3, true, true, true, false, TERRAIN_DOWN_STAIRS},
        {"up onto the astral bottom", ASTRAL_DEEPEST_LEVEL, false, true, true, false, TERRAIN_FLOOR},
        {"up onto that level, not astral", ASTRAL_DEEPEST_LEVEL, false, false, true, false,
         TERRAIN_DOWN_STAIRS},
    };
    const auto staircase = [](int feat) -> std::string_view {
        if (feat == TERRAIN_UP_STAIRS) return "an up staircase";
        return feat == TERRAIN_DOWN_STAIRS ? "a down staircase" : "no staircase";
    };
    Scene scene;
    const int guard = scene.add_race({});
    for (const auto& row : cases) {
        // A case without a quest parks the guard on level 98, away from the depth being tried.
        q_list[0] = {.level = row.quest ? row.depth : 98, .r_idx = guard, .max_num = 1};
        dun_level = row.depth;
        p_ptr->astral = row.astral;
        dungeon_stair = row.connected;
        // Coming down asks for a staircase up, and coming up asks for one down.
        create_up_stair = row.came_down;
        create_down_stair = !row.came_down;
        // Wipes out the staircase that the case before may have left under the player.
        cave[py][px].feat = TERRAIN_FLOOR;
        begin_level();
        EXPECT_EQ(staircase(cave[py][px].feat), staircase(row.feat)) << "coming " << row.what;
        // Both requests must be used up even where no staircase was made, or they would carry over
        // to the next level.
        EXPECT_FALSE(create_up_stair || create_down_stair) << "coming " << row.what;
    }
}

TEST(Levels, AQuestLevelAnnouncesItsGuardsOnArrival) {
    Scene scene;
    const int wolf = scene.add_race({.name = "Ash wolf"});
    const int chief = scene.add_race({.name = "Old Gorm", .flags1 = MON_F1_UNIQUE});
    q_list[0] = {.level = 5, .r_idx = wolf, .max_num = 12};
    q_list[1] = {.level = 7, .r_idx = chief, .max_num = 1};
    const auto arrive_at = [&scene](int depth) {
        dun_level = depth;
        // Empties the list, so that only the announcement of this arrival is returned.
        scene.messages();
        begin_level();
        return scene.messages();
    };
    EXPECT_THAT(arrive_at(5), Contains("Be warned, this level is guarded by 12 Ash wolves!"));
    EXPECT_THAT(arrive_at(7), Contains("Beware, this level is protected by Old Gorm!"));
    // Both forms of the warning start with Be, so this rules out either on a level without a
    // quest.
    EXPECT_THAT(arrive_at(6), Not(Contains(testing::StartsWith("Be"))));
    q_list[0].max_num = 2;
    EXPECT_THAT(arrive_at(5), Contains("Be warned, this level is guarded by 2 Ash wolves!"));
}

TEST(Levels, AHorrorSeenOnArrivalShakesTheMindOnlyOnceTheLevelIsSetUp) {
    Scene scene;
    monster_type& horror =
        scene.add_monster({py, px + 3}, {.name = "Thing", .level = 50, .flags2 = MON_F2_ELDRITCH_HORROR});
    const auto blasts = [&scene] {
        int beheld = 0;
        for (const std::string& message : scene.messages()) beheld += message.starts_with("You behold the ");
        return beheld;
    };
    // Leaves the player no saving skill, so a shock that is due should not be resisted.
    p_ptr->skill_sav = 0;
    horror.ml = false;
    scene.messages();
    begin_level();
    EXPECT_EQ(blasts(), 0) << "a horror in sight as the level is set up shook the mind";
    ASSERT_TRUE(horror.ml);

    // Hides the horror again, because the shock comes from a fresh sighting and begin_level has
    // already made it visible.
    horror.ml = false;
    update_mon(monster_index(horror), true);
    EXPECT_EQ(blasts(), 1) << "a horror seen once the level is set up did not shake the mind";
}

TEST(Levels, CrowdedPoolsAreThinnedBeforeTheyRunFull) {
    // Thinned by 64 once fewer than 32 slots are free; a pool one short of that is left alone.
    const struct {
        // The pools hold 768 monsters and 512 objects: 736 and 480 leave 32 slots free, and one
        // more of each leaves 31, which sets off the thinning.
        int monsters;
        int objects;
        bool thinned;
    } cases[] = {{736, 480, false}, {737, 481, true}};
    for (const auto& row : cases) {
        Scene scene;
        const int race = scene.add_race({.speed = 0});
        object_type ration = Scene::make(TVAL_FOOD, SVAL_FOOD_RATION);
        int placed = 0;
        for (const auto [y, x] : interior_grids()) {
            // One monster and one object go on each free floor grid, apart from the player's own,
            // until both counts are reached.
            if (cave[y][x].feat != TERRAIN_FLOOR || (y == py && x == px)) continue;
            if (placed < row.monsters) place_monster_one(y, x, race, false, false);
            if (placed < row.objects) add_to_pile(ration, y, x);
            ++placed;
        }
        // Makes sure that the level had room and that no placement failed, without which the
        // limits would not be tested.
        ASSERT_TRUE(m_cnt == row.monsters && o_cnt == row.objects);
        // Keeps the player from getting an action, so the game turn asks for no key.
        p_ptr->energy = 0;
        play_game_turn();
        if (row.thinned) {
            // Thinning removes at least 64, and may remove more.
            EXPECT_LE(m_cnt, row.monsters - 64) << "monsters left of " << row.monsters;
            EXPECT_LE(o_cnt, row.objects - 64) << "objects left of " << row.objects;
        } else {
            EXPECT_EQ(m_cnt, row.monsters) << "monsters left of " << row.monsters;
            EXPECT_EQ(o_cnt, row.objects) << "objects left of " << row.objects;
        }
    }
}

TEST(Levels, QuittingKeepsTheLevelAndAWizardMayRefuseToDie) {
    Scene scene;
    scene.add_monster({2, 2});
    scene.play("\x18");
    EXPECT_TRUE(!alive && m_cnt == 1);

    // Sets up the moment after a wizard's death, with the wounds and the recall that a revival
    // must clear away.
    alive = death = wizard = true;
    p_ptr->chp = -5;
    p_ptr->cut = p_ptr->word_recall = 20;
    p_ptr->food = 300;
    p_ptr->sc = 40;
    p_ptr->age = 30;
    // Refuses to die. change_level then returns true, for the game goes on, and it goes on in the
    // town. The y further down accepts death and gets false.
    scene.type("n");
    EXPECT_TRUE(change_level());
    EXPECT_FALSE(death);
    EXPECT_EQ(dun_level, 0);
    EXPECT_EQ(ScoreMarks{noscore}, ScoreMarks{NOSCORE_REVIVED});
    EXPECT_TRUE(p_ptr->chp == p_ptr->mhp && p_ptr->cut == 0 && p_ptr->word_recall == 0);
    EXPECT_EQ(p_ptr->food, FOOD_GORGED - 1) << "food after cheating death";
    // From then on the age counts the lives and the social class is gone.
    EXPECT_EQ(p_ptr->sc, 0);
    EXPECT_EQ(p_ptr->age, 1) << "lives after the first cheat";

    death = true;
    scene.type("y");
    EXPECT_FALSE(change_level());
}

TEST(Levels, AGameSavedInTheMiddleOfAMoveDoesNotKeepItsOldView) {
    Scene scene{"#####", "#@#.#", "#####"};
    cave_type& left_behind = cave[py][px + 2];
    // Stands for marks left in a savefile. The grid lies behind a wall, so a view worked out
    // afresh would not light it, and only clearing can remove them.
    left_behind.info |= GRID_VIEW | GRID_TORCH_LIT;
    begin_level();
    EXPECT_EQ(left_behind.info & (GRID_VIEW | GRID_TORCH_LIT), 0);
    EXPECT_TRUE(in_view(py, px + 1));
}

// A day is 100000 turns and starts at 6 AM, so an hour is about 4167 turns and midnight still
// belongs to the day before. At turn 188000 the second day is 88000 turns old, or 21.12 hours,
// which makes it 3:07 AM.
TEST(Commands, TheClockNeverRunsBackwards) {
    const struct {
        int turn;
        const char* time;
        const char* remark;
    } cases[] = {
        {1, "6:00 AM, day 1.", "The sun has reignited."},
        {4166, "6:59 AM, day 1.", "It is early morning."},
        {4167, "7:00 AM, day 1.", "It is early morning."},
        {25000, "12:00 PM, day 1.", "It is noon."},
        {49999, "5:59 PM, day 1.", "The sun is dimming."},
        {50000, "6:00 PM, day 1.", "The sun has grown dark."},
        {75000, "12:00 AM, day 1.", "It is midnight."},
        {188000, "3:07 AM, day 2.", "The sun is close to waking."},
    };
    Scene scene;
    for (const auto& row : cases) {
        turn = row.turn;
        scene.press("\x14");
        EXPECT_THAT(scene.messages(), ElementsAre(row.time, row.remark));
    }
}

TEST(Commands, AnUnknownKeyGetsARemarkAsPlainTextOrTheHint) {
    Scene scene;
    // The percent signs must come out as they stand, which shows that the remark is never used as
    // a format.
    scene.library.write("file/error.txt", "1\n\n100%s %d wrong\n");
    // Many keys are pressed because a single one may bring the hint instead of the remark. None of
    // them costs energy.
    EXPECT_EQ(scene.press(std::string(20, 'x')), 0);
    EXPECT_THAT(scene.messages(), Contains(testing::StartsWith("100%s %d wrong")));

    scene.library.remove("file/error.txt");
    for (int i = 0; i < 20; ++i) {
        scene.press("\xC8");
        EXPECT_EQ(scene.row(0), "Type '?' for help.");
    }
}

TEST(Commands, WizardModeAsksOnlyAScoringCharacter) {
    Scene scene;
    scene.press("\x17n");
    EXPECT_FALSE(wizard);
    EXPECT_EQ(ScoreMarks{noscore}, ScoreMarks{0});
    scene.press("\x17y");
    EXPECT_TRUE(wizard);
    EXPECT_EQ(ScoreMarks{noscore}, ScoreMarks{NOSCORE_WIZARD});
    // Once the score is marked, the same key switches the mode off and on again with no question,
    // so no y follows.
    scene.press("\x17");
    EXPECT_FALSE(wizard);
    scene.press("\x17");
    EXPECT_TRUE(wizard);
}

TEST(Commands, WalkingAndStayingPickUpAsTheOptionSaysOrAsTheKeyOverrules) {
    const struct {
        bool always_pickup;
        std::string_view keys;
        bool picked_up;
    } cases[] = {
        {false, ";6", false}, {false, "-6", true}, {true, ";6", true}, {true, "-6", false},
        {false, ",", false},  {false, "g", true},  {true, ",", true},  {true, "g", false},
    };
    for (const auto& row : cases) {
        Scene scene{"######",  //
                    "#@...#",  //
                    "######"};
        always_pickup = row.always_pickup;
        // A command of two keys steps onto the ration at column 2, while one of a single key stays
        // on the grid where the player starts.
        const Grid where = row.keys.size() == 2 ? Grid{1, 2} : Grid{1, 1};
        scene.put(where, Scene::make(TVAL_FOOD, SVAL_FOOD_RATION));
        scene.press(row.keys);
        EXPECT_EQ(cave_at(where).o_idx == 0, row.picked_up)
            << "'" << row.keys << "' with always_pickup " << (row.always_pickup ? "on" : "off");
    }
}

TEST(Commands, TheDebugCommandsAskOnceAndMarkTheScore) {
    Scene scene;
    scene.press("\x01n");
    EXPECT_EQ(ScoreMarks{noscore}, ScoreMarks{0});
    // The escape leaves before any debug command is chosen, so agreeing is enough to mark the
    // score.
    scene.press("\x01y\x1b");
    EXPECT_EQ(ScoreMarks{noscore}, ScoreMarks{NOSCORE_DEBUG})
        << "the mark of a character who used the debug commands";
}

TEST(Commands, AnAntiMagicShellStopsEveryCasterButTheBeastmaster) {
    Scene scene;
    scene.add_race({});
    const auto cast_as = [&scene](int player_class, int pets = 0) {
        scene.become(RACE_HUMAN, player_class);
        p_ptr->anti_magic = true;
        p_ptr->number_pets = pets;
        scene.messages();
        // Only the beastmaster gets as far as acting and pays a turn; the others are turned away
        // for free.
        EXPECT_EQ(scene.press("m"), player_class == CLASS_BEASTMASTER ? FULL_TURN : 0);
        return scene.messages();
    };
    EXPECT_THAT(cast_as(CLASS_MAGE), ElementsAre("An anti-magic shell disrupts your magic!"));
    EXPECT_THAT(cast_as(CLASS_PRIEST), ElementsAre("An anti-magic shell disrupts your prayer!"));
    EXPECT_THAT(cast_as(CLASS_MINDCRAFTER), ElementsAre("An anti-magic shell disrupts your psionic powers!"));
    // Twenty pets are beyond what his charisma allows, so the call is answered by nobody but still
    // takes the turn. Having just as many as allowed does not stop it.
    EXPECT_THAT(cast_as(CLASS_BEASTMASTER, 20), ElementsAre("You called, but no help came."));
    EXPECT_THAT(cast_as(CLASS_BEASTMASTER, adj_chr_pet_summon[p_ptr->stat_ind[STAT_CHR]]),
                Contains("You summon some help."))
        << "a beastmaster with as many pets as his charisma allows";
    EXPECT_THAT(cast_as(CLASS_BEASTMASTER), Contains("You summon some help."));
}

}  // namespace
}  // namespace tolvern
