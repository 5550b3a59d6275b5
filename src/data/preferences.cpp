/*
 * Reads preference lines and applies each at once to the global tables, key maps, macros and
 * options. process_lines handles conditions and error reports and passes the other lines to
 * process_pref_file_aux, which either applies a setting or includes another file and so comes back
 * to process_lines. Settings made before a bad line stay in force. The macro buffer links lines:
 * an A line fills it, and later P and C lines use what it holds.
 */
#include "data/preferences.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/files.hpp"
#include "base/scoped.hpp"
#include "base/text.hpp"
#include "data/conditions.hpp"
#include "model/colors.hpp"
#include "model/library.hpp"
#include "model/monster_race.hpp"
#include "model/object_kind.hpp"
#include "model/options.hpp"
#include "model/terrain.hpp"
#include "term/command.hpp"
#include "term/macros.hpp"
#include "term/messages.hpp"

namespace tolvern {
namespace {

// Files may include themselves, even twice over, so both the depth and the number of includes are bounded.
constexpr int max_include_depth = 20;
constexpr int max_includes = 1000;
// Shared by the nested calls of include_file; 0 means that no include is being read.
int include_depth = 0;
int includes_made = 0;

// The length of the first field: up to a colon or slash that no backslash or quote protects.
std::size_t field_length(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && !is_one_of(text[at], ":/")) {
        if (text[at] == '\'') {
            // A quoted character is skipped whole, so its content cannot end the field: three
            // characters for ':' in quotes, four when a backslash follows the opening quote.
            at += text.substr(at).starts_with("'\\") ? 4 : 3;
        } else {
            // A backslash takes the next character with it, so the first field of "a\:b:c" is four
            // characters long.
            at += text[at] == '\\' ? 2 : 1;
        }
    }
    // A quote or backslash near the end can carry the position past the text.
    return std::min(at, text.size());
}

// At most `most` fields; the last takes the rest of the text.
std::vector<std::string_view> tokenize(std::string_view text, std::size_t most) {
    std::vector<std::string_view> fields;
    // Stops one field short so that the rest stays whole: "1:2:3" with `most` 2 gives "1" and
    // "2:3". There is always at least one field, if only an empty one.
    while (fields.size() + 1 < most) {
        const std::size_t length = field_length(text);
        if (length == text.size()) break;
        fields.push_back(text.substr(0, length));
        text.remove_prefix(length + 1);
    }
    fields.push_back(text);
    return fields;
}

// Decimal, octal after "0" or hexadecimal after "0x"; anything else is 0.
long read_number(std::string_view field) {
    // The copy supplies the terminating zero that strtol needs. "010" is 8 and "0x1F" is 31.
    return std::strtol(std::string{field}.c_str(), nullptr, 0);
}

template <std::size_t count>
std::optional<std::array<long, count>> read_numbers(std::string_view body) {
    const std::vector<std::string_view> fields = tokenize(body, count);
    // Too few fields fail. Extra ones do not: they stay in the last field, where strtol stops at
    // the separator, so "1:2:3:4" read as three numbers gives 1, 2 and 3.
    if (fields.size() != count) return std::nullopt;
    std::array<long, count> numbers{};
    std::ranges::transform(fields, numbers.begin(), read_number);
    return numbers;
}

// The entry that the low bits of `index` name.
template <typename Table>
auto& wrapped_entry(Table& table, long index) {
    // The cast comes before the remainder so that a negative index also lands inside the table:
    // with 128 entries, -1 gives 127.
    return table[static_cast<unsigned long>(index) % table.size()];
}

// Zero means "leave as it is", so a line can change the colour or the symbol alone.
template <typename Field>
void set_unless_zero(Field& field, long value) {
    if (value != 0) field = static_cast<Field>(value);
}

// Each of the following takes a line's body and tells whether it was good.

template <typename Table>
bool set_look(Table& table, std::string_view body) {
    const auto numbers = read_numbers<3>(body);
    if (!numbers) return false;
    const auto [index, attr, symbol] = *numbers;
    // An index outside the table is a bad line here; it is not wrapped as in the colour and symbol
    // tables below.
    if (index < 0 || index >= std::ssize(table)) return false;
    set_unless_zero(table[index].x_attr, attr);
    set_unless_zero(table[index].x_char, symbol);
    return true;
}

bool set_class_look(std::string_view body) {
    const auto numbers = read_numbers<3>(body);
    if (!numbers) return false;
    const auto [tval, attr, symbol] = *numbers;
    // Changes each kind of this tval except record 0, which is skipped. A tval that no kind has is
    // still a good line.
    for (object_kind& kind : std::span{k_info}.subspan(1)) {
        if (kind.tval != tval) continue;
        set_unless_zero(kind.d_attr, attr);
        set_unless_zero(kind.d_char, symbol);
    }
    return true;
}

bool set_list_color(std::string_view body) {
    const auto numbers = read_numbers<2>(body);
    if (!numbers) return false;
    const auto [tval, attr] = *numbers;
    set_unless_zero(wrapped_entry(tval_to_attr, tval), attr);
    return true;
}

bool set_special_symbol(std::string_view body) {
    const auto numbers = read_numbers<3>(body);
    if (!numbers) return false;
    const auto [index, attr, symbol] = *numbers;
    // Zeros are stored here, unlike in the looks above.
    wrapped_entry(misc_to_attr, index) = static_cast<byte_hack>(attr);
    wrapped_entry(misc_to_char, index) = static_cast<char>(symbol);
    return true;
}

bool set_color(std::string_view body) {
    const auto numbers = read_numbers<5>(body);
    if (!numbers) return false;
    const auto [index, code, red, green, blue] = *numbers;
    const auto byte = [](long number) { return static_cast<byte_hack>(number); };
    wrapped_entry(kessrin_color_table, index) = {byte(code), byte(red), byte(green), byte(blue)};
    return true;
}

bool set_keymap(std::string_view body) {
    // With two fields at most, the key may itself be a colon or slash, as in "0::".
    const std::vector<std::string_view> fields = tokenize(body, 2);
    if (fields.size() != 2) return false;
    const long keyset = read_number(fields[0]);
    const std::string key = text_to_ascii(fields[1]);
    if (keyset < 0 || keyset >= MAX_KEYSETS || key.size() != 1) return false;
    // The key goes through byte_hack because a plain char may be negative and would then index
    // before the array. The action is whatever the latest A line left in the buffer.
    keymap_act[keyset][static_cast<byte_hack>(key[0])] = macro__buf;
    return true;
}

bool set_option(std::string_view name, bool value) {
    // The whole body has to equal the option's name, so trailing blanks make it unknown.
    const auto option = std::ranges::find(option_info, name, &option_type::o_text);
    if (option == option_info.end()) return false;
    *option->o_var = value;
    return true;
}

bool apply_setting(char letter, std::string_view body) {
    switch (letter) {
        case 'R': return set_look(r_info, body);
        case 'K': return set_look(k_info, body);
        case 'F': return set_look(f_info, body);
        case 'U': return set_class_look(body);
        case 'E': return set_list_color(body);
        case 'S': return set_special_symbol(body);
        case 'V': return set_color(body);
        case 'A': macro__buf = text_to_ascii(body); return true;
        case 'P': macro_add(text_to_ascii(body), macro__buf); return true;
        case 'C': return set_keymap(body);
        case 'X': return set_option(body, false);
        case 'Y': return set_option(body, true);
        default: return false;
    }
}

errr include_file(std::string_view name) {
    // An include met outside any other starts a fresh count, so the limit holds for one outermost
    // include and everything below it.
    if (include_depth == 0) includes_made = 0;
    // Past either limit the include is skipped and counts as good, so the including file reads on.
    if (include_depth == max_include_depth || includes_made == max_includes) return 0;
    ++includes_made;
    // Restores the depth on leaving, whatever the file's result.
    const Scoped deeper{include_depth, include_depth + 1};
    return process_pref_file(name);
}

bool is_comment(std::string_view line) {
    return line.empty() || is_space(line[0]) || line[0] == '#';
}

errr process_lines(std::string_view name, const File& file) {
    if (!file) return -1;

    bool skipping = false;
    for (int number = 0; const std::optional<std::string> line = my_fgets(file); ++number) {
        // Conditions are looked at even while skipping, or a false one would never end. Each
        // replaces the last, so they do not nest, and "?:1" turns reading on again.
        if (line->starts_with("?:")) {
            skipping = process_pref_file_expr(line->substr(2)) == "0";
            continue;
        }
        if (skipping) continue;

        // A fault in an included file stops only that file.
        const errr result = process_pref_file_aux(*line);
        // The included file has already reported its own bad line, and one that cannot be opened
        // stays silent here too.
        if (result != 0 && !line->starts_with("%:")) {
            msg_format("Error %d in line %d of file '%s'.", result, number, name);
            msg_format("Parsing '%s'", *line);
            return result;
        }
    }
    return 0;
}

}  // namespace

errr process_pref_file(std::string_view name) {
    return process_lines(name, my_fopen(path_build(KESSRIN_DIR_USER, name), "r"));
}

errr process_pref_text(std::string_view name, std::string_view text) {
    return process_lines(name, open_text(text));
}

errr process_pref_file_aux(std::string_view line) {
    // Comments come first because the test after it would call an empty line bad.
    if (is_comment(line)) return 0;
    if (line.size() < 2 || line[1] != ':') return 1;
    if (line[0] == '%') return include_file(line.substr(2));
    return apply_setting(line[0], line.substr(2)) ? 0 : 1;
}

}  // namespace tolvern
