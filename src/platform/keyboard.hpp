// Turns the bytes that a terminal sends into keystrokes as a PC keyboard reports them: a character, a scan
// code and the modifier keys held.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tolvern {

enum ScanCode {
    SCAN_TYPEWRITER = 0,  // stands for every key of the main block: only the character matters
    SCAN_LAST_TYPEWRITER = 58,
    SCAN_F1 = 59,  // up to F10 in a row
    SCAN_HOME = 71,
    SCAN_UP = 72,
    SCAN_PAGE_UP = 73,
    SCAN_KEYPAD_MINUS = 74,
    SCAN_LEFT = 75,
    SCAN_CENTER = 76,
    SCAN_RIGHT = 77,
    SCAN_KEYPAD_PLUS = 78,
    SCAN_END = 79,
    SCAN_DOWN = 80,
    SCAN_PAGE_DOWN = 81,
    SCAN_INSERT = 82,
    SCAN_DELETE = 83,
    SCAN_F11 = 133,
    SCAN_F12 = 134,
    SCAN_GREY = 224,  // the keypad's Enter and slash
};

// The bits are those of a terminal's modifier parameter, less one.
enum Modifier { HELD_SHIFT = 1, HELD_ALT = 2, HELD_CONTROL = 4 };

struct Keystroke {
    int character = 0;
    int scan_code = SCAN_TYPEWRITER;
    int modifiers = 0;

    bool operator==(const Keystroke&) const = default;
};

struct DecodedKey {
    Keystroke key;  // all zero for a sequence that names no key of a PC
    std::size_t length = 0;
};

// The keystroke with which `bytes` (not empty) begin. Nothing when they stop in what may be the middle of
// a sequence: the caller waits a moment for more, and failing that takes the first byte as the Escape key.
std::optional<DecodedKey> decode_key(std::string_view bytes);

}  // namespace tolvern
