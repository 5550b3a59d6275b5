// A careful beginner playing a Human Warrior: it wears the kit, explores, fights what attacks it, rests,
// eats, shops for food and light, and goes one level down for every two character levels. It acts only
// on what the screen has shown it, and uses no debug command.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "model/grid.hpp"
#include "support/memory_terminal.hpp"

namespace tolvern {

class PlainPlayer {
public:
    explicit PlainPlayer(MemoryTerminal& terminal) : terminal_{terminal} {}

    std::string next_keys();

    // How often it came for food and the store had none.
    [[nodiscard]] int empty_shelves() const { return empty_shelves_; }

private:
    using Keys = std::optional<std::string>;
    template <typename T>
    using LevelMap = std::array<std::array<T, CAVE_WID>, CAVE_HGT>;

    void look_around();
    [[nodiscard]] bool is_out_of_patience() const;
    [[nodiscard]] bool is_frontier(Grid grid) const;
    [[nodiscard]] bool is_dead_end(Grid grid) const;
    [[nodiscard]] Keys walk_to(const std::function<bool(Grid)>& is_goal, int max_steps = 9999) const;
    [[nodiscard]] Keys take_stairs(int feat) const;

    std::string shop();
    Keys in_town();
    Keys in_dungeon();
    Keys search_for_doors();

    MemoryTerminal& terminal_;
    int level_made_ = -1;
    LevelMap<bool> seen_{};
    LevelMap<int> visits_{};
    bool has_shopped_ = false;
    int store_page_ = 0;
    int empty_shelves_ = 0;
};

}  // namespace tolvern
