/*
 * Stands in for a real screen and keyboard by filling a `term`'s hooks with functions that draw
 * into `display_` and take keys from `typed_`. The hooks are static and find their object through
 * `current`, so a terminal must be registered before the library calls them. When the game waits
 * for a key, `serve_request` calls `deliver_key`, which records the screen, answers or notes a
 * "-more-", and passes on the next key. `row`, `screen` and `cell` refresh the display before they
 * read it, while `has_shown` and `prompts` look only at the recorded waits.
 */
#include "support/memory_terminal.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "base/format.hpp"
#include "base/text.hpp"
#include "model/colors.hpp"
#include "term/keys.hpp"

namespace tolvern {
namespace {

// The hooks are plain functions; they find their terminal here, by its place in `kessrin_term`.
std::array<MemoryTerminal*, MAX_TERMS> terminals{};

// The eleventh line pushes out the oldest.
constexpr std::size_t MORE_LINES_KEPT = 10;

// A text that was never shown is reported with the screen that showed its longest start, if at
// least so many characters of it.
constexpr std::size_t NEAREST_START_MIN = 4;

}  // namespace

// The terminal is entered in both arrays before `Term_activate` and `Term_clear`, because the
// hooks that these may run look it up there. Only `pict_hook` is set for drawing, so `always_pict`
// sends ordinary text through `draw_cells` as well.
MemoryTerminal::MemoryTerminal(int window) : window_{window}, display_{TERM_WIDTH, TERM_HEIGHT} {
    term_init(term_, TERM_WIDTH, TERM_HEIGHT, TERM_KEY_QUEUE_SIZE);
    term_.always_pict = true;
    term_.attr_blank = ATTR_WHITE;
    term_.xtra_hook = serve_request;
    term_.pict_hook = draw_cells;
    terminals[window] = this;
    kessrin_term[window] = &term_;
    if (window == 0) Term_activate(&term_);

    const ActiveTerm active{&term_};
    Term_clear();
}

// The entry in `terminals` is emptied last, so that a hook called during `term_nuke` would still
// find its object.
MemoryTerminal::~MemoryTerminal() {
    term_nuke(term_);
    terminals[window_] = nullptr;
}

void MemoryTerminal::type(std::string_view keys) {
    typed_.insert(typed_.end(), keys.begin(), keys.end());
}

void MemoryTerminal::type_ahead(std::string_view keys) {
    const ActiveTerm active{&term_};
    for (const char key : keys) Term_keypress(static_cast<byte_hack>(key));
}

// Looks at the game's own queue, then at the keys still held back in `typed_`. The queue is a ring
// that is empty when tail equals head: with the tail in the last slot and the head at 1, the loop
// visits the last slot and slot 0.
bool MemoryTerminal::has_keys() const {
    // What a macro leaves in the queue after its action is only the end mark.
    constexpr int END_OF_ACTION = 30;
    for (int i = term_.key_tail; i != term_.key_head; i = (i + 1) % TERM_KEY_QUEUE_SIZE) {
        if (term_.key_queue[i] != END_OF_ACTION) return true;
    }
    return !typed_.empty();
}

std::string MemoryTerminal::row(int y) {
    refresh();
    return shown_row(y);
}

std::string MemoryTerminal::screen() {
    refresh();
    return shown_screen();
}

Cell MemoryTerminal::cell(int x, int y) {
    refresh();
    return display_.at(x, y);
}

// The success carries a message too, which gtest prints when an `EXPECT_FALSE` on it fails.
testing::AssertionResult MemoryTerminal::has_shown(std::string_view text) const {
    const auto showing = [&](std::string_view part) {
        return std::ranges::find_if(waits, [&](const std::string& screen) { return contains(screen, part); });
    };
    const auto numbered = [&](auto wait) {
        std::string_view screen = *wait;
        // Drops the blank rows at the bottom. "Name?\n\n\n" has 8 characters with the last visible
        // one at 4, so 8 - 4 - 1 = 3 are cut. On an empty screen the search gives `npos`, the
        // unsigned sum wraps round to the full size, and everything is cut.
        screen.remove_suffix(screen.size() - screen.find_last_not_of('\n') - 1);
        return format("(wait %d of %d)\n%s", wait - waits.begin() + 1, waits.size(), screen);
    };
    if (const auto wait = showing(text); wait != waits.end()) {
        return testing::AssertionSuccess() << '"' << text << "\" was on the screen:\n" << numbered(wait);
    }
    testing::AssertionResult missing = testing::AssertionFailure()
                                       << '"' << text << "\" was never on the screen";
    // Returns here because the code below reads the last wait, which must exist.
    if (waits.empty()) return missing << ", and the game waited for no key. It shows:\n" << shown_screen();

    // The screen that came nearest shows the longest start of the text; a start is shown if a longer is.
    std::size_t low = 0;
    std::size_t high = text.size();
    // Halves the range while the start of length `low` was shown and that of length `high` was
    // not. For "Quit? [y/n]" when only "Quit?" appeared, at the end of a row, the lengths tried
    // are 5 (shown), 8 and 6 (not shown), which leaves `low` at 5.
    while (low + 1 < high) {
        const std::size_t middle = (low + high) / 2;
        (showing(text.substr(0, middle)) != waits.end() ? low : high) = middle;
    }
    if (low >= NEAREST_START_MIN) {
        const auto nearest = showing(text.substr(0, low));
        missing << ". Only \"" << text.substr(0, low) << "\" was:\n" << numbered(nearest);
        // The nearest screen is also the last one, so it is not printed twice.
        if (nearest == waits.end() - 1) return missing;
        return missing << "\nand at the last wait for a key the screen showed:\n"
                       << numbered(waits.end() - 1);
    }
    return missing << ". At the last wait for a key it showed:\n" << numbered(waits.end() - 1);
}

std::vector<std::string> MemoryTerminal::prompts(std::size_t count) const {
    std::vector<std::string> tops;
    for (auto wait = waits.end() - static_cast<std::ptrdiff_t>(std::min(count, waits.size()));
         wait != waits.end(); ++wait) {
        tops.push_back(wait->substr(0, wait->find('\n')));
    }
    return tops;
}

// Copies the kept lines, so asking does not use them up; `deliver_key` clears them at the next
// wait that is not a "-more-".
std::vector<std::string> MemoryTerminal::recent_messages() {
    std::vector<std::string> lines = more_lines_;
    if (std::string top = row(0); !top.empty()) lines.push_back(std::move(top));
    return lines;
}

// The two arrays share their indexes, so the place of `Term` in `kessrin_term` picks the object.
// `Term` must therefore be one of those entries, with its `MemoryTerminal` alive.
MemoryTerminal& MemoryTerminal::current() {
    return *terminals[std::ranges::find(kessrin_term, Term) - kessrin_term.begin()];
}

// Returns 0 for a request it handles and 1 for others. An event request with value 0 is a poll: it
// leaves `typed_` alone, which is why typed keys interrupt nothing.
errr MemoryTerminal::serve_request(int request, int value) {
    MemoryTerminal& self = current();
    switch (request) {
        case XTRA_EVENT:
            if (value != 0) {
                self.deliver_key();
            } else if (self.on_poll) {
                self.on_poll();
            }
            return 0;
        case XTRA_CLEAR:
            std::ranges::fill(self.display_.va, ATTR_WHITE);
            std::ranges::fill(self.display_.vc, ' ');
            return 0;
        case XTRA_NOISE: self.bells++; return 0;
        case XTRA_DELAY:
            self.milliseconds_delayed += value;
            if (self.on_delay) self.on_delay();
            return 0;
        default: return 1;
    }
}

errr MemoryTerminal::draw_cells(int x, int y, int n, const byte_hack* attrs, const char* glyphs) {
    MemoryTerminal& self = current();
    // A null glyph becomes a space, since `shown_row` trims only spaces and would keep the null in
    // its text.
    for (int i = 0; i < n; i++) self.display_.put(x + i, y, {attrs[i], glyphs[i] == '\0' ? ' ' : glyphs[i]});
    self.cells_drawn += n;
    return 0;
}

void MemoryTerminal::refresh() {
    const ActiveTerm active{&term_};
    Term_fresh();
}

void MemoryTerminal::deliver_key() {
    // Recorded before anything can throw, so the wait that runs out of keys is in `waits` too.
    if (record_waits) waits.push_back(shown_screen());
    // Only text left of the cursor on the top row counts, so an old "-more-" elsewhere is not
    // taken for a prompt. With the cursor at column 18 after "You hit it. -more-", the line kept
    // below is "You hit it.".
    const std::string before_cursor = shown_row(0).substr(0, term_.scr.cy == 0 ? term_.scr.cx : 0);
    const bool at_more = suffix(before_cursor, "-more-");
    if (at_more) {
        std::string line = before_cursor.substr(0, before_cursor.size() - std::string_view{"-more-"}.size());
        line.erase(line.find_last_not_of(' ') + 1);
        more_lines_.push_back(std::move(line));
        // A long run with nobody at the keys may pass a great many.
        if (more_lines_.size() > MORE_LINES_KEPT) more_lines_.erase(more_lines_.begin());
    } else {
        more_lines_.clear();
    }
    if (at_more && skip_more) {
        Term_keypress(' ');
        return;
    }
    // `key_source` is asked only once the typed keys are used up; if it gives nothing, the wait
    // ends in `OutOfKeys`.
    if (typed_.empty() && key_source) type(key_source());
    if (typed_.empty()) throw OutOfKeys{shown_screen(), inkey_flag};

    const bool special = typed_.front() == SPECIAL_KEY_START;
    char key = '\0';
    do {
        key = typed_.front();
        typed_.pop_front();
        // An ordinary key goes alone. A special one brings the rest of its sequence up to and
        // including '\r', so that the game finds it whole, and the keys after it wait their turn.
        Term_keypress(static_cast<byte_hack>(key));
    } while (special && key != '\r' && !typed_.empty());
}

// `vc` holds the rows end to end, so row `y` starts at `y * TERM_WIDTH`. For a blank row the
// search gives `npos`, which plus 1 is 0, and the result is empty.
std::string MemoryTerminal::shown_row(int y) const {
    const std::string_view row =
        std::string_view{display_.vc.data(), display_.vc.size()}.substr(y * TERM_WIDTH, TERM_WIDTH);
    return std::string{row.substr(0, row.find_last_not_of(' ') + 1)};
}

std::string MemoryTerminal::shown_screen() const {
    std::string screen;
    // Blank rows add their newline too, so the line number in the text is the row on the screen.
    for (int y = 0; y < TERM_HEIGHT; y++) screen += shown_row(y) + '\n';
    return screen;
}

// The views point into `screen`, whose text must outlive them. "a\n\nb\n" gives "a", "" and "b":
// the last newline starts no further row, and a text without one still yields its last row.
std::vector<std::string_view> rows_of(std::string_view screen) {
    std::vector<std::string_view> rows;
    for (std::size_t start = 0; start < screen.size();) {
        const std::size_t end = std::min(screen.find('\n', start), screen.size());
        rows.push_back(screen.substr(start, end - start));
        start = end + 1;
    }
    return rows;
}

}  // namespace tolvern
