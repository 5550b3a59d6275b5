// The vocabulary of projections (bolts, beams, balls, breaths and area effects): what one is made of,
// how it travels, what it touches and who it comes from.
#pragma once

namespace tolvern {

// The farthest a projection travels. A diagonal step counts as one and a half.
inline constexpr int MAX_RANGE = 18;

enum projection_type : int {
    PT_NONE = 0,
    PT_ELEC = 1,
    PT_POIS = 2,
    PT_ACID = 3,
    PT_COLD = 4,
    PT_FIRE = 5,
    PT_MISSILE = 10,
    PT_ARROW = 11,
    PT_PLASMA = 12,
    PT_WATER = 14,
    PT_LITE = 15,
    PT_DARK = 16,
    PT_LITE_WEAK = 17,
    PT_DARK_WEAK = 18,
    PT_SHARDS = 20,
    PT_SOUND = 21,
    PT_CONFUSION = 22,
    PT_FORCE = 23,
    PT_INERTIA = 24,
    PT_MANA = 26,
    PT_METEOR = 27,
    PT_ICE = 28,
    PT_CHAOS = 30,
    PT_NETHER = 31,
    PT_DISENCHANT = 32,
    PT_NEXUS = 33,
    PT_TIME = 34,
    PT_GRAVITY = 35,
    PT_WALL_TO_MUD = 40,
    PT_DESTROY_DOOR = 41,
    PT_DISARM_TRAP = 42,
    PT_DOOR_CREATION = 46,
    PT_TRAP_CREATION = 47,
    PT_CLONE = 51,
    PT_POLYMORPH = 52,
    PT_HEAL = 53,
    PT_SPEED = 54,
    PT_SLOW = 55,
    PT_CONFUSE = 56,
    PT_SLEEP = 57,
    PT_DRAIN_LIFE = 58,
    PT_TELEPORT_UNDEAD = 61,
    PT_TELEPORT_EVIL = 62,
    PT_TELEPORT_AWAY = 63,
    PT_TURN_UNDEAD = 64,
    PT_TURN_EVIL = 65,
    PT_TURN_MONSTERS = 66,
    PT_DISPEL_UNDEAD = 67,
    PT_DISPEL_EVIL = 68,
    PT_DISPEL_MONSTERS = 69,
    PT_DISPEL_DEMONS = 70,
    PT_DISPEL_LIVING = 71,
    PT_ROCKET = 72,
    PT_NUKE = 73,
    PT_GLYPH_CREATION = 74,
    PT_STASIS = 75,
    PT_WALL_STONE = 76,
    PT_DEATH_RAY = 77,
    PT_STUN = 78,
    PT_HOLY = 79,
    PT_HELLFIRE = 80,
    PT_DISINTEGRATE = 81,
    PT_CHARM = 82,
    PT_CONTROL_UNDEAD = 83,
    PT_CHARM_ANIMAL = 84,
    PT_MIND_BLAST = 85,
    PT_PSYCHIC_DRAIN = 86,
    PT_TELEKINETIC = 87,
    PT_WIZARD_LOCK = 88,
    PT_DOMINATION = 89,
    PT_DISPEL_GOOD = 90,
    PT_DISPEL_ANIMALS = 91,
};

inline constexpr int PROJECT_JUMP = 0x01;     // start at the target grid instead of flying there
inline constexpr int PROJECT_BEAM = 0x02;     // affect every grid of the path, the start too
inline constexpr int PROJECT_THROUGH = 0x04;  // fly on past the target
inline constexpr int PROJECT_STOP = 0x08;     // stop at the first monster
inline constexpr int PROJECT_GRID = 0x10;     // affect terrain
inline constexpr int PROJECT_ITEM = 0x20;     // affect objects on the floor
inline constexpr int PROJECT_KILL = 0x40;     // affect monsters and the player
inline constexpr int PROJECT_HIDE = 0x80;     // draw nothing

// The source of a projection (`who`) is a monster's slot in `m_list`, or one of these. The negative
// ones are nobody: they strike the player and every monster alike, and name the cause of death.
inline constexpr int SOURCE_PLAYER = 0;
inline constexpr int SOURCE_SHATTERED_POTION = -1;
inline constexpr int SOURCE_MIND_STORM = -2;

}  // namespace tolvern
