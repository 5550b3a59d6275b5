// A full-screen menu described by a table: a heading, a line for each choice, and a prompt.
#pragma once

#include <span>
#include <string_view>

namespace tolvern {

struct MenuChoice {
    std::string_view keys{};  // any of these chooses it
    int row = 0;
    std::string_view label{};
    void (*run)() = nullptr;
    std::string_view title{};  // shown after the prompt while it runs
};

struct Menu {
    std::string_view heading{};
    std::span<const MenuChoice> choices{};
    int prompt_row = 0;
    void (*draw_rest)() = nullptr;  // whatever else the screen shows
};

// Runs choice after choice until Escape, then brings the screen back.
void run_menu(const Menu& menu);

}  // namespace tolvern
