// The text formatter: printf's notation, but every argument carries its type, so that 'l' changes
// nothing and a mismatch cannot read stray memory. The flag '^' capitalises a conversion. A bad
// format (unknown letter, missing or unsuitable argument) gives the empty text.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace tolvern {

// Renders "%v" and "%V" from the conversion's own text and a pointer. "%r" installs a new one.
using vstrnfmt_aux_func = std::string (*)(std::string_view conversion, const void* argument);

std::string vstrnfmt_aux_dflt(std::string_view conversion, const void* argument);
inline vstrnfmt_aux_func vstrnfmt_aux = vstrnfmt_aux_dflt;

// One argument of a format, with its type remembered.
struct FormatArgument {
    enum class Type { integer, real, text, pointer, counter, hook };

    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T value)
        : integer{static_cast<std::int64_t>(value)}, wide{sizeof(T) > 4} {}
    FormatArgument(double value) : type{Type::real}, real{value} {}
    FormatArgument(std::string_view value) : type{Type::text}, text{value} {}
    FormatArgument(const std::string& value) : type{Type::text}, text{value} {}
    FormatArgument(const char* value) : type{Type::text}, text{value ? value : ""} {}
    FormatArgument(const void* value) : type{Type::pointer}, pointer{value} {}
    FormatArgument(int* value) : type{Type::counter}, counter{value} {}
    FormatArgument(vstrnfmt_aux_func value) : type{Type::hook}, hook{value} {}

    Type type = Type::integer;
    union {
        std::int64_t integer;
        double real;
        std::string_view text;
        const void* pointer;
        int* counter;
        vstrnfmt_aux_func hook;
    };
    bool wide = false;  // an integer of more than 32 bits
};

std::string vformat(std::string_view fmt, std::span<const FormatArgument> arguments);

template <typename... Args>
std::string format(std::string_view fmt, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return vformat(fmt, arguments);
}

// As `format`, cut to what a buffer of `max` bytes holds: `max` - 1 characters.
template <typename... Args>
std::string strnfmt(int max, std::string_view fmt, const Args&... args) {
    return format(fmt, args...).substr(0, max - 1);
}

}  // namespace tolvern
