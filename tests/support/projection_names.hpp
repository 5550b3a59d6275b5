// Names for the projections and terrains that a failing check prints, so that it says
// "PT_CONFUSION (22)" or "PT_WALL_TO_MUD (40) on granite wall (56)" where a bare number would not do.
#pragma once

#include <ostream>
#include <string_view>

#include "model/projection.hpp"
#include "model/terrain.hpp"

namespace tolvern {

inline std::string_view projection_name(projection_type type) {
#define NAME(type) \
    case type: return #type
    switch (type) {
        NAME(PT_NONE);
        NAME(PT_ELEC);
        NAME(PT_POIS);
        NAME(PT_ACID);
        NAME(PT_COLD);
        NAME(PT_FIRE);
        NAME(PT_MISSILE);
        NAME(PT_ARROW);
        NAME(PT_PLASMA);
        NAME(PT_WATER);
        NAME(PT_LITE);
        NAME(PT_DARK);
        NAME(PT_LITE_WEAK);
        NAME(PT_DARK_WEAK);
        NAME(PT_SHARDS);
        NAME(PT_SOUND);
        NAME(PT_CONFUSION);
        NAME(PT_FORCE);
        NAME(PT_INERTIA);
        NAME(PT_MANA);
        NAME(PT_METEOR);
        NAME(PT_ICE);
        NAME(PT_CHAOS);
        NAME(PT_NETHER);
        NAME(PT_DISENCHANT);
        NAME(PT_NEXUS);
        NAME(PT_TIME);
        NAME(PT_GRAVITY);
        NAME(PT_WALL_TO_MUD);
        NAME(PT_DESTROY_DOOR);
        NAME(PT_DISARM_TRAP);
        NAME(PT_DOOR_CREATION);
        NAME(PT_TRAP_CREATION);
        NAME(PT_CLONE);
        NAME(PT_POLYMORPH);
        NAME(PT_HEAL);
        NAME(PT_SPEED);
        NAME(PT_SLOW);
        NAME(PT_CONFUSE);
        NAME(PT_SLEEP);
        NAME(PT_DRAIN_LIFE);
        NAME(PT_TELEPORT_UNDEAD);
        NAME(PT_TELEPORT_EVIL);
        NAME(PT_TELEPORT_AWAY);
        NAME(PT_TURN_UNDEAD);
        NAME(PT_TURN_EVIL);
        NAME(PT_TURN_MONSTERS);
        NAME(PT_DISPEL_UNDEAD);
        NAME(PT_DISPEL_EVIL);
        NAME(PT_DISPEL_MONSTERS);
        NAME(PT_DISPEL_DEMONS);
        NAME(PT_DISPEL_LIVING);
        NAME(PT_ROCKET);
        NAME(PT_NUKE);
        NAME(PT_GLYPH_CREATION);
        NAME(PT_STASIS);
        NAME(PT_WALL_STONE);
        NAME(PT_DEATH_RAY);
        NAME(PT_STUN);
        NAME(PT_HOLY);
        NAME(PT_HELLFIRE);
        NAME(PT_DISINTEGRATE);
        NAME(PT_CHARM);
        NAME(PT_CONTROL_UNDEAD);
        NAME(PT_CHARM_ANIMAL);
        NAME(PT_MIND_BLAST);
        NAME(PT_PSYCHIC_DRAIN);
        NAME(PT_TELEKINETIC);
        NAME(PT_WIZARD_LOCK);
        NAME(PT_DOMINATION);
        NAME(PT_DISPEL_GOOD);
        NAME(PT_DISPEL_ANIMALS);
    }
#undef NAME
    return "an unknown projection";
}

inline std::ostream& operator<<(std::ostream& out, projection_type type) {
    return out << projection_name(type) << " (" << static_cast<int>(type) << ")";
}

inline void PrintTo(projection_type type, std::ostream* out) {
    *out << type;
}

// A terrain index as the terrain file names it.
struct Terrain {
    int feat;
    friend bool operator==(Terrain, Terrain) = default;
};

inline std::ostream& operator<<(std::ostream& out, Terrain terrain) {
    if (terrain.feat >= 0 && terrain.feat < MAX_F_IDX) out << feature_name(f_info[terrain.feat]) << " ";
    return out << "(" << terrain.feat << ")";
}

inline void PrintTo(Terrain terrain, std::ostream* out) {
    *out << terrain;
}

}  // namespace tolvern
