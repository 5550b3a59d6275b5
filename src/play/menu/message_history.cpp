/*
 * Shows the message log a page at a time, newest at the bottom, with scrolling, sideways shifts,
 * highlighting and search. Messages are addressed by age, 0 being the newest, so moving into the
 * past raises `newest`. One `View` holds all the state: each key changes it, and the loop redraws
 * from it.
 */
#include "play/menu/message_history.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "term/keys.hpp"
#include "term/message_log.hpp"
#include "term/prompts.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int PAGE = 20;
constexpr int NEWEST_ROW = 21;
constexpr int HELP_ROW = 23;
constexpr int SIDE_STEP = 40;
constexpr int SEARCH_LENGTH = 80;

struct View {
    int newest = 0;  // the age of the message on the lowest row
    int offset = 0;  // characters scrolled off to the left
    std::string highlight{};
    std::string sought{};
};

void draw_message(std::string_view text, int row, const View& view) {
    // Removing more than the text holds is undefined, so a 30-character message at offset 40 is
    // cut to nothing. Matches are sought after the cut, which makes their positions screen
    // columns.
    text.remove_prefix(std::min(view.offset, text_length(text)));
    put_str(text, row, 0);
    // An empty string is found at every position and moves the search on by nothing, so the loop
    // below would never end.
    if (view.highlight.empty()) return;
    for (auto at = text.find(view.highlight); at != text.npos;
         at = text.find(view.highlight, at + view.highlight.size())) {
        Term_putstr(static_cast<int>(at), row, -1, ATTR_YELLOW, view.highlight);
    }
}

void draw(const View& view) {
    Term_clear();
    // Near the oldest end the page is short: with 45 messages and `newest` at 40, five are shown,
    // 40 to 44.
    const int shown = std::min(PAGE, message_num() - view.newest);
    for (int i = 0; i < shown; ++i) draw_message(message_str(view.newest + i), NEWEST_ROW - i, view);
    prt(format("Message Recall (%d-%d of %d), Offset %d", view.newest, view.newest + shown - 1, message_num(),
               view.offset),
        0, 0);
    prt("[Press 'p' for older, 'n' for newer, ..., or ESCAPE]", HELP_ROW, 0);
}

bool edit_text(std::string_view prompt, std::string& text) {
    prt(prompt, HELP_ROW, 0);
    const auto answer = askfor_aux(text, SEARCH_LENGTH);
    if (answer) text = *answer;
    return answer.has_value();
}

void find_older(View& view) {
    if (!edit_text("Find: ", view.sought)) return;
    // Set before the search, so matches on the present page light up even when no older one is
    // found.
    view.highlight = view.sought;
    // Starts one past the lowest message, so repeating the same search moves on to the next match.
    for (int age = view.newest + 1; age < message_num(); ++age) {
        if (contains(message_str(age), view.sought)) {
            view.newest = age;
            return;
        }
    }
    bell();
}

// How many messages further into the past a key leads.
int scroll_of(int key) {
    switch (key) {
        case '8':
        case '\n':
        case '\r': return 1;
        case '+': return PAGE / 2;
        case 'p':
        case ctrl('P'):
        case ' ': return PAGE;
        case '2': return -1;
        case '-': return -PAGE / 2;
        case 'n':
        case ctrl('N'): return -PAGE;
        default: return 0;
    }
}

void scroll(View& view, int messages) {
    // A jump towards the newest stops at 0, so from 5 a step of -20 lands on 0. A jump past the
    // oldest is refused with a bell, as is a step of 0 from an unknown key.
    const int age = std::max(view.newest + messages, 0);
    if (age == view.newest || age >= message_num()) {
        bell();
    } else {
        view.newest = age;
    }
}

}  // namespace

void do_cmd_message_one() {
    prt(format("> %s", message_str(0)), 0, 0);
}

void do_cmd_messages() {
    const FullScreen screen;
    View view;
    while (true) {
        draw(view);
        switch (const int key = inkey()) {
            case ESCAPE: return;
            case '4': view.offset = std::max(view.offset - SIDE_STEP, 0); break;
            case '6': view.offset += SIDE_STEP; break;
            case '=': edit_text("Show: ", view.highlight); break;
            case '/': find_older(view); break;
            default: scroll(view, scroll_of(key)); break;
        }
    }
}

}  // namespace tolvern
