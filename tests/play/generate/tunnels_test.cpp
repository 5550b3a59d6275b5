/*
 * Carves tunnels between rooms laid out in solid rock and examines the level they leave behind.
 * Each test draws its level through the fixture, seeds the random numbers and calls connect_rooms,
 * then reads the cave grid by grid. The first test joins eight rooms under six seeds and checks
 * the shape of corridors, wall openings and doors. The second repeats one long tunnel 200 times
 * and compares how often it goes on past near and far corridors. Both rest on the room flag and
 * the order of the terrain numbers to tell rock, openings and doors apart.
 */
#include "play/generate/generate.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/format.hpp"
#include "base/quark.hpp"
#include "base/random.hpp"
#include "game/play.hpp"
#include "model/allocation.hpp"
#include "model/calendar.hpp"
#include "model/game_state.hpp"
#include "model/grid.hpp"
#include "model/object_list.hpp"
#include "model/options.hpp"
#include "model/quest.hpp"
#include "model/vault.hpp"
#include "play/generate/nests.hpp"
#include "play/generate/placing.hpp"
#include "play/generate/rock.hpp"
#include "play/generate/rooms.hpp"
#include "play/generate/tunnels.hpp"
#include "play/generate/vaults.hpp"
#include "rules/dungeon/queries.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/object/kinds.hpp"
#include "support/in_child.hpp"
#include "support/level_census.hpp"
#include "support/projection_names.hpp"
#include "support/random_stream.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"
#include "support/world_check.hpp"

namespace tolvern {
namespace {

// Holds the level builders and the grid tests that both cases share. fill_with_rock wipes the
// level, so it has to run before any build_room, and again for each new layout.
class Tunnels : public testing::Test {
protected:
    // Solid rock as large as a full-sized level.
    void fill_with_rock() {
        // The drawing gives 45 rows and 133 columns, yet room centres go out to row 49 and column
        // 170, so the level has to come out larger than what is drawn.
        std::vector<std::string> rows(45, "#");
        rows[0] = std::string(133, '#');
        rows[1] = "#@";
        scene.draw(rows);
        // Clears flags left on the grids, GRID_ROOM among them; a stale one would make in_room
        // take a corridor for part of a room.
        for (const Grid grid : level_grids()) cave_at(grid).info = 0;
        // Puts rock under the player too, or that grid would count as an open one joined to
        // nothing.
        place_feature(player_grid(), TERRAIN_GRANITE);
    }

    // Eight rooms in two rows. Gives their centres.
    std::vector<Grid> lay_out_rooms() {
        fill_with_rock();
        std::vector<Grid> centres;
        for (const int y : {16, 49}) {
            for (const int x : {20, 70, 120, 170}) centres.push_back({y, x});
        }
        // Odd places in the list get an inner room, so four of the eight rooms are nested.
        for (std::size_t room = 0; room < centres.size(); ++room)
            build_room(rectangle_around(centres[room], 3, 7), room % 2 == 1);
        return centres;
    }

    // A room whose centre lies inside a room of its own when `nested`, whose walls tunnels pass
    // through without digging.
    static void build_room(const Rectangle& floor, bool nested = false) {
        const Grid centre{(floor.top + floor.bottom) / 2, (floor.left + floor.right) / 2};
        // The room flag covers the wall ring as well as the floor. An opened wall grid therefore
        // counts as in the room while having a neighbour outside it, which is how the first test
        // finds the ways in.
        for (const Grid grid : floor.grown(1)) cave_at(grid).info |= GRID_ROOM;
        fill_with(floor, TERRAIN_FLOOR);
        outline_with(floor.grown(1), TERRAIN_GRANITE_OUTER);
        // Has to follow the floor filling, which would otherwise wipe out the inner walls.
        if (nested) outline_with(rectangle_around(centre, 1, 3), TERRAIN_GRANITE_INNER);
    }

    // Goes by the order of the terrain numbers: whatever stands below the magma vein is open. The
    // tests look for doors among open grids, so doors have to stand below it too.
    static bool is_open(Grid grid) { return cave_at(grid).feat < TERRAIN_MAGMA_VEIN; }
    static bool in_room(Grid grid) { return cave_at(grid).info & GRID_ROOM; }
    static bool is_door(Grid grid) {
        const int feat = cave_at(grid).feat;
        return feat == TERRAIN_OPEN_DOOR || feat == TERRAIN_BROKEN_DOOR ||
               (feat >= TERRAIN_CLOSED_DOOR && feat <= TERRAIN_SECRET_DOOR);
    }

    Scene scene;
};

// Tunnels run in straight steps, enter a room only across its wall and never beside another way in,
// leave a room within a room standing, and put doors only where a way passes between walls.
TEST_F(Tunnels, StepStraightAndPierceARoomsWallOnlyAcrossItAndApartFromAnotherOpening) {
    // These two counts keep the door checks from passing merely because no door was ever made.
    int doors_in_walls = 0;
    int doors_in_corridors = 0;
    for (u32b seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(format("the rooms joined from the seed %u", seed));
        const std::vector<Grid> centres = lay_out_rooms();
        // Counted before the tunnels are dug, as the figure that must still hold afterwards.
        const int inner_walls = count_features()[TERRAIN_GRANITE_INNER];

        // Seeded after the layout, so that the tunnels of a seed do not hang on random numbers
        // drawn while building.
        Scene::reseed(seed);
        connect_rooms(centres);

        EXPECT_EQ(count_features()[TERRAIN_GRANITE_INNER], inner_walls)
            << "the walls of the inner rooms, which tunnels pass through undug";
        for (const Grid grid : interior_grids()) {
            if (!is_open(grid)) continue;
            const auto neighbours = orthogonal_grids(grid.y, grid.x);
            if (!in_room(grid)) {
                EXPECT_TRUE(std::ranges::any_of(neighbours, is_open))
                    << "a corridor at " << testing::PrintToString(grid) << " meets the rest only at a corner";
                if (!is_door(grid)) continue;
                ++doors_in_corridors;
                // True when both grids on one axis are closed and both on the other are open. For
                // a door at row 10, column 20, the first call below wants rows 9 and 11 closed and
                // columns 19 and 21 open.
                const auto passage = [grid](Grid across, Grid along) {
                    return !is_open(grid + across) && !is_open(grid - across) && is_open(grid + along) &&
                           is_open(grid - along);
                };
                EXPECT_TRUE(passage({1, 0}, {0, 1}) || passage({0, 1}, {1, 0}))
                    << "a door at " << testing::PrintToString(grid) << " that no way passes between walls";
                continue;
            }
            // A room grid with a neighbour outside the room lies in the outer ring, so being open
            // it is a way in. Floor further inside has no such neighbour and is skipped.
            const auto outward =
                std::ranges::find_if(neighbours, [](Grid beside) { return !in_room(beside); });
            if (outward == neighbours.end()) continue;
            // Mirrors the outside neighbour through the opening: with the opening at row 12 and
            // the outside at row 11, inward is row 13 of the same column. An opened corner would
            // lead along the wall here and fail.
            const Grid inward = grid + (grid - *outward);
            EXPECT_TRUE(in_room(inward) && cave_at(inward).feat != TERRAIN_GRANITE_OUTER &&
                        cave_at(inward).feat != TERRAIN_GRANITE_SOLID)
                << "a way into a room at " << testing::PrintToString(grid)
                << " that leads only into its wall";
            // A neighbour that is also an open grid of the outer ring would make a double-width
            // opening.
            for (const Grid beside : adjacent_grids(grid.y, grid.x)) {
                EXPECT_FALSE(in_room(beside) && is_open(beside) &&
                             std::ranges::any_of(orthogonal_grids(beside.y, beside.x),
                                                 [](Grid out) { return !in_room(out); }))
                    << "ways into a room side by side at " << testing::PrintToString(grid) << " and "
                    << testing::PrintToString(beside);
            }
            doors_in_walls += is_door(grid);
        }
    }
    EXPECT_GT(doors_in_walls, 0) << "doors in the ways into rooms";
    EXPECT_GT(doors_in_corridors, 0) << "doors where tunnels meet";
}

// A tunnel from a small room crosses three corridors on its way to a goal walled off from every side.
// The first two lie within ten columns of its start, the second at the tenth; the third lies far off.
TEST_F(Tunnels, GoOnAcrossACorridorNearTheirStartButMostlyStopAtOneFarFromIt) {
    const Grid start{16, 20};
    // Measured from the start in column 20, these lie 5 and 10 columns away, the far corridor 40
    // and the goal 100.
    constexpr int near_corridors[] = {25, 30};
    constexpr int far_corridor = 60;
    const Grid goal{16, 120};
    // One column is enough to look at: a tunnel that moves in straight steps cannot get further
    // east without opening a grid in it.
    const auto dug_beyond = [](int column) {
        for (const Grid grid : Rectangle{1, column + 1, cur_hgt - 2, column + 1}) {
            if (is_open(grid)) return true;
        }
        return false;
    };
    // Looks at the corridor's own column and the one on each side, since the door may stand where
    // the tunnel enters or leaves.
    const auto door_beside = [](int column) {
        for (const Grid grid : Rectangle{1, column - 1, cur_hgt - 2, column + 1}) {
            if (is_door(grid)) return true;
        }
        return false;
    };

    constexpr int trials = 200;
    int went_on_near = 0;
    int went_on_far = 0;
    std::map<int, int> doors_beside;
    // Seeded once for all the trials, so that they differ from one another while the whole run can
    // be repeated.
    Scene::reseed();
    for (int trial = 0; trial < trials; ++trial) {
        fill_with_rock();
        build_room(rectangle_around(start, 1, 1));
        for (const int column : {near_corridors[0], near_corridors[1], far_corridor})
            fill_with(Rectangle{1, column, cur_hgt - 2, column}, TERRAIN_FLOOR);
        // The ring of solid granite keeps tunnels from arriving, so how far they got depends on
        // where they gave up.
        outline_with(rectangle_around(goal, 1, 1), TERRAIN_GRANITE_SOLID);
        connect_rooms({start, goal});

        went_on_near += dug_beyond(near_corridors[1]);
        went_on_far += dug_beyond(far_corridor);
        for (const int column : near_corridors) doors_beside[column] += door_beside(column);
    }
    // A few stray along a corridor until they are more than ten rows from their start.
    EXPECT_GE(went_on_near, trials * 95 / 100)
        << "tunnels that went on past a corridor ten columns from their start, of " << trials;
    // Expects about 30 of the 200 tunnels to go on.
    EXPECT_TRUE(share_near("tunnels that went on past a corridor forty columns from their start", went_on_far,
                           trials, 0.15));
    for (const int column : near_corridors) {
        EXPECT_GE(doors_beside[column], trials * 9 / 10)
            << "tunnels that left a door where they crossed the corridor in column " << column << ", of "
            << trials;
    }
}

}  // namespace
}  // namespace tolvern
