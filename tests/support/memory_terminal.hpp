// A terminal in memory. It fills the same hooks as the real one, so a test sees what a player would
// see, and it throws `OutOfKeys`, failing the test, when the game waits for a key that nobody typed.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "term/term.hpp"

namespace tolvern {

struct OutOfKeys : std::runtime_error {
    OutOfKeys(const std::string& screen, bool at_command)
        : std::runtime_error{"the game waits for a key:\n" + screen}, at_command_prompt{at_command} {}

    bool at_command_prompt;
};

class MemoryTerminal {
public:
    // Takes that place in `kessrin_term`; the main screen also becomes the current terminal.
    explicit MemoryTerminal(int window = 0);
    ~MemoryTerminal();

    MemoryTerminal(const MemoryTerminal&) = delete;
    MemoryTerminal& operator=(const MemoryTerminal&) = delete;

    // Keys that are typed one by one, each when the game waits for it, so that they interrupt nothing.
    // A special key's whole sequence counts as one.
    void type(std::string_view keys);

    // Keys that are there at once, even for a poll.
    void type_ahead(std::string_view keys);

    [[nodiscard]] bool has_keys() const;

    // What the display shows once it is brought up to date, without trailing blanks.
    std::string row(int y);
    std::string screen();
    Cell cell(int x, int y);

    // Every "-more-" is answered without using a typed key.
    bool skip_more = true;

    // Asked for keys when the typed ones have run out.
    std::function<std::string()> key_source;

    // Called whenever the game looks for a key without waiting.
    std::function<void()> on_poll;

    // Called at each animation delay, with the frame on the display.
    std::function<void()> on_delay;

    // The whole screen at each wait for a key, "-more-" included. Long runs turn the recording off.
    bool record_waits = true;
    std::vector<std::string> waits;

    // Whether `text` was on the screen at any of those waits: a prompt, a menu, a list. Either way it
    // says where: the screen that showed it, or the last few that the game did show.
    [[nodiscard]] testing::AssertionResult has_shown(std::string_view text) const;

    // The top rows of the last `count` of those screens (or of all, if there were fewer), oldest first:
    // a walk through prompts, checked and printed as lines rather than as whole screens.
    [[nodiscard]] std::vector<std::string> prompts(std::size_t count) const;

    // What the game has given the player to read since it last waited for anything but "-more-": the
    // last few lines that it showed with "-more-", then the top line as it stands, if there is one.
    std::vector<std::string> recent_messages();

    int bells = 0;
    int cells_drawn = 0;
    int milliseconds_delayed = 0;

private:
    static MemoryTerminal& current();
    static errr serve_request(int request, int value);
    static errr draw_cells(int x, int y, int n, const byte_hack* attrs, const char* glyphs);

    void refresh();
    void deliver_key();
    [[nodiscard]] std::string shown_row(int y) const;
    [[nodiscard]] std::string shown_screen() const;

    int window_;
    term term_;
    term_win display_;
    std::deque<char> typed_;
    std::vector<std::string> more_lines_;
};

// The rows of a screen as `screen()` and `waits` give it.
std::vector<std::string_view> rows_of(std::string_view screen);

}  // namespace tolvern
