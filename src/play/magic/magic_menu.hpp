// The lists and prompts that spells, mind powers and innate powers share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tolvern {

// Where the list stands over the main screen.
inline constexpr int MAGIC_MENU_ROW = 1;
inline constexpr int MAGIC_MENU_COLUMN = 20;

inline constexpr int MAGIC_PROMPT_SIZE = 78;

// The key of an entry: a letter, or a digit once the letters have run out.
char magic_menu_label(int index);

// The titles of the columns of `magic_menu_line`.
void print_magic_menu_header(int row, int col);

std::string magic_menu_line(int index, std::string_view name, int level, int mana, int chance,
                            std::string_view comment);

// "(Spells a-h, *=List, ESC=exit) Cast which spell? "
std::string magic_menu_prompt(std::string_view noun, std::string_view verb, int count);

struct MagicMenu {
    std::string prompt{};
    int count = 0;
    bool starts_open = false;
    bool return_takes_sole_entry = false;
    std::function<void()> print_list{};
    // Has the last word on a choice. `confirm` is set when the player typed a capital letter.
    std::function<bool(int index, bool confirm)> accept{};
};

// Asks for an entry until one is accepted, showing and hiding the list on request. Gives its index.
std::optional<int> choose_from_menu(const MagicMenu& menu);

// Brings the spell sub-window up to date at once, if the player wants choices shown there.
void show_spell_choices();

}  // namespace tolvern
