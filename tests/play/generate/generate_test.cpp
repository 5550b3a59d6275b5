/*
 * Builds levels by the hundred through change_level and checks them against the rules of
 * generation: sizes, stairs, kinds of rooms, monsters, objects, light, feelings and quests. A test
 * sets the depth, the options and often the random seed in globals, calls go_to, and then reads
 * the finished level from the cave, the object list or the builder's notes, which come as messages
 * once a cheat option is on. Where a rule is a matter of chance, the test builds enough levels to
 * tell the right odds from wrong ones. Level feelings, and with them the rebuilding of dull
 * levels, depend on the time since the last level, so those tests move turn forward first.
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

using testing::Contains;
using testing::IsEmpty;

// The depth has to be set before change_level, which builds a level for it. A failed assertion
// leaves only this helper and not the test that called it.
void go_to(int depth) {
    dun_level = depth;
    ASSERT_TRUE(change_level());
}

// A rule that some fresh levels broke: how many, and the first of them.
struct Breach {
    // Counts a level once for each rule, as check_fresh_level tests a rule once per level.
    int levels = 0;
    std::string first;
};

// Notes each rule of a fresh level that `level`, which names it, breaks.
void check_fresh_level(std::map<std::string, Breach>& breaches, const std::string& level) {
    // The text of the rule is the key under which its breaches are gathered, so a number inside it
    // makes a separate rule: the widths 132 and 198 are counted apart. Only the first breach is
    // described, and later ones just raise the count.
    const auto expect = [&](bool kept, const std::string& rule, const std::string& found) {
        if (kept) return;
        Breach& breach = breaches[rule];
        if (breach.levels++ == 0) breach.first = level + ", where " + found;
    };
    const std::vector<std::string> faults = world_faults();
    expect(faults.empty(), "every level is sound", testing::PrintToString(faults));
    // Six columns of blocks of 33 grids each, or four on a small level.
    const int width = small_levels ? 132 : 198;
    expect(cur_wid == width, format("a level of its size is %d wide", width), format("it is %d", cur_wid));
    const cave_type& start = cave[py][px];
    expect(!(is_wall_like(start.feat) || (start.info & GRID_VAULT)),
           "the player starts on open floor outside any vault",
           format("he starts at (%d, %d) on feature %d, vault %d", py, px, start.feat,
                  (start.info & GRID_VAULT) != 0));

    auto features = count_features();
    const int up = features[TERRAIN_UP_STAIRS];
    const int down = features[TERRAIN_DOWN_STAIRS];
    const bool quest_level = is_quest(dun_level, false);
    expect(up >= 2, "every level has at least two up staircases", format("it has %d", up));
    // The deepest level has nothing below it, and a quest level would let the player slip past his
    // quest.
    if (quest_level || dun_level == DUN_LEVEL_MAX) {
        expect(down == 0, "a quest level, and the last, have no down staircase", format("it has %d", down));
    } else {
        expect(down >= 3, "every other level has at least three down staircases", format("it has %d", down));
    }
    if (quest_level) {
        // The race's count of living monsters is compared with the number that the quest asks for,
        // so a single one that found no place is noticed.
        const int present = r_info[get_quest_monster()].cur_num;
        expect(present == get_max_monster(), "a quest level holds every monster of its quest",
               format("it holds %d of %d", present, get_max_monster()));
    }
}

// Tells the ordinary rooms by the grids they cover. Aligned rooms have their centres in known places.
void note_room_shapes(std::set<std::string>& seen) {
    // Vault grids are left out although they are room grids too, so that a vault is not taken for
    // one of the ordinary shapes.
    const auto in_room = [](Grid grid) {
        return (cave_at(grid).info & (GRID_ROOM | GRID_VAULT)) == GRID_ROOM;
    };
    // Asks for agreement both ways. A grid missing from the shape spoils the match, and so does a
    // grid of another room that reaches into the area.
    const auto covers_exactly = [&](const Rectangle& area, auto belongs) {
        for (const Grid grid : area) {
            if (in_room(grid) != belongs(grid)) return false;
        }
        return true;
    };
    // Blocks are 11 grids high and 33 wide, and a Rectangle includes its last row and column,
    // hence the - 1. A width of 198 gives the columns 0 to 5.
    for (const Grid block : Rectangle{0, 0, cur_hgt / 11 - 1, cur_wid / 33 - 1}) {
        const Grid corner{block.y * 11 + 11, block.x * 33 + 22};
        // The area compared reaches one grid further than the disc, to 7, so the ring around a
        // circular room must be free of room grids.
        const auto in_disc = [corner](Grid grid) { return distance(corner, grid) <= 6; };
        // For the lowest row of blocks the corner would lie below the level.
        if (corner.y < cur_hgt && covers_exactly(rectangle_around(corner, 7, 7), in_disc))
            seen.insert("circular");

        // The first block has its centre at (5, 16), and the space searched around it covers rows
        // 0 to 10 and columns 4 to 28.
        const Grid centre{block.y * 11 + 5, block.x * 33 + 16};
        const Rectangle space = rectangle_around(centre, 5, 12);
        // Starts as the centre alone and grows to hold the room grids found. If there are none it
        // stays one grid, which is not a room grid, so none of the shapes below match and nothing
        // is noted for the block.
        Rectangle box{centre.y, centre.x, centre.y, centre.x};
        for (const Grid grid : space) {
            if (!in_room(grid)) continue;
            box = {std::min(box.top, grid.y), std::min(box.left, grid.x), std::max(box.bottom, grid.y),
                   std::max(box.right, grid.x)};
        }
        const auto in_box = [box](Grid grid) { return box.contains(grid); };
        // The bars of the cross are five grids thick, two on either side of the centre, and reach
        // as far as the box does.
        const auto in_cross = [&](Grid grid) {
            return in_box(grid) && (std::abs(grid.y - centre.y) <= 2 || std::abs(grid.x - centre.x) <= 2);
        };
        // The full rectangle is tried first, since a narrow one would also pass as a cross whose
        // other bar has no length.
        if (covers_exactly(space, in_box)) {
            const bool lit = cave_at(centre).info & GRID_PERMA_LIT;  // nests and pits never are
            // A box that fills the full eleven rows has a difference of 10 and is not counted as
            // simple. An inner room is told by the granite three rows below and ten columns right
            // of its centre.
            if (box.bottom - box.top < 10) seen.insert("simple");
            if (lit && cave_at(centre + Grid{3, 10}).feat == TERRAIN_GRANITE_INNER) seen.insert("inner");
        } else if (covers_exactly(space, in_cross)) {
            seen.insert("cross");
        } else if (in_room({box.top, box.left}) && in_room({box.bottom, box.right})) {
            // Two rectangles laid over each other reach the opposite corners of their common box,
            // but do not fill it.
            seen.insert("overlapping");
        }
    }
}

// The notes exist only while cheat_room is on, so a caller that forgets the option finds no
// special rooms and no fault either.
void note_special_rooms(const std::vector<std::string>& notes, std::set<std::string>& seen) {
    for (const std::string& note : notes) {
        if (note.starts_with("Monster nest")) seen.insert("nest");
        if (note.starts_with("Monster pit")) seen.insert("pit");
        if (note == "Destroyed Level" || note == "Arena level.") seen.insert(note);
        // A vault announces itself by its name alone, so the name is looked up among the vaults. A
        // type other than VAULT_LESSER counts as greater.
        for (const vault_type& vault : v_info) {
            if (note == vault_name(vault)) seen.insert(vault.typ == VAULT_LESSER ? "lesser" : "greater");
        }
    }
}

TEST(Generation, EveryDepthInBothSizesIsSoundAndEveryKindOfRoomAppears) {
    Scene scene;
    // Keeps the terminal from storing a screen at each wait, which would pile up over so many
    // levels.
    scene.terminal.record_waits = false;
    // The first option makes the builder name its special rooms, and the second lets arenas
    // appear. Without them the final list could not be complete.
    cheat_room = empty_levels = true;
    // Makes room for twenty quests beyond the fixed ones. It has to come before
    // player_birth_quests, which hands them out.
    MAX_Q_IDX = QUEST_FIXED_COUNT + 20;
    player_birth_quests();

    std::set<std::string> seen;
    // Breaches are gathered over the whole run and reported once per rule, so a rule broken
    // everywhere gives one failure instead of hundreds.
    std::map<std::string, Breach> breaches;
    int levels = 0;
    for (const bool small : {false, true}) {
        small_levels = small;
        for (int depth = 1; depth <= DUN_LEVEL_MAX; ++depth) {
            const std::string level =
                format("the %s level at depth %d", small ? "small" : "full-sized", depth);
            SCOPED_TRACE(level);
            // Gives each level its own seed: depth 1 takes 2 in full size and 3 when small, depth
            // 2 takes 4 and 5.
            Rand_state_init(2 * depth + small);
            go_to(depth);
            check_fresh_level(breaches, level);
            ++levels;
            note_room_shapes(seen);
            note_special_rooms(scene.messages(), seen);
        }
    }
    for (const auto& [rule, breach] : breaches) {
        ADD_FAILURE() << "The rule that " << rule << " was broken on " << breach.levels << " of " << levels
                      << " levels, first on " << breach.first;
    }
    // The match is exact. A kind that did not turn up in the whole run fails the test just as an
    // unexpected one does.
    EXPECT_THAT(seen,
                testing::UnorderedElementsAre("simple", "overlapping", "cross", "inner", "circular", "nest",
                                              "pit", "lesser", "greater", "Destroyed Level", "Arena level."));
}

TEST(Generation, TheTownIsTheSameOnEveryVisitLitByDayAndDarkByNight) {
    Scene scene;
    // Rebuilds the town at the given turn and returns its features as one character per grid, so
    // that two visits can be compared as strings.
    const auto visit = [](int when) {
        turn = when;
        go_to(0);
        EXPECT_THAT(world_faults(), IsEmpty());
        std::string layout;
        for (const Grid grid : level_grids()) {
            const cave_type& cell = cave_at(grid);
            layout += static_cast<char>(cell.feat);
            // At night the permanent features, such as the shop entrances, stay lit while the open
            // ground goes dark.
            const bool lit = is_daytime(turn) || cell.feat >= TERRAIN_PERMANENT;
            EXPECT_EQ((cell.info & GRID_PERMA_LIT) != 0, lit);
        }
        return layout;
    };

    const std::string first = visit(1);
    EXPECT_EQ(Terrain{cave[py][px].feat}, Terrain{TERRAIN_DOWN_STAIRS});
    const auto residents_kept_off = [] {
        for (const monster_type& monster : live_monsters()) {
            if (distance(monster.fy, monster.fx, py, px) <= 3) return false;
        }
        return true;
    };
    EXPECT_EQ(m_cnt, 4) << "residents by day";
    EXPECT_TRUE(residents_kept_off()) << "a resident within three grids of the stairs";
    // A shop without a door, or with two of them, would show here.
    for (int feat = TERRAIN_STORE_ENTRANCE_FIRST; feat <= TERRAIN_STORE_ENTRANCE_LAST; ++feat) {
        EXPECT_EQ(std::ranges::count(first, feat), 1);
    }
    // The player leaves the town in between, so the night visit is a real return to it.
    go_to(3);
    EXPECT_EQ(visit(TURNS_PER_HALF_DAY), first);
    EXPECT_EQ(m_cnt, 8) << "residents by night";
    EXPECT_TRUE(cave[py][px].info & GRID_REMEMBERED) << "the staircase forgotten at night";
    EXPECT_TRUE(residents_kept_off()) << "a resident within three grids of the stairs";
    for (int night = 0; night < 60; ++night) {  // more residents, where the nearest grids may show
        visit(TURNS_PER_HALF_DAY);
        EXPECT_TRUE(residents_kept_off()) << "a resident within three grids of the stairs on night " << night;
    }
    // The layout hangs on this seed alone, so another seed must give another town.
    ++seed_town;
    EXPECT_NE(visit(1), first);

    // Daylight is remembered only when the option says that lit grids are.
    const auto open_ground = [] {
        // The first floor grid in reading order stands for all the open ground. Should there be
        // none, the player's own grid is used.
        for (const Grid grid : interior_grids()) {
            if (cave_at(grid).feat == TERRAIN_FLOOR) return grid;
        }
        return player_grid();
    };
    view_perma_grids = false;
    visit(1);
    EXPECT_FALSE(cave_at(open_ground()).info & GRID_REMEMBERED)
        << "open ground remembered by day without view_perma_grids";
    view_perma_grids = true;
    visit(1);
    EXPECT_TRUE(cave_at(open_ground()).info & GRID_REMEMBERED)
        << "open ground forgotten by day with view_perma_grids";
}

TEST(Generation, AStoreTurnsItsDoorToTheTownsEdgeOnlyWhenThatSideIsDrawnTwice) {
    // Of the stores in the middle three columns whose door is in a top or bottom wall, away from the
    // corners, the door faces the edge (the top in the upper row, the bottom in the lower) one time in
    // sixteen, and the inside of the town five times in sixteen: a sixth of them face the edge. Drawn
    // again twice, a twenty-first would.
    Scene scene;
    // As many doors as are needed to tell a share of 1/6 from one of 1/21. The former comes from
    // 1/16 against 5/16.
    const int trials = trials_to_tell(1.0 / 6, 1.0 / 21);
    int counted = 0;
    int facing_edge = 0;
    const auto is_building = [](int y, int x) { return cave[y][x].feat == TERRAIN_PERMANENT; };
    // Each seed gives another town. The last one is counted to its end, so the doors counted may
    // be a few more than the trials asked for.
    for (seed_town = 1; counted < trials; ++seed_town) {
        go_to(0);
        for (const auto [y, x] : interior_grids()) {
            const int feat = cave[y][x].feat;
            if (feat < TERRAIN_STORE_ENTRANCE_FIRST || feat > TERRAIN_STORE_ENTRANCE_LAST) continue;
            // Columns 1 to 3 cover x from 17 to 49. Buildings on both the left and the right of a
            // door mean that it stands in a top or bottom wall and not in a corner.
            const int column = (x - 11 + 5) / 11;
            if (column < 1 || column > 3 || !is_building(y, x - 1) || !is_building(y, x + 1)) continue;
            const bool upper_row = y < 11;
            const bool opens_up = !is_building(y - 1, x);
            ++counted;
            // The door faces the edge if it opens upwards in the upper row or downwards in the
            // lower one, so equality of the two flags covers both.
            facing_edge += opens_up == upper_row;
        }
    }
    EXPECT_TRUE(share_near("doors in a long wall that face the town's edge", facing_edge, counted, 1.0 / 6));
}

TEST(Generation, AFeelingNeedsTimeAndScummingRaisesIt) {
    Scene scene;
    for (int level = 0; level < 10; ++level) {
        // A thousand turns since the last level are just enough for a feeling. The 999 turns
        // further down are one too few.
        turn += 1000;
        go_to(30);
        // The rating is rounded up to tens: 0 leaves FEELING_BORING, 1 to 10 go one step below it,
        // 91 to 100 go ten steps, and from 101 on it is FEELING_DEATH.
        const int expected = rating > 100 ? FEELING_DEATH : FEELING_BORING - (rating + 9) / 10;
        EXPECT_EQ(feeling, expected) << "the feeling of a level whose rating is " << rating;
    }
    turn += 999;
    go_to(30);
    EXPECT_EQ(feeling, FEELING_NONE);

    // With auto_scum a level that turns out dull is built again, so what is kept has to rate above
    // 10.
    auto_scum = true;
    scene.add_race({.level = 12});  // met a little above its depth now and then
    for (int level = 0; level < 3; ++level) {
        turn += 1000;
        go_to(9);
        EXPECT_GT(rating, 10);
    }
}

TEST(Generation, AShallowLevelHasPlainRoomsItsCountedStairsAndMonstersAndRubbleOnlyInCorridors) {
    Scene scene;
    scene.terminal.record_waits = false;
    cheat_room = true;
    // With the single race added next, a monster is one draw, and no group can blur the counts
    // below.
    scene.forget_shipped_races();
    scene.add_race({});  // comes alone
    std::map<bool, std::vector<int>> monster_counts;
    for (int level = 0; level < 12; ++level) {
        // The sizes alternate, so each of them gets six levels, and the depth goes round 4, 3 and
        // 2, all too shallow for the special rooms.
        small_levels = level % 2 == 1;
        const int depth = 4 - level % 3;
        const std::string which = format("level %d, at depth %d", level, depth);
        Rand_state_init(level + 1);
        turn += 1000;
        go_to(depth);

        std::set<std::string> rooms;
        note_special_rooms(scene.messages(), rooms);
        EXPECT_THAT(rooms, IsEmpty()) << "rooms that need depth 5, on " << which;

        auto features = count_features();
        const int down = features[TERRAIN_DOWN_STAIRS];
        const int up = features[TERRAIN_UP_STAIRS];
        EXPECT_TRUE(down >= 3 && down <= 4) << down << " down staircases on " << which << ", not 3..4";
        EXPECT_TRUE(up >= 2 && up <= 3) << up << " up staircases on " << which << ", not 2..3";

        for (const Grid grid : level_grids()) {
            // Only the rubble matters here: it belongs in corridors, so a pile on a room grid
            // breaks the rule.
            if (cave_at(grid).feat != TERRAIN_RUBBLE) continue;
            EXPECT_FALSE(cave_at(grid).info & GRID_ROOM)
                << "rubble in a room at (" << grid.y << ", " << grid.x << ") on " << which;
        }

        monster_counts[small_levels].push_back(m_cnt);
    }
    // A base of 14, or 7 on a small level, and 1d8, and 2 for the danger of the shallows; now and
    // then a horde comes as well.
    for (const bool small : {false, true}) {
        std::vector<int>& counts = monster_counts[small];
        std::ranges::sort(counts);
        const int base = small ? 7 : 14;
        // The median is used because a horde can push a single count far up. Of six sorted counts
        // it is the fourth. The bounds follow from the dice: 14 + 2 + 1d8 gives 17 to 24 on a
        // full-sized level, and 7 + 2 + 1d8 gives 10 to 17 on a small one.
        const int median = counts[counts.size() / 2];
        EXPECT_TRUE(median >= base + 3 && median <= base + 10)
            << "a median of " << median << " monsters on " << (small ? "small" : "full-sized")
            << " levels, not " << base + 3 << ".." << base + 10;
        // A horde only adds monsters, so the lower bound holds for the emptiest level too.
        EXPECT_GE(counts.front(), base + 3)
            << "monsters on the emptiest " << (small ? "small" : "full-sized") << " level";
        EXPECT_GT(counts.back(), counts.front()) << "the monsters' number does not vary";
    }
    // The last level of the loop, number 11, was a small one.
    small_levels = false;
}

TEST(Generation, AnArenaComesOnlyWithItsOptionAndNearTheSurfaceIsLit) {
    Scene scene;
    scene.terminal.record_waits = false;
    cheat_room = true;
    Scene::reseed();
    const auto arenas = [&scene](bool allowed) {
        empty_levels = allowed;
        int found = 0;
        // At one in fifteen, 75 levels should bring about five arenas. The chance of none at all
        // is roughly 6 in 1000.
        for (int level = 0; level < 75; ++level) {  // one in fifteen is an arena where allowed
            go_to(1);
            if (std::ranges::count(scene.messages(), "Arena level.") == 0) continue;
            ++found;
            int dark = 0;
            for (const Grid grid : interior_grids()) {
                const cave_type& cell = cave_at(grid);
                // Rooms are left out because their light is decided separately. What counts is the
                // open floor between them.
                dark += cell.feat == TERRAIN_FLOOR && !(cell.info & (GRID_ROOM | GRID_PERMA_LIT));
            }
            EXPECT_EQ(dark, 0) << "grids of open floor left dark on arena " << found << " at depth 1";
        }
        return found;
    };
    EXPECT_EQ(arenas(false), 0) << "arenas without the option that allows them";
    EXPECT_GT(arenas(true), 0) << "arenas with the option that allows them";
}

TEST(Generation, OnlyALevelDeeperThanTenIsDestroyedAndThenItsRoomsArePlain) {
    Scene scene;
    scene.terminal.record_waits = false;
    cheat_room = true;
    Scene::reseed();
    // The two depths stand on either side of the limit. At one in thirty, 150 levels at depth 11
    // should bring about five destroyed ones.
    for (const int depth : {10, 11}) {
        int destroyed = 0;
        for (int level = 0; level < 150; ++level) {  // one in thirty is destroyed below ten
            go_to(depth);
            std::set<std::string> seen;
            note_special_rooms(scene.messages(), seen);
            // Erasing does two things: it tells whether the level was destroyed, and it leaves
            // only the special rooms in the set, which must then be empty.
            if (!seen.erase("Destroyed Level")) continue;
            ++destroyed;
            EXPECT_THAT(seen, IsEmpty())
                << "rooms other than plain ones on a destroyed level at depth " << depth;
        }
        if (depth == 10) {
            EXPECT_EQ(destroyed, 0) << "destroyed levels at depth 10";
        }
        if (depth == 11) {
            EXPECT_GT(destroyed, 0) << "destroyed levels at depth 11";
        }
    }
}

TEST(Generation, TheDangerOfALevelStopsGrowingAtDepthThirty) {
    // Rubble in corridors comes in 1d(depth / 3), but never more than 1d10.
    Scene scene;
    Scene::reseed();
    int most = 0;
    for (int level = 0; level < 12; ++level) {
        // Without the limit, depth 60 would roll 1d20. Twelve such rolls would all stay at 10 or
        // below only once in 4096 runs, so a missing limit shows. The lower bound of 5 guards
        // against a test that passes because hardly any rubble was laid.
        go_to(60);
        int rubble = 0;
        for (const Grid grid : level_grids()) {
            const cave_type& cell = cave_at(grid);
            rubble += cell.feat == TERRAIN_RUBBLE && !(cell.info & GRID_ROOM);
        }
        most = std::max(most, rubble);
    }
    EXPECT_LE(most, 10) << "the most rubble in the corridors of a level at depth 60";
    EXPECT_GE(most, 5) << "the most rubble in the corridors of a level at depth 60";
}

TEST(Generation, ObjectsKeepMostlyToRoomsWhileGoldLiesAnywhere) {
    // Of the objects, 9 or so go into rooms and 3 or so anywhere, so that about a quarter of the share
    // of the floor that lies outside rooms holds them; gold goes anywhere, as the floor lies.
    Scene scene;
    Scene::reseed();
    int floor = 0;
    int floor_outside = 0;
    std::map<bool, int> piles;  // by whether they are gold
    std::map<bool, int> piles_outside;
    for (int level = 0; level < 60; ++level) {
        go_to(1);
        for (const Grid grid : level_grids()) {
            const cave_type& cell = cave_at(grid);
            const bool outside = !(cell.info & GRID_ROOM);
            // The floor itself is the yardstick: the share of it that lies outside rooms is what
            // things scattered at random would show.
            if (cell.feat == TERRAIN_FLOOR) ++floor, floor_outside += outside;
            if (cell.o_idx == 0) continue;
            // The object that the grid points to stands for the whole pile, so a pile counts once,
            // as gold or as something else.
            const bool gold = o_list[cell.o_idx].tval == TVAL_GOLD;
            ++piles[gold];
            piles_outside[gold] += outside;
        }
    }
    const double share_of_floor = static_cast<double>(floor_outside) / floor;
    const auto share_of_piles = [&](bool gold) {
        return static_cast<double>(piles_outside[gold]) / piles[gold];
    };
    // Half the floor's share is the dividing line. Objects should come to about a quarter of that
    // share, since 3 of 12 are placed anywhere, and gold to about the whole of it, so both keep
    // well clear of the line.
    EXPECT_LT(share_of_piles(false), share_of_floor / 2)
        << "the share of objects outside rooms, against the share of the floor: " << share_of_piles(false)
        << " vs " << share_of_floor;
    EXPECT_GT(share_of_piles(true), share_of_floor / 2)
        << "the share of gold outside rooms, against the share of the floor: " << share_of_piles(true)
        << " vs " << share_of_floor;
}

TEST(Generation, StairsStandAgainstWallsWhereverTheyCan) {
    Scene scene;
    Scene::reseed();
    int stairs = 0;
    int against_walls = 0;
    for (int level = 0; level < 10; ++level) {
        go_to(1);
        for (const auto [y, x] : interior_grids()) {
            const int feat = cave[y][x].feat;
            if (feat != TERRAIN_UP_STAIRS && feat != TERRAIN_DOWN_STAIRS) continue;
            ++stairs;
            const auto is_wall = [](Grid grid) { return cave_at(grid).feat >= TERRAIN_GRANITE; };
            // Feature numbers from granite upwards count as wall, and two of the four neighbours
            // are enough.
            against_walls += std::ranges::count_if(orthogonal_grids(y, x), is_wall) >= 2;
        }
    }
    // Nine in ten must stand so, written as a product to keep to whole numbers. The rest allows
    // for levels where no such place was found.
    EXPECT_GE(against_walls * 10, stairs * 9)
        << against_walls << " of " << stairs << " staircases with two walls or more beside them";
}

TEST(Generation, AlignedRoomsKeepToColumnsOfThreeBlocks) {
    // A room's footprint of three blocks then starts at a multiple of three, and its walls stand
    // clear of the first grids of each column of 33.
    Scene scene;
    Scene::reseed();
    for (const bool aligned : {true, false}) {
        dungeon_align = aligned;
        int astray = 0;
        for (int level = 0; level < 6; ++level) {
            go_to(1);
            for (const Grid grid : level_grids())
                astray += (cave_at(grid).info & GRID_ROOM) && grid.x % 33 < 4;
        }
        if (aligned) {
            EXPECT_EQ(astray, 0) << "room grids in the first four columns of a column of blocks";
        }
        if (!aligned) {
            EXPECT_GT(astray, 0) << "room grids in the first four columns of a column of blocks, unaligned";
        }
    }
}

TEST(Generation, ANewLevelGivesThePlayerTheFirstMoveAndNoPetsToCall) {
    Scene scene;
    p_ptr->energy = 0;
    // Both values are set to what a new level must change, so a level that left them alone would
    // fail.
    p_ptr->number_pets = 5;
    turn += 1000;
    go_to(2);
    EXPECT_EQ(p_ptr->energy, FULL_TURN) << "the player's energy on a new level";
    EXPECT_EQ(p_ptr->number_pets, 0) << "pets called on a new level";
    EXPECT_NE(feeling, FEELING_NONE);

    // Enough time has passed for a feeling, so its absence comes from the town and not from the
    // clock.
    turn += 1000;
    go_to(0);
    EXPECT_EQ(feeling, FEELING_NONE) << "the town's feeling, long after the last level";
}

TEST(Generation, AnAstralBeingSensesTheWholeLevelOnArrival) {
    Scene scene;
    p_ptr->astral = true;
    go_to(8);
    EXPECT_THAT(scene.messages(), Contains("You sense the living rock beneath your feet."));
    int unlit = 0;
    for (const auto [y, x] : interior_grids()) {
        // Light is checked on the open grids only, and walls that stay dark do not count.
        if (is_floor_like_grid(y, x) && !(cave[y][x].info & GRID_PERMA_LIT)) ++unlit;
    }
    EXPECT_EQ(unlit, 0) << "open grids left dark on an astral being's arrival";
}

TEST(Generation, AnAstralBeingBeginsOnAStaircaseOnItsFirstLevelAlone) {
    const struct {
        std::string_view who;
        bool astral;
        bool starting;
        int depth;
        bool on_stairs;
    } cases[] = {
        {"an astral being at the start", true, true, ASTRAL_START_LEVEL, true},
        {"an astral being who has begun", true, false, ASTRAL_START_LEVEL, false},
        {"an astral being at the start, a level higher", true, true, ASTRAL_START_LEVEL - 1, false},
        {"one no longer astral", false, true, ASTRAL_START_LEVEL, false},
    };
    Scene scene;
    for (const auto& row : cases) {
        Scene::reseed();
        for (int level = 0; level < 3; ++level) {
            // Both flags are set again before each of the three levels, because building the first
            // one can clear astral_start.
            p_ptr->astral = row.astral;
            p_ptr->astral_start = row.starting;
            go_to(row.depth);
            const Terrain under{cave[py][px].feat};
            EXPECT_EQ(under == Terrain{TERRAIN_UP_STAIRS} || under == Terrain{TERRAIN_DOWN_STAIRS},
                      row.on_stairs)
                << row.who << " on level " << row.depth << " stands on " << under;
            // The mark is used up only by a start on the stairs. The first case clears it, the
            // third and fourth keep it for later, and in the second it was not set to begin with.
            EXPECT_EQ(p_ptr->astral_start != 0, row.starting && !row.on_stairs)
                << "whether " << row.who << " is still to begin";
        }
    }
}

TEST(Generation, AQuestLevelHoldsNoWayDownButForAnAstralBeing) {
    Scene scene;
    // The quest is the same in both rounds, so the difference in the stairs can come only from the
    // astral flag.
    q_list[0] = {.level = 50, .r_idx = scene.add_race({.name = "Ash wolf"}), .max_num = 1};
    for (const bool astral : {false, true}) {
        p_ptr->astral = astral;
        go_to(50);
        const int down = count_features()[TERRAIN_DOWN_STAIRS];
        if (astral) {
            EXPECT_GE(down, 3) << "down staircases on a quest level for an astral being";
        }
        if (!astral) {
            EXPECT_EQ(down, 0) << "down staircases on a quest level";
        }
    }
}

// On the random numbers on which a watching builder is told that a dull level was restarted, one who is
// not watching gets the same level, restarted as often, and is told nothing.
TEST(Generation, ScummingRebuildsADullLevelInSilenceUnlessTheBuilderIsWatched) {
    Scene scene;
    scene.terminal.record_waits = false;
    auto_scum = true;
    const auto restarts = [&scene] {
        return std::ranges::count(scene.messages(), "Generation restarted (boring level)");
    };
    const auto layout = [] {
        std::vector<int> feats;
        for (const Grid grid : level_grids()) feats.push_back(cave_at(grid).feat);
        return feats;
    };
    // The search goes on until a seed gives a level that was restarted at least once, as the
    // comparison means nothing without a restart.
    std::ptrdiff_t told = 0;
    for (u32b seed = 1; seed <= 40 && told == 0; ++seed) {
        turn += 1000;  // a level has a feeling, dull or not, only some time after the last was made
        // Building a level changes old_turn, so both clocks are kept here. The silent build must
        // see the same time gone by, or it would have no feeling and no reason to restart.
        const s32b now = turn;
        const s32b last_made = old_turn;
        Rand_state_init(seed);
        // Remembers the place in the random numbers, taken after seeding and before the first
        // build, to which resume goes back.
        const RandomStream stream;
        // This option alone makes the restarts known. The second build differs from the first in
        // nothing else.
        cheat_hear = true;
        go_to(30);
        told = restarts();
        if (told == 0) continue;
        const std::vector<int> watched = layout();

        cheat_hear = false;
        turn = now;
        old_turn = last_made;
        stream.resume();
        go_to(30);
        EXPECT_EQ(restarts(), 0) << "restarts told without a cheat option, on the seed " << seed;
        EXPECT_TRUE(layout() == watched) << "the level made in silence on the seed " << seed
                                         << " is not the one restarted " << told << " times under watch";
    }
    EXPECT_GT(told, 0) << "no level of 40 at depth 30 was told restarted with the cheat option for monsters";
}

TEST(Generation, ScummingGivesUpAfterAHundredDullLevelsAndKeepsTheNext) {
    Scene scene;
    scene.terminal.record_waits = false;
    // Nothing on the first level can raise its rating: no monster from below, no object but rations.
    scene.forget_shipped_races();
    scene.add_race({});
    const int ration = Scene::make(TVAL_FOOD, SVAL_FOOD_RATION).k_idx;
    // With the weight of every other kind at 0 only rations can be drawn. The table has to be
    // prepared again afterwards for the new weights to count.
    for (alloc_entry& entry : alloc_kind_table) entry.prob1 = entry.index == ration ? 100 : 0;
    get_obj_num_prep();
    auto_scum = cheat_room = true;

    // Each "-more-" between the notes of rebuilding is counted, so that endless rebuilding ends the test.
    struct EndlessRebuilding {};
    int mores = 0;
    // The prompts have to reach the key source, since its count is what stops an endless loop.
    scene.terminal.skip_more = false;
    scene.terminal.key_source = [&mores] {
        // Far above the hundred restarts expected. The exception is the way out of change_level,
        // which would otherwise not return.
        if (++mores > 1000) throw EndlessRebuilding{};
        return std::string{" "};
    };
    turn = old_turn + 1000;
    dun_level = 1;
    try {
        // Called here and not through go_to, so a failed assertion ends the test itself.
        ASSERT_TRUE(change_level());
    } catch (const EndlessRebuilding&) {
        FAIL() << "a dull level was rebuilt over and over, past a thousand notes";
    }
    int restarts = 0;
    for (const std::string& message : scene.messages())
        restarts += message == "Generation restarted (boring level)";
    // A hundred levels are thrown away, and the next one is kept although it is just as dull, as
    // its feeling shows.
    EXPECT_EQ(restarts, 100) << "dull levels rebuilt before one is kept";
    EXPECT_EQ(feeling, FEELING_BORING) << "the level kept";
}

TEST(Generation, EveryRoomOnTheFirstLevelIsLit) {
    Scene scene;
    for (int level = 0; level < 6; ++level) {
        Rand_state_init(level + 1);
        go_to(1);
        int dark = 0;
        for (const Grid grid : level_grids()) {
            const int info = cave_at(grid).info;
            // Only room grids are looked at, because corridors may be dark on the first level as
            // well.
            dark += (info & GRID_ROOM) && !(info & GRID_PERMA_LIT);
        }
        EXPECT_EQ(dark, 0) << "dark room grids on the first level of seed " << level + 1;
    }
}

TEST(Generation, ABlastSparesStairsAndArtifactsButLeavesNoLightMonsterOrRoom) {
    Scene scene;
    // The whole inside of the level is marked as a lit room beforehand. A blast takes the room
    // mark away, so a grid without it is one that was hit.
    for (const Grid grid : interior_grids()) cave_at(grid).info |= GRID_ROOM | GRID_PERMA_LIT;
    const Grid stairs{5, 20};
    const Grid relic{6, 20};
    cave_at(stairs).feat = TERRAIN_DOWN_STAIRS;
    object_type artifact = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    // The name is what makes an artifact of an ordinary dagger.
    artifact.art_name = quark_add("the Tester's");
    scene.put(relic, artifact);
    const int race = scene.add_race({});
    // A monster stands on each of the two grids to be spared. Once it is gone, the blast is known
    // to have reached the grid.
    scene.add_monster(stairs, race);
    scene.add_monster(relic, race);
    scene.reseed();
    // A blast strikes at random places, so it is repeated until both grids were hit, but not more
    // than thirty times.
    for (int blasts = 0; blasts < 30 && (cave_at(stairs).m_idx != 0 || cave_at(relic).m_idx != 0); ++blasts) {
        destroy_level();
    }
    // Without this, a staircase and an artifact that no blast came near would pass as spared.
    ASSERT_TRUE(cave_at(stairs).m_idx == 0 && cave_at(relic).m_idx == 0)
        << "the monsters on the staircase and the artifact outlived thirty blasts";
    EXPECT_EQ(terrain_at(stairs), Terrain{TERRAIN_DOWN_STAIRS}) << "a blast replaced a staircase";
    EXPECT_NE(cave_at(relic).o_idx, 0) << "a blast destroyed an artifact";
    int blasted = 0;
    for (const Grid grid : interior_grids()) {
        if (cave_at(grid).info & GRID_ROOM) continue;
        ++blasted;
        EXPECT_FALSE(cave_at(grid).info & GRID_PERMA_LIT)
            << "a blasted grid still lit at (" << grid.y << ", " << grid.x << ")";
        EXPECT_EQ(cave_at(grid).m_idx, 0)
            << "a monster outlived a blast at (" << grid.y << ", " << grid.x << ")";
        // About fifty blasted grids are enough, and a fault would otherwise fill the output with
        // the same message.
        if (blasted > 50) break;
    }
    EXPECT_GT(blasted, 0);
}

// On the very random numbers that destroy a level, the same level is left whole once it holds a quest.
TEST(Generation, AQuestLevelIsNeverDestroyed) {
    Scene scene;
    scene.terminal.record_waits = false;
    cheat_room = true;
    const int questor = scene.add_race({});
    const auto destroyed = [&scene] {
        const auto notes = scene.messages();
        return std::ranges::find(notes, "Destroyed Level") != notes.end();
    };
    int destroying = 0;
    for (u32b seed = 1; seed <= 300 && destroying < 2; ++seed) {
        // Takes away the quest that a successful round left, since the first build must be free to
        // destroy the level.
        q_list[0] = {};
        Rand_state_init(seed);
        // Taken right after seeding, so that resume puts the second build on the very numbers that
        // destroyed the first.
        const RandomStream stream;
        go_to(30);
        if (!destroyed()) continue;
        ++destroying;
        q_list[0] = {.level = 30, .r_idx = questor, .max_num = 1};
        stream.resume();
        go_to(30);
        EXPECT_FALSE(destroyed()) << "the quest level was destroyed, on the seed " << seed
                                  << " that destroys it without the quest";
    }
    // At about one in thirty, 300 seeds are plenty. Had none destroyed the level, the loop would
    // have checked nothing.
    ASSERT_GT(destroying, 0) << "no seed of 300 destroyed level 30 without a quest";
}

TEST(Generation, AQuestRaceIsMarkedOnlyWhileItsLevelLasts) {
    Scene scene;
    const int r_idx = scene.add_race({.name = "Ash wolf"});
    q_list[0] = {.level = 3, .r_idx = r_idx, .cur_num = 4, .max_num = 6};  // four slain on a visit before

    // Counted on, the kills would leave room for only two, and no level could be made.
    ASSERT_TRUE(runs_in_child([] { go_to(3); })) << "the quest's level made again after four kills";
    // Made again in this process, since what the child did to its level and quest is lost with it.
    go_to(3);
    EXPECT_EQ(q_list[0].cur_num, 0) << "kills counted when the quest's level is made again";
    // The warning comes when play on the level begins, and it names the full number, with the
    // kills of the earlier visit forgotten.
    begin_level();
    EXPECT_THAT(scene.messages(), Contains("Be warned, this level is guarded by 6 Ash wolves!"));
    EXPECT_EQ(r_info[r_idx].cur_num, 6);
    EXPECT_TRUE(r_info[r_idx].flags1 & MON_F1_QUESTOR);
    // Leaving for a level without the quest must take the mark off the race again, or it would
    // count as a questor everywhere.
    go_to(2);
    EXPECT_FALSE(r_info[r_idx].flags1 & MON_F1_QUESTOR);
}

TEST(GenerationDeathTest, DataThatCannotMakeALevelEndsTheProgramWithTheReason) {
    Scene scene;
    const auto quest_for = [](int r_idx, int count) {
        // Overwrites the first quest, so each call replaces the demand of the one before.
        q_list[0] = {.level = 3, .r_idx = r_idx, .max_num = count};
    };

    // The race belongs to level 9 and is barred from shallower ones, while its quest asks for it
    // on level 3.
    quest_for(scene.add_race({.name = "Deep one", .level = 9, .flags1 = MON_F1_FORCE_DEPTH}), 1);
    EXPECT_DEATH(go_to(3), "needs Deep one, which cannot appear above level 9");
    // EXPECT_DEATH ran in a child, so the quest still stands here. With its name gone, the same
    // race now counts as not defined.
    r_info[q_list[0].r_idx].name = 0;
    EXPECT_DEATH(go_to(3), "needs monster race 635, which is not defined");
    // A unique monster can exist only once, so the second of the two asked for finds no place.
    quest_for(scene.add_race({.flags1 = MON_F1_UNIQUE}), 2);
    // The text is a regular expression, in which the dot before "could" matches one character of
    // whatever kind.
    EXPECT_DEATH(go_to(3), "Cannot generate level 3 .could not place quest monster");
}

// A builder of one room, let loose in the middle of solid rock.
}  // namespace
}  // namespace tolvern
