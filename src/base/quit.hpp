// The three ways of reporting and leaving, each with a hook that a later level may fill, and what
// happens when memory runs out.
#pragma once

#include <string>
#include <string_view>

#include "base/format.hpp"

namespace tolvern {

// The program's name as started; it heads every report.
inline std::string argv0;

inline void (*plog_aux)(std::string_view text) = nullptr;  // takes the report in place of standard error
inline void (*quit_aux)(std::string_view text) = nullptr;  // runs first in `quit`
inline void (*core_aux)(std::string_view text) = nullptr;  // runs first in `core`

void plog(std::string_view text);

// Ends the program: with no text, status 0; with a signed number as the text, that status in
// silence; with any other text, a report and status -1.
[[noreturn]] void quit(std::string_view text = {});

// Reports `text` and ends the program through the segmentation-fault signal, whose handler saves
// the character.
[[noreturn]] void core(std::string_view text);

// Ends the program for want of memory. `main` makes it the handler of every failed allocation
// with `std::set_new_handler`, so no caller ever sees one.
[[noreturn]] void rpanic();

template <typename... Args>
void plog_fmt(std::string_view fmt, const Args&... args) {
    plog(format(fmt, args...));
}

template <typename... Args>
[[noreturn]] void quit_fmt(std::string_view fmt, const Args&... args) {
    quit(format(fmt, args...));
}

template <typename... Args>
[[noreturn]] void core_fmt(std::string_view fmt, const Args&... args) {
    core(format(fmt, args...));
}

}  // namespace tolvern
