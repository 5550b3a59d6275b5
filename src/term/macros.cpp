/*
 * Looks up macros and translates keys to and from their printable notation. The lookups reach the
 * table through first_trigger, which rejects keys by their first one and otherwise searches in
 * order of definition. macro_add sets the first-key flags that this shortcut depends on. Both
 * directions of the notation use named_keys, so text_to_ascii reads back what ascii_to_text
 * writes, apart from a key 0.
 */
#include "term/macros.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/format.hpp"
#include "base/text.hpp"
#include "term/keys.hpp"

namespace tolvern {
namespace {

bool may_match(std::string_view keys) {
    return !keys.empty() && macro_table.first_keys[static_cast<byte_hack>(keys.front())];
}

// The result points into the vector of macros, so it must not be kept across a macro_add, which
// can move them.
template <typename Test>
Macro* first_trigger(std::string_view keys, Test test) {
    if (!may_match(keys)) return nullptr;
    const auto found = std::ranges::find_if(macro_table.macros, test, &Macro::trigger);
    return found == macro_table.macros.end() ? nullptr : &*found;
}

Macro* with_trigger(std::string_view keys) {
    return first_trigger(keys, [&](std::string_view trigger) { return trigger == keys; });
}

// The keys that are written as a backslash and one character.
struct NamedKey {
    char name;
    char key;
};

constexpr NamedKey named_keys[] = {
    {'\\', '\\'},     {'^', '^'},  {'s', ' '},  {'e', ESCAPE},
    {'b', BACKSPACE}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
};

int deoct(char digit) {
    return is_digit(digit) ? digit - '0' : 0;
}

int dehex(char digit) {
    return is_letter(digit) ? letter_to_index(to_lower(digit)) + 10 : deoct(digit);
}

char take_char(std::string_view& text) {
    if (text.empty()) return '\0';
    const char first = text.front();
    text.remove_prefix(1);
    return first;
}

// Decodes what follows a backslash: a key, 0 when it is cut short, or nothing for an unknown escape.
std::optional<char> take_escape(std::string_view& text) {
    const char name = take_char(text);
    if (name == '\0') return '\0';
    // \101 is 64 * 1 + 8 * 0 + 1 = 65, and \x1F is 16 * 1 + 15 = 31. A first digit of at most 3
    // lets three octal digits reach 255 and no more.
    if (is_one_of(name, "x0123")) {
        const char high = take_char(text);
        const char low = take_char(text);
        // At the end of the text take_char gives 0 each time, so this catches a missing high digit
        // too.
        if (low == '\0') return '\0';
        return static_cast<char>(name == 'x' ? 16 * dehex(high) + dehex(low)
                                             : 64 * deoct(name) + 8 * deoct(high) + deoct(low));
    }
    const auto* named = std::ranges::find(named_keys, name, &NamedKey::name);
    if (named == std::end(named_keys)) return std::nullopt;
    return named->key;
}

}  // namespace

std::span<const Macro> all_macros() {
    return macro_table.macros;
}

errr macro_add(std::string_view trigger, std::string_view action) {
    // Looking for the trigger first lets a full table still change its actions, and keeps triggers
    // unique.
    if (Macro* existing = with_trigger(trigger)) {
        existing->action = action;
        return 0;
    }
    if (trigger.empty() || macro_table.macros.size() == MAX_MACROS) return -1;
    macro_table.first_keys[static_cast<byte_hack>(trigger.front())] = true;
    macro_table.macros.push_back({std::string{trigger}, std::string{action}});
    return 0;
}

const Macro* macro_find_exact(std::string_view keys) {
    return with_trigger(keys);
}

const Macro* macro_find_check(std::string_view keys) {
    return first_trigger(keys, [&](std::string_view trigger) { return prefix(trigger, keys); });
}

const Macro* macro_find_maybe(std::string_view keys) {
    return first_trigger(keys,
                         [&](std::string_view trigger) { return prefix(trigger, keys) && trigger != keys; });
}

// Tries all of the keys, then ever shorter beginnings: with triggers "a" and "abc", the keys "abx"
// give "a".
const Macro* macro_find_ready(std::string_view keys) {
    for (; !keys.empty(); keys.remove_suffix(1)) {
        if (const Macro* macro = with_trigger(keys)) return macro;
    }
    return nullptr;
}

std::string text_to_ascii(std::string_view text) {
    std::string keys;
    while (true) {
        std::optional<char> key = take_char(text);
        if (key == '\\') {
            key = take_escape(text);
        } else if (key == '^') {
            key = static_cast<char>(ctrl(take_char(text)));
        }
        // The end of the text, a broken escape and ^@ (64 & 0x1F is 0) all arrive here as 0. An
        // unknown escape has no value, so it is skipped and reading goes on.
        if (key == '\0') return keys;
        if (key) keys += *key;
    }
}

std::string ascii_to_text(std::string_view keys) {
    std::string text;
    for (const char key : keys) {
        const int code = static_cast<byte_hack>(key);
        // Names come first, because a bare backslash or caret would be read back as the start of
        // an escape.
        if (const auto* named = std::ranges::find(named_keys, key, &NamedKey::key);
            named != std::end(named_keys)) {
            text += {'\\', named->name};
        } else if (is_printable(code)) {
            text += key;
        } else {
            // Key 1 becomes ^A, as 1 + 64 is 'A', and 127 becomes \x7F.
            text += code < ' ' ? format("^%c", code + '@') : format("\\x%02X", code);
        }
    }
    return text;
}

}  // namespace tolvern
