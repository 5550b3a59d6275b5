// Terrain features: the indices that the program itself knows, and the table of names and looks
// read from the terrain file. The order of the indices carries meaning; the tests below name it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/types.hpp"

namespace tolvern {

enum {
    TERRAIN_NOTHING = 0,
    TERRAIN_FLOOR = 1,
    TERRAIN_HIDDEN_TRAP = 2,
    TERRAIN_GLYPH = 3,
    TERRAIN_OPEN_DOOR = 4,
    TERRAIN_BROKEN_DOOR = 5,
    TERRAIN_UP_STAIRS = 6,
    TERRAIN_DOWN_STAIRS = 7,

    TERRAIN_TRAP_FIRST = 16,
    TERRAIN_TRAP_DOOR = 16,
    TERRAIN_TRAP_PIT = 17,
    TERRAIN_TRAP_SPIKED_PIT = 18,
    TERRAIN_TRAP_POISONED_PIT = 19,
    TERRAIN_TRAP_SUMMONING = 20,
    TERRAIN_TRAP_TELEPORT = 21,
    TERRAIN_TRAP_FIRE = 22,
    TERRAIN_TRAP_ACID = 23,
    TERRAIN_TRAP_POLYMORPH_GAS = 24,
    TERRAIN_TRAP_STRENGTH_DART = 25,
    TERRAIN_TRAP_DEXTERITY_DART = 26,
    TERRAIN_TRAP_CONSTITUTION_DART = 27,
    TERRAIN_TRAP_BLINDING_GAS = 28,
    TERRAIN_TRAP_CONFUSING_GAS = 29,
    TERRAIN_TRAP_POISON_GAS = 30,
    TERRAIN_TRAP_PARALYSING_GAS = 31,
    TERRAIN_TRAP_LAST = 31,

    // The low three bits of a locked or jammed door are its power.
    TERRAIN_CLOSED_DOOR = 32,
    TERRAIN_LOCKED_DOOR_FIRST = 33,
    TERRAIN_LOCKED_DOOR_LAST = 39,
    TERRAIN_JAMMED_DOOR_FIRST = 40,
    TERRAIN_JAMMED_DOOR_LAST = 47,
    TERRAIN_SECRET_DOOR = 48,
    TERRAIN_RUBBLE = 49,

    TERRAIN_MAGMA_VEIN = 50,
    TERRAIN_QUARTZ_VEIN = 51,
    TERRAIN_MAGMA_HIDDEN_TREASURE = 52,
    TERRAIN_QUARTZ_HIDDEN_TREASURE = 53,
    TERRAIN_MAGMA_TREASURE = 54,
    TERRAIN_QUARTZ_TREASURE = 55,

    TERRAIN_GRANITE = 56,
    TERRAIN_GRANITE_INNER = 57,
    TERRAIN_GRANITE_OUTER = 58,    // a room's wall, which tunnels may pierce
    TERRAIN_GRANITE_SOLID = 59,    // a room's wall next to an opening, which they may not
    TERRAIN_PERMANENT = 60,        // the town's buildings
    TERRAIN_PERMANENT_INNER = 61,  // inside vaults
    TERRAIN_PERMANENT_OUTER = 62,
    TERRAIN_PERMANENT_SOLID = 63,  // the border of every level

    TERRAIN_EXPLOSIVE_RUNE = 64,
    TERRAIN_STORE_ENTRANCE_FIRST = 74,
    TERRAIN_STORE_ENTRANCE_LAST = 83,
};

inline constexpr int TERRAIN_BLOCKING_BIT = 0x20;

// Closed doors, rubble, veins and walls: they block sight, light and projections.
constexpr bool is_wall_like(int feat) {
    return (feat & TERRAIN_BLOCKING_BIT) != 0;
}

// Nothing, floor or an unfound trap: there is only ground to see.
constexpr bool is_plain_ground(int feat) {
    return feat <= TERRAIN_HIDDEN_TRAP;
}

// Open or broken.
constexpr bool is_open_door(int feat) {
    return feat == TERRAIN_OPEN_DOOR || feat == TERRAIN_BROKEN_DOOR;
}

constexpr bool is_stairs(int feat) {
    return feat == TERRAIN_UP_STAIRS || feat == TERRAIN_DOWN_STAIRS;
}

constexpr bool is_visible_trap(int feat) {
    return feat >= TERRAIN_TRAP_FIRST && feat <= TERRAIN_TRAP_LAST;
}

// Closed, locked or jammed, but not secret.
constexpr bool is_closed_door(int feat) {
    return feat >= TERRAIN_CLOSED_DOOR && feat <= TERRAIN_JAMMED_DOOR_LAST;
}

constexpr bool is_granite(int feat) {
    return feat >= TERRAIN_GRANITE && feat <= TERRAIN_GRANITE_SOLID;
}

constexpr bool is_permanent_wall(int feat) {
    return feat >= TERRAIN_PERMANENT && feat <= TERRAIN_PERMANENT_SOLID;
}

constexpr bool is_store_entrance(int feat) {
    return feat >= TERRAIN_STORE_ENTRANCE_FIRST && feat <= TERRAIN_STORE_ENTRANCE_LAST;
}

// What destruction leaves behind: rock for a roll below 100, floor for any above.
constexpr byte_hack debris(int roll) {
    if (roll < 20) return TERRAIN_GRANITE;
    if (roll < 70) return TERRAIN_QUARTZ_VEIN;
    return roll < 100 ? TERRAIN_MAGMA_VEIN : TERRAIN_FLOOR;
}

struct feature_type {
    u16b name = 0;        // offset in `f_name`
    u16b text = 0;        // always 0: features have no description
    byte_hack mimic = 0;  // the feature this one is drawn as
    byte_hack extra = 0;
    s16b unused = 0;
    byte_hack d_attr = 0;  // the default look
    char d_char = 0;
    byte_hack x_attr = 0;  // the look in use
    char x_char = 0;
};

inline constexpr int MAX_F_IDX = 85;

inline std::array<feature_type, MAX_F_IDX> f_info{};
inline std::string f_name;
inline std::string f_text;

inline std::string_view feature_name(const feature_type& feature) {
    return f_name.c_str() + feature.name;
}

}  // namespace tolvern
