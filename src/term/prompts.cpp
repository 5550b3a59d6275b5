/*
 * Asks the player for text, a key, a yes or no, or an amount. ask_on_top_row frames the top-row
 * questions: it settles the message line, writes the prompt, runs the reader and clears the row.
 * The prompt leaves the cursor where askfor_aux then starts its field. get_quantity builds on
 * get_string, but first tries a typed count and a remembered answer.
 */
#include "term/prompts.hpp"

#include <algorithm>
#include <utility>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/options.hpp"
#include "term/command.hpp"
#include "term/keys.hpp"
#include "term/messages.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int QUANTITY_DIGITS = 5;

template <typename Ask>
auto ask_on_top_row(std::string_view prompt, Ask ask) {
    msg_flush();
    prt(prompt, 0, 0);
    auto answer = ask();
    prt("", 0, 0);
    return answer;
}

// With quick_messages any key is an answer, and get_check takes all but y as no.
int read_yes_or_no() {
    while (true) {
        const int key = inkey();
        if (quick_messages || key == ESCAPE || is_one_of(key, "YyNn")) return key;
        bell();
    }
}

}  // namespace

std::optional<std::string> askfor_aux(std::string_view initial, int len) {
    const Cursor start = Term_locate();
    // A cursor beyond the last column puts the field at column 0, so that the clamp below has room
    // for at least one character.
    const int x = start.cx < TERM_WIDTH ? start.cx : 0;
    len = std::clamp(len, 1, TERM_WIDTH - x);
    const auto show = [&](std::string_view text, int attr) {
        Term_erase(x, start.cy, len);
        Term_putstr(x, start.cy, -1, attr, text);
    };

    std::string offered{initial.substr(0, len)};
    std::string typed;
    show(offered, ATTR_YELLOW);
    while (true) {
        Term_gotoxy(x + text_length(typed), start.cy);
        const int key = inkey();
        if (key == ESCAPE) {
            typed.clear();
        } else if (is_return(key)) {
            // Only at the first key does offered still hold text, and typed is empty then, so
            // Return adds the whole offer or nothing.
            typed += offered;
        } else if (is_erase(key)) {
            if (!typed.empty()) typed.pop_back();
        } else if (is_printable(key) && text_length(typed) < len) {
            typed += static_cast<char>(key);
        } else {
            bell();
        }
        offered.clear();
        show(typed, ATTR_WHITE);
        if (key == ESCAPE) return std::nullopt;
        if (is_return(key)) return typed;
    }
}

std::optional<std::string> get_string(std::string_view prompt, std::string_view initial, int len) {
    return ask_on_top_row(prompt, [&] { return askfor_aux(initial, len); });
}

bool get_check(std::string_view prompt) {
    return to_lower(ask_on_top_row(format("%.70s[y/n] ", prompt), read_yes_or_no)) == 'y';
}

std::optional<int> get_com(std::string_view prompt) {
    const int key = ask_on_top_row(prompt, inkey);
    if (key == ESCAPE) return std::nullopt;
    return key;
}

int get_quantity(std::string_view prompt, int max) {
    // The count is used up here, so it answers one question only. A count of 99 with a max of 5
    // gives 5.
    if (command_arg != 0) return std::min<int>(std::exchange(command_arg, 0), max);

    // The lower bound is applied last, so a negative max gives 0.
    const auto limited = [&](int amount) { return std::max(std::min(amount, max), 0); };
    if (max != 1) {
        if (const auto repeated = repeat_pull()) return limited(*repeated);
    }

    const std::string question = prompt.empty() ? format("Quantity (1-%d): ", max) : std::string{prompt};
    const auto answer = get_string(question, "1", QUANTITY_DIGITS);
    if (!answer) return 0;

    // Any letter means all of them.
    const int amount = limited(is_letter((*answer)[0]) ? max : read_decimal(*answer));
    // What is remembered is the amount after limiting; a 0 is not remembered.
    if (amount != 0) repeat_push(amount);
    return amount;
}

void pause_line(int row) {
    prt("", row, 0);
    put_str("[Press any key to continue]", row, 23);
    inkey();
    prt("", row, 0);
}

}  // namespace tolvern
