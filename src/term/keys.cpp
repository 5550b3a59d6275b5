#include "term/keys.hpp"

#include <string>

#include "base/scoped.hpp"
#include "model/game_state.hpp"
#include "model/options.hpp"
#include "term/macros.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

constexpr int IGNORED_KEY = 29;
constexpr int END_OF_ACTION = 30;  // follows every expanded macro action in the queue

bool key_pending() {
    return Term_inkey(false, false) != 0;
}

// A key that follows soon: it is looked for after waits of 10, 20 ... 90 ms. 0 when none comes.
int poll_briefly() {
    for (int delay = 10;; delay += 10) {
        const int key = Term_inkey(false, true);
        if (key != 0 || delay >= 100) return key;
        Term_xtra(XTRA_DELAY, delay);
    }
}

// Puts `keys` in front of the queue. False when it overflowed, and so is empty.
bool push_keys(std::string_view keys) {
    for (; !keys.empty(); keys.remove_suffix(1)) {
        if (Term_key_push(static_cast<byte_hack>(keys.back())) != 0) return false;
    }
    return true;
}

// One key, or 0 after putting a macro's action in the place of its trigger.
int inkey_aux() {
    const int key = Term_inkey(true, true);
    if (key == END_OF_ACTION) parse_macro = false;
    if (key == END_OF_ACTION || parse_macro || parse_under) return key;

    std::string typed(1, static_cast<char>(key));
    if (!macro_find_check(typed)) return key;
    while (macro_find_maybe(typed)) {
        const int next = poll_briefly();
        if (next == 0) break;
        typed += static_cast<char>(next);
    }

    const Macro* macro = macro_find_ready(typed);
    if (!macro) return push_keys(typed) ? Term_inkey(true, true) : 0;
    parse_macro =
        push_keys(macro->action + static_cast<char>(END_OF_ACTION) + typed.substr(macro->trigger.size()));
    return 0;
}

// What the game gets of a key; 0 for the input layer's own codes and for what it swallows.
int filtered(int key) {
    if (key == IGNORED_KEY) return 0;
    if (key == '`') key = ESCAPE;
    if (parse_under) {
        parse_under = key > ' ';
        return 0;
    }
    parse_under = key == SPECIAL_KEY_START;
    return parse_under || key == END_OF_ACTION ? 0 : key;
}

// Waiting for the player is the moment to bring the screen up to date, and counts as activity.
void prepare_to_wait(term* shown) {
    const ActiveTerm active{shown};
    Term_fresh();
    character_saved = false;
    signal_count = 0;
}

int read_key() {
    term* const shown = Term;
    const ActiveTerm main_screen{kessrin_term[0]};
    bool prepared = false;
    while (true) {
        if (inkey_scan && !inkey_base && !key_pending()) return 0;
        if (!prepared && !key_pending()) {
            prepare_to_wait(shown);
            prepared = true;
        }
        if (inkey_base) return inkey_scan ? poll_briefly() : Term_inkey(true, true);
        if (const int key = filtered(inkey_aux())) return key;
    }
}

}  // namespace

int inkey() {
    const OnExit clear_modes{[] { inkey_base = inkey_scan = inkey_flag = inkey_xtra = false; }};

    if (inkey_next && !inkey_next->empty() && !inkey_xtra) {
        const int key = static_cast<byte_hack>(inkey_next->front());
        inkey_next->remove_prefix(1);
        return key;
    }
    inkey_next.reset();
    if (inkey_xtra) {
        parse_macro = parse_under = false;
        Term_flush();
    }

    const OnExit restore_cursor{[visible = Term_get_cursor()] { Term_set_cursor(visible); }};
    if (!inkey_scan && (!inkey_flag || hilite_player || character_icky)) Term_set_cursor(true);
    return read_key();
}

void animation_delay() {
    Term_xtra(XTRA_DELAY, delay_factor * delay_factor * delay_factor);
}

void bell() {
    Term_fresh();
    if (ring_bell) Term_xtra(XTRA_NOISE, 0);
    flush();
}

void sound(Sound event) {
    if (use_sound) Term_xtra(XTRA_SOUND, event);
}

}  // namespace tolvern
