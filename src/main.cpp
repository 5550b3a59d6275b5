/*
 * Sets the program up in a fixed order and hands over to `play_game`, which never returns. Once
 * the display starts, reports are held back and every `quit` passes through `quit_hook`, which
 * closes the terminals before it prints them.
 */
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/quit.hpp"
#include "game/command_line.hpp"
#include "game/hooks.hpp"
#include "game/play.hpp"
#include "game/signals.hpp"
#include "game/startup.hpp"
#include "model/library.hpp"
#include "platform/main_ibm.hpp"
#include "play/ending/scores.hpp"
#include "save/player_name.hpp"
#include "term/prompts.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

// A report made while the display is up would vanish with it, so it is kept for afterwards.
std::vector<std::string> held_reports;

void hold_report(std::string_view text) {
    held_reports.emplace_back(text);
}

void quit_hook(std::string_view /*text*/) {
    for (int index = MAX_TERMS - 1; index >= 0; --index) {
        if (kessrin_term[index] != nullptr) term_nuke(*kessrin_term[index]);
    }
    // Cleared before the loop, or `plog` would hand each report back to `hold_report` instead of
    // printing it.
    plog_aux = nullptr;
    for (const std::string& report : std::exchange(held_reports, {})) plog(report);
}

void start_display(const std::string& module) {
    // Set before `init_ibm`, so that a failed start is cleaned up too; the hook skips terminals
    // that do not exist.
    quit_aux = quit_hook;
    if (module != "ibm" || init_ibm() != 0) quit("Unable to prepare any 'display module'!");
    KESSRIN_SYS = module;

    held_reports.reserve(1);  // the report may be that memory has run out
    plog_aux = hold_report;
}

[[noreturn]] void run(const std::vector<std::string_view>& arguments) {
    std::set_new_handler(rpanic);
    init_stuff();
    const Launch launch = read_command_line(arguments);
    process_player_name(true);

    start_display(launch.display_module);
    if (launch.scores_to_show > 0) display_scores(0, launch.scores_to_show);

    signals_init();
    // The signal handlers and hooks are in place before the long loading begins.
    install_hooks();
    init_kessrin();
    pause_line(TERM_HEIGHT - 1);
    play_game(launch.new_game);
}

}  // namespace
}  // namespace tolvern

int main(int argc, char* argv[]) {
    tolvern::argv0 = argv[0];
    tolvern::run({argv + 1, argv + argc});
}
