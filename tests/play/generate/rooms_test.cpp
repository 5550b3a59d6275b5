/*
 * Builds single rooms, pits, nests and vaults in a small drawn scene and reads the result back
 * from the game's own globals: the grid, the monster list, the messages and the level's rating. A
 * shared fixture redraws the scene, runs one builder at a fixed centre and checks the world for
 * faults. Tests narrow the race, vault or object tables beforehand, so that what turns up can be
 * traced to a known entry. Where a theme or a light is left to chance, they reseed and build many
 * times. The last tests compare the random stream itself, to pin down how many draws a search
 * makes and which of them it may use.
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
using testing::ElementsAre;
using testing::IsEmpty;
// Gives the tests a scene with one fixed centre. Redrawing before the builder runs lets a loop
// build again and again on the same spot.
class OneRoom : public testing::Test {
protected:
    // Row first, then column: the same grid as cave[11][33].
    static constexpr Grid centre{11, 33};

    void build(void (*builder)(Grid)) {
        scene.draw({"###", "#@#"});
        builder(centre);
        EXPECT_THAT(world_faults(), IsEmpty());
    }

    // Fills the whole vault table with one lesser vault, so whichever index a search draws leads
    // to this plan. A plan may be shorter than hgt x wid.
    static void offer_only_plan(int hgt, int wid, std::string_view plan) {
        // The leading zero byte puts the plan at offset 1, matching .text below. After the closing
        // zero come 500 'X', so a builder that reads past the end shows itself by stray permanent
        // walls.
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

    // The races sleep by nature, so a csleep of 0 further down must come from the pit and not from
    // the race.
    for (int level = 1; level <= 25; ++level)
        r_info[scene.add_race({.symbol = 'o', .level = level})].sleep = 50;
    // Two strangers: one with another symbol, one with the right symbol but unique.
    scene.add_race({.symbol = 'T'});
    scene.add_race({.symbol = 'o', .flags1 = MON_F1_UNIQUE});
    build(build_type6);
    // An inner room of 5 rows by 19 columns with a monster on each grid, 95 in all. The lookups
    // below index m_list without checking for an empty grid, hence the ASSERT.
    ASSERT_EQ(m_cnt, 5 * 19);
    const auto race_at = [](Grid grid) { return race_of(m_list[cave_at(grid).m_idx]); };
    for (const Grid grid : inner_room(centre)) {
        EXPECT_TRUE(race_at(grid).d_char == 'o' && !is_unique(race_at(grid)));
        // Going one step inward may keep the level or raise it, but not lower it.
        EXPECT_LE(race_at(grid).level, race_at(step_toward(grid, centre)).level);
        EXPECT_EQ(m_list[cave_at(grid).m_idx].csleep, 0)
            << "a pit's inmate asleep at (" << grid.y << ", " << grid.x << ")";
    }
    for (const Grid grid : rectangle_around(centre, 5, 12)) {
        EXPECT_FALSE(cave_at(grid).info & GRID_PERMA_LIT)
            << "a pit lit at (" << grid.y << ", " << grid.x << ")";
    }
    // The comparison above would also pass if all levels were equal. This one demands a real rise
    // from the last column, 9 grids out, to the centre.
    EXPECT_LT(race_at(centre + Grid{0, 9}).level, race_at(centre).level);

    // Down to level 15 a pit always makes the level feel special: 1d(15 x 15 + 50) < 300.
    dun_level = 15;
    // Cleared so that a flag left by the builds at level 19 can't pass for this one's. At 15 the
    // highest roll is 225 + 50 = 275; at 16 it would be 306 and could miss.
    good_item_flag = false;
    build(build_type6);
    ASSERT_GT(m_cnt, 0);
    EXPECT_TRUE(good_item_flag) << "a pit at level 15 that feels nothing special";
}

TEST_F(OneRoom, ANestLetsInOnlyTheRacesOfItsTheme) {
    // Makes the builder name its theme in a message, which is how the loop below learns which nest
    // it got.
    cheat_room = true;
    scene.forget_shipped_races();
    scene.add_race({.name = "White jelly", .symbol = 'j'});
    // Shares the 'j' of the jellies, so a choice by symbol alone would let it in; the evil flag is
    // what shuts it out.
    const int evil_jelly = scene.add_race({.name = "Black jelly", .symbol = 'j', .flags3 = MON_F3_EVIL});
    const int ghost = scene.add_race({.name = "Pale ghost", .symbol = 'G', .flags3 = MON_F3_UNDEAD});
    const int demon = scene.add_race({.name = "Imp", .symbol = 'u', .flags3 = MON_F3_DEMON});
    scene.add_race({.name = "Grey hound", .symbol = 'Z', .flags3 = MON_F3_ANIMAL});
    scene.add_race({.name = "Bright angel", .symbol = 'A'});
    // Each row pairs a theme with a race that exists in the tables but must not appear in that
    // nest.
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
            // The theme is drawn at random, so builds that announce another one are passed over.
            if (std::ranges::count(scene.messages(), note) == 0) continue;
            ++nests;
            int strangers = 0;
            for (const Grid grid : inner_room(centre)) {
                const int m_idx = cave_at(grid).m_idx;
                // Index 0 means no monster, so it is ruled out before the race is compared.
                strangers += m_idx != 0 && m_list[m_idx].r_idx == row.stranger;
            }
            EXPECT_EQ(strangers, 0) << "a nest of " << row.theme << " with "
                                    << race_name(r_info[row.stranger]);
        }
        // Without this, a theme that never came up would pass with nothing tested.
        EXPECT_GT(nests, 0) << "nests of " << row.theme << " at depth " << row.depth;
    }
}

TEST_F(OneRoom, APitOfDragonsOrElementalsLetsInOnlyTheirOwnKind) {
    cheat_room = true;
    scene.forget_shipped_races();
    scene.add_race({.name = "Fire hatchling", .symbol = 'd', .flags4 = MON_F4_BR_FIRE});
    // Breathes fire like the hatchling above but acid too, so it tells an exact match of breaths
    // from a mere overlap.
    const int smoky =
        scene.add_race({.name = "Smoky hatchling", .symbol = 'd', .flags4 = MON_F4_BR_FIRE | MON_F4_BR_ACID});
    scene.add_race({.name = "Fire elemental", .symbol = 'E', .flags3 = MON_F3_ELEMENTAL});
    // Has the symbol of an elemental without the flag.
    const int sprite = scene.add_race({.name = "Fire sprite", .symbol = 'E'});
    const struct {
        std::string_view theme;
        int stranger;
    } cases[] = {{"hot dragon", smoky}, {"fire elemental", sprite}};
    dun_level = 100;
    Scene::reseed();
    std::map<std::string_view, int> pits;
    // At one in forty, 300 builds give about seven pits of each theme, and the chance of getting
    // none is (39/40)^300, roughly 1 in 2000. The seed is set beforehand, so a run repeats.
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
    // Uniques can't be cloned to fill a nest, so this leaves it nothing to choose from.
    for (monster_race& race : r_info) race.flags1 |= MON_F1_UNIQUE;
    for (int nest = 0; nest < 6; ++nest) build(build_type5);
    EXPECT_EQ(m_cnt, 0);
}

TEST_F(OneRoom, AVaultFollowsItsPlanAsFarAsTheTextGoes) {
    scene.forget_shipped_races();
    scene.add_race({});
    // Nine characters for 3 x 5 = 15 cells: the text ends in the second row, at its fifth cell.
    offer_only_plan(3, 5, "%#X+ ^&9.");
    build(build_type7);

    std::vector<Terrain> features;
    // Rows 10 and 11, columns 31 to 35, read row by row in the order of the plan. The tenth grid
    // lies past the text and stays granite, as does the one under the blank.
    for (const Grid grid : Rectangle{10, 31, 11, 35}) features.push_back(terrain_at(grid));
    EXPECT_THAT(features,
                ElementsAre(Terrain{TERRAIN_GRANITE_OUTER}, Terrain{TERRAIN_GRANITE_INNER},
                            Terrain{TERRAIN_PERMANENT_INNER}, Terrain{TERRAIN_SECRET_DOOR},
                            Terrain{TERRAIN_GRANITE}, Terrain{TERRAIN_HIDDEN_TRAP}, Terrain{TERRAIN_FLOOR},
                            Terrain{TERRAIN_FLOOR}, Terrain{TERRAIN_FLOOR}, Terrain{TERRAIN_GRANITE}));
    // The second row starts at column 31 with '^', so '&' falls on 32 and '9' on 33. The '9' must
    // yield both a monster and an object.
    EXPECT_TRUE(cave[11][32].m_idx && cave[11][33].m_idx && cave[11][33].o_idx);
    // One 'X' stands in the plan; a higher count would mean that the filler behind it was read.
    EXPECT_EQ(count_features()[TERRAIN_PERMANENT_INNER], 1);
    EXPECT_TRUE(good_item_flag && rating >= 7);
    // Guards and treasures are made at deeper levels, so both must be back at the level's own
    // depth afterwards.
    EXPECT_TRUE(monster_level == dun_level && object_level == dun_level);
}

TEST_F(OneRoom, AVaultsGuardsAndTreasuresComeFromBelowItsLevel) {
    // At depth 5 a cell '9' holds a monster of 9 levels deeper and a good object of 7 levels deeper
    // (good ones come from ten levels further down), and nothing shallower exists.
    dun_level = 5;
    scene.forget_shipped_races();
    // Level 14 is 5 + 9, the deepest a '9' reaches for its monster; a smaller bonus would find no
    // race.
    const int deep_race = scene.add_race({.name = "Deep guard", .level = 14});
    const int dagger = Scene::make(TVAL_SWORD, SVAL_SWORD_DAGGER).k_idx;
    // Level 22 is 5 + 7 + 10, again just within reach. As the table's sole row, it leaves nothing
    // to fall back on.
    alloc_kind_table = {{.index = static_cast<s16b>(dagger), .level = 22, .prob1 = 100}};
    // Comes after the table is replaced, so that the choice of objects is prepared from the new
    // row.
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
    // Bounds of 1 and builds - 1 ask for both lit and dark rooms; equal bounds leave no room for
    // chance. For plain rooms at depth 25, 200 builds all dark has a chance of (24/25)^200, about
    // 1 in 3500.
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
            // Drawn anew for each build, so that light from one room isn't counted for the next.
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
        // The centre is floor, since 11 + 33 = 44 is even, and its four direct neighbours are
        // wall.
        place_feature(grid, (grid.y + grid.x) % 2 == 0 ? TERRAIN_FLOOR : TERRAIN_GRANITE_INNER);
    }
    scene.put(centre, Scene::make(TVAL_FOOD, SVAL_FOOD_RATION));
    Scene::reseed();
    vault_objects(centre, 4);
    int piles = 0;
    for (const Grid grid : rectangle_around(centre, 2, 3)) piles += cave_at(grid).o_idx != 0;
    // Four new piles and the ration: none was lost to a wall or laid on a grid already taken.
    EXPECT_EQ(piles, 5) << "piles around the centre after four were laid beside the one on it";
}

TEST_F(OneRoom, APlanTooLargeForItsBlocksIsNoPlan) {
    cheat_room = true;
    // The text covers all 65025 cells and the type is right, so size is the one thing that can
    // rule the plan out.
    offer_only_plan(255, 255, std::string(255 * 255, '.'));
    build(build_type7);
    EXPECT_THAT(scene.messages(), Contains("Warning! Could not place lesser vault!"));
}

// Each search makes its last draw even though what that finds is never taken.
TEST_F(OneRoom, ASearchThatFailsMakesEveryDrawItMay) {
    scene.draw({"###", "#@#"});  // no floor but the player's own grid
    // With greater vaults alone in the table, a search for a lesser one runs to its end.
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
             // One try takes two draws, row before column. The replay must keep that order and
             // these ranges to end at the same place in the stream.
             Rand_div(cur_hgt - 2);
             Rand_div(cur_wid - 2);
         },
         5000},
    };
    for (const auto& [what, search, draw, draws] : cases) {
        // Notes the stream, runs the search, notes it again, then rewinds and makes the expected
        // draws by hand. Equal ends mean that the search drew just as much.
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
    // Bounds the hunt, so an unlucky seed ends in a failure instead of a hang.
    constexpr long MOST_TRIES = 20'000'000;
    std::vector<int> seen(kinds);  // how often each came up in the last `nth` tries
    std::deque<int> run;
    Scene::reseed();
    for (long made = 1; made <= MOST_TRIES; ++made) {
        run.push_back(try_once());
        if (run.back() >= 0) ++seen[run.back()];
        // Keeps the window at `nth` tries by taking the oldest out of both the run and the counts.
        if (std::ssize(run) > nth) {
            if (run.front() >= 0) --seen[run.front()];
            run.pop_front();
        }
        // A count of 1 means that the newest try alone gave this value. With nth = 3 and finds 4,
        // 7, 4, 9, the third try fails, as 4 was seen twice; the fourth succeeds on 7, 4, 9.
        if (std::ssize(run) == nth && run.back() >= 0 && seen[run.back()] == 1) {
            // Starts over and skips what came before the window: in that example 4 - 3 = 1 try, so
            // the next three give 7, 4, 9. This holds only if `try_once` draws the same way on
            // both passes.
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
    // `try_once` has to draw just as the real search does, or the find would land on another try.
    // `fit_only` then makes that find the one thing that fits, and `takes` tells whether the
    // search used it.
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
             // Turns the whole table greater, then the found entry back to lesser, so a single
             // index fits.
             for (vault_type& vault : v_info) vault.typ = VAULT_GREATER;
             v_info[found].typ = VAULT_LESSER;
         },
         [](int) {
             build_type7(centre);
             return (cave_at(centre).info & GRID_VAULT) != 0;
         }},
        {"the player's spot", 5000, CAVE_HGT * CAVE_WID,
         [] {
             // The + 1 keeps the try off the outer edge: rows run from 1 to cur_hgt - 2, and
             // columns likewise.
             const int y = Rand_div(cur_hgt - 2) + 1;
             const int x = Rand_div(cur_wid - 2) + 1;
             // The player's own grid is floor but occupied, so it can't count as a find. Other
             // grids are packed into one number, which `fit_only` and `takes` split or rebuild
             // with CAVE_WID.
             return is_player_grid(y, x) ? -1 : y * CAVE_WID + x;
         },
         [](int found) { cave[found / CAVE_WID][found % CAVE_WID].feat = TERRAIN_FLOOR; },
         [](int found) { return new_player_spot() && py * CAVE_WID + px == found; }},
    };
    for (const auto& [search, draws, kinds, try_once, fit_only, takes] : searches) {
        // For the vault plan these are draws 999 and 1000: the first must be taken, the second
        // refused.
        for (const int nth : {draws - 1, draws}) {
            // Must precede the hunt, as the tries read the level's size and the player's place. It
            // also removes the floor opened in the round before.
            scene.draw({"###", "#@#"});  // no floor but the player's own grid
            const int found = first_found_on_try(nth, kinds, try_once);
            ASSERT_GE(found, 0);
            // Only now can the fit be set up, since the hunt decides which plan or grid it is.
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
    // The lambda ignores the centre and borrows build() for its drawing and its check for faults.
    // That the call returns at all matters too: the search must end without a place found.
    build([](Grid) { alloc_stairs(TERRAIN_DOWN_STAIRS, 3, 3); });
    EXPECT_EQ(count_features()[TERRAIN_DOWN_STAIRS], 0);
}

// Rooms of one plain shape in solid rock, for the tunnels that join them.
}  // namespace
}  // namespace tolvern
