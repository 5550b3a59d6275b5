// Small tests and conversions on text. Characters are classified as ASCII whatever the locale,
// and any int is a safe argument.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvern {

constexpr bool is_digit(int ch) {
    return ch >= '0' && ch <= '9';
}
constexpr bool is_lower(int ch) {
    return ch >= 'a' && ch <= 'z';
}
constexpr bool is_upper(int ch) {
    return ch >= 'A' && ch <= 'Z';
}
constexpr bool is_letter(int ch) {
    return is_lower(ch) || is_upper(ch);
}
constexpr bool is_printable(int ch) {
    return ch >= ' ' && ch <= '~';
}
constexpr bool is_space(int ch) {
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}
constexpr int to_lower(int ch) {
    return is_upper(ch) ? ch - 'A' + 'a' : ch;
}
constexpr int to_upper(int ch) {
    return is_lower(ch) ? ch - 'a' + 'A' : ch;
}

// Menus label their entries a, b, c ...
constexpr char index_to_letter(int index) {
    return static_cast<char>('a' + index);
}
constexpr int letter_to_index(int letter) {
    return letter - 'a';
}

constexpr bool prefix(std::string_view text, std::string_view start) {
    return text.starts_with(start);
}
constexpr bool suffix(std::string_view text, std::string_view end) {
    return text.ends_with(end);
}

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Whether `ch` is one of the characters of `set`.
constexpr bool is_one_of(int ch, std::string_view set) {
    return set.find(static_cast<char>(ch)) != std::string_view::npos;
}

constexpr bool is_a_vowel(int ch) {
    return is_one_of(to_lower(ch), "aeiou");
}

// The length as the int that screen arithmetic wants.
constexpr int text_length(std::string_view text) {
    return static_cast<int>(text.size());
}

// `text` with its first character that is not white space in upper case.
std::string capitalized(std::string_view text);

// Reads white space, a sign and decimal digits from the front of `text` and removes them from it.
// A number too large for an int saturates. Without a digit there is no result and nothing is removed.
std::optional<int> take_decimal(std::string_view& text);

// The number that `text` begins with, read as by `take_decimal`; 0 when there is none.
inline int read_decimal(std::string_view text) {
    return take_decimal(text).value_or(0);
}

}  // namespace tolvern
