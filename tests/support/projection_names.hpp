// Names for the projections and terrains that a failing check prints, so that it says
// "PT_CONFUSION (22)" or "PT_WALL_TO_MUD (40) on granite wall (56)" where a bare number would not do.
// A terrain is compared as a `Terrain`: `EXPECT_EQ(terrain_at(grid), Terrain{TERRAIN_FLOOR})`.
#pragma once

#include <ostream>
#include <string_view>

#include "model/grid.hpp"
#include "model/projection.hpp"
#include "model/terrain.hpp"

namespace tolvern {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// projection type that has no name here. The names are string literals, so the returned view stays
// valid for as long as the program runs.
inline std::string_view projection_name(projection_type type) {
    switch (type) {
        case PT_NONE: return "PT_NONE";
        case PT_ELEC: return "PT_ELEC";
        case PT_POIS: return "PT_POIS";
        case PT_ACID: return "PT_ACID";
        case PT_COLD: return "PT_COLD";
        case PT_FIRE: return "PT_FIRE";
        case PT_MISSILE: return "PT_MISSILE";
        case PT_ARROW: return "PT_ARROW";
        case PT_PLASMA: return "PT_PLASMA";
        case PT_WATER: return "PT_WATER";
        case PT_LITE: return "PT_LITE";
        case PT_DARK: return "PT_DARK";
        case PT_LITE_WEAK: return "PT_LITE_WEAK";
        case PT_DARK_WEAK: return "PT_DARK_WEAK";
        case PT_SHARDS: return "PT_SHARDS";
        case PT_SOUND: return "PT_SOUND";
        case PT_CONFUSION: return "PT_CONFUSION";
        case PT_FORCE: return "PT_FORCE";
        case PT_INERTIA: return "PT_INERTIA";
        case PT_MANA: return "PT_MANA";
        case PT_METEOR: return "PT_METEOR";
        case PT_ICE: return "PT_ICE";
        case PT_CHAOS: return "PT_CHAOS";
        case PT_NETHER: return "PT_NETHER";
        case PT_DISENCHANT: return "PT_DISENCHANT";
        case PT_NEXUS: return "PT_NEXUS";
        case PT_TIME: return "PT_TIME";
        case PT_GRAVITY: return "PT_GRAVITY";
        case PT_WALL_TO_MUD: return "PT_WALL_TO_MUD";
        case PT_DESTROY_DOOR: return "PT_DESTROY_DOOR";
        case PT_DISARM_TRAP: return "PT_DISARM_TRAP";
        case PT_DOOR_CREATION: return "PT_DOOR_CREATION";
        case PT_TRAP_CREATION: return "PT_TRAP_CREATION";
        case PT_CLONE: return "PT_CLONE";
        case PT_POLYMORPH: return "PT_POLYMORPH";
        case PT_HEAL: return "PT_HEAL";
        case PT_SPEED: return "PT_SPEED";
        case PT_SLOW: return "PT_SLOW";
        case PT_CONFUSE: return "PT_CONFUSE";
        case PT_SLEEP: return "PT_SLEEP";
        case PT_DRAIN_LIFE: return "PT_DRAIN_LIFE";
        case PT_TELEPORT_UNDEAD: return "PT_TELEPORT_UNDEAD";
        case PT_TELEPORT_EVIL: return "PT_TELEPORT_EVIL";
        case PT_TELEPORT_AWAY: return "PT_TELEPORT_AWAY";
        case PT_TURN_UNDEAD: return "PT_TURN_UNDEAD";
        case PT_TURN_EVIL: return "PT_TURN_EVIL";
        case PT_TURN_MONSTERS: return "PT_TURN_MONSTERS";
        case PT_DISPEL_UNDEAD: return "PT_DISPEL_UNDEAD";
        case PT_DISPEL_EVIL: return "PT_DISPEL_EVIL";
        case PT_DISPEL_MONSTERS: return "PT_DISPEL_MONSTERS";
        case PT_DISPEL_DEMONS: return "PT_DISPEL_DEMONS";
        case PT_DISPEL_LIVING: return "PT_DISPEL_LIVING";
        case PT_ROCKET: return "PT_ROCKET";
        case PT_NUKE: return "PT_NUKE";
        case PT_GLYPH_CREATION: return "PT_GLYPH_CREATION";
        case PT_STASIS: return "PT_STASIS";
        case PT_WALL_STONE: return "PT_WALL_STONE";
        case PT_DEATH_RAY: return "PT_DEATH_RAY";
        case PT_STUN: return "PT_STUN";
        case PT_HOLY: return "PT_HOLY";
        case PT_HELLFIRE: return "PT_HELLFIRE";
        case PT_DISINTEGRATE: return "PT_DISINTEGRATE";
        case PT_CHARM: return "PT_CHARM";
        case PT_CONTROL_UNDEAD: return "PT_CONTROL_UNDEAD";
        case PT_CHARM_ANIMAL: return "PT_CHARM_ANIMAL";
        case PT_MIND_BLAST: return "PT_MIND_BLAST";
        case PT_PSYCHIC_DRAIN: return "PT_PSYCHIC_DRAIN";
        case PT_TELEKINETIC: return "PT_TELEKINETIC";
        case PT_WIZARD_LOCK: return "PT_WIZARD_LOCK";
        case PT_DOMINATION: return "PT_DOMINATION";
        case PT_DISPEL_GOOD: return "PT_DISPEL_GOOD";
        case PT_DISPEL_ANIMALS: return "PT_DISPEL_ANIMALS";
    }
    // Reached by a number cast to `projection_type` that matches no case. The printing operator
    // adds the number, so the message still identifies it.
    return "an unknown projection";
}

// The cast to int is needed: streaming `type` itself would pick this same operator again and
// recurse without end.
inline std::ostream& operator<<(std::ostream& out, projection_type type) {
    return out << projection_name(type) << " (" << static_cast<int>(type) << ")";
}

// GoogleTest finds this by argument-dependent lookup when it prints the operands of a failed
// check, so it must stay in the namespace of the type.
inline void PrintTo(projection_type type, std::ostream* out) {
    *out << type;
}

// A terrain index as the terrain file names it.
struct Terrain {
    // The raw index, unchecked, so that even a broken value can be held, compared and printed.
    int feat;
    // Compares the index alone, so two locked doors of different power are unequal although they
    // share a name.
    friend bool operator==(Terrain, Terrain) = default;
};

// Locks and jams of every strength share a name, so the strength, the low three bits, is told too:
// "jammed door of power 5 (45)".
inline std::ostream& operator<<(std::ostream& out, Terrain terrain) {
    // The bounds are tested before the table is read. An index outside the table prints as its
    // number only: Terrain{-1} gives "(-1)".
    if (terrain.feat >= 0 && terrain.feat < MAX_F_IDX) out << feature_name(f_info[terrain.feat]) << " ";
    // Locked and jammed doors are treated as one run of indexes, so one range test serves both.
    // For the jammed door 45, which is 40 + 5, the mask leaves 45 & 7 = 5.
    if (terrain.feat >= TERRAIN_LOCKED_DOOR_FIRST && terrain.feat <= TERRAIN_JAMMED_DOOR_LAST)
        out << "of power " << (terrain.feat & 0x07) << " ";
    // The number is printed in every case, since different indexes can share a name.
    return out << "(" << terrain.feat << ")";
}

// Lets a failed `EXPECT_EQ` on terrains show the name and power instead of the bytes of the
// struct.
inline void PrintTo(Terrain terrain, std::ostream* out) {
    *out << terrain;
}

// Takes a copy of the index as it is now, so a later change to the grid does not alter a value
// that a test has kept.
inline Terrain terrain_at(Grid grid) {
    return Terrain{cave_at(grid).feat};
}

}  // namespace tolvern
