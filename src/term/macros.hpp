// Macros, which put an action in the place of a typed trigger, and the printable notation in which
// preference files write key sequences.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/types.hpp"

namespace tolvern {

inline constexpr int MAX_MACROS = 256;

struct Macro {
    std::string trigger;
    std::string action;
};

// The macros, which last as long as the program: one that is removed plays its own trigger.
struct MacroTable {
    std::vector<Macro> macros;  // in the order of definition
    // Whether any trigger begins with a key: most keys need no search.
    std::array<bool, 256> first_keys{};
};
inline MacroTable macro_table;

// The action, as raw keys, that the next macro or key map is given by a preference file or editor.
inline std::string macro__buf;

// Every macro, in the order of definition.
std::span<const Macro> all_macros();

// Defines a macro or replaces its action. -1 for an empty trigger or a full table.
errr macro_add(std::string_view trigger, std::string_view action);

// Each gives null when there is no such macro.
const Macro* macro_find_exact(std::string_view keys);  // the trigger is `keys`
const Macro* macro_find_check(std::string_view keys);  // the trigger begins with `keys`
const Macro* macro_find_maybe(std::string_view keys);  // ... and is longer
const Macro* macro_find_ready(std::string_view keys);  // the longest trigger that `keys` begins with

// Notation to raw keys. The result ends before a key 0 or an escape that is cut short.
std::string text_to_ascii(std::string_view text);

// Raw keys to notation.
std::string ascii_to_text(std::string_view keys);

}  // namespace tolvern
