// Saving in the middle of a game, and giving the game up.
#pragma once

namespace tolvern {

// Saves and plays on. Running and resting stop, unless `is_autosave` is set.
void do_cmd_save_game();

// Quits, or retires a winner: after confirmation the character counts as dead.
void do_cmd_suicide();

// Whether ending the program now would lose anything.
bool has_unsaved_character();

// Writes a savefile marked as a panic save; true on success.
bool write_panic_save();

// The way out of an error that the game cannot survive: saves what is unsaved and ends the program.
[[noreturn]] void exit_game_panic();

}  // namespace tolvern
