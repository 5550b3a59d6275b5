#include "play/magic/magic_menu.hpp"

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "rules/player/requests.hpp"
#include "term/keys.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"

namespace tolvern {
namespace {

std::optional<int> read_choice(const MagicMenu& menu) {
    std::optional<SavedScreen> under_list;
    const auto toggle_list = [&] {
        if (under_list) {
            under_list.reset();
        } else {
            under_list.emplace();
            menu.print_list();
        }
    };
    if (menu.starts_open) toggle_list();

    const std::string prompt =
        strnfmt(78, "(%^ss %c-%c, *=List, ESC=exit) %^s which %s? ", menu.noun, index_to_letter(0),
                index_to_letter(menu.count - 1), menu.verb, menu.noun);
    while (const auto key = get_com(prompt)) {
        const int index = letter_to_index(to_lower(*key));
        if (is_one_of(*key, " *?")) {
            toggle_list();
        } else if (index < 0 || index >= menu.count) {
            bell();
        } else if (menu.accept(index, is_upper(*key))) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace

void print_magic_menu_header(int row, int col) {
    prt("", row, col);
    put_str("Name", row, col + 5);
    put_str("Lv Mana Fail Info", row, col + 35);
}

std::string magic_menu_line(int index, std::string_view name, int level, int mana, int chance,
                            std::string_view comment) {
    return format("  %c) %-30s%2d %4d %3d%%%s", index_to_letter(index), name, level, mana, chance, comment);
}

std::optional<int> choose_from_menu(const MagicMenu& menu) {
    const auto choice = read_choice(menu);
    show_spell_choices();
    return choice;
}

void show_spell_choices() {
    if (!show_choices) return;
    p_ptr->window |= WINDOW_SPELL;
    window_stuff();
}

}  // namespace tolvern
