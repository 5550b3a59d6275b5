#include "base/quit.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "base/text.hpp"

namespace tolvern {

void plog(std::string_view text) {
    if (plog_aux) {
        plog_aux(text);
        return;
    }
    // Straight to the stream: this also reports that there is no memory to format in.
    std::fprintf(stderr, "%s: %.*s\n", argv0.empty() ? "???" : argv0.c_str(), text_length(text),
                 text.empty() ? "" : text.data());
}

void quit(std::string_view text) {
    if (quit_aux) quit_aux(text);
    if (text.empty()) std::exit(0);
    if (is_one_of(text.front(), "+-")) std::exit(read_decimal(text));
    plog(text);
    std::exit(-1);
}

void core(std::string_view text) {
    if (core_aux) core_aux(text);
    if (!text.empty()) plog(text);
    std::raise(SIGSEGV);
    quit("core() failed");
}

void rpanic() {
    core("Out of Memory!");
}

}  // namespace tolvern
