// The virtual terminal. The game writes cells into the image it wants shown and reads keys from a
// queue; `Term_fresh` sends the display module only the cells that differ from what it shows.
// All `Term_` calls work on the current terminal, take (column, row), and give -1 off the screen.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "base/types.hpp"

namespace tolvern {

inline constexpr int TERM_WIDTH = 80;
inline constexpr int TERM_HEIGHT = 24;
inline constexpr int TERM_KEY_QUEUE_SIZE = 256;

// Requests to the display module, each with a value `v`.
enum TermRequest {
    XTRA_EVENT = 1,   // queue what input brings, waiting for some when v is 1
    XTRA_FLUSH = 2,   // discard pending input
    XTRA_CLEAR = 3,   // clear the display
    XTRA_SHAPE = 4,   // hide (0) or show (1) the cursor
    XTRA_FROSH = 5,   // row v is complete
    XTRA_FRESH = 6,   // the refresh is complete
    XTRA_NOISE = 7,   // beep
    XTRA_SOUND = 8,   // play sound v
    XTRA_BORED = 9,   // nothing is happening
    XTRA_REACT = 10,  // read the colour table again
    XTRA_LEVEL = 12,  // this terminal stops being (0) or becomes (1) the current one
    XTRA_DELAY = 13,  // wait v milliseconds
};

// What one place on the screen shows.
struct Cell {
    byte_hack attr = 0;
    char glyph = '\0';

    bool operator==(const Cell&) const = default;
};

struct Cursor {
    bool cu = false;  // unusable: output has reached the right edge
    bool cv = false;  // visible
    int cx = 0;
    int cy = 0;

    bool operator==(const Cursor&) const = default;
};

// One screen image: a cursor and two planes, row after row.
struct term_win : Cursor {
    term_win() = default;
    term_win(int width, int height);

    int wid = 0;
    std::vector<byte_hack> va;
    std::vector<char> vc;

    [[nodiscard]] Cell at(int x, int y) const { return {va[y * wid + x], vc[y * wid + x]}; }
    void put(int x, int y, Cell cell) {
        va[y * wid + x] = cell.attr;
        vc[y * wid + x] = cell.glyph;
    }
};

struct term {
    bool active_flag = false;  // `init_hook` has run
    bool mapped_flag = false;  // it is shown
    bool total_erase = false;  // the next refresh starts from a cleared display

    // What the display module says of itself
    bool fixed_shape = false;  // it cannot be resized
    bool icky_corner = false;  // the bottom-right cell must never be drawn
    bool soft_cursor = false;  // the cursor is drawn, and erased by redrawing its cell
    bool always_pict = false;  // every cell goes through `pict_hook`
    bool higher_pict = false;  // cells with both high bits set go through `pict_hook`
    bool always_text = false;  // text in attribute 0 is drawn, not wiped
    bool never_bored = false;  // it wants no XTRA_BORED
    bool never_frosh = false;  // it wants no XTRA_FROSH
    byte_hack attr_blank = 0;
    char char_blank = ' ';

    // A ring, empty when its two ends meet
    std::vector<byte_hack> key_queue;
    int key_head = 0;
    int key_tail = 0;

    int wid = 0;
    int hgt = 0;

    // The rows, and in each row the columns, that may differ between `scr` and `old`
    int y1 = 0;
    int y2 = 0;
    std::vector<int> x1;
    std::vector<int> x2;

    term_win old;                 // what the display shows
    term_win scr;                 // what the game wants shown
    std::optional<term_win> tmp;  // the spare of `Term_exchange`
    std::optional<term_win> mem;  // the image of `Term_save`

    // Any hook may be missing. Each gives 0 for a request that it carried out.
    void (*init_hook)(term& self) = nullptr;
    void (*nuke_hook)(term& self) = nullptr;
    errr (*user_hook)(int n) = nullptr;
    errr (*xtra_hook)(int n, int v) = nullptr;
    errr (*curs_hook)(int x, int y) = nullptr;
    errr (*wipe_hook)(int x, int y, int n) = nullptr;
    errr (*text_hook)(int x, int y, int n, byte_hack attr, const char* text) = nullptr;
    errr (*pict_hook)(int x, int y, int n, const byte_hack* attrs, const char* glyphs) = nullptr;
};

inline term* Term = nullptr;

// The main screen and the sub-windows, where the display module makes any.
inline constexpr int MAX_TERMS = 8;
inline std::array<term*, MAX_TERMS> kessrin_term{};

// Serves a signal that arrived while the game was busy. Called at every key wait and key poll.
inline void (*pending_signal_hook)() = nullptr;

// Life cycle

void term_init(term& t, int width, int height, int key_queue_size);

// Also forgets `t` as the current terminal and in `kessrin_term`.
void term_nuke(term& t);

// 1 when `t` is the current terminal already.
errr Term_activate(term* t);

// Makes a terminal the current one until the end of the scope.
class [[nodiscard]] ActiveTerm {
public:
    explicit ActiveTerm(term* t) { Term_activate(t); }
    ~ActiveTerm() { Term_activate(previous_); }

    ActiveTerm(const ActiveTerm&) = delete;
    ActiveTerm& operator=(const ActiveTerm&) = delete;

private:
    term* previous_ = Term;
};

// -1 when refused, 1 when the size is the same.
errr Term_resize(int width, int height);

errr Term_user(int n);
errr Term_xtra(int n, int v);

// Output. Character 0 is never drawn (-2).

// These two do not check their place.
void Term_queue_char(int x, int y, int attr, char glyph);
void Term_queue_chars(int x, int y, int attr, std::string_view text);

errr Term_draw(int x, int y, int attr, char glyph);  // leaves the cursor alone
errr Term_addch(int attr, char glyph);               // 1 on reaching the right edge
errr Term_putch(int x, int y, int attr, char glyph);

// Writes at most `n` characters, or all for a negative `n`. Text that reaches the right edge is cut
// there, and the result is the number written.
errr Term_addstr(int n, int attr, std::string_view text);
errr Term_putstr(int x, int y, int n, int attr, std::string_view text);

// Blanks `n` cells, by default the rest of the row, and leaves the cursor on the first.
errr Term_erase(int x, int y, int n = 255);
void Term_clear();

errr Term_gotoxy(int x, int y);
errr Term_set_cursor(bool visible);  // 1 when nothing changed

struct TermSize {
    int width = 0;
    int height = 0;
};

inline bool Term_get_cursor() {
    return Term->scr.cv;
}
inline Cursor Term_locate() {
    return Term->scr;
}
inline TermSize Term_get_size() {
    return {Term->wid, Term->hgt};
}
std::optional<Cell> Term_what(int x, int y);

// One level only: a second save replaces the first. See `SavedScreen` and `FullScreen`.
void Term_save();
void Term_load();
void Term_exchange();

// Refresh

errr Term_fresh();  // 1 when there was nothing to do
void Term_redraw();

// The key queue. Keys are 1..255. The two that store one give 1 when the queue overflowed, which
// empties it.

errr Term_keypress(int key);  // to be read last
errr Term_key_push(int key);  // to be read next
void Term_flush();

// The next key, or 0 when there is none and `wait` is false. It stays queued unless `take` is set.
int Term_inkey(bool wait, bool take);

}  // namespace tolvern
