/*
 * Draws a menu from its table and turns keys into calls of the functions listed there. The whole
 * screen is drawn anew before each key, so a choice may draw over the menu freely.
 */
#include "play/menu/menu.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "base/text.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int HEADING_ROW = 2;
constexpr int CHOICE_COLUMN = 5;

void show_prompt(const Menu& menu, std::string_view title) {
    prt(format("Command: %s", title), menu.prompt_row, 0);
}

void draw(const Menu& menu) {
    Term_clear();
    prt(menu.heading, HEADING_ROW, 0);
    for (const MenuChoice& choice : menu.choices) prt(choice.label, choice.row, CHOICE_COLUMN);
    if (menu.draw_rest) menu.draw_rest();
    show_prompt(menu, "");
}

}  // namespace

void run_menu(const Menu& menu) {
    const FullScreen screen;
    while (true) {
        draw(menu);
        const int key = inkey();
        if (key == ESCAPE) return;

        // The first match wins, so a key listed in two entries runs the upper one.
        const auto choice = std::ranges::find_if(
            menu.choices, [key](const MenuChoice& candidate) { return is_one_of(key, candidate.keys); });
        if (choice == menu.choices.end()) {
            bell();
        } else {
            show_prompt(menu, choice->title);
            choice->run();
        }
        // Deals with messages left by the choice before the next `draw` clears the screen.
        msg_flush();
    }
}

}  // namespace tolvern
