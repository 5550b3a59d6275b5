// Detection covers the part of the level that the map panel shows. Grids and objects found stay on the
// map; monsters show until the next turn. Each call says what it sensed and returns whether it found
// anything. A mimic is found by the detection of what it imitates, not as a monster.
#pragma once

#include <string_view>

#include "base/types.hpp"

namespace tolvern {

bool detect_traps();
bool detect_doors();
bool detect_stairs();
bool detect_treasure();

bool detect_objects_gold();
bool detect_objects_normal();
bool detect_objects_magic();

bool detect_monsters_normal();
bool detect_monsters_invis();
bool detect_monsters_evil();
bool detect_monsters_nonliving();
bool detect_monsters_mental();

// Monsters drawn with any of `symbols`.
bool detect_monsters_string(std::string_view symbols);

// Monsters whose race has the MON_F3_ flag `match_flag`.
bool detect_monsters_xxx(u32b match_flag);

bool detect_all();

// Some of everything, and more at a higher level.
bool detect_random();

}  // namespace tolvern
