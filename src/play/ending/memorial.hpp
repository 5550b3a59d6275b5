// What is left of a character: the winner's crown, the bones file and the tombstone.
#pragma once

namespace tolvern {

// The winner's purse has been paid. An interrupt on the last screens ends the game a second time.
inline bool winner_paid = false;

// Retires a winner in the town, restored and rich, and shows the crown.
void kingly();

// Leaves a note of the character for the level he died on, unless there is one.
void make_bones();

void print_tomb();

}  // namespace tolvern
