/*
 * Exercises projected effects such as bolts, beams, balls and volleys, and what they do to
 * terrain, objects, monsters and the player. A test typically draws a small level as text in a
 * Scene, puts monsters or objects on its lettered grids, attacks through project() or a wrapper
 * such as fire_ball, and reads the outcome from shared globals like cave, o_list and p_ptr or from
 * the message log. Grids are given row first, then column. Because that state outlives a shot, a
 * test that compares several cases on one scene has to restore what the last case changed. Chance
 * is judged by reseeding and comparing shares over a computed number of trials.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/format.hpp"
#include "model/grid.hpp"
#include "model/object_class.hpp"
#include "model/object_flags.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/potions.hpp"
#include "model/target.hpp"
#include "model/viewport.hpp"
#include "rules/display/map.hpp"
#include "rules/dungeon/flow.hpp"
#include "rules/effect/aimed.hpp"
#include "rules/effect/potion_smash.hpp"
#include "rules/effect/project.hpp"
#include "rules/effect/project_path.hpp"
#include "rules/effect/unaimed.hpp"
#include "rules/object/pool.hpp"
#include "rules/player/requests.hpp"
#include "support/projection_names.hpp"
#include "support/random_stream.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Directions are plain numbers laid out as on a numeric keypad, so 4 points left and 6 right; a
// shot along no direction passes 0 and one at the target passes DIR_TARGET.
constexpr int WEST = 4;
constexpr int EAST = 6;

// Points the shared target at a grid rather than at a monster. The setting stays until the next
// call, and a shot takes it up by passing DIR_TARGET in place of a direction such as EAST.
void aim_at(Grid grid) {
    target_who = TARGET_LOCATION;
    target_row = grid.y;
    target_col = grid.x;
}

TEST(ProjectionPath, RunsStraightAndADiagonalStepCostsOneAndAHalf) {
    Scene scene;
    const Grid start{2, 2};
    // Eighteen columns, from 2 to 20, use up MAX_RANGE on a straight path. On the diagonal that
    // follows, twelve steps from (2, 2) to (14, 14) cost 12 times 1.5, which is the same 18.
    EXPECT_EQ(project_path(MAX_RANGE, start, {2, 40}, 0).back(), (Grid{2, 20}));
    EXPECT_EQ(project_path(MAX_RANGE, start, {40, 40}, 0).back(), (Grid{14, 14}));
    // The sideways drift is counted half a step behind the column reached. The slope is 2 in 5, so
    // the five steps drift 0.2, 0.6, 1.0, 1.4 and 1.8 rows, which round to 0, 1, 1, 1 and 2.
    // Counting whole steps would give 1.6 at the fourth and enter row 4 one grid too early.
    EXPECT_THAT(project_path(MAX_RANGE, start, {4, 7}, 0),
                ElementsAre(Grid{2, 3}, Grid{3, 4}, Grid{3, 5}, Grid{3, 6}, Grid{4, 7}));
    // A slope of 1 in 3 drifts 1/6, 3/6 and 5/6 of a row, so the second step falls exactly on the
    // half and pins down which way a tie goes: towards the target's row.
    EXPECT_THAT(project_path(MAX_RANGE, start, {3, 5}, 0), ElementsAre(Grid{2, 3}, Grid{3, 4}, Grid{3, 5}))
        << "the side step is taken once the drift reaches half a grid";
    // The same rule with rows as the long axis and both coordinates falling: drifts of 0.125,
    // 0.375, 0.625 and 0.875 columns bring the path into column 3 on its third step.
    EXPECT_THAT(project_path(MAX_RANGE, {7, 4}, {3, 3}, 0),
                ElementsAre(Grid{6, 4}, Grid{5, 4}, Grid{4, 3}, Grid{3, 3}));
    // The start is not part of a path, as the lists above show, so a path from a grid to itself
    // holds nothing, and PROJECT_THROUGH does not change that.
    EXPECT_THAT(project_path(MAX_RANGE, start, start, PROJECT_THROUGH), IsEmpty());
}

TEST(Projection, ABoltIsSeenToFlyAndABallToBurstAndBothLeaveNoTrace) {
    Scene scene{"#########", "#.......#", "#@..a...#", "#.......#", "#########"};
    // The monster needs hit points to spare, since the last check of the flight expects its symbol
    // back on the map after the blast.
    scene.add_monster(scene.at('a'), {.hit_points = 1000});
    std::vector<std::string> frames;
    // Reads level row 2 off the terminal, shifted by where the map starts on the screen. Eight of
    // the nine columns are taken, so the right-hand wall is missing from the frames.
    const auto map_row = [&] { return scene.row(2 + PANEL_SCREEN_ROW).substr(PANEL_SCREEN_COL, 8); };
    // The hook runs whenever the game pauses the terminal, so each entry is the map as the player
    // sees it at that moment, before the animation is wiped.
    scene.terminal.on_delay = [&] { frames.push_back(map_row()); };

    fire_ball(PT_FIRE, EAST, 1, 1);
    // Three frames carry the missile over the two free grids and onto the monster's own, then two
    // show the burst growing from radius 0 to radius 1. The check after it shows that the
    // monster's symbol is drawn again and nothing of the blast stays behind.
    EXPECT_THAT(frames, ElementsAre("#@-.q...", "#@.-q...", "#@..-...", "#@..*...", "#@.***.."));
    EXPECT_EQ(map_row(), "#@..q...");

    frames.clear();
    // For a blind player the bolt is not animated at all: no pause is requested, so no frame is
    // recorded.
    p_ptr->blind = 10;
    fire_bolt(PT_FIRE, EAST, 1);
    EXPECT_THAT(frames, IsEmpty());
}

TEST(Projection, ABoltStopsAtTheFirstMonsterAndTracksItWhileABeamGoesOn) {
    Scene scene{"########", "#@.a.b.#", "########"};
    const monster_type& first = scene.add_monster(scene.at('a'));
    const monster_type& second = scene.add_monster(scene.at('b'));

    // The bolt takes 10 from the first monster alone and the beam takes 5 from both, so from 100
    // hit points each they end at 85 and 95. The tracked monster has to be checked between the two
    // shots, before the beam could change it.
    EXPECT_TRUE(fire_bolt(PT_MISSILE, EAST, 10));
    EXPECT_EQ(health_who, monster_index(first));
    EXPECT_TRUE(fire_beam(PT_MISSILE, EAST, 5));
    EXPECT_EQ(first.hp, 85);
    EXPECT_EQ(second.hp, 95);
    // The last shot goes the other way, straight into the wall beside the player, so there is
    // nothing to notice and the result is false.
    EXPECT_FALSE(fire_bolt(PT_MISSILE, 4, 10));
}

// The health bar follows the one monster that the player's own aim hit, and only if it can be seen.
TEST(Projection, TracksTheSoleVisibleMonsterThatThePlayersAimHit) {
    Scene scene{"#######", "#@.ab.#", "#######"};
    monster_type& first = scene.add_monster(scene.at('a'));
    scene.add_monster(scene.at('b'));
    // The attacks capture nothing, so they convert to plain function pointers and fit in the
    // table. The throw by force stands last because it can move the monster, and the rows before
    // it rely on where both monsters were placed.
    const struct {
        const char* row;
        bool (*attack)();
        bool invisible;
        bool tracked;
    } cases[] = {
        {"a bolt", [] { return fire_bolt(PT_MISSILE, EAST, 1); }, false, true},
        {"a bolt at an unseen monster", [] { return fire_bolt(PT_MISSILE, EAST, 1); }, true, false},
        {"a ball that hits two", [] { return fire_ball(PT_MISSILE, EAST, 1, 1); }, false, false},
        {"an effect on each monster in view", [] { return dispel_monsters(1); }, false, false},
        {"a bolt of force that throws it back", [] { return fire_bolt(PT_FORCE, EAST, 1); }, false, true},
    };
    for (const auto& row : cases) {
        // Assigning the flags outright, not adding to them, keeps the invisibility of the second
        // row from leaking into the later ones. The refresh then brings what the player sees into
        // line with the new flags before the attack.
        race_of(first).flags2 = row.invisible ? MON_F2_INVISIBLE : 0;
        scene.refresh();
        // Without this reset, a monster tracked by an earlier row would still be tracked here, and
        // a row that expects none would be judged by a leftover.
        health_who = 0;
        row.attack();
        // The monster's position is part of the message because the attack may have shifted it,
        // which would otherwise make a failure hard to place.
        EXPECT_EQ(health_who, row.tracked ? monster_index(first) : 0)
            << row.row << ", from (" << first.fy << ", " << first.fx << ")";
    }
}

TEST(Projection, ABallFadesWithDistanceSparesItsCasterAndStopsAtWalls) {
    Scene scene{"##########", "#...b....#", "#@a.t.c#d#", "#........#", "##########"};
    std::vector<const monster_type*> monsters;
    // The order of these letters fixes the order of the damage list below: the monster at the
    // centre, then those at distances 1, 2 and 2, and last the one behind the wall.
    for (const char spot : {'t', 'b', 'a', 'c', 'd'}) monsters.push_back(&scene.add_monster(scene.at(spot)));
    // The ball needs a target here, because the monster at 'a' stands in its way and would catch
    // one sent along the row.
    aim_at(scene.at('t'));

    fire_ball(PT_MANA, DIR_TARGET, 60, 4);
    std::vector<int> damage;
    for (const monster_type* monster : monsters) damage.push_back(100 - monster->hp);
    // Damage is 60 divided by one more than the distance: 60 at the centre, 30 at one grid, 20 at
    // two. The monster at 'd' is four grids off, within the radius, and would take 12 if the wall
    // did not shield it.
    EXPECT_THAT(damage, ElementsAre(60, 30, 20, 20, 0));
    // The player stands three grids from the centre and would lose 60 / 4 = 15 if his own ball
    // could hurt him.
    EXPECT_EQ(p_ptr->chp, p_ptr->mhp);
}

// The terrain is struck first, and what the player sees then is what the later passes go by: a monster
// that disintegration bares is struck in sight.
TEST(Projection, WhatTheTerrainPassBaresIsSeenByTheMonsterPass) {
    Scene scene{"#########", "#@..#a..#", "#########"};
    const monster_type& hidden = scene.add_monster(scene.at('a'), {.hit_points = 1000});
    // The wall has to hide the monster at the start, or the name in the message would prove
    // nothing about what the blast uncovered.
    ASSERT_FALSE(hidden.ml);
    // Reading the messages also empties the log, so those checked below come from the blast alone.
    scene.messages();
    fire_ball(PT_DISINTEGRATE, EAST, 30, 2);
    EXPECT_LT(hidden.hp, 1000);
    EXPECT_THAT(scene.messages(), Contains(testing::StartsWith("The Test beast")))
        << "of a monster that the blast laid open to view";
}

TEST(Projection, ABallSentAtAWallBurstsInFrontOfIt) {
    Scene scene{"######", "#..a.#", "#@...#", "######"};
    const monster_type& beside = scene.add_monster(scene.at('a'));

    // The ball stops at (2, 4), a diagonal step from the monster at (1, 3), which gives 60 / 2 =
    // 30. Bursting on the wall at (2, 5) would put it at distance 2 and give 60 / 3 = 20.
    fire_ball(PT_MANA, EAST, 60, 2);
    EXPECT_EQ(100 - beside.hp, 30) << "one grid from a burst in front of the wall, two from the wall";
}

// The level's outermost rows and columns are never struck: a bolt that ends on one does nothing.
TEST(Projection, ABoltThatEndsOnTheLevelsBorderStrikesNothing) {
    Scene scene{"####", "#@.#", "####"};
    // Only a level that starts dark can show whether the bolt lit the border grid.
    scene.darken();
    EXPECT_FALSE(project(SOURCE_PLAYER, false, 0, 0, px, 0, PT_LITE_WEAK, PROJECT_STOP | PROJECT_GRID, true))
        << "a bolt of light that ended on the border";
    EXPECT_FALSE(cave[0][px].info & GRID_PERMA_LIT) << "the border lit by a bolt of light";
}

TEST(Projection, ABeamStartsOnTheCastersOwnGrid) {
    Scene scene{"######", "#@...#", "######"};
    scene.darken();

    EXPECT_TRUE(lite_line(EAST)) << "a beam of light that lit the grids in view went unnoticed";
    // Column 1 is the caster's own grid, so a beam that began one step ahead of him would leave
    // the first round of this loop dark. Being lit and being remembered are separate flags, and
    // both have to be set for grids in view.
    for (int x = 1; x <= 4; ++x) {
        EXPECT_TRUE(cave[1][x].info & GRID_PERMA_LIT) << "column " << x << " left dark";
        EXPECT_TRUE(cave[1][x].info & GRID_REMEMBERED) << "column " << x << " lit in view but not remembered";
    }
}

TEST(Projection, TheLargestBallReachesEveryGridOfItsRadius) {
    Scene scene;
    std::vector<std::string> rows(44, std::string(66, '.'));
    // With the player at (20, 30), a radius of 14 spans rows 6 to 34 and columns 16 to 44. The
    // whole ball fits inside the 44 by 66 drawing, so no edge cuts it short.
    rows[20][30] = '@';
    scene.draw(rows);
    scene.darken();

    // Direction 0 makes the ball burst on the caster's own grid, which is why distances are
    // measured from the player.
    fire_ball(PT_LITE_WEAK, 0, 0, 14);
    // Every interior grid is compared both ways, so light that spills past the radius fails just
    // as a grid missed inside it does.
    for (const Grid grid : interior_grids()) {
        EXPECT_EQ((cave_at(grid).info & GRID_PERMA_LIT) != 0, distance(grid, player_grid()) <= 14);
    }
}

TEST(Projection, MonstersReflectMostBoltsBackAtThePlayerButNoBalls) {
    Scene scene{"#######", "#@...a#", "#######"};
    scene.make_sturdy();
    const monster_type& mirror =
        scene.add_monster(scene.at('a'), {.hit_points = 1000, .flags2 = MON_F2_REFLECTING});

    Scene::reseed();
    const int SHOTS = trials_to_tell(0.1, 0.2);  // one in ten told from one in five
    for (int shot = 0; shot < SHOTS; ++shot) {
        // Each bolt that gets through takes exactly one point, so the hit points lost count the
        // bolts that were not reflected. The monster starts with 1000 to keep that count going
        // over all the shots.
        project(SOURCE_PLAYER, false, 0, mirror.fy, mirror.fx, 1, PT_MISSILE, PROJECT_STOP | PROJECT_KILL,
                true);
    }
    EXPECT_TRUE(share_near("bolts of one point that got past the reflection", 1000 - mirror.hp, SHOTS, 0.1));
    // The reflected bolts have to go somewhere, and the player's lost hit points show that some
    // come back to him. The check that follows shows that he also learns the trait by watching a
    // monster he can see.
    EXPECT_LT(p_ptr->chp, p_ptr->mhp);
    EXPECT_TRUE(race_of(mirror).r_flags2 & MON_F2_REFLECTING);

    // Balls of radius 0 strike a single grid just as a bolt does, yet must not bounce. Twenty
    // along the row and twenty at a target cost exactly 40 points; even one reflected ball would
    // leave the loss short.
    const int before = mirror.hp;
    for (int shot = 0; shot < 20; ++shot) fire_ball(PT_MISSILE, EAST, 1, 0);
    aim_at(grid_of(mirror));
    for (int shot = 0; shot < 20; ++shot) fire_ball(PT_MISSILE, DIR_TARGET, 1, 0);
    EXPECT_EQ(mirror.hp, before - 40) << "balls sent along a direction and at a target";

    // The monster keeps its reflecting flag and gains invisibility, while the player's knowledge
    // of it is cleared because the first volley taught it to him. The message log is emptied for
    // the same reason: it may still hold bounces that he saw.
    race_of(mirror).flags2 |= MON_F2_INVISIBLE;
    race_of(mirror).r_flags2 = 0;
    scene.refresh();
    scene.messages();
    // One bolt in ten gets through, so the chance that none of twenty bounces is 0.1 to the
    // twentieth power. Silence therefore means unseen bounces, not missing ones.
    for (int shot = 0; shot < 20; ++shot) {
        project(SOURCE_PLAYER, false, 0, mirror.fy, mirror.fx, 1, PT_MISSILE, PROJECT_STOP | PROJECT_KILL,
                true);
    }
    EXPECT_THAT(scene.messages(), Not(Contains("The attack bounces!"))) << "of a monster that is not seen";
    EXPECT_FALSE(race_of(mirror).r_flags2 & MON_F2_REFLECTING) << "learnt of a monster that is not seen";
}

// A reflected bolt flies back to a grid at most two rows below and two columns right of where it came
// from, the first of nine draws that the reflector can see.
TEST(Projection, AReflectedBoltFliesBackToTheSquareBelowAndRightOfItsCaster) {
    Scene scene{"#########", "#@......#", "#.......#", "#.......#", "#.....a.#", "#########"};
    const monster_type& mirror =
        scene.add_monster(scene.at('a'), {.hit_points = 1000, .flags2 = MON_F2_REFLECTING});
    const Grid origin = player_grid();
    // The bolts do no damage and light the grid where they end, so on a darkened level the lit
    // grids become a record of where each bolt came down.
    scene.darken();
    Scene::reseed();
    // Nine bolts in ten are reflected and spread over nine grids, so each grid is hit by about one
    // shot in ten. The chance that 200 shots miss a given one is 0.9 to the 200th power, less than
    // one in a billion.
    for (int shot = 0; shot < 200; ++shot) {
        project(SOURCE_PLAYER, false, 0, mirror.fy, mirror.fx, 0, PT_LITE_WEAK,
                PROJECT_STOP | PROJECT_KILL | PROJECT_GRID | PROJECT_HIDE, true);
    }
    for (const Grid grid : level_grids()) {
        // The monster's own grid is left out because the bolts that are not reflected end there
        // and light it.
        if (grid == grid_of(mirror)) continue;
        const bool near =
            grid.y >= origin.y && grid.y <= origin.y + 2 && grid.x >= origin.x && grid.x <= origin.x + 2;
        EXPECT_EQ((cave_at(grid).info & GRID_PERMA_LIT) != 0, near)
            << "the grid " << testing::PrintToString(grid) << (near ? " was never" : " was")
            << " a target of the bolts that a monster sent back to " << testing::PrintToString(origin);
    }
}

// Next to the level's last row and column, the draws beyond it are taken as they come: the bolt flies
// at the edge of the level and stops on its wall.
TEST(Projection, AReflectedBoltMayBeSentBeyondTheLevelsLastRowOrColumn) {
    Scene scene;
    // The drawing is exactly one panel in size, with walls all round. The player stands just
    // inside the bottom right corner, so a bounce one row or column further meets the wall and one
    // two further lies outside.
    std::vector<std::string> rows(PANEL_HGT, std::string(PANEL_WID, '.'));
    for (std::string& row : rows) row.front() = row.back() = '#';
    rows.front() = rows.back() = std::string(PANEL_WID, '#');
    rows[PANEL_HGT - 2][PANEL_WID - 2] = '@';
    rows[PANEL_HGT - 6][PANEL_WID - 4] = 'a';
    scene.draw(rows);
    scene.make_sturdy();
    const monster_type& mirror =
        scene.add_monster(scene.at('a'), {.hit_points = 1000, .flags2 = MON_F2_REFLECTING});
    scene.darken();
    Scene::reseed();
    // The player's own grid is the only draw of the nine that strikes him: one in ten is not reflected and
    // five in nine of the rest fly beyond the level. Told from a bounce drawn among the four grids nearest.
    const int SHOTS = trials_to_tell(0.9 / 9, 0.9 / 4);
    // A bounce is an offset of 0 to 2 in each coordinate. An offset of 2 in either leaves the
    // level, which makes 3 + 3 - 1 = 5 of the nine; only (0, 0) strikes the player. Redrawing
    // until a grid inside came up would leave four choices and raise his share from 0.9 / 9 to 0.9
    // / 4.
    int hit = 0;
    for (int shot = 0; shot < SHOTS; ++shot) {
        // Hit points are read anew for each shot, so a bolt that strikes counts once, however much
        // the earlier ones took.
        const int before = p_ptr->chp;
        project(SOURCE_PLAYER, false, 0, mirror.fy, mirror.fx, 1, PT_MISSILE,
                PROJECT_STOP | PROJECT_KILL | PROJECT_HIDE, true);
        hit += p_ptr->chp < before;
    }
    EXPECT_TRUE(share_near("bolts sent back to the player's own grid beside the last row and column", hit,
                           SHOTS, 0.9 / 9));
}

// A reflecting monster rolls its chance before it asks whether it was struck by a bolt; the player asks
// first. Weak darkness does nothing to either, so the roll is all that is drawn.
TEST(Projection, AReflectingMonsterRollsEvenForWhatIsNoBolt) {
    Scene scene{"#######", "#@...a#", "#######"};
    monster_type& mirror = scene.add_monster(scene.at('a'));
    p_ptr->reflect = true;
    // The last column is the number of random draws expected. The third case turns the shot round,
    // from the monster to a player who reflects, and expects none.
    const struct {
        u32b flags2;
        int who;
        Grid target;
        int draws;
    } cases[] = {
        {MON_F2_REFLECTING, SOURCE_PLAYER, scene.at('a'), 1},
        {0, SOURCE_PLAYER, scene.at('a'), 0},
        {0, monster_index(mirror), player_grid(), 0},
    };
    for (const auto& [flags2, who, target, draws] : cases) {
        race_of(mirror).flags2 = flags2;
        // Captures the generator's state before the shot. Comparing states, not results, catches a
        // draw that has no visible effect.
        const RandomStream start;
        // The last argument is false here, where the shots that bounced in the tests above pass
        // true.
        project(who, false, 0, target.y, target.x, 1, PT_DARK_WEAK,
                PROJECT_STOP | PROJECT_KILL | PROJECT_HIDE, false);
        const RandomStream after;
        // Rewinds to the saved state and makes the expected draws by hand. The two states match
        // only if the projection moved the generator on by just as much.
        start.resume();
        for (int made = 0; made < draws; ++made) Rand_div(10);
        EXPECT_EQ(RandomStream{}, after) << draws;
    }
}

TEST(Projection, AtATargetABoltFliesToItAndABallBurstsThereOverThoseInItsWay) {
    Scene scene{"#########", "#@.a.b..#", "#.......#", "#..c....#", "#########"};
    const monster_type& near = scene.add_monster(scene.at('a'));
    const monster_type& far = scene.add_monster(scene.at('b'));
    const monster_type& aside = scene.add_monster(scene.at('c'));

    aim_at(scene.at('c'));
    fire_bolt(PT_MISSILE, DIR_TARGET, 10);
    EXPECT_EQ(aside.hp, 90) << "a bolt at a target that lies along no direction";

    aim_at(scene.at('b'));
    // The radius of 1 tells the two bursts apart. Around 'b' at column 5 it falls short of 'a' at
    // column 3, so only the far monster loses 10; a burst at 'a' would hurt that one and leave the
    // far one whole.
    fire_ball(PT_MISSILE, DIR_TARGET, 10, 1);
    EXPECT_EQ(far.hp, 90) << "a ball at a target, two grids past a monster in its way";
    EXPECT_EQ(near.hp, 100) << "a ball at a target bursts at the target, not at the monster in its way";
}

// Each shot meets a monster; a beam goes on to the one behind it.
TEST(Projection, ABoltBecomesABeamByTheCallersChance) {
    // At a chance of 20 in 100 told from one of 10, half of it.
    const int SHOTS = trials_to_tell(0.2, 0.1);
    // Each shot takes one point, so both monsters need enough hit points to outlast all the shots
    // at a given chance.
    Scene scene{"#######", "#@.ab.#", "#######"};
    monster_type& first = scene.add_monster(scene.at('a'), {.hit_points = 30000});
    monster_type& behind = scene.add_monster(scene.at('b'), {.hit_points = 30000});
    for (const int chance : {0, 100, 20}) {
        Scene::reseed();
        // Both start every chance at full health, so the loss measured below belongs to that
        // chance alone.
        first.hp = behind.hp = first.maxhp;
        // The first monster stops a bolt but not a beam. Its loss therefore counts all shots,
        // while the loss of the one behind counts only those that went on as beams.
        for (int shot = 0; shot < SHOTS; ++shot) fire_bolt_or_beam(chance, PT_MISSILE, EAST, 1);
        EXPECT_EQ(first.maxhp - first.hp, SHOTS)
            << "every shot at a chance of " << chance << " meets the first";
        EXPECT_TRUE(share_near(format("shots that went on as beams at a chance of %d in 100", chance),
                               behind.maxhp - behind.hp, SHOTS, chance / 100.0));
    }
}

// A volley's bolts stray by an angle: aimed at a monster ten grids away, or along the row it stands in,
// the same share of them hit it, and so each volley has half of the hits of the two.
TEST(Projection, AVolleyStraysAsWideAtATargetAsAlongADirection) {
    // Told from a stray left unscaled at the target, which there hardly misses, three of each four hits of
    // the two; a third of the bolts hit, so the two volleys hit about two thirds as often as each fires.
    // They draw one stream, so that their hits are independent.
    const int BOLTS = trials_to_tell(0.5, 0.75) * 3 / 2;
    Scene scene;
    monster_type& mark = scene.add_monster(player_grid() + Grid{0, 10}, {.hit_points = 30000});
    int hits[2] = {};
    // The generator is seeded once for both volleys. Seeding again inside the loop would give them
    // the same draws, and their hits would no longer be independent.
    Scene::reseed();
    for (const bool at_target : {false, true}) {
        mark.hp = mark.maxhp;
        if (at_target) aim_at({mark.fy, mark.fx});
        // Each bolt does a single point of damage, so the hit points lost are the number of hits.
        // The flag then serves as an index, 0 for the row and 1 for the target.
        fire_blast(PT_MISSILE, at_target ? DIR_TARGET : EAST, 1, 1, BOLTS, 3);
        hits[at_target] = mark.maxhp - mark.hp;
    }
    for (const bool at_target : {false, true}) {
        // Both volleys must miss often enough for the stray to show. Two volleys that hardly
        // missed would also split their hits evenly and pass the comparison below.
        EXPECT_LT(hits[at_target], BOLTS * 7 / 10)
            << "of " << BOLTS << " bolts that stray by 3 in 20, those that hit a monster 10 grids away "
            << (at_target ? "at the target" : "along the row");
    }
    EXPECT_TRUE(share_near("hits of a volley at the target, of the hits along the row and at it", hits[true],
                           hits[false] + hits[true], 0.5));
}

TEST(Projection, VolleysAndEffectsInViewFindTheirMonsters) {
    Scene scene{"##########", "#@..ab.#c#", "##########"};
    const monster_type& near = scene.add_monster(scene.at('a'), {.flags3 = MON_F3_EVIL});
    const monster_type& unseen =
        scene.add_monster(scene.at('b'), {.flags2 = MON_F2_INVISIBLE, .flags3 = MON_F3_EVIL});
    const monster_type& hidden = scene.add_monster(scene.at('c'), {.flags3 = MON_F3_EVIL});

    // Five bolts of 2 points bring the near monster from 100 to 90. The one behind it is untouched
    // by them, as its 93 after the dispelling of 7 shows.
    EXPECT_TRUE(fire_blast(PT_MISSILE, EAST, 2, 1, 5, 0));
    EXPECT_EQ(near.hp, 90);
    // What counts is a clear line to the player, not being seen: the invisible monster loses 7,
    // while the one behind the wall loses nothing. No monster here is good, so dispelling good
    // goes unnoticed.
    EXPECT_TRUE(dispel_evil(7));
    EXPECT_FALSE(dispel_good(7));
    EXPECT_EQ(near.hp, 83);
    EXPECT_EQ(unseen.hp, 93);
    EXPECT_EQ(hidden.hp, 100);

    // Four more points, from 83 to 79, mean that all four missiles of one point hit the near
    // monster.
    fire_shower(PT_MISSILE, EAST, 1, 3, 4);
    EXPECT_EQ(near.hp, 79);
    EXPECT_FALSE(fire_shower(PT_MISSILE, WEST, 1, 0, 3)) << "a shower that meets nothing goes unnoticed";
}

TEST(Projection, ATouchOfStasisHoldsTheMonstersNextToTheCasterOnly) {
    Scene scene{"######", "#a@.b#", "######"};
    // Both monsters have level 0 against a caster of level 50, so the distance is the only thing
    // that sets them apart.
    const monster_type& next = scene.add_monster(scene.at('a'), {.level = 0});
    const monster_type& beyond = scene.add_monster(scene.at('b'), {.level = 0});
    p_ptr->lev = 50;
    EXPECT_TRUE(sleep_monsters_touch());
    EXPECT_GT(next.csleep, 0) << "a monster next to the caster";
    EXPECT_EQ(beyond.csleep, 0) << "a monster two grids away";
}

TEST(Projection, WallsOfStoneAroundTheCasterShutOutTheView) {
    Scene scene{"#######", "#.....#", "#.@..a#", "#.....#", "#######"};
    const monster_type& beyond = scene.add_monster(scene.at('a'));
    // The monster has to be in view first, or finding it out of view at the end would say nothing
    // about the new walls.
    ASSERT_TRUE(in_view(beyond.fy, beyond.fx));
    wall_stone();
    // The spell only leaves the view to be recomputed; this call does the work, and the check
    // after it relies on that.
    handle_stuff();
    EXPECT_FALSE(in_view(beyond.fy, beyond.fx)) << "a monster behind the new walls is still in view";
}

TEST(ProjectionOnTerrain, EachTypeChangesTheFeaturesItIsMadeFor) {
    struct Case {
        projection_type type;
        int before;
        int after;
        std::string message;
    };
    // An empty message also stands for an effect that goes unnoticed, since the same column
    // decides what project() should return. Jamming adds to the strength of a door only up to the
    // last jammed kind, so a door already there stays as it is but still gives its message.
    const Case cases[] = {
        {PT_WALL_TO_MUD, TERRAIN_GRANITE, TERRAIN_FLOOR, "The wall turns into mud!"},
        {PT_WALL_TO_MUD, TERRAIN_MAGMA_VEIN, TERRAIN_FLOOR, "The vein turns into mud!"},
        {PT_WALL_TO_MUD, TERRAIN_SECRET_DOOR, TERRAIN_FLOOR, "The door turns into mud!"},
        {PT_WALL_TO_MUD, TERRAIN_PERMANENT, TERRAIN_PERMANENT, ""},
        {PT_WIZARD_LOCK, TERRAIN_CLOSED_DOOR, TERRAIN_JAMMED_DOOR_FIRST + 1, "The door seems stuck."},
        {PT_WIZARD_LOCK, TERRAIN_LOCKED_DOOR_LAST, TERRAIN_JAMMED_DOOR_LAST, "The door seems stuck."},
        {PT_WIZARD_LOCK, TERRAIN_JAMMED_DOOR_LAST, TERRAIN_JAMMED_DOOR_LAST, "The door seems stuck."},
        {PT_DISARM_TRAP, TERRAIN_HIDDEN_TRAP, TERRAIN_FLOOR, "There is a bright flash of light!"},
        {PT_DISARM_TRAP, TERRAIN_LOCKED_DOOR_FIRST, TERRAIN_CLOSED_DOOR, "Click!"},
        {PT_DISARM_TRAP, TERRAIN_SECRET_DOOR, TERRAIN_CLOSED_DOOR, "Click!"},
        {PT_DISARM_TRAP, TERRAIN_JAMMED_DOOR_FIRST, TERRAIN_JAMMED_DOOR_FIRST, ""},
        {PT_DESTROY_DOOR, TERRAIN_OPEN_DOOR, TERRAIN_FLOOR, "There is a bright flash of light!"},
        {PT_DESTROY_DOOR, TERRAIN_SECRET_DOOR, TERRAIN_FLOOR, "There is a bright flash of light!"},
        {PT_DESTROY_DOOR, TERRAIN_BROKEN_DOOR, TERRAIN_FLOOR, "There is a bright flash of light!"},
        {PT_DESTROY_DOOR, TERRAIN_RUBBLE, TERRAIN_RUBBLE, ""},
        {PT_WALL_STONE, TERRAIN_FLOOR, TERRAIN_GRANITE, ""},
        {PT_TRAP_CREATION, TERRAIN_FLOOR, TERRAIN_HIDDEN_TRAP, ""},
        {PT_GLYPH_CREATION, TERRAIN_UP_STAIRS, TERRAIN_UP_STAIRS, ""},
        {PT_DISINTEGRATE, TERRAIN_GRANITE, TERRAIN_FLOOR, ""},
        {PT_DISINTEGRATE, TERRAIN_DOWN_STAIRS, TERRAIN_DOWN_STAIRS, ""},
    };
    Scene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " on " << Terrain{c.before});
        // The grid east of the player serves every row, so its terrain is written afresh each time
        // and marked as remembered, whatever the last row left.
        cave_type& grid = cave[py][px + 1];
        grid.feat = c.before;
        grid.info |= GRID_REMEMBERED;
        EXPECT_EQ(project(SOURCE_PLAYER, false, 0, py, px + 1, 0, c.type, PROJECT_GRID, false),
                  !c.message.empty());
        EXPECT_EQ(Terrain{grid.feat}, Terrain{c.after});
        // Taking the messages here also empties the log for the next row. Only the first one is
        // compared, and an empty log counts as an empty string.
        const auto said = scene.messages();
        EXPECT_EQ(said.empty() ? "" : said.front(), c.message);
    }
}

// Behind a wall the player sees nothing change, and he keeps no memory of a wall that is gone.
TEST(ProjectionOnTerrain, GridsOutOfViewChangeUnnoticedAndAreForgotten) {
    // Only the wall that the player remembers gives a message when it goes, although it is out of
    // view. The others change their terrain without a word.
    const struct {
        const char* row;
        projection_type type;
        int before;
        int after;
        bool remembered;
        std::string message;
    } cases[] = {
        {"a trap disarmed", PT_DISARM_TRAP, TERRAIN_HIDDEN_TRAP, TERRAIN_FLOOR, false, ""},
        {"a door unlocked", PT_DISARM_TRAP, TERRAIN_LOCKED_DOOR_FIRST, TERRAIN_CLOSED_DOOR, false, ""},
        {"a door jammed", PT_WIZARD_LOCK, TERRAIN_CLOSED_DOOR, TERRAIN_JAMMED_DOOR_FIRST + 1, false, ""},
        {"a wall never seen", PT_WALL_TO_MUD, TERRAIN_GRANITE, TERRAIN_FLOOR, false, ""},
        {"a wall known", PT_WALL_TO_MUD, TERRAIN_GRANITE, TERRAIN_FLOOR, true, "The wall turns into mud!"},
    };
    Scene scene{"#######", "#@.#..#", "#######"};
    const Grid hidden{1, 5};
    for (const auto& c : cases) {
        cave_type& grid = cave_at(hidden);
        grid.feat = static_cast<byte_hack>(c.before);
        // The remembered flag is set or cleared to suit the row because the grid is reused, and
        // the other flags on it are kept.
        grid.info = c.remembered ? (grid.info | GRID_REMEMBERED) : (grid.info & ~GRID_REMEMBERED);
        ASSERT_FALSE(in_view(hidden.y, hidden.x));
        scene.messages();

        // PROJECT_JUMP starts the effect at the target itself. Without it the wall between the
        // player and the grid would stop the projection.
        EXPECT_EQ(project(SOURCE_PLAYER, false, 0, hidden.y, hidden.x, 0, c.type, PROJECT_JUMP | PROJECT_GRID,
                          false),
                  !c.message.empty())
            << c.row << " out of view, noticed or not";
        EXPECT_EQ(Terrain{grid.feat}, Terrain{c.after}) << c.row;
        const auto said = scene.messages();
        EXPECT_EQ(said.empty() ? "" : said.front(), c.message) << c.row;
        // For the first four rows the flag was clear to begin with; the last one shows that it is
        // taken away when the known wall turns to floor.
        EXPECT_FALSE(grid.info & GRID_REMEMBERED) << c.row << ": the floor out of view is remembered";
    }
}

// The view opens where a wall or door is cleared away and closes where doors are made; the player notices
// new doors only where he can see them.
TEST(ProjectionOnTerrain, WhatOpensOrShutsAWayChangesTheView) {
    const struct {
        const char* row;
        const char* corridor;
        bool (*act)();
        bool dark;
        bool noticed;
        bool in_view_after;
    } cases[] = {
        {"doors made around the player", "#.@..a#", door_creation, false, true, false},
        {"doors made around the player in the dark", "#.@..a#", door_creation, true, false, false},
        {"a door destroyed", "#@.+.a#", [] { return destroy_door(EAST); }, false, true, true},
        {"a wall turned to mud", "#@.#.a#", [] { return wall_to_mud(EAST); }, false, true, true},
    };
    Scene scene;
    for (const auto& c : cases) {
        // The level is drawn again for every row, so doors made or cleared by one do not carry
        // over to the next.
        scene.draw({"#######", c.corridor, "#######"});
        if (c.dark) scene.darken();
        const Grid beyond = scene.at('a');
        // The view before the act must be the opposite of the one expected after it, so that every
        // row proves a change.
        ASSERT_NE(in_view(beyond.y, beyond.x), c.in_view_after) << c.row;

        EXPECT_EQ(c.act(), c.noticed) << c.row << ", noticed or not";
        handle_stuff();
        EXPECT_EQ(in_view(beyond.y, beyond.x), c.in_view_after)
            << c.row << ": the grid beyond, in view or not";
    }
}

TEST(ProjectionOnTerrain, MeltedTreasureLeavesGoldAndDoorsAreNotMadeOverAnything) {
    Scene scene{"######", "#ab..#", "#.@**#", "######"};
    // Clears the player's memory of the second vein before the first is melted.
    cave[2][4].info &= ~GRID_REMEMBERED;
    wall_to_mud(EAST);
    EXPECT_EQ(o_list[cave[2][3].o_idx].tval, TVAL_GOLD);
    // Once the first vein is gone the second stands open to the player, who may remember it again,
    // so the flag is cleared a second time just before the shot that melts it.
    cave[2][4].info &= ~GRID_REMEMBERED;
    wall_to_mud(EAST);
    EXPECT_EQ(o_list[cave[2][4].o_idx].tval, TVAL_GOLD) << "from a vein that the player had not seen";

    scene.add_monster(scene.at('a'));
    door_creation();
    // The grid north of the player is bare floor and gets a door, which shows that the spell
    // worked and that the floors checked next were left alone on purpose.
    EXPECT_EQ(terrain_at(scene.at('b')), Terrain{TERRAIN_CLOSED_DOOR});
    // These hold the monster, the player and the gold from the two veins. The last of them is also
    // two columns away from the player, beyond the ring of doors.
    for (const Grid grid : {scene.at('a'), player_grid(), Grid{2, 3}, Grid{2, 4}})
        EXPECT_EQ(terrain_at(grid), Terrain{TERRAIN_FLOOR});
}

// A monster in the dark that a beam of light reaches is seen at once, before the light strikes it; the
// player notices darkness on a grid that he saw before it fell.
TEST(ProjectionOnTerrain, LightShowsTheMonsterItReachesAndDarknessIsNoticedAsItFalls) {
    Scene scene{"######", "#@..a#", "######"};
    // The monster is one that light hurts, so it reacts with a message, and that message can name
    // it only if it has become visible by then.
    const monster_type& monster = scene.add_monster(scene.at('a'), {.flags3 = MON_F3_HURT_LITE});
    scene.darken();
    ASSERT_FALSE(monster.ml);
    scene.messages();
    lite_line(EAST);
    EXPECT_TRUE(monster.ml) << "a monster in the beam's light";
    EXPECT_THAT(scene.messages(), Contains("The Test beast cringes from the light!"));

    // This depends on the beam before it, which lit this grid; the player can notice darkness only
    // on a grid that he saw lit.
    EXPECT_TRUE(project(SOURCE_PLAYER, false, 0, py, px + 1, 0, PT_DARK_WEAK, PROJECT_GRID, false))
        << "darkness on a lit grid in view";
}

// Where stone turns to mud, the sound of the player carries through at once.
TEST(ProjectionOnTerrain, AWallTurnedToMudLetsTheSoundThrough) {
    Scene scene{"#######", "#@.#.a#", "#######"};
    flow_by_sound = true;
    update_flow();
    // Zero means that the flow of sound has not reached the grid, which confirms that the wall
    // blocks it at the start.
    ASSERT_EQ(cave_at(scene.at('a')).when, 0);
    wall_to_mud(EAST);
    handle_stuff();
    EXPECT_EQ(cave_at(scene.at('a')).when, cave[py][px].when)
        << "the sound of the player beyond the wall that fell";
    // The cost counts steps from the player: column 1 to column 5 is four, passing through the
    // grid where the wall stood.
    EXPECT_EQ(cave_at(scene.at('a')).cost, 4);
}

// Darkness makes the player forget the floor that it falls on, all but what his own light still shows him.
TEST(ProjectionOnTerrain, DarknessLeavesThePlayerTheFloorThatHisOwnLightShows) {
    Scene scene{"#########", "#@......#", "#########"};
    object_type torch = Scene::make(TVAL_LITE, SVAL_LITE_TORCH);
    torch.pval = 1000;
    scene.wear(torch);
    ASSERT_GT(p_ptr->cur_lite, 0);
    // One grid lies at the very edge of the player's light and the other two columns beyond it.
    // The corridor ends at column 7, so with the player at column 1 the light may reach at most 4
    // for the far grid to stay on the floor.
    const Grid near{py, px + p_ptr->cur_lite};
    const Grid far{py, px + p_ptr->cur_lite + 2};
    // Joining both grids' flags with the mask is nonzero only if both are remembered, which the
    // two opposite results below depend on.
    ASSERT_TRUE(cave_at(near).info & cave_at(far).info & GRID_REMEMBERED);

    project(SOURCE_PLAYER, false, 9, py, px, 0, PT_DARK_WEAK, PROJECT_GRID, false);
    EXPECT_TRUE(cave_at(near).info & GRID_REMEMBERED) << "the floor at the edge of the player's own light";
    EXPECT_FALSE(cave_at(far).info & GRID_REMEMBERED) << "the floor beyond the player's own light";
}

// Stone to mud finds something buried in one heap of rubble in ten.
TEST(ProjectionOnTerrain, RubbleTurnedToMudSometimesHoldsAnObject) {
    const int HEAPS = trials_to_tell(0.1, 0.2);  // one in ten told from one in five
    Scene scene{"######", "#@.#.#", "######"};
    const Grid heap{py, px + 1};
    scene.reseed();
    int found = 0;
    for (int heaps = 0; heaps < HEAPS; ++heaps) {
        // Each spell clears the heap away, so the rubble is put back before the next one.
        cave_at(heap).feat = TERRAIN_RUBBLE;
        wall_to_mud(EAST);
        if (const int o_idx = cave_at(heap).o_idx) {
            ++found;
            // An object left lying would be counted again for the following heap, since the count
            // goes by whether the grid holds one.
            delete_object_idx(o_idx);
        }
    }
    EXPECT_TRUE(share_near("heaps of rubble that held an object", found, HEAPS, 0.1));
    EXPECT_THAT(scene.messages(), Contains("There was something buried in the rubble!"));

    // Out of view, what is found is found unseen.
    const Grid hidden{py, px + 3};
    // The wall between the player and this grid must still stand after all the spells of the first
    // loop.
    ASSERT_FALSE(in_view(hidden.y, hidden.x));
    found = 0;
    int noticed = 0;
    for (int heaps = 0; heaps < HEAPS; ++heaps) {
        cave_at(hidden).feat = TERRAIN_RUBBLE;
        noticed += project(SOURCE_PLAYER, false, 0, hidden.y, hidden.x, 0, PT_WALL_TO_MUD,
                           PROJECT_JUMP | PROJECT_GRID, false);
        if (const int o_idx = cave_at(hidden).o_idx) {
            ++found;
            delete_object_idx(o_idx);
        }
    }
    // Without a single find, the silence checked next would cover only heaps with nothing in them.
    EXPECT_GT(found, 0);
    EXPECT_EQ(noticed, 0) << "heaps of rubble out of view of " << HEAPS << " noticed as they turned to mud, "
                          << found << " of them holding an object";
    EXPECT_THAT(scene.messages(), IsEmpty()) << "of rubble out of view";
}

TEST(ProjectionOnObjects, FireBurnsWhatIsNotProofAgainstIt) {
    Scene scene;
    // Gives the robe a readable name, in which the tilde marks where the plural ending goes. This
    // lets the messages tell the stack of two from the single robe.
    Scene::name_kind(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE, "& Robe~");
    object_type proofed = Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE);
    proofed.art_flags3 = OBJ_F3_IGNORE_FIRE;
    scene.put(player_grid(), proofed);
    scene.put(player_grid(), Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    // The pile is worked through from the newest object down, which explains the order of the
    // messages below: first the two robes put down last, then the proofed one. The dagger between
    // them survives without a word.
    scene.put(player_grid(), Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE, 2));
    // Marks the objects on the player's grid as seen; the messages and the result of the first
    // ball depend on it.
    note_spot(py, px);

    EXPECT_TRUE(fire_ball(PT_FIRE, 0, 10, 0));
    EXPECT_THAT(scene.messages(), ElementsAre("The Robes burn up!", "The Robe is unaffected!"));
    EXPECT_EQ(o_cnt, 2);

    scene.put(player_grid(), Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE));
    // Takes that knowledge back from the whole pile. The plain robe still burns, which brings the
    // count from three down to two again, but nothing is said and nothing is noticed.
    for (object_type& object : objects_at(py, px)) object.marked = false;
    EXPECT_FALSE(fire_ball(PT_FIRE, 0, 10, 0)) << "fire on objects that the player has not seen was noticed";
    EXPECT_THAT(scene.messages(), IsEmpty()) << "of objects that the player has not seen";
    EXPECT_EQ(o_cnt, 2);
}

TEST(ProjectionOnObjects, EachElementSparesArtifactsAndWhatIsProofAgainstIt) {
    enum Make { DAGGER, POTION, WAND, ROBE };
    // Protection from all four elements at once, used to show that mana and disintegration destroy
    // even what has it.
    constexpr u32b PROOF = OBJ_F3_IGNORE_ACID | OBJ_F3_IGNORE_ELEC | OBJ_F3_IGNORE_FIRE | OBJ_F3_IGNORE_COLD;
    // Plasma and meteors combine elements, and only the protection that matches the threat to that
    // kind of object helps: a wand in plasma needs it against lightning, a robe against fire.
    // Shards, sound, force and ice break a potion even if it is proof against cold.
    const struct {
        const char* row;
        projection_type type;
        Make make;
        u32b flags2;
        u32b flags3;
        bool artifact;
        bool cursed;
        bool survives;
    } cases[] = {
        {"a dagger in acid", PT_ACID, DAGGER, 0, 0, false, false, false},
        {"a dagger proof against acid", PT_ACID, DAGGER, 0, OBJ_F3_IGNORE_ACID, false, false, true},
        {"an artifact in acid", PT_ACID, DAGGER, 0, 0, true, false, true},
        {"a potion in cold", PT_COLD, POTION, 0, 0, false, false, false},
        {"a potion proof against cold", PT_COLD, POTION, 0, OBJ_F3_IGNORE_COLD, false, false, true},
        {"a dagger in chaos", PT_CHAOS, DAGGER, 0, 0, false, false, false},
        {"a dagger that resists chaos", PT_CHAOS, DAGGER, OBJ_F2_RES_CHAOS, 0, false, false, true},
        {"a dagger in holy fire", PT_HOLY, DAGGER, 0, 0, false, false, true},
        {"a cursed dagger in holy fire", PT_HOLY, DAGGER, 0, 0, false, true, false},
        {"a wand in lightning", PT_ELEC, WAND, 0, 0, false, false, false},
        {"a wand proof against lightning", PT_ELEC, WAND, 0, OBJ_F3_IGNORE_ELEC, false, false, true},
        {"a wand in plasma", PT_PLASMA, WAND, 0, 0, false, false, false},
        {"a wand proof against lightning in plasma", PT_PLASMA, WAND, 0, OBJ_F3_IGNORE_ELEC, false, false,
         true},
        {"a potion in a meteor", PT_METEOR, POTION, 0, 0, false, false, false},
        {"a potion proof against cold in a meteor", PT_METEOR, POTION, 0, OBJ_F3_IGNORE_COLD, false, false,
         true},
        {"a robe in plasma", PT_PLASMA, ROBE, 0, 0, false, false, false},
        {"a robe proof against fire in plasma", PT_PLASMA, ROBE, 0, OBJ_F3_IGNORE_FIRE, false, false, true},
        {"a robe in a meteor", PT_METEOR, ROBE, 0, 0, false, false, false},
        {"a robe proof against fire in a meteor", PT_METEOR, ROBE, 0, OBJ_F3_IGNORE_FIRE, false, false, true},
        {"a dagger in shards", PT_SHARDS, DAGGER, 0, 0, false, false, true},
        {"a potion proof against cold in shards", PT_SHARDS, POTION, 0, OBJ_F3_IGNORE_COLD, false, false,
         false},
        {"a dagger in sound", PT_SOUND, DAGGER, 0, 0, false, false, true},
        {"a potion proof against cold in sound", PT_SOUND, POTION, 0, OBJ_F3_IGNORE_COLD, false, false,
         false},
        {"a dagger in force", PT_FORCE, DAGGER, 0, 0, false, false, true},
        {"a potion proof against cold in force", PT_FORCE, POTION, 0, OBJ_F3_IGNORE_COLD, false, false,
         false},
        {"a dagger in ice", PT_ICE, DAGGER, 0, 0, false, false, true},
        {"a potion proof against cold in ice", PT_ICE, POTION, 0, OBJ_F3_IGNORE_COLD, false, false, false},
        {"a dagger proof against the elements in mana", PT_MANA, DAGGER, 0, PROOF, false, false, false},
        {"a dagger proof against the elements in disintegration", PT_DISINTEGRATE, DAGGER, 0, PROOF, false,
         false, false},
    };
    Scene scene;
    for (const auto& c : cases) {
        object_type object = c.make == DAGGER ? Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER)
                             : c.make == WAND ? Scene::make(TVAL_WAND, SVAL_WAND_HEAL_MONSTER)
                             : c.make == ROBE ? Scene::make(TVAL_SOFT_ARMOR, SVAL_SOFT_ARMOR_ROBE)
                                              : Scene::make(TVAL_POTION, SVAL_POTION_SLOW);
        object.art_flags2 = c.flags2;
        object.art_flags3 = c.flags3;
        if (c.artifact) object.art_name = 1;
        if (c.cursed) object.ident |= IDENT_CURSED;
        scene.put(player_grid(), object);

        fire_ball(c.type, 0, 10, 0);
        const int left = cave_at(player_grid()).o_idx;
        EXPECT_EQ(left != 0, c.survives) << c.row << (c.survives ? " was destroyed" : " survived");
        // Survivors are removed so that the next row finds the grid empty and its index tells of
        // the new object alone.
        if (left) delete_object_idx(left);
    }
}

TEST(ProjectionOnObjects, APileOfPotionsThatBreakOneAnotherIsDestroyedOnce) {
    Scene scene{"######", "#@..a#", "######"};
    const Grid pile = scene.at('a');
    for (int i = 0; i < 3; ++i) scene.put(pile, Scene::make(TVAL_POTION, SVAL_POTION_RESTORE_MANA));
    scene.put(pile, Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER));
    // A potion that breaks bursts on the spot and can destroy others in the pile while the
    // projection is still going through it. Were an object removed twice, the object count would
    // not come out at exactly zero.
    scene.put(pile, Scene::make(TVAL_POTION, SVAL_POTION_DETONATION));

    fire_ball(PT_COLD, EAST, 1, 1);
    EXPECT_EQ(o_cnt, 0);
    EXPECT_EQ(cave_at(pile).o_idx, 0);
}

// Unlocking takes the trap off a locked chest and tells what it is; a chest already opened stays so, and
// nothing else with a number of its own is touched. Only a chest that the player has seen clicks.
TEST(ProjectionOnObjects, DisarmingUnlocksOnlyALockedChest) {
    Scene scene{"#####", "#@ab#", "#####"};
    object_type chest = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    // A dagger turned into a chest by its type alone. The sign of pval then tells its state: 5 is
    // locked, -5 is opened, and unlocking flips it.
    chest.tval = TVAL_CHEST;
    object_type& locked = scene.put(scene.at('a'), chest);
    object_type& opened = scene.put(scene.at('b'), chest);
    object_type& unseen = scene.put(scene.at('b'), chest);
    // The wand carries the same 5 as the locked chest, so it would lose its charges if the effect
    // went by pval without looking at the type.
    object_type& wand = scene.put(scene.at('a'), Scene::make(TVAL_WAND, SVAL_WAND_DISARM_TRAP));
    for (const projection_type type : {PT_DISARM_TRAP, PT_DESTROY_DOOR}) {
        SCOPED_TRACE(testing::Message() << type);
        // Both effects run on the same four objects, so what the first one changed is put back
        // before the second.
        locked.pval = unseen.pval = wand.pval = 5;
        opened.pval = -5;
        locked.ident = 0;
        locked.marked = opened.marked = true;
        unseen.marked = false;
        scene.messages();

        EXPECT_TRUE(project(SOURCE_PLAYER, false, 1, py, px + 1, 0, type, PROJECT_ITEM, false));
        EXPECT_EQ(locked.pval, -5);
        EXPECT_EQ(unseen.pval, -5) << "a chest that the player has not seen";
        EXPECT_EQ(opened.pval, -5) << "a chest that was opened before";
        EXPECT_EQ(wand.pval, 5) << "the charges of a wand";
        EXPECT_TRUE(locked.ident & IDENT_KNOWN) << "the unlocked chest is known";
        // Two chests are unlocked but only the marked one clicks, and the opened one stays silent,
        // so exactly one message is expected.
        EXPECT_THAT(scene.messages(), ElementsAre("Click!")) << "of one chest seen and one not";
    }
}

// A potion that a projection breaks bursts as the work of whoever sent it, so that a monster's cold that
// breaks a potion of poison under the player poisons him, and the player's own does not.
TEST(ShatteredPotions, ABrokenPotionBurstsForWhoeverBrokeIt) {
    Scene scene{"######", "#@..a#", "######"};
    scene.make_sturdy();
    const int caster = monster_index(scene.add_monster(scene.at('a'), {.hit_points = 1000}));
    for (const int who : {caster, SOURCE_PLAYER}) {
        // The monster's shot comes first and poisons the player, so the poison is cleared before
        // his own is tried.
        p_ptr->poisoned = 0;
        scene.put(player_grid(), Scene::make(TVAL_POTION, SVAL_POTION_POISON));
        // The effect starts on the player's grid and strikes objects as well as creatures there,
        // so the potion lying under him breaks with him inside its burst.
        project(who, false, 1, py, px, 1, PT_COLD, PROJECT_JUMP | PROJECT_ITEM | PROJECT_KILL, false);
        ASSERT_EQ(cave_at(player_grid()).o_idx, 0) << "the potion was not broken";
        EXPECT_EQ(p_ptr->poisoned > 0, who == caster)
            << (who == caster ? "the player was not poisoned by a potion that a monster broke"
                              : "the player was poisoned by a potion that he broke");
    }
}

// A potion meant to harm angers whatever it breaks on, whether or not its burst does anything; one meant
// kindly does not.
TEST(ShatteredPotions, OnlyAnUnkindPotionAngersWhatItBreaksOn) {
    Scene scene{"#####", "#@..#", "#####"};
    const struct {
        const char* row;
        int sval;
        bool angers;
    } cases[] = {
        {"poison", SVAL_POTION_POISON, true},
        {"lowered strength", SVAL_POTION_DEC_STR, true},
        {"speed", SVAL_POTION_SPEED, false},
    };
    for (const auto& [row, sval, angers] : cases) {
        // No monster stands on this grid, so the answer depends on the kind of potion alone.
        EXPECT_EQ(potion_smash_effect(SOURCE_PLAYER, py, px + 2, sval), angers) << "a potion of " << row;
    }
}

TEST(ShatteredPotions, AHarmlessOneLeavesAPetAloneAndAHealingOneHeals) {
    Scene scene{"#####", "#@.a#", "#####"};
    monster_type& pet = scene.add_monster(scene.at('a'));
    pet.smart |= SMART_PET;
    // With one hit point left, the pet would not survive a burst that did any damage, and the
    // healing at the end has something to restore.
    pet.hp = 1;

    EXPECT_FALSE(potion_smash_effect(SOURCE_PLAYER, pet.fy, pet.fx, SVAL_POTION_MUTATION));
    // The result only reports that the potion gives offence. The pet is still a pet after it, as
    // checked below, so turning it hostile is not done by this call.
    EXPECT_TRUE(potion_smash_effect(SOURCE_PLAYER, pet.fy, pet.fx, SVAL_POTION_VOMIT));
    EXPECT_FALSE(potion_smash_effect(SOURCE_PLAYER, pet.fy, pet.fx, SVAL_POTION_LIFE));
    EXPECT_TRUE(is_pet(pet));
    EXPECT_EQ(pet.hp, pet.maxhp);
}

}  // namespace
}  // namespace tolvern
