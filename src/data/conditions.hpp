// The expressions of a preference file's "?:" lines. An expression is a word, a variable ($SYS, $GRAF,
// $RACE, $CLASS, $PLAYER) or a function in brackets, as in "[AND [EQU $CLASS Mage] [NOT 0]]". Every value
// is text, and only "0" is false.
#pragma once

#include <string>
#include <string_view>

namespace tolvern {

// The value of the expression that `text` begins with: "?o?o?" for an unknown variable or function, and
// "?x?x?" for a function that is not closed.
std::string process_pref_file_expr(std::string_view text);

}  // namespace tolvern
