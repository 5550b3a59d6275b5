// The state of the game as a whole: how far it has come, whose it is, and what the command line
// asked for.
#pragma once

#include <string>

#include "base/types.hpp"

namespace tolvern {

inline constexpr int VERSION_MAJOR = 2;
inline constexpr int VERSION_MINOR = 3;
inline constexpr int VERSION_PATCH = 0;

// The command line
inline bool arg_fiddle = false;  // show progress while a savefile loads
inline bool arg_wizard = false;
inline bool arg_sound = false;
inline bool arg_graphics = false;
inline bool arg_force_original = false;
inline bool arg_force_roguelike = false;

// What the display can do
inline bool use_graphics = false;
inline bool use_sound = false;

// The course of a sitting
inline bool character_loaded = false;     // a living character came from the savefile
inline bool character_dungeon = false;    // a level exists
inline bool character_generated = false;  // play has started
inline bool character_saved = false;      // nothing has happened since the last save
inline bool character_icky = false;       // a full-screen display covers the map
inline bool character_xtra = false;       // the player is being recalculated in silence
inline bool alive = false;                // the game is running
inline bool death = false;                // the character has died, or chosen to
inline bool wizard = false;
inline bool is_autosave = false;
inline bool hack_mutation = false;  // a mutation is due at the character's first turn
inline bool quick_start = false;    // the character was made with the quick-start choice
inline s16b signal_count = 0;       // interrupts since the game last waited for a key

// Time
inline s32b turn = 0;
inline s16b energy_use = 0;  // what the current command costs
inline constexpr int ENERGY_TO_ACT = 100;
inline constexpr int FULL_TURN = ENERGY_TO_ACT;  // what an ordinary action costs

// Automatic activity, in steps and player turns left
inline s16b running = 0;
inline s16b resting = 0;

// Values of `resting` that count nothing.
inline constexpr int REST_HP_SP = -1;      // until hit points and mana are full
inline constexpr int REST_AS_NEEDED = -2;  // and every ill effect has worn off

// Whose game it is
inline constexpr int MAX_NAME_LENGTH = 15;
inline std::string player_name;
inline std::string player_base;  // the name as a file name
inline std::string savefile;
inline std::string died_from;
inline int player_uid = 0;

inline u32b seed_flavor = 0;
inline u32b seed_town = 0;
inline u16b panic_save = 0;
inline u16b total_winner = 0;

// Any bit keeps the character off the score list.
inline u16b noscore = 0;
inline constexpr u16b NOSCORE_REVIVED = 0x0001;
inline constexpr u16b NOSCORE_WIZARD = 0x0002;
inline constexpr u16b NOSCORE_DEBUG = 0x0008;
inline constexpr u16b NOSCORE_WIZARDRY = 0x000F;  // all of the above
inline constexpr u16b NOSCORE_DROST = 0x00F0;     // a program played the character
inline constexpr u16b NOSCORE_CHEATS = 0xFF00;    // one bit for each cheat option

}  // namespace tolvern
