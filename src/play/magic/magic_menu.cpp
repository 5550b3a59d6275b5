/*
 * Draws the shared power menus and turns a keypress into an entry index. The caller describes its
 * list in a `MagicMenu`, and `choose_from_menu` loops over the prompt, calling back to draw the
 * list and to approve a choice. Labels, prompt and key lookup all rest on `LABELS`, so they agree
 * on which key means which entry.
 */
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

// 26 letters, then ten digits: index 25 is 'z', index 26 is '0', and 35 is the last that has a
// label.
constexpr std::string_view LABELS = "abcdefghijklmnopqrstuvwxyz0123456789";

std::optional<int> entry_for_key(const MagicMenu& menu, int key) {
    if (key == '\r' && menu.return_takes_sole_entry && menu.count == 1) return 0;
    // Searching only the first `count` labels keeps a key beyond the list from giving an index;
    // with 4 entries, 'e' finds nothing.
    const size_t index = LABELS.substr(0, menu.count).find(to_lower(key));
    if (index == std::string_view::npos) return std::nullopt;
    return static_cast<int>(index);
}

}  // namespace

char magic_menu_label(int index) {
    return LABELS[index];
}

void print_magic_menu_header(int row, int col) {
    prt("", row, col);
    // The offsets match `magic_menu_line`: the label takes 5 characters and the name is padded to
    // 30, so the level starts at 35.
    put_str("Name", row, col + 5);
    put_str("Lv Mana Fail Info", row, col + 35);
}

std::string magic_menu_line(int index, std::string_view name, int level, int mana, int chance,
                            std::string_view comment) {
    // Nothing separates the comment from the percent sign, so a comment brings its own leading
    // space, as in " dur 20".
    return format("  %c) %-30s%2d %4d %3d%%%s", magic_menu_label(index), name, level, mana, chance, comment);
}

std::string magic_menu_prompt(std::string_view noun, std::string_view verb, int count) {
    // `count` must be at least 1, or the last label would be looked up at index -1.
    return strnfmt(MAGIC_PROMPT_SIZE, "(%^ss %c-%c, *=List, ESC=exit) %^s which %s? ", noun,
                   magic_menu_label(0), magic_menu_label(count - 1), verb, noun);
}

std::optional<int> choose_from_menu(const MagicMenu& menu) {
    std::optional<SavedScreen> under_list;
    const auto toggle_list = [&] {
        if (under_list) {
            under_list.reset();
        } else {
            // Emplaced before the list is drawn, so that the screen is saved without the list on
            // it.
            under_list.emplace();
            menu.print_list();
        }
    };
    if (menu.starts_open) toggle_list();

    while (const auto key = get_com(menu.prompt)) {
        const auto index = entry_for_key(menu, *key);
        if (is_one_of(*key, " *?")) {
            toggle_list();
        } else if (!index) {
            // A refusal by `accept` makes no sound and simply asks again, with the list left as it
            // was.
            bell();
        } else if (menu.accept(*index, is_upper(*key))) {
            return index;
        }
    }
    return std::nullopt;
}

void show_spell_choices() {
    if (!show_choices) return;
    p_ptr->window |= WINDOW_SPELL;
    window_stuff();
}

}  // namespace tolvern
