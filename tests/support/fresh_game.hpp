// The game keeps its state in globals, so whatever one test leaves there the next one would find. Every
// test program starts each test with `fresh_game` (see `test_main.cpp`), whether it runs one test or all
// of them, in any order: each test sees what a new process would show it.
//
// A global that is added to the game belongs in the list of `fresh_game.cpp`, with its neighbours.
#pragma once

namespace tolvern {

// Puts the game's state back as it stood when the program started. Its first call remembers that
// state, so the program makes it before any test has run.
void fresh_game();

}  // namespace tolvern
