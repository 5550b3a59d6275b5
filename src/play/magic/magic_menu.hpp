// The list and the prompt that spells and mind powers share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tolvern {

// Where the list stands over the main screen.
inline constexpr int MAGIC_MENU_ROW = 1;
inline constexpr int MAGIC_MENU_COLUMN = 20;

// The titles of the columns of `magic_menu_line`.
void print_magic_menu_header(int row, int col);

std::string magic_menu_line(int index, std::string_view name, int level, int mana, int chance,
                            std::string_view comment);

struct MagicMenu {
    std::string_view noun{};  // "spell"
    std::string_view verb{};  // "cast"
    int count = 0;
    bool starts_open = false;
    std::function<void()> print_list{};
    // Has the last word on a choice. `confirm` is set when the player typed a capital letter.
    std::function<bool(int index, bool confirm)> accept{};
};

// Asks for a letter until one is accepted, showing and hiding the list on request. Gives its index.
std::optional<int> choose_from_menu(const MagicMenu& menu);

// Brings the spell sub-window up to date at once, if the player wants choices shown there.
void show_spell_choices();

}  // namespace tolvern
