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
#include "support/projection_names.hpp"
#include "support/random_stream.hpp"
#include "support/scene.hpp"
#include "support/spread.hpp"
#include "support/world_check.hpp"

namespace tolvern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

void go_to(int depth) {
    dun_level = depth;
    ASSERT_TRUE(change_level());
}

std::map<int, int> count_features() {
    std::map<int, int> counts;
    for (const Grid grid : level_grids()) ++counts[cave_at(grid).feat];
    return counts;
}

// A rule that some fresh levels broke: how many, and the first of them.
struct Breach {
    int levels = 0;
    std::string first;
};

// Notes each rule of a fresh level that `level`, which names it, breaks.
void check_fresh_level(std::map<std::string, Breach>& breaches, const std::string& level) {
    const auto expect = [&](bool kept, const std::string& rule, const std::string& found) {
        if (kept) return;
        Breach& breach = breaches[rule];
        if (breach.levels++ == 0) breach.first = level + ", where " + found;
    };
    const std::vector<std::string> faults = world_faults();
    expect(faults.empty(), "every level is sound", testing::PrintToString(faults));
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
    if (quest_level || dun_level == DUN_LEVEL_MAX) {
        expect(down == 0, "a quest level, and the last, have no down staircase", format("it has %d", down));
    } else {
        expect(down >= 3, "every other level has at least three down staircases", format("it has %d", down));
    }
    if (quest_level) {
        const int present = r_info[get_quest_monster()].cur_num;
        expect(present == get_max_monster(), "a quest level holds every monster of its quest",
               format("it holds %d of %d", present, get_max_monster()));
    }
}

// Tells the ordinary rooms by the grids they cover. Aligned rooms have their centres in known places.
void note_room_shapes(std::set<std::string>& seen) {
    const auto in_room = [](Grid grid) {
        return (cave_at(grid).info & (GRID_ROOM | GRID_VAULT)) == GRID_ROOM;
    };
    const auto covers_exactly = [&](const Rectangle& area, auto belongs) {
        for (const Grid grid : area) {
            if (in_room(grid) != belongs(grid)) return false;
        }
        return true;
    };
    for (const Grid block : Rectangle{0, 0, cur_hgt / 11 - 1, cur_wid / 33 - 1}) {
        const Grid corner{block.y * 11 + 11, block.x * 33 + 22};
        const auto in_disc = [corner](Grid grid) { return distance(corner, grid) <= 6; };
        if (corner.y < cur_hgt && covers_exactly(rectangle_around(corner, 7, 7), in_disc))
            seen.insert("circular");

        const Grid centre{block.y * 11 + 5, block.x * 33 + 16};
        const Rectangle space = rectangle_around(centre, 5, 12);
        Rectangle box{centre.y, centre.x, centre.y, centre.x};
        for (const Grid grid : space) {
            if (!in_room(grid)) continue;
            box = {std::min(box.top, grid.y), std::min(box.left, grid.x), std::max(box.bottom, grid.y),
                   std::max(box.right, grid.x)};
        }
        const auto in_box = [box](Grid grid) { return box.contains(grid); };
        const auto in_cross = [&](Grid grid) {
            return in_box(grid) && (std::abs(grid.y - centre.y) <= 2 || std::abs(grid.x - centre.x) <= 2);
        };
        if (covers_exactly(space, in_box)) {
            const bool lit = cave_at(centre).info & GRID_PERMA_LIT;  // nests and pits never are
            if (box.bottom - box.top < 10) seen.insert("simple");
            if (lit && cave_at(centre + Grid{3, 10}).feat == TERRAIN_GRANITE_INNER) seen.insert("inner");
        } else if (covers_exactly(space, in_cross)) {
            seen.insert("cross");
        } else if (in_room({box.top, box.left}) && in_room({box.bottom, box.right})) {
            seen.insert("overlapping");
        }
    }
}

void note_special_rooms(const std::vector<std::string>& notes, std::set<std::string>& seen) {
    for (const std::string& note : notes) {
        if (note.starts_with("Monster nest")) seen.insert("nest");
        if (note.starts_with("Monster pit")) seen.insert("pit");
        if (note == "Destroyed Level" || note == "Arena level.") seen.insert(note);
        for (const vault_type& vault : v_info) {
            if (note == vault_name(vault)) seen.insert(vault.typ == VAULT_LESSER ? "lesser" : "greater");
        }
    }
}

TEST(Generation, EveryDepthInBothSizesIsSoundAndEveryKindOfRoomAppears) {
    Scene scene;
    scene.terminal.record_waits = false;
    cheat_room = empty_levels = true;
    MAX_Q_IDX = QUEST_FIXED_COUNT + 20;
    player_birth_quests();

    std::set<std::string> seen;
    std::map<std::string, Breach> breaches;
    int levels = 0;
    for (const bool small : {false, true}) {
        small_levels = small;
        for (int depth = 1; depth <= DUN_LEVEL_MAX; ++depth) {
            const std::string level =
                format("the %s level at depth %d", small ? "small" : "full-sized", depth);
            SCOPED_TRACE(level);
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
    EXPECT_THAT(seen,
                testing::UnorderedElementsAre("simple", "overlapping", "cross", "inner", "circular", "nest",
                                              "pit", "lesser", "greater", "Destroyed Level", "Arena level."));
}

TEST(Generation, TheTownIsTheSameOnEveryVisitLitByDayAndDarkByNight) {
    Scene scene;
    const auto visit = [](int when) {
        turn = when;
        go_to(0);
        EXPECT_THAT(world_faults(), IsEmpty());
        std::string layout;
        for (const Grid grid : level_grids()) {
            const cave_type& cell = cave_at(grid);
            layout += static_cast<char>(cell.feat);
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
    for (int feat = TERRAIN_STORE_ENTRANCE_FIRST; feat <= TERRAIN_STORE_ENTRANCE_LAST; ++feat) {
        EXPECT_EQ(std::ranges::count(first, feat), 1);
    }
    go_to(3);
    EXPECT_EQ(visit(TURNS_PER_HALF_DAY), first);
    EXPECT_EQ(m_cnt, 8) << "residents by night";
    EXPECT_TRUE(cave[py][px].info & GRID_REMEMBERED) << "the staircase forgotten at night";
    EXPECT_TRUE(residents_kept_off()) << "a resident within three grids of the stairs";
    for (int night = 0; night < 60; ++night) {  // more residents, where the nearest grids may show
        visit(TURNS_PER_HALF_DAY);
        EXPECT_TRUE(residents_kept_off()) << "a resident within three grids of the stairs on night " << night;
    }
    ++seed_town;
    EXPECT_NE(visit(1), first);

    // Daylight is remembered only when the option says that lit grids are.
    const auto open_ground = [] {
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
    const int trials = trials_to_tell(1.0 / 6, 1.0 / 21);
    int counted = 0;
    int facing_edge = 0;
    const auto is_building = [](int y, int x) { return cave[y][x].feat == TERRAIN_PERMANENT; };
    for (seed_town = 1; counted < trials; ++seed_town) {
        go_to(0);
        for (const auto [y, x] : interior_grids()) {
            const int feat = cave[y][x].feat;
            if (feat < TERRAIN_STORE_ENTRANCE_FIRST || feat > TERRAIN_STORE_ENTRANCE_LAST) continue;
            const int column = (x - 11 + 5) / 11;
            if (column < 1 || column > 3 || !is_building(y, x - 1) || !is_building(y, x + 1)) continue;
            const bool upper_row = y < 11;
            const bool opens_up = !is_building(y - 1, x);
            ++counted;
            facing_edge += opens_up == upper_row;
        }
    }
    EXPECT_TRUE(share_near("doors in a long wall that face the town's edge", facing_edge, counted, 1.0 / 6));
}

TEST(Generation, AFeelingNeedsTimeAndScummingRaisesIt) {
    Scene scene;
    for (int level = 0; level < 10; ++level) {
        turn += 1000;
        go_to(30);
        const int expected = rating > 100 ? FEELING_DEATH : FEELING_BORING - (rating + 9) / 10;
        EXPECT_EQ(feeling, expected) << "the feeling of a level whose rating is " << rating;
    }
    turn += 999;
    go_to(30);
    EXPECT_EQ(feeling, FEELING_NONE);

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
    scene.forget_shipped_races();
    scene.add_race({});  // comes alone
    std::map<bool, std::vector<int>> monster_counts;
    for (int level = 0; level < 12; ++level) {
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
        const int median = counts[counts.size() / 2];
        EXPECT_TRUE(median >= base + 3 && median <= base + 10)
            << "a median of " << median << " monsters on " << (small ? "small" : "full-sized")
            << " levels, not " << base + 3 << ".." << base + 10;
        EXPECT_GE(counts.front(), base + 3)
            << "monsters on the emptiest " << (small ? "small" : "full-sized") << " level";
        EXPECT_GT(counts.back(), counts.front()) << "the monsters' number does not vary";
    }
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
        for (int level = 0; level < 75; ++level) {  // one in fifteen is an arena where allowed
            go_to(1);
            if (std::ranges::count(scene.messages(), "Arena level.") == 0) continue;
            ++found;
            int dark = 0;
            for (const Grid grid : interior_grids()) {
                const cave_type& cell = cave_at(grid);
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
    for (const int depth : {10, 11}) {
        int destroyed = 0;
        for (int level = 0; level < 150; ++level) {  // one in thirty is destroyed below ten
            go_to(depth);
            std::set<std::string> seen;
            note_special_rooms(scene.messages(), seen);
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
            if (cell.feat == TERRAIN_FLOOR) ++floor, floor_outside += outside;
            if (cell.o_idx == 0) continue;
            const bool gold = o_list[cell.o_idx].tval == TVAL_GOLD;
            ++piles[gold];
            piles_outside[gold] += outside;
        }
    }
    const double share_of_floor = static_cast<double>(floor_outside) / floor;
    const auto share_of_piles = [&](bool gold) {
        return static_cast<double>(piles_outside[gold]) / piles[gold];
    };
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
            against_walls += std::ranges::count_if(orthogonal_grids(y, x), is_wall) >= 2;
        }
    }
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
    p_ptr->number_pets = 5;
    turn += 1000;
    go_to(2);
    EXPECT_EQ(p_ptr->energy, FULL_TURN) << "the player's energy on a new level";
    EXPECT_EQ(p_ptr->number_pets, 0) << "pets called on a new level";
    EXPECT_NE(feeling, FEELING_NONE);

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
            p_ptr->astral = row.astral;
            p_ptr->astral_start = row.starting;
            go_to(row.depth);
            const Terrain under{cave[py][px].feat};
            EXPECT_EQ(under == Terrain{TERRAIN_UP_STAIRS} || under == Terrain{TERRAIN_DOWN_STAIRS},
                      row.on_stairs)
                << row.who << " on level " << row.depth << " stands on " << under;
            EXPECT_EQ(p_ptr->astral_start != 0, row.starting && !row.on_stairs)
                << "whether " << row.who << " is still to begin";
        }
    }
}

TEST(Generation, AQuestLevelHoldsNoWayDownButForAnAstralBeing) {
    Scene scene;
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
    std::ptrdiff_t told = 0;
    for (u32b seed = 1; seed <= 40 && told == 0; ++seed) {
        turn += 1000;  // a level has a feeling, dull or not, only some time after the last was made
        const s32b now = turn;
        const s32b last_made = old_turn;
        Rand_state_init(seed);
        const RandomStream stream;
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
    for (alloc_entry& entry : alloc_kind_table) entry.prob1 = entry.index == ration ? 100 : 0;
    get_obj_num_prep();
    auto_scum = cheat_room = true;

    // Each "-more-" between the notes of rebuilding is counted, so that endless rebuilding ends the test.
    struct EndlessRebuilding {};
    int mores = 0;
    scene.terminal.skip_more = false;
    scene.terminal.key_source = [&mores] {
        if (++mores > 1000) throw EndlessRebuilding{};
        return std::string{" "};
    };
    turn = old_turn + 1000;
    dun_level = 1;
    try {
        ASSERT_TRUE(change_level());
    } catch (const EndlessRebuilding&) {
        FAIL() << "a dull level was rebuilt over and over, past a thousand notes";
    }
    int restarts = 0;
    for (const std::string& message : scene.messages())
        restarts += message == "Generation restarted (boring level)";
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
            dark += (info & GRID_ROOM) && !(info & GRID_PERMA_LIT);
        }
        EXPECT_EQ(dark, 0) << "dark room grids on the first level of seed " << level + 1;
    }
}

TEST(Generation, ABlastSparesStairsAndArtifactsButLeavesNoLightMonsterOrRoom) {
    Scene scene;
    for (const Grid grid : interior_grids()) cave_at(grid).info |= GRID_ROOM | GRID_PERMA_LIT;
    const Grid stairs{5, 20};
    const Grid relic{6, 20};
    cave_at(stairs).feat = TERRAIN_DOWN_STAIRS;
    object_type artifact = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER);
    artifact.art_name = quark_add("the Tester's");
    scene.put(relic, artifact);
    const int race = scene.add_race({});
    scene.add_monster(stairs, race);
    scene.add_monster(relic, race);
    scene.reseed();
    for (int blasts = 0; blasts < 30 && (cave_at(stairs).m_idx != 0 || cave_at(relic).m_idx != 0); ++blasts) {
        destroy_level();
    }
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
        q_list[0] = {};
        Rand_state_init(seed);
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
    ASSERT_GT(destroying, 0) << "no seed of 300 destroyed level 30 without a quest";
}

TEST(Generation, AQuestRaceIsMarkedOnlyWhileItsLevelLasts) {
    Scene scene;
    const int r_idx = scene.add_race({.name = "Ash wolf"});
    q_list[0] = {.level = 3, .r_idx = r_idx, .cur_num = 4, .max_num = 6};  // four slain on a visit before

    // Counted on, the kills would leave room for only two, and no level could be made.
    ASSERT_TRUE(runs_in_child([] { go_to(3); })) << "the quest's level made again after four kills";
    go_to(3);
    EXPECT_EQ(q_list[0].cur_num, 0) << "kills counted when the quest's level is made again";
    begin_level();
    EXPECT_THAT(scene.messages(), Contains("Be warned, this level is guarded by 6 Ash wolves!"));
    EXPECT_EQ(r_info[r_idx].cur_num, 6);
    EXPECT_TRUE(r_info[r_idx].flags1 & MON_F1_QUESTOR);
    go_to(2);
    EXPECT_FALSE(r_info[r_idx].flags1 & MON_F1_QUESTOR);
}

TEST(GenerationDeathTest, DataThatCannotMakeALevelEndsTheProgramWithTheReason) {
    Scene scene;
    const auto quest_for = [](int r_idx, int count) {
        q_list[0] = {.level = 3, .r_idx = r_idx, .max_num = count};
    };

    quest_for(scene.add_race({.name = "Deep one", .level = 9, .flags1 = MON_F1_FORCE_DEPTH}), 1);
    EXPECT_DEATH(go_to(3), "needs Deep one, which cannot appear above level 9");
    r_info[q_list[0].r_idx].name = 0;
    EXPECT_DEATH(go_to(3), "needs monster race 635, which is not defined");
    quest_for(scene.add_race({.flags1 = MON_F1_UNIQUE}), 2);
    EXPECT_DEATH(go_to(3), "Cannot generate level 3 .could not place quest monster");
}

// A builder of one room, let loose in the middle of solid rock.
class OneRoom : public testing::Test {
protected:
    static constexpr Grid centre{11, 33};

    void build(void (*builder)(Grid)) {
        scene.draw({"###", "#@#"});
        builder(centre);
        EXPECT_THAT(world_faults(), IsEmpty());
    }

    static void offer_only_plan(int hgt, int wid, std::string_view plan) {
        v_text = std::string(1, '\0').append(plan).append(1, '\0').append(500, 'X');
        v_info.fill({.text = 1, .typ = VAULT_LESSER, .rat = 7});
        for (vault_type& vault : v_info) vault.hgt = hgt, vault.wid = wid;
    }

    Scene scene;
};

TEST_F(OneRoom, APitGrowsStrongerTowardItsCentreAndHoldsNoStrangers) {
    scene.forget_shipped_races();
    dun_level = 19;
    build(build_type6);
    EXPECT_EQ(m_cnt, 0);  // no race of its theme

    for (int level = 1; level <= 25; ++level)
        r_info[scene.add_race({.symbol = 'o', .level = level})].sleep = 50;
    scene.add_race({.symbol = 'T'});
    scene.add_race({.symbol = 'o', .flags1 = MON_F1_UNIQUE});
    build(build_type6);
    ASSERT_EQ(m_cnt, 5 * 19);
    const auto race_at = [](Grid grid) { return race_of(m_list[cave_at(grid).m_idx]); };
    for (const Grid grid : inner_room(centre)) {
        EXPECT_TRUE(race_at(grid).d_char == 'o' && !is_unique(race_at(grid)));
        EXPECT_LE(race_at(grid).level, race_at(step_toward(grid, centre)).level);
        EXPECT_EQ(m_list[cave_at(grid).m_idx].csleep, 0)
            << "a pit's inmate asleep at (" << grid.y << ", " << grid.x << ")";
    }
    for (const Grid grid : rectangle_around(centre, 5, 12)) {
        EXPECT_FALSE(cave_at(grid).info & GRID_PERMA_LIT)
            << "a pit lit at (" << grid.y << ", " << grid.x << ")";
    }
    EXPECT_LT(race_at(centre + Grid{0, 9}).level, race_at(centre).level);

    // Down to level 15 a pit always makes the level feel special: 1d(15 x 15 + 50) < 300.
    dun_level = 15;
    good_item_flag = false;
    build(build_type6);
    ASSERT_GT(m_cnt, 0);
    EXPECT_TRUE(good_item_flag) << "a pit at level 15 that feels nothing special";
}

TEST_F(OneRoom, ANestLetsInOnlyTheRacesOfItsTheme) {
    cheat_room = true;
    scene.forget_shipped_races();
    scene.add_race({.name = "White jelly", .symbol = 'j'});
    const int evil_jelly = scene.add_race({.name = "Black jelly", .symbol = 'j', .flags3 = MON_F3_EVIL});
    const int ghost = scene.add_race({.name = "Pale ghost", .symbol = 'G', .flags3 = MON_F3_UNDEAD});
    const int demon = scene.add_race({.name = "Imp", .symbol = 'u', .flags3 = MON_F3_DEMON});
    scene.add_race({.name = "Grey hound", .symbol = 'Z', .flags3 = MON_F3_ANIMAL});
    scene.add_race({.name = "Bright angel", .symbol = 'A'});
    const struct {
        std::string_view theme;
        int depth;
        int stranger;
    } cases[] = {
        {"jelly", 10, evil_jelly}, {"animal", 64, ghost}, {"undead", 100, demon}, {"chapel", 100, demon}};
    Scene::reseed();
    for (const auto& row : cases) {
        dun_level = row.depth;
        const std::string note = format("Monster nest (%s)", row.theme);
        int nests = 0;
        for (int built = 0; built < 40; ++built) {
            build(build_type5);
            if (std::ranges::count(scene.messages(), note) == 0) continue;
            ++nests;
            int strangers = 0;
            for (const Grid grid : inner_room(centre)) {
                const int m_idx = cave_at(grid).m_idx;
                strangers += m_idx != 0 && m_list[m_idx].r_idx == row.stranger;
            }
            EXPECT_EQ(strangers, 0) << "a nest of " << row.theme << " with "
                                    << race_name(r_info[row.stranger]);
        }
        EXPECT_GT(nests, 0) << "nests of " << row.theme << " at depth " << row.depth;
    }
}

TEST_F(OneRoom, APitOfDragonsOrElementalsLetsInOnlyTheirOwnKind) {
    cheat_room = true;
    scene.forget_shipped_races();
    scene.add_race({.name = "Fire hatchling", .symbol = 'd', .flags4 = MON_F4_BR_FIRE});
    const int smoky =
        scene.add_race({.name = "Smoky hatchling", .symbol = 'd', .flags4 = MON_F4_BR_FIRE | MON_F4_BR_ACID});
    scene.add_race({.name = "Fire elemental", .symbol = 'E', .flags3 = MON_F3_ELEMENTAL});
    const int sprite = scene.add_race({.name = "Fire sprite", .symbol = 'E'});
    const struct {
        std::string_view theme;
        int stranger;
    } cases[] = {{"hot dragon", smoky}, {"fire elemental", sprite}};
    dun_level = 100;
    Scene::reseed();
    std::map<std::string_view, int> pits;
    for (int built = 0; built < 300; ++built) {  // each theme about one time in forty
        build(build_type6);
        const std::vector<std::string> notes = scene.messages();
        for (const auto& row : cases) {
            if (std::ranges::count(notes, format("Monster pit (%s)", row.theme)) == 0) continue;
            ++pits[row.theme];
            int strangers = 0;
            for (const Grid grid : inner_room(centre)) {
                const int m_idx = cave_at(grid).m_idx;
                strangers += m_idx != 0 && m_list[m_idx].r_idx == row.stranger;
            }
            EXPECT_EQ(strangers, 0) << "a pit of " << row.theme << " with "
                                    << race_name(r_info[row.stranger]);
        }
    }
    for (const auto& row : cases) EXPECT_GT(pits[row.theme], 0) << "pits of " << row.theme;
}

TEST_F(OneRoom, ANestWithNoRaceToCloneStaysEmpty) {
    for (monster_race& race : r_info) race.flags1 |= MON_F1_UNIQUE;
    for (int nest = 0; nest < 6; ++nest) build(build_type5);
    EXPECT_EQ(m_cnt, 0);
}

TEST_F(OneRoom, AVaultFollowsItsPlanAsFarAsTheTextGoes) {
    scene.forget_shipped_races();
    scene.add_race({});
    offer_only_plan(3, 5, "%#X+ ^&9.");
    build(build_type7);

    std::vector<Terrain> features;
    for (const Grid grid : Rectangle{10, 31, 11, 35}) features.push_back(terrain_at(grid));
    EXPECT_THAT(features,
                ElementsAre(Terrain{TERRAIN_GRANITE_OUTER}, Terrain{TERRAIN_GRANITE_INNER},
                            Terrain{TERRAIN_PERMANENT_INNER}, Terrain{TERRAIN_SECRET_DOOR},
                            Terrain{TERRAIN_GRANITE}, Terrain{TERRAIN_HIDDEN_TRAP}, Terrain{TERRAIN_FLOOR},
                            Terrain{TERRAIN_FLOOR}, Terrain{TERRAIN_FLOOR}, Terrain{TERRAIN_GRANITE}));
    EXPECT_TRUE(cave[11][32].m_idx && cave[11][33].m_idx && cave[11][33].o_idx);
    EXPECT_EQ(count_features()[TERRAIN_PERMANENT_INNER], 1);
    EXPECT_TRUE(good_item_flag && rating >= 7);
    EXPECT_TRUE(monster_level == dun_level && object_level == dun_level);
}

TEST_F(OneRoom, AVaultsGuardsAndTreasuresComeFromBelowItsLevel) {
    // At depth 5 a cell '9' holds a monster of 9 levels deeper and a good object of 7 levels deeper
    // (good ones come from ten levels further down), and nothing shallower exists.
    dun_level = 5;
    scene.forget_shipped_races();
    const int deep_race = scene.add_race({.name = "Deep guard", .level = 14});
    const int dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER).k_idx;
    alloc_kind_table = {{.index = static_cast<s16b>(dagger), .level = 22, .prob1 = 100}};
    get_obj_num_prep();
    offer_only_plan(1, 5, "99999");
    build(build_type7);

    int guards = 0;
    int treasures = 0;
    for (const Grid grid : Rectangle{11, 31, 11, 35}) {
        const cave_type& cell = cave_at(grid);
        guards += cell.m_idx != 0 && m_list[cell.m_idx].r_idx == deep_race;
        treasures += cell.o_idx != 0;
    }
    EXPECT_EQ(guards, 5) << "cells guarded by a monster from 9 levels below the vault's";
    EXPECT_EQ(treasures, 5) << "cells holding an object from 7 levels below the vault's";
}

TEST_F(OneRoom, RoomsAreLitNowAndThenDownToDepthTwentyFiveAndCircularOnesAlwaysDownToFive) {
    const struct {
        std::string_view room;
        void (*builder)(Grid);
        int depth;
        int builds;
        int least_lit;
        int most_lit;
    } cases[] = {
        {"plain rooms", build_type1, 25, 200, 1, 199},  // lit one time in 25
        {"plain rooms", build_type1, 26, 200, 0, 0},
        {"circular rooms", build_type9, 5, 100, 100, 100},
        {"circular rooms", build_type9, 6, 100, 1, 99},  // lit five times in six
    };
    Scene::reseed();
    for (const auto& row : cases) {
        dun_level = row.depth;
        int lit = 0;
        for (int build = 0; build < row.builds; ++build) {
            scene.draw({"###", "#@#"});
            row.builder(centre);
            lit += (cave_at(centre).info & GRID_PERMA_LIT) != 0;
        }
        EXPECT_TRUE(lit >= row.least_lit && lit <= row.most_lit)
            << lit << " of " << row.builds << " " << row.room << " lit at depth " << row.depth << ", not "
            << row.least_lit << ".." << row.most_lit;
    }
}

TEST_F(OneRoom, ObjectsLaidAroundACentreAreTriedAgainWhereTheyFindNoFreeFloor) {
    // Every other grid around the centre is wall, and one lies in the middle.
    scene.draw({"###", "#@#"});
    for (const Grid grid : rectangle_around(centre, 2, 3)) {
        place_feature(grid, (grid.y + grid.x) % 2 == 0 ? TERRAIN_FLOOR : TERRAIN_GRANITE_INNER);
    }
    scene.put(centre, Scene::make(TVAL_FOOD, SVAL_FOOD_RATION));
    Scene::reseed();
    vault_objects(centre, 4);
    int piles = 0;
    for (const Grid grid : rectangle_around(centre, 2, 3)) piles += cave_at(grid).o_idx != 0;
    EXPECT_EQ(piles, 5) << "piles around the centre after four were laid beside the one on it";
}

TEST_F(OneRoom, APlanTooLargeForItsBlocksIsNoPlan) {
    cheat_room = true;
    offer_only_plan(255, 255, std::string(255 * 255, '.'));
    build(build_type7);
    EXPECT_THAT(scene.messages(), Contains("Warning! Could not place lesser vault!"));
}

// Each search makes its last draw even though what that finds is never taken.
TEST_F(OneRoom, ASearchThatFailsMakesEveryDrawItMay) {
    scene.draw({"###", "#@#"});  // no floor but the player's own grid
    v_info.fill({.typ = VAULT_GREATER});
    const struct {
        std::string_view what;
        void (*search)();
        void (*draw)();
        int draws;
    } cases[] = {
        {"a lesser vault's search for a plan", [] { build_type7(centre); }, [] { Rand_div(MAX_V_IDX); },
         1000},
        {"the search for a spot for the player", [] { EXPECT_FALSE(new_player_spot()); },
         [] {
             Rand_div(cur_hgt - 2);
             Rand_div(cur_wid - 2);
         },
         5000},
    };
    for (const auto& [what, search, draw, draws] : cases) {
        const RandomStream start;
        search();
        const RandomStream after;
        start.resume();
        for (int made = 0; made < draws; ++made) draw();
        EXPECT_EQ(RandomStream{}, after) << what << ", whose draws should number " << draws;
    }
}

// Moves the stream on to the first place from which the `nth` of a run of tries gives what no try before
// it gave, and returns that. `try_once` makes the draws of one try and names what they found in
// 0..`kinds`-1, or gives -1 for what can never fit.
int first_found_on_try(int nth, int kinds, int (*try_once)()) {
    constexpr long MOST_TRIES = 20'000'000;
    std::vector<int> seen(kinds);  // how often each came up in the last `nth` tries
    std::deque<int> run;
    Scene::reseed();
    for (long made = 1; made <= MOST_TRIES; ++made) {
        run.push_back(try_once());
        if (run.back() >= 0) ++seen[run.back()];
        if (std::ssize(run) > nth) {
            if (run.front() >= 0) --seen[run.front()];
            run.pop_front();
        }
        if (std::ssize(run) == nth && run.back() >= 0 && seen[run.back()] == 1) {
            Scene::reseed();
            for (long skipped = 0; skipped < made - nth; ++skipped) try_once();
            return run.back();
        }
    }
    ADD_FAILURE() << "no run of " << nth << " tries in " << MOST_TRIES << " ends with a new find";
    return -1;
}

// What fits is taken on any draw but the last, which is made all the same. Here only one plan or grid
// fits, and the stream is moved on to where the search first comes upon it on the last draw or the one
// before.
TEST_F(OneRoom, ASearchTakesWhatFitsOnAnyDrawButItsLast) {
    cheat_room = true;
    const struct {
        std::string_view search;
        int draws;  // the most that it makes
        int kinds;
        int (*try_once)();
        void (*fit_only)(int found);
        bool (*takes)(int found);
    } searches[] = {
        {"a lesser vault's plan", 1000, MAX_V_IDX, [] { return Rand_div(MAX_V_IDX); },
         [](int found) {
             offer_only_plan(3, 5, "#...#.....#...#");
             for (vault_type& vault : v_info) vault.typ = VAULT_GREATER;
             v_info[found].typ = VAULT_LESSER;
         },
         [](int) {
             build_type7(centre);
             return (cave_at(centre).info & GRID_VAULT) != 0;
         }},
        {"the player's spot", 5000, CAVE_HGT * CAVE_WID,
         [] {
             const int y = Rand_div(cur_hgt - 2) + 1;
             const int x = Rand_div(cur_wid - 2) + 1;
             return is_player_grid(y, x) ? -1 : y * CAVE_WID + x;
         },
         [](int found) { cave[found / CAVE_WID][found % CAVE_WID].feat = TERRAIN_FLOOR; },
         [](int found) { return new_player_spot() && py * CAVE_WID + px == found; }},
    };
    for (const auto& [search, draws, kinds, try_once, fit_only, takes] : searches) {
        for (const int nth : {draws - 1, draws}) {
            scene.draw({"###", "#@#"});  // no floor but the player's own grid
            const int found = first_found_on_try(nth, kinds, try_once);
            ASSERT_GE(found, 0);
            fit_only(found);
            const bool may_take = nth < draws;
            EXPECT_EQ(takes(found), may_take)
                << "the search for " << search << (may_take ? " refused" : " took")
                << " the only one that fits, first found on draw " << nth << " of " << draws;
            EXPECT_THAT(world_faults(), IsEmpty());
        }
    }
}

TEST_F(OneRoom, StairsAreGivenUpWhenThereIsNoFloorForThem) {
    build([](Grid) { alloc_stairs(TERRAIN_DOWN_STAIRS, 3, 3); });
    EXPECT_EQ(count_features()[TERRAIN_DOWN_STAIRS], 0);
}

// Rooms of one plain shape in solid rock, for the tunnels that join them.
class Tunnels : public testing::Test {
protected:
    // Solid rock as large as a full-sized level.
    void fill_with_rock() {
        std::vector<std::string> rows(45, "#");
        rows[0] = std::string(133, '#');
        rows[1] = "#@";
        scene.draw(rows);
        for (const Grid grid : level_grids()) cave_at(grid).info = 0;
        place_feature(player_grid(), TERRAIN_GRANITE);
    }

    // Eight rooms in two rows. Gives their centres.
    std::vector<Grid> lay_out_rooms() {
        fill_with_rock();
        std::vector<Grid> centres;
        for (const int y : {16, 49}) {
            for (const int x : {20, 70, 120, 170}) centres.push_back({y, x});
        }
        for (std::size_t room = 0; room < centres.size(); ++room)
            build_room(rectangle_around(centres[room], 3, 7), room % 2 == 1);
        return centres;
    }

    // A room whose centre lies inside a room of its own when `nested`, whose walls tunnels pass
    // through without digging.
    static void build_room(const Rectangle& floor, bool nested = false) {
        const Grid centre{(floor.top + floor.bottom) / 2, (floor.left + floor.right) / 2};
        for (const Grid grid : floor.grown(1)) cave_at(grid).info |= GRID_ROOM;
        fill_with(floor, TERRAIN_FLOOR);
        outline_with(floor.grown(1), TERRAIN_GRANITE_OUTER);
        if (nested) outline_with(rectangle_around(centre, 1, 3), TERRAIN_GRANITE_INNER);
    }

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
    int doors_in_walls = 0;
    int doors_in_corridors = 0;
    for (u32b seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(format("the rooms joined from the seed %u", seed));
        const std::vector<Grid> centres = lay_out_rooms();
        const int inner_walls = count_features()[TERRAIN_GRANITE_INNER];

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
                const auto passage = [grid](Grid across, Grid along) {
                    return !is_open(grid + across) && !is_open(grid - across) && is_open(grid + along) &&
                           is_open(grid - along);
                };
                EXPECT_TRUE(passage({1, 0}, {0, 1}) || passage({0, 1}, {1, 0}))
                    << "a door at " << testing::PrintToString(grid) << " that no way passes between walls";
                continue;
            }
            const auto outward =
                std::ranges::find_if(neighbours, [](Grid beside) { return !in_room(beside); });
            if (outward == neighbours.end()) continue;
            const Grid inward = grid + (grid - *outward);
            EXPECT_TRUE(in_room(inward) && cave_at(inward).feat != TERRAIN_GRANITE_OUTER &&
                        cave_at(inward).feat != TERRAIN_GRANITE_SOLID)
                << "a way into a room at " << testing::PrintToString(grid)
                << " that leads only into its wall";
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
    constexpr int near_corridors[] = {25, 30};
    constexpr int far_corridor = 60;
    const Grid goal{16, 120};
    const auto dug_beyond = [](int column) {
        for (const Grid grid : Rectangle{1, column + 1, cur_hgt - 2, column + 1}) {
            if (is_open(grid)) return true;
        }
        return false;
    };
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
    Scene::reseed();
    for (int trial = 0; trial < trials; ++trial) {
        fill_with_rock();
        build_room(rectangle_around(start, 1, 1));
        for (const int column : {near_corridors[0], near_corridors[1], far_corridor})
            fill_with(Rectangle{1, column, cur_hgt - 2, column}, TERRAIN_FLOOR);
        outline_with(rectangle_around(goal, 1, 1), TERRAIN_GRANITE_SOLID);
        connect_rooms({start, goal});

        went_on_near += dug_beyond(near_corridors[1]);
        went_on_far += dug_beyond(far_corridor);
        for (const int column : near_corridors) doors_beside[column] += door_beside(column);
    }
    // A few stray along a corridor until they are more than ten rows from their start.
    EXPECT_GE(went_on_near, trials * 95 / 100)
        << "tunnels that went on past a corridor ten columns from their start, of " << trials;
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
