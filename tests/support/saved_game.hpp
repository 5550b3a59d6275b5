// Looking into savefiles, forging them, and loading one over a game that is already running.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "save/byte_stream.hpp"
#include "support/memory_terminal.hpp"

namespace tolvern {

// What a save would store, unchained and without the version and the sums. It is not counted as a
// save and draws no random number.
std::string game_content();

// The game in named parts, each as the savefile's records would store it: the player, each race's
// lore, each quest, the pack's slots, each store, each row of the level, its objects and monsters in
// order, and so on. Where a save does not come back the same, these tell which part changed, and
// which of its fields: its place in the record, and what it held.
struct GamePart {
    struct Field {
        std::size_t start;
        std::size_t size;
        bool is_text;
    };

    std::string name;
    std::string bytes;
    std::vector<Field> fields;  // in the order of the record
};
std::vector<GamePart> game_parts();

// The parts that differ between two such lists, by name and field, with the first few of them.
std::string parts_that_differ(const std::vector<GamePart>& before, const std::vector<GamePart>& after);

// The content of a savefile, in the same form.
std::string content_of(std::string_view file);

// A savefile of any content, with right sums.
std::string sealed(std::string_view content, SaveVersion version = {2, 3, 0});

// Empties what the reader expects to find empty at the start of the program, and forgets what is known
// of each kind, as a program that has just started knows nothing of them.
void forget_game();

// Forgets the game and loads the savefile in its place. Either way it says what the reader put on the
// screen, which names the fault that it found.
testing::AssertionResult reload_game(MemoryTerminal& terminal);

}  // namespace tolvern
