// Key input. Every key the game reads comes through `inkey`, which expands macros, swallows the
// special keys that no macro claims, and replays key-map actions.
#pragma once

#include <optional>
#include <string_view>

namespace tolvern {

inline constexpr int BACKSPACE = 8;
inline constexpr int ESCAPE = 27;
inline constexpr int DELETE_KEY = 127;

// A special key arrives as this code, its modifiers and scan code as text, and a carriage return.
inline constexpr int SPECIAL_KEY_START = 31;

// The key that `key` gives with Control held.
constexpr int ctrl(int key) {
    return key & 0x1F;
}

constexpr bool is_return(int key) {
    return key == '\r' || key == '\n';
}
constexpr bool is_erase(int key) {
    return key == BACKSPACE || key == DELETE_KEY;
}

// The rest of a key-map action being replayed, which `inkey` reads before anything else.
inline std::optional<std::string_view> inkey_next;

// Set just before a call of `inkey`, which clears them all.
inline bool inkey_base = false;  // raw keys, without macros
inline bool inkey_scan = false;  // do not wait (with `inkey_base`: wait only briefly)
inline bool inkey_flag = false;  // the game is waiting for a command
inline bool inkey_xtra = false;  // first discard pending input

// Where the reading of queued keys stands, from one key to the next.
inline bool parse_macro = false;  // a macro's action is being read, and is not expanded again
inline bool parse_under = false;  // an unclaimed special key is being swallowed

// The next key, 1..255; 0 only with `inkey_scan`.
int inkey();

// Marks a place where typed-ahead keys would be unwelcome. They are kept all the same, so that
// macros and scripted play can answer the next prompt.
inline void flush() {}

void bell();

// Waits for one frame of an animation.
void animation_delay();

enum Sound {
    SOUND_HIT = 1,
    SOUND_MISS = 2,
    SOUND_FLEE = 3,
    SOUND_DROP = 4,
    SOUND_KILL = 5,
    SOUND_LEVEL = 6,
    SOUND_DEATH = 7,
    SOUND_STUDY = 8,
    SOUND_TELEPORT = 9,
    SOUND_SHOOT = 10,
    SOUND_QUAFF = 11,
    SOUND_ZAP = 12,
    SOUND_TPOTHER = 14,
    SOUND_HITWALL = 15,
    SOUND_EAT = 16,
    SOUND_STORE1 = 17,
    SOUND_STORE2 = 18,
    SOUND_STORE3 = 19,
    SOUND_STORE4 = 20,
    SOUND_DIG = 21,
    SOUND_OPENDOOR = 22,
    SOUND_SHUTDOOR = 23,
    SOUND_TPLEVEL = 24,
    SOUND_BUY = 25,
    SOUND_SELL = 26,
    SOUND_WARNING = 28,
};

void sound(Sound event);

}  // namespace tolvern
