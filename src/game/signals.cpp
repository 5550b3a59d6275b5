/*
 * Splits the answer to a signal in two. The handlers for interrupts and terminations only set an
 * atomic and end any console wait; `serve_pending_signals`, reached through `pending_signal_hook`,
 * does the real work later in the ordinary flow of the program. A crash cannot wait for that, so
 * its handler saves and quits by itself, on its own stack.
 */
#include "game/signals.hpp"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <initializer_list>

#include "base/quit.hpp"
#include "game/play.hpp"
#include "model/colors.hpp"
#include "model/game_state.hpp"
#include "platform/console.hpp"
#include "play/command/save_and_quit.hpp"
#include "play/ending/ending.hpp"
#include "term/messages.hpp"
#include "term/term.hpp"

namespace tolvern {
namespace {

// What so many interrupts do, with no wait for a key between them.
constexpr int interrupts_to_beep = 2;
constexpr int interrupts_to_warn = 4;
constexpr int interrupts_to_die = 5;

// Interrupts are counted, so two that arrive between servings count as two; repeated terminations
// merge into one.
std::atomic<int> pending_interrupts = 0;
std::atomic<bool> pending_termination = false;

// Interrupts are dropped once one of them has started the end of the game.
bool ending_by_interrupt = false;

[[noreturn]] void end_by_interrupt() {
    // Set before `close_game`, because an interrupt served at a key wait in there would otherwise
    // start the ending again.
    ending_by_interrupt = true;
    close_game();
    quit("interrupt");
}

void handle_signal_simple() {
    if (ending_by_interrupt) return;
    if (!has_unsaved_character()) quit();

    ++signal_count;
    if (death) {
        died_from = "Abortion";
        end_by_interrupt();
    }
    if (signal_count >= interrupts_to_die) {
        died_from = "Interrupting";
        alive = false;
        death = true;
        end_by_interrupt();
    }
    // The second and third interrupts only beep, the fourth beeps and warns, and the fifth has
    // already ended the game above.
    if (signal_count >= interrupts_to_beep) Term_xtra(XTRA_NOISE, 0);
    if (signal_count >= interrupts_to_warn) {
        Term_erase(0, 0);
        Term_putstr(0, 0, -1, ATTR_WHITE, "Contemplating suicide!");
        Term_fresh();
    }
}

void panic() {
    constexpr int row = TERM_HEIGHT - 1;
    constexpr int progress_col = 45;
    Term_erase(0, row);
    Term_putstr(0, row, -1, ATTR_RED, "A gruesome software bug LEAPS out at you!");
    Term_putstr(progress_col, row, -1, ATTR_RED, "Panic save...");
    Term_fresh();

    const bool saved = write_panic_save();
    Term_putstr(progress_col, row, -1, ATTR_RED, saved ? "Panic save succeeded!" : "Panic save failed!");
    Term_fresh();
}

[[noreturn]] void handle_termination() {
    if (!has_unsaved_character()) quit();
    msg_unattended = true;
    finish_level_change();
    panic();
    quit("software bug");
}

// The state may be so broken that saving, and then even leaving, crashes again; each time less is tried.
void handle_signal_abort(int /*signal*/) {
    static std::atomic<int> crashes = 0;
    // The first crash tries a panic save and quits. A crash during that skips the save and only
    // quits. A third leaves through `_Exit`, which runs no exit handlers.
    const int crash = ++crashes;
    if (crash > 2) std::_Exit(-1);
    if (crash == 1 && Term != nullptr && has_unsaved_character()) panic();
    quit("software bug");
}

void note_interrupt(int /*signal*/) {
    ++pending_interrupts;
    // `SA_RESTART` lets a blocked read resume after the handler, so the wait has to be ended
    // explicitly for the note to be served soon.
    console::interrupt_wait();
}

void note_termination(int /*signal*/) {
    pending_termination = true;
    console::interrupt_wait();
}

void install(std::initializer_list<int> signals, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    for (const int signal : signals) sigaction(signal, &action, nullptr);
}

// A crash may be the stack overflowing, so its handler has one of its own.
void install_crash_stack() {
    constexpr std::size_t size = 256 * std::size_t{1024};
    // Static, because the system goes on using this memory after the function returns.
    static std::array<std::byte, size> memory;
    stack_t stack{};
    stack.ss_sp = memory.data();
    stack.ss_size = memory.size();
    sigaltstack(&stack, nullptr);
}

}  // namespace

void signals_init() {
    pending_signal_hook = serve_pending_signals;
    install({SIGHUP}, SIG_IGN, 0);
    install({SIGINT, SIGQUIT}, note_interrupt, SA_RESTART);
    install({SIGTERM, SIGPIPE}, note_termination, SA_RESTART);
    install_crash_stack();
    // `SA_NODEFER` lets a crash inside the handler enter it again, which the count of crashes
    // relies on.
    install({SIGFPE, SIGILL, SIGTRAP, SIGSEGV}, handle_signal_abort, SA_ONSTACK | SA_NODEFER);
}

void serve_pending_signals() {
    if (pending_termination) {
        pending_termination = false;
        handle_termination();
    }
    while (pending_interrupts > 0) {
        // Taken off the count first, so a nested serving does not handle the same interrupt twice.
        --pending_interrupts;
        handle_signal_simple();
    }
}

}  // namespace tolvern
