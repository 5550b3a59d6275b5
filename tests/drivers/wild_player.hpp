// A player with no sense of self-preservation. Half of what it types is a plausible command or answer,
// the rest is noise, and it uses the debug commands to reach every depth, item, monster and mutation.
// It has a generator of its own, so its choices never disturb the game's.
#pragma once

#include <random>
#include <string>
#include <string_view>

#include "support/memory_terminal.hpp"

namespace tolvern {

class WildPlayer {
public:
    // The seed also chooses the race and the class.
    WildPlayer(MemoryTerminal& terminal, int seed, int sitting);

    std::string next_keys();

private:
    int below(int n);
    bool chance(int percent) { return below(100) < percent; }
    char any_of(std::string_view keys) { return keys[below(static_cast<int>(keys.size()))]; }
    char letter(int count) { return static_cast<char>('a' + below(count)); }
    char direction() { return any_of("12346789"); }
    char noise();

    std::string birth_answer(std::string_view line);
    std::string answer(std::string_view line);
    std::string store_command();
    std::string command();
    std::string debug_command();
    std::string create_item();
    std::string use_carried_item();
    std::string approach();

    MemoryTerminal& terminal_;
    int seed_;
    std::mt19937 generator_;
    bool equipped_ = false;
};

}  // namespace tolvern
