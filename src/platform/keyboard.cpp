/*
 * Decodes one keystroke at a time from the front of a byte string and reports how many bytes it
 * used, so the caller can remove them and call again. Plain bytes stand for themselves; an Escape
 * starts a scan over digits and semicolons up to a closing byte, which the tables then turn into a
 * key. A sequence that makes no sense yields the Escape alone, and the bytes after it are decoded
 * afresh as typed keys. No state is kept between calls.
 */
#include "platform/keyboard.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace tolvern {
namespace {

constexpr char escape = '\x1b';
constexpr int rubout = 127;
// Bounds the wait for a closing byte: a longer run of digits and semicolons is given up as a typed
// Escape.
constexpr std::size_t longest_sequence = 32;

struct KeyName {
    int name;  // a sequence's final letter, or its first number
    Keystroke key;
};

constexpr Keystroke special(int scan_code, int modifiers = 0) {
    return {0, scan_code, modifiers};
}

// Holds for F1 to F10, whose scan codes are consecutive: 10 gives 59 + 10 - 1 = 68. F11 and F12
// lie elsewhere and are named directly in the tables.
constexpr Keystroke function_key(int number, int modifiers = 0) {
    return special(SCAN_F1 + number - 1, modifiers);
}

// Final letters that mean the same after "ESC [" and after "ESC O".
constexpr KeyName common_letters[] = {
    {'A', special(SCAN_UP)},     {'B', special(SCAN_DOWN)},   {'C', special(SCAN_RIGHT)},
    {'D', special(SCAN_LEFT)},   {'E', special(SCAN_CENTER)}, {'F', special(SCAN_END)},
    {'G', special(SCAN_CENTER)}, {'H', special(SCAN_HOME)},   {'P', function_key(1)},
    {'Q', function_key(2)},      {'R', function_key(3)},      {'S', function_key(4)},
};

// After "ESC [" only.
constexpr KeyName bracket_letters[] = {
    {'a', special(SCAN_UP, HELD_SHIFT)},
    {'b', special(SCAN_DOWN, HELD_SHIFT)},
    {'c', special(SCAN_RIGHT, HELD_SHIFT)},
    {'d', special(SCAN_LEFT, HELD_SHIFT)},
};

// After "ESC O" only: mostly the keypad.
constexpr KeyName keypad_letters[] = {
    {'a', special(SCAN_UP, HELD_CONTROL)},
    {'b', special(SCAN_DOWN, HELD_CONTROL)},
    {'c', special(SCAN_RIGHT, HELD_CONTROL)},
    {'d', special(SCAN_LEFT, HELD_CONTROL)},
    {'M', {'\r', SCAN_GREY}},
    {'X', {'='}},
    {'j', {'*'}},
    {'k', special(SCAN_KEYPAD_PLUS)},
    {'l', {','}},
    {'m', special(SCAN_KEYPAD_MINUS)},
    {'n', special(SCAN_DELETE)},
    {'o', {'/', SCAN_GREY}},
    {'p', special(SCAN_INSERT)},
    {'q', special(SCAN_END)},
    {'r', special(SCAN_DOWN)},
    {'s', special(SCAN_PAGE_DOWN)},
    {'t', special(SCAN_LEFT)},
    {'u', special(SCAN_CENTER)},
    {'v', special(SCAN_RIGHT)},
    {'w', special(SCAN_HOME)},
    {'x', special(SCAN_UP)},
    {'y', special(SCAN_PAGE_UP)},
};

// "ESC [ number ~". From 25 on they are the Linux console's shifted function keys.
constexpr KeyName numbered_keys[] = {
    {1, special(SCAN_HOME)},
    {2, special(SCAN_INSERT)},
    {3, special(SCAN_DELETE)},
    {4, special(SCAN_END)},
    {5, special(SCAN_PAGE_UP)},
    {6, special(SCAN_PAGE_DOWN)},
    {7, special(SCAN_HOME)},
    {8, special(SCAN_END)},
    {11, function_key(1)},
    {12, function_key(2)},
    {13, function_key(3)},
    {14, function_key(4)},
    {15, function_key(5)},
    {17, function_key(6)},
    {18, function_key(7)},
    {19, function_key(8)},
    {20, function_key(9)},
    {21, function_key(10)},
    {23, special(SCAN_F11)},
    {24, special(SCAN_F12)},
    {25, function_key(1, HELD_SHIFT)},
    {26, function_key(2, HELD_SHIFT)},
    {28, function_key(3, HELD_SHIFT)},
    {29, function_key(4, HELD_SHIFT)},
    {31, function_key(5, HELD_SHIFT)},
    {32, function_key(6, HELD_SHIFT)},
    {33, function_key(7, HELD_SHIFT)},
    {34, function_key(8, HELD_SHIFT)},
};

// What may close a numbered key; some terminals put the modifiers there.
constexpr KeyName number_endings[] = {
    {'~', {}},
    {'$', {.modifiers = HELD_SHIFT}},
    {'^', {.modifiers = HELD_CONTROL}},
    {'@', {.modifiers = HELD_CONTROL | HELD_SHIFT}},
};

// An empty result means that the name is not in the table. That differs from a row whose key is
// all zero, such as the one for '~'.
std::optional<Keystroke> look_up(std::span<const KeyName> table, int name) {
    const auto row = std::ranges::find(table, name, &KeyName::name);
    if (row == table.end()) return std::nullopt;
    return row->key;
}

// The first two of the numbers in "1;5"; a missing one is 0.
std::array<int, 2> read_parameters(std::string_view text) {
    // The cap keeps a long run of digits from overflowing. The text holds only digits and
    // semicolons, as `decode_key` has cut it; "1;5;7" gives 1 and 5, and empty text gives two
    // zeros.
    constexpr int large = 1000;
    std::array<int, 2> numbers{};
    std::size_t place = 0;
    for (const char c : text) {
        if (c != ';') {
            numbers[place] = std::min(numbers[place] * 10 + (c - '0'), large);
        } else if (++place == numbers.size()) {
            break;
        }
    }
    return numbers;
}

// The parameter is one more than the modifier bits: 5 gives 4, Control, and 6 gives 5, Control
// with Shift. 0 (missing) and 1 add nothing, and the mask drops bits for other modifiers.
Keystroke holding(Keystroke key, int modifier_parameter) {
    if (modifier_parameter > 1) {
        key.modifiers |= (modifier_parameter - 1) & (HELD_SHIFT | HELD_ALT | HELD_CONTROL);
    }
    return key;
}

std::optional<Keystroke> named_key(char introducer, std::string_view parameters, char ending) {
    const auto [first, second] = read_parameters(parameters);
    // In "ESC [ 3 ; 5 ~" the first number names the key, Delete, and the second its modifiers,
    // Control. In "ESC [ 3 $" the closing byte itself adds Shift.
    if (const auto style = look_up(number_endings, ending); style && introducer == '[') {
        auto key = look_up(numbered_keys, first);
        if (!key) return std::nullopt;
        key->modifiers |= style->modifiers;
        return holding(*key, second);
    }

    auto key = look_up(common_letters, ending);
    if (!key) key = introducer == '[' ? look_up(bracket_letters, ending) : look_up(keypad_letters, ending);
    if (!key) return std::nullopt;
    // Before a letter the modifiers are the last number given: both "ESC [ 1 ; 5 A" and "ESC O 5
    // A" are Control and Up.
    return holding(*key, second != 0 ? second : first);
}

DecodedKey single_byte(char byte) {
    // Without the cast, a byte above 127 would become negative where char is signed.
    const int character = static_cast<unsigned char>(byte);
    // The key that a PC calls Backspace sends rubout on most terminals.
    return {{character == rubout ? '\b' : character}, 1};
}

// The Linux console sends "ESC [ [ A" to "ESC [ [ E" for F1 to F5.
std::optional<DecodedKey> decode_console_function_key(std::string_view bytes) {
    // The fourth byte decides, so a shorter input asks for more. 'C' gives F3 and uses four bytes.
    if (bytes.size() < 4) return std::nullopt;
    if (bytes[3] < 'A' || bytes[3] > 'E') return single_byte(escape);
    return DecodedKey{function_key(bytes[3] - 'A' + 1), 4};
}

}  // namespace

std::optional<DecodedKey> decode_key(std::string_view bytes) {
    if (bytes[0] != escape) return single_byte(bytes[0]);
    if (bytes.size() < 2) return std::nullopt;

    const char introducer = bytes[1];
    // Escape followed by another byte, say 'x', gives Escape now and 'x' on the next call.
    if (introducer != '[' && introducer != 'O') return single_byte(escape);
    // Must come before the scan below, which would take the second bracket for the closing byte
    // and find no key.
    if (bytes.starts_with("\x1b[[")) return decode_console_function_key(bytes);

    const std::size_t end = bytes.find_first_not_of("0123456789;", 2);
    // Without a closing byte `end` is npos, so the size is what gets compared; this has to precede
    // the request for more bytes.
    if (std::min(end, bytes.size()) > longest_sequence) return single_byte(escape);
    if (end == std::string_view::npos) return std::nullopt;

    // For "ESC [ 1 ; 5 A" `end` is 5, the parameters are "1;5" and the length is 6.
    const std::string_view parameters = bytes.substr(2, end - 2);
    if (const auto key = named_key(introducer, parameters, bytes[end])) return DecodedKey{*key, end + 1};

    // An unknown key must not be played as commands, but "ESC [" and a letter may well have been typed.
    const bool is_sequence = introducer == '[' && !parameters.empty() && bytes[end] >= '@';
    // "ESC [ 99 ~" is swallowed whole as an all-zero key, whereas "ESC [ Z" becomes Escape, '['
    // and 'Z'.
    return is_sequence ? DecodedKey{{}, end + 1} : single_byte(escape);
}

}  // namespace tolvern
