/*
 * Builds a dungeon level in stages that rely on their order: rock or open floor, rooms, outer
 * wall, tunnels, veins, destruction, stairs, then the player, quest monsters and the random stock.
 * Rooms claim blocks on a coarse map in dun_data, which lives only during build_rooms; their
 * centres are what the tunnels join. When the player or a quest monster finds no place,
 * normal_cave_gen leaves the level half made and reports it, and the caller starts anew.
 */
#include "play/generate/layout.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "base/quit.hpp"
#include "base/random.hpp"
#include "model/grid.hpp"
#include "model/monster_race.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "model/quest.hpp"
#include "model/viewport.hpp"
#include "play/generate/nests.hpp"
#include "play/generate/placing.hpp"
#include "play/generate/rock.hpp"
#include "play/generate/rooms.hpp"
#include "play/generate/tunnels.hpp"
#include "play/generate/vaults.hpp"
#include "rules/dungeon/mapping.hpp"
#include "rules/dungeon/quests.hpp"
#include "rules/monster/placement.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Rooms are placed on a coarse grid of square blocks, no two on the same block.
constexpr int BLOCK_SIZE = 11;

constexpr int ROOM_ATTEMPTS = 50;
constexpr int UNUSUAL_ROOM_RARITY = 180;  // against the depth
constexpr int MONSTERS_BASE = 14;

struct room_data {
    Rectangle footprint;  // in blocks, around the chosen one
    int level;            // the least depth
    bool crowd;           // a level has at most one room full of monsters
    void (*build)(Grid centre);
};

constexpr Rectangle three_abreast{0, -1, 0, 1};

constexpr room_data ROOM_TYPE_SIMPLE{three_abreast, 1, false, build_type1};
constexpr room_data ROOM_TYPE_OVERLAPPING{three_abreast, 1, false, build_type2};
constexpr room_data ROOM_TYPE_CROSS{three_abreast, 1, false, build_type3};
constexpr room_data ROOM_TYPE_INNER{three_abreast, 1, false, build_type4};
constexpr room_data ROOM_TYPE_NEST{three_abreast, 5, true, build_type5};
constexpr room_data ROOM_TYPE_PIT{three_abreast, 5, true, build_type6};
constexpr room_data ROOM_TYPE_LESSER_VAULT{{0, -1, 1, 1}, 5, false, build_type7};
// Both ends of a footprint count: rows -1 to 2 and columns -2 to 3 are 4 by 6 blocks, or 44 by 66
// grids.
constexpr room_data ROOM_TYPE_GREATER_VAULT{{-1, -2, 2, 3}, 5, false, build_type8};
constexpr room_data ROOM_TYPE_CIRCULAR{{0, 0, 1, 1}, 1, false, build_type9};

// One roll of 0..99 opens every row that it is below; they are tried in order until one fits.
struct UnusualRoom {
    // A roll of 20 passes over the greater vault and starts with the lesser one; a roll of 60
    // leaves only the overlapping and circular rooms.
    int below;
    const room_data* type;
    int scrolling_axes = 0;  // along how many axes the level must be larger than the screen
    std::string_view refusal{};
};

constexpr UnusualRoom unusual_rooms[] = {
    {10, &ROOM_TYPE_GREATER_VAULT, 2, "Refusing a greater vault."},
    {25, &ROOM_TYPE_LESSER_VAULT, 1, "Refusing a lesser vault."},
    {40, &ROOM_TYPE_NEST},
    {55, &ROOM_TYPE_PIT},
    {25, &ROOM_TYPE_INNER},
    {50, &ROOM_TYPE_CROSS},
    {80, &ROOM_TYPE_OVERLAPPING},
    {100, &ROOM_TYPE_CIRCULAR},
};

// The rooms of the level being built.
struct dun_data {
    // Read from the level size when the object is made, so the size must be set before. A
    // remainder short of a whole block is left out.
    int row_rooms = cur_hgt / BLOCK_SIZE;
    int col_rooms = cur_wid / BLOCK_SIZE;
    std::array<std::array<bool, CAVE_WID / BLOCK_SIZE>, CAVE_HGT / BLOCK_SIZE> room_map{};
    bool crowded = false;
    std::vector<Grid> cent;

    Rectangle blocks() const { return {0, 0, row_rooms - 1, col_rooms - 1}; }
};

bool room_build(dun_data& dun, Grid block, const room_data& type) {
    if (dun_level < type.level || (type.crowd && dun.crowded)) return false;

    const Rectangle blocks{block.y + type.footprint.top, block.x + type.footprint.left,
                           block.y + type.footprint.bottom, block.x + type.footprint.right};
    for (const auto [y, x] : blocks) {
        // The bounds test comes first, since it keeps the map from being read outside. A refusal
        // changes nothing, so another type can be tried on the same block.
        if (!dun.blocks().contains({y, x}) || dun.room_map[y][x]) return false;
    }

    // The added 1 takes in the width of the last block. Three abreast around block (2, 4) cover
    // columns 3 to 5: y = 5 * 11 / 2 = 27 and x = 9 * 11 / 2 = 49, the middle of grids 33 to 65.
    const Grid centre{(blocks.top + blocks.bottom + 1) * BLOCK_SIZE / 2,
                      (blocks.left + blocks.right + 1) * BLOCK_SIZE / 2};
    type.build(centre);
    dun.cent.push_back(centre);
    for (const auto [y, x] : blocks) dun.room_map[y][x] = true;
    if (type.crowd) dun.crowded = true;
    return true;
}

bool build_unusual_room(dun_data& dun, Grid block) {
    const int scrolling_axes = (max_panel_rows > 0) + (max_panel_cols > 0);
    const int roll = Rand_div(100);
    for (const UnusualRoom& room : unusual_rooms) {
        if (roll >= room.below) continue;
        if (scrolling_axes < room.scrolling_axes) {
            builder_note(room.refusal);
        } else if (room_build(dun, block, *room.type)) {
            return true;
        }
    }
    return false;
}

// Returns the centres of the rooms.
std::vector<Grid> build_rooms(bool only_simple) {
    dun_data dun;
    for (int attempt = 0; attempt < ROOM_ATTEMPTS; ++attempt) {
        Grid block = random_grid_in(dun.blocks());
        // Columns 0 to 2 become 1 and 3 to 5 become 4, so that rooms three blocks wide line up.
        if (dungeon_align) block.x = block.x / 3 * 3 + 1;

        // At depth 45 the chance is 45 in 180, one in four. If no unusual room fits, a simple one
        // is tried on the same block; a failure uses up the attempt too.
        const bool unusual = !only_simple && Rand_div(UNUSUAL_ROOM_RARITY) < dun_level;
        if (!unusual || !build_unusual_room(dun, block)) room_build(dun, block, ROOM_TYPE_SIMPLE);
    }
    return dun.cent;
}

void build_terrain(bool arena) {
    fill_with(level_grids(), arena ? TERRAIN_FLOOR : TERRAIN_GRANITE);
    const bool destroyed = dun_level > 10 && one_in(30) && !is_quest(dun_level, false);

    const std::vector<Grid> centres = build_rooms(/*only_simple=*/destroyed);
    outline_with(level_grids(), TERRAIN_PERMANENT_SOLID);
    connect_rooms(centres);

    for (int i = 0; i < 3; ++i) build_streamer(TERRAIN_MAGMA_VEIN, 90);
    for (int i = 0; i < 2; ++i) build_streamer(TERRAIN_QUARTZ_VEIN, 40);
    // The stairs are set after this, so the destruction cannot take them away.
    if (destroyed) destroy_level();

    alloc_stairs(TERRAIN_DOWN_STAIRS, rand_between(3, 4), 3);
    alloc_stairs(TERRAIN_UP_STAIRS, rand_between(2, 3), 3);
}

void require_placeable(int r_idx) {
    const monster_race& race = r_info[r_idx];
    if (race.name == 0) {
        quit_fmt("The quest on level %d needs monster race %d, which is not defined.", dun_level, r_idx);
    }
    if ((race.flags1 & MON_F1_FORCE_DEPTH) && race.level > dun_level) {
        quit_fmt("The quest on level %d needs %s, which cannot appear above level %d.", dun_level,
                 race_name(race), race.level);
    }
}

// The count of kills starts again on every visit.
bool place_quest_monsters() {
    if (cheat_xtra) msg_print("Start placing quest monsters.");
    quest& current = q_list[get_quest_number()];
    // A race that can never be placed ends the program here with its own message; otherwise the
    // caller would rebuild in vain up to its limit.
    require_placeable(current.r_idx);
    current.cur_num = 0;
    // Relies on put_quest_monster raising the count of the race with each success.
    while (r_info[current.r_idx].cur_num < current.max_num) {
        if (!put_quest_monster(current.r_idx)) return false;
    }
    if (cheat_xtra) msg_print("Done placing quest monsters.");
    return true;
}

int monsters_base() {
    // Height and width scale in turn, rounding down. For two thirds of each: 14 * 2 / 3 = 9, 9 * 2
    // / 3 = 6, plus 1 is 7. A full-sized level gives 15 and is held to 14.
    const int scaled = cur_wid * (cur_hgt * MONSTERS_BASE / CAVE_HGT) / CAVE_WID + 1;
    if (scaled > MONSTERS_BASE) return MONSTERS_BASE;
    if (cheat_hear) msg_format("Reduced monsters base from %d to %d", MONSTERS_BASE, scaled);
    return scaled;
}

void stock_level() {
    // Depth 1 gives 2, depth 15 gives 5, and from depth 30 on it stays 10. A full-sized level at
    // depth 15 thus asks for 20 to 27 monsters.
    const int danger = std::clamp(dun_level / 3, 2, 10);
    const int base = monsters_base();
    const int monsters = base + randint1(8) + danger;
    for (int i = 0; i < monsters; ++i) alloc_monster(0, /*slp=*/true);

    alloc_object(ALLOC_SET_BOTH, ALLOC_TYP_TRAP, randint1(danger));
    alloc_object(ALLOC_SET_CORRIDOR, ALLOC_TYP_RUBBLE, randint1(danger));
    alloc_object(ALLOC_SET_ROOM, ALLOC_TYP_OBJECT, randnor(9, 3));
    alloc_object(ALLOC_SET_BOTH, ALLOC_TYP_OBJECT, randnor(3, 3));
    alloc_object(ALLOC_SET_BOTH, ALLOC_TYP_GOLD, randnor(3, 3));
}

}  // namespace

Layout normal_cave_gen() {
    // The die is rolled before the option is looked at, so the option does not change how many
    // random numbers are drawn here.
    const bool arena = one_in(15) && empty_levels;
    if (arena) builder_note("Arena level.");
    build_terrain(arena);

    if (!new_player_spot()) return Layout::NoPlaceForPlayer;
    if (p_ptr->astral && p_ptr->astral_start && dun_level == ASTRAL_START_LEVEL) {
        place_random_stairs(player_grid());
        p_ptr->astral_start = false;
    }

    if (is_quest(dun_level, false) && !place_quest_monsters()) return Layout::NoPlaceForQuest;
    stock_level();

    if (arena) {
        // At depth 50 an arena stays dark one time in twenty: 1/10 * 50/100.
        const bool dark = one_in(10) && randint1(100) <= dun_level;
        if (!dark) wiz_lite();
    }
    return Layout::Built;
}

}  // namespace tolvern
