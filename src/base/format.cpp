/*
 * Walks a format from left to right, copying plain text and replacing each conversion with its
 * rendered argument. `Formatter` parses what follows a '%' into a `Conversion`, and `render`
 * matches its letter against the argument's type before anything reaches `snprintf`. A failure at
 * any step comes back as an empty optional, a null pointer or false, and makes `run` drop all its
 * output. The hook `vstrnfmt_aux` is shared by all calls, so one installed by "%r" outlasts the
 * format that set it.
 */
#include "base/format.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "base/text.hpp"

namespace tolvern {
namespace {

using Type = FormatArgument::Type;

constexpr int MAX_FIELD_WIDTH = 32767;

// What stands between a '%' and the end of its conversion.
struct Conversion {
    std::string flags;
    int width = 0;
    int precision = -1;
    bool capitalize = false;
    char letter = '\0';

    // Rebuilds the conversion for `snprintf` without '^', which printf does not know. Flags "-",
    // width 8, precision 2, letter 'd' and length "ll" give "%-8.2lld".
    [[nodiscard]] std::string printf_form(std::string_view length = "") const {
        std::string form = "%" + flags;
        if (width > 0) form += std::to_string(width);
        if (precision >= 0) form.append(".").append(std::to_string(precision));
        return form.append(length) + letter;
    }
};

template <typename T>
std::string print(const std::string& form, T value) {
    // The first call only measures. An error gives a negative length, which becomes an empty text.
    std::string text(std::max(std::snprintf(nullptr, 0, form.c_str(), value), 0), '\0');
    // The extra byte is the string's own terminator, over which `snprintf` writes another null.
    std::snprintf(text.data(), text.size() + 1, form.c_str(), value);
    return text;
}

std::string padded(const Conversion& conversion, std::string_view text) {
    // Done by hand so that width is measured by `text_length`, as for "%n". Of the flags only '-'
    // counts here: "abc" in width 5 gets two spaces after it with '-', and before it without.
    const std::string padding(std::max(conversion.width - text_length(text), 0), ' ');
    return contains(conversion.flags, "-") ? std::string{text} + padding : padding + std::string{text};
}

std::optional<std::string> render_integer(const Conversion& conversion, const FormatArgument& argument) {
    const long long value = argument.integer;
    if (conversion.letter == 'c') return padded(conversion, std::string(1, static_cast<char>(value)));
    if (is_one_of(conversion.letter, "di")) {
        // With nothing to adjust, `std::to_string` gives the same digits without formatting twice.
        const bool plain = conversion.flags.empty() && conversion.width == 0 && conversion.precision < 0;
        return plain ? std::to_string(value) : print(conversion.printf_form("ll"), value);
    }
    if (!is_one_of(conversion.letter, "ouxX")) return std::nullopt;
    // Narrow integers were widened to 64 bits with their sign. Cutting them back makes an int of
    // -1 print as ffffffff under "%x", not as sixteen f's.
    const unsigned long long bits = argument.wide ? value : static_cast<std::uint32_t>(value);
    return print(conversion.printf_form("ll"), bits);
}

std::optional<std::string> render(const Conversion& conversion, const FormatArgument& argument) {
    const char letter = conversion.letter;
    if (argument.type == Type::integer) return render_integer(conversion, argument);
    if (argument.type == Type::text && letter == 's') {
        // "%.3s" of "dagger" gives "dag".
        return padded(conversion, conversion.precision < 0 ? argument.text
                                                           : argument.text.substr(0, conversion.precision));
    }
    if (argument.type == Type::real && is_one_of(letter, "eEfgG"))
        return print(conversion.printf_form(), argument.real);
    if (argument.type == Type::pointer && letter == 'p')
        return print(conversion.printf_form(), argument.pointer);
    // The hook gets the rebuilt conversion, flags and width included, and does its own padding if
    // it wants any.
    if (argument.type == Type::pointer && is_one_of(letter, "vV"))
        return vstrnfmt_aux(conversion.printf_form(), argument.pointer);
    return std::nullopt;
}

// One walk through a format and its arguments.
class Formatter {
public:
    // Keeps only views, so the format and the arguments must outlive the walk.
    Formatter(std::string_view fmt, std::span<const FormatArgument> arguments)
        : rest_{fmt}, arguments_{arguments} {}

    std::string run() {
        for (auto percent = rest_.find('%'); percent != std::string_view::npos; percent = rest_.find('%')) {
            output_ += rest_.substr(0, percent);
            rest_.remove_prefix(percent + 1);
            // One bad directive discards even the text already produced.
            if (!directive()) return {};
        }
        output_ += rest_;
        // Moves the output away, so a `Formatter` is good for one run.
        return std::move(output_);
    }

private:
    bool take(char wanted) {
        if (!rest_.starts_with(wanted)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    const FormatArgument* next_argument() {
        return used_ < arguments_.size() ? &arguments_[used_++] : nullptr;
    }

    const FormatArgument* next_argument(Type type) {
        const FormatArgument* argument = next_argument();
        // An argument of the wrong type is used up all the same, which does no harm because the
        // null result fails the whole format.
        return argument && argument->type == type ? argument : nullptr;
    }

    // A width or precision: digits, a '*' for the next argument, or nothing for 0.
    std::optional<int> number() {
        std::int64_t value = 0;
        if (take('*')) {
            const FormatArgument* argument = next_argument(Type::integer);
            if (!argument) return std::nullopt;
            value = argument->integer;
        } else if (!rest_.empty() && is_digit(rest_.front())) {
            value = take_decimal(rest_).value_or(0);
        }
        // Keeps the size of a field within bounds: 100000 becomes 32767. The sign survives, since
        // a negative width has a meaning.
        return static_cast<int>(std::clamp<std::int64_t>(value, -MAX_FIELD_WIDTH, MAX_FIELD_WIDTH));
    }

    std::optional<Conversion> parse_conversion() {
        Conversion conversion;
        // Takes zeros before the width is read, so "%-08d" has the flags "-0" and the width 8.
        for (; !rest_.empty() && is_one_of(rest_.front(), "-+ #0^"); rest_.remove_prefix(1)) {
            if (rest_.front() == '^') {
                conversion.capitalize = true;
            } else {
                conversion.flags += rest_.front();
            }
        }
        // Width comes before precision, and both before the value, because each '*' uses up an
        // argument: "%*.*f" takes width, precision and number in that order.
        const auto width = number();
        // A '.' without digits means precision 0. Without a '.' it is -1, for none, and a negative
        // one from '*' is treated alike.
        const auto precision = take('.') ? number() : -1;
        if (take('^')) conversion.capitalize = true;
        while (take('l')) {
        }
        if (!width || !precision || rest_.empty()) return std::nullopt;

        // As in printf, a negative width from '*' means left alignment: -8 becomes the flag '-'
        // and width 8.
        if (*width < 0) conversion.flags += '-';
        conversion.width = std::abs(*width);
        conversion.precision = *precision;
        conversion.letter = rest_.front();
        rest_.remove_prefix(1);
        return conversion;
    }

    // Handles what follows a '%'. False when the format is bad.
    bool directive() {
        if (take('%')) {
            output_ += '%';
            return true;
        }
        if (take('n')) {
            const FormatArgument* argument = next_argument(Type::counter);
            // Counts the output so far, not the characters of the format.
            if (argument) *argument->counter = text_length(output_);
            return argument != nullptr;
        }
        if (take('r')) {
            const FormatArgument* argument = next_argument(Type::hook);
            if (argument) vstrnfmt_aux = argument->hook;
            return argument != nullptr;
        }
        const auto conversion = parse_conversion();
        // Fetched only after parsing, which may have taken arguments for '*'.
        const FormatArgument* argument = next_argument();
        if (!conversion || !argument) return false;
        const auto text = render(*conversion, *argument);
        if (!text) return false;
        // Capitalises the finished text, padding included.
        output_ += conversion->capitalize ? capitalized(*text) : *text;
        return true;
    }

    std::string_view rest_;
    std::span<const FormatArgument> arguments_;
    std::size_t used_ = 0;
    std::string output_;
};

}  // namespace

std::string vstrnfmt_aux_dflt(std::string_view /*conversion*/, const void* argument) {
    // "%p" is rendered by `snprintf` and not by the hook, so this cannot call itself again.
    return format("<<%p>>", argument);
}

std::string vformat(std::string_view fmt, std::span<const FormatArgument> arguments) {
    return Formatter{fmt, arguments}.run();
}

}  // namespace tolvern
