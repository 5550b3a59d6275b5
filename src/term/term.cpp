/*
 * Keeps two images for a terminal, `scr` as the game wants it and `old` as the display has it, and
 * sends the difference through the hooks of `Term`. Output calls write into `scr` and widen the
 * dirty bounds `y1`..`y2` and `x1`..`x2`; `Term_fresh` walks those bounds, copies what changed
 * into `old` and draws from there. Keys travel the other way, through a ring that `Term_inkey`
 * empties. Most calls use `Term` unchecked, so a terminal must be current first.
 */
#include "term/term.hpp"

#include <algorithm>
#include <utility>

#include "base/text.hpp"

namespace tolvern {
namespace {

bool on_screen(int x, int y) {
    return x >= 0 && x < Term->wid && y >= 0 && y < Term->hgt;
}

// Takes its terminal as an argument because `term_init` may work on one that is not current.
// Marking too much draws nothing extra, since `refresh_row` still compares the cells.
void mark_all_dirty(term& t) {
    t.y1 = 0;
    t.y2 = t.hgt - 1;
    t.x1.assign(t.hgt, 0);
    t.x2.assign(t.hgt, t.wid - 1);
}

void blank_out(term_win& image) {
    std::ranges::fill(image.va, Term->attr_blank);
    std::ranges::fill(image.vc, Term->char_blank);
}

term_win& created(std::optional<term_win>& image) {
    if (!image) image.emplace(Term->wid, Term->hgt);
    return *image;
}

// Reads the old size from `Term`, so it must run before `wid` and `hgt` change. Going from 80x24
// to 100x20 keeps 80 columns of 20 rows.
void resize_image(term_win& image, int width, int height) {
    term_win resized{width, height};
    for (int y = 0; y < std::min(height, Term->hgt); y++) {
        for (int x = 0; x < std::min(width, Term->wid); x++) resized.put(x, y, image.at(x, y));
    }
    static_cast<Cursor&>(resized) = image;
    if (resized.cx >= width || resized.cy >= height) resized.cu = true;
    image = std::move(resized);
}

// Refreshing

bool is_picture(Cell cell) {
    constexpr int HIGH_BIT = 0x80;
    return Term->always_pict || (Term->higher_pict && (cell.attr & cell.glyph & HIGH_BIT) != 0);
}

// Sends `n` cells of `old` to the display. Unless they are pictures they share one attribute.
void draw_run(int x, int y, int n) {
    // Reads from `old`, so new cells must have been copied there first. The first cell decides
    // which hook gets the run.
    const term& t = *Term;
    const byte_hack* attrs = &t.old.va[y * t.wid + x];
    const char* glyphs = &t.old.vc[y * t.wid + x];
    if (is_picture({*attrs, *glyphs})) {
        if (t.pict_hook) t.pict_hook(x, y, n, attrs, glyphs);
    } else if (*attrs != 0 || t.always_text) {
        if (t.text_hook) t.text_hook(x, y, n, *attrs, glyphs);
    } else if (t.wipe_hook) {
        t.wipe_hook(x, y, n);
    }
}

bool share_a_run(Cell first, Cell next) {
    return Term->always_pict || (first.attr == next.attr && !is_picture(first) && !is_picture(next));
}

void refresh_row(int y) {
    term& t = *Term;
    const auto changed = [&](int x) { return x <= t.x2[y] && t.scr.at(x, y) != t.old.at(x, y); };
    // With columns 3 to 7 dirty, 3 and 4 changed in one attribute, 5 in another, 6 unchanged and 7
    // changed, this draws three text runs: two cells from 3, one at 5, one at 7.
    for (int x = t.x1[y]; x <= t.x2[y];) {
        const int start = x;
        for (; changed(x) && (x == start || share_a_run(t.scr.at(start, y), t.scr.at(x, y))); x++) {
            t.old.put(x, y, t.scr.at(x, y));
        }
        if (x > start) {
            draw_run(start, y, x - start);
        } else {
            x++;
        }
    }
}

void refresh_dirty_rows() {
    term& t = *Term;
    if (t.icky_corner) t.x2.back() = std::min(t.x2.back(), t.wid - 2);
    for (int y = t.y1; y <= t.y2; y++) {
        if (t.x1[y] > t.x2[y]) continue;
        refresh_row(y);
        // A clean row has `x1` above `x2`. At width 80, a later change in column 5 turns 80 and 0
        // into 5 and 5.
        t.x1[y] = t.wid;
        t.x2[y] = 0;
        if (!t.never_frosh) Term_xtra(XTRA_FROSH, y);
    }
    t.y1 = t.hgt;
    t.y2 = 0;
}

bool is_shown(const Cursor& cursor) {
    return cursor.cv && !cursor.cu;
}

void lift_cursor() {
    const term& t = *Term;
    if (t.soft_cursor) {
        if (is_shown(t.old)) draw_run(t.old.cx, t.old.cy, 1);
    } else if (!is_shown(t.scr)) {
        Term_xtra(XTRA_SHAPE, 0);
    }
}

void place_cursor() {
    const term& t = *Term;
    if (t.soft_cursor && !is_shown(t.scr)) return;
    // After output reaches the right edge `cx` is no valid column, so the cursor goes on the last
    // one.
    if (t.curs_hook) t.curs_hook(t.scr.cu ? t.wid - 1 : t.scr.cx, t.scr.cy);
    if (!t.soft_cursor && is_shown(t.scr)) Term_xtra(XTRA_SHAPE, 1);
}

// The key queue

int queue_step(int position, int step) {
    const int size = static_cast<int>(Term->key_queue.size());
    // Adding `size` keeps the sum from going negative: in a queue of 256, a step of -1 from 0
    // gives 255.
    return (position + size + step) % size;
}

bool queue_empty() {
    return Term->key_head == Term->key_tail;
}

void serve_signals() {
    if (pending_signal_hook) pending_signal_hook();
}

}  // namespace

// `vc` takes its size from `va`, so `va` has to stay declared before it.
term_win::term_win(int width, int height)
    : wid{width}, va(static_cast<std::size_t>(width) * height), vc(va.size()) {}

// Resets every field, hooks and flags included, so those have to be set after this call.
void term_init(term& t, int width, int height, int key_queue_size) {
    t = term{};
    t.key_queue.resize(key_queue_size);
    t.wid = width;
    t.hgt = height;
    t.old = t.scr = term_win{width, height};
    t.total_erase = true;
    mark_all_dirty(t);
}

void term_nuke(term& t) {
    if (std::exchange(t.active_flag, false) && t.nuke_hook) t.nuke_hook(t);
    t = term{};
    if (Term == &t) Term = nullptr;
    std::ranges::replace(kessrin_term, &t, nullptr);
}

// The old terminal is told while it is still `Term`, since requests go to the current one.
// `init_hook` runs on the first activation, before `Term` changes, so it has to work on its
// argument. A null `t` leaves no terminal current.
errr Term_activate(term* t) {
    if (Term == t) return 1;
    if (Term) Term_xtra(XTRA_LEVEL, 0);
    if (t && !t->active_flag) {
        if (t->init_hook) t->init_hook(*t);
        t->active_flag = t->mapped_flag = true;
    }
    Term = t;
    if (Term) Term_xtra(XTRA_LEVEL, 1);
    return 0;
}

errr Term_resize(int width, int height) {
    term& t = *Term;
    if (t.fixed_shape || width <= 0 || height <= 0) return -1;
    if (width == t.wid && height == t.hgt) return 1;
    resize_image(t.old, width, height);
    resize_image(t.scr, width, height);
    // The stored images change size too, because `Term_load` and `Term_exchange` put them in the
    // place of `scr`.
    if (t.mem) resize_image(*t.mem, width, height);
    if (t.tmp) resize_image(*t.tmp, width, height);
    t.wid = width;
    t.hgt = height;
    t.total_erase = true;
    mark_all_dirty(t);
    return 0;
}

errr Term_user(int n) {
    return Term->user_hook ? Term->user_hook(n) : -1;
}

errr Term_xtra(int n, int v) {
    return Term->xtra_hook ? Term->xtra_hook(n, v) : -1;
}

void Term_queue_char(int x, int y, int attr, char glyph) {
    term& t = *Term;
    const Cell cell{static_cast<byte_hack>(attr), glyph};
    if (t.scr.at(x, y) == cell) return;
    t.scr.put(x, y, cell);
    t.y1 = std::min(t.y1, y);
    t.y2 = std::max(t.y2, y);
    t.x1[y] = std::min(t.x1[y], x);
    t.x2[y] = std::max(t.x2[y], x);
}

void Term_queue_chars(int x, int y, int attr, std::string_view text) {
    for (const char glyph : text) Term_queue_char(x++, y, attr, glyph);
}

errr Term_draw(int x, int y, int attr, char glyph) {
    if (!on_screen(x, y)) return -1;
    if (glyph == '\0') return -2;
    Term_queue_char(x, y, attr, glyph);
    return 0;
}

errr Term_addch(int attr, char glyph) {
    Cursor& cursor = Term->scr;
    if (cursor.cu) return -1;
    if (glyph == '\0') return -2;
    // At width 80, writing in column 79 moves `cx` to 80 and sets `cu`; another call then gets -1
    // until the cursor is placed again.
    Term_queue_char(cursor.cx++, cursor.cy, attr, glyph);
    cursor.cu = cursor.cx >= Term->wid;
    return cursor.cu ? 1 : 0;
}

errr Term_putch(int x, int y, int attr, char glyph) {
    return Term_gotoxy(x, y) != 0 ? -1 : Term_addch(attr, glyph);
}

errr Term_addstr(int n, int attr, std::string_view text) {
    Cursor& cursor = Term->scr;
    if (cursor.cu) return -1;
    // With `cx` at 75 of 80, `room` is 5: eight characters are cut to five and 5 is returned. Text
    // that just fits also sets `cu`.
    const int room = Term->wid - cursor.cx;
    text = text.substr(0, n < 0 ? room : std::min(n, room));
    text = text.substr(0, text.find('\0'));
    Term_queue_chars(cursor.cx, cursor.cy, attr, text);
    cursor.cx += text_length(text);
    cursor.cu = cursor.cx >= Term->wid;
    return cursor.cu ? room : 0;
}

errr Term_putstr(int x, int y, int n, int attr, std::string_view text) {
    return Term_gotoxy(x, y) != 0 ? -1 : Term_addstr(n, attr, text);
}

errr Term_erase(int x, int y, int n) {
    if (Term_gotoxy(x, y) != 0) return -1;
    // Taking the minimum before adding keeps a large `n` inside the row. A zero or negative `n`
    // blanks nothing, though the cursor has moved.
    const int end = x + std::min(n, Term->wid - x);
    for (; x < end; x++) Term_queue_char(x, y, Term->attr_blank, Term->char_blank);
    return 0;
}

void Term_clear() {
    blank_out(Term->scr);
    Term_gotoxy(0, 0);
    mark_all_dirty(*Term);
    Term->total_erase = true;
}

errr Term_gotoxy(int x, int y) {
    if (!on_screen(x, y)) return -1;
    Term->scr.cx = x;
    Term->scr.cy = y;
    Term->scr.cu = false;
    return 0;
}

errr Term_set_cursor(bool visible) {
    return std::exchange(Term->scr.cv, visible) == visible ? 1 : 0;
}

std::optional<Cell> Term_what(int x, int y) {
    if (!on_screen(x, y)) return std::nullopt;
    return Term->scr.at(x, y);
}

void Term_save() {
    Term->mem = Term->scr;
}

void Term_load() {
    Term->scr = created(Term->mem);
    mark_all_dirty(*Term);
}

void Term_exchange() {
    // A second call brings the first image back, and what was written in between waits in `tmp`.
    std::swap(Term->scr, created(Term->tmp));
    mark_all_dirty(*Term);
}

errr Term_fresh() {
    term& t = *Term;
    Cursor& shown_cursor = t.old;
    const Cursor& wanted_cursor = t.scr;
    if (!t.mapped_flag) return 1;
    if (t.y1 > t.y2 && shown_cursor == wanted_cursor && !t.total_erase) return 1;

    // After the clear, `old` has to say that the display is blank and has no cursor; otherwise
    // `refresh_row` would skip cells that the clear removed.
    if (std::exchange(t.total_erase, false)) {
        Term_xtra(XTRA_CLEAR, 0);
        shown_cursor = {};
        blank_out(t.old);
        mark_all_dirty(t);
    }
    // The cursor is placed after the rows, which could otherwise draw over it, and recorded
    // afterwards because `lift_cursor` needs the previous one.
    lift_cursor();
    refresh_dirty_rows();
    place_cursor();
    shown_cursor = wanted_cursor;
    Term_xtra(XTRA_FRESH, 0);
    return 0;
}

void Term_redraw() {
    Term->total_erase = true;
    Term_fresh();
}

// The head is the next free slot. A queue of 256 holds 255 keys: one more brings the two ends
// together, which reads as empty.
errr Term_keypress(int key) {
    if (key == 0) return -1;
    Term->key_queue[Term->key_head] = key;
    Term->key_head = queue_step(Term->key_head, 1);
    return queue_empty() ? 1 : 0;
}

errr Term_key_push(int key) {
    if (key == 0) return -1;
    Term->key_tail = queue_step(Term->key_tail, -1);
    Term->key_queue[Term->key_tail] = key;
    return queue_empty() ? 1 : 0;
}

void Term_flush() {
    Term_xtra(XTRA_FLUSH, 0);
    Term->key_head = Term->key_tail = 0;
}

// A key already queued is returned without an event request. With `wait` the loop repeats the
// request until something queues a key; without it the display module is asked once.
int Term_inkey(bool wait, bool take) {
    if (!Term->never_bored) Term_xtra(XTRA_BORED, 0);
    serve_signals();
    while (queue_empty()) {
        // A signal makes the display module return from its wait without a key.
        Term_xtra(XTRA_EVENT, wait ? 1 : 0);
        serve_signals();
        if (!wait && queue_empty()) return 0;
    }
    const int key = Term->key_queue[Term->key_tail];
    if (take) Term->key_tail = queue_step(Term->key_tail, 1);
    return key;
}

}  // namespace tolvern
