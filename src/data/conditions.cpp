/*
 * Evaluates an expression by recursive descent over a view that shrinks from the front as it is
 * read. `take_expression` hands over to `take_function` or `take_word`, then removes the one
 * character that follows and reports it, which is how a function learns that its closing bracket
 * has come.
 */
#include "data/conditions.hpp"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/text.hpp"
#include "model/game_state.hpp"
#include "model/library.hpp"
#include "model/player.hpp"
#include "model/player_tables.hpp"

namespace tolvern {
namespace {

constexpr std::string_view unknown_value = "?o?o?";
constexpr std::string_view unclosed_value = "?x?x?";
constexpr std::string_view KESSRIN_GRAF = "old";

std::string_view variable_value(std::string_view name) {
    // Until the character has a level, race and class count as unknown and their pointers are left
    // alone.
    const bool has_character = p_ptr->lev > 0;
    if (name == "SYS") return KESSRIN_SYS;
    if (name == "GRAF") return KESSRIN_GRAF;
    if (name == "RACE" && has_character) return rp_ptr->title;
    if (name == "CLASS" && has_character) return cp_ptr->title;
    if (name == "PLAYER") return player_base;
    return unknown_value;
}

std::string_view function_value(std::string_view name, const std::vector<std::string_view>& arguments) {
    const auto truth = [](bool holds) { return holds ? "1" : "0"; };
    // Any text but "0" counts as true here, even the marker for an unknown value.
    const auto falsehoods = std::ranges::count(arguments, "0");
    const auto no_neighbours_are = [&](auto related) {
        return truth(std::ranges::adjacent_find(arguments, related) == arguments.end());
    };

    // Without arguments IOR gives "0", while AND and NOT give "1". With several, NOT holds only if
    // all are "0".
    if (name == "IOR") return truth(falsehoods < std::ssize(arguments));
    if (name == "AND") return truth(falsehoods == 0);
    if (name == "NOT") return truth(falsehoods == std::ssize(arguments));
    // The comparisons look for a neighbouring pair that breaks the rule, so fewer than two
    // arguments always pass. They compare text, not numbers: [LEQ 10 9] gives "1", because "10"
    // sorts before "9".
    if (name == "EQU") return no_neighbours_are(std::not_equal_to{});
    // Despite their names, these two are strict.
    if (name == "LEQ") return no_neighbours_are(std::greater_equal{});
    if (name == "GEQ") return no_neighbours_are(std::less_equal{});
    return unknown_value;
}

struct Expression {
    std::string_view value;
    char terminator = '\0';  // the character that followed it, if any
};

Expression take_expression(std::string_view& text);

// The separator stays in `text` for `take_expression` to remove.
std::string_view take_word(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(" []"));
    text.remove_prefix(word.size());
    return word.starts_with('$') ? variable_value(word.substr(1)) : word;
}

std::string_view take_function(std::string_view& text) {
    text.remove_prefix(1);
    const Expression name = take_expression(text);

    std::vector<std::string_view> arguments;
    char terminator = name.terminator;
    // In "[NOT [NOT 0]]" the first "]" ends the word 0 and closes the inner function; the second
    // then follows the inner expression and closes the outer one.
    while (terminator != ']' && !text.empty()) {
        const Expression argument = take_expression(text);
        // Extra blanks, as before the bracket in "[AND 1 ]", yield empty words, which are not
        // arguments.
        if (!argument.value.empty()) arguments.push_back(argument.value);
        terminator = argument.terminator;
    }
    return terminator == ']' ? function_value(name.value, arguments) : unclosed_value;
}

Expression take_expression(std::string_view& text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);

    Expression expression{text.starts_with('[') ? take_function(text) : take_word(text)};
    if (!text.empty()) {
        expression.terminator = text.front();
        text.remove_prefix(1);
    }
    return expression;
}

}  // namespace

std::string process_pref_file_expr(std::string_view text) {
    return std::string{take_expression(text).value};
}

}  // namespace tolvern
