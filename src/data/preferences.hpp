// The preference-file language: looks, colours, macros, key maps and options, one setting a line, with
// includes and conditions.
#pragma once

#include <string_view>

#include "base/types.hpp"

namespace tolvern {

// Reads a file of the user directory: 0, -1 when it cannot be opened (nothing is shown), or the result of
// the first bad line, which is reported and stops the file.
errr process_pref_file(std::string_view name);

// The same for a file's contents; `name` is only for the report.
errr process_pref_text(std::string_view name, std::string_view text);

// Interprets one line: 0 when it was used or skipped, 1 when it is bad, and for an include the result of
// that file. Conditions belong to files, so here they are bad lines.
errr process_pref_file_aux(std::string_view line);

}  // namespace tolvern
