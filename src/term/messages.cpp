/*
 * Prints messages along the top row and has the player acknowledge them before the row is reused.
 * msg_print and msg_flush share next_column and msg_flag; once the flag is cleared, the next
 * message starts at column 0 without a wait. A long message is logged whole and then shown line by
 * line.
 */
#include "term/messages.hpp"

#include <string>

#include "base/text.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "model/options.hpp"
#include "model/player.hpp"
#include "term/keys.hpp"
#include "term/message_log.hpp"
#include "term/screen.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int LINE_WIDTH = 72;  // leaves room for "-more-"
constexpr int EARLIEST_BREAK = 40;
constexpr int LONGEST_MESSAGE = 1000;

// Where the next message starts, while `msg_flag` is set.
int next_column = 0;

bool acknowledges(int key) {
    return quick_messages || key == ESCAPE || key == ' ' || is_return(key);
}

void wait_for_more(int column) {
    c_put_str(ATTR_LIGHT_BLUE, "-more-", 0, column);
    while (!msg_unattended && !acknowledges(inkey())) bell();
    Term_erase(0, 0);
}

// Shows all but the last line of a long message, and gives what is left.
std::string show_leading_lines(std::string text) {
    while (text_length(text) > LINE_WIDTH) {
        const auto space = text.rfind(' ', LINE_WIDTH - 1);
        const int split =
            space != std::string::npos && space >= EARLIEST_BREAK ? static_cast<int>(space) : LINE_WIDTH;
        Term_putstr(0, 0, split, ATTR_WHITE, text);
        wait_for_more(split + 1);
        // The last character shown becomes a space, so the next line is indented and loses
        // nothing. As split is at least 40, each round removes at least 39 characters and the loop
        // ends.
        text.erase(0, split - 1).front() = ' ';
    }
    return text;
}

}  // namespace

void report_failure(std::string_view message) {
    if (flush_failure) flush();
    msg_print(message);
}

void msg_flush() {
    if (msg_flag && next_column > 0) {
        wait_for_more(next_column);
        msg_flag = false;
    }
    next_column = 0;
}

void msg_print(std::string_view text) {
    // With next_column at 21, 51 more characters fit and 52 do not. A text longer than a line
    // always flushes here, so show_leading_lines can write from column 0.
    if (!msg_flag || next_column + text_length(text) > LINE_WIDTH) msg_flush();
    if (text_length(text) > LONGEST_MESSAGE) return;

    std::string rest{text};
    if (character_generated) message_add(rest);
    rest = show_leading_lines(std::move(rest));
    put_str(rest, 0, next_column);
    p_ptr->window |= WINDOW_MESSAGE;
    msg_flag = true;
    next_column += text_length(rest) + 1;
    if (fresh_message) Term_fresh();
}

}  // namespace tolvern
