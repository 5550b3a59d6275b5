/*
 * Checks the effects that act on an area or a whole level: detection, destruction, earthquakes,
 * lighting of rooms, changes underfoot, genocide, probing and aggravation. A test places monsters
 * and objects on letters in a drawn map, calls one effect, and then compares the messages, the
 * terrain and the state of what it placed. Reading the messages also empties them, so tests read
 * them once beforehand to discard what the setup said. Chances are measured over many tries:
 * trials_to_tell gives the number of tries and share_near judges the share. Such loops must
 * restore everything the last try changed, or the tries would influence one another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/format.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/monster_flags.hpp"
#include "model/object_class.hpp"
#include "model/object_list.hpp"
#include "model/player.hpp"
#include "model/quest.hpp"
#include "model/viewport.hpp"
#include "rules/effect/chaos.hpp"
#include "rules/effect/detection.hpp"
#include "rules/effect/genocide.hpp"
#include "rules/effect/lighting.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/effect/underfoot.hpp"
#include "rules/effect/upheaval.hpp"
#include "rules/monster/pool.hpp"
#include "rules/object/pool.hpp"
#include "support/outfit.hpp"
#include "support/projection_names.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"
#include "support/ways_out.hpp"
#include "term/command.hpp"

namespace tolvern {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

TEST(Detection, RevealsWhatIsHiddenOnThePanelOnly) {
    Scene scene;
    // The row is two panels wide, so column PANEL_WID is the first one past the left panel. The
    // secret door put there must still be secret at the end, while the one at column 3 is turned
    // into an ordinary door.
    std::string row = "#@#S^>" + std::string(2 * PANEL_WID - 6, '#');
    row[PANEL_WID] = 'S';
    scene.draw({std::string(row.size(), '#'), row});

    EXPECT_TRUE(detect_all());
    // The list is exact: the senses for monsters and objects, which have nothing to find here,
    // must stay silent.
    EXPECT_THAT(scene.messages(),
                ElementsAre("You sense the presence of traps!", "You sense the presence of doors!",
                            "You sense the presence of stairs!"));
    EXPECT_EQ(scene.shown_at({1, 3}).glyph, '+');
    EXPECT_EQ(scene.shown_at({1, 4}).glyph, '^');
    EXPECT_EQ(Terrain{cave[1][PANEL_WID].feat}, Terrain{TERRAIN_SECRET_DOOR});
}

TEST(Detection, AMimicPassesForWhatItImitatesAndAGhostNeedsItsOwnSpell) {
    Scene scene{"#######", "#@#a#b#", "#######"};
    const monster_type& mimic = scene.add_monster(scene.at('a'), {.symbol = '$'});
    const monster_type& ghost = scene.add_monster(scene.at('b'), {.flags2 = MON_F2_INVISIBLE});

    // The failed attempts come first, while nothing has been revealed. The mimic with the symbol
    // '$' then answers to the sense for gold, and the invisible monster to its own spell, which
    // also teaches the player that the race is invisible.
    EXPECT_FALSE(detect_monsters_normal());
    EXPECT_FALSE(detect_objects_normal());
    EXPECT_TRUE(detect_objects_gold());
    EXPECT_TRUE(detect_monsters_invis());
    EXPECT_TRUE(mimic.ml && ghost.ml);
    EXPECT_TRUE(race_of(ghost).r_flags2 & MON_F2_INVISIBLE);
    EXPECT_THAT(scene.messages(), ElementsAre("You sense the presence of treasure!",
                                              "You sense the presence of invisible creatures!"));
}

TEST(Detection, MagicIsSensedByItsBonuses) {
    Scene scene{"#####", "#@#a#", "#####"};
    object_type& dagger = scene.put(scene.at('a'), Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    // The two bonuses are added: 3 - 3 = 0 is not magic, while 4 - 3 = 1 is. A penalty can
    // therefore hide a bonus of the same size.
    dagger.to_h = 3;
    dagger.to_d = -3;
    EXPECT_FALSE(detect_objects_magic());
    dagger.to_h = 4;
    EXPECT_TRUE(detect_objects_magic());
    EXPECT_TRUE(dagger.marked);
}

TEST(Detection, EachSenseFindsWhatItIsFor) {
    // Each row is a small test of its own: stage prepares the level, detect is the sense under
    // test, and shown looks for its effect. They are plain function pointers, so the lambdas may
    // capture nothing and receive the Scene as an argument.
    const struct {
        std::string_view what;
        void (*stage)(Scene&);
        bool (*detect)();
        std::vector<std::string> said;  // and so it finds something exactly when this is not empty
        bool (*shown)(Scene&);
    } cases[] = {
        {"doors that stand open or are broken",
         [](Scene& scene) {
             cave_at(scene.at('a')).feat = TERRAIN_OPEN_DOOR;
             cave_at(scene.at('b')).feat = TERRAIN_BROKEN_DOOR;
         },
         detect_doors,
         {"You sense the presence of doors!"},
         [](Scene& scene) {
             // Joining the two info fields with & demands that both doors are remembered, not just
             // one.
             return (cave_at(scene.at('a')).info & cave_at(scene.at('b')).info & GRID_REMEMBERED) != 0;
         }},
        {"a vein with treasure hidden in it",
         [](Scene& scene) { cave_at(scene.at('a')).feat = TERRAIN_MAGMA_HIDDEN_TREASURE; },
         detect_treasure,
         {"You sense the presence of buried treasure!"},
         [](Scene& scene) { return cave_at(scene.at('a')).feat == TERRAIN_MAGMA_TREASURE; }},
        {"stairs and a monster that looks like them, told of once",
         [](Scene& scene) {
             cave_at(scene.at('b')).feat = TERRAIN_DOWN_STAIRS;
             scene.add_monster(scene.at('a'), {.symbol = '>'});
         },
         detect_stairs,
         {"You sense the presence of stairs!"},
         [](Scene& scene) { return m_list[cave_at(scene.at('a')).m_idx].ml; }},
        {"gold, by a sense for objects",
         [](Scene& scene) {
             // The kind of gold is looked up in k_info by its tval, so the row depends on at least
             // one such kind being there. Gold is left to its own sense, and the sense for objects
             // must pass over it.
             scene.put(
                 scene.at('a'),
                 Scene::make(TVAL_GOLD, std::ranges::find(k_info, TVAL_GOLD, &object_kind::tval)->sval));
         },
         detect_objects_normal,
         {},
         [](Scene&) { return true; }},
        {"what a monster carries",
         [](Scene& scene) {
             // The dagger goes into the monster's load and not onto the floor, where the sense for
             // objects would have found it.
             add_to_load(Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER),
                         monster_index(scene.add_monster(scene.at('b'))));
         },
         detect_objects_normal,
         {},
         [](Scene&) { return true; }},
        {"armour with a bonus to armour class, by a sense for magic",
         [](Scene& scene) {
             // The robe gets a bonus to armour class and nothing else, so that bonus has to be
             // enough by itself.
             scene.put(scene.at('a'), Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE)).to_a = 1;
         },
         detect_objects_magic,
         {"You sense the presence of magic objects!"},
         [](Scene& scene) { return o_list[cave_at(scene.at('a')).o_idx].marked != 0; }},
        {"a potion, by a sense for magic",
         [](Scene& scene) { scene.put(scene.at('a'), Scene::make(TVAL_POTION, SVAL_POTION_SPEED)); },
         detect_objects_magic,
         {"You sense the presence of magic objects!"},
         [](Scene& scene) { return o_list[cave_at(scene.at('a')).o_idx].marked != 0; }},
        {"an invisible monster, by one who sees the invisible for a while",
         [](Scene& scene) {
             // The same plain sense that misses an invisible monster in the test above finds it
             // while tim_invis is running.
             p_ptr->tim_invis = 10;
             scene.add_monster(scene.at('a'), {.flags2 = MON_F2_INVISIBLE});
         },
         detect_monsters_normal,
         {"You sense the presence of monsters!"},
         [](Scene& scene) { return m_list[cave_at(scene.at('a')).m_idx].ml; }},
        {"a mimic among evil monsters, by a sense for evil",
         [](Scene& scene) { scene.add_monster(scene.at('a'), {.symbol = '!', .flags3 = MON_F3_EVIL}); },
         detect_monsters_evil,
         {},
         [](Scene&) { return true; }},
        {"an evil monster, which the sense tells to be evil",
         [](Scene& scene) { scene.add_monster(scene.at('a'), {.flags3 = MON_F3_EVIL}); },
         detect_monsters_evil,
         {"You sense the presence of evil creatures!"},
         [](Scene& scene) {
             // Looks at what the player has learned of the race, r_flags3, and not at whether the
             // monster is visible.
             return (race_of(m_list[cave_at(scene.at('a')).m_idx]).r_flags3 & MON_F3_EVIL) != 0;
         }},
        {"the undead, by a sense for the unnatural",
         [](Scene& scene) { scene.add_monster(scene.at('a'), {.flags3 = MON_F3_UNDEAD}); },
         detect_monsters_nonliving,
         {"You sense the presence of unnatural beings!"},
         [](Scene& scene) { return m_list[cave_at(scene.at('a')).m_idx].ml; }},
        {"mimics of treasure and of stairs, named after the last",
         [](Scene& scene) {
             // One call covers both symbols and reveals both monsters, but only one message is
             // given, and it is chosen by the last character of the string.
             scene.add_monster(scene.at('a'), {.symbol = '$'});
             scene.add_monster(scene.at('b'), {.symbol = '>'});
         },
         [] { return detect_monsters_string("$>"); },
         {"You sense the presence of stairs!"},
         [](Scene& scene) { return m_list[cave_at(scene.at('a')).m_idx].ml; }},
        {"an empty mind, by a sense for minds",
         [](Scene& scene) { scene.add_monster(scene.at('a'), {.flags2 = MON_F2_EMPTY_MIND}); },
         detect_monsters_mental,
         {},
         [](Scene&) { return true; }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Every row has a new Scene, so nothing revealed or learned by one sense helps the next.
        Scene scene{"#######", "#@#a#b#", "#######"};
        row.stage(scene);
        // Darkening follows the staging, so that nothing just placed is already remembered, and
        // the messages are emptied last, so that only those of the detection are compared.
        scene.darken();
        scene.messages();
        // The expected answer is derived from the messages: a row that lists none also demands
        // that the sense reports failure.
        EXPECT_EQ(row.detect(), !row.said.empty()) << "whether it found something";
        EXPECT_EQ(scene.messages(), row.said);
        EXPECT_TRUE(row.shown(scene)) << "what it found is shown";
    }
}

TEST(Detection, AStupidOrWeirdMindIsReadByTwiceTheLevelInAHundred) {
    // Dividing by 3.0 keeps the fraction; 1 / 3 in whole numbers would be 0.
    const int TRIES = trials_to_tell(0.5, 1 / 3.0);  // a half told from a third
    for (const auto& [what, flags2] : {std::pair{"stupid", MON_F2_STUPID}, {"weird", MON_F2_WEIRD_MIND}}) {
        Scene scene{"#####", "#@#a#", "#####"};
        // Level 25 gives a chance of 50 in 100, for a stupid and for a weird mind alike.
        scene.become(RACE_HUMAN, CLASS_WARRIOR, 25);
        scene.add_monster(scene.at('a'), {.flags2 = flags2});
        Scene::reseed();
        int read = 0;
        for (int i = 0; i < TRIES; ++i) read += detect_monsters_mental();
        EXPECT_TRUE(share_near(format("%s minds read at level 25", what), read, TRIES, 0.5));
    }
}

TEST(Detection, AGlimpseOfRandomThingsShowsEachMoreOftenAtAHigherLevel) {
    Scene scene{"#####", "#@#a#", "#####"};
    scene.become(RACE_HUMAN, CLASS_WARRIOR, 50);
    monster_type& monster = scene.add_monster(scene.at('a'));
    object_type& object = scene.put(scene.at('a'), Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    Scene::reseed();
    // At level 50 each is shown 74 times in 100; told from the 65 of a third of the level.
    const int GLIMPSES = trials_to_tell(0.74, 0.65);
    int monsters = 0;
    int objects = 0;
    for (int i = 0; i < GLIMPSES; ++i) {
        // Both marks are removed before each glimpse. They would otherwise stay set after the
        // first success, and every later try would count.
        monster.ml = false;
        object.marked = false;
        detect_random();
        monsters += monster.ml;
        objects += object.marked;
    }
    EXPECT_TRUE(share_near("glimpses that showed the monster", monsters, GLIMPSES, 0.74));
    EXPECT_TRUE(share_near("glimpses that showed the object", objects, GLIMPSES, 0.74));
}

TEST(Destruction, SparesOnlyThePlayerAndWhatIsPermanent) {
    Scene scene{"########", "#@ab>.c#", "########"};
    scene.add_monster(scene.at('a'), {.flags1 = MON_F1_UNIQUE});
    scene.put(scene.at('b'), Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    scene.add_monster(scene.at('c'));
    // This monster is within the radius and is destroyed like the others, although the staircase
    // below it is not.
    scene.add_monster({1, 4});  // on the stairs, which stay

    // From column 1 a radius of 4 takes in the unique at distance 1, the dagger at 2 and the
    // stairs at 3. The monster at 'c' is 5 away and is the one left in the count.
    destroy_area(py, px, 4);
    EXPECT_EQ(m_cnt, 1);
    EXPECT_EQ(o_cnt, 0);
    EXPECT_EQ(Terrain{cave[1][4].feat}, Terrain{TERRAIN_DOWN_STAIRS});
    EXPECT_EQ(Terrain{cave[0][1].feat}, Terrain{TERRAIN_PERMANENT_SOLID});
    EXPECT_EQ(Terrain{cave[py][px].feat}, Terrain{TERRAIN_FLOOR});
    EXPECT_THAT(p_ptr->blind, AllOf(Ge(11), Le(20)));
}

TEST(Destruction, LeavesItsCentreAlone) {
    Scene scene;
    // Six grids off, the player is outside the radius of 3, so what happens to the centre is not
    // mixed up with the protection of the player.
    const Grid centre{py, px + 6};
    const MonsterRef at_centre{scene.add_monster(centre)};
    const MonsterRef beside{scene.add_monster(centre + Grid{0, 1})};
    // Distance is not the larger of the two offsets: three down and three across make 4, which
    // puts this monster just outside a radius of 3.
    const MonsterRef in_the_corner{scene.add_monster(centre + Grid{3, 3})};  // 4 away
    destroy_area(centre.y, centre.x, 3);
    EXPECT_TRUE(at_centre.exists()) << "the monster on the centre";
    EXPECT_TRUE(in_the_corner.exists()) << "a monster 4 grids away";
    EXPECT_EQ(terrain_at(centre), Terrain{TERRAIN_FLOOR}) << "the centre's floor";
    EXPECT_FALSE(beside.exists()) << "the monster beside the centre";
}

TEST(Destruction, ItsBlastBlindsOnlyAPlayerWithinItsReachWhoResistsNeitherLightNorBlindness) {
    const struct {
        std::string_view where;
        int centre_east;  // of the player
        u32b resistance;
        // Kept apart because they differ: a player who resists still sees the blast of light, but
        // is not blinded by it.
        bool blasted, blinded;
    } cases[] = {
        {"on the player", 0, 0, true, true},
        {"within its reach", 4, 0, true, true},
        {"beyond its reach", 12, 0, false, false},
        {"on a player who resists blindness", 0, OBJ_F2_RES_BLIND, true, false},
        {"on a player who resists light", 0, OBJ_F2_RES_LITE, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.where);
        Scene scene;
        // Gear is worn only where the row asks for it, and putting it on may say something, so the
        // messages are emptied before the blast.
        if (row.resistance) scene.wear(make_gear({.flags = {.flags2 = row.resistance}}));
        scene.messages();
        destroy_area(py, px + row.centre_east, 5);
        const bool blasted = std::ranges::count(scene.messages(), "There is a searing blast of light!") == 1;
        EXPECT_EQ(blasted, row.blasted) << "the searing blast of light";
        EXPECT_EQ(p_ptr->blind > 0, row.blinded) << "blindness";
    }
}

TEST(Earthquake, CrushesWhoeverCannotStepAsideAndNeverBuriesThePlayer) {
    // Permanent rock surrounds every occupied grid, so nobody can step aside and each hit must be
    // borne where it falls.
    Scene scene{"XXXXXXXXXX", "X@XaXbXcXX", "XXXXXXXXXX"};
    scene.make_sturdy();
    const MonsterRef trapped{scene.add_monster(scene.at('a'))};
    // Who passes or digs through walls is never hurt. They are held by `MonsterRef`, since the slot of
    // one crushed would be wiped, and read as untouched.
    const MonsterRef ghost{scene.add_monster(scene.at('b'), {.flags2 = MON_F2_PASS_WALL})};
    const MonsterRef digger{scene.add_monster(scene.at('c'), {.flags2 = MON_F2_KILL_WALL})};

    // The centre is the rock between the player and the first monster, since whoever stands on the
    // centre itself is spared. Sixty quakes give chance ample room to hit everyone.
    for (int i = 0; i < 60; ++i) earthquake(1, 2, 20);
    EXPECT_FALSE(trapped.exists());
    for (const auto& [who, spared] :
         {std::pair{"a monster that passes walls", ghost}, {"a digger", digger}}) {
        ASSERT_TRUE(spared.exists()) << who << " was crushed";
        EXPECT_EQ(spared->hp, spared->maxhp) << who << " was hurt";
    }
    EXPECT_EQ(Terrain{cave[py][px].feat}, Terrain{TERRAIN_FLOOR});
    // Each crushing costs exactly 300 hit points, and nothing else may hurt the player: two
    // crushings must account for a loss of 600. The check after it makes sure that there was at
    // least one.
    EXPECT_EQ(p_ptr->mhp - p_ptr->chp,
              300 * std::ranges::count(scene.messages(), "You are severely crushed!"));
    EXPECT_LT(p_ptr->chp, p_ptr->mhp);
}

TEST(Earthquake, SparesItsCentreClosesOpenGroundAndOpensRock) {
    Scene scene;
    scene.make_sturdy();
    const Grid home = player_grid();
    // A block of granite, 5 rows by 11 columns, gives the quake rock to open; the floor around it
    // gives it something to close.
    for (int y = py - 5; y < py; ++y) {
        for (int x = px - 5; x <= px + 5; ++x) cave[y][x].feat = TERRAIN_GRANITE;
    }
    // The terrain is kept as a flat list in the order of level_grids, and the later loop relies on
    // walking the grids in that same order.
    std::vector<int> before;
    for (const Grid grid : level_grids()) before.push_back(cave_at(grid).feat);

    // A radius of 20 is cut down to 12, which the check on the distance of each changed grid
    // confirms.
    earthquake(py, px, 20);  // as if 12
    EXPECT_EQ(player_grid(), home) << "the player on the centre";
    EXPECT_EQ(p_ptr->chp, p_ptr->mhp) << "the player on the centre";
    int closed = 0;
    int opened = 0;
    auto was = before.begin();
    for (const Grid grid : level_grids()) {
        const int feat = cave_at(grid).feat;
        if (feat != *was) {
            // A change has to cross between wall and open ground. Rock that turned into another
            // sort of rock would fail here.
            EXPECT_NE(is_wall_like(feat), is_wall_like(*was))
                << Terrain{*was} << " became " << Terrain{feat} << " at " << testing::PrintToString(grid);
            EXPECT_LE(distance(home, grid), 12) << "(" << grid.y << ", " << grid.x << ") changed";
            (is_wall_like(feat) ? closed : opened) += 1;
        }
        // Advances for unchanged grids as well, or the list would fall out of step with the level.
        ++was;
    }
    EXPECT_GT(closed, 0) << "floor grids that closed";
    EXPECT_GT(opened, 0) << "rock grids that opened";

    // Repeated because one quake might miss the centre by luck alone; twenty more may neither move
    // nor hurt the player.
    for (int i = 0; i < 20; ++i) earthquake(py, px, 3);
    EXPECT_EQ(player_grid(), home) << "the player on the centre of 20 more";
    EXPECT_EQ(p_ptr->chp, p_ptr->mhp) << "the player on the centre of 20 more";
}

TEST(Earthquake, BruisesWhoeverStepsAsideAndPinsWhoCannotMove) {
    Scene scene;
    scene.make_sturdy();
    const MonsterRef runner{scene.add_monster({py + 2, px - 2}, {.name = "Runner"})};
    const MonsterRef rooted{
        scene.add_monster({py + 2, px + 2}, {.name = "Rooted", .flags1 = MON_F1_NEVER_MOVE})};
    bool runner_hit = false;
    bool rooted_hit = false;
    for (int i = 0; i < 40 && !(runner_hit && rooted_hit); ++i) {
        // Taken before each quake, so that the step aside can be seen by comparing the two
        // positions.
        const Grid runner_was = grid_of(*runner);
        earthquake(py, px, 3);
        const std::vector<std::string> said = scene.messages();
        // Only the first hit is examined. A bruise costs 4 to 32 of the 100 hit points, and after
        // a second one the total could lie below that range.
        if (!runner_hit && std::ranges::count(said, "The Runner wails out in pain!")) {
            runner_hit = true;
            ASSERT_TRUE(runner.exists()) << "the Runner, hit once";
            EXPECT_THAT(runner->hp, AllOf(Ge(100 - 32), Le(100 - 4))) << "the Runner, hit once";
            EXPECT_NE(grid_of(*runner), runner_was) << "the Runner steps aside";
        }
        if (std::ranges::count(said, "The Rooted wails out in pain!")) {
            rooted_hit = true;
            EXPECT_FALSE(rooted.exists()) << "the Rooted, once hit";
        }
    }
    EXPECT_TRUE(runner_hit && rooted_hit);
}

TEST(Earthquake, APlayerWhoDodgesIsUnhurtAndOneWhoIsBashedIsBruisedButBothStepAside) {
    Scene scene;
    scene.make_sturdy();
    const Grid home = player_grid();
    int dodged = 0;
    int bruised = 0;
    // Goes on until both outcomes have been seen, for at most 200 quakes; the check after the loop
    // fails if either never came.
    for (int i = 0; i < 200 && !(dodged && bruised); ++i) {
        // Restores floor well beyond the quake's radius of 2. Walls left by earlier quakes would
        // gradually close off the grids to which the player can step.
        for (const Grid grid : Rectangle{home.y - 4, home.x - 4, home.y + 4, home.x + 5}) {
            cave_at(grid).feat = TERRAIN_FLOOR;
        }
        scene.move_player_to(home);
        p_ptr->chp = p_ptr->mhp;
        scene.messages();
        // The centre is one grid to the east, because a player on the centre would never be hit.
        earthquake(py, px + 1, 2);
        const std::vector<std::string> said = scene.messages();
        const int hurt = p_ptr->mhp - p_ptr->chp;
        if (std::ranges::count(said, "You nimbly dodge the blast!")) {
            ++dodged;
            EXPECT_EQ(hurt, 0) << "a dodge";
            EXPECT_NE(player_grid(), home) << "a dodge";
        } else if (std::ranges::count(said, "You are bashed by rubble!") ||
                   std::ranges::count(said, "You are crushed between the floor and ceiling!")) {
            ++bruised;
            EXPECT_THAT(hurt, AllOf(Ge(10), Le(40))) << "a bashing";
            EXPECT_NE(player_grid(), home) << "a bashing";
        }
    }
    EXPECT_TRUE(dodged && bruised);
}

// A grid that the quake hits is no way out: a player whose only open neighbour is hit too is crushed
// where he stands, as often as that neighbour is hit.
TEST(Earthquake, AGridThatIsHitItselfIsNoWayOut) {
    // The grid beside the player is the only way out. The centre, two grids away, is floor too but
    // cannot be reached in one step.
    Scene scene{"XXXXX", "X@.cX", "XXXXX"};
    scene.make_sturdy();
    const Grid home = player_grid();
    const Grid way_out = home + Grid{0, 1};
    const Grid centre = scene.at('c');
    const int enough = trials_to_tell(0.15, 0.05);  // hits, to tell it from a third as often
    int hit = 0;
    int crushed = 0;
    Scene::reseed();
    // Counts the quakes that hit the player and not all quakes, since one that misses says nothing
    // about whether there was a way out.
    while (hit < enough) {
        // Both grids are opened again every time. If the way out stayed closed after one quake,
        // each later hit would crush the player and inflate the share.
        cave_at(home).feat = cave_at(way_out).feat = TERRAIN_FLOOR;
        scene.move_player_to(home);
        p_ptr->chp = p_ptr->mhp;
        scene.messages();
        earthquake(centre.y, centre.x, 2);
        const bool stayed = player_grid() == home;
        const bool was_crushed = std::ranges::count(scene.messages(), "You are severely crushed!") > 0;
        ASSERT_TRUE(!was_crushed || stayed) << "a player crushed where he stood moved";
        // A hit shows in one of two ways: the player has moved, or was crushed on the spot.
        // Standing still without that message means a miss.
        hit += !stayed || was_crushed;
        crushed += was_crushed;
    }
    EXPECT_TRUE(share_near("quakes that crushed the player, of those that hit him", crushed, hit, 0.15));
}

TEST(RoomLight, FillsOneRoomWakesTheCleverAndCanBePutOutAgain) {
    Scene scene{"#########", "#@..a#.b#", "#########"};
    scene.darken();
    monster_type& sage = scene.add_monster(scene.at('a'), {.flags2 = MON_F2_SMART});
    sage.csleep = 100;

    lite_room(py, px);
    EXPECT_THAT(scene.messages(), ElementsAre("The Test beast wakes up."));
    // The wall at the far side of the room is lit along with its floor, but the light does not
    // pass on to the room behind it.
    EXPECT_TRUE(cave[1][5].info & GRID_PERMA_LIT);
    EXPECT_FALSE(cave_at(scene.at('b')).info & GRID_PERMA_LIT);

    unlite_room(py, px);
    // Darkening hides the monster and makes the floor forgotten, while the wall of the room stays
    // remembered.
    EXPECT_FALSE(sage.ml);
    EXPECT_FALSE(cave[1][3].info & (GRID_REMEMBERED | GRID_PERMA_LIT | GRID_TEMP));
    EXPECT_TRUE(cave[1][5].info & GRID_REMEMBERED);

    // Light around the player fills the player's room, beyond the radius of its burst.
    scene.messages();
    // The radius is 1 and column 4 is three grids away, so its light can only come from the
    // filling of the room. The monster is already awake and the damage is 0, which is why only one
    // message follows.
    EXPECT_TRUE(lite_area(0, 1));
    EXPECT_TRUE(cave[1][4].info & GRID_PERMA_LIT) << "the room's far end";
    EXPECT_THAT(scene.messages(), ElementsAre("You are surrounded by a white light."));
}

TEST(RoomLight, WakesAQuarterOfTheOrdinaryATenthOfTheStupidAndEveryCleverOne) {
    // A quarter told from the tenth of a stupid one, which needs the most.
    const int LIGHTINGS = trials_to_tell(0.25, 0.1);
    for (const auto& [what, flags2, share] :
         {std::tuple{"ordinary", u32b{0}, 0.25}, std::tuple{"stupid", MON_F2_STUPID, 0.1},
          std::tuple{"clever", MON_F2_SMART, 1.0},
          std::tuple{"clever and stupid", MON_F2_SMART | MON_F2_STUPID, 1.0}}) {
        Scene scene{"#####", "#@.a#", "#####"};
        monster_type& sleeper = scene.add_monster(scene.at('a'), {.flags2 = flags2});
        Scene::reseed();
        int woken = 0;
        for (int i = 0; i < LIGHTINGS; ++i) {
            // Put back to sleep before each lighting. From the second one on the room is already
            // lit, and the count relies on sleepers being roused there too.
            sleeper.csleep = 100;
            lite_room(py, px);
            woken += sleeper.csleep == 0;
        }
        EXPECT_TRUE(share_near(format("lightings that woke the %s sleeper", what), woken, LIGHTINGS, share));
    }
}

TEST(Underfoot, AGlyphNeedsCleanFloorAndTownStairsLeadDown) {
    Scene scene;
    scene.put(player_grid(), Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    // The dagger on the player's grid makes the glyph fail and stays where it is, ready for the
    // stairs below.
    warding_glyph();
    EXPECT_THAT(scene.messages(), ElementsAre("The object resists the spell."));

    // On level 0 the stairs can only lead down. Unlike the glyph they are not stopped by the
    // dagger, which is gone afterwards.
    dun_level = 0;
    stair_creation();
    EXPECT_EQ(Terrain{cave[py][px].feat}, Terrain{TERRAIN_DOWN_STAIRS});
    EXPECT_EQ(o_cnt, 0);

    // Stairs cannot be made over stairs.
    cave[py][px].feat = TERRAIN_UP_STAIRS;
    scene.messages();
    stair_creation();
    EXPECT_EQ(Terrain{cave[py][px].feat}, Terrain{TERRAIN_UP_STAIRS});
    EXPECT_THAT(scene.messages(), ElementsAre("The object resists the spell."));
}

TEST(Underfoot, NewStairsLeadEitherWayUnlessTheLevelAllowsOnlyOne) {
    Scene scene;
    const int quarry = scene.add_race({});
    expect_ways_taken(quarry, "stairs made on", "led", [] {
        // Floor is restored for every try, since stairs refuse to replace stairs and the old pair
        // would be read again.
        cave[py][px].feat = TERRAIN_FLOOR;
        stair_creation();
        const int feat = cave[py][px].feat;
        // Returns 0 when no stairs were made, so that a failure is not mistaken for a way up.
        return feat == TERRAIN_DOWN_STAIRS ? DOWN : feat == TERRAIN_UP_STAIRS ? UP : 0;
    });
}

TEST(Underfoot, StairsMayLeadDownFromAQuestLevelWhoseUniqueIsDead) {
    Scene scene;
    expect_both_ways_where_the_quarry_is_slain(scene, "stairs made there led", [] {
        // The same reset as in the test above; without it only the first try would make new
        // stairs.
        cave[py][px].feat = TERRAIN_FLOOR;
        stair_creation();
        return cave[py][px].feat == TERRAIN_DOWN_STAIRS ? DOWN : UP;
    });
}

TEST(Genocide, RemovesOrdinaryMonstersOfOneSymbolAtACost) {
    Scene scene{"#######", "#@abcd#", "#######"};
    scene.make_sturdy();
    scene.add_monster(scene.at('a'), {.symbol = 'o'});
    scene.add_monster(scene.at('b'), {.symbol = 'o', .flags1 = MON_F1_UNIQUE});
    scene.add_monster(scene.at('c'), {.symbol = 'k'});

    // Escape answers the first prompt and the 'o' the second, so the first genocide is called off
    // and returns false, and the second goes through.
    scene.type("\x1bo");
    EXPECT_FALSE(genocide(true));
    EXPECT_TRUE(genocide(true));
    // The unique of the same symbol and the 'k' are left; only the ordinary 'o' has gone.
    EXPECT_EQ(m_cnt, 2);
    const int hit_points = p_ptr->chp;
    // One monster was removed, at a cost of 1 to 4 hit points. With the argument false, as in the
    // mass removal below, there is no cost.
    EXPECT_THAT(p_ptr->mhp - hit_points, AllOf(Ge(1), Le(4)));

    EXPECT_TRUE(mass_genocide(false));
    EXPECT_EQ(p_ptr->chp, hit_points);
    EXPECT_TRUE(probing());
    // The mass removal took the 'k' as well, so the only monster left to probe is the unique.
    EXPECT_THAT(scene.messages(), ElementsAre("Probing...", "Test beast has 100 hit points.", "That's all."));
}

TEST(Genocide, SparesAQuestMonsterAndTheMassOneReachesTwentyGrids) {
    std::string row = "#@ab" + std::string(18, '.') + "#";
    // The player is at column 1, so columns 21 and 22 are 20 and 21 grids away. The 'd' takes the
    // place of the closing '#'.
    row[21] = 'c';
    row[22] = 'd';
    Scene scene{std::string(row.size(), '#'), row, std::string(row.size(), '#')};
    scene.make_sturdy();
    const MonsterRef quarry{scene.add_monster(scene.at('a'), {.symbol = 'o', .flags1 = MON_F1_QUESTOR})};
    const MonsterRef near{scene.add_monster(scene.at('b'), {.symbol = 'o'})};
    const MonsterRef at_twenty{scene.add_monster(scene.at('c'))};
    const MonsterRef at_twenty_one{scene.add_monster(scene.at('d'))};
    // Makes sure that the layout gives the distance the test is about, before anything is removed.
    ASSERT_EQ(at_twenty->cdis, 20);

    scene.type("o");
    EXPECT_TRUE(genocide(false));
    EXPECT_TRUE(quarry.exists()) << "a quest monster of the symbol";
    EXPECT_FALSE(near.exists()) << "an ordinary monster of the symbol";

    const int hit_points = p_ptr->chp;
    EXPECT_TRUE(mass_genocide(true));
    EXPECT_TRUE(quarry.exists()) << "a quest monster next to the player";
    EXPECT_FALSE(at_twenty.exists()) << "a monster 20 grids away";
    EXPECT_TRUE(at_twenty_one.exists()) << "a monster 21 grids away";
    // By now the ordinary 'o' is gone, the quest monster is exempt and 'd' is too far, so the cost
    // of 1 to 3 belongs to 'c' alone.
    EXPECT_THAT(hit_points - p_ptr->chp, AllOf(Ge(1), Le(3))) << "the strain of one removal";
}

TEST(Probing, TellsOfTheMonstersInViewThatThePlayerSeesAndTeachesAllAboutThem) {
    Scene scene{"#########", "#@.a.#.b#", "#########"};
    monster_type& seen = scene.add_monster(scene.at('a'), {.hit_points = 30, .flags3 = MON_F3_EVIL});
    // Set below the full 30, so that the message shows the current hit points to be the ones
    // reported.
    seen.hp = 20;
    monster_type& walled = scene.add_monster(scene.at('b'), {.name = "Walled beast"});
    // In plain view but invisible, the opposite of the walled one, which is marked visible but out
    // of view. Each lacks one of the two conditions, and neither may be named.
    const monster_type& unseen =
        scene.add_monster({1, 2}, {.name = "Unseen beast", .flags2 = MON_F2_INVISIBLE});
    ASSERT_FALSE(unseen.ml);
    walled.ml = true;  // out of view, though detected

    EXPECT_TRUE(probing());
    EXPECT_THAT(scene.messages(),
                ElementsAre("Probing...", EndsWith("Test beast has 20 hit points."), "That's all."));
    EXPECT_TRUE(race_of(seen).r_flags3 & MON_F3_EVIL) << "what probing teaches of the race";
}

TEST(Aggravation, WakesTheNearAndHastensThoseInView) {
    Scene scene{"########", "#@ab#c.#", "########"};
    monster_type& shrieker = scene.add_monster(scene.at('a'));
    const monster_type& near = scene.add_monster(scene.at('b'));
    monster_type& hidden = scene.add_monster(scene.at('c'));
    hidden.csleep = 50;

    aggravate_monsters(monster_index(shrieker), false);
    // The source of the noise keeps its speed of 110, the one in view beside it gains 10, and the
    // one behind the wall is only woken.
    EXPECT_THAT((std::vector<int>{shrieker.mspeed, near.mspeed, hidden.mspeed}), ElementsAre(110, 120, 110));
    EXPECT_EQ(hidden.csleep, 0);
    EXPECT_THAT(scene.messages(), ElementsAre("You feel a sudden stirring nearby!"));
}

// Out of view, only those within 39 grids wake; in view, none that is already that fast is slowed. When
// none was hastened, the player only hears the stirring.
TEST(Aggravation, WakesThoseWithinFortyGridsAndSlowsNoneThatIsFaster) {
    Scene scene{"###########################################", "#@a.....................................bc#",
                "###########################################"};
    monster_type& swift = scene.add_monster(scene.at('a'));
    // Hastening brings a monster to 10 above its race, here 110 + 10 = 120. This one is already
    // faster, and being set to 120 would slow it down.
    swift.mspeed = 130;
    const Grid within = scene.at('b');
    const Grid beyond = scene.at('c');
    ASSERT_EQ(distance(player_grid(), within), 39);
    monster_type& near = scene.add_monster(within);
    monster_type& far = scene.add_monster(beyond);
    near.csleep = far.csleep = 50;
    // The two distances lie on either side of the limit: 39 still wakes and 40 does not.
    near.cdis = 39;
    far.cdis = 40;

    aggravate_monsters(0, false);
    EXPECT_EQ(near.csleep, 0) << "a monster out of view 39 grids away sleeps on";
    EXPECT_EQ(far.csleep, 50) << "a monster 40 grids away was woken";
    EXPECT_EQ(swift.mspeed, 130) << "a monster in view faster than its race by more than 10";
    EXPECT_THAT(scene.messages(), ElementsAre("You hear a sudden stirring in the distance!"))
        << "one woken far away, none hastened";
}

// A pet that it reaches turns on the player half the time, and otherwise every pet goes roaming. Aggravating
// the whole level reaches every monster, however far, and says nothing.
TEST(Aggravation, ShakesThePetsItReachesAndOfTheWholeLevelReachesEveryMonsterSilently) {
    const int TRIES = trials_to_tell(0.5, 1 / 3.0);  // a half told from a third
    Scene scene{"###########################################", "#@a.....................................bc#",
                "###########################################"};
    monster_type& near = scene.add_monster(scene.at('a'));
    monster_type& far = scene.add_monster(scene.at('c'));
    far.cdis = 40;
    for (const bool whole_level : {false, true}) {
        monster_type& pet = whole_level ? far : near;
        SCOPED_TRACE(whole_level ? "the whole level, a pet 40 grids away" : "a pet in view");
        Scene::reseed();
        int turned = 0;
        for (int attempt = 0; attempt < TRIES; attempt++) {
            // The order matters. In the first round both names mean the same monster, which is
            // cleared and then made a pet again; in the second the near one is cleared, so that
            // the far one is the only pet.
            near.smart &= ~SMART_PET;
            pet.smart |= SMART_PET;
            // Sleep and speed are set back as well, since a whole-level call wakes and hastens the
            // monster each time.
            pet.csleep = 50;
            pet.mspeed = 110;
            // Set to 0 so that the distance found afterwards must come from this call and not from
            // an earlier try.
            p_ptr->pet_follow_distance = 0;
            scene.messages();
            aggravate_monsters(0, whole_level);
            turned += !is_pet(pet);
            if (is_pet(pet)) {
                EXPECT_EQ(p_ptr->pet_follow_distance, PET_SEEK_DISTANCE) << "a pet kept was not sent roaming";
            }
            // The remaining checks hold for the whole level only: at 40 grids the pet is beyond
            // the ordinary reach, and a call of the ordinary kind does give messages.
            if (!whole_level) continue;
            EXPECT_EQ(pet.csleep, 0) << "a sleeping monster 40 grids away";
            EXPECT_EQ(pet.mspeed, 120) << "a monster 40 grids away";
            EXPECT_THAT(scene.messages(), IsEmpty());
        }
        EXPECT_TRUE(share_near("pets that turned on the player", turned, TRIES, 0.5));
    }
}

}  // namespace
}  // namespace tolvern
