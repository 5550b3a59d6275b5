// The spine of the game: one whole game, one level, one game turn.
#pragma once

namespace tolvern {

// Loads or creates a character, plays level after level, and ends the program.
[[noreturn]] void play_game(bool new_game);

// The preference files named after the character's race, class, name and realms.
void load_all_pref_files();

// Plays the current level until it is left: `begin_level`, then `play_game_turn` again and again.
void dungeon();

// Brings the player, the panel and the screen up to date for a level just made or loaded.
void begin_level();

// The player, the monsters and the world each get their share, and `turn` advances. The turn is cut
// short after the share that ends the level.
void play_game_turn();

// Makes the level that the player is on the way to, if any. A save at that moment would otherwise hold
// the old map with the new depth.
void finish_level_change();

// Clears the level away and makes the next. False, and no level made, when the game is over.
bool change_level();

}  // namespace tolvern
